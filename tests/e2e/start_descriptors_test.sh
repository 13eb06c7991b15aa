#!/usr/bin/env bash
# Too few descriptors to start (`prlimit --nofile=N`): the program says so on one line and ends
# with 217, on X11 and on Wayland; never a hang, a signal, or a window that is never drawn. With
# enough of them it starts and works.
#   start_descriptors_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
expected="chart: too few file descriptors to start"

# limited N BINARY: a program file that starts it with N descriptors at most and only the three
# standard ones open, as a shell starts it, whatever this test was given.
limited() {
  printf '#!/bin/sh\nexec python3 -c %s %s "%s"\n' \
    "'import os, sys; os.closerange(3, 1 << 20); os.execvp(\"prlimit\", [\"prlimit\", \"--nofile=\" + sys.argv[1], \"--\", sys.argv[2]])'" \
    "$1" "$(realpath "$2")" >"$E2E_SCRATCH/limited"
  chmod +x "$E2E_SCRATCH/limited"
}

# too_few WHERE N...: each limit ends the program with the line and 217.
too_few() {
  local where=$1 n
  shift
  for n in "$@"; do
    limited "$n" "$BINARY"
    : >"$E2E_TMP/stderr"
    e2e_start_program "$E2E_SCRATCH/limited"
    e2e_wait_exit
    [[ $E2E_STATUS == running ]] && kill "$E2E_PID"
    e2e_expect "$where, $n descriptors: 217" "$E2E_STATUS" 217
    e2e_expect "$where, $n descriptors: the line" "$(cat "$E2E_TMP/stderr")" "$expected"
  done
}

BINARY=$1
# The lowest ones end in a window system plugin said to be missing, the next ones in a signal,
# a window never drawn, or the dialog of a failure at start-up.
too_few X11 4 8 12 13 14 15 16 17 18 20
e2e_expect "X11: no window was shown" "$(e2e_find_window Form1 || e2e_find_window "$(basename "$1")")" ""

printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
limited 64 "$1"
e2e_open "$E2E_SCRATCH/limited"
e2e_works_then_close "X11, 64 descriptors"

# Wayland takes more: up to 23 it ends in a signal, a fault, or a message of its own.
kill "$E2E_BUS_PID" && wait "$E2E_BUS_PID" 2>/dev/null
e2e_start_wayland || exit 1
too_few Wayland 16 20 21 22 23
e2e_finish
