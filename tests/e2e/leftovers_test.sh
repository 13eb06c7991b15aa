#!/usr/bin/env bash
# Run after the other end-to-end tests: none of the processes they start (virtual screens, window
# manager, session buses, compositors, the program and its copies) still runs, and none of their
# files is left in the temporary folder.
#   leftovers_test.sh CHART_BINARY
set -u
program=$(realpath "$1")
processes=$(pgrep -af "Xvfb -displayfd|dbus-daemon --session --nofork --address=unix:path=/tmp/chart-e2e|weston .*--socket=chart-test|/tmp/chart-e2e|^$program( |\$)" |
  grep -v "^$$ ")
files=$(ls -d /tmp/chart-e2e.* 2>/dev/null)
failed=0
if [[ -n $processes ]]; then
  echo "FAILED: still running after the end-to-end tests:"
  echo "$processes"
  failed=1
else
  echo "ok: nothing the end-to-end tests started still runs"
fi
if [[ -n $files ]]; then
  echo "FAILED: left in /tmp by the end-to-end tests:"
  echo "$files"
  failed=1
else
  echo "ok: nothing the end-to-end tests made is left in /tmp"
fi
echo "$((2 - failed)) passed, $failed failed"
[[ $failed -eq 0 ]]
