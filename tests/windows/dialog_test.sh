#!/usr/bin/env bash
# chart.exe's error dialog under Wine, read through the Windows API as an assistive tool reads it
# (window_probe): its text, icon, buttons (captioned "&OK" and "Cancel" also where the system
# translates its own) and default; the answers and the exit codes they give,
# after a command's failure (OK goes on, Cancel ends with 0) and after a failure of the start-up
# steps (OK ends with 217, Cancel with 0). The taskbar entry is taskbar_test.sh's.
#   dialog_test.sh CHART_EXE WINDOW_PROBE_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1") WINE_PROBE=$(realpath "$2")
wine_start

e2e_scratch >/dev/null
# In a language whose Cancel the system translates.
launcher=$(wine_launcher "$exe")
sed -i 's/^exec /LC_ALL=de_DE.UTF-8 exec /' "$launcher"
e2e_open "$launcher"
# The focused push button is the default one, from the start as after Tab; in the text box none
# is.
wine_buttons() { wine "$WINE_PROBE" buttons Form1 2>/dev/null; }
buttons_after() {
  e2e_poll_equal "$E2E_LIMIT" "$1" wine_buttons
  echo "$E2E_LAST"
}
for case in "start|Nakresli_graf: default, focused|Button1: plain" \
  "Tab into the text box|Nakresli_graf: plain|Button1: plain" \
  "Tab to Button1|Nakresli_graf: plain|Button1: default, focused" \
  "Tab back to Nakresli_graf|Nakresli_graf: default, focused|Button1: plain"; do
  IFS='|' read -r step first second <<<"$case"
  [[ $step == start ]] || e2e_key Tab
  expected=$(printf '%s\n%s' "$first" "$second")
  e2e_expect "the default button: $step" "$(buttons_after "$expected")" "$expected"
done
# A command's failure: no value file.
e2e_click $((X + 92)) $((Y + 20))
e2e_expect "a missing value file: the dialog's text, buttons, default and icon" \
  "$(wine_dialog chart)" "$(wine_error_dialog "File not found.")"
wine_answer chart Return
wine_wait_dialog_gone chart
e2e_expect "Return answers OK: the program goes on" "$(e2e_running && echo running)" running
# An empty value file divides by zero.
: >"$E2E_SCRATCH/subor.txt"
e2e_click $((X + 272)) $((Y + 21))
e2e_expect "an empty value file: the dialog" "$(wine_dialog chart)" "$(wine_error_dialog "Division by zero.")"
e2e_expect "no result file is made" "$([[ -e $E2E_SCRATCH/vistup.txt ]] && echo made)" ""
# Tab moves to Cancel and Space presses it, as a keyboard user answers.
wine_answer chart Tab space
e2e_wait_exit
e2e_expect "Cancel ends the program with 0" "$E2E_STATUS" 0

# A failure of the start-up steps: a copy of the program whose window description binds a click
# to a method the window class does not have, so that building the window fails.
cp "$exe" "$E2E_TMP/broken.exe"
python3 - "$E2E_TMP/broken.exe" <<'PY' || exit 1
import sys
path = sys.argv[1]
data = bytearray(open(path, "rb").read())
start = data.find(b"TPF0\x06TForm1")  # the window description, in the resource
at = data.find(b"\x12Nakresli_grafClick", start, start + 463)
if start < 0 or at < 0:
    sys.exit("no window description in " + path)
data[at + 18] = ord("x")  # Nakresli_grafClicx
open(path, "wb").write(bytes(data))
PY
broken_text="Method not found: Nakresli_grafClicx (Nakresli_graf.OnClick) is not a method of TForm1."
for case in "Return 217" "Escape 0"; do
  read -r key code <<<"$case"
  e2e_start_program "$(wine_launcher "$E2E_TMP/broken.exe" broken)"
  e2e_expect "a window that cannot be built: the dialog ($key)" "$(wine_dialog broken)" \
    "$(wine_error_dialog "$broken_text")"
  wine_answer broken "$key"
  e2e_wait_exit
  e2e_expect "a failure of the start-up steps, answered with $key, ends with $code" "$E2E_STATUS" "$code"
done
e2e_expect "no main window was left" "$(e2e_no_window Form1 && echo none)" none
e2e_finish
