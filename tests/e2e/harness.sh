# Shared by the end-to-end tests and by scripts/run: a virtual screen with a window manager and a
# session bus of its own, the program started in a scratch folder, real input through xdotool, and
# the screen read back. Source it; it stops whatever it started and removes every file it made
# when the shell exits.
#
# Nothing here sleeps for a fixed time to let something happen: every wait polls for the state the
# next step needs, with a limit (E2E_LIMIT seconds) that only a failure reaches, so a slow or busy
# machine makes a run longer, never wrong.

E2E_LIMIT=${E2E_LIMIT:-120}
E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_XVFB_PID=
E2E_WM_PID=
E2E_BUS_PID=
E2E_WESTON_PID=
E2E_PID=
E2E_STATUS_FILE=
E2E_STATUS=
E2E_RUNS=0
E2E_SCRATCH=
E2E_PASSED=0
E2E_FAILED=0
# The mark of this run: everything started from here inherits it in its environment, and the
# folder below is named with it, so that a check for leftovers (tests/e2e/leftovers_test.sh)
# finds what the tests started, and nothing else on the machine. The build gives its own.
export CHART_E2E_MARK=${CHART_E2E_MARK:-chart-e2e}
# Everything the harness writes lives here: fifos, the bus socket, the program's stderr and exit
# status, screenshots and the scratch folder. Made here, in the sourcing shell, so that the exit
# trap knows it even when a caller asks for a folder inside a command substitution.
E2E_TMP=$(mktemp -d "/tmp/$CHART_E2E_MARK.XXXXXX")
E2E_SHOT=$E2E_TMP/screen.png

e2e_cleanup() {
  e2e_stop_listening
  [[ -n $E2E_PID ]] && kill "$E2E_PID" 2>/dev/null
  [[ -n $E2E_WM_PID ]] && kill "$E2E_WM_PID" 2>/dev/null
  [[ -n $E2E_WESTON_PID ]] && kill "$E2E_WESTON_PID" 2>/dev/null
  [[ -n $E2E_XVFB_PID ]] && kill "$E2E_XVFB_PID" 2>/dev/null
  [[ -n $E2E_BUS_PID ]] && kill "$E2E_BUS_PID" 2>/dev/null
  wait 2>/dev/null
  [[ -n $E2E_TMP && -d $E2E_TMP ]] && rm -rf "$E2E_TMP"
  return 0
}
trap e2e_cleanup EXIT
# A signal ends the shell through its exit trap, so an interrupted run leaves nothing either.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# e2e_poll SECONDS COMMAND...: runs COMMAND until it succeeds; fails when SECONDS have passed.
e2e_poll() {
  local limit=$1 start=$SECONDS
  shift
  until "$@"; do
    ((SECONDS - start >= limit)) && return 1
    sleep 0.1
  done
}

# e2e_poll_equal SECONDS EXPECTED COMMAND...: runs COMMAND until it prints EXPECTED; fails when
# SECONDS have passed. Either way E2E_LAST holds what it printed last, for the assertion.
e2e_poll_equal() {
  local limit=$1 expected=$2 start=$SECONDS
  shift 2
  while :; do
    E2E_LAST=$("$@") || E2E_LAST=
    [[ $E2E_LAST == "$expected" ]] && return 0
    ((SECONDS - start >= limit)) && return 1
    sleep 0.1
  done
}

# e2e_read_fifo FIFO: prints the first line written to it; empty when the writer gave up.
e2e_read_fifo() {
  local line=
  read -r -t "$E2E_LIMIT" line <"$1"
  echo "$line"
}

# A session bus for the program, so that it never reaches, or starts, one outside the test.
e2e_start_bus() {
  local fifo=$E2E_TMP/bus.fifo address
  mkfifo "$fifo"
  dbus-daemon --session --nofork --address="unix:path=$E2E_TMP/bus" --print-address=3 \
    3>"$fifo" >/dev/null 2>&1 &
  E2E_BUS_PID=$!
  address=$(e2e_read_fifo "$fifo")
  rm -f "$fifo"
  if [[ -z $address ]]; then
    echo "dbus-daemon did not start" >&2
    return 1
  fi
  export DBUS_SESSION_BUS_ADDRESS=$address
}

e2e_wm_running() {
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]
}

