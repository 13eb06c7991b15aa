/*
 * Reads one text file in a single pass, then writes the average and the sum to a second one. All
 * results go through the caller's references, so they outlast the call.
 */
#include "statistics/statistics_command.h"

#include "errors/runtime_errors.h"
#include "textfile/wrap32.h"

void RunStatistics(const StatisticsState& s) {
  s.SUCET = 0;
  s.POCET = 0;
  AssignFile(s.SUBOR, "subor.txt");
  CloseOnExit release_values(s.SUBOR);
  Reset(s.SUBOR);
  while (!Eof(s.SUBOR)) {
    Readln(s.SUBOR, s.VISKA);
    s.SUCET = Wrap32(int64_t{s.SUCET} + s.VISKA);
    s.POCET = Wrap32(int64_t{s.POCET} + 1);
  }
  CloseFile(s.SUBOR);

  // An empty file stops here, before the result file is opened, so an earlier result stays as it
  // was.
  if (s.POCET == 0) RaiseRunError(200);
  // The quotient drops its fraction toward zero: a sum of 22 over 3 values gives 7.
  s.PRIEMER = Wrap32(int64_t{s.SUCET} / int64_t{s.POCET});

  AssignFile(s.VISTUP, "vistup.txt");
  CloseOnExit release_result(s.VISTUP);
  Rewrite(s.VISTUP);
  Write(s.VISTUP, "priemer je: ", 0);
  Write(s.VISTUP, s.PRIEMER, 0);
  Writeln(s.VISTUP);
  Write(s.VISTUP, "sucet je: ", 0);
  Write(s.VISTUP, s.SUCET, 0);
  Writeln(s.VISTUP);
  CloseFile(s.VISTUP);
}
