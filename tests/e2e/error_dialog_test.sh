#!/usr/bin/env bash
# The error dialog of a real failure (no value file): titled with the application title, Return
# answers OK and the window works on, Escape ends the program with 0.
#   error_dialog_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null

for name in chart plot; do
  cp "$1" "$E2E_SCRATCH/$name"
  e2e_open "$E2E_SCRATCH/$name"
  x=$X y=$Y
  e2e_click $((x + 92)) $((y + 20))
  dialog=$(e2e_wait_window "$name") || dialog=
  e2e_expect "$name: the dialog is titled $name" "$([[ -n $dialog ]] && echo open)" open
  e2e_wait_focus "$dialog"
  e2e_key Return
  e2e_wait_window_gone "$name"
  e2e_expect "$name: Return answers OK" "$?" 0
  e2e_expect "$name: the program goes on" "$(e2e_running && echo running)" running
  e2e_click $((x + 272)) $((y + 21))
  dialog=$(e2e_wait_window "$name") || dialog=
  e2e_expect "$name: the next click shows the dialog again" "$([[ -n $dialog ]] && echo open)" open
  e2e_wait_focus "$dialog"
  e2e_key Escape
  e2e_wait_exit
  e2e_expect "$name: Escape ends the program with 0" "$E2E_STATUS" 0
done
e2e_finish
