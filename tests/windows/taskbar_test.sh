#!/usr/bin/env bash
# chart.exe's taskbar entry under Wine. Through the Windows API, as a taskbar reads it
# (window_probe taskbar): the one window listed for the program, captioned with the application
# title; the main window owned by it, so not listed itself; the title bar's minimise minimises the
# entry and hides the window, restoring the entry brings the window back, active; closing the
# entry, as the taskbar closes it, ends the program with 0. Then the X side, where the desktop's
# task list is: what Wine hands the window manager for the entry and the main window, and
# minimising and restoring through the window manager.
#   taskbar_test.sh CHART_EXE WINDOW_PROBE_EXE
# Where Wine differs from Windows: another process reads neither the icons nor the window menu
# of a window (Windows's taskbar does), so the probe sees "no icon" and "unreadable";
# taskbar_entry_test.cpp reads them inside the process, and the icons are checked on the X side.
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1") WINE_PROBE=$(realpath "$2")
wine_start

taskbar() { wine "$WINE_PROBE" taskbar Form1 2>/dev/null; }
# post TITLE CLASS COMMAND: the window menu's command, posted as the taskbar posts it.
post() { wine "$WINE_PROBE" post "$@" 2>/dev/null; }
# seen STATE SHOWN ACTIVE: what the probe reads with the entry in STATE and the main window so.
seen() {
  printf 'listed: "chart" %s, no icon\nmenu: unreadable\nwindow: "Form1" %s, owner "chart", %s\n' \
    "$1" "$2" "$3"
}
running=$(seen normal shown active)
minimised=$(seen minimised hidden inactive)
# wait_seen EXPECTED WHAT: waits until the probe reads EXPECTED, then says whether it did.
wait_seen() {
  e2e_poll_equal "$E2E_LIMIT" "$1" taskbar
  e2e_expect "$2" "$E2E_LAST" "$1"
}

e2e_scratch >/dev/null
e2e_open "$(wine_launcher "$exe")"
wait_seen "$running" "one window listed, captioned chart; the main window is owned by it, active"

post Form1 TForm minimize
wait_seen "$minimised" "the title bar's minimise minimises the entry and hides the main window"
post chart TApplication restore
wait_seen "$running" "restoring the entry brings the main window back, active"
e2e_wait_ready "$WID"
e2e_expect "the main window has the keyboard again" "$?" 0
# The entry offers no maximise: one that took it would come back maximised from the minimise that
# follows it.
post chart TApplication maximize
post Form1 TForm minimize
wait_seen "$minimised" "minimised after a maximise"
post chart TApplication restore
wait_seen "$running" "the entry comes back not maximised: it ignored the maximise"

# The X side. Wine makes the entry, which has no size, a 1 x 1 X window with an empty shape and
# no decorations, so nothing of it shows; the window manager manages it and lists it. The owned
# main window is transient for it and asks to be left out of the task list.
entry=$(xdotool search --name '^chart$' 2>/dev/null | head -n 1)
listed_x() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
    [[ $(xprop -id "$w" _NET_WM_STATE) == *SKIP_TASKBAR* ]] && continue
    xprop -id "$w" _NET_WM_NAME | sed 's/.* = //'
  done
}
e2e_expect "the X task list has one window, named chart" "$(listed_x)" '"chart"'
e2e_expect "the entry's X window carries the icon, large and small" \
  "$(xprop -id "$entry" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | paste -sd ' ')" \
  "Icon (32 x 32) Icon (16 x 16)"
e2e_expect "the main window's title bar reads Form1" "$(xprop -id "$WID" _NET_WM_NAME)" \
  '_NET_WM_NAME(UTF8_STRING) = "Form1"'
e2e_expect "the main window is transient for the entry" "$(xprop -id "$WID" WM_TRANSIENT_FOR)" \
  "WM_TRANSIENT_FOR(WINDOW): window id # $(printf 0x%x "$entry")"

# The window manager's minimise of the main window reaches the program as the title bar's does;
# activating the entry in the task list restores it.
xdotool windowminimize "$WID"
wait_seen "$minimised" "the window manager's minimise minimises the entry and hides the main window"
e2e_expect "the entry's X window is iconic" "$(xprop -id "$entry" WM_STATE | grep -o 'state: [A-Za-z]*')" \
  "state: Iconic"
xdotool windowactivate "$entry" 2>/dev/null
wait_seen "$running" "activating the entry in the task list brings the main window back, active"
if (($(wine_major) < 10)); then
  e2e_wait_ready "$WID"
  e2e_expect "the main window has the keyboard again" "$?" 0
else
  # Wine 10 (Debian 13) drops the focus the window manager hands the entry while the entry is
  # still minimised, and hands the main window, active on the Windows side as read above, no X
  # focus when it is mapped again; the window manager then focuses nothing. Activating the
  # window itself, as the user's next click does, gives it the keyboard.
  echo "under Wine $(wine_major): the X focus stays with no window after the entry is activated"
  e2e_activate "$WID"
  e2e_expect "activated by the window manager, the main window has the keyboard" "$?" 0
fi

post chart TApplication close
e2e_wait_exit
e2e_expect "closing the entry ends the program with 0" "$E2E_STATUS" 0
e2e_expect "no window is left" "$(e2e_no_window Form1 && e2e_no_window chart && echo none)" none
e2e_finish
