#!/usr/bin/env bash
# The text box under Wine as a person uses it, through real X input: selecting with the keys and
# the mouse, the selection drawn in the system's highlight colours, the clipboard both ways, undo
# and redo, and the context menu from the mouse and the keyboard. What the box holds is read off
# the clipboard after Ctrl+A Ctrl+C, and the clipboard and the menu through the Windows API
# (window_probe.exe).
#   text_box_test.sh CHART_EXE WINDOW_PROBE_EXE
set -u
source "$(dirname "$0")/text_box_harness.sh"
exe=$(realpath "$1")
WINE_PROBE=$(realpath "$2")
wine_start

e2e_scratch >/dev/null
e2e_open "$(wine_launcher "$exe")"
# Memo1's client area: its window at 16,40 within a sunken edge of two pixels.
mx=$((X + 18)) my=$((Y + 42))

# The box's frame: where a visual style is active (Wine's own "light" one is, in a fresh prefix)
# the style's one-pixel border with the window's colour inside it, else the classic sunken edge;
# two pixels each side either way, so that the client area is the box's 176 x 392 less them.
frame=$(e2e_poll "$E2E_LIMIT" probe frame)
e2e_expect "the frame takes two pixels each side" "$(sed -n 2,3p <<<"$frame" | paste -sd,)" \
  "border 2 2 2 2,client 172 x 388"
# The outer and inner pixels of the frame on the left, then at the top.
frame_pixels() {
  e2e_screenshot "$E2E_SHOT"
  local at dx dy
  for at in "16 200" "17 200" "100 40" "100 41"; do
    read -r dx dy <<<"$at"
    echo "$(e2e_pixel "$E2E_SHOT" $((X + dx)) $((Y + dy)))"
  done | paste -sd' '
}
if [[ $(head -1 <<<"$frame") == themed ]]; then
  ring="$(sed -n 's/^style border //p' <<<"$frame") $(probe colour 5)"
  what="the style's border"
else
  ring="$(probe colour 16) $(probe colour 21)"
  what="the classic sunken edge"
fi
e2e_poll_equal "$E2E_LIMIT" "$ring $ring" frame_pixels
e2e_expect "$(head -1 <<<"$frame"): the frame is $what" "$E2E_LAST" "$ring $ring"

e2e_click $((mx + 120)) $((my + 100))  # below the one line: the caret goes to its end
text_is "the box starts with its one line" "Memo1"
e2e_key a l p h a space b e t a
text_is "typing replaces the selection" "alpha beta"
copied "Shift+Left selects back from the caret" "beta" End shift+Left shift+Left shift+Left shift+Left ctrl+c
copied "Shift+Home selects to the line's start, Ctrl+Insert copies" "alpha beta" End shift+Home ctrl+Insert
copied "Ctrl+Shift+Left selects a word, Ctrl+X cuts it" "beta" End ctrl+shift+Left ctrl+x
text_is "what was cut is gone" "alpha "

probe put '1\r\n2\r3\n4'
e2e_key ctrl+End ctrl+v
text_is "a pasted CR LF, CR and LF each make a line" 'alpha 1\r\n2\r\n3\r\n4'
e2e_key ctrl+End ctrl+z
text_is "Ctrl+Z takes the paste back" "alpha "
e2e_key ctrl+End ctrl+z
text_is "a second Ctrl+Z takes the cut back" "alpha beta"
e2e_key ctrl+End ctrl+y
text_is "Ctrl+Y cuts again" "alpha "
e2e_key ctrl+End ctrl+shift+z
text_is "Ctrl+Shift+Z pastes again" 'alpha 1\r\n2\r\n3\r\n4'
e2e_key ctrl+End x y z
text_is "typed at the end" 'alpha 1\r\n2\r\n3\r\n4xyz'
e2e_key ctrl+End BackSpace BackSpace
text_is "Backspace deletes before the caret" 'alpha 1\r\n2\r\n3\r\n4x'
e2e_key ctrl+End ctrl+z
text_is "a run of Backspaces is one step" 'alpha 1\r\n2\r\n3\r\n4xyz'
e2e_key ctrl+End ctrl+z
text_is "a run of typing is one step" 'alpha 1\r\n2\r\n3\r\n4'
copied "Shift+Delete cuts" "4" ctrl+End shift+Home shift+Delete
text_is "what Shift+Delete cut is gone" 'alpha 1\r\n2\r\n3\r\n'
probe put 4
e2e_key ctrl+End shift+Insert
text_is "Shift+Insert pastes" 'alpha 1\r\n2\r\n3\r\n4'

