#!/usr/bin/env bash
# The installer under Wine as a user on Windows runs it: a silent install for this user alone,
# the Start-menu shortcut and its fields, the entry of "Apps and features", the installed program
# started through the shortcut reading subor.txt in Documents, and a silent uninstall that leaves
# nothing behind. A Wine prefix of the test's own, on the test's own virtual screen (harness.sh).
#   installer_test.sh INSTALLER CHART_EXE (chart.exe as the installer holds it) WINDOW_PROBE
#
# Where Wine differs from Windows:
# - Wine has no administrator prompt and no restricted token: an install that asked for rights
#   would pass here too, so the script's RequestExecutionLevel user is what keeps it per-user, and
#   the test checks that no file is written outside the user's folders and nothing naming chart
#   into the machine's registry;
# - Wine's services and display driver go on writing the machine's hardware into the registry
#   for a while after the prefix is made, so the registry is searched for what names chart
#   rather than compared whole;
# - the uninstaller, as on Windows, runs from a copy in the temporary folder, whose removal
#   Windows leaves to the next start and Wine to nothing: the temporary folder is not compared.
set -u
source "$(dirname "$0")/../e2e/harness.sh"
source "$(dirname "$0")/wine_prefix.sh"
installer=$(realpath "$1")
built_exe=$(realpath "$2")
probe=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)

e2e_start_display || exit 1
wine_start_prefix || exit 1

# A variable of the Windows environment, and a Windows path as this machine names it.
win_env() { wine cmd /c echo "%$1%" | tr -d '\r'; }
unix_path() { winepath -u "$1" 2>/dev/null | tr -d '\r'; }
profile=$(win_env USERPROFILE)
instdir="$(win_env LOCALAPPDATA)\\Programs\\chart"
documents="$profile\\Documents"
shortcut="$(win_env APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\chart.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\chart'
u_instdir=$(unix_path "$instdir")
u_documents=$(unix_path "$documents")
u_shortcut=$(unix_path "$shortcut")

# Every file on drive C: but the temporary folders and Windows's own.
files() (
  cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -path ./windows -prune -o -print | sort
)
# The registry's keys and values that name the program, its folder or its entry, in the hive
# given. The registry is not compared whole: Wine's services and display driver go on filling in
# the machine's hardware (network cards, video) for a while after the prefix is made.
mentions() {
  wine reg export "$1" "$E2E_TMP/hive.reg" /y >/dev/null 2>&1
  iconv -f UTF-16LE -t UTF-8 "$E2E_TMP/hive.reg" | tr -d '\r' |
    grep -i -E 'chart\.exe|programs\\+chart|uninstall\\+chart'
}
before=$E2E_TMP/before.txt
files >"$before"
e2e_expect "no Uninstall entry before the install" "$(wine reg query "$key" >/dev/null 2>&1 || echo none)" none

wine "$installer" /S
e2e_expect "the silent install ends with 0" "$?" 0
e2e_expect "the install writes files into the user's folders alone" \
  "$(files | diff "$before" - | grep '^[<>]' | grep -v '^> \./users/' | head -20)" ""
e2e_expect "the install writes nothing into the machine's registry" "$(mentions HKLM | head -20)" ""
e2e_expect "the user's registry names the program's entry" \
  "$(mentions HKCU | grep -c -i '^\[HKEY_CURRENT_USER\\.*\\Uninstall\\chart\]$')" 1
e2e_expect "chart.exe is installed, as built" "$(cmp -s "$built_exe" "$u_instdir/chart.exe" && echo same)" same
e2e_expect "the uninstaller is installed" "$([[ -s $u_instdir/uninstall.exe ]] && echo there)" there
e2e_expect "the Start-menu shortcut is there" "$([[ -s $u_shortcut ]] && echo there)" there

# Explorer's properties and the task manager name a program by its version's description.
version_text() { wine "$probe" version "$1" "$2" 2>/dev/null | tr -d '\r'; }
versions() {
  for k in FileDescription ProductName ProductVersion CompanyName LegalCopyright; do
    echo "$k=$(version_text "$1" "$k")"
  done
}
e2e_expect "the installer's version" "$(versions "$(winepath -w "$installer" | tr -d '\r')")" \
  "$(printf '%s\n' 'FileDescription=chart 1.0.0 setup' ProductName=chart ProductVersion=1.0.0 \
    'CompanyName=The chart developers' 'LegalCopyright=2026 The chart developers')"
e2e_expect "the uninstaller's version, as the installer's but its description" \
  "$(versions "$instdir\\uninstall.exe")" \
  "$(printf '%s\n' 'FileDescription=chart 1.0.0 uninstaller' ProductName=chart ProductVersion=1.0.0 \
    'CompanyName=The chart developers' 'LegalCopyright=2026 The chart developers')"

