#include "statistics/statistics_command.h"

#include "app/errors/runtime_errors.h"
#include "statistics/text_writer.h"
#include "valuefile/reader.h"

namespace {

// The unit's numbers wrap at 32 bits: sums are taken on the values widened to 64 bits.
int32_t Low32(int64_t v) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

}  // namespace

void RunStatistics(const StatisticsState& s) {
  s.SUCET = 0;
  s.POCET = 0;
  AssignFile(s.SUBOR, "subor.txt");
  CloseOnExit release_values(s.SUBOR);
  Reset(s.SUBOR);
  while (!Eof(s.SUBOR)) {
    Readln(s.SUBOR, s.VISKA);
    s.SUCET = Low32(int64_t{s.SUCET} + s.VISKA);
    s.POCET = Low32(int64_t{s.POCET} + 1);
  }
  CloseFile(s.SUBOR);

  if (s.POCET == 0) RaiseRunError(200);
  s.PRIEMER = Low32(int64_t{s.SUCET} / int64_t{s.POCET});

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
