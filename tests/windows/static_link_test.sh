#!/usr/bin/env bash
# A Windows executable of the build needs no DLL beside it: it imports only the system's own.
#   static_link_test.sh EXE...
set -u
system="kernel32.dll msvcrt.dll user32.dll gdi32.dll comctl32.dll shell32.dll ole32.dll oleaut32.dll oleacc.dll version.dll advapi32.dll uxtheme.dll imm32.dll"
failed=0
for exe in "$@"; do
  dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | awk '/DLL Name:/ { print tolower($3) }')
  [[ -n $dlls ]] || { echo "FAILED: $exe imports nothing, or is no Windows executable"; failed=1; continue; }
  for dll in $dlls; do
    if [[ " $system " != *" $dll "* ]]; then
      echo "FAILED: $(basename "$exe") needs $dll beside it"
      failed=1
    fi
  done
  [[ $failed -eq 0 ]] && echo "ok: $(basename "$exe") imports only $(echo $dlls)"
done
exit $failed
