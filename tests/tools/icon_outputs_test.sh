#!/usr/bin/env bash
# The icon painter's outputs: the same bytes at every run, each theme size a PNG of that size, and
# the SVG the very picture of the 256 image (rendered by librsvg, compared pixel by pixel).
#   icon_outputs_test.sh MAKE_ICON
set -u
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
mkdir "$d/a" "$d/b"
"$1" "$d/a" && "$1" "$d/b" || { echo "FAILED: make_icon failed"; exit 1; }
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
sizes=(16 22 24 32 48 64 128 256)
files="chart.ico chart.svg"
for n in "${sizes[@]}"; do files+=" chart-$n.png"; done
expect "the files written" "$(cd "$d/a" && ls | sort | tr '\n' ' ')" "$(tr ' ' '\n' <<<"$files" | sort | tr '\n' ' ')"
diff -r "$d/a" "$d/b" >/dev/null
expect "two runs write the same bytes" "$?" 0
for n in "${sizes[@]}"; do
  expect "chart-$n.png" "$(identify -format '%m %wx%h' "$d/a/chart-$n.png")" "PNG ${n}x$n"
done
rsvg-convert "$d/a/chart.svg" -o "$d/svg.png"
expect "the SVG's size" "$(identify -format '%wx%h' "$d/svg.png")" 256x256
expect "pixels where the SVG differs from the 256 image" \
  "$(compare -metric AE "$d/svg.png" "$d/a/chart-256.png" null: 2>&1)" 0
exit $failed
