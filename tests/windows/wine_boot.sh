# Makes the Wine prefix WINEPREFIX names, with a persistent wineserver of its own; wineboot's
# output goes to the file given. Making a prefix while others are being made on a busy machine
# now and then fails in Wine itself ("could not load kernel32.dll, status c0000135"): the prefix is
# then made again from nothing, up to three times, and what failed is shown.
#   source wine_boot.sh; wine_boot_prefix LOG
wine_boot_prefix() {
  local log=$1 try
  for try in 1 2 3; do
    mkdir -p "$WINEPREFIX"
    wineserver -p
    wineboot -i >"$log" 2>&1 && return 0
    echo "making the Wine prefix failed (try $try of 3):"
    cat "$log"
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
  done
  return 1
}
