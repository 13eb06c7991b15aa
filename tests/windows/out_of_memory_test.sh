#!/usr/bin/env bash
# chart.exe running out of memory under Wine: started in a job object that lets it commit a few
# hundred MiB (memory_job, the way Windows limits a program's memory), the bar chart command lists
# a value file whose list needs far more. The error dialog says "Out of memory." (read through
# the Windows API), the lines listed so far show behind it, OK goes on, a second click reports
# again; then Cancel ends with 0, or after OK the window works and closes with 0.
#
# Wine 8 accepts a job's memory limit and keeps none of it, so under Wine a limit on the
# process's data (RLIMIT_DATA) stands in for it: Wine commits memory as private writable
# mappings, which that limit counts, and a commit past it fails as a commit past the limit fails
# on Windows (VirtualAlloc and HeapAlloc return nothing). A limit on the address space would not
# bite: Wine reserves far more of it at start-up than it uses.
#   out_of_memory_test.sh CHART_EXE WINDOW_PROBE_EXE MEMORY_JOB_EXE
set -u
source "$(dirname "$0")/wine_harness.sh"
exe=$(realpath "$1") WINE_PROBE=$(realpath "$2") job=$(realpath "$3")
wine_start

windows_path() { local p=${1//\//\\}; echo "Z:$p"; }
out_of_memory=$(wine_error_dialog "Out of memory.")

e2e_scratch >/dev/null
# 50 million values of -1000000000: the list would need some 600 MB (a byte a character, its
# line break included), about twice the larger limit.
big=$E2E_TMP/big.txt
yes -- $'-1000000000\r' | head -n 50000000 >"$big"

# The text box below its first line, where only listed lines can show: some of it is dark.
lines_shown() {
  e2e_screenshot "$E2E_TMP/memo.png" &&
    [[ $(convert "$E2E_TMP/memo.png" -crop "150x300+$((X + 26))+$((Y + 70))" +repage \
      -colorspace gray -threshold 50% -negate -format '%[fx:round(w*h*mean)]' info:) -gt 100 ]]
}

# LIMIT_MIB ANSWER: the limit, and how the second report is answered (Cancel, or OK).
for case in "256 Cancel" "320 OK"; do
  read -r limit answer <<<"$case"
  cp "$big" "$E2E_SCRATCH/subor.txt"
  launcher=$E2E_TMP/limited
  printf '#!/bin/sh\nexec prlimit --data=%s -- wine "%s" %s "%s" 2>>"%s"\n' \
    $((limit << 20)) "$job" "$limit" "$(windows_path "$exe")" "$E2E_TMP/job.err" >"$launcher"
  chmod +x "$launcher"
  : >"$E2E_TMP/job.err"
  e2e_open "$launcher"
  for run in 1 2; do
    e2e_click $((X + 92)) $((Y + 20))
    # Listing until memory runs out takes seconds on a quiet machine, minutes on a busy one.
    e2e_expect "$limit MiB, click $run: the out-of-memory dialog" \
      "$(E2E_LIMIT=$((E2E_LIMIT * 5)) wine_dialog chart)" "$out_of_memory"
    e2e_expect "$limit MiB, click $run: the program runs on" "$(e2e_running && echo running)" running
    e2e_expect "$limit MiB, click $run: behind the dialog the text box shows the lines listed" \
      "$(e2e_poll "$E2E_LIMIT" lines_shown && echo shown)" shown
    ((run == 2)) && [[ $answer == Cancel ]] && break
    wine_answer chart Return
    wine_wait_dialog_gone chart
    e2e_expect "$limit MiB, click $run: OK closes the dialog" "$?" 0
    e2e_expect "$limit MiB, click $run: OK goes on" "$(e2e_running && echo running)" running
  done
  if [[ $answer == Cancel ]]; then
    wine_answer chart Tab space
    e2e_wait_exit
    e2e_expect "$limit MiB: Cancel ends the program with 0" "$E2E_STATUS" 0
  else
    e2e_works "$limit MiB, after two reports"
    e2e_close
    status=$E2E_STATUS
    # Wine 10 (Debian 13), short of memory, sometimes unmaps the taskbar entry's X window after
    # destroying it as the program ends; Xlib's default handler then ends the process with 1,
    # saying so on standard error. That end is Wine's, after the program ended its windows.
    if ((status == 1 && $(wine_major) >= 10)) &&
      grep -q 'X Error of failed request' "$E2E_TMP/job.err" &&
      grep -q 'X_UnmapWindow' "$E2E_TMP/job.err"; then
      echo "under Wine $(wine_major): the program closed; Wine's X driver then ended it with 1:"
      sed -n '/X Error of failed request/,+2p' "$E2E_TMP/job.err"
      status=0
    fi
    e2e_expect "$limit MiB, after two reports: closing ends the program with 0" "$status" 0
  fi
  e2e_expect "$limit MiB: the program never said it could not show a report" \
    "$(grep -c 'could not be shown' "$E2E_TMP/job.err")" 0
  echo "the job: $(grep -m1 '^memory_job:' "$E2E_TMP/job.err")"
done
e2e_finish
