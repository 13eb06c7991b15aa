// Reading the value file through the text-file handle, against the plain read loop over the same
// file; and the statistics command over it, against the same loop.
#include <cstdint>
#include <string>

#include "bench/read_values.h"
#include "bench/value_files.h"
#include "bench/windows/plain_read.h"
#include "bench/windows/timing.h"
#include "bench/work_dir.h"
#include "statistics/statistics_command.h"
#include "textfile/text_file.h"

namespace {

// Stores to a volatile must be carried out, so the compiler cannot drop the summing as unused
// work.
volatile int64_t sink;

// The path is worked out by the caller before the clock starts, so only the reading is timed.
double ReadValueFile(const std::string& path) {
  const double start = Now();
  int64_t sum = 0;
  ForEachValue(path, [&sum](int32_t value) { sum += value; });
  sink = sum;
  return MillisecondsSince(start);
}

double TimePlainReadLoop(const std::string& path) {
  const double start = Now();
  sink = PlainReadLoop(path);
  return MillisecondsSince(start);
}

// Entering the folder and making the files' handles come before the clock starts, so the time
// covers the command alone.
double TimeStatistics(long count) {
  EnterFolderWithValues(count);
  TextFile subor, vistup;
  int32_t viska = 0, priemer = 0, sucet = 0, pocet = 0;
  const double start = Now();
  RunStatistics({subor, vistup, viska, priemer, sucet, pocet});
  sink = sucet;
  return MillisecondsSince(start);
}

const Registration registration([] {
  // Each size gets its own three benchmarks, named like "ReadValueFile/10000", and both pairs
  // share that size's plain loop as baseline.
  for (long count : {10'000L, 100'000L, 1'000'000L, 10'000'000L}) {
    const std::string n = "/" + std::to_string(count);
    // Only the largest size, 10,000,000 values, gets 9 runs; the others get 21.
    const int runs = count > 1'000'000 ? 9 : 21;
    RegisterBenchmark("ReadValueFile" + n, runs,
                      [count] { return ReadValueFile(ValueFileOf(count)); });
    RegisterBenchmark("PlainReadLoop" + n, runs,
                      [count] { return TimePlainReadLoop(ValueFileOf(count)); });
    RegisterBenchmark("StatisticsCommand" + n, runs, [count] { return TimeStatistics(count); });
    RegisterPair("ReadValueFile" + n, "PlainReadLoop" + n);
    RegisterPair("StatisticsCommand" + n, "PlainReadLoop" + n);
  }
});

}  // namespace