# Starts a session bus, Xvfb on a display number it picks itself (so tests running at once never
# share one), then openbox, and exports DISPLAY. The screen is 1280 x 1024 unless E2E_SCREEN
# names another (WIDTHxHEIGHTxDEPTH).
e2e_start_display() {
  local fifo=$E2E_TMP/display.fifo number
  e2e_start_bus || return 1
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024x24}" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  number=$(e2e_read_fifo "$fifo")
  rm -f "$fifo"
  if [[ -z $number ]]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
  if ! e2e_poll "$E2E_LIMIT" xdpyinfo >/dev/null 2>&1; then
    echo "Xvfb does not answer on $DISPLAY" >&2
    return 1
  fi
  openbox >/dev/null 2>&1 &
  E2E_WM_PID=$!
  if ! e2e_poll "$E2E_LIMIT" e2e_wm_running; then
    echo "openbox did not start on $DISPLAY" >&2
    return 1
  fi
}

# A runtime folder of the test's own (XDG_RUNTIME_DIR), for the Wayland socket and for the
# accessibility bus, so that nothing is shared with another session. Call it before the bus starts.
e2e_private_runtime() {
  export XDG_RUNTIME_DIR=$E2E_TMP/runtime
  mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
}

# e2e_start_accessible_display: a virtual screen as e2e_start_display makes it, with a runtime
# folder of the test's own and accessibility turned on as a screen reader turns it on, and a fresh
# scratch folder. Then e2e_atspi reads the program through AT-SPI.
e2e_start_accessible_display() {
  e2e_private_runtime
  e2e_start_display || return 1
  e2e_enable_accessibility || { echo "FAILED: no accessibility bus"; return 1; }
  e2e_scratch >/dev/null
}

# e2e_atspi COMMAND ARGS...: tests/e2e/atspi.py on the program last started.
e2e_atspi() {
  /usr/bin/python3 "$E2E_DIR/atspi.py" "$E2E_PID" "$@"
}

# e2e_listen WHAT NAME: listens through AT-SPI, as `atspi.py events` (caret and selection) or
# `atspi.py changes` (text changes) does, to the object NAME of the program last started. It reads
# its marks from a fifo the test holds open and writes what it heard to a file: "ready", then per
# mark a line of events and a line "mark". e2e_heard then sets HEARD to what was heard since the
# mark before, comma-separated; e2e_stop_listening ends it.
E2E_LISTENER=
e2e_listen() {
  E2E_MARKS=0
  rm -f "$E2E_TMP/marks" "$E2E_TMP/heard"
  mkfifo "$E2E_TMP/marks"
  e2e_atspi "$1" "$2" <"$E2E_TMP/marks" >"$E2E_TMP/heard" 2>/dev/null &
  E2E_LISTENER=$!
  exec 7>"$E2E_TMP/marks"
  e2e_wait_file "$E2E_TMP/heard" 1
}

e2e_heard() {
  echo mark >&7
  E2E_MARKS=$((E2E_MARKS + 1))
  HEARD=
  e2e_wait_file "$E2E_TMP/heard" $((1 + 2 * E2E_MARKS)) || return 1
  HEARD=$(sed -n "$((2 * E2E_MARKS))p" "$E2E_TMP/heard")
}

e2e_stop_listening() {
  [[ -z $E2E_LISTENER ]] && return 0
  exec 7>&-
  kill "$E2E_LISTENER" 2>/dev/null
  E2E_LISTENER=
}

# A screen reader turns accessibility on for the session through the bus's IsEnabled, and Qt
# follows it.
e2e_enable_accessibility() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true \
    >/dev/null
}

# Starts a session bus and a headless Weston on a socket of its own, with its protocol log in
# $E2E_TMP/weston.log and its screenshooter enabled, and sets up the environment for a Wayland
# client: no X display at all.
e2e_start_wayland() {
  e2e_private_runtime
  e2e_start_bus || return 1
  unset DISPLAY
  local socket=chart-test-$$
  cat >"$E2E_TMP/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff336699
panel-position=none
locking=false
INI
  weston --backend=headless-backend.so --use-pixman --width=1280 --height=1024 \
    --socket="$socket" --debug --config="$E2E_TMP/weston.ini" --logger-scopes=proto \
    --log="$E2E_TMP/weston.log" >/dev/null 2>&1 &
  E2E_WESTON_PID=$!
  if ! e2e_poll "$E2E_LIMIT" test -S "$XDG_RUNTIME_DIR/$socket"; then
    echo "weston did not start" >&2
    return 1
  fi
  export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
}

