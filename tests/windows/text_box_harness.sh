# Shared by the end-to-end tests of the text box under Wine: the Wine harness, window_probe.exe
# (WINE_PROBE, which the test sets) as `probe`, and the clipboard read after keys, as the tests
# read the box's text and selection. Source it.
source "$(dirname "${BASH_SOURCE[0]}")/wine_harness.sh"

probe() { wine "$WINE_PROBE" "$@" 2>/dev/null; }

# clipboard_after KEYS...: what the keys put on the clipboard, once they have put it there.
clipboard_after() {
  probe put "(before)"
  e2e_key "$@"
  e2e_poll "$E2E_LIMIT" clipboard_changed
}
clipboard_changed() {
  local text
  text=$(probe clipboard) && [[ $text != "(before)" ]] && echo "$text"
}

# copied WHAT EXPECTED KEYS...: the keys put EXPECTED on the clipboard.
copied() {
  local what=$1 expected=$2
  shift 2
  probe put "(before)"
  e2e_key "$@"
  e2e_poll_equal "$E2E_LIMIT" "$expected" probe clipboard
  e2e_expect "$what" "$E2E_LAST" "$expected"
}
# text_is WHAT EXPECTED: the whole text is EXPECTED.
text_is() { copied "$1" "$2" ctrl+a ctrl+c; }
