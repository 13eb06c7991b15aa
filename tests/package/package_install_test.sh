#!/usr/bin/env bash
# The Debian package as a user meets it: installed with apt-get, the package's own test of the
# installed program (debian/tests/installed-program: the window, the bars, the result file's
# bytes), its desktop file launched with and without a file, its file type in the machine's
# databases and a subor.txt opened through it, then the package removed again.
#   package_install_test.sh DEB
# Needs root (or sudo without a password). Skipped (77) when chart is installed already, so that
# a user's own installation is never removed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
deb=$(realpath "$1")
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  sudo -n true 2>/dev/null || { echo "FAILED: installing a package needs root or sudo"; exit 1; }
  sudo=(sudo -n)
fi
# The package is installed machine-wide: another build's run of this test waits here until this
# one has removed it again, instead of removing it under this one (or failing on dpkg's lock).
lock=$("$here/../../scripts/install-lock")
{ exec 9>>"$lock"; } 2>/dev/null || exec 9<"$lock" || { echo "FAILED: cannot open $lock"; exit 1; }
flock 9
if [[ $(dpkg-query -W -f='${Status}' chart 2>/dev/null) == "install ok installed" ]]; then
  echo "chart is installed on this machine already: not touching it"
  exit 77
fi

source "$here/../e2e/harness.sh"
# Someone else's apt or dpkg run (an installation of packages) holds dpkg's lock for a while.
apt=("${sudo[@]}" apt-get -o DPkg::Lock::Timeout="$E2E_LIMIT")
remove() { "${apt[@]}" remove -y -qq chart >/dev/null 2>&1; }
trap 'remove; e2e_cleanup' EXIT

export DEBIAN_FRONTEND=noninteractive
"${apt[@]}" install -y -qq --no-install-recommends "$deb" >"$E2E_TMP/apt.log" 2>&1
status=$?
e2e_expect "apt-get installs the package" "$status" 0
[[ $status -eq 0 ]] || { cat "$E2E_TMP/apt.log"; e2e_finish; exit; }
e2e_expect "the package is installed" "$(dpkg-query -W -f='${Status}' chart)" "install ok installed"
e2e_expect "chart is on the PATH" "$(command -v chart)" /usr/bin/chart

# The package's own test of the installed program (debian/tests), as autopkgtest runs it.
bash "$here/../../debian/tests/installed-program"
e2e_expect "debian/tests/installed-program passes" "$?" 0

bash "$here/../e2e/launcher_test.sh" /usr/share/applications/net.chartapp.Chart.desktop /usr/bin
e2e_expect "the installed desktop file starts chart in the right folder" "$?" 0

# The package's triggers updated the machine's databases: subor.txt is chart's, opened with chart
# (from a folder of an awkward name), and plain text is not.
type=application/x-chart-values
mkdir -p "$E2E_TMP/files/it's a \$(folder)"
printf '1\r\n' >"$E2E_TMP/files/it's a \$(folder)/subor.txt"
printf 'text\n' >"$E2E_TMP/files/list.txt"
export XDG_CONFIG_HOME=$E2E_TMP/config XDG_DATA_HOME=$E2E_TMP/data XDG_CURRENT_DESKTOP=
filetype() { xdg-mime query filetype "$1"; }
e2e_expect "subor.txt is chart's type" "$(filetype "$E2E_TMP/files/it's a \$(folder)/subor.txt")" "$type"
e2e_expect "list.txt is plain text" "$(filetype "$E2E_TMP/files/list.txt")" text/plain
e2e_expect "chart opens its type" "$(xdg-mime query default "$type")" net.chartapp.Chart.desktop
e2e_expect "chart does not open plain text" \
  "$(xdg-mime query default text/plain | grep -c net.chartapp.Chart)" 0
bash "$here/../e2e/launcher_test.sh" /usr/share/applications/net.chartapp.Chart.desktop /usr/bin open
e2e_expect "gio open of a subor.txt starts the installed chart in its folder" "$?" 0

remove
e2e_expect "apt-get removes the package" "$?" 0
e2e_expect "the program is gone" "$([[ -e /usr/bin/chart ]] && echo present || echo gone)" gone
e2e_expect "the desktop file is gone" \
  "$([[ -e /usr/share/applications/net.chartapp.Chart.desktop ]] && echo present || echo gone)" gone
e2e_expect "subor.txt is plain text again" \
  "$(filetype "$E2E_TMP/files/it's a \$(folder)/subor.txt")" text/plain
e2e_finish
