#!/usr/bin/env bash
# Drag and drop in the text box under Wine, as a person does it through real X input: the
# selection dragged within the box moves, one step to undo; with Ctrl held it is copied; a click
# on it without moving places the caret; text dragged in from another program (a window of
# window_probe.exe's own) drops where the button is let go. While a drag is over the box the
# caret stands where the text would go, which is what each drag waits for before it lets go.
#   drag_drop_test.sh CHART_EXE WINDOW_PROBE_EXE
set -u
source "$(dirname "$0")/text_box_harness.sh"
exe=$(realpath "$1")
WINE_PROBE=$(realpath "$2")
wine_start

e2e_scratch >/dev/null
e2e_open "$(wine_launcher "$exe")"
# Memo1's client area: its window at 16,40 within a frame of two pixels.
mx=$((X + 18)) my=$((Y + 42))

e2e_click $((mx + 120)) $((my + 100))
e2e_key ctrl+a a l p h a space b e t a Return g a m m a Return d e l t a
text_is "three lines typed" 'alpha beta\r\ngamma\r\ndelta'

# Where things are, from the caret: "caret X,Y W x H" in the box's client area.
caret_at() { probe caret | sed -n 's/^caret \([0-9-]*\),\([0-9-]*\) .*/\1 \2/p'; }
read -r _ _ _ _ row < <(e2e_poll "$E2E_LIMIT" probe caret)
row_y() { echo $((my + 2 + $1 * row + row / 2)); }  # the middle of row N, from 0
# caret_x_on ROW: the caret's place from the left, once it stands past a line's start on ROW.
caret_x_on() {
  local x y
  read -r x y < <(caret_at)
  [[ ${y:-} == $((2 + $1 * row)) && ${x:-0} -gt 2 ]] && echo "$x"
}
e2e_key ctrl+Home ctrl+Right
beta_x=$(e2e_poll "$E2E_LIMIT" caret_x_on 0)
e2e_key ctrl+Home Down End
gamma_end=$(e2e_poll "$E2E_LIMIT" caret_x_on 1)
e2e_expect "the caret tells where beta starts and gamma ends" \
  "$([[ -n $beta_x && -n $gamma_end ]] && echo found)" found
# "beta" selected by the keys, so that no click before the drag makes it a double click.
select_beta() {
  e2e_key ctrl+Home ctrl+Right ctrl+shift+Right
  copied "beta is selected" beta ctrl+c
}
# The caret of a drop on row N: its top at the row's.
drop_caret_on() { [[ $(caret_at) =~ ^-?[0-9]+\ $((2 + $1 * row))$ ]]; }
# over X Y ROW: the pointer held at X, Y (a pixel to and fro, as a hand holds it: a drag that
# starts after the pointer got there hears of it only as it moves) until the drop caret shows
# on ROW.
over() {
  local x=$1 y=$2 row_n=$3 start=$SECONDS
  until drop_caret_on "$row_n"; do
    ((SECONDS - start >= E2E_LIMIT)) && break
    xdotool mousemove $((x + (SECONDS % 2))) "$y"
  done
  e2e_expect "the drop caret shows on row $row_n" "$(drop_caret_on "$row_n" && echo shown)" shown
}
# drag_to X ROW [KEY]: the press on beta, a move out of the drag rectangle, the move to X on ROW
# (KEY held), and once the drop caret is there, the button let go.
drag_to() {
  [[ -n ${3:-} ]] && xdotool keydown "$3"
  xdotool mousemove $((mx + beta_x + 3)) "$(row_y 0)" mousedown 1 \
    mousemove $((mx + beta_x + 12)) "$(row_y 0)"
  over "$1" "$(row_y "$2")" "$2"
  xdotool mouseup 1
  [[ -n ${3:-} ]] && xdotool keyup "$3"
}

# From another program: the probe's window at the screen's bottom right.
out=$E2E_TMP/drag.out
probe drag "(in)" 1100 900 >"$out" &
source_window=$(e2e_poll "$E2E_LIMIT" xdotool search --onlyvisible --name '^drag source$')
e2e_expect "the other program's window shows" "$([[ -n $source_window ]] && echo shown)" shown
e2e_key ctrl+Home
xdotool mousemove 1140 940 mousedown 1 mousemove 1150 940
over $((mx + 150)) "$(row_y 2)" 2
xdotool mouseup 1
dropped() { [[ -s $out ]] && cat "$out"; }
e2e_poll_equal "$E2E_LIMIT" moved dropped
e2e_expect "the other program's text is taken as a move" "$E2E_LAST" moved
text_is "it drops at the end of the third line" 'alpha beta\r\ngamma\r\ndelta(in)'
e2e_key ctrl+z
text_is "one Ctrl+Z takes the drop back" 'alpha beta\r\ngamma\r\ndelta'

select_beta
drag_to $((mx + gamma_end + 30)) 1
text_is "the selection dragged to the end of the second line moves there" 'alpha \r\ngammabeta\r\ndelta'
e2e_key ctrl+z
text_is "one Ctrl+Z takes the move back" 'alpha beta\r\ngamma\r\ndelta'

select_beta
drag_to $((mx + gamma_end + 30)) 1 ctrl
text_is "with Ctrl held it is copied" 'alpha beta\r\ngammabeta\r\ndelta'
e2e_key ctrl+z
text_is "one Ctrl+Z takes the copy back" 'alpha beta\r\ngamma\r\ndelta'

# A click on the selection's first letter, without moving: the caret goes before it.
select_beta
xdotool mousemove $((mx + beta_x + 1)) "$(row_y 0)" click 1
copied "a click on the selection places the caret" b shift+Right ctrl+c
text_is "and moves nothing" 'alpha beta\r\ngamma\r\ndelta'

# The window goes with its drop target given back.
e2e_wait_focus "$WID"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing the window ends the program with 0" "$E2E_STATUS" 0
e2e_finish
