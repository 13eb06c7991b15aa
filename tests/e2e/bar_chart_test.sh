#!/usr/bin/env bash
# The bar chart as a person sees it: a real click, the bars at their screen pixels, the chart
# after minimising, and a malformed line reported with the bars drawn so far behind the dialog.
#   bar_chart_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_open "$1"
x=$X y=$Y wid=$WID
ix=$((x + 209)) iy=$((y + 39))   # Image1's top-left corner on the screen

check_chart() {  # $1: when
  # The window repaints after the command has returned: wait for the whole chart to show.
  e2e_wait_area $ix $iy 615 393 "2 220"
  e2e_expect "$1: image area is white with 220 black pixels" "$E2E_LAST" "2 220"
  e2e_screenshot "$E2E_SHOT"
  e2e_expect "$1: bar 1 bottom-left" "$(e2e_pixel "$E2E_SHOT" $((ix + 20)) $((iy + 392)))" "0,0,0"
  e2e_expect "$1: bar 1 top-right" "$(e2e_pixel "$E2E_SHOT" $((ix + 29)) $((iy + 388)))" "0,0,0"
  e2e_expect "$1: above bar 1" "$(e2e_pixel "$E2E_SHOT" $((ix + 29)) $((iy + 387)))" "255,255,255"
  e2e_expect "$1: bar 2 top" "$(e2e_pixel "$E2E_SHOT" $((ix + 40)) $((iy + 386)))" "0,0,0"
  e2e_expect "$1: bar 3 top-right" "$(e2e_pixel "$E2E_SHOT" $((ix + 69)) $((iy + 383)))" "0,0,0"
  e2e_expect "$1: gap after bar 3" "$(e2e_pixel "$E2E_SHOT" $((ix + 70)) $((iy + 392)))" "255,255,255"
}

e2e_click $((x + 92)) $((y + 20))
check_chart "after a click"

# Unmapped, the window loses what it showed: restored, it must paint the chart again.
e2e_redraw "$wid"
e2e_expect "minimising and restoring brings the window back" "$?" 0
check_chart "after minimising and restoring"

printf '5\r\n7\r\n5abc\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_click $((x + 92)) $((y + 20))
title=$(basename "$1")
dialog=$(e2e_wait_window "$title") || dialog=
e2e_expect "a malformed line opens the error dialog" "$([[ -n $dialog ]] && echo open)" open
# The dialog may cover part of the chart: look at the two bars' columns only. The window repaints
# behind the dialog, maybe after the dialog shows.
e2e_wait_area $((ix + 20)) $((iy + 380)) 30 13 "2 120"
e2e_expect "behind the dialog, the first two bars" "$E2E_LAST" "2 120"
e2e_wait_focus "$dialog"
e2e_key Return
e2e_wait_window_gone "$title"
e2e_expect "Return closes the dialog" "$?" 0
e2e_click $((x + 92)) $((y + 20))
dialog=$(e2e_wait_window "$title") || dialog=
e2e_expect "the window answers the next click" "$([[ -n $dialog ]] && echo open)" open
e2e_wait_focus "$dialog"
e2e_key Return
e2e_wait_window_gone "$title"
e2e_finish
