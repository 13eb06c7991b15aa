#!/usr/bin/env bash
# The text box's view under Wine, moved by the pointer through real X input: the wheel scrolls it
# by three rows a notch; a selection held below the box goes on growing as the view scrolls,
# though the pointer does not move; text from another program (window_probe's window) held at the
# box's bottom edge scrolls it, and drops where it is let go. Where the view stands is read as an
# assistive tool reads it: the value of a text longer than the value gives whole is the lines in
# view.
#   scroll_test.sh CHART_EXE WINDOW_PROBE_EXE
set -u
source "$(dirname "$0")/text_box_harness.sh"
exe=$(realpath "$1") WINE_PROBE=$(realpath "$2")
wine_start

e2e_scratch >/dev/null
seq 1 30000 | sed 's/$/\r/' >"$E2E_SCRATCH/subor.txt"
e2e_open "$(wine_launcher "$exe")"
# Memo1's client area: its window at 16,40 within a frame of two pixels; 172 x 388.
mx=$((X + 18)) my=$((Y + 42))
# The first line in view, and whether it is `$1` or a line further on.
top_line() { probe accessible | sed -n 's/^child 2 value: //p' | sed 's/\\r\\n.*//'; }
top_at() { [[ $(top_line) == "$1" ]]; }
top_past() { local t; t=$(top_line); [[ $t =~ ^[0-9]+$ ]] && ((t >= $1)); }

listed() { probe accessible | grep -q '^child 2 value: Memo1\\r\\n1\\r\\n2\\r\\n'; }
e2e_click $((X + 92)) $((Y + 20))  # Nakresli_graf lists the values
e2e_expect "the list shows from its first line" "$(e2e_poll "$E2E_LIMIT" listed && echo shown)" shown

xdotool mousemove $((mx + 80)) $((my + 150)) click 5
e2e_expect "a notch of the wheel scrolls three rows" "$(e2e_poll "$E2E_LIMIT" top_at 3 && echo 3)" 3
xdotool click 4 click 4
e2e_expect "two notches back stop at the first row" \
  "$(e2e_poll "$E2E_LIMIT" top_at Memo1 && echo Memo1)" Memo1

# Pressed on the first row and held below the box, still: the selection grows a row at a time.
xdotool mousemove $((mx + 2)) $((my + 6)) mousedown 1 mousemove $((mx + 2)) $((my + 12)) \
  mousemove $((mx + 2)) $((my + 388 + 20))
e2e_poll "$E2E_LIMIT" top_past 100
xdotool mouseup 1
e2e_expect "held below the box the view scrolls past line 100" "$(top_past 100 && echo past)" past
selected=$(clipboard_after ctrl+c)
e2e_expect "the selection grew from the first line with it" \
  "$(head -c 15 <<<"$selected")" 'Memo1\r\n1\r\n2'
e2e_expect "and reaches past line 100" \
  "$([[ $(grep -o '\\r\\n' <<<"$selected" | wc -l) -gt 100 ]] && echo past)" past

# Text from another program held at the bottom edge, then dropped on the second row in view.
e2e_key ctrl+Home
e2e_poll "$E2E_LIMIT" top_at Memo1 >/dev/null
out=$E2E_TMP/drag.out
probe drag "(in)" 1100 900 >"$out" &
source_window=$(e2e_poll "$E2E_LIMIT" xdotool search --onlyvisible --name '^drag source$')
e2e_expect "the other program's window shows" "$([[ -n $source_window ]] && echo shown)" shown
xdotool mousemove 1140 940 mousedown 1 mousemove 1150 940
# Over the box a pixel to and fro until it hears of the drag (a drag that starts after the
# pointer got there hears of it only as it moves), then still, three pixels above its bottom.
start=$SECONDS
until top_past 1 || ((SECONDS - start >= E2E_LIMIT)); do
  xdotool mousemove $((mx + 80 + SECONDS % 2)) $((my + 388 - 3))
done
e2e_poll "$E2E_LIMIT" top_past 50
e2e_expect "held at the bottom edge the view scrolls" "$(top_past 50 && echo scrolled)" scrolled
xdotool mousemove $((mx + 150)) $((my + 20)) mousemove $((mx + 151)) $((my + 20))
# Away from the edge the view stops: the drop goes at the end of the second row then in view.
stopped() {
  local a b
  a=$(top_line)
  b=$(top_line)
  [[ -n $a && $a == "$b" ]] && echo "$a"
}
top=$(e2e_poll "$E2E_LIMIT" stopped)
xdotool mouseup 1
dropped() { [[ -s $out ]] && cat "$out"; }
e2e_poll_equal "$E2E_LIMIT" moved dropped
e2e_expect "the other program's text is taken as a move" "$E2E_LAST" moved
e2e_expect "it went in at the end of the second line in view" \
  "$(clipboard_after Home shift+End ctrl+c)" "$((top + 1))(in)"

e2e_wait_focus "$WID"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing the window ends the program with 0" "$E2E_STATUS" 0
e2e_finish
