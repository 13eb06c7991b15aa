#!/usr/bin/env bash
# chart.exe at two display scales under Wine, where the prefix's LogPixels sets the scale: at 96
# dots per inch (100 %) the window, its controls and the bars are where they always were; at 144
# (150 %) every place and size is scaled by 1.5, the captions are written at that size, and the
# chart's 615 x 393 pixels are shown enlarged, each bar a solid black block; the text box's rows
# and margins are scaled too. What the screen shows is read off it; the windows' places and the
# text box's caret through the Windows API (window_probe layout, caret).
#   dpi_test.sh CHART_EXE WINDOW_PROBE
set -u
# Room for the window at 150 %.
E2E_SCREEN=1920x1200x24
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1")
WINE_PROBE=$(realpath "$2")

wine_start
launcher=$(wine_launcher "$exe")
e2e_scratch >/dev/null
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"

# scaled LENGTH: the length at the scale being tested, rounded as the system rounds.
scaled() { echo $((($1 * dpi + 48) / 96)); }

# The layout at 96 dots per inch, scaled: the client area, then the child windows in tab order.
expected_layout() {
  echo "client $(scaled 305),$(scaled 133) $(scaled 841) x $(scaled 441)"
  echo "Button $(scaled 16),$(scaled 8) $(scaled 152) x $(scaled 25)"
  echo "TMemo $(scaled 16),$(scaled 40) $(scaled 176) x $(scaled 392)"
  echo "Button $(scaled 214),$(scaled 9) $(scaled 117) x $(scaled 24)"
}

# caption_size: the width and height of Button1's caption on the screen, as its darkest pixels
# show it (inside the button's edges).
caption_size() {
  local inset
  inset=$(scaled 4)
  convert "$E2E_SHOT" -crop "$(($(scaled 117) - 2 * inset))x$(($(scaled 24) - 2 * inset))+$((X + $(scaled 214) + inset))+$((Y + $(scaled 9) + inset))" \
    +repage -colorspace gray -threshold 50% -trim -format '%w %h' info:
}

# bar_block LEFT HEIGHT: the bar whose surface columns start at LEFT, HEIGHT pixels high on the
# surface: "solid W H" when its black pixels on the screen fill their bounding box W x H.
bar_block() {
  local x0 x1 y0 crop black w h
  x0=$((ix + $(scaled $(($1 - 5))))) x1=$((ix + $(scaled $(($1 + 15)))))
  y0=$((iy + $(scaled 370)))
  crop=$E2E_TMP/bar.png
  convert "$E2E_SHOT" -crop "$((x1 - x0))x$((iy + $(scaled 393) - y0))+$x0+$y0" +repage "$crop"
  black=$(convert "$crop" -fill white +opaque black -colorspace gray -format '%[fx:round(w*h*(1-mean))]' info:)
  read -r w h < <(convert "$crop" -fill white +opaque black -trim -format '%w %h' info:)
  if ((black == w * h)); then echo "solid $w $h"; else echo "$black black pixels in $w x $h"; fi
}

# bars_drawn: whether the enlarged image shows at least the black of the three bars.
bars_drawn() {
  local colours black
  read -r colours black < <(e2e_screen_area $ix $iy "$(scaled 615)" "$(scaled 393)")
  ((black >= 440))
}

# caret_place: the text box's caret, its place in the box's client area and its width.
caret_place() {
  local _ place width
  read -r _ place width _ < <(wine "$WINE_PROBE" caret 2>/dev/null) && echo "$place $width"
}

# within VALUE LOW HIGH: whether VALUE lies between LOW and HIGH.
within() { (($1 >= $2 && $1 <= $3)); }

