#!/usr/bin/env bash
# chart.exe under Wine as a person sees it, through real X input: the window, the bars at their
# screen pixels, the result file's bytes, and the error dialog with its answers. A Wine prefix of
# the test's own, made on the test's own virtual screen (harness.sh) and removed with it.
#   e2e_test.sh CHART_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1")

wine_start
launcher=$(wine_launcher "$exe")
title=chart  # the application title: the executable's name without ".exe"

e2e_scratch >/dev/null
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_open "$launcher"
e2e_expect "the client area is 841 x 441" "$W x $H" "841 x 441"
e2e_expect "the client area's top-left corner is at 305,133" "$X,$Y" "305,133"
ix=$((X + 209)) iy=$((Y + 39))  # Image1's top-left corner on the screen
nakresli_graf() { e2e_click $((X + 92)) $((Y + 20)); }
button1() { e2e_click $((X + 272)) $((Y + 21)); }

nakresli_graf
e2e_wait_area $ix $iy 615 393 "2 220"
e2e_expect "the image area is white with 220 black pixels" "$E2E_LAST" "2 220"
e2e_screenshot "$E2E_SHOT"
e2e_expect "bar 1 bottom-left" "$(e2e_pixel "$E2E_SHOT" $((ix + 20)) $((iy + 392)))" "0,0,0"
e2e_expect "bar 1 top-right" "$(e2e_pixel "$E2E_SHOT" $((ix + 29)) $((iy + 388)))" "0,0,0"
e2e_expect "above bar 1" "$(e2e_pixel "$E2E_SHOT" $((ix + 29)) $((iy + 387)))" "255,255,255"
e2e_expect "bar 2 top" "$(e2e_pixel "$E2E_SHOT" $((ix + 40)) $((iy + 386)))" "0,0,0"
e2e_expect "bar 3 top-right" "$(e2e_pixel "$E2E_SHOT" $((ix + 69)) $((iy + 383)))" "0,0,0"
e2e_expect "gap after bar 3" "$(e2e_pixel "$E2E_SHOT" $((ix + 70)) $((iy + 392)))" "255,255,255"

button1
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "the result file's 29 bytes" "$(od -An -tx1 "$E2E_SCRATCH/vistup.txt" | tr -d ' \n')" \
  "707269656d6572206a653a20370d0a7375636574206a653a2032320d0a"

# The window's keys. A click leaves the focus on Button1. Escape does nothing; Tab walks the tab
# order round (Nakresli_graf, Memo1, Button1), and Enter runs the focused button.
rm "$E2E_SCRATCH/vistup.txt"
printf '5\r\n7\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_key Escape
e2e_key Tab Tab Tab Return
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "Escape does nothing; three Tabs come back to Button1, Enter runs it" \
  "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt")" "priemer je: 6<>sucet je: 12<>"
e2e_expect "Escape leaves the program running" "$(e2e_running && echo running)" running
# An arrow on a button moves the focus on round the tab order: Right from Button1 is
# Nakresli_graf, and Space runs it: two bars.
e2e_key Right space
e2e_wait_area $ix $iy 615 393 "2 120"
e2e_expect "Right moves from Button1 to Nakresli_graf, Space runs it" "$E2E_LAST" "2 120"

rm "$E2E_SCRATCH/subor.txt"
nakresli_graf
dialog=$(wine_wait_dialog "$title") || dialog=
e2e_expect "a missing value file opens the error dialog titled $title" \
  "$([[ -n $dialog ]] && echo open)" open
e2e_wait_focus "$dialog"
e2e_key Return
wine_wait_dialog_gone "$title"
e2e_expect "Return answers OK and closes the dialog" "$?" 0
e2e_expect "after OK the program goes on" "$(e2e_running && echo running)" running

nakresli_graf
dialog=$(wine_wait_dialog "$title") || dialog=
e2e_expect "the next click opens the dialog again" "$([[ -n $dialog ]] && echo open)" open
e2e_wait_focus "$dialog"
# Tab moves to Cancel, Space presses it.
e2e_key Tab space
e2e_wait_exit
e2e_expect "Cancel ends the program with 0" "$E2E_STATUS" 0

# The title is the executable's name after the last "\", cut before its last ".".
cp "$exe" "$E2E_TMP/Graf.v2.exe"
launcher=$(wine_launcher "$E2E_TMP/Graf.v2.exe")
e2e_open "$launcher"
nakresli_graf
dialog=$(wine_wait_dialog "Graf.v2") || dialog=
e2e_expect "Graf.v2.exe titles its error dialog Graf.v2" "$([[ -n $dialog ]] && echo open)" open
e2e_wait_focus "$dialog"
e2e_key Escape
e2e_wait_exit
e2e_expect "Escape answers Cancel: the program ends with 0" "$E2E_STATUS" 0
e2e_finish
