#!/usr/bin/env bash
# A list of 1,000,000 values as a person meets it: a real click lists them and draws the chart,
# then keys in the text box (Ctrl+End, typing, Ctrl+Home, Ctrl+A, Ctrl+C, Ctrl+V), a second run,
# and closing the window. Every wait polls the screen or the process for the state it needs.
#   large_list_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"

passed=0 failed=0
check() {  # check WHAT COMMAND...: the command must succeed
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}
poll() {  # poll SECONDS COMMAND...: runs the command until it succeeds or the time is up
  local until=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS >= until)) && return 1
    sleep 0.2
  done
}
shot=
take() {
  shot="$E2E_SCRATCH.$((++shots)).png"
  e2e_screenshot "$shot"
}
shots=0
# signature X Y W H: a hash of that part of the last screenshot.
signature() { convert "$shot" -crop "$3x$4+$1+$2" +repage -format '%#' info:; }
# dark X Y W H: how many of its pixels are darker than mid-grey (text, bars).
dark() {
  convert "$shot" -crop "$3x$4+$1+$2" +repage -colorspace gray -threshold 50% -negate \
    -format '%[fx:round(w*h*mean)]' info:
}
# white X Y W H: how many of its pixels are pure white.
white() {
  convert "$shot" -crop "$3x$4+$1+$2" +repage -fill black +opaque white -colorspace gray \
    -format '%[fx:round(w*h*mean)]' info:
}

e2e_start_display || exit 1
e2e_scratch >/dev/null
# 5, 7 and 10 first, so the first bars are known; then values from -1000 to 1000.
awk 'BEGIN { printf "5\r\n7\r\n10\r\n"; for (i = 3; i < 1000000; i++) printf "%d\r\n", (i * 7919) % 2001 - 1000 }' \
  >"$E2E_SCRATCH/subor.txt"
e2e_open "$1"
x=$X y=$Y
ix=$((x + 209)) iy=$((y + 39))  # Image1
mx=$((x + 16 + 10)) my=$((y + 40))  # Memo1, past the column where the caret stands at a line start
mw=150 mh=392
top_row() { signature $mx $((my + 2)) $mw 20; }
list_drawn() {
  take
  [[ $(dark $((ix + 20)) $((iy + 388)) 10 5) -eq 50 && $(dark $((ix + 40)) $((iy + 386)) 10 7) -eq 70 &&
    $(dark $mx $((my + 30)) $mw 300) -gt 500 ]]
}

take
before_rows=$(dark $mx $((my + 30)) $mw 300)
check "before the click the text box holds one line" test "$before_rows" -eq 0
e2e_click $((x + 92)) $((y + 20))
check "a click lists the values and draws their bars" poll 120 list_drawn
top=$(top_row)

e2e_click $((x + 100)) $((y + 420))  # into the text box
view_moved() { take; [[ $(top_row) != "$top" ]]; }
view_back() { take; [[ $(top_row) == "$top" ]]; }
e2e_key ctrl+End
check "Ctrl+End shows the end of the list" poll 60 view_moved
take
bottom_before=$(dark $mx $((my + mh - 40)) 50 36)
e2e_key x x x x x x x x x x
typed() { take; [[ $(dark $mx $((my + mh - 40)) 50 36) -gt $((bottom_before + 20)) ]]; }
check "typed keys show at the end" poll 60 typed
e2e_key ctrl+Home
check "Ctrl+Home shows the first line again" poll 60 view_back

take
white_before=$(white $mx $((my + 2)) $mw $((mh - 4)))
e2e_key ctrl+a
selected() { take; [[ $(white $mx $((my + 2)) $mw $((mh - 4))) -lt $((white_before - 2000)) ]]; }
check "Ctrl+A selects the whole list" poll 60 selected
e2e_key ctrl+c ctrl+End ctrl+v ctrl+Home
check "after Ctrl+C, and Ctrl+V at the end, the first line shows again" poll 60 view_back
check "nothing is selected after pasting" test "$(white $mx $((my + 2)) $mw $((mh - 4)))" -ge "$white_before"

e2e_click $((x + 92)) $((y + 20))
check "a second run draws the chart again" poll 120 list_drawn
check "the program still runs" kill -0 "$E2E_PID"

check "the window has the keyboard" e2e_wait_focus "$WID"
e2e_key alt+F4
e2e_wait_exit
check "closing the window ends the program with exit code 0" test "$E2E_STATUS" = 0

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
