// A small timing harness for the Windows build, where no benchmark library is at hand: each
// benchmark is timed run by run, and the harness prints the median and the fastest run of each,
// then each pair's ratio of medians.
#pragma once

#include <functional>
#include <string>

// One measured run; it returns the milliseconds it measured (its own setup left out).
using MeasuredRun = std::function<double()>;

// Registers a benchmark of `runs` runs (one more is made first and not counted); `finish`, when
// given, is called once after them, to free what the runs shared.
void RegisterBenchmark(const std::string& name, int runs, MeasuredRun run,
                       std::function<void()> finish = {});
// Registers a pair: the program's benchmark against its baseline, printed as a ratio. With
// `by_turns`, when both are run, their runs alternate, one of each at a time.
void RegisterPair(const std::string& program, const std::string& baseline, bool by_turns = false);

// A figure a benchmark tells beside its time (the last value set is printed).
void SetCounter(const std::string& benchmark, const std::string& counter, double value);

// Milliseconds since `start`, a value of Now().
double Now();
double MillisecondsSince(double start);

// Runs the benchmarks whose names contain one of the arguments, or that are named by an argument
// with a size (NAME/N) exactly; all without one. Each as many
// times as it was registered with, or N times after an argument --runs=N; returns the exit code.
int RunBenchmarks(int argc, char** argv);

// Registers benchmarks from a file's static objects: static const Registration r([] { ... });
struct Registration {
  explicit Registration(const std::function<void()>& register_them) { register_them(); }
};
