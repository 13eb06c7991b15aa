; The installer of chart for Windows: for the user alone, without administrator rights.
; The build (cmake/windows.cmake) runs makensis with these defined:
;   VERSION  the program's version, 1.0.0
;   EXE      chart.exe as built
;   ICON     the program's icon group as an .ico file
;   OUTFILE  the installer to write
;   SET_DESCRIPTION  the build's tool that sets a program file's description (tools/)
; A 64-bit installer, as chart.exe is a 64-bit program: it needs no 32-bit side of the system.
Target amd64-unicode
SetCompressor /SOLID lzma
; Every build of the same files makes the same installer.
SetDateSave off

!include "FileFunc.nsh"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\chart"

Name "chart"
OutFile "${OUTFILE}"
Icon "${ICON}"
UninstallIcon "${ICON}"
RequestExecutionLevel user
; Where Windows keeps programs installed for one user.
InstallDir "$LOCALAPPDATA\Programs\chart"
; An earlier install is updated where it is.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "chart"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "chart ${VERSION} setup"
VIAddVersionKey "CompanyName" "The chart developers"
VIAddVersionKey "LegalCopyright" "2026 The chart developers"
; The uninstaller is made from the installer and would describe itself as the setup: it gets a
; description of its own once written, before it is packed into the installer.
!uninstfinalize '"${SET_DESCRIPTION}" "%1" "chart ${VERSION} uninstaller"' = 0

; A running chart.exe cannot be replaced or removed: the user is asked to close it, and nothing is
; changed until it is (a silent run ends at once, changing nothing).
!macro CloseChartFirst
  retry:
  IfFileExists "$INSTDIR\chart.exe" 0 free
  ClearErrors
  FileOpen $0 "$INSTDIR\chart.exe" a
  IfErrors 0 opened
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "chart is running. Close it, then choose Retry." \
    /SD IDCANCEL IDRETRY retry
  Abort "chart is running: nothing was changed."
  opened:
  FileClose $0
  free:
!macroend

Function CloseChartFirst
  !insertmacro CloseChartFirst
FunctionEnd

Function un.CloseChartFirst
  !insertmacro CloseChartFirst
FunctionEnd

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  ; The Start menu and the program files of this user, never of all users.
  SetShellVarContext current
  Call CloseChartFirst
  ; The folder of per-user programs is removed again with chart if chart made it.
  StrCpy $3 0
  IfFileExists "$LOCALAPPDATA\Programs\*.*" +2
  StrCpy $3 1
  SetOutPath "$INSTDIR"
  File "/oname=chart.exe" "${EXE}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; chart reads subor.txt in the folder it runs in: from the Start menu, the user's Documents.
  SetOutPath "$DOCUMENTS"
  CreateShortcut "$SMPROGRAMS\chart.lnk" "$INSTDIR\chart.exe" "" "$INSTDIR\chart.exe" 0 \
    SW_SHOWNORMAL "" "Reads the numbers of subor.txt in Documents and draws them as a bar chart"

  ; The entry of "Apps and features".
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "chart"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\chart.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The chart developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ; Kept from the first install: an update finds the folder made already.
  ReadRegDWORD $4 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  IntOp $3 $3 | $4
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder" $3
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
  SetShellVarContext current
  Call un.CloseChartFirst
  ; Only what the installer put there: the user's files in Documents stay.
  Delete "$SMPROGRAMS\chart.lnk"
  Delete "$INSTDIR\chart.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  ; The folder of per-user programs, if the install made it and nothing else is in it now.
  ReadRegDWORD $0 HKCU "${UNINSTALL_KEY}" "MadeProgramsFolder"
  StrCmp $0 1 0 +2
  RMDir "$LOCALAPPDATA\Programs"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
