// Signals that the system's defaults would end the program with, where a failed call should be
// reported instead.
#pragma once

#include <string_view>

// A write into a pipe whose reader has gone, or past the file-size limit, then fails with EPIPE or
// EFBIG, which the handle reports, rather than killing the program with SIGPIPE or SIGXFSZ.
void IgnoreWriteSignals();

// From here on a processor trap in the program (a fault, a bus error, an illegal or privileged
// instruction, an arithmetic trap) ends it with `code`, once `line_for` has given the line to
// write to standard error for the run-time error the trap stands for (216 for a fault, 200 for a
// division by zero...). `line_for` runs in the signal handler: it may only look up a line made
// ahead.
void EndOnTraps(std::string_view (*line_for)(int run_error), int code);

// While it lives, a fault or an abort does not end the program by its signal: `line` is written
// to standard error and the program ends with `code`. For work that may fail in ways that only
// show as a fault, such as the toolkit's after memory ran out. `line` must outlive it.
class LastWords {
 public:
  LastWords(std::string_view line, int code);
  ~LastWords();
  LastWords(const LastWords&) = delete;
  LastWords& operator=(const LastWords&) = delete;
};
