#!/usr/bin/env bash
# The Debian packages as dpkg-buildpackage built them: lintian (pedantic) reports no error and no
# warning on the source, the binary and the debug symbols package; the binary package holds the
# program and everything around it and names no address the project does not have; its
# dependencies come from the binary; the binary carries Debian's hardening (position independent,
# relro and now, stack protector, fortified calls) and its debug symbols are in chart-dbgsym.
#   package_contents_test.sh DEB
set -u
deb=$1
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT

dir=$(dirname "$deb")
changes=$dir/chart_1.0.0_amd64.changes
dbgsym=$dir/chart-dbgsym_1.0.0_amd64.deb
expect "file name" "$(basename "$deb")" chart_1.0.0_amd64.deb
for f in chart_1.0.0.dsc chart_1.0.0.tar.xz chart-dbgsym_1.0.0_amd64.deb chart_1.0.0_amd64.changes; do
  expect "dpkg-buildpackage made $f" "$([[ -s $dir/$f ]] && echo yes)" yes
done
out=$(lintian --pedantic --display-info --fail-on error,warning "$changes" 2>&1)
status=$?
echo "lintian --pedantic --display-info on the source, binary and debug packages:"
echo "$out"
expect "lintian exits with 0" "$status" 0
expect "lintian reports no error and no warning" "$(grep -cE '^(E|W): ' <<<"$out")" 0
field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" "$(field Package)" chart
expect "Version: the project's" "$(field Version)" 1.0.0
expect "Recommends" "$(field Recommends)" qt6-wayland
expect "no Homepage: the project has none" "$(dpkg-deb -I "$deb" control | grep -c '^Homepage:')" 0
expect "the maintainer's address is the reserved one that reaches no one" \
  "$(field Maintainer)" "The chart developers <chart@invalid>"
depends=$(field Depends)
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
  expect "Depends on $lib" "$([[ $depends == *"$lib "* ]] && echo yes)" yes
done
expect "an extended description of three paragraphs" "$(field Description | grep -c '^ \.$')" 2

dpkg-deb -x "$deb" "$d/root"
id=net.chartapp.Chart
paths=(usr/bin/chart usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
  usr/share/mime/packages/$id.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/chart.1.gz
  usr/share/doc/chart/copyright usr/share/doc/chart/changelog.gz)
for n in 16 22 24 32 48 64 128 256; do paths+=("usr/share/icons/hicolor/${n}x$n/apps/$id.png"); done
for p in "${paths[@]}"; do expect "holds /$p" "$([[ -s $d/root/$p ]] && echo yes)" yes; done
expect "the manual page reads" "$(zcat "$d/root/usr/share/man/man1/chart.1.gz" | head -1 | cut -d' ' -f1-2)" ".TH CHART"
expect "the copyright file is machine-readable" \
  "$(head -1 "$d/root/usr/share/doc/chart/copyright")" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
expect "the manual page's exit codes" \
  "$(MANWIDTH=200 man -l "$d/root/usr/share/man/man1/chart.1.gz" 2>/dev/null |
    sed -n '/^EXIT STATUS/,/^[A-Z]/p' | awk '$1 ~ /^[0-9A-Z]+$/ && NF > 1 {print $1}' | tr '\n' ' ')" \
  "0 217 SIGABRT "
expect "the metainfo names no address" "$(grep -cE '<url|<screenshot|https?:' \
  "$d/root/usr/share/metainfo/$id.metainfo.xml")" 0
zcat "$d/root/usr/share/doc/chart/changelog.gz" >"$d/changelog"
expect "the changelog's version" "$(dpkg-parsechangelog -l "$d/changelog" -S Version)" 1.0.0

bin=$d/root/usr/bin/chart
expect "position independent" "$(readelf -h "$bin" | awk '/Type:/ {print $2}')" DYN
expect "relro" "$(readelf -lW "$bin" | grep -c GNU_RELRO)" 1
expect "bound now" "$(readelf -dW "$bin" | grep -cE 'BIND_NOW|FLAGS_1.* NOW')" 2
expect "stack protector" "$(readelf --dyn-syms -W "$bin" | grep -c ' __stack_chk_fail')" 1
expect "fortified calls" "$(readelf --dyn-syms -W "$bin" | grep -qE ' __[a-z]+_chk@' && echo yes)" yes
expect "stripped" "$(readelf -SW "$bin" | grep -c '\.debug_')" 0
build_id=$(readelf -nW "$bin" | awk '/Build ID:/ {print $3}')
dpkg-deb -x "$dbgsym" "$d/dbgsym"
debug=$d/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
expect "chart-dbgsym holds the program's debug information" \
  "$(readelf -SW "$debug" 2>/dev/null | grep -c ' \.debug_info ')" 1
expect "chart-dbgsym is for this package's version" "$(dpkg-deb -f "$dbgsym" Depends)" "chart (= 1.0.0)"
exit $failed