# The mouse: a double click selects a word, a drag selects to where the button is let go, over
# lines too.
probe put "(before)"
xdotool mousemove $((mx + 4)) $((my + 6)) click --repeat 2 --delay 100 1
e2e_key ctrl+c
e2e_poll_equal "$E2E_LIMIT" alpha probe clipboard
e2e_expect "a double click selects the word" "$E2E_LAST" alpha
drag() { xdotool mousemove "$1" "$2" mousedown 1 mousemove $(($1 + 5)) "$2" mousemove "$3" "$4" mouseup 1; }
# A press on the selected word would drag it: a click below the text lets it go first.
e2e_click $((mx + 120)) $((my + 100))
probe put "(before)"
drag $((mx + 1)) $((my + 6)) $((mx + 170)) $((my + 6))
copied "a drag along the first line selects it" "alpha 1" ctrl+c
drag $((mx + 170)) $((my + 6)) $((mx + 160)) $((my + 300))
copied "a drag down past the text selects to its last line" '\r\n2\r\n3\r\n4' ctrl+c

# A triple click selects the line with its break, and a drag after it goes by whole lines, keeping
# the first. The rows' height is the caret's.
e2e_click $((mx + 4)) $((my + 6))
read -r _ _ _ _ row < <(e2e_poll "$E2E_LIMIT" probe caret)
row_y() { echo $((my + 2 + $1 * row + row / 2)); }  # the middle of row N, from 0
# triple LINE [TO_LINE]: a triple click on the row, held and dragged to the other one.
triple() {
  local to=${2:-$1}
  xdotool mousemove $((mx + 4)) "$(row_y "$1")" click --repeat 2 --delay 100 1 mousedown 1 \
    mousemove $((mx + 6)) "$(row_y "$1")" mousemove $((mx + 6)) "$(row_y "$to")" mouseup 1
}
for step in "0||alpha 1\r\n" "3||4" "0|2|alpha 1\r\n2\r\n3\r\n" "2|1|2\r\n3\r\n"; do
  IFS='|' read -r from to expected <<<"$step"
  # shellcheck disable=SC2086
  triple $from $to
  copied "a triple click on line $from${to:+, dragged to line $to}" "$expected" ctrl+c
done

# The selection in the system's highlight colour (COLOR_HIGHLIGHT).
highlight=$(probe colour 13)
# count_in X Y W H R,G,B: the pixels of that colour in that part of the last screenshot.
count_in() {
  convert "$E2E_SHOT" -crop "$3x$4+$1+$2" +repage -format %c histogram:info:- | tr -d ' ' |
    awk -F: -v c="($5)" 'index($2, c) == 1 { n += $1 } END { print n + 0 }'
}
highlighted() { e2e_screenshot "$E2E_SHOT"; count_in $mx $my 170 200 "$highlight"; }
painted() { [[ $(highlighted) -gt 200 ]]; }
e2e_key ctrl+a
e2e_expect "all of the text selected is highlighted" "$(e2e_poll "$E2E_LIMIT" painted && echo shown)" shown
e2e_click $((mx + 120)) $((my + 100))
unpainted() { [[ $(highlighted) -eq 0 ]]; }
e2e_expect "a click takes the highlight away" "$(e2e_poll "$E2E_LIMIT" unpainted && echo gone)" gone

# The context menu, from a right click, Shift+F10 and the Menu key. Another process cannot read a
# menu under Wine: an entry is told enabled by its text drawn in the menu text's colour
# (COLOR_MENUTEXT), greyed by none of it. The grey itself is no sign: Wine 8 (Debian 12) greys
# with COLOR_GRAYTEXT, Wine 10 (Debian 13) with a grey of its own (128,128,128 where
# COLOR_GRAYTEXT reads 106,106,106).
menu_back=$(probe colour 4) menu_text=$(probe colour 7)
# menu_states X Y W H: each entry of the open menu in the last screenshot, top to bottom: 1 where
# its text has the menu text's colour, 0 where it has none. Inside the frame, a row of one colour
# across more than half the width is a separator; the entries are the runs of the other rows with
# anything drawn, those a row or two apart being one (an underline below the letters).
menu_states() {
  convert "$E2E_SHOT" -crop "$(($3 - 6))x$(($4 - 6))+$(($1 + 3))+$(($2 + 3))" +repage -depth 8 txt:- |
    awk -v back="($menu_back)" -v text="($menu_text)" -v w=$(($3 - 6)) -v h=$(($4 - 6)) '
      NR > 1 && $2 != back {
        split($1, at, /[,:]/)
        y = at[2] + 0
        drawn[y] = 1
        if (++of[y, $2] > w / 2) rule[y] = 1
        if ($2 == text) dark[y] = 1
      }
      END {
        for (y = 0; y < h; y++) {
          if (!(y in drawn) || (y in rule)) continue
          if (n == 0 || y - end > 3) state[++n] = 0
          end = y
          if (y in dark) state[n] = 1
        }
        for (i = 1; i <= n; i++) printf "%s%s", state[i], (i < n ? " " : "\n")
      }'
}
menu_read=
# Once the menu is open and painted, the same twice running with an entry enabled.
menu_painted() {
  local geometry before=$menu_read
  geometry=$(probe menu) || return 1
  e2e_screenshot "$E2E_SHOT"
  menu_read=$(menu_states $geometry)
  [[ $menu_read == "$before" && $menu_read == *1* ]]
}
# menu_entries: the states of the entries of the menu that opens: Undo, Cut, Copy, Paste, Delete
# and Select All.
menu_entries() { menu_read=; e2e_poll "$E2E_LIMIT" menu_painted && echo "$menu_read"; }
menu_closed() { ! probe menu >/dev/null; }
xdotool mousemove $((mx + 100)) $((my + 150)) click 3
e2e_expect "a right click opens the menu: Cut, Copy and Delete greyed with nothing selected" \
  "$(menu_entries)" "1 0 0 1 0 1"
