#!/usr/bin/env bash
# The statistics command through a real click: the result file's bytes, and an empty value file
# reported without a result file.
#   statistics_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_open "$1"
button1() { e2e_click $((X + 272)) $((Y + 21)); }

button1
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "the worked example's 29 bytes" "$(od -An -tx1 "$E2E_SCRATCH/vistup.txt" | tr -d ' \n')" \
  "707269656d6572206a653a20370d0a7375636574206a653a2032320d0a"

rm -f "$E2E_SCRATCH/vistup.txt"
: >"$E2E_SCRATCH/subor.txt"
button1
title=$(basename "$1")
dialog=$(e2e_wait_window "$title") || dialog=
e2e_expect "an empty value file opens the error dialog" "$([[ -n $dialog ]] && echo open)" open
# The dialog shows once the command has failed, so a result file would be there by now.
e2e_expect "no result file" "$([[ -e $E2E_SCRATCH/vistup.txt ]] && echo exists || echo none)" none
e2e_wait_focus "$dialog"
e2e_key Return
e2e_wait_window_gone "$title"
printf '1\r\n2\r\n' >"$E2E_SCRATCH/subor.txt"
button1
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "after OK the next click writes the result" "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" \
  "priemer je: 1<>sucet je: 3<>"
e2e_finish
