#!/usr/bin/env bash
# The real window under Xvfb and openbox: its place, names, clicks, keys and closing. Which
# command a click or a key ran shows in what it did: the bar chart command draws bars on the
# screen, the statistics command writes vistup.txt. Each step gets another value file, so that
# every chart on the screen tells which run drew it.
#   window_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
program=$1

e2e_start_display || exit 1
e2e_scratch >/dev/null
values() { printf '%s\r\n' "$@" >"$E2E_SCRATCH/subor.txt"; }
values 5 7 10

e2e_open "$program"
x=$X y=$Y w=$W h=$H wid=$WID
e2e_expect "client area origin" "$x,$y" "305,133"
e2e_expect "client area size" "${w}x$h" "841x441"
e2e_expect "title bar" "$(xprop -id "$wid" WM_NAME)" 'WM_NAME(STRING) = "Form1"'
e2e_expect "WM_CLASS from the executable's name" "$(xprop -id "$wid" WM_CLASS)" \
  "WM_CLASS(STRING) = \"$(basename "$program")\", \"$(basename "$program")\""
# The window system is handed the program icon's small, large and window switcher images only.
e2e_expect "the window's icons" \
  "$(xprop -id "$wid" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')" \
  "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) "

# Image1 paints nothing before the first chart: its area is the window background.
e2e_screenshot "$E2E_SHOT"
e2e_expect "image area shows the background" "$(e2e_pixel "$E2E_SHOT" $((x + 500)) $((y + 200)))" \
  "$(e2e_pixel "$E2E_SHOT" $((x + 835)) $((y + 200)))"

# The chart as e2e_area reads Image1 (209..824, 39..432): white and black only, and black pixels
# ten times the sum of the values (bars of 10 columns, a value's height each).
image=($((x + 209)) $((y + 39)) 615 393)
chart_of() {
  local v sum=0
  for v in "$@"; do sum=$((sum + v)); done
  echo "2 $((sum * 10))"
}
wait_chart() {  # $1: what ran; the rest: the values it must show
  local what=$1
  shift
  e2e_wait_area "${image[@]}" "$(chart_of "$@")"
  e2e_expect "$what" "$E2E_LAST" "$(chart_of "$@")"
}
result_file() {
  if [[ -e $E2E_SCRATCH/vistup.txt ]]; then tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt"; else echo none; fi
}
wait_result() {  # $1: what ran; $2: the result file it must write
  e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
  e2e_expect "$1" "$(result_file)" "$2"
}

# The centres of Nakresli_graf (16..168, 8..33) and Button1 (214..331, 9..33). A chart shows once
# the click that drew it has been handled in full, so then a result file must be missing. A
# result file is written before the window repaints, so the chart is read from a fresh redraw.
e2e_click $((x + 92)) $((y + 20))
wait_chart "a click on Nakresli_graf draws the chart" 5 7 10
e2e_expect "a click on Nakresli_graf writes no result file" "$(result_file)" none
values 12 3
e2e_click $((x + 272)) $((y + 21))
wait_result "a click on Button1 writes the result file" "priemer je: 7<>sucet je: 15<>"
e2e_redraw "$wid"
e2e_expect "a click on Button1 leaves the chart" "$(e2e_screen_area "${image[@]}")" "$(chart_of 5 7 10)"

# Keyboard. Keys reach the program in the order typed, so a later key's effect proves that the
# earlier keys have been handled too. Button1 has the focus since its click; the window has the
# keyboard since its restore.
rm -f "$E2E_SCRATCH/vistup.txt"
values 20 30
e2e_key Shift+Tab Shift+Tab space
wait_chart "Shift+Tab twice, then Space runs Nakresli_graf" 20 30
e2e_expect "Space on Nakresli_graf writes no result file" "$(result_file)" none

values 4 8
e2e_key Tab Return Tab Return
wait_result "Tab, Enter in the text box, Tab, Enter runs Button1" "priemer je: 6<>sucet je: 12<>"
e2e_redraw "$wid"
e2e_expect "Enter in the text box and on Button1 draws no chart" \
  "$(e2e_screen_area "${image[@]}")" "$(chart_of 20 30)"

rm -f "$E2E_SCRATCH/vistup.txt"
values 9
e2e_key Shift+Tab Return Shift+Tab space
wait_chart "Shift+Tab, Enter in the text box, Shift+Tab, Space runs Nakresli_graf" 9
e2e_expect "Enter in the text box writes no result file" "$(result_file)" none

e2e_wait_focus "$wid"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "Alt+F4 ends the program with 0" "$E2E_STATUS" 0

# A copy under another name is another application title.
cp "$program" "$E2E_SCRATCH/plot"
e2e_open "$E2E_SCRATCH/plot"
wid=$WID
e2e_expect "WM_CLASS of a copy named plot" "$(xprop -id "$wid" WM_CLASS)" 'WM_CLASS(STRING) = "plot", "plot"'
e2e_expect "the copy's title bar" "$(xprop -id "$wid" WM_NAME)" 'WM_NAME(STRING) = "Form1"'
# openbox's close button stands at the right end of the 20-pixel title bar.
e2e_click $((X + W - 10)) $((Y - 10))
e2e_wait_exit
e2e_expect "the title bar's close button ends it with 0" "$E2E_STATUS" 0

e2e_finish
