#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <csignal>
#include <string>
#include <string_view>

#include "platform/os/signals.h"
#include "tests/support/temp_dir.h"

namespace {

// Each run-time error's line, so the test sees which one the trap stood for.
std::string_view LineFor(int run_error) {
  switch (run_error) {
    case 200:
      return "trap 200\n";
    case 207:
      return "trap 207\n";
    case 214:
      return "trap 214\n";
    case 216:
      return "trap 216\n";
    default:
      return "trap other\n";
  }
}

// Real faults, each made by the processor or the system, none raised by hand. The sanitizers
// would report some of them first.
__attribute__((no_sanitize("address", "undefined"))) void WriteThroughNull() {
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
}

void IllegalInstruction() {
  __builtin_trap();
}

__attribute__((no_sanitize("undefined"))) void DivideByZero() {
  volatile int zero = 0;
  volatile int n = 7 / zero;
  (void)n;
}

__attribute__((no_sanitize("undefined"))) void DivideTheLowestByMinusOne() {
  volatile int minus_one = -1;
  volatile int n = INT_MIN / minus_one;
  (void)n;
}

void FloatingPointTrap() {
  feenableexcept(FE_INVALID);
  volatile double zero = 0.0;
  volatile double n = zero / zero;
  (void)n;
}

// An empty file, made by the test ahead of the fault.
std::string empty_file;

// A mapped page past the end of its file.
__attribute__((no_sanitize("address"))) void ReadPastAMappedFile() {
  const int fd = ::open(empty_file.c_str(), O_RDONLY);
  auto* page = static_cast<volatile char*>(mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0));
  volatile char c = page[0];
  (void)c;
}

struct Trap {
  const char* name;
  void (*fault)();
  const char* line;
};

const Trap kTraps[] = {
    {"a write through a null pointer", WriteThroughNull, "trap 216\n"},
    {"an illegal instruction", IllegalInstruction, "trap 216\n"},
    {"an integer division by zero", DivideByZero, "trap 200\n"},
    {"the lowest integer divided by -1", DivideTheLowestByMinusOne, "trap 200\n"},
    {"an invalid floating-point operation", FloatingPointTrap, "trap 207\n"},
    {"a read past the end of a mapped file", ReadPastAMappedFile, "trap 214\n"},
};

TEST(TrapsDeathTest, ATrapEndsTheProgramWithTheLineOfItsRunTimeErrorAndTheCode) {
  const TempDir dir;
  empty_file = dir.Write("empty", "");
  for (const Trap& trap : kTraps) {
    EXPECT_EXIT(
        {
          EndOnTraps(LineFor, 217);
          trap.fault();
        },
        testing::ExitedWithCode(217), std::string("^") + trap.line + "$")
        << trap.name;
  }
}

TEST(TrapsDeathTest, LastWordsTakeATrapOverWhileTheyLiveAndGiveItBackAfter) {
  EXPECT_EXIT(
      {
        EndOnTraps(LineFor, 217);
        LastWords words("chart: the work could not be done\n", 1);
        WriteThroughNull();
      },
      testing::ExitedWithCode(1), "^chart: the work could not be done\n$");
  EXPECT_EXIT(
      {
        EndOnTraps(LineFor, 217);
        // Made and gone again before the fault.
        LastWords("chart: the work could not be done\n", 1);
        WriteThroughNull();
      },
      testing::ExitedWithCode(217), "^trap 216\n$");
}

TEST(TrapsDeathTest, AnAbortIsNoTrap) {
  EXPECT_EXIT(
      {
        EndOnTraps(LineFor, 217);
        std::abort();
      },
      testing::KilledBySignal(SIGABRT), "^$");
}

}  // namespace
