#!/usr/bin/env bash
# Another X client destroys the main window (as `xdotool windowclose` or a task manager does): the
# program ends as when the window is closed, with exit code 0 and nothing on standard error.
#   window_taken_away_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
printf '5\r\n7\r\n' >"$E2E_SCRATCH/subor.txt"

e2e_open "$1"
e2e_click $((X + 92)) $((Y + 20))
e2e_wait_area $((X + 209)) $((Y + 39)) 615 393 "2 120"
e2e_expect "the chart is drawn" "$E2E_LAST" "2 120"
xdotool windowclose "$WID"
e2e_wait_exit
e2e_expect "the window destroyed by another client ends the program with 0" "$E2E_STATUS" 0
e2e_expect "nothing on standard error" "$(cat "$E2E_TMP/stderr")" ""
e2e_finish
