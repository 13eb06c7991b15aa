#!/usr/bin/env bash
# A list of 10,000,000 values under Wine as a person meets it: a real click lists them in the text
# box and draws their bars; then keys in the text box (Ctrl+End, typing, Backspace, Ctrl+Home) show
# at once. It measures, and prints, how long the statistics command and the bar chart command take
# on the list (the second as the statistics command queued behind it shows its end) and how long
# a key takes to show; it checks what shows, never a time.
#   large_list_test.sh CHART_EXE WINDOW_PROBE_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1")
wine_start

now() { date +%s.%N; }
seconds() { echo "$2 - $1" | bc; }
shot=
take() { shot=$E2E_TMP/large.png; e2e_screenshot "$shot"; }
signature() { convert "$shot" -crop "$3x$4+$1+$2" +repage -format '%#' info:; }
dark() {
  convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(w*h*mean)]' info:
}

e2e_scratch >/dev/null
# 5, 7 and 10 first, so the first bars are known; then values from -1000 to 1000.
awk 'BEGIN { printf "5\r\n7\r\n10\r\n"; for (i = 3; i < 10000000; i++) printf "%d\r\n", (i * 7919) % 2001 - 1000 }' \
  >"$E2E_SCRATCH/subor.txt"
e2e_open "$(wine_launcher "$exe")"
x=$X y=$Y
ix=$((x + 209)) iy=$((y + 39))        # Image1
mx=$((x + 16 + 12)) my=$((y + 40)) mw=150 mh=392  # Memo1, right of where the caret stands
rss_before=$(awk '/VmRSS/ {print $2}' "/proc/$E2E_PID/status")

start=$(now)
e2e_click $((x + 272)) $((y + 21))
e2e_poll "$E2E_LIMIT" e2e_has_lines "$E2E_SCRATCH/vistup.txt" 2
statistics=$(seconds "$start" "$(now)")
e2e_expect "the statistics command on 10,000,000 values" \
  "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" "priemer je: 0<>sucet je: 3369<>"

# The bar chart command, and the statistics command queued behind it: it writes its result file
# once the bar chart command has ended.
rm "$E2E_SCRATCH/vistup.txt"
start=$(now)
e2e_click $((x + 92)) $((y + 20))
e2e_click $((x + 272)) $((y + 21))
E2E_LIMIT=$((E2E_LIMIT * 5)) e2e_poll $((E2E_LIMIT * 5)) e2e_has_lines "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "the statistics command queued behind the bar chart command ran" "$?" 0
both=$(seconds "$start" "$(now)")
rss_after=$(awk '/VmRSS/ {print $2}' "/proc/$E2E_PID/status")
list_drawn() {
  take
  [[ $(dark $((ix + 20)) $((iy + 388)) 10 5) -eq 50 && $(dark $((ix + 40)) $((iy + 386)) 10 7) -eq 70 &&
    $(dark $mx $((my + 30)) $mw 300) -gt 500 ]]
}
e2e_expect "the values are listed and their bars drawn" "$(e2e_poll "$E2E_LIMIT" list_drawn && echo shown)" shown
top_row() { signature $mx $((my + 2)) $mw 20; }
take
top=$(top_row)

e2e_click $((x + 100)) $((y + 420))  # into the text box
view_moved() { take; [[ $(top_row) != "$top" ]]; }
view_back() { take; [[ $(top_row) == "$top" ]]; }
start=$(now)
e2e_key ctrl+End
e2e_expect "Ctrl+End shows the end of the list" "$(e2e_poll "$E2E_LIMIT" view_moved && echo shown)" shown
key_end=$(seconds "$start" "$(now)")
take
bottom_before=$(dark $mx $((my + mh - 40)) 50 36)
start=$(now)
e2e_key x x x x x x x x x x
typed() { take; [[ $(dark $mx $((my + mh - 40)) 50 36) -gt $((bottom_before + 20)) ]]; }
e2e_expect "typed keys show at the end" "$(e2e_poll "$E2E_LIMIT" typed && echo shown)" shown
key_typed=$(seconds "$start" "$(now)")
e2e_key BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
untyped() { take; [[ $(dark $mx $((my + mh - 40)) 50 36) -eq $bottom_before ]]; }
e2e_expect "Backspace takes them away again" "$(e2e_poll "$E2E_LIMIT" untyped && echo gone)" gone
e2e_key ctrl+Home
e2e_expect "Ctrl+Home shows the first line again" "$(e2e_poll "$E2E_LIMIT" view_back && echo shown)" shown

e2e_wait_focus "$WID"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing the window ends the program with 0" "$E2E_STATUS" 0

text_KiB=$(awk 'BEGIN { t = 6 } { t += length($0) } END { print int(t / 1024) }' "$E2E_SCRATCH/subor.txt")
echo "measured: statistics command ${statistics} s; bar chart command $(seconds "$statistics" "$both") s" \
  "(with the statistics command behind it ${both} s); memory the list added $((rss_after - rss_before)) KiB" \
  "for ${text_KiB} KiB of list text; Ctrl+End shown after ${key_end} s, ten keys after ${key_typed} s" \
  "(each read off screenshots, so no finer than one screenshot)"
e2e_finish
