#!/usr/bin/env bash
# Reproducible: the packages built once more from the same tree, in another folder and without the
# build-time tests (nocheck must not change what is packaged; the compiler cache saves the second
# compile where there is one), are byte for byte the first build's.
#   reproducible_test.sh DEB AGAIN_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
again=$(realpath -m "$2")
dir=$(dirname "$deb")
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT

start=$SECONDS
DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$here/../../scripts/package" "$again" >"$again.log" 2>&1
status=$?
echo "the second build took $((SECONDS - start)) s"
expect "the second build succeeds" "$status" 0
[[ $status -eq 0 ]] || { tail -40 "$again.log"; exit 1; }

version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
for f in "chart_${version}_amd64.deb" "chart-dbgsym_${version}_amd64.deb" "chart_${version%-*}.orig.tar.xz" \
  "chart_$version.debian.tar.xz" "chart_$version.dsc"; do
  sha256sum "$dir/$f" "$again/$f"
  if cmp -s "$dir/$f" "$again/$f"; then
    expect "$f: the same bytes" same same
  else
    expect "$f: the same bytes" different same
    # What differs, for the one who mends it.
    case $f in *.deb)
      for b in first second; do mkdir -p "$d/$b"; done
      dpkg-deb -R "$dir/$f" "$d/first" && dpkg-deb -R "$again/$f" "$d/second" && diff -r "$d/first" "$d/second" | head
      diff <(dpkg-deb -c "$dir/$f") <(dpkg-deb -c "$again/$f") | head
      rm -rf "$d/first" "$d/second" ;;
    esac
  fi
done
exit $failed
