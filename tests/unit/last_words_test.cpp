/*
 * Raises fatal signals in child processes, as EXPECT_EXIT runs them, and checks how each child
 * ends while a LastWords object lives and after it is gone.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include "platform/os/signals.h"

namespace {

TEST(LastWordsDeathTest, AFaultOrAnAbortWhileTheyLiveIsTheLineAndTheCode) {
  for (int signal : {SIGSEGV, SIGBUS, SIGABRT}) {
    EXPECT_EXIT(
        {
          LastWords words("chart: the work could not be done\n", 217);
          std::raise(signal);
        },
        testing::ExitedWithCode(217), "chart: the work could not be done")
        << signal;
  }
  // When a handler returns, abort still kills the process, so the exit code shows that this one
  // does not return.
  EXPECT_EXIT(
      {
        LastWords words("chart: the work could not be done\n", 217);
        std::abort();
      },
      testing::ExitedWithCode(217), "chart: the work could not be done");
}

TEST(LastWordsDeathTest, AfterwardsTheSystemsDefaultsAreBack) {
  EXPECT_EXIT(
      {
        // Made and gone again before the signal.
        LastWords("chart: the work could not be done\n", 217);
        std::raise(SIGABRT);
      },
      testing::KilledBySignal(SIGABRT), "");
}

}  // namespace
