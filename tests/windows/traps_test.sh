#!/usr/bin/env bash
# Processor traps under Wine, in a program of the widget layer that traps on purpose
# (trap_program.cpp): each is reported in the error dialog, titled with the program's title, with
# the text of its run-time error; the dialog's answer ends the program (OK 217, Cancel 0), and a
# trap while the report is made ends it with 217 at once. Then a report that cannot be shown (the
# same program with a message box that fails): a line and 217, not the 0 of a Cancel.
#   traps_test.sh TRAP_PROGRAM_EXE WINDOW_PROBE_EXE UNSHOWN_REPORT_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1") WINE_PROBE=$(realpath "$2") unshown=$(realpath "$3")
wine_start
e2e_scratch >/dev/null

# wine_mode_launcher EXE MODE: a launcher that runs EXE under Wine with MODE as its argument.
wine_mode_launcher() {
  local launcher=$E2E_TMP/$2
  printf '#!/bin/sh\nexec wine "%s" %s\n' "$1" "$2" >"$launcher"
  chmod +x "$launcher"
  echo "$launcher"
}

# A stack that runs out: Wine 10 (Debian 13) ends the thread with 1 before any handler sees it
# (its last guard page leaves no room to raise the exception on), where Wine 8 (Debian 12) raises
# it as Windows does. The exception raised with room left on the stack is reported under both.
stack_case="stack Return 217 Unknown Run-Time error : 202."
if (($(wine_major) >= 10)); then
  echo "skipped: a trap (stack): Wine 10 (Debian 13) ends a thread whose stack runs out with 1"
  stack_case=""
fi
for case in "access Return 217 Access violation." \
  "illegal Return 217 Access violation." \
  ${stack_case:+"$stack_case"} \
  "overflow Return 217 Unknown Run-Time error : 202." \
  "divide Return 217 Division by zero." \
  "privileged Return 217 Privileged instruction." \
  "access Escape 0 Access violation."; do
  read -r mode key code message <<<"$case"
  e2e_start_program "$(wine_mode_launcher "$exe" "$mode")"
  e2e_expect "a trap ($mode): the dialog, titled with the program's title" \
    "$(wine_dialog trap_program)" "$(wine_error_dialog "$message")"
  wine_answer trap_program "$key"
  e2e_wait_exit
  e2e_expect "a trap ($mode), answered with $key, ends with $code" "$E2E_STATUS" "$code"
done

# The next trap comes at the timer's next tick, which the dialog's own loop delivers.
e2e_start_program "$(wine_mode_launcher "$exe" twice)"
e2e_wait_exit
e2e_expect "a trap while a trap is reported ends with 217, unanswered" "$E2E_STATUS" 217

# The line goes to standard error, when there is one, and to the debugger output, which Wine
# writes to its own log when asked to.
: >"$E2E_TMP/stderr"
WINEDEBUG=warn+debugstr e2e_start_program "$(wine_mode_launcher "$unshown" memory)"
e2e_wait_exit
e2e_expect "out of memory, and the report cannot be shown: 217" "$E2E_STATUS" 217
line="chart: out of memory: the error could not be shown"
e2e_expect "the line on standard error" "$(grep -cx "$line" "$E2E_TMP/stderr")" 1
e2e_expect "the line in the debugger output" \
  "$(grep -c "debugstr.*${line}" "$E2E_TMP/stderr")" 1
e2e_finish
