// The statistics command on every system.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/statistics_fixture.h"

namespace {

// Runs the statistics command on a subor.txt written into the fixture's folder, then checks the
// string Run() returns and the bytes left in vistup.txt. An empty string means success; a failure
// gives a code or class name and its message. The folder and the variables sucet_, pocet_ and
// priemer_ last from one run to the next within a test, which lets a test see what a later run
// replaces and what a failed one keeps.
TEST_F(Statistics, WritesTheAverageAndTheSum) {
  // The average is the wrapped sum divided by the count: -7 + 2 = -5 over 2 gives -2, the empty
  // fourth line makes it 22 / 4 = 5, and 2147483647 + 1 becomes -2147483648 before it is halved.
  // 4294967301 is 2^32 + 5, so 5 is left.
  const struct {
    const char* what;
    std::string values, result;
  } cases[] = {
      {"worked example", "5\r\n7\r\n10\r\n", kWorkedExample},
      {"a trailing empty line counts a 0", "5\r\n7\r\n10\r\n\r\n",
       "priemer je: 5\r\nsucet je: 22\r\n"},
      {"truncated toward zero", "-7\r\n2\r\n", "priemer je: -2\r\nsucet je: -5\r\n"},
      {"one negative value", "-1", "priemer je: -1\r\nsucet je: -1\r\n"},
      {"the sum wraps", "2147483647\r\n1\r\n",
       "priemer je: -1073741824\r\nsucet je: -2147483648\r\n"},
      {"a value enters by its low 32 bits", "4294967301\r\n", "priemer je: 5\r\nsucet je: 5\r\n"},
      {"blanks only are one 0", "   ", "priemer je: 0\r\nsucet je: 0\r\n"},
  };
  for (const auto& c : cases) {
    dir_.Write("subor.txt", c.values);
    EXPECT_EQ(Run(), "") << c.what;
    EXPECT_EQ(Result(), c.result) << c.what;
  }
}

TEST_F(Statistics, TheWorkedExampleIsThese29Bytes) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  const unsigned char bytes[] = {0x70, 0x72, 0x69, 0x65, 0x6D, 0x65, 0x72, 0x20, 0x6A, 0x65,
                                 0x3A, 0x20, 0x37, 0x0D, 0x0A, 0x73, 0x75, 0x63, 0x65, 0x74,
                                 0x20, 0x6A, 0x65, 0x3A, 0x20, 0x32, 0x32, 0x0D, 0x0A};
  const std::string expected(reinterpret_cast<const char*>(bytes), sizeof bytes);
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(Result(), expected);
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(Result(), expected) << "a second run writes the same bytes";
  EXPECT_EQ(sucet_, 22);
  EXPECT_EQ(pocet_, 3);
}

TEST_F(Statistics, ALongerEarlierResultIsTruncated) {
  dir_.Write("vistup.txt", std::string(500, 'x'));
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(Result(), kWorkedExample);
}

TEST_F(Statistics, NoValuesIsADivisionByZeroAndNoResultFile) {
  // The byte 0x1A ends the data, so the 5 after it is not counted. The literal is split because
  // "\x1a5" would be read as one longer hex escape.
  for (const char* values : {"",
                             "\x1a"
                             "5\r\n"}) {
    dir_.Write("subor.txt", values);
    // Without this, a file from an earlier pass could be mistaken for one this run created.
    std::remove(dir_.File("vistup.txt").c_str());
    EXPECT_EQ(Run(), "EDivByZero Division by zero");
    bool exists = true;
    Result(&exists);
    EXPECT_FALSE(exists) << "a result file was created";
  }
}

TEST_F(Statistics, AFailedRunLeavesTheResultFileAsItWas) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  ASSERT_EQ(Run(), "");
  const int32_t average = priemer_;
  for (const char* values : {"", "5\r\n5abc\r\n"}) {
    dir_.Write("subor.txt", values);
    EXPECT_NE(Run(), "") << values;
    EXPECT_EQ(Result(), kWorkedExample) << values;
    EXPECT_EQ(priemer_, average) << "the average holds its last result";
  }
  std::remove(dir_.File("subor.txt").c_str());
  EXPECT_EQ(Run(), "2 File not found");
  EXPECT_EQ(Result(), kWorkedExample);
}

TEST_F(Statistics, AFolderNamedLikeTheResultFileIsRefused) {
  dir_.Write("subor.txt", "5\r\n");
  ASSERT_TRUE(std::filesystem::create_directory(dir_.File("vistup.txt")));
  EXPECT_EQ(Run(), "5 Access denied");
}

}  // namespace
