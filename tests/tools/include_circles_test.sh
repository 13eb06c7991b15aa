#!/usr/bin/env bash
# The include circle check on small trees of its own: it finds a circle through a header and a
# source file, names only the modules in it, and passes a tree whose arrows all point one way.
#   include_circles_test.sh INCLUDE_CIRCLES
set -u
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
module() {  # FOLDER NAME INCLUDE_OF_HEADER INCLUDE_OF_SOURCE
  mkdir -p "$d/$1/$(dirname "$2")"
  printf '#pragma once\n%s\n' "$3" > "$d/$1/$2.h"
  printf '#include "%s.h"\n%s\n' "$2" "$4" > "$d/$1/$2.cpp"
}
# a -> b in a's header, b -> c, and c back to a in its source only; d hangs below them.
module circle lib/a '#include "lib/b.h"' ''
module circle lib/b '#include "lib/c.h"' ''
module circle lib/c '' '#include "lib/a.h"
#include "lib/d.h"'
module circle lib/d '' ''
out=$(python3 "$1" "$d/circle"); code=$?
expect "a circle fails the check" "$code" 1
expect "its three modules are named" "$(grep -c '^  lib/[abc] ->' <<<"$out")" 3
expect "a module outside it is not" "$(grep -c '^  lib/d' <<<"$out")" 0
expect "the count" "$(tail -1 <<<"$out")" "1 include circle(s) among 4 modules"
# The same without the arrow back.
module line lib/a '#include "lib/b.h"' ''
module line lib/b '#include "lib/c.h"' ''
module line lib/c '' '#include "lib/d.h"'
module line lib/d '' ''
out=$(python3 "$1" "$d/line"); code=$?
expect "arrows one way pass" "$code" 0
expect "no circle counted" "$(tail -1 <<<"$out")" "0 include circle(s) among 4 modules"
exit $failed