# e2e_wayland_screenshot FILE: the whole Wayland screen through Weston's screenshooter.
e2e_wayland_screenshot() {
  local dir=$E2E_TMP/shots
  rm -rf "$dir" && mkdir "$dir" || return 1
  (cd "$dir" && weston-screenshooter >/dev/null 2>&1) || return 1
  local shot
  shot=$(ls "$dir"/*.png 2>/dev/null | head -n 1)
  [[ -n $shot ]] && mv "$shot" "$1"
}

# A fresh scratch folder, the working directory of the program under test.
e2e_scratch() {
  E2E_SCRATCH=$E2E_TMP/work
  rm -rf "$E2E_SCRATCH"
  mkdir "$E2E_SCRATCH"
  echo "$E2E_SCRATCH"
}

# e2e_start_program BINARY: starts it in the scratch folder (its stderr goes to $E2E_TMP/stderr)
# and sets E2E_PID. The program's parent is a small shell that writes its exit status to a file,
# so the status is kept however late anyone asks for it (see e2e_wait_exit).
e2e_start_program() {
  local program run pid_file
  program=$(realpath "$1")
  E2E_RUNS=$((E2E_RUNS + 1))
  run=$E2E_TMP/run.$E2E_RUNS
  pid_file=$run.pid
  E2E_STATUS_FILE=$run.status
  E2E_STATUS=
  (
    cd "$E2E_SCRATCH" || exit
    "$program" 2>>"$E2E_TMP/stderr" &
    echo $! >"$pid_file.part" && mv "$pid_file.part" "$pid_file"
    wait $!
    echo $? >"$E2E_STATUS_FILE.part" && mv "$E2E_STATUS_FILE.part" "$E2E_STATUS_FILE"
  ) &
  e2e_poll "$E2E_LIMIT" test -s "$pid_file" || { echo "FAILED: $1 did not start"; exit 1; }
  E2E_PID=$(<"$pid_file")
}

# e2e_wait_exit [SECONDS]: waits until the program last started has ended and sets E2E_STATUS to
# its exit code, or to "running" if it still runs after SECONDS. Sets a variable instead of
# printing, so it must run in the test's own shell, not in a command substitution.
e2e_wait_exit() {
  if e2e_poll "${1:-$E2E_LIMIT}" test -s "$E2E_STATUS_FILE"; then
    E2E_STATUS=$(<"$E2E_STATUS_FILE")
    E2E_PID=
  else
    E2E_STATUS=running
  fi
}

# True while the program last started runs.
e2e_running() {
  [[ -n $E2E_STATUS_FILE && ! -e $E2E_STATUS_FILE ]]
}

# e2e_open PROGRAM: starts it in the scratch folder and waits until its main window is up: placed
# by the window manager, active with the keyboard focus, and painted. Sets WID and the client
# area's X Y W H on the screen.
e2e_open() {
  e2e_start_program "$1"
  WID=$(e2e_wait_window Form1) || {
    echo "FAILED: $1 opened no window named Form1"
    e2e_describe_program
    exit 1
  }
  e2e_wait_ready "$WID" || {
    echo "FAILED: the window of $1 did not come up"
    e2e_describe_program
    exit 1
  }
  read -r X Y W H < <(e2e_client_geometry "$WID")
}

# e2e_describe_program: what became of the program last started, for a failure's report: whether
# it runs and where each of its threads waits, or how it ended; what it wrote to standard error;
# the windows on the screen.
e2e_describe_program() {
  local task
  if [[ -s ${E2E_STATUS_FILE:-} ]]; then
    echo "  the program ended with $(<"$E2E_STATUS_FILE")"
  elif [[ -n ${E2E_PID:-} && -d /proc/$E2E_PID ]]; then
    for task in /proc/"$E2E_PID"/task/*; do
      echo "  thread $(cat "$task/comm" 2>/dev/null): $(awk '{print $3}' "$task/stat" 2>/dev/null) in $(cat "$task/wchan" 2>/dev/null)"
    done
    # Where a program that hangs hangs, when a debugger is at hand.
    if command -v gdb >/dev/null; then
      timeout 60 gdb -p "$E2E_PID" -batch -ex 'thread apply all bt 15' 2>/dev/null |
        grep -E '^(Thread|#)' | sed 's/^/    /'
    fi
  fi
  echo "  its standard error: $(tail -c 2000 "$E2E_TMP/stderr" 2>/dev/null)"
  if [[ -n ${DISPLAY:-} ]]; then
    echo "  windows shown: $(xdotool search --onlyvisible --name '' getwindowname %@ 2>/dev/null | paste -sd '|')"
    # A window that lost the focus, or one the window manager did not take as active.
    echo "  the input focus: $(xdotool getwindowfocus 2>/dev/null) ($(xdotool getwindowfocus getwindowname 2>/dev/null)); the active window: $(xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null | sed 's/^[^:]*: *//')"
  fi
}

# e2e_wait_window NAME: prints the id of the first visible window named exactly NAME.
e2e_wait_window() {
  e2e_poll "$E2E_LIMIT" e2e_find_window "$1"
}

e2e_find_window() {
  local ids
  ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
  [[ -n $ids ]] && echo "${ids%%$'\n'*}"
}

# e2e_wait_window_gone NAME: waits until no visible window has that name.
e2e_wait_window_gone() {
  e2e_poll "$E2E_LIMIT" e2e_no_window "$1"
}

e2e_no_window() {
  ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# e2e_map_state WINDOW: prints IsViewable, IsUnMapped or IsUnviewable.
e2e_map_state() {
  [[ -n $1 ]] || return 1
  xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $3}'
}

e2e_viewable() {
  [[ $(e2e_map_state "$1") == IsViewable ]]
}

e2e_unmapped() {
  [[ $(e2e_map_state "$1") != IsViewable ]]
}

# The window manager has framed the window: it put the frame's extents on it.
e2e_framed() {
  [[ $(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) == *=* ]]
}

# Keys typed now go to the window, and those the window manager binds for itself (Alt+F4) act on
# it: the input focus is on it, and the window manager has taken it as its active window (it
# may set the focus before it has seen it arrive, and acts on the window it has seen).
e2e_focused() {
  [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]] && e2e_active "$1"
}

