#!/usr/bin/env bash
# No session bus address (a session without a bus, ssh -X, a cron job with a display): the
# program starts no bus of its own and runs no program, not even a `dbus-launch` found first on
# PATH; the window opens and the commands work.
#   no_session_bus_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
bin=$E2E_TMP/bin
mark=$E2E_TMP/ran
mkdir "$bin"
printf '#!/bin/sh\necho "$0 $*" >>"%s"\nexit 1\n' "$mark" >"$bin/dbus-launch"
chmod +x "$bin/dbus-launch"
for unset_or_empty in unset empty; do
  if [[ $unset_or_empty == unset ]]; then address='unset DBUS_SESSION_BUS_ADDRESS'; else
    address='export DBUS_SESSION_BUS_ADDRESS='
  fi
  printf '#!/bin/sh\n%s\nPATH="%s:$PATH" exec "%s"\n' "$address" "$bin" "$(realpath "$1")" \
    >"$E2E_SCRATCH/nobus"
  chmod +x "$E2E_SCRATCH/nobus"
  printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
  e2e_open "$E2E_SCRATCH/nobus"
  e2e_click $((X + 92)) $((Y + 20))
  # The three bars of 5, 7 and 10 in the white image.
  e2e_wait_area $((X + 209)) $((Y + 39)) 615 393 "2 220"
  e2e_expect "address $unset_or_empty: the bar chart is drawn" "$E2E_LAST" "2 220"
  e2e_works_then_close "address $unset_or_empty"
  e2e_expect "address $unset_or_empty: no program was run" "$(cat "$mark" 2>/dev/null)" ""
done
e2e_expect "nothing on standard error" "$(cat "$E2E_TMP/stderr" 2>/dev/null)" ""
e2e_finish