e2e_key a
e2e_poll "$E2E_LIMIT" menu_closed
e2e_key shift+F10
e2e_expect "Shift+F10 opens it, Cut, Copy and Delete enabled once Select All has selected the text" \
  "$(menu_entries)" "1 1 1 1 1 1"
probe put "(before)"
e2e_key c
e2e_poll_equal "$E2E_LIMIT" 'alpha 1\r\n2\r\n3\r\n4' probe clipboard
e2e_expect "Copy from the menu" "$E2E_LAST" 'alpha 1\r\n2\r\n3\r\n4'
e2e_key Menu
e2e_expect "the Menu key opens it" "$(e2e_poll "$E2E_LIMIT" probe menu >/dev/null && echo open)" open
e2e_key d
e2e_poll "$E2E_LIMIT" menu_closed
xdotool mousemove $((mx + 100)) $((my + 150)) click 3
e2e_expect "Delete from the menu empties the box: Cut, Copy, Delete and Select All greyed" \
  "$(menu_entries)" "1 0 0 1 0 0"
e2e_key u
text_is "Undo from the menu brings the text back" 'alpha 1\r\n2\r\n3\r\n4'
e2e_key Menu
e2e_poll "$E2E_LIMIT" probe menu >/dev/null
e2e_key Escape
e2e_expect "Escape closes the menu" "$(e2e_poll "$E2E_LIMIT" menu_closed && echo closed)" closed
e2e_key Escape
e2e_expect "Escape in the box leaves the window open" "$(e2e_running && echo running)" running

# Page Down and Up scroll the view by the rows that fit in it, and the caret keeps its row on the
# screen and its column; down not past the view that shows the last line at the bottom. Sixty
# lines "00 line" to "59 line"; Shift+Home after each page copies the caret's line up to it.
rows=$(((388 - 4) / row))
lines=
for i in $(seq -w 0 59); do lines+="$i line"'\r\n'; done
probe put "${lines%'\r\n'}"
e2e_key ctrl+a ctrl+v
copied "the caret on the third line" "02" ctrl+Home Down Down Right Right shift+Home ctrl+c
caret_y() { probe caret | sed -E 's/^caret [0-9-]+,([0-9-]+) .*/\1/'; }
y0=$(caret_y)
for step in "Next|$((2 + rows))" "Next|$((59 - rows + 1 + 2))" "Prior|$((59 - 2 * rows + 1 + 2))"; do
  IFS='|' read -r key line <<<"$step"
  e2e_key Right "$key"
  copied "$key: the caret on line $line, its column kept" "$(printf %02d "$line")" shift+Home ctrl+c
  e2e_poll_equal "$E2E_LIMIT" "$y0" caret_y
  e2e_expect "$key: the caret keeps its height in the view" "$E2E_LAST" "$y0"
done

# A line longer than the box is wide wraps at a space into rows below it; it stays one line.
long="aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll"
dark_below_first_row() {
  e2e_screenshot "$E2E_SHOT"
  convert "$E2E_SHOT" -crop "170x40+$mx+$((my + 20))" +repage -colorspace gray -threshold 50% \
    -negate -format '%[fx:round(w*h*mean)]' info:
}
e2e_key ctrl+a
e2e_key $(echo "$long" | sed 's/./& /g; s/   / space /g')
wrapped() { [[ $(dark_below_first_row) -gt 40 ]]; }
e2e_expect "a long line wraps into the rows below" "$(e2e_poll "$E2E_LIMIT" wrapped && echo wrapped)" wrapped
text_is "the wrapped line is still one line" "$long"
probe put "(before)"
e2e_key ctrl+End shift+Home ctrl+c
e2e_poll "$E2E_LIMIT" bash -c "[[ \$(wine '$WINE_PROBE' clipboard 2>/dev/null) != '(before)' ]]"
row=$(probe clipboard)
e2e_expect "Shift+Home selects the last row, words that end the line" \
  "$([[ -n $row && $row != "$long" && " $long" == *" $row" ]] && echo row)" row

e2e_wait_focus "$WID"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing the window ends the program with 0" "$E2E_STATUS" 0
# The box wrote its copy out only when asked: as it went away, for good.
e2e_expect "the last copy stays on the clipboard once the program has ended" "$(probe clipboard)" "$row"
e2e_finish
