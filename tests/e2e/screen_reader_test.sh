#!/usr/bin/env bash
# What a screen reader hears through AT-SPI under Xvfb, with the accessibility bus of the test's
# own session turned on as a screen reader turns it on: the controls' names, the image's
# description after each chart, and the error dialog as an alert with its text. Clicks and keys
# are real X input.
#   screen_reader_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_accessible_display || exit 1
values() { printf '%s\r\n' "$@" >"$E2E_SCRATCH/subor.txt"; }
values 5 7 10

tree() { e2e_atspi tree; }
# heard_something: what the listener heard since the mark before, once it heard anything.
heard_something() { e2e_heard && [[ -n $HEARD ]]; }
# Role, name and description of the main window's controls, in their order.
controls() { tree | awk -F'|' '$1 == 0 {top = $3} top == "Form1" && $1 == 1' | grep -E '^1\|(push button|text|image)\|' | cut -d'|' -f2- | paste -sd,; }
with_image() { echo "push button|Nakresli_graf|,text|Memo1|,image|Image1|$1,push button|Button1|"; }
alert() { tree | awk -F'|' '$1 == 0 && $2 == "alert" {print $3 "|" $4}'; }
dialog_text() { echo "chart|$1\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."; }

e2e_open "$1"
e2e_poll_equal "$E2E_LIMIT" "$(with_image '')" controls
e2e_expect "buttons named by their captions, text box and image by their names" "$E2E_LAST" \
  "$(with_image '')"

# The text box tells of a change by what changed: a chart's lines, not the text before them; a
# huge change by its first 65,536 characters.
e2e_listen changes Memo1
e2e_click $((X + 100)) $((Y + 420))  # into the text box, past its last line
# The program learns that someone listens a little after the listener starts: until it has,
# changes are heard of by nobody.
typed_and_heard() {
  e2e_key x BackSpace
  e2e_poll_equal "$E2E_LIMIT" Memo1 e2e_atspi text Memo1 || return 1
  e2e_heard && [[ $HEARD == *'insert 5 1 1 x,delete 5 1 1 x' ]]
}
e2e_poll "$E2E_LIMIT" typed_and_heard
e2e_expect "the listener hears a key typed and taken back" "${HEARD##*insert 5 1 1 x,}" "delete 5 1 1 x"
e2e_click $((X + 92)) $((Y + 20))
e2e_poll_equal "$E2E_LIMIT" 'Memo1\n5\n7\n10\n' e2e_atspi text Memo1
e2e_heard
e2e_expect "a chart's lines are told as they were inserted" "$HEARD" 'insert 5 8 8 \n5\n7\n10\n'
seq 100000 119999 | sed 's/$/\r/' >"$E2E_SCRATCH/subor.txt"
e2e_click $((X + 92)) $((Y + 20))
e2e_poll "$E2E_LIMIT" heard_something
e2e_expect "140,000 characters listed are told by their first 65,536" "$HEARD" \
  'insert 13 65536 65536 100000\n100001\n...'

e2e_stop_listening
values 5 7 10

# Each step: the value file, the button to click, what the image is then described as.
steps=("5 7 10|92|3 rectangles" "12 3 4 9|92|4 rectangles" "1|92|1 rectangle" "1 2|272|1 rectangle")
for step in "${steps[@]}"; do
  IFS='|' read -r list xoff expected <<<"$step"
  # shellcheck disable=SC2086
  values $list
  rm -f "$E2E_SCRATCH/vistup.txt"
  e2e_click $((X + xoff)) $((Y + 20))
  # Button1 draws nothing: once its result file is written the description must not have moved.
  [[ $xoff == 272 ]] && e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
  e2e_poll_equal "$E2E_LIMIT" "$(with_image "$expected")" controls
  e2e_expect "values $list, click at $xoff: the image is described as $expected" "$E2E_LAST" \
    "$(with_image "$expected")"
done

# A failure in the middle of a chart: the dialog is an alert with the message, and the image is
# described by what the command drew before it failed.
values 8 5abc
e2e_click $((X + 92)) $((Y + 20))
e2e_poll_equal "$E2E_LIMIT" "$(dialog_text 'Invalid input.')" alert
e2e_expect "the error dialog is an alert with its text" "$E2E_LAST" "$(dialog_text 'Invalid input.')"
e2e_expect "the image as the failure left it" "$(controls)" "$(with_image '1 rectangle')"
e2e_wait_focus "$(e2e_wait_window chart)"
e2e_key Return
e2e_poll_equal "$E2E_LIMIT" "" alert
e2e_expect "Return answers OK and the alert is gone" "$E2E_LAST" ""

rm "$E2E_SCRATCH/subor.txt"
e2e_wait_focus "$WID"
e2e_click $((X + 92)) $((Y + 20))
e2e_poll_equal "$E2E_LIMIT" "$(dialog_text 'File not found.')" alert
e2e_expect "no value file: the alert says so" "$E2E_LAST" "$(dialog_text 'File not found.')"
e2e_expect "the cleared image" "$(controls)" "$(with_image 'no rectangles')"
e2e_wait_focus "$(e2e_wait_window chart)"
e2e_key Escape
e2e_wait_exit
e2e_expect "Escape ends the program with 0" "$E2E_STATUS" 0
e2e_finish
