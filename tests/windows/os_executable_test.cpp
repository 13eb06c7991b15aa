// The executable's path as Windows tells it: a drive, then folders between "\", no "/".
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "platform/os/executable.h"

namespace {

TEST(ExecutablePath, IsTheRunningProgramsWithDriveAndBackslashes) {
  const std::string path = ExecutablePath();
  ASSERT_GE(path.size(), 4u) << path;
  EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(path[0]))) << path;
  EXPECT_EQ(path.substr(1, 2), ":\\") << path;
  EXPECT_EQ(path.find('/'), std::string::npos) << path;
  const size_t last = path.find_last_of("\\:");
  EXPECT_EQ(path.substr(last + 1), "chart_os_tests.exe") << path;
}

}  // namespace
