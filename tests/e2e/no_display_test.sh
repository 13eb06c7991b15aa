#!/usr/bin/env bash
# Without any display the program says so on one line and ends with 217, without aborting.
#   no_display_test.sh BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_bus || exit 1
dir=$(e2e_scratch)
(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$1" 2>"$dir/stderr" </dev/null)
code=$?
e2e_expect "exit code" "$code" 217
e2e_expect "lines on stderr" "$(wc -l <"$dir/stderr")" 1
e2e_expect "no core file" "$(ls "$dir" | grep -c core)" 0
e2e_finish
