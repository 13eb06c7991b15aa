#!/usr/bin/env bash
# Run after the other end-to-end tests: none of the processes they started (virtual screens,
# window manager, session buses, compositors, the program and its copies) still runs, and none of
# their folders is left in /tmp. The build gives its tests a mark, CHART_E2E_MARK in their
# environment, which everything they start inherits, and the harness names its folders with it;
# only what carries this build's mark is looked at, so another program's virtual screen or
# another build's test run is never taken for a leftover.
#   leftovers_test.sh MARK
set -u
mark=$1
passed=0 failed=0
expect() {  # WHAT ACTUAL EXPECTED
  if [[ $2 == "$3" ]]; then
    passed=$((passed + 1))
    echo "ok: $1"
  else
    failed=$((failed + 1))
    echo "FAILED: $1: got '$2', expected '$3'"
  fi
}

# marked PID: the process carries the mark in its environment, or runs in, or from, one of the
# marked folders (which a program started with a cleared environment still does).
marked() {
  local link
  grep -qzx "CHART_E2E_MARK=$mark" "/proc/$1/environ" 2>/dev/null && return 0
  for link in cwd exe; do
    [[ $(readlink "/proc/$1/$link" 2>/dev/null) == /tmp/"$mark".* ]] && return 0
  done
  return 1
}

# The marked processes, one "PID COMMAND LINE" a line; this shell and what it runs carry no mark.
marked_processes() {
  local dir pid
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    marked "$pid" || continue
    echo "$pid $(tr '\0' ' ' <"$dir/cmdline" 2>/dev/null)"
  done
}

# First, that the look finds what it must: a process and a folder made with the mark.
probe_dir=$(mktemp -d "/tmp/$mark.XXXXXX")
CHART_E2E_MARK=$mark sleep 600 &
probe=$!
expect "a process started with the mark is found" "$(marked_processes | awk -v p="$probe" '$1 == p {print "found"}')" found
(cd "$probe_dir" && exec sleep 600) &
probe_cwd=$!
until [[ $(readlink "/proc/$probe_cwd/cwd" 2>/dev/null) == "$probe_dir" ]]; do sleep 0.1; done
expect "a process running in a marked folder is found" "$(marked_processes | awk -v p="$probe_cwd" '$1 == p {print "found"}')" found
kill "$probe" "$probe_cwd"
wait "$probe" "$probe_cwd" 2>/dev/null
rmdir "$probe_dir"

processes=$(marked_processes)
[[ -z $processes ]] || printf 'still running after the end-to-end tests:\n%s\n' "$processes"
expect "nothing the end-to-end tests started still runs" "$(grep -c . <<<"$processes")" 0
files=$(ls -d /tmp/"$mark".* 2>/dev/null)
[[ -z $files ]] || printf 'left in /tmp by the end-to-end tests:\n%s\n' "$files"
expect "nothing the end-to-end tests made is left in /tmp" "$(grep -c . <<<"$files")" 0

echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
