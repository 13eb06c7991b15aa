#!/usr/bin/env bash
# A window system that does not start, told on one line that names the cause, exit code 217;
# Qt's own messages only when the user asks for them with Qt's switches. No display is needed.
#   diagnostics_test.sh BINARY
set -u -f  # the environments below hold "*", which is no file name
source "$(dirname "$0")/harness.sh"
e2e_private_runtime
e2e_start_bus || exit 1
dir=$(e2e_scratch)
cp "$1" "$dir/chart"
# A copy whose Qt finds no plugins at all: the Wayland plugin is missing for it.
mkdir "$dir/bare"
cp "$1" "$dir/bare/chart"
printf '[Paths]\nPlugins=%s\n' "$dir/bare/no-plugins" >"$dir/bare/qt.conf"
# A copy whose only plugin is found but cannot be loaded: it needs a library that does not exist.
mkdir -p "$dir/broken/plugins/platforms"
cp "$1" "$dir/broken/chart"
printf '[Paths]\nPlugins=%s\n' "$dir/broken/plugins" >"$dir/broken/qt.conf"
plugins=$(qtpaths6 --query QT_INSTALL_PLUGINS 2>/dev/null) || plugins=/usr/lib/x86_64-linux-gnu/qt6/plugins
cp "$plugins/platforms/libqminimal.so" "$dir/broken/plugins/platforms/"
patchelf --add-needed libchart-absent.so.1 "$dir/broken/plugins/platforms/libqminimal.so"

no_display='chart: cannot open a display: no window system is reachable'
# Each case: program|environment (words for env)|the last line on stderr|how many lines it has
# (or "more" when Qt's messages come first).
cases=(
  "chart|QT_QPA_PLATFORM=nosuchplugin|chart: the window system plugin \"nosuchplugin\" could not be found|1"
  "bare/chart|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=wayland-0|chart: the window system plugin \"wayland\" could not be found|1"
  "bare/chart|QT_QPA_PLATFORM=xcb DISPLAY=:0|chart: the window system plugin \"xcb\" could not be found|1"
  "broken/chart|QT_QPA_PLATFORM=minimal|chart: the window system plugin \"minimal\" could not be loaded|1"
  "chart|QT_QPA_PLATFORM=xcb|$no_display|1"
  "chart|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere|$no_display|1"
  "chart|QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=nowhere|$no_display|1"
  "chart|QT_QPA_PLATFORM=nosuchplugin QT_DEBUG_PLUGINS=0|chart: the window system plugin \"nosuchplugin\" could not be found|1"
  "chart|QT_QPA_PLATFORM=nosuchplugin QT_LOGGING_RULES=qt.qpa.*=true|chart: the window system plugin \"nosuchplugin\" could not be found|more"
  "chart|QT_QPA_PLATFORM=xcb QT_DEBUG_PLUGINS=1|$no_display|more"
  "chart|QT_QPA_PLATFORM=nosuchplugin QT_DEBUG_PLUGINS=1|chart: the window system plugin \"nosuchplugin\" could not be found|more"
  "broken/chart|QT_QPA_PLATFORM=minimal QT_DEBUG_PLUGINS=1|chart: the window system plugin \"minimal\" could not be loaded|more"
)
for case in "${cases[@]}"; do
  IFS='|' read -r program environment line lines <<<"$case"
  # shellcheck disable=SC2086
  (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_LOGGING_RULES -u QT_DEBUG_PLUGINS \
    $environment "./$program" 2>"$dir/stderr" </dev/null)
  code=$?
  count=$(wc -l <"$dir/stderr")
  ((count > 1)) && count=more
  e2e_expect "$environment: exit code" "$code" 217
  e2e_expect "$environment: the last line" "$(tail -n 1 "$dir/stderr")" "$line"
  e2e_expect "$environment: lines on stderr" "$count" "$lines"
  cp "$dir/stderr" "$dir/stderr.${environment//[^a-zA-Z0-9]/_}"
done

# What Qt printed when asked is Qt's own: its plugin search, its warning about the plugin.
shown() { if grep -qF "$1" "$2"; then echo shown; else echo "not shown"; fi; }
e2e_expect "QT_DEBUG_PLUGINS=1 shows Qt's plugin search" \
  "$(shown 'qt.core.plugin.factoryloader: checking directory path' "$dir/stderr.QT_QPA_PLATFORM_xcb_QT_DEBUG_PLUGINS_1")" shown
e2e_expect "QT_DEBUG_PLUGINS=1 shows Qt's word on the display" \
  "$(shown 'qt.qpa.xcb: could not connect to display' "$dir/stderr.QT_QPA_PLATFORM_xcb_QT_DEBUG_PLUGINS_1")" shown
e2e_expect "QT_LOGGING_RULES shows Qt's warning as Qt prints it" \
  "$(shown 'qt.qpa.plugin: Could not find the Qt platform plugin "nosuchplugin" in ""' \
    "$dir/stderr.QT_QPA_PLATFORM_nosuchplugin_QT_LOGGING_RULES_qt_qpa___true")" shown
e2e_expect "no core file" "$(ls "$dir" | grep -c core)" 0
e2e_finish
