# Shared by the end-to-end tests and by scripts/run: a virtual screen with a window manager, the
# program started in a scratch folder, real input through xdotool, and the screen read back.
# Source it; it cleans up whatever it started when the shell exits.

E2E_XVFB_PID=
E2E_WM_PID=
E2E_PID=
E2E_SCRATCH=
E2E_PASSED=0
E2E_FAILED=0

e2e_cleanup() {
  [[ -n $E2E_PID ]] && kill "$E2E_PID" 2>/dev/null
  [[ -n $E2E_WM_PID ]] && kill "$E2E_WM_PID" 2>/dev/null
  [[ -n $E2E_XVFB_PID ]] && kill "$E2E_XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  [[ -n $E2E_SCRATCH && -d $E2E_SCRATCH ]] && rm -rf "$E2E_SCRATCH"
  return 0
}
trap e2e_cleanup EXIT

# Starts Xvfb on a display number it picks itself (so tests running at once never share one),
# then openbox, and exports DISPLAY.
e2e_start_display() {
  local fifo number i
  fifo=$(mktemp -u /tmp/chart-e2e-display.XXXXXX)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  E2E_XVFB_PID=$!
  read -r -t 20 number <"$fifo"
  rm -f "$fifo"
  if [[ -z $number ]]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
  for i in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  openbox >/dev/null 2>&1 &
  E2E_WM_PID=$!
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not start on $DISPLAY" >&2
  return 1
}

# A fresh scratch folder, the working directory of the program under test.
e2e_scratch() {
  E2E_SCRATCH=$(mktemp -d /tmp/chart-e2e.XXXXXX)
  echo "$E2E_SCRATCH"
}

# e2e_start_program BINARY: starts it in the scratch folder; its stderr goes to $E2E_SCRATCH.stderr.
e2e_start_program() {
  local program
  program=$(realpath "$1")
  (cd "$E2E_SCRATCH" && exec "$program" 2>>"$E2E_SCRATCH.stderr") &
  E2E_PID=$!
}

# e2e_open PROGRAM: starts it in the scratch folder and waits for its main window; sets WID and
# the client area's X Y W H on the screen.
e2e_open() {
  e2e_start_program "$1"
  WID=$(e2e_wait_window Form1) || { echo "FAILED: $1 opened no window named Form1"; exit 1; }
  e2e_settle
  read -r X Y W H < <(e2e_client_geometry "$WID")
}

# e2e_wait_window NAME: prints the id of the first visible window named exactly NAME.
e2e_wait_window() {
  local i id
  for i in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    if [[ -n $id ]]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# e2e_client_geometry WINDOW: prints "x y width height" of its client area on the screen.
e2e_client_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}'
}

e2e_click() {
  # --sync would wait for a move that never comes when the pointer is already there.
  xdotool mousemove "$1" "$2" sleep 0.1 click 1
}

e2e_key() {
  xdotool key --clearmodifiers "$@"
}

# Waits until the window manager and the program have handled everything sent so far.
e2e_settle() {
  sleep "${1:-0.5}"
}

e2e_screenshot() {
  import -window root "$1"
}

# e2e_pixel FILE X Y: prints "r,g,b" of that screen pixel.
e2e_pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# e2e_wait_exit PID [SECONDS]: prints the exit code, or "running" if it did not end in time.
e2e_wait_exit() {
  local i
  for i in $(seq $((${2:-10} * 10))); do
    if ! kill -0 "$1" 2>/dev/null; then
      wait "$1"
      echo $?
      return 0
    fi
    sleep 0.1
  done
  echo running
}

e2e_expect() {
  local what=$1 actual=$2 expected=$3
  if [[ $actual == "$expected" ]]; then
    E2E_PASSED=$((E2E_PASSED + 1))
    echo "ok: $what"
  else
    E2E_FAILED=$((E2E_FAILED + 1))
    echo "FAILED: $what: got '$actual', expected '$expected'"
  fi
}

e2e_finish() {
  echo "$E2E_PASSED passed, $E2E_FAILED failed"
  [[ $E2E_FAILED -eq 0 ]]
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

# e2e_wait_file PATH: waits until the file exists and is not empty.
e2e_wait_file() {
  local i
  for i in $(seq 100); do
    [[ -s $1 ]] && return 0
    sleep 0.1
  done
  return 1
}

# e2e_wait_window_gone NAME: waits until no visible window has that name.
e2e_wait_window_gone() {
  local i
  for i in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
