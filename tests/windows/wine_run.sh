#!/usr/bin/env bash
# Runs a Windows program of the tests under Wine, in the prefix scripts/test-windows made for
# this run.
set -euo pipefail
if [[ -z ${WINEPREFIX:-} || ! -d $WINEPREFIX ]]; then
  echo "wine_run.sh: no Wine prefix; run the Windows tests with scripts/test-windows" >&2
  exit 1
fi
export WINEDEBUG=${WINEDEBUG:--all}
exec wine "$@"
