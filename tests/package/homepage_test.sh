#!/usr/bin/env bash
# A distributor's build, with the one setting that names a home page (CHART_HOMEPAGE): lintian
# (pedantic) still reports no error and no warning, the package's Homepage field and the installed
# metainfo name it, the metainfo still validates, and nothing else differs from the project's own
# build but those two.
#   homepage_test.sh DEB BUILD_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/appstream.sh"
deb=$(realpath "$1")
build=$(realpath -m "$2")
homepage=https://example.org/chart/
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT

CHART_HOMEPAGE=$homepage DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" \
  "$here/../../scripts/package" "$build" >"$build.log" 2>&1
status=$?
expect "the build with a home page succeeds" "$status" 0
[[ $status -eq 0 ]] || { tail -40 "$build.log"; exit 1; }
version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
other=$build/chart_${version}_amd64.deb

out=$(lintian --pedantic --display-info --fail-on error,warning "$build/chart_${version}_amd64.changes" 2>&1)
status=$?
echo "lintian --pedantic --display-info with a home page:"
echo "$out"
expect "lintian exits with 0" "$status" 0
expect "lintian reports no error and no warning" "$(grep -cE '^(E|W): ' <<<"$out")" 0
expect "the Homepage field" "$(dpkg-deb -f "$other" Homepage)" "$homepage"

id=net.chartapp.Chart
dpkg-deb -x "$deb" "$d/none"
dpkg-deb -x "$other" "$d/homepage"
metainfo=$d/homepage/usr/share/metainfo/$id.metainfo.xml
out=$(appstream_validate "$metainfo" "$homepage")
status=$?
echo "$out"
expect "the metainfo validates" "$status:$(grep -cE '^(E|W):' <<<"$out")" "0:0"
expect "the metainfo's home page" "$(grep -o '<url type="homepage">[^<]*</url>' "$metainfo")" \
  "<url type=\"homepage\">$homepage</url>"
expect "no other file differs" "$(diff -rq "$d/none" "$d/homepage" | sed "s|$d/||g")" \
  "Files none/usr/share/metainfo/$id.metainfo.xml and homepage/usr/share/metainfo/$id.metainfo.xml differ"
exit $failed
