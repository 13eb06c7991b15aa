#!/usr/bin/env bash
# The display goes away under the running program: it ends with one line on standard error and
# exit code 217.
#   display_lost_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
printf '#!/bin/sh\nexec "%s" 2>"%s"\n' "$(realpath "$1")" "$E2E_SCRATCH/stderr" >"$E2E_SCRATCH/run"
chmod +x "$E2E_SCRATCH/run"
e2e_open "$E2E_SCRATCH/run"
kill "$E2E_XVFB_PID"
e2e_wait_exit
e2e_expect "exit code" "$E2E_STATUS" 217
e2e_expect "standard error" "$(cat "$E2E_SCRATCH/stderr")" "chart: the display connection was lost"
e2e_finish
