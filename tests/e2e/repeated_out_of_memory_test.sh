#!/usr/bin/env bash
# Running out of memory again and again: under an address-space limit of 300 or 330 MiB every run
# of the bar chart command on thirty million values runs out of memory while listing them: their
# text is far more than either limit leaves room for, whatever threads and heaps the program
# happens to have made by then. Every
# report shows the dialog, the second and third ones too; after each OK the window works, and the
# program ends normally. Never a crash, never a silent end.
#   repeated_out_of_memory_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
awk 'BEGIN { srand(17); for (i = 0; i < 10000000; i++) printf "%d\r\n", int(rand() * 2001) - 1000 }' \
  >"$E2E_TMP/ten"
cat "$E2E_TMP/ten" "$E2E_TMP/ten" "$E2E_TMP/ten" >"$E2E_TMP/values"
rm "$E2E_TMP/ten"
for limit in 314572800 346030080; do  # 300 and 330 MiB
  printf '#!/bin/sh\nexec prlimit --as=%s -- "%s"\n' "$limit" "$(realpath "$1")" >"$E2E_SCRATCH/limited"
  chmod +x "$E2E_SCRATCH/limited"
  cp "$E2E_TMP/values" "$E2E_SCRATCH/subor.txt"
  rm -f "$E2E_SCRATCH/vistup.txt"
  e2e_open "$E2E_SCRATCH/limited"
  for run in 1 2 3; do
    e2e_click $((X + 92)) $((Y + 20))
    # Listing millions of values takes a while, on a busy machine several times the usual limit.
    dialog=$(e2e_poll $((4 * E2E_LIMIT)) e2e_find_window chart) || dialog=
    e2e_expect "$limit, run $run: running out of memory opens the dialog" \
      "$([[ -n $dialog ]] && echo open)" open
    e2e_expect "$limit, run $run: the program runs on" "$(e2e_running && echo running)" running
    [[ -n $dialog ]] || break
    e2e_wait_focus "$dialog"
    e2e_key Return
    e2e_wait_window_gone chart
    e2e_expect "$limit, run $run: OK closes it" "$?" 0
  done
  if e2e_running; then
    e2e_works_then_close "$limit, after the reports"
  else
    e2e_wait_exit
    e2e_expect "$limit: closing ends the program with 0" "$E2E_STATUS" 0
  fi
done
e2e_expect "nothing on standard error" "$(cat "$E2E_TMP/stderr" 2>/dev/null)" ""
e2e_finish
