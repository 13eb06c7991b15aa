#!/usr/bin/env bash
# The program on Wayland, with no X server at all: a headless Weston of the test's own. The
# window's title and app id are read from Weston's protocol log, the chart from Weston's
# screenshot. The headless compositor has no seat, so no key or click can be sent through it; the
# buttons are pressed the way assistive tools press them, through AT-SPI, and the dialog is
# answered by its default button (what Return chooses) or by Cancel (what Escape chooses).
#   wayland_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
atspi=$(dirname "$0")/atspi.py
e2e_start_wayland || exit 1
e2e_enable_accessibility || { echo "FAILED: no accessibility bus"; exit 1; }
e2e_scratch >/dev/null
values() { printf '%s\r\n' "$@" >"$E2E_SCRATCH/subor.txt"; }
values 5 7 10

logged() { grep -qF "$1" "$E2E_TMP/weston.log"; }
request() {  # what the program asked of its window, as the protocol log shows it
  if e2e_poll "$E2E_LIMIT" logged "$1"; then echo asked; else echo "not asked"; fi
}
e2e_start_program "$1"
e2e_expect "the window's title" "$(request '.set_title("Form1")')" asked
e2e_expect "the window's app id is the desktop file's" \
  "$(request '.set_app_id("net.chartapp.Chart")')" asked

# The window is on the screen: Weston maps it once the program has drawn it.
tree() { /usr/bin/python3 "$atspi" "$E2E_PID" tree; }
controls() { tree | awk -F'|' '$1 == 0 {top = $3} top == "Form1" && $1 == 1' | grep -E '^1\|(push button|text|image)\|' | cut -d'|' -f2,3 | paste -sd,; }
e2e_poll_equal "$E2E_LIMIT" 'push button|Nakresli_graf,text|Memo1,image|Image1,push button|Button1' controls
e2e_expect "the controls" "$E2E_LAST" 'push button|Nakresli_graf,text|Memo1,image|Image1,push button|Button1'

press() { /usr/bin/python3 "$atspi" "$E2E_PID" press "$1"; }
description() { tree | awk -F'|' -v n="$1" '$3 == n {print $4; exit}'; }

press Nakresli_graf
e2e_poll_equal "$E2E_LIMIT" "3 rectangles" description Image1
e2e_expect "Nakresli_graf draws a bar per value" "$E2E_LAST" "3 rectangles"
e2e_poll_equal "$E2E_LIMIT" 'Memo1\n5\n7\n10\n' /usr/bin/python3 "$atspi" "$E2E_PID" text Memo1
e2e_expect "Nakresli_graf lists the values" "$E2E_LAST" 'Memo1\n5\n7\n10\n'

# The chart on the screen: Image1 is the one pure white area right of the text box. The window
# stands wherever Weston put it (the designed place is only a request), so it is found first: all
# that is not the background.
chart_on_screen() {
  local shot=$E2E_TMP/wayland.png window image
  e2e_wayland_screenshot "$shot" || return 1
  window=$(convert "$shot" -fill black +opaque '#336699' -fill white -opaque '#336699' -negate \
    -format '%@' info:) || return 1  # WxH+X+Y of the window with its frame
  local ww=${window%%x*} rest=${window#*x}
  local wh=${rest%%+*} wx wy
  wx=$(cut -d+ -f2 <<<"$rest") wy=$(cut -d+ -f3 <<<"$rest")
  convert "$shot" -crop "$((ww - 200))x$wh+$((wx + 200))+$wy" +repage "$E2E_TMP/right.png"
  image=$(convert "$E2E_TMP/right.png" -fill black +opaque white -format '%@' info:) || return 1
  echo "image ${image%%+*} $(convert "$E2E_TMP/right.png" -crop "$image" +repage \
    -fill white +opaque black -colorspace gray \
    -format '%k %[fx:round(w*h*(1-mean))]' info:)"
}
# 615x393 for Image1; white and black only, and black pixels ten times the sum of the values.
e2e_poll_equal "$E2E_LIMIT" "image 615x393 2 220" chart_on_screen
e2e_expect "the screenshot shows the bars" "$E2E_LAST" "image 615x393 2 220"

values 12 3
press Button1
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "Button1 writes the result file" "$(od -An -c "$E2E_SCRATCH/vistup.txt" | tr -s ' ' | tr -d '\n')" \
  " p r i e m e r j e : 7 \r \n s u c e t j e : 1 5 \r \n"

# The error dialog: announced as an alert, with OK as its default button.
rm "$E2E_SCRATCH/subor.txt"
alert() { tree | awk -F'|' '$1 == 0 && $2 == "alert" {print $3 "|" $4}'; }
dialog='chart|File not found.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.'
for answer in default Cancel; do
  press Button1
  e2e_poll_equal "$E2E_LIMIT" "$dialog" alert
  e2e_expect "the error dialog opens" "$E2E_LAST" "$dialog"
  if [[ $answer == default ]]; then
    e2e_poll_equal "$E2E_LIMIT" OK /usr/bin/python3 "$atspi" "$E2E_PID" default
    e2e_expect "OK is the default button" "$E2E_LAST" OK
    press OK
    e2e_poll_equal "$E2E_LIMIT" "" alert
    e2e_expect "OK closes the dialog" "$E2E_LAST" ""
    e2e_expect "after OK the program goes on" "$(e2e_running && echo running)" running
  else
    press Cancel
    e2e_wait_exit
    e2e_expect "Cancel ends the program with 0" "$E2E_STATUS" 0
  fi
done
e2e_expect "nothing on standard error" "$(wc -c <"$E2E_TMP/stderr")" 0
e2e_finish
