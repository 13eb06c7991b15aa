#!/usr/bin/env bash
# A key held down, through real X input with the server's key repeat on and off, while two busy
# loops keep the machine's cores busy: on a push button it clicks once, when it is let go; in the
# text box it types again and again while the repeat is on. The text box is read through AT-SPI.
#   held_keys_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_accessible_display || exit 1

# Busy loops for the time a key is held; they end by themselves too, so nothing outlives the test.
busy_pids=()
busy() {
  local n
  for n in 1 2; do
    timeout 20 bash -c 'while :; do :; done' &
    busy_pids+=($!)
  done
}
idle() {
  kill "${busy_pids[@]}" 2>/dev/null
  wait "${busy_pids[@]}" 2>/dev/null
  busy_pids=()
}
memo() { e2e_atspi text Memo1; }
# The window handles its input in order: once Button1's click has written the result file, every
# key sent before it has been handled too.
settle() {
  rm -f "$E2E_SCRATCH/vistup.txt"
  e2e_click $((X + 272)) $((Y + 20))
  e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
}
# Button1 as it is drawn with the pointer away from it, and whether it is drawn otherwise now.
button1_area() { echo $((X + 232)) $((Y + 8)) 80 26; }
button1_hovered() {
  # shellcheck disable=SC2046
  e2e_area_changed $(button1_area) "$button1_away"
}
# hold KEY: presses KEY, keeps it down long enough for the server to repeat it many times (the
# repeat starts after 660 ms and runs at 25 a second), reads the text box while it is still down,
# and lets it go. Before the text box is read the pointer goes onto Button1, and the window draws
# it hovered only once it has handled every event the server sent before, each repeated press of
# the key too; so what is read is what they did. The key is let go after the read.
hold() {
  # shellcheck disable=SC2046
  button1_away=$(e2e_area_digest $(button1_area))
  busy
  xdotool keydown "$1"
  sleep 2.5
  xdotool mousemove $((X + 272)) $((Y + 20))
  if e2e_poll "$E2E_LIMIT" button1_hovered; then
    held_text=$(memo)
  else
    held_text="(the window did not draw Button1 hovered)"
  fi
  xdotool keyup "$1"
  idle
}
# Away from the buttons, so that the window opens with neither of them hovered.
pointer_away() { xdotool mousemove 1000 900; }

printf '5\r\n' >"$E2E_SCRATCH/subor.txt"
# Each case: the server's repeat, the key held on Nakresli_graf (which has the focus at start).
for repeat in on off; do
  for key in space Return; do
    xset r "$repeat"
    pointer_away
    e2e_open "$1"
    e2e_poll_equal "$E2E_LIMIT" Memo1 memo
    hold "$key"
    e2e_expect "repeat $repeat, $key held on Nakresli_graf: no click while it is down" "$held_text" Memo1
    settle
    e2e_poll_equal "$E2E_LIMIT" 'Memo1\n5\n' memo
    e2e_expect "repeat $repeat, $key held on Nakresli_graf: one click when let go" "$E2E_LAST" 'Memo1\n5\n'
    e2e_key alt+F4
    e2e_wait_exit
    e2e_expect "repeat $repeat: closing ends with 0" "$E2E_STATUS" 0
  done
done

# In the text box a held letter types as long as it is down, when the server repeats it.
for repeat in on off; do
  xset r "$repeat"
  pointer_away
  e2e_open "$1"
  e2e_poll_equal "$E2E_LIMIT" Memo1 memo
  e2e_click $((X + 100)) $((Y + 420))  # into the text box, past its last line
  e2e_key End
  pointer_away
  hold x
  settle
  typed=$(memo | tr -cd x | wc -c)
  if [[ $repeat == on ]]; then
    e2e_expect "repeat on: a held x types many" "$((typed > 5))" 1
  else
    e2e_expect "repeat off: a held x types one" "$typed" 1
  fi
  e2e_key alt+F4
  e2e_wait_exit
  e2e_expect "closing ends with 0" "$E2E_STATUS" 0
done
e2e_finish
