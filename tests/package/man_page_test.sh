#!/usr/bin/env bash
# The manual page as the build writes it: man reads it without a warning, and its EXIT STATUS and
# DIAGNOSTICS are the README's tables, row by row. A README without the tables fails the build.
#   man_page_test.sh MAN_PAGE README GENERATOR TEMPLATE
set -u
man_page=$1 readme=$2 generator=$3 template=$4
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT

warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$man_page" 2>&1 >/dev/null)
expect "man reads it without a warning" "$warnings" ""
MANWIDTH=400 man -l "$man_page" 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g; s/.\x08//g' >"$d/page"
section() { sed -n "/^$1\$/,/^[A-Z]/p" "$d/page" | sed '1d;$d'; }

# table HEADING: the README table's rows under that heading, cells split by tabs, code marks gone
table() {
  awk -v h="## $1" '/^## / {on = ($0 == h); n = 0; next} on && /^\|/ && ++n > 2' "$readme" |
    sed -E 's/^\| *//; s/ *\|$//; s/ *\| */\t/g; s/`//g'
}
codes=$(table "Exit codes" | cut -f1)
expect "the README lists exit codes" "$(wc -l <<<"$codes")" 3
while IFS=$'\t' read -r code when; do
  expect "EXIT STATUS: $code" \
    "$(section "EXIT STATUS" | tr -s ' \n' '  ' | grep -cF "$code $when.")" 1
done < <(table "Exit codes")
lines=$(table "Lines on standard error")
expect "the README lists the lines on standard error" "$(wc -l <<<"$lines")" 8
while IFS=$'\t' read -r line when code; do
  expect "DIAGNOSTICS: $line" "$(section DIAGNOSTICS | grep -cxF "       $line")" 1
  expect "DIAGNOSTICS: when $line" "$(section DIAGNOSTICS | tr -s ' \n' '  ' | grep -cF "$line $when;")" 1
done <<<"$lines"

# Without the tables the page is not written.
sed '/^## Exit codes$/,/^## On Wayland$/d' "$readme" >"$d/README.md"
awk -f "$generator" "$d/README.md" "$template" >"$d/chart.1" 2>"$d/stderr"
expect "a README without the tables fails the generator" "$?" 1
expect "and says what is missing" "$(cat "$d/stderr")" \
  "man_sections.awk: the README has no table of exit codes standard error"
exit $failed