e2e_active() {
  local active
  active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null) || return 1
  [[ ${active##* } =~ ^0x[0-9a-f]+$ ]] && (($1 == ${active##* }))
}

# e2e_wait_focus WINDOW: waits until keys typed now go to that window. When they never do, that
# counts as a failure, told with where the focus is, so that what the keys then miss is explained.
e2e_wait_focus() {
  e2e_poll "$E2E_LIMIT" e2e_focused "$1" && return 0
  e2e_expect "window $1 gets the keyboard (input focus, active window)" \
    "$(xdotool getwindowfocus 2>/dev/null), $(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)" \
    "$1, _NET_ACTIVE_WINDOW(WINDOW): window id # $(printf 0x%x "$1")"
  return 1
}

# The client area shows more than one colour: the program has drawn its controls into it.
e2e_painted() {
  local x y w h
  read -r x y w h < <(e2e_client_geometry "$1")
  e2e_screenshot "$E2E_TMP/painted.png" || return 1
  [[ $(convert "$E2E_TMP/painted.png" -crop "${w}x$h+$x+$y" +repage -format '%k' info: 2>/dev/null) -gt 1 ]]
}

e2e_ready() {
  e2e_viewable "$1" && e2e_framed "$1" && e2e_focused "$1" && e2e_painted "$1"
}

# e2e_wait_ready WINDOW: waits until it is mapped, framed, focused and painted.
e2e_wait_ready() {
  e2e_poll "$E2E_LIMIT" e2e_ready "$1"
}

# e2e_activate WINDOW: raises it, gives it the focus and waits until it has it.
e2e_activate() {
  xdotool windowactivate "$1" 2>/dev/null || xdotool windowmap "$1"
  e2e_poll "$E2E_LIMIT" e2e_ready "$1"
}

# e2e_redraw WINDOW: minimises and restores it, and waits until it is painted anew. The window's
# contents are lost while it is unmapped, so what it shows then is what the program draws after
# everything sent to it before.
e2e_redraw() {
  xdotool windowminimize "$1"
  e2e_poll "$E2E_LIMIT" e2e_unmapped "$1" || return 1
  e2e_activate "$1"
}

# e2e_client_geometry WINDOW: prints "x y width height" of its client area on the screen.
e2e_client_geometry() {
  # Without an id xwininfo would wait for a click on some window.
  [[ -n $1 ]] || return 1
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

# The X server handles the move before the click, so the click lands where the pointer went.
e2e_click() {
  xdotool mousemove "$1" "$2" click 1
}

e2e_key() {
  xdotool key --clearmodifiers "$@"
}

e2e_screenshot() {
  import -window root "$1"
}

# e2e_pixel FILE X Y: prints "r,g,b" of that screen pixel.
e2e_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# e2e_area FILE X Y W H: prints "COLOURS BLACK": the number of distinct colours in that part of
# the screen, and how many of its pixels are pure black.
e2e_area() {
  local crop="$1.area.png"
  convert "$1" -crop "$4x$5+$2+$3" +repage "$crop"
  local colours black
  colours=$(convert "$crop" -format '%k' info:)
  black=$(convert "$crop" -fill white +opaque black -colorspace gray -format '%[fx:round(w*h*(1-mean))]' info:)
  rm -f "$crop"
  echo "$colours $black"
}

# e2e_screen_area X Y W H: e2e_area of the screen as it is now.
e2e_screen_area() {
  e2e_screenshot "$E2E_TMP/area.png" && e2e_area "$E2E_TMP/area.png" "$@"
}

# e2e_wait_area X Y W H EXPECTED: waits until that part of the screen reads EXPECTED (as e2e_area
# prints it); E2E_LAST holds the last reading.
e2e_wait_area() {
  e2e_poll_equal "$E2E_LIMIT" "$5" e2e_screen_area "$1" "$2" "$3" "$4"
}

# e2e_area_digest X Y W H: prints a digest of that part of the screen's pixels.
e2e_area_digest() {
  e2e_screenshot "$E2E_TMP/digest.png" &&
    convert "$E2E_TMP/digest.png" -crop "$3x$4+$1+$2" +repage -format '%#' info:
}

e2e_area_changed() {  # X Y W H DIGEST
  [[ $(e2e_area_digest "$1" "$2" "$3" "$4") != "$5" ]]
}

# e2e_wait_area_change X Y W H DIGEST: waits until that part of the screen differs from DIGEST.
e2e_wait_area_change() {
  e2e_poll "$E2E_LIMIT" e2e_area_changed "$@"
}

# e2e_has_open PATH: the program last started has PATH open.
e2e_has_open() {
  local fd
  for fd in /proc/"$E2E_PID"/fd/*; do
    [[ $(readlink "$fd" 2>/dev/null) == "$1" ]] && return 0
  done
  return 1
}

# e2e_wait_file PATH [LINES]: waits until the file holds at least LINES (1 unless told) whole
# lines, so that a file still being written is not read half done.
e2e_wait_file() {
  e2e_poll "$E2E_LIMIT" e2e_has_lines "$1" "${2:-1}"
}

e2e_has_lines() {
  [[ -e $1 && $(wc -l <"$1") -ge $2 ]]
}

# e2e_works_then_close WHAT: Button1 on the values 5, 7 and 10 writes their average and sum, so
# the window works; then Alt+F4 closes it, and the program ends with 0.
e2e_works_then_close() {
  e2e_works "$1"
  e2e_close
  e2e_expect "$1: closing ends the program with 0" "$E2E_STATUS" 0
}

# e2e_works WHAT: the first half of that, the window works.
e2e_works() {
  printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
  rm -f "$E2E_SCRATCH/vistup.txt"
  e2e_click $((X + 272)) $((Y + 21))
  e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
  e2e_expect "$1: the window works" "$(tr '\r\n' '<>' <"$E2E_SCRATCH/vistup.txt" 2>/dev/null)" \
    "priemer je: 7<>sucet je: 22<>"
}

# e2e_close: Alt+F4 in the window, and the program's end; its exit code is in E2E_STATUS.
e2e_close() {
  e2e_wait_focus "$WID"
  e2e_key alt+F4
  e2e_wait_exit
}

e2e_expect() {
  local what=$1 actual=$2 expected=$3
  if [[ $actual == "$expected" ]]; then
    E2E_PASSED=$((E2E_PASSED + 1))
    echo "ok: $what"
  else
    E2E_FAILED=$((E2E_FAILED + 1))
    echo "FAILED: $what: got '$actual', expected '$expected'"
    # What the program and the screen were doing then tells a lost key or click from a window
    # that never came.
    e2e_describe_program
  fi
}

e2e_finish() {
  echo "$E2E_PASSED passed, $E2E_FAILED failed"
  if [[ $E2E_FAILED -ne 0 && -s $E2E_TMP/stderr ]]; then
    echo "the program's stderr:"
    cat "$E2E_TMP/stderr"
  fi
  [[ $E2E_FAILED -eq 0 ]]
}
