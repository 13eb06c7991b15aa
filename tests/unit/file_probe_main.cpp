// The file side as another user, or on another file system, sees it (the tests run it through
// setpriv and unshare):
//   file_probe read PATH     reads a value file: prints its values and the code raised
//   file_probe statistics    runs the statistics command in the current folder: prints the code
#include <cstdio>
#include <cstring>

#include "errors/exceptions.h"
#include "platform/os/signals.h"
#include "statistics/statistics_command.h"
#include "tests/support/value_reading.h"

int main(int argc, char** argv) {
  IgnoreWriteSignals();  // as the program does from its start
  if (argc == 3 && std::strcmp(argv[1], "read") == 0) {
    const ReadOutcome o = ReadValueFile(argv[2]);
    for (int32_t v : o.values) std::printf("%d ", v);
    std::printf("code %d\n", o.code);
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "statistics") == 0) {
    TextFile subor, vistup;
    int32_t viska = 0, priemer = 0, sucet = 0, pocet = 0;
    try {
      RunStatistics({subor, vistup, viska, priemer, sucet, pocet});
      std::printf("code 0\n");
    } catch (const EInOutError& e) {
      std::printf("code %d\n", e.ErrorCode);
    } catch (const Exception& e) {
      std::printf("%s\n", e.what());
    }
    return 0;
  }
  return 2;
}
