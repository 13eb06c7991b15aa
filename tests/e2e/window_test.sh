#!/usr/bin/env bash
# The real window under Xvfb and openbox: its place, names, clicks and closing.
#   window_test.sh PROBE_BINARY   (a build that notes each handler it runs on stderr)
set -u
source "$(dirname "$0")/harness.sh"
probe=$1

e2e_start_display || exit 1
e2e_scratch >/dev/null
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"

e2e_open "$probe"
x=$X y=$Y w=$W h=$H wid=$WID
e2e_expect "client area origin" "$x,$y" "305,133"
e2e_expect "client area size" "${w}x$h" "841x441"
e2e_expect "title bar" "$(xprop -id "$wid" WM_NAME)" 'WM_NAME(STRING) = "Form1"'
e2e_expect "WM_CLASS from the executable's name" "$(xprop -id "$wid" WM_CLASS)" \
  "WM_CLASS(STRING) = \"$(basename "$probe")\", \"$(basename "$probe")\""

# Image1 paints nothing before the first chart: its area is the window background.
e2e_screenshot "$E2E_SCRATCH.png"
e2e_expect "image area shows the background" "$(e2e_pixel "$E2E_SCRATCH.png" $((x + 500)) $((y + 200)))" \
  "$(e2e_pixel "$E2E_SCRATCH.png" $((x + 835)) $((y + 200)))"

# The centres of Nakresli_graf (16..168, 8..33) and Button1 (214..331, 9..33).
e2e_click $((x + 92)) $((y + 20))
e2e_settle
e2e_click $((x + 272)) $((y + 21))
e2e_settle
e2e_expect "clicks reach their handlers" "$(tr '\n' ' ' <"$E2E_SCRATCH.stderr")" \
  "Nakresli_grafClick Button1Click "

# Keyboard: Space runs the focused button, Enter on it too, Enter in the text box runs nothing;
# Tab walks the tab order.
: >"$E2E_SCRATCH.stderr"
xdotool windowactivate --sync "$wid" 2>/dev/null
e2e_key Shift+Tab Shift+Tab
e2e_settle 0.3
e2e_key space
e2e_settle 0.3
e2e_key Tab Return Tab Return
e2e_settle 0.3
e2e_expect "keys on the focused buttons" "$(tr '\n' ' ' <"$E2E_SCRATCH.stderr")" \
  "Nakresli_grafClick Button1Click "

e2e_key alt+F4
e2e_expect "Alt+F4 ends the program with 0" "$(e2e_wait_exit "$E2E_PID")" 0
E2E_PID=

# A copy under another name is another application title.
cp "$probe" "$E2E_SCRATCH/plot"
e2e_open "$E2E_SCRATCH/plot"
wid=$WID
e2e_expect "WM_CLASS of a copy named plot" "$(xprop -id "$wid" WM_CLASS)" 'WM_CLASS(STRING) = "plot", "plot"'
e2e_expect "the copy's title bar" "$(xprop -id "$wid" WM_NAME)" 'WM_NAME(STRING) = "Form1"'
# openbox's close button stands at the right end of the 20-pixel title bar.
read -r x y w h < <(e2e_client_geometry "$wid")
e2e_click $((x + w - 10)) $((y - 10))
e2e_expect "the title bar's close button ends it with 0" "$(e2e_wait_exit "$E2E_PID")" 0
E2E_PID=

e2e_finish
