#!/usr/bin/env bash
# The text box through real X input, read over AT-SPI as a screen reader reads it: the caret and
# selection events each key sends (and none where nothing changed), Ctrl+K, the selection dragged
# to move it or, with Ctrl, to copy it, and a selection held above the box scrolling it.
#   text_box_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_accessible_display || exit 1

memo() { e2e_atspi text Memo1; }
# The caret's offset, then the selection's start and end, or "none".
caret() { e2e_atspi caret Memo1; }
# e2e_wait_caret WHAT STATE: waits until the caret and the selection are STATE, and says so.
wait_caret() {
  e2e_poll_equal "$E2E_LIMIT" "$2" caret
  e2e_expect "$1" "$E2E_LAST" "$2"
}

e2e_open "$1"
e2e_poll_equal "$E2E_LIMIT" Memo1 memo
e2e_click $((X + 100)) $((Y + 420))  # into the text box, past its last line
wait_caret "a click past the last line puts the caret at the end" "5 none"

e2e_listen events Memo1
# The program learns that someone listens a little after the listener starts: until it has, keys
# are heard of by nobody.
warm_up() {
  e2e_key Left
  e2e_poll_equal "$E2E_LIMIT" "4 none" caret || return 1
  e2e_key Right
  e2e_poll_equal "$E2E_LIMIT" "5 none" caret || return 1
  e2e_heard && [[ $HEARD == *'caret-moved 5' ]]
}
e2e_poll "$E2E_LIMIT" warm_up
e2e_expect "the listener hears the caret move" "${HEARD##*,}" "caret-moved 5"

# Each step: the keys, the caret and selection they leave, the events they send, in order. Once the
# caret and selection are read back the keys have been handled, and the mark comes after them.
steps=(
  "Home|0 none|caret-moved 0"
  # Home at the start of the line moves nothing and sends nothing; End then moves the caret once.
  "Home End|5 none|caret-moved 5"
  "shift+Home|0 0 5|selection-changed,caret-moved 0"
  "shift+End|5 none|selection-changed,caret-moved 5"
  "shift+Left|4 4 5|selection-changed,caret-moved 4"
  "Right|5 none|selection-changed,caret-moved 5"
  # Select All leaves the caret at the end, where it was: only the selection changed.
  "ctrl+a|5 0 5|selection-changed"
  "End|5 none|selection-changed"
  "End End Left|4 none|caret-moved 4"
  "End|5 none|caret-moved 5"
)
for step in "${steps[@]}"; do
  IFS='|' read -r keys state events <<<"$step"
  # shellcheck disable=SC2086
  e2e_key $keys
  e2e_poll_equal "$E2E_LIMIT" "$state" caret
  e2e_heard
  e2e_expect "$keys: the caret and the selection" "$E2E_LAST" "$state"
  e2e_expect "$keys: the events heard" "$HEARD" "$events"
done
e2e_stop_listening

# Ctrl+K deletes to the end of the line, one step to undo; at the end of a line it does nothing.
e2e_key Return x y z
e2e_poll_equal "$E2E_LIMIT" 'Memo1\nxyz' memo
e2e_key ctrl+Home Right Right ctrl+k
e2e_poll_equal "$E2E_LIMIT" 'Me\nxyz' memo
e2e_expect "Ctrl+K deletes to the end of the line" "$E2E_LAST" 'Me\nxyz'
e2e_key ctrl+k Down
e2e_poll_equal "$E2E_LIMIT" "5 none" caret
e2e_expect "Ctrl+K at the end of a line leaves the text as it is" "$(memo)" 'Me\nxyz'
e2e_key Up ctrl+z
e2e_poll_equal "$E2E_LIMIT" 'Memo1\nxyz' memo
e2e_expect "Ctrl+Z takes it back" "$E2E_LAST" 'Memo1\nxyz'

# The centre of the character at an offset on the screen.
centre() {
  local x y w h
  read -r x y w h < <(e2e_atspi at Memo1 "$1") || return 1
  echo $((x + w / 2)) $((y + h / 2))
}
# drag FROM TO [MODIFIER]: presses on the character at FROM, moves far enough to start a drag and
# lets go at the right edge of the character at TO, with MODIFIER held.
drag() {
  local fx fy tx ty
  read -r fx fy < <(e2e_poll "$E2E_LIMIT" centre "$1")
  read -r tx ty < <(e2e_poll "$E2E_LIMIT" centre "$2")
  tx=$((tx + 3))
  [[ -n ${3:-} ]] && xdotool keydown "$3"
  xdotool mousemove "$fx" "$fy" mousedown 1 mousemove $((fx + 6)) "$fy" mousemove $((fx + 20)) "$fy" \
    mousemove "$tx" $((ty - 1)) mousemove "$tx" "$ty"
  # The drop goes where the pointer is last seen: once it shows there, let go.
  xdotool mousemove "$tx" "$ty" mouseup 1
  [[ -n ${3:-} ]] && xdotool keyup "$3"
}
e2e_key ctrl+Home shift+End
wait_caret "Shift+End selects the first line" "5 0 5"
drag 1 8
e2e_poll_equal "$E2E_LIMIT" '\nxyzMemo1' memo
e2e_expect "the selection dragged to the end of the next line moves there" "$E2E_LAST" '\nxyzMemo1'
e2e_key ctrl+z
e2e_poll_equal "$E2E_LIMIT" 'Memo1\nxyz' memo
e2e_expect "one Ctrl+Z takes the move back" "$E2E_LAST" 'Memo1\nxyz'
e2e_key ctrl+Home shift+End
wait_caret "Shift+End selects the first line again" "5 0 5"
drag 1 8 ctrl
e2e_poll_equal "$E2E_LIMIT" 'Memo1\nxyzMemo1' memo
e2e_expect "dragged with Ctrl held, a copy goes there" "$E2E_LAST" 'Memo1\nxyzMemo1'

# A hundred lines more, the view at their end; a selection started on a row and held above the box
# goes on up to the first line, though the pointer does not move.
seq 1 100 | sed 's/$/\r/' >"$E2E_SCRATCH/subor.txt"
e2e_click $((X + 92)) $((Y + 20))
listed() { [[ $(memo) == *'\n100\n' ]]; }
e2e_poll "$E2E_LIMIT" listed
e2e_expect "Nakresli_graf lists the hundred values" "$?" 0
e2e_click $((X + 100)) $((Y + 200))
e2e_key ctrl+End
e2e_wait_focus "$WID"
xdotool mousemove $((X + 40)) $((Y + 240)) mousedown 1 mousemove $((X + 40)) $((Y + 200)) \
  mousemove $((X + 40)) $((Y + 20))
first_line() { local c; c=$(caret) && ((${c%% *} <= 5)); }
e2e_poll "$E2E_LIMIT" first_line
e2e_expect "held above the box, the selection reaches the first line" "$?" 0
xdotool mouseup 1
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing ends the program with 0" "$E2E_STATUS" 0
e2e_finish
