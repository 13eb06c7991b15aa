/*
 * Keeps the registered benchmarks, pairs and counters in process-wide lists and runs the chosen
 * ones from RunBenchmarks. Registration has to come first, since the runner only walks what the
 * lists hold. Each benchmark's median goes into a map that serves both to skip what has already
 * run and to compute the pair ratios at the end.
 */
#include "bench/windows/timing.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

struct Benchmark {
  std::string name;
  int runs;
  MeasuredRun run;
  std::function<void()> finish;
};

// A function-local static is built on first use, so static Registration objects in other files can
// register whatever order they are initialized in.
std::vector<Benchmark>& Benchmarks() {
  static std::vector<Benchmark> all;
  return all;
}

struct Pair {
  std::string program, baseline;
  bool by_turns;
};

std::vector<Pair>& Pairs() {
  static std::vector<Pair> all;
  return all;
}

std::map<std::string, std::map<std::string, double>>& Counters() {
  static std::map<std::string, std::map<std::string, double>> all;
  return all;
}

// With the word "PlainReadLoop/10000" only that name matches, not "PlainReadLoop/100000";
// "PlainReadLoop" matches both.
bool Selected(const std::string& name, const std::vector<std::string>& words) {
  if (words.empty()) return true;
  // A word with a size names that one benchmark; a word without one, all whose names hold it.
  for (const std::string& word : words)
    if (word.find('/') != std::string::npos ? name == word : name.find(word) != std::string::npos)
      return true;
  return false;
}

}  // namespace

void RegisterBenchmark(const std::string& name, int runs, MeasuredRun run,
                       std::function<void()> finish) {
  Benchmarks().push_back({name, runs, std::move(run), std::move(finish)});
}

void RegisterPair(const std::string& program, const std::string& baseline, bool by_turns) {
  Pairs().push_back({program, baseline, by_turns});
}

void SetCounter(const std::string& benchmark, const std::string& counter, double value) {
  Counters()[benchmark][counter] = value;
}

double Now() {
  using namespace std::chrono;
  // The steady clock never goes backwards, so differences hold even if the system time is changed.
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

double MillisecondsSince(double start) {
  return Now() - start;
}

int RunBenchmarks(int argc, char** argv) {
  std::vector<std::string> words;
  int runs = 0;  // as each benchmark asks unless --runs=N
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    // Finding the prefix at position 0 makes this a starts-with test, and 7 is its length. Text
    // that is not a number reads as 0 and is raised to 1, so the list of times is never empty.
    if (word.rfind("--runs=", 0) == 0)
      runs = std::max(1, std::atoi(word.c_str() + 7));
    else
      words.push_back(word);
  }
  std::map<std::string, double> medians;
  std::printf("%-40s %12s %12s %6s\n", "benchmark", "median ms", "fastest ms", "runs");
  // The pointer leads into the vector, so nothing may register a benchmark while the runs go on.
  const auto find = [](const std::string& name) -> const Benchmark* {
    for (const Benchmark& b : Benchmarks())
      if (b.name == name) return &b;
    return nullptr;
  };
  const auto report = [&](const Benchmark& b, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    // Of 21 sorted times this takes index 10, the middle one; of an even count, the upper of the
    // two middle ones.
    const double median = times[times.size() / 2];
    medians[b.name] = median;
    std::printf("%-40s %12.2f %12.2f %6zu\n", b.name.c_str(), median, times.front(), times.size());
    for (const auto& [counter, value] : Counters()[b.name])
      std::printf("    %s = %.1f\n", counter.c_str(), value);
    std::fflush(stdout);
  };
  for (const Benchmark& b : Benchmarks()) {
    // A baseline already run by turns with its program has a median and is skipped here.
    if (!Selected(b.name, words) || medians.count(b.name)) continue;
    // A program and its baseline run by turns, so that what else loads the machine meanwhile
    // weighs on both alike.
    const Benchmark* baseline = nullptr;
    for (const Pair& p : Pairs())
      if (p.by_turns && p.program == b.name && Selected(p.baseline, words) &&
          !medians.count(p.baseline))
        baseline = find(p.baseline);
    // The program's count holds for its baseline as well, so that the two alternate one for one.
    const int count = runs > 0 ? runs : b.runs;
    // A first run fills the caches and is not counted.
    b.run();
    if (baseline != nullptr) baseline->run();
    std::vector<double> times, baseline_times;
    for (int i = 0; i < count; ++i) {
      times.push_back(b.run());
      if (baseline != nullptr) baseline_times.push_back(baseline->run());
    }
    // It runs before the report, so a counter set in it is still printed.
    if (b.finish) b.finish();
    report(b, times);
    if (baseline != nullptr) {
      if (baseline->finish) baseline->finish();
      report(*baseline, baseline_times);
    }
  }
  for (const Pair& pair : Pairs()) {
    const auto p = medians.find(pair.program), q = medians.find(pair.baseline);
    // A pair is printed only if both halves were selected and measured.
    if (p == medians.end() || q == medians.end()) continue;
    std::printf("%s / %s = %.2f\n", pair.program.c_str(), pair.baseline.c_str(),
                p->second / q->second);
  }
  return 0;
}
