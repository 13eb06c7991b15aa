// Reading the value file through the text-file handle, against a plain loop that reads the same
// file 256 bytes per read and sums its digits. Also tells the memory the reading took.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "bench/memory.h"
#include "bench/read_values.h"
#include "bench/value_files.h"

namespace {

void BM_ReadValueFile(benchmark::State& state) {
  const std::string& path = ValueFileOf(state.range(0));
  const size_t heap_before = HeapBytesInUse();
  const long rss_before = ResidentKiB();
  int64_t sum = 0;
  for (auto _ : state) ForEachValue(path, [&sum](int32_t value) { sum += value; });
  benchmark::DoNotOptimize(sum);
  state.counters["heap_growth_B"] = static_cast<double>(HeapBytesInUse() - heap_before);
  state.counters["rss_growth_KiB"] = static_cast<double>(ResidentKiB() - rss_before);
}
BENCHMARK(BM_ReadValueFile)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_PlainReadLoop(benchmark::State& state) {
  const std::string& path = ValueFileOf(state.range(0));
  int64_t sum = 0;
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    unsigned char buffer[256];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
      for (ssize_t i = 0; i < n; ++i)
        if (buffer[i] >= '0' && buffer[i] <= '9') sum += buffer[i] - '0';
    close(fd);
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_PlainReadLoop)->Arg(100'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
