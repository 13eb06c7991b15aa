#!/usr/bin/env bash
# Input methods in the text box under Wine (input_method_test.cpp): Wine's input method belongs to
# its X11 display driver, so the test program runs on a virtual screen of its own rather than under
# the null driver of the other Windows tests, which has none.
#   input_method_test.sh INPUT_METHOD_TESTS_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1")
wine_start

wine "$exe" >"$E2E_TMP/tests" 2>&1
status=$?
cat "$E2E_TMP/tests"
e2e_expect "the input method's tests pass on a display" "$status" 0
e2e_finish
