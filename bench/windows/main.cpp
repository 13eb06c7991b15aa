#include "bench/windows/timing.h"

// chart_bench.exe [--runs=N] [NAME...]: runs the benchmarks whose names contain one of the NAMEs.
int main(int argc, char** argv) {
  return RunBenchmarks(argc, argv);
}
