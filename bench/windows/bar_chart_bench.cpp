// The bar chart command until the window has been painted (compare with the statistics command on
// the same file), and the memory its value list takes against the list's text.
#include <string>

#include "bench/read_values.h"
#include "bench/windows/chart_window.h"
#include "bench/windows/timing.h"
#include "bench/windows/working_set.h"
#include "bench/work_dir.h"

namespace {

double BarChartCommand(const std::string& name, long count) {
  EnterFolderWithValues(count);
  ChartWindow window;
  const long before = WorkingSetKiB();
  const double start = Now();
  window.ClickBarChart();
  const double elapsed = MillisecondsSince(start);
  const double growth = static_cast<double>(WorkingSetKiB() - before);
  const double text = static_cast<double>(ListedText("subor.txt").size()) / 1024;
  SetCounter(name, "text_KiB", text);
  SetCounter(name, "working_set_growth_KiB", growth);
  SetCounter(name, "working_set_growth_per_text", growth / text);
  return elapsed;
}

const Registration registration([] {
  for (long count : {10'000L, 100'000L, 1'000'000L, 10'000'000L}) {
    const std::string n = "/" + std::to_string(count);
    const std::string name = "BarChartCommand" + n;
    RegisterBenchmark(name, count > 1'000'000 ? 9 : 11,
                      [name, count] { return BarChartCommand(name, count); });
    RegisterPair(name, "StatisticsCommand" + n);
  }
});

}  // namespace
