#!/usr/bin/env bash
# The desktop file, the AppStream metainfo and the file type: the validators without an error or
# a warning, and the keys the desktop relies on to find, name and start the program. The metainfo
# is written both ways, without a home page (the project's own build) and with one (a
# distributor's), and names no other address.
#   metadata_test.sh DESKTOP_FILE METAINFO_TEMPLATE CONFIGURE_SCRIPT MIME_FILE
set -u
desktop=$1 template=$2 configure=$3 mime=$4
failed=0
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
id=net.chartapp.Chart
source "$(dirname "$0")/appstream.sh"

out=$(desktop-file-validate "$desktop" 2>&1)
expect "desktop-file-validate exits with 0" "$?" 0
expect "desktop-file-validate says nothing" "$out" ""
homepage='https://example.org/chart?a=1&b=2'
for way in none distributor; do
  metainfo=$d/$way/net.chartapp.Chart.metainfo.xml
  mkdir -p "$d/$way"
  url=
  [[ $way == distributor ]] && url=$homepage
  cmake -DMETAINFO_IN="$template" -DMETAINFO_OUT="$metainfo" -DHOMEPAGE="$url" -P "$configure"
  out=$(appstream_validate "$metainfo" "$url")
  status=$?
  echo "$out"
  expect "$way: appstreamcli validate exits with 0" "$status" 0
  expect "$way: appstreamcli reports no error and no warning" "$(grep -cE '^(E|W):' <<<"$out")" 0
  expect "$way: no screenshot, whose address the project has not" "$(grep -c '<screenshot' "$metainfo")" 0
  expect "$way: the home page named" \
    "$(grep -c '^  <url type="homepage">' "$metainfo")" \
    "$([[ -n $url ]] && echo 1 || echo 0)"
  expect "$way: no other address" "$(grep -v '<url type="homepage">' "$metainfo" | grep -cE 'https?:')" 0
done
expect "the distributor's home page, escaped" \
  "$(grep -o '<url type="homepage">[^<]*</url>' "$d/distributor/net.chartapp.Chart.metainfo.xml")" \
  '<url type="homepage">https://example.org/chart?a=1&amp;b=2</url>'
metainfo=$d/none/net.chartapp.Chart.metainfo.xml

# key=value of the [Desktop Entry] group
key() { awk -F= -v k="$1" '/^\[/ {g = $0} g == "[Desktop Entry]" && $1 == k {sub(/^[^=]*=/, ""); print}' "$desktop"; }
expect "the desktop file is named by the application ID" "$(basename "$desktop")" "$id.desktop"
expect "Icon" "$(key Icon)" "$id"
expect "StartupWMClass: the window's class on X11" "$(key StartupWMClass)" chart
expect "StartupNotify" "$(key StartupNotify)" true
expect "Keywords" "$(key Keywords)" "bar chart;graph;numbers;average;sum;"
expect "Comment names subor.txt" "$([[ $(key Comment) == *subor.txt* ]] && echo yes)" yes
expect "MimeType: chart's own file type alone" "$(key MimeType)" "application/x-chart-values;"
expect "Exec passes the file" "$([[ $(key Exec) == *' %f' ]] && echo yes)" yes

expect "the metainfo template is named by the application ID" "$(basename "$template")" "$id.metainfo.xml.in"
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | head -1; }
expect "metainfo id" "$(tag id)" "$id"
expect "launchable" "$(tag launchable)" "$id.desktop"
expect "project licence" "$(tag project_license)" MIT
expect "content rating" "$(grep -c '<content_rating type="oars-1.1"' "$metainfo")" 1
expect "the metainfo provides the file type" "$(tag mediatype)" application/x-chart-values

# The file type: a plain text file named subor.txt, read by the MIME database's own tool.
expect "the file type is named by the application ID" "$(basename "$mime")" "$id.mime.xml"
mkdir -p "$d/mime/packages"
cp "$mime" "$d/mime/packages/$id.xml"
out=$(XDG_DATA_DIRS=$d update-mime-database "$d/mime" 2>&1)
expect "update-mime-database reads it without a word" "$?:$out" "0:"
expect "the file name subor.txt, matched case-sensitively, as chart reads it" \
  "$(grep -c '^50:application/x-chart-values:subor.txt:cs$' "$d/mime/globs2")" 1
expect "no other file name" "$(grep -v '^#' "$d/mime/globs2" | grep -vc ':subor.txt')" 0
expect "a kind of plain text" "$(cat "$d/mime/subclasses")" "application/x-chart-values text/plain"
exit $failed
