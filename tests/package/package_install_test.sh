#!/usr/bin/env bash
# The Debian package as a user meets it: installed with apt-get, the installed chart run on a
# virtual screen in a folder with a value file (the window, the bars, the result file's bytes),
# the window's class the desktop file names, its desktop file launched with and without a file,
# then the package removed again.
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
if [[ $(dpkg-query -W -f='${Status}' chart 2>/dev/null) == "install ok installed" ]]; then
  echo "chart is installed on this machine already: not touching it"
  exit 77
fi

source "$here/../e2e/harness.sh"
remove() { "${sudo[@]}" apt-get remove -y -qq chart >/dev/null 2>&1; }
trap 'remove; e2e_cleanup' EXIT

export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "$deb" >"$E2E_TMP/apt.log" 2>&1
status=$?
e2e_expect "apt-get installs the package" "$status" 0
[[ $status -eq 0 ]] || { cat "$E2E_TMP/apt.log"; e2e_finish; exit; }
e2e_expect "the package is installed" "$(dpkg-query -W -f='${Status}' chart)" "install ok installed"
e2e_expect "chart is on the PATH" "$(command -v chart)" /usr/bin/chart

e2e_start_display || exit 1
e2e_scratch >/dev/null
printf '5\r\n7\r\n10\r\n' >"$E2E_SCRATCH/subor.txt"
e2e_open /usr/bin/chart
wm_class=$(awk -F= '$1 == "StartupWMClass" {print $2}' /usr/share/applications/net.chartapp.Chart.desktop)
e2e_expect "the window's WM_CLASS is the desktop file's StartupWMClass" "$(xprop -id "$WID" WM_CLASS)" \
  "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\""
ix=$((X + 209)) iy=$((Y + 39))   # Image1's top-left corner on the screen
e2e_click $((X + 92)) $((Y + 20))   # Nakresli_graf
e2e_wait_area $ix $iy 615 393 "2 220"
e2e_expect "three bars: the image area is white with 220 black pixels" "$E2E_LAST" "2 220"
e2e_click $((X + 272)) $((Y + 21))   # Button1
e2e_wait_file "$E2E_SCRATCH/vistup.txt" 2
e2e_expect "the result file's bytes" "$(od -An -tx1 "$E2E_SCRATCH/vistup.txt" | tr -d ' \n')" \
  "707269656d6572206a653a20370d0a7375636574206a653a2032320d0a"
e2e_wait_focus "$WID"
e2e_key alt+F4
e2e_wait_exit
e2e_expect "closing the window ends chart with 0" "$E2E_STATUS" 0

bash "$here/../e2e/launcher_test.sh" /usr/share/applications/net.chartapp.Chart.desktop /usr/bin
e2e_expect "the installed desktop file starts chart in the right folder" "$?" 0

remove
e2e_expect "apt-get removes the package" "$?" 0
e2e_expect "the program is gone" "$([[ -e /usr/bin/chart ]] && echo present || echo gone)" gone
e2e_expect "the desktop file is gone" \
  "$([[ -e /usr/share/applications/net.chartapp.Chart.desktop ]] && echo present || echo gone)" gone
e2e_finish
