#!/usr/bin/env bash
# chart.exe under Wine as an assistive tool reads it through Active Accessibility, from another
# process as a screen reader does (window_probe): the window's client object and its children in
# the order the controls were made (the buttons and the text box by their windows, the image as
# our own element), the text box's role, name, value, state and place, its caret; and, heard out
# of context, the events of a change: the text box's value once the bar chart command has listed
# the values, the image's description, the focus and the caret's moves. A long text's value is
# the lines in view, which follow the caret.
# Where Wine differs from Windows: its standard object of a push button's client area has the role
# ROLE_SYSTEM_CLIENT (Windows: ROLE_SYSTEM_PUSHBUTTON); its oleacc has no standard caret object,
# so the box gives its own; the system itself sends no caret event (the box does); and an event
# hook that skips its own process hears nothing of the process it names, so the probe's does not
# skip.
#   accessible_test.sh CHART_EXE WINDOW_PROBE_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1") WINE_PROBE=$(realpath "$2")
wine_start

e2e_scratch >/dev/null
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_open "$(wine_launcher "$exe")"
events=$E2E_TMP/events
wine "$WINE_PROBE" events >"$events" 2>/dev/null &
heard() { grep -qF -- "$1" "$events"; }
heard_line() { grep -qxF -- "$1" "$events"; }
e2e_expect "the listener hooks chart's events" "$(e2e_poll "$E2E_LIMIT" heard listening && echo hooked)" hooked

probe=$E2E_TMP/probe
read_window() { wine "$WINE_PROBE" accessible >"$probe" 2>/dev/null && grep -q '^form children' "$probe"; }
# What the probe read of one object: its lines, without their label.
part() { sed -n "s/^$1 //p" "$probe"; }
e2e_poll "$E2E_LIMIT" read_window
e2e_expect "the window's client object" "$(part form)" "$(printf '%s\n' \
  'role: ROLE_SYSTEM_CLIENT' 'name: Form1' 'value: none' 'description: none' 'state: focusable' \
  'location: 305,133 841x441' 'children: 4 (listed)')"
button() {  # NAME STATE LOCATION: a push button as Wine's standard object gives it
  printf '%s\n' 'window: Button' 'role: ROLE_SYSTEM_CLIENT' "name: $1" 'value: none' \
    'description: none' "state: $2" "location: $3"
}
e2e_expect "child 1, Nakresli_graf, has the focus" "$(part 'child 1')" \
  "$(button Nakresli_graf 'focused, focusable' '321,141 152x25')"
e2e_expect "child 2, Memo1: editable text, its text the value" "$(part 'child 2')" "$(printf '%s\n' \
  'window: TMemo' 'role: ROLE_SYSTEM_TEXT' 'name: Memo1' 'value: Memo1' 'description: none' \
  'state: focusable' 'location: 323,175 172x388')"
image() {  # DESCRIPTION
  printf '%s\n' 'window: none' 'role: ROLE_SYSTEM_GRAPHIC' 'name: Image1' 'value: none' \
    "description: $1" 'state: normal' 'location: 514,172 615x393'
}
e2e_expect "child 3, Image1: a graphic of our own, nothing drawn yet" "$(part 'child 3')" "$(image none)"
e2e_expect "child 4, Button1" "$(part 'child 4')" "$(button Button1 focusable '519,142 117x24')"
e2e_expect "the caret, while the box has no focus" "$(part caret | grep -E '^(role|state|location)')" \
  "$(printf '%s\n' 'role: ROLE_SYSTEM_CARET' 'state: invisible' 'location: none')"

# The bar chart command lists the values and draws their bars: one event each, once it has ended.
e2e_click $((X + 92)) $((Y + 20))
e2e_expect "the value change is heard, the new value with it" \
  "$(e2e_poll "$E2E_LIMIT" heard_line 'value change: TMemo client 0 name: Memo1 value: Memo1\r\n5\r\n7\r\n10\r\n' && echo heard)" heard
