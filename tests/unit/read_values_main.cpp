// Reads the value file named by its argument and prints the values and the code raised: the
// reader as another user sees it (the tests run it through setpriv).
#include <cstdio>

#include "tests/support/value_reading.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const ReadOutcome o = ReadValueFile(argv[1]);
  for (int32_t v : o.values) std::printf("%d ", v);
  std::printf("code %d\n", o.code);
  return 0;
}
