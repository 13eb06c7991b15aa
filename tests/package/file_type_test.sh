#!/usr/bin/env bash
# chart's own file type, in a clean root: the shared MIME database and a text editor's desktop file
# installed first, then the package unpacked over them and the databases updated as the package
# triggers do. Every text type keeps its editor; subor.txt is chart's type, opened with chart by
# default and still offered to the editor; `gio open` of a subor.txt starts chart in its folder.
#   file_type_test.sh DEB
set -u
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then echo "ok: $1"; else echo "FAILED: $1: got '$2', expected '$3'"; failed=1; fi
}
d=$(mktemp -d)
trap 'rm -rf "$d"' EXIT
root=$d/root
share=$root/usr/share
type=application/x-chart-values
chart=net.chartapp.Chart.desktop
editor=org.example.TextEditor.desktop

mkdir -p "$share/mime/packages" "$share/applications" "$d/home" "$d/values"
cp /usr/share/mime/packages/freedesktop.org.xml "$share/mime/packages/"
cat >"$share/applications/$editor" <<'DESKTOP'
[Desktop Entry]
Type=Application
Name=Text Editor
Exec=true %F
MimeType=text/plain;
DESKTOP
dpkg-deb -x "$deb" "$root"
XDG_DATA_DIRS=$share update-mime-database "$share/mime" 2>&1
expect "update-mime-database reads the file type" "$?" 0
update-desktop-database "$share/applications" 2>&1
expect "update-desktop-database reads the desktop files" "$?" 0

# Nothing of the machine's own: its databases, its choices, its desktop or session.
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$d/home/.local/share XDG_CONFIG_HOME=$d/home/.config
export XDG_CONFIG_DIRS=$d/etc/xdg HOME=$d/home
# The desktop file's TryExec finds chart on the PATH, as it would in /usr/bin.
export PATH=$root/usr/bin:$PATH
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS DESKTOP_SESSION KDE_FULL_SESSION \
  GNOME_DESKTOP_SESSION_ID MATE_DESKTOP_SESSION_ID XDG_MENU_PREFIX
printf '1\r\n' >"$d/values/subor.txt"
printf 'a list\n' >"$d/values/list.txt"

for desktop in "" GNOME XFCE KDE; do
  export XDG_CURRENT_DESKTOP=$desktop
  as="XDG_CURRENT_DESKTOP='$desktop'"
  for text in text/plain text/x-csrc text/markdown text/csv text/x-log application/json \
    application/x-shellscript; do
    expect "$as: the default for $text is not chart" \
      "$(xdg-mime query default "$text" | grep -c "$chart")" 0
  done
  expect "$as: the editor is the default for text/plain" "$(xdg-mime query default text/plain)" "$editor"
  expect "$as: chart is the default for its own type" "$(xdg-mime query default "$type")" "$chart"
  # KDE's own look-up needs KDE's tools, which a clean root has not.
  [[ $desktop == KDE ]] && continue
  expect "$as: subor.txt is chart's type" "$(xdg-mime query filetype "$d/values/subor.txt")" "$type"
  expect "$as: another text file stays text/plain" \
    "$(xdg-mime query filetype "$d/values/list.txt")" text/plain
done
unset XDG_CURRENT_DESKTOP

# As GLib's file managers see it: the type, its parent, its default and who else opens it.
expect "gio: subor.txt's content type" \
  "$(gio info -a standard::content-type "$d/values/subor.txt" | awk '/content-type/ {print $2}')" "$type"
expect "gio: a text file's content type" \
  "$(gio info -a standard::content-type "$d/values/list.txt" | awk '/content-type/ {print $2}')" text/plain
mime=$(gio mime "$type")
expect "gio: chart is the default for its type" \
  "$(sed -n 's/^Default application for .*: //p' <<<"$mime")" "$chart"
expect "gio: the editor is offered for subor.txt too (Open with)" \
  "$(sed -n '/^Registered applications:/,/^[^[:space:]]/p' <<<"$mime" | grep -c "$editor")" 1
for text in text/plain text/markdown application/json; do
  expect "gio: chart is not offered for $text" "$(gio mime "$text" | grep -c "$chart")" 0
done
expect "gio: the editor is the default for text/plain" \
  "$(gio mime text/plain | sed -n 's/^Default application for .*: //p')" "$editor"

# Opened as a file manager opens it, in folders of awkward names. The window manager keeps its
# own settings and themes (without them no key closes a window).
mkdir -p "$XDG_CONFIG_DIRS"
cp -r /etc/xdg/openbox "$XDG_CONFIG_DIRS/"
ln -s /usr/share/themes "$share/themes"
bash "$here/../e2e/launcher_test.sh" "$share/applications/$chart" "$root/usr/bin" open
expect "gio open of a subor.txt starts chart in its folder" "$?" 0
exit $failed
