#!/usr/bin/env bash
# No descriptor left (`prlimit --nofile=N` with N the lowest free one): the click's failure is an
# error dialog that draws and answers, and once the limit is raised the window works on.
#   descriptors_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
title=$(basename "$1")
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_open "$1"
lowest_free=0
while [[ -e /proc/$E2E_PID/fd/$lowest_free ]]; do lowest_free=$((lowest_free + 1)); done
prlimit --pid "$E2E_PID" --nofile="$lowest_free:4096"
e2e_click $((X + 272)) $((Y + 21))
e2e_expect "the dialog opens" "$(e2e_wait_window "$title" >/dev/null && echo open)" open
# A dialog that cannot reach the window system stays on the screen, blank, whatever the keys.
e2e_wait_focus "$(e2e_find_window "$title")"
e2e_key Return
e2e_wait_window_gone "$title"
e2e_expect "Return answers it" "$?" 0
e2e_expect "the program goes on" "$(e2e_running && echo running)" running
e2e_expect "no result file" "$([[ -e $E2E_SCRATCH/vistup.txt ]] && echo exists || echo none)" none
e2e_click $((X + 272)) $((Y + 21))
e2e_expect "still none left: the dialog again" "$(e2e_wait_window "$title" >/dev/null && echo open)" open
e2e_wait_focus "$(e2e_find_window "$title")"
e2e_key Return
e2e_wait_window_gone "$title"
e2e_expect "and it answers again" "$?" 0
prlimit --pid "$E2E_PID" --nofile=1024:4096
e2e_click $((X + 272)) $((Y + 21))
e2e_wait_file "$E2E_SCRATCH/vistup.txt"
e2e_expect "the limit raised, the next click writes the result" \
  "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" "priemer je: 7<>sucet je: 22<>"
e2e_finish
