// Reading the value file in tests, with a check that the read left no descriptor open.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/descriptor_count.h"
#include "tests/support/temp_dir.h"
#include "tests/support/value_reading.h"

inline std::string ResultBytes(const TempDir& dir) {
  return ReadFileBytes(dir.File("vistup.txt"));
}

// Reads and checks that no descriptor was left open by it.
inline ReadOutcome ReadCounting(const std::string& path, const FileSteps& steps = {}) {
  const int before = OpenDescriptorCount();
  ReadOutcome o = ReadValueFile(path, 12345, steps);
  EXPECT_EQ(OpenDescriptorCount(), before) << "a descriptor stayed open reading " << path;
  return o;
}
