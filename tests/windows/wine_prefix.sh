# A Wine prefix of its own for a run on the harness's virtual screen (tests/e2e/harness.sh,
# sourced first): made in the harness's folder with a wineserver of its own, and stopped before
# the harness removes the folder. Source it, then call wine_start_prefix after e2e_start_display.

source "$(dirname "${BASH_SOURCE[0]}")/wine_boot.sh"

wine_cleanup() {
  [[ -n ${WINEPREFIX:-} && -d $WINEPREFIX ]] && { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; }
  e2e_cleanup
}
trap wine_cleanup EXIT

wine_start_prefix() {
  export WINEPREFIX=$E2E_TMP/prefix WINEARCH=win64 WINEDEBUG=-all HOME=$E2E_TMP/home
  # No browser or .NET runtime to offer to install, no menu entries.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  mkdir -p "$HOME"
  wine_boot_prefix "$E2E_TMP/wineboot.log"
}
