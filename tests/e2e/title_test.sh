#!/usr/bin/env bash
# The application title as the window system shows it, made from the program file's name: the
# window's WM_CLASS and the error dialog's caption. A file named only ".exe" gives an empty title,
# which must stay empty rather than be filled in from the file's name; a name in UTF-8 is decoded
# as file names are.
#   title_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null

# dialog_of WINDOW: prints the program's other visible window, the dialog.
dialog_of() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
    [[ $id != "$1" ]] && e2e_viewable "$id" && { echo "$id"; return 0; }
  done
  return 1
}

for case in ".exe|" "my.app.exe|my.app" "plot.exe|plot"; do
  file=${case%%|*} title=${case#*|}
  cp "$1" "$E2E_SCRATCH/$file"
  e2e_open "$E2E_SCRATCH/$file"
  e2e_expect "$file: WM_CLASS" "$(xprop -id "$WID" WM_CLASS)" "WM_CLASS(STRING) = \"$title\", \"$title\""
  e2e_expect "$file: the title bar" "$(xprop -id "$WID" _NET_WM_NAME)" '_NET_WM_NAME(UTF8_STRING) = "Form1"'
  e2e_click $((X + 92)) $((Y + 20))  # no value file: the dialog opens
  dialog=$(e2e_poll "$E2E_LIMIT" dialog_of "$WID") || dialog=
  e2e_expect "$file: a dialog opens" "$([[ -n $dialog ]] && echo open)" open
  if [[ -n $dialog ]]; then
    # xprop leaves the quotes off an empty text.
    e2e_expect "$file: the dialog's caption" "$(xprop -id "$dialog" _NET_WM_NAME | tr -d '"')" \
      "_NET_WM_NAME(UTF8_STRING) = $title"
    e2e_expect "$file: the dialog's WM_CLASS" "$(xprop -id "$dialog" WM_CLASS)" \
      "WM_CLASS(STRING) = \"$title\", \"$title\""
    e2e_wait_focus "$dialog"
    e2e_key Escape
  fi
  e2e_wait_exit
  e2e_expect "$file: Escape ends the program with 0" "$E2E_STATUS" 0
done

# The bytes of a property, whatever the locale of xprop.
bytes_of() { xprop -id "$1" -notype 8x "$2" | sed 's/^[^=]*= *//'; }

# title_bytes_case WHAT PROGRAM BYTES: the program's WM_CLASS (both parts) and its dialog's
# caption are the title, given as the bytes xprop prints.
title_bytes_case() {
  local what=$1 bytes=$3 dialog
  e2e_open "$2"
  e2e_expect "$what: WM_CLASS, both parts" "$(bytes_of "$WID" WM_CLASS)" "$bytes, 0x0, $bytes, 0x0"
  e2e_click $((X + 92)) $((Y + 20))
  dialog=$(e2e_poll "$E2E_LIMIT" dialog_of "$WID") || dialog=
  e2e_expect "$what: a dialog opens" "$([[ -n $dialog ]] && echo open)" open
  if [[ -n $dialog ]]; then
    e2e_expect "$what: the dialog's caption" "$(bytes_of "$dialog" _NET_WM_NAME)" "$bytes"
    e2e_wait_focus "$dialog"
    e2e_key Escape
  fi
  e2e_wait_exit
  e2e_expect "$what: Escape ends the program with 0" "$E2E_STATUS" 0
}

name=$'grafik\xc3\xb3n'
cp "$1" "$E2E_SCRATCH/$name"
title_bytes_case grafikón "$E2E_SCRATCH/$name" "0x67, 0x72, 0x61, 0x66, 0x69, 0x6b, 0xc3, 0xb3, 0x6e"

# A path longer than 255 bytes but not than 255 characters: a folder "x" and 120 letters é, each
# two bytes. The path is kept whole, so the title is the program file's name.
folder=$E2E_SCRATCH/x$(printf '\xc3\xa9%.0s' {1..120})
mkdir "$folder"
cp "$1" "$folder/chart"
title_bytes_case "a path of 120 é" "$folder/chart" "0x63, 0x68, 0x61, 0x72, 0x74"
e2e_finish
