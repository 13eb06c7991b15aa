// One run of the statistics command in a scratch folder of its own, made the working folder as
// the program runs in its own, and left again at the end.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "errors/exceptions.h"
#include "statistics/statistics_command.h"
#include "tests/support/descriptor_count.h"
#include "tests/support/temp_dir.h"
#include "textfile/text_file.h"

inline const std::string kWorkedExample("priemer je: 7\r\nsucet je: 22\r\n");

class Statistics : public testing::Test {
 protected:
  void SetUp() override {
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  // A folder that is a working folder cannot be removed on every system.
  void TearDown() override { std::filesystem::current_path(before_); }

  // Runs the command; returns "" or what it raised ("106 Invalid input", or the message).
  std::string Run() {
    const int before = OpenDescriptorCount();
    std::string raised;
    try {
      RunStatistics({subor_, vistup_, viska_, priemer_, sucet_, pocet_});
    } catch (const EInOutError& e) {
      raised = std::to_string(e.ErrorCode) + " " + e.Message();
    } catch (const EDivByZero& e) {
      raised = std::string("EDivByZero ") + e.what();
    } catch (const Exception& e) {
      raised = e.what();
    }
    EXPECT_EQ(OpenDescriptorCount(), before) << "a descriptor stayed open";
    return raised;
  }
  std::string Result(bool* exists = nullptr) {
    return ReadFileBytes(dir_.File("vistup.txt"), exists);
  }

  TempDir dir_;
  std::filesystem::path before_;
  TextFile subor_, vistup_;
  int32_t viska_ = 0, priemer_ = 0, sucet_ = 0, pocet_ = 0;
};
