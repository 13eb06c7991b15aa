#!/usr/bin/env bash
# The installed desktop file, launched as a desktop does (gio honours its Exec field codes): opened
# with a text file, chart runs in that file's folder, whatever its name; without a file, in the
# home folder. Whoever launches it stands in another folder.
#   launcher_test.sh DESKTOP_FILE BIN_DIR [open]    (BIN_DIR holds the installed chart)
# With "open" the files are opened as a file manager opens them (`gio open`): by their file type,
# through its default application, which must be this desktop file's.
set -u
source "$(dirname "$0")/harness.sh"
desktop=$(realpath "$1")
bin=$(realpath "$2")
mode=${3:-launch}
e2e_start_display || exit 1
export PATH="$bin:$PATH"
export HOME=$E2E_TMP/home
mkdir -p "$HOME" "$E2E_TMP/elsewhere"

gone() {  # PID: ended (a zombie waiting for a parent that is not ours counts)
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
  [[ $state == Z* ]]
}

# launch WHAT [FILE]: launches the desktop file, waits for the window and prints the folder
# chart runs in, then closes the window and waits until chart has ended.
launch() {
  local what=$1 wid pid cwd exe
  shift
  if [[ $mode == open ]]; then
    (cd "$E2E_TMP/elsewhere" && gio open "$@") >>"$E2E_TMP/stderr" 2>&1
  else
    (cd "$E2E_TMP/elsewhere" && gio launch "$desktop" "$@") >>"$E2E_TMP/stderr" 2>&1
  fi || { e2e_expect "$what: gio $mode succeeds" failed ok; return; }
  wid=$(e2e_wait_window Form1) || { e2e_expect "$what: a window named Form1" none open; return; }
  pid=$(xdotool getwindowpid "$wid")
  E2E_PID=$pid   # stopped on exit should the test fail below
  exe=$(readlink "/proc/$pid/exe")
  cwd=$(readlink "/proc/$pid/cwd")
  e2e_expect "$what: the window is the installed chart's" "$exe" "$bin/chart"
  e2e_expect "$what: chart's working folder" "$cwd" "$expected"
  e2e_wait_ready "$wid"
  e2e_key alt+F4
  e2e_poll "$E2E_LIMIT" gone "$pid"
  e2e_expect "$what: chart ends when its window is closed" "$?" 0
  E2E_PID=
}

# Folder names a shell would split, expand or unquote if the launcher quoted them wrongly.
folders=(values "two  words" "it's \"quoted\"" '$HOME and $(false) `x`' "-n" "a;b&c|d")
for name in "${folders[@]}"; do
  dir=$E2E_TMP/files/$name
  mkdir -p "$dir"
  printf '1\r\n' >"$dir/subor.txt"
  expected=$dir
  launch "opened with $name/subor.txt" "$dir/subor.txt"
done

if [[ $mode == launch ]]; then
  expected=$HOME
  launch "started without a file"
fi
e2e_finish
