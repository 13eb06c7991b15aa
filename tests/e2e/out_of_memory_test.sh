#!/usr/bin/env bash
# A value list that does not fit in the address space the program may use: the bar chart command
# runs out of memory while listing it. The outcome is the error dialog, with the lines listed so
# far shown behind it, after which OK returns to a window that works, and the program ends
# normally; never a crash, never a silent end.
#   out_of_memory_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
# 537 million values of 0: a gigabyte of list text (the text box keeps them in one byte a
# character), more than either limit leaves room for.
big=$E2E_TMP/big.txt
yes 0 | head -c 1G >"$big"

# The text box below its first line, where only listed lines can show: some of it is dark.
lines_shown() {
  e2e_screenshot "$E2E_TMP/memo.png" &&
    [[ $(convert "$E2E_TMP/memo.png" -crop "150x300+$((X + 26))+$((Y + 70))" +repage \
      -colorspace gray -threshold 50% -negate -format '%[fx:round(w*h*mean)]' info:) -gt 100 ]]
}

for limit in 600000000 700000000; do
  cp "$big" "$E2E_SCRATCH/subor.txt"
  rm -f "$E2E_SCRATCH/vistup.txt"
  printf '#!/bin/sh\nexec prlimit --as=%s -- "%s"\n' "$limit" "$(realpath "$1")" >"$E2E_SCRATCH/limited"
  chmod +x "$E2E_SCRATCH/limited"
  e2e_open "$E2E_SCRATCH/limited"
  e2e_click $((X + 92)) $((Y + 20))
  # Listing until memory runs out takes ten seconds on a quiet machine, minutes on a busy one.
  dialog=$(E2E_LIMIT=$((E2E_LIMIT * 5)) e2e_wait_window chart) || dialog=
  e2e_expect "$limit: running out of memory opens the dialog" "$([[ -n $dialog ]] && echo open)" open
  e2e_expect "$limit: the program runs on" "$(e2e_running && echo running)" running
  e2e_expect "$limit: behind the dialog the text box shows the lines listed" \
    "$(e2e_poll "$E2E_LIMIT" lines_shown && echo shown)" shown
  if [[ -n $dialog ]]; then
    e2e_wait_focus "$dialog"
    e2e_key Return
    e2e_wait_window_gone chart
    e2e_expect "$limit: OK closes it" "$?" 0
  fi
  e2e_works_then_close "$limit, after OK"
done
e2e_expect "nothing on standard error" "$(cat "$E2E_TMP/stderr" 2>/dev/null)" ""
e2e_finish