fields=$(python3 "$here/shortcut_fields.py" "$u_shortcut" 2>&1)
field() { sed -n "s/^$1=//p" <<<"$fields"; }
e2e_expect "the shortcut starts the installed chart.exe" "$(field target)" "$instdir\\chart.exe"
e2e_expect "the shortcut's working folder is Documents" "$(field working_dir)" "$documents"
e2e_expect "the shortcut's icon is chart.exe's first" "$(field icon),$(field icon_index)" "$instdir\\chart.exe,0"
e2e_expect "the shortcut's description" "$(field description)" \
  "Reads the numbers of subor.txt in Documents and draws them as a bar chart"

# `reg query` prints "    NAME    TYPE    DATA".
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r')
value() { sed -n "s/^    $1    //p" <<<"$entry"; }
e2e_expect "DisplayName" "$(value DisplayName)" "REG_SZ    chart"
e2e_expect "DisplayIcon" "$(value DisplayIcon)" "REG_SZ    $instdir\\chart.exe,0"
e2e_expect "DisplayVersion" "$(value DisplayVersion)" "REG_SZ    1.0.0"
e2e_expect "Publisher" "$(value Publisher)" "REG_SZ    The chart developers"
e2e_expect "InstallLocation" "$(value InstallLocation)" "REG_SZ    $instdir"
e2e_expect "UninstallString" "$(value UninstallString)" "REG_SZ    \"$instdir\\uninstall.exe\""
e2e_expect "QuietUninstallString" "$(value QuietUninstallString)" "REG_SZ    \"$instdir\\uninstall.exe\" /S"
e2e_expect "NoModify" "$(value NoModify)" "REG_DWORD    0x1"
e2e_expect "NoRepair" "$(value NoRepair)" "REG_DWORD    0x1"
# The size in KiB of what was installed, as Windows rounds it.
size=$(cat "$u_instdir/chart.exe" "$u_instdir/uninstall.exe" 2>/dev/null | wc -c)
e2e_expect "EstimatedSize is the installed files' KiB" "$(value EstimatedSize)" \
  "$(printf 'REG_DWORD    0x%x' $((size / 1024)))"

# Started as the Start menu starts it, the program reads subor.txt in Documents and draws its
# bars; closed, it ends with 0.
mkdir -p "$u_documents"
printf '5\r\n7\r\n10\r\n' >"$u_documents/subor.txt"
launcher=$E2E_TMP/from-start-menu
# Wine 8 (Debian 12) starts the shortcut and waits for the program it starts, as Windows does.
# Wine 10 (Debian 13) starts it but returns at once, with 4 and no program to wait for: there the
# program is started as the shortcut says, its target in its working folder, both read above.
if (($(wine_major) < 10)); then
  printf '#!/bin/sh\nexec wine start /wait /unix "%s"\n' "$u_shortcut" >"$launcher"
else
  printf '#!/bin/sh\nexec wine start /wait /d "%s" "%s"\n' "$(field working_dir)" "$(field target)" \
    >"$launcher"
fi
chmod +x "$launcher"
e2e_scratch >/dev/null
e2e_open "$launcher"
e2e_click $((X + 92)) $((Y + 20))
e2e_wait_area $((X + 209)) $((Y + 39)) 615 393 "2 220"
e2e_expect "the installed chart reads Documents\\subor.txt: three bars" "$E2E_LAST" "2 220"
# While it runs, neither the uninstaller (run in place, so that its exit code is its own) nor the
# installer changes anything: a silent run ends at once with the code of an aborted one.
installed() {
  [[ -s $u_instdir/chart.exe && -s $u_instdir/uninstall.exe && -s $u_shortcut ]] &&
    wine reg query "$key" >/dev/null 2>&1 && echo installed
}
wine "$u_instdir/uninstall.exe" /S "_?=$instdir"
e2e_expect "the uninstaller, while chart runs, is refused" "$?" 2
e2e_expect "and it removed nothing" "$(installed)" installed
wine "$installer" /S
e2e_expect "the installer, while chart runs, is refused" "$?" 2
e2e_expect "and it left the installed chart.exe as it was" \
  "$(cmp -s "$built_exe" "$u_instdir/chart.exe" && installed)" installed
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closed, the installed chart ends with 0" "$E2E_STATUS" 0

wine "$u_instdir/uninstall.exe" /S
e2e_expect "the silent uninstall starts" "$?" 0
# The uninstaller hands over to its copy and returns at once; its work is waited for.
gone() { [[ ! -e $u_instdir && ! -e $u_shortcut ]] && ! wine reg query "$key" >/dev/null 2>&1; }
e2e_poll "$E2E_LIMIT" gone
e2e_expect "the program's folder, the shortcut and the Uninstall entry are gone" "$?" 0
e2e_expect "the user's subor.txt in Documents stays" "$(cat "$u_documents/subor.txt" | tr '\r\n' '<>')" "5<>7<>10<>"
rm "$u_documents/subor.txt"
e2e_expect "no file is left on drive C: that was not there before" "$(files | diff "$before" - | head -20)" ""
e2e_expect "nothing in the registry names chart any more" "$(mentions HKCU | head -20; mentions HKLM | head -20)" ""
e2e_finish
