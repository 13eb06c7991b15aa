#!/usr/bin/env bash
# Files opened allowing no other opener, under Wine: a second chart.exe in the same folder, run
# while the first one reads the value file, is refused it ("Access denied", a sharing violation);
# a result file another program holds open is refused and keeps its content.
#   locks_test.sh CHART_EXE WINDOW_PROBE_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1") WINE_PROBE=$(realpath "$2")
wine_start

access_denied=$(wine_error_dialog "Access denied.")
# new_window: the id of a window named Form1 that is not one of $known.
new_window() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null); do
    [[ " $known " == *" $id "* ]] || { echo "$id"; return 0; }
  done
  return 1
}

e2e_scratch >/dev/null
# Enough values that the first program reads for seconds, though its lines go into the text
# box's room inline.
awk 'BEGIN { for (i = 0; i < 40000000; i++) printf "%d\r\n", i % 393 }' >"$E2E_SCRATCH/subor.txt"
e2e_open "$(wine_launcher "$exe")"
first_pid=$E2E_PID first_status=$E2E_STATUS_FILE first=$WID
x=$X y=$Y

# The second one, moved below the first, both waiting for a click.
known=$first
e2e_start_program "$(wine_launcher "$exe")"
second_pid=$E2E_PID
second=$(e2e_poll "$E2E_LIMIT" new_window) || second=
e2e_expect "a second program opens its window" "$([[ -n $second ]] && echo open)" open
e2e_wait_ready "$second"
xdotool windowmove "$second" 0 560
moved() { read -r x2 y2 _ < <(e2e_client_geometry "$second") && ((y2 >= 560)); }
e2e_poll "$E2E_LIMIT" moved
e2e_expect "the second window is below the first" "$?" 0

E2E_PID=$first_pid
e2e_click $((x + 92)) $((y + 20))  # the first lists and draws
e2e_poll "$E2E_LIMIT" e2e_has_open "$E2E_SCRATCH/subor.txt"
e2e_expect "the first program reads the value file" "$?" 0
e2e_click $((x2 + 272)) $((y2 + 21))  # the second's statistics command reads the same file
e2e_expect "the second is refused the value file the first holds" "$(wine_dialog chart)" "$access_denied"
e2e_expect "the first still reads it when the second is refused" \
  "$(e2e_has_open "$E2E_SCRATCH/subor.txt" && echo reading)" reading
e2e_expect "the second wrote no result file" "$([[ -e $E2E_SCRATCH/vistup.txt ]] && echo made)" ""
E2E_PID=$second_pid
wine_answer chart Escape
e2e_wait_exit
e2e_expect "Escape ends the second with 0" "$E2E_STATUS" 0

# The first one ends its listing, and runs its statistics command once the value file is free.
E2E_PID=$first_pid E2E_STATUS_FILE=$first_status
e2e_poll "$E2E_LIMIT" eval '! e2e_has_open "$E2E_SCRATCH/subor.txt"'
e2e_expect "the first ends its listing" "$?" 0
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_activate "$first"
e2e_click $((x + 272)) $((y + 21))
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "the first writes its result file" "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" \
  "priemer je: 7<>sucet je: 22<>"

# Another program holds the result file open, allowing no other opener.
printf 'kept\r\n' >"$E2E_SCRATCH/vistup.txt"
(cd "$E2E_SCRATCH" && exec wine "$WINE_PROBE" hold vistup.txt >"$E2E_TMP/hold.out") &
holder=$!
e2e_poll "$E2E_LIMIT" grep -qx held "$E2E_TMP/hold.out"
e2e_expect "another program holds the result file" "$(cat "$E2E_TMP/hold.out")" held
e2e_click $((x + 272)) $((y + 21))
e2e_expect "a result file held elsewhere is refused" "$(wine_dialog chart)" "$access_denied"
e2e_expect "and keeps its content" "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" "kept<>"
wine_answer chart Return
wine_wait_dialog_gone chart
kill "$holder"
wait "$holder" 2>/dev/null
e2e_click $((x + 272)) $((y + 21))
e2e_poll "$E2E_LIMIT" grep -q sucet "$E2E_SCRATCH/vistup.txt"
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "once let go it is written" "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" \
  "priemer je: 7<>sucet je: 22<>"
e2e_wait_focus "$first"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing the window ends the program with 0" "$E2E_STATUS" 0
e2e_finish