for dpi in 96 144; do
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  # Wine takes the scale as the prefix's session starts: Wine 10 (Debian 13) only then, and
  # Wine 8 (Debian 12) not always again for a later program. The session starts again for each.
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  e2e_open "$launcher"
  e2e_expect "at $dpi dpi the client area on the screen" "$X,$Y $W x $H" \
    "$(scaled 305),$(scaled 133) $(scaled 841) x $(scaled 441)"
  e2e_expect "at $dpi dpi the window and its controls" \
    "$(e2e_poll "$E2E_LIMIT" wine "$WINE_PROBE" layout 2>/dev/null)" "$(expected_layout)"
  ix=$((X + $(scaled 209))) iy=$((Y + $(scaled 39)))
  e2e_click $((X + $(scaled 92))) $((Y + $(scaled 20)))
  if ((dpi == 96)); then
    e2e_wait_area $ix $iy 615 393 "2 220"
    e2e_expect "at 96 dpi the image is white with 220 black pixels" "$E2E_LAST" "2 220"
    e2e_screenshot "$E2E_SHOT"
    read -r caption_w caption_h < <(caption_size)
    e2e_expect "at 96 dpi bar 1 is 10 x 5" "$(bar_block 20 5)" "solid 10 5"
    e2e_expect "at 96 dpi bar 3 is 10 x 10" "$(bar_block 60 10)" "solid 10 10"
  else
    # Drawn once the area has the bars' black, and no colour but black and white.
    e2e_poll "$E2E_LIMIT" bars_drawn
    e2e_screenshot "$E2E_SHOT"
    read -r colours black < <(e2e_area "$E2E_SHOT" $ix $iy "$(scaled 615)" "$(scaled 393)")
    e2e_expect "at 144 dpi the enlarged image has black and white only" "$colours" 2
    # 220 pixels, each a block of 1 to 2 by 1 to 2: about 2.25 times as many.
    e2e_expect "at 144 dpi the bars cover about 2.25 times the pixels ($black)" \
      "$(within "$black" 440 560 && echo yes)" yes
    for bar in "20 5" "40 7" "60 10"; do
      read -r left height <<<"$bar"
      read -r solid w h < <(bar_block "$left" "$height")
      e2e_expect "at 144 dpi the bar at $left, $height high, is one solid block about 1.5 times its size ($solid $w x $h)" \
        "$([[ $solid == solid ]] && within "$w" 14 16 && within "$h" $((height * 3 / 2 - 1)) $(((height * 3 + 1) / 2 + 1)) && echo yes)" yes
    done
    read -r w h < <(caption_size)
    e2e_expect "at 144 dpi the captions are written 1.5 times as large ($caption_w x $caption_h, then $w x $h)" \
      "$(((w * 10 >= caption_w * 13 && w * 10 <= caption_w * 17 && h * 10 >= caption_h * 13 && h * 10 <= caption_h * 17)) && echo yes)" yes
  fi
  # The text box's margins and rows at the window's scale: a click at its top left puts the caret
  # at the start of the first row, inside the margins, as high as a row.
  e2e_click $((X + $(scaled 21))) $((Y + $(scaled 45)))
  e2e_poll_equal "$E2E_LIMIT" "$(scaled 2),$(scaled 2) 1" caret_place
  e2e_expect "at $dpi dpi the caret at the start of the text box, inside its margins" "$E2E_LAST" \
    "$(scaled 2),$(scaled 2) 1"
  row=$(wine "$WINE_PROBE" caret 2>/dev/null | sed -n 's/.* x //p')
  if ((dpi == 96)); then
    row_96=$row
  else
    e2e_expect "at 144 dpi the text box's rows are 1.5 times as high ($row_96, then $row)" \
      "$(within "$row" $((row_96 * 3 / 2 - 1)) $(((row_96 * 3 + 1) / 2 + 1)) && echo yes)" yes
  fi
  e2e_wait_focus "$WID"
  e2e_key alt+F4
  e2e_wait_exit
  e2e_expect "at $dpi dpi Alt+F4 ends the program with 0" "$E2E_STATUS" 0
done
e2e_finish
