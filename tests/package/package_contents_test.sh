#!/usr/bin/env bash
# The Debian packages as dpkg-buildpackage built them: lintian (pedantic) reports no error and no
# warning on the source, the binary and the debug symbols package; the binary package holds the
# program and everything around it and names no address the project does not have; its
# dependencies come from the binary; the binary carries Debian's hardening (position independent,
# relro and now, stack protector, fortified calls) and its debug symbols are in chart-dbgsym.
# The build's log shows the distribution's compile without -Werror.
#   package_contents_test.sh DEB BUILD_LOG
set -u
deb=$1 log=$2
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT

dir=$(dirname "$deb")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/appstream.sh"
version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
upstream=${version%-*}
changes=$dir/chart_${version}_amd64.changes
dbgsym=$dir/chart-dbgsym_${version}_amd64.deb
expect "file name" "$(basename "$deb")" "chart_${version}_amd64.deb"
expect "a Debian revision on the project's version" "$upstream" 1.0.0
for f in "chart_$upstream.orig.tar.xz" "chart_$version.debian.tar.xz" "chart_$version.dsc" \
  "chart-dbgsym_${version}_amd64.deb" "chart_${version}_amd64.changes"; do
  expect "dpkg-buildpackage made $f" "$([[ -s $dir/$f ]] && echo yes)" yes
done
# The upstream tarball is the tree without debian/, and no build folder; debian/ is the rest.
sources=$(tar -tJf "$dir/chart_$upstream.orig.tar.xz")
for f in scripts/build-depends scripts/package README.md CMakeLists.txt app/main.cpp; do
  expect "the upstream tarball holds $f" "$(grep -cx "chart-$upstream/$f" <<<"$sources")" 1
done
expect "the upstream tarball holds no build folder and no debian/" \
  "$(grep -cE "^chart-$upstream/(build[^/]*|out|obj-[^/]*|debian)/" <<<"$sources")" 0
expect "the Debian tarball is debian/ and holds no patches" \
  "$(tar -tJf "$dir/chart_$version.debian.tar.xz" | grep -vc '^debian/')/$(tar -tJf "$dir/chart_$version.debian.tar.xz" | grep -c '^debian/patches/.')" \
  "0/0"
out=$(lintian --pedantic --display-info --fail-on error,warning $(lintian_options_without_homepage) \
  "$changes" 2>&1)
status=$?
echo "lintian --pedantic --display-info on the source, binary and debug packages:"
echo "$out"
expect "lintian exits with 0" "$status" 0
expect "lintian reports no error and no warning" "$(grep -cE '^(E|W): ' <<<"$out")" 0
field() { dpkg-deb -f "$deb" "$1"; }
expect "Package" "$(field Package)" chart
expect "Version: the changelog's" "$(field Version)" "$version"
expect "Recommends" "$(field Recommends)" qt6-wayland
expect "no Homepage: the project has none" "$(dpkg-deb -I "$deb" control | grep -c '^Homepage:')" 0
expect "the maintainer's address is under the reserved .invalid, reaching no one" \
  "$(field Maintainer)" "The chart developers <chart@chart.invalid>"
depends=$(field Depends)
# Qt's core library is libqt6core6 on Debian 12 and libqt6core6t64 on Debian 13, renamed there
# for the 64-bit time_t.
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
  expect "Depends on $lib" "$([[ $depends == *"$lib "* || $depends == *"${lib}t64 "* ]] && echo yes)" yes
done
expect "an extended description of three paragraphs" "$(field Description | grep -c '^ \.$')" 2

dpkg-deb -x "$deb" "$d/root"
id=net.chartapp.Chart
paths=(usr/bin/chart usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml
  usr/share/mime/packages/$id.xml
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man1/chart.1.gz
  usr/share/doc/chart/copyright usr/share/doc/chart/changelog.Debian.gz)
for n in 16 22 24 32 48 64 128 256; do paths+=("usr/share/icons/hicolor/${n}x$n/apps/$id.png"); done
for p in "${paths[@]}"; do expect "holds /$p" "$([[ -s $d/root/$p ]] && echo yes)" yes; done
expect "the manual page reads" "$(zcat "$d/root/usr/share/man/man1/chart.1.gz" | head -1 | cut -d' ' -f1-2)" ".TH CHART"
expect "the copyright file is machine-readable" \
  "$(head -1 "$d/root/usr/share/doc/chart/copyright")" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
expect "the manual page's exit codes" \
  "$(MANWIDTH=200 man -l "$d/root/usr/share/man/man1/chart.1.gz" 2>/dev/null |
    sed -n '/^EXIT STATUS/,/^[A-Z]/p' | awk '/^       [^ ]/ {print $1}' | tr '\n' ' ')" \
  "0 217 SIGABRT "
# lintian's own check of it is left out where AppStream warns of no home page.
out=$(appstream_validate "$d/root/usr/share/metainfo/$id.metainfo.xml")
status=$?
echo "$out"
expect "the packaged metainfo validates" "$status:$(grep -cE '^(E|W):' <<<"$out")" "0:0"
expect "the metainfo names no address" "$(grep -cE '<url|<screenshot|https?:' \
  "$d/root/usr/share/metainfo/$id.metainfo.xml")" 0
zcat "$d/root/usr/share/doc/chart/changelog.Debian.gz" >"$d/changelog"
expect "the changelog's version" "$(dpkg-parsechangelog -l "$d/changelog" -S Version)" "$version"
expect "the example value file, as the tree has it" \
  "$(zcat -f "$d/root/usr/share/doc/chart/examples/subor.txt"* | cmp - "$here/../../examples/subor.txt" && echo same)" same

compiles=$(grep -E '^(cd .* && )?(ccache )?/usr/bin/c\+\+ .* -c ' "$log")
expect "the log shows the package's compiles" "$([[ $(wc -l <<<"$compiles") -gt 50 ]] && echo yes)" yes
expect "the package's compiles warn with -Wall -Wextra" "$(grep -vc -- '-Wall -Wextra' <<<"$compiles")" 0
expect "the package's compiles do not fail on warnings (no -Werror)" \
  "$(grep -cE -- ' -Werror( |$)' <<<"$compiles")" 0

bin=$d/root/usr/bin/chart
expect "position independent" "$(readelf -h "$bin" | awk '/Type:/ {print $2}')" DYN
expect "relro" "$(readelf -lW "$bin" | grep -c GNU_RELRO)" 1
expect "bound now" "$(readelf -dW "$bin" | grep -cE 'BIND_NOW|FLAGS_1.* NOW')" 2
expect "stack protector" "$(readelf --dyn-syms -W "$bin" | grep -c ' __stack_chk_fail')" 1
expect "fortified calls" "$(readelf --dyn-syms -W "$bin" | grep -qE ' __[a-z]+_chk@' && echo yes)" yes
expect "stripped" "$(readelf -SW "$bin" | grep -c '\.debug_')" 0
build_id=$(readelf -nW "$bin" | sed -n 's/.*Build ID: *//p')
dpkg-deb -x "$dbgsym" "$d/dbgsym"
debug=$d/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
expect "chart-dbgsym holds the program's debug information" \
  "$(readelf -SW "$debug" 2>/dev/null | grep -c ' \.debug_info ')" 1
expect "chart-dbgsym is for this package's version" "$(dpkg-deb -f "$dbgsym" Depends)" "chart (= $version)"
exit $failed
