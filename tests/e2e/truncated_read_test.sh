#!/usr/bin/env bash
# A value file that another program cuts short while the statistics command reads it: a sparse
# file far too long to be read before the cut, cut to two bytes once the program has it open.
# "Read past end of file" is reported, the result file keeps its content, the window works on.
#   truncated_read_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
title=$(basename "$1")
values=$E2E_SCRATCH/subor.txt
printf '5\r\n' >"$values"
truncate -s 1T "$values"  # zeros after the first line: blanks, read 256 bytes at a time
printf 'earlier' >"$E2E_SCRATCH/vistup.txt"

e2e_open "$1"
e2e_click $((X + 272)) $((Y + 21))
e2e_expect "the program reads the value file" \
  "$(e2e_poll "$E2E_LIMIT" e2e_has_open "$values" && echo yes)" yes
truncate -s 2 "$values"
e2e_expect "the cut is reported" "$(e2e_wait_window "$title" >/dev/null && echo open)" open
e2e_expect "the result file keeps its content" "$(cat "$E2E_SCRATCH/vistup.txt")" earlier
e2e_wait_focus "$(e2e_find_window "$title")"
e2e_key Return
e2e_wait_window_gone "$title"
printf '1\r\n2\r\n' >"$values"
e2e_click $((X + 272)) $((Y + 21))
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "after OK the next click writes the result" "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" \
  "priemer je: 1<>sucet je: 3<>"
e2e_finish