e2e_expect "the image's description change is heard" \
  "$(e2e_poll "$E2E_LIMIT" heard_line 'description change: TForm client 3 name: Image1 description: 3 rectangles' && echo heard)" heard
e2e_expect "one value change for the three lines" "$(grep -c '^value change' "$events")" 1
read_window
e2e_expect "Memo1's value after the command: every listed line ends with a break" \
  "$(part 'child 2' | grep '^value')" 'value: Memo1\r\n5\r\n7\r\n10\r\n'
e2e_expect "Image1 after the command" "$(part 'child 3')" "$(image '3 rectangles')"

# Into the box: the focus, then the caret at the start of the text, and a row down.
e2e_click $((X + 100)) $((Y + 420))
e2e_expect "the focus moving into the box is heard" \
  "$(e2e_poll "$E2E_LIMIT" heard_line 'focus: TMemo client 0 name: Memo1' && echo heard)" heard
e2e_key ctrl+Home
e2e_expect "the caret's move to the text's start is heard, with its place" \
  "$(e2e_poll "$E2E_LIMIT" heard 'location change: TMemo caret 0 name: Memo1 location: 325,177 1x' && echo heard)" heard
read_window
e2e_expect "Memo1 has the focus" "$(part 'child 2' | grep '^state')" 'state: focused, focusable'
caret=$(part caret | sed -n 's/^location: //p')
e2e_expect "the caret at the start of the box's first row" "${caret%x*}" "325,177 1"
row=${caret##*x}
# The probe reads the place as it hears the event: a key at a time.
e2e_key Down
e2e_expect "the caret's move a row down is heard" \
  "$(e2e_poll "$E2E_LIMIT" heard_line "location change: TMemo caret 0 name: Memo1 location: 325,$((177 + row)) 1x$row" && echo heard)" heard
e2e_key x
e2e_expect "a typed key's value change is heard" \
  "$(e2e_poll "$E2E_LIMIT" heard_line 'value change: TMemo client 0 name: Memo1 value: Memo1\r\nx5\r\n7\r\n10\r\n' && echo heard)" heard
# Typed at the end, on the line after the list's last break: the next run's lines go below it.
e2e_key ctrl+End a b c
e2e_expect "text typed at the end stands on a line of its own" \
  "$(e2e_poll "$E2E_LIMIT" heard_line 'value change: TMemo client 0 name: Memo1 value: Memo1\r\nx5\r\n7\r\n10\r\nabc' && echo heard)" heard

# A text longer than the value gives whole: the lines in view, which follow the caret.
seq 1 30000 | sed 's/$/\r/' >"$E2E_SCRATCH/subor.txt"
e2e_click $((X + 92)) $((Y + 20))
e2e_poll "$E2E_LIMIT" heard_line 'description change: TForm client 3 name: Image1 description: 30 rectangles'
rows=$(((388 - 2 * 2) / row))  # the client area's height inside the text's margins
top_value=$(printf 'Memo1\\r\\nx5\\r\\n7\\r\\n10\\r\\nabc'; seq 1 $((rows - 5)) | sed 's/^/\\r\\n/' | tr -d '\n')
e2e_expect "the long text's value is the rows in view" \
  "$(e2e_poll "$E2E_LIMIT" heard_line "value change: TMemo client 0 name: Memo1 value: $top_value" && echo heard)" heard
e2e_click $((X + 100)) $((Y + 420))
e2e_key ctrl+End
# The last row in view is the empty line after the list's last break.
end_value=$(seq $((30000 - rows + 2)) 30000 | sed 's/$/\\r\\n/' | tr -d '\n')
showing_end() { read_window && [[ $(part 'child 2' | grep '^value') == "value: $end_value" ]]; }
e2e_expect "after Ctrl+End it is the last rows" "$(e2e_poll "$E2E_LIMIT" showing_end && echo shown)" shown
e2e_expect "Image1 after the long list: the bars that fit" "$(part 'child 3' | grep '^description')" \
  'description: 30 rectangles'

e2e_wait_focus "$WID"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing the window ends the program with 0" "$E2E_STATUS" 0
e2e_finish
