// The statistics command over the value file, to compare with the plain read loop over the same
// file (BM_PlainReadLoop); and the memory a run takes.
#include <benchmark/benchmark.h>

#include "bench/memory.h"
#include "bench/work_dir.h"
#include "statistics/statistics_command.h"

namespace {

void BM_StatisticsCommand(benchmark::State& state) {
  EnterFolderWithValues(state.range(0));
  TextFile subor, vistup;
  int32_t viska = 0, priemer = 0, sucet = 0, pocet = 0;
  const size_t heap_before = HeapBytesInUse();
  const long rss_before = ResidentKiB();
  for (auto _ : state) RunStatistics({subor, vistup, viska, priemer, sucet, pocet});
  benchmark::DoNotOptimize(sucet);
  state.counters["heap_growth_B"] = static_cast<double>(HeapBytesInUse() - heap_before);
  state.counters["rss_growth_KiB"] = static_cast<double>(ResidentKiB() - rss_before);
}
BENCHMARK(BM_StatisticsCommand)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
