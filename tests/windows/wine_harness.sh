# Shared by the end-to-end tests under Wine: the harness of the Linux ones (a virtual screen of
# the test's own with its window manager, real input, the screen read back), a Wine prefix made
# on that screen and removed with it, and a launcher that starts a Windows program under Wine in
# the scratch folder, whose exit code is the program's. Source it.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/harness.sh"
source "$(dirname "${BASH_SOURCE[0]}")/wine_prefix.sh"

# wine_start: the virtual screen and the prefix.
wine_start() {
  e2e_start_display || exit 1
  wine_start_prefix || exit 1
}

# wine_major: the major version of the Wine that runs the tests (8 on Debian 12, 10 on Debian 13).
wine_major() {
  [[ $(wine --version) =~ ^wine-([0-9]+) ]] && echo "${BASH_REMATCH[1]}"
}

# wine_launcher EXE [NAME]: prints the path of a program that runs EXE under Wine (named NAME,
# "chart" unless told), for e2e_open and e2e_start_program.
wine_launcher() {
  local launcher=$E2E_TMP/${2:-chart}
  printf '#!/bin/sh\nexec wine "%s"\n' "$1" >"$launcher"
  chmod +x "$launcher"
  echo "$launcher"
}

# The tests that read the error dialog set WINE_PROBE to window_probe.exe.
# wine_dialog TITLE: what the probe reads of the dialog titled TITLE, once it is there.
wine_dialog() { e2e_poll "$E2E_LIMIT" wine "$WINE_PROBE" dialog "$1" 2>/dev/null; }

# wine_error_dialog MESSAGE: what the probe reads of the error dialog for MESSAGE.
wine_error_dialog() {
  printf 'text: %s\\r\\n\\r\\nPress OK to ignore and risk data corruption.\\r\\nPress Cancel to kill the program.\n' "$1"
  printf 'button 1: &OK (default)\nbutton 2: Cancel\nicon: shown\n'
}

# wine_find_dialog TITLE: prints the X window of the dialog titled TITLE. The taskbar entry is
# named with the application title too, as the error dialog is, but Wine makes it 1 x 1 (it has
# no size): the dialog is the window of that name that has one.
wine_find_dialog() {
  local id w h
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    read -r _ _ w h < <(e2e_client_geometry "$id")
    ((w > 1 || h > 1)) && echo "$id" && return 0
  done
  return 1
}

# wine_wait_dialog TITLE: prints the dialog's X window once it is there.
wine_wait_dialog() { e2e_poll "$E2E_LIMIT" wine_find_dialog "$1"; }

# wine_wait_dialog_gone TITLE: waits until no dialog has that title.
wine_wait_dialog_gone() { e2e_poll "$E2E_LIMIT" wine_no_dialog "$1"; }
wine_no_dialog() { ! wine_find_dialog "$1" >/dev/null; }

# wine_answer TITLE KEYS...: waits until the dialog titled TITLE has the keyboard, types the keys.
wine_answer() {
  local title=$1 dialog
  shift
  dialog=$(wine_wait_dialog "$title") || return 1
  e2e_wait_focus "$dialog" && e2e_key "$@"
}
