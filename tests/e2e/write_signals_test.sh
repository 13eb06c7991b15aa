#!/usr/bin/env bash
# Writes that the system answers with a signal unless the program ignores it: a result file that
# is a FIFO whose reader comes and goes, and a file-size limit of 0. Each failure is an error
# dialog, never the end of the program, and the window works on afterwards.
#   write_signals_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
title=$(basename "$1")
fifo=$E2E_SCRATCH/vistup.txt
worked_example=707269656d6572206a653a20370d0a7375636574206a653a2032320d0a
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"

hex() { od -An -tx1 "$1" | tr -d ' \n'; }
alive() { kill -0 "$E2E_PID" 2>/dev/null && echo running || echo gone; }
dialog_open() { e2e_wait_window "$title" >/dev/null && echo open || echo none; }
answer_ok() {
  e2e_wait_focus "$(e2e_find_window "$title")"
  e2e_key Return
  e2e_wait_window_gone "$title"
}
gone() { ! kill -0 "$1" 2>/dev/null; }

mkfifo "$fifo"
e2e_open "$1"
button1() { e2e_click $((X + 272)) $((Y + 21)); }

# No reader at all: the open is refused at once.
button1
e2e_expect "no reader: the dialog" "$(dialog_open)" open
answer_ok

# A reader that takes the text: it goes into the pipe, and nothing is reported.
exec 7<>"$fifo"
head -c 29 <&7 >"$E2E_SCRATCH/taken" &
reader=$!
button1
e2e_poll "$E2E_LIMIT" gone "$reader"
wait "$reader"
e2e_expect "a reader gets the text" "$?" 0
e2e_expect "the text through the pipe" "$(hex "$E2E_SCRATCH/taken")" "$worked_example"
e2e_expect "a reader that takes the text: no dialog" \
  "$(xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1 && echo open || echo none)" none

# A reader that goes while the program writes: a pipe left full keeps the write waiting until
# the last reader has closed its end, so the write fails with EPIPE every time.
dd if=/dev/zero of="$fifo" bs=4096 oflag=nonblock conv=notrunc status=none 2>/dev/null
dd if=/dev/zero of="$fifo" bs=1 oflag=nonblock conv=notrunc status=none 2>/dev/null
button1
e2e_expect "the program opens the pipe" "$(e2e_poll "$E2E_LIMIT" e2e_has_open "$fifo" && echo yes)" yes
exec 7>&-
e2e_expect "the reader gone mid-write: the dialog" "$(dialog_open)" open
e2e_expect "the reader gone mid-write: no SIGPIPE" "$(alive)" running
answer_ok

rm -f "$fifo"
button1
e2e_wait_file "$fifo"
e2e_expect "after OK the window works on" "$(hex "$fifo")" "$worked_example"
kill "$E2E_PID" 2>/dev/null
e2e_wait_exit

# A file-size limit of 0 from the start (its hard limit left, so that the test can lift it).
printf 'earlier' >"$fifo"
printf '#!/bin/sh\nexec prlimit --fsize=0: -- "%s"\n' "$(realpath "$1")" >"$E2E_SCRATCH/limited"
chmod +x "$E2E_SCRATCH/limited"
e2e_open "$E2E_SCRATCH/limited"
button1
e2e_expect "fsize=0: the dialog" "$(dialog_open)" open
e2e_expect "fsize=0: no SIGXFSZ" "$(alive)" running
# Created as on a full disk: truncated at the open, the text refused at the close.
e2e_expect "fsize=0: the result file as a full disk leaves it" "$(stat -c %s "$fifo")" 0
prlimit --pid "$E2E_PID" --fsize=unlimited:
answer_ok
button1
e2e_wait_file "$fifo"
e2e_expect "the limit lifted, the next click writes the result" "$(hex "$fifo")" "$worked_example"
e2e_finish
