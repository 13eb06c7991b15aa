#!/usr/bin/env bash
# The desktop file and the AppStream metainfo: both validators without an error, a warning or a
# hint, and the keys the desktop relies on to find, name and start the program.
#   metadata_test.sh DESKTOP_FILE METAINFO_FILE
set -u
desktop=$1 metainfo=$2
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
id=net.chartapp.Chart

out=$(desktop-file-validate "$desktop" 2>&1)
expect "desktop-file-validate exits with 0" "$?" 0
expect "desktop-file-validate says nothing" "$out" ""
out=$(appstreamcli validate --no-net "$metainfo" 2>&1)
status=$?
echo "$out"
expect "appstreamcli validate exits with 0" "$status" 0
expect "appstreamcli reports no error and no warning" "$(grep -cE '^(E|W):' <<<"$out")" 0

# key=value of the [Desktop Entry] group
key() { awk -F= -v k="$1" '/^\[/ {g = $0} g == "[Desktop Entry]" && $1 == k {sub(/^[^=]*=/, ""); print}' "$desktop"; }
expect "the desktop file is named by the application ID" "$(basename "$desktop")" "$id.desktop"
expect "Icon" "$(key Icon)" "$id"
expect "StartupWMClass: the window's class on X11" "$(key StartupWMClass)" chart
expect "StartupNotify" "$(key StartupNotify)" true
expect "Keywords" "$(key Keywords)" "bar chart;graph;numbers;average;sum;"
expect "Comment names subor.txt" "$([[ $(key Comment) == *subor.txt* ]] && echo yes)" yes
expect "MimeType: offered to open text files" "$(key MimeType)" "text/plain;"
expect "Exec passes the file" "$([[ $(key Exec) == *' %f' ]] && echo yes)" yes

expect "the metainfo is named by the application ID" "$(basename "$metainfo")" "$id.metainfo.xml"
tag() { sed -n "s|.*<$1[^>]*>\(.*\)</$1>.*|\1|p" "$metainfo" | head -1; }
expect "metainfo id" "$(tag id)" "$id"
expect "launchable" "$(tag launchable)" "$id.desktop"
expect "project licence" "$(tag project_license)" MIT
expect "content rating" "$(grep -c '<content_rating type="oars-1.1"' "$metainfo")" 1
expect "the README's screenshot" "$(tag image)" "https://chartapp.net/docs/screenshot.png"
exit $failed
