#!/usr/bin/env bash
# A program file named in UTF-8 titles its error dialog with that name, decoded as file names are:
# the dialog's _NET_WM_NAME is "grafikón", as its WM_CLASS is.
#   title_test.sh CHART_BINARY
set -u
source "$(dirname "$0")/harness.sh"
e2e_start_display || exit 1
e2e_scratch >/dev/null
name=$'grafik\xc3\xb3n'
cp "$1" "$E2E_SCRATCH/$name"
e2e_open "$E2E_SCRATCH/$name"
e2e_click $((X + 92)) $((Y + 20))  # no value file: the dialog opens
dialog=
for i in $(seq 100); do
  for id in $(xdotool search --onlyvisible --name '^grafik' 2>/dev/null); do
    [[ $id != "$WID" ]] && dialog=$id
  done
  [[ -n $dialog ]] && break
  sleep 0.1
done
e2e_expect "the dialog opens" "$([[ -n $dialog ]] && echo open)" open
# The property's bytes, whatever the locale of xprop.
wm_name=$(xprop -id "$dialog" -notype 8x _NET_WM_NAME | sed 's/^[^=]*= *//')
name_bytes="0x67, 0x72, 0x61, 0x66, 0x69, 0x6b, 0xc3, 0xb3, 0x6e"
e2e_expect "the dialog's _NET_WM_NAME" "$wm_name" "$name_bytes"
e2e_expect "WM_CLASS, both parts" "$(xprop -id "$WID" -notype 8x WM_CLASS | sed 's/^[^=]*= *//')" \
  "$name_bytes, 0x0, $name_bytes, 0x0"
e2e_key Return
e2e_finish
