// The text-file handle on every system: opening, the outcome of a failed call, writing out the
// buffer, closing.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "platform/os/file.h"
#include "platform/os/os_error.h"
#include "tests/support/read_counting.h"
#include "tests/support/temp_dir.h"
#include "textfile/decimal_text.h"
#include "textfile/io_codes.h"
#include "textfile/text_file.h"

namespace {

#ifdef _WIN32
// Drives TextFile through its life on real files in a temporary folder: AssignFile binds a path,
// Rewrite creates the file, Write and Writeln fill a buffer, and CloseFile writes it out and
// releases the descriptor. Reading is tested through ReadCounting, which returns the code, message
// and values of one pass. A replaced close step makes the last call fail on purpose, and its
// counter is shared, so a test sets it to zero before the close it watches.
const std::string kSeparator = "\\";
#else
const std::string kSeparator = "/";
#endif

// A close that reports a delayed write error, after really closing.
int closes_seen = 0;
int FailingClose(NativeFile fd) {
  ++closes_seen;
  CloseDescriptor(fd);
  return os_error::kIoDevice;
}

TEST(ValueFileOpen, MissingFileIsCode2) {
  TempDir dir;
  const ReadOutcome o = ReadCounting(dir.File("subor.txt"));
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.message, "File not found");
  EXPECT_EQ(o.variable, 12345);
}

TEST(ValueFileOpen, AFileInPlaceOfAFolderIsCode3) {
  TempDir dir;
  // "no" is a plain file, so the path below it asks for a folder that is not one; this is told
  // apart from a missing file, which is code 2.
  dir.Write("no", "");
  EXPECT_EQ(ReadCounting(dir.File("no") + kSeparator + "subor.txt").code, 3);
}

TEST(ValueFileOpen, DirectoryIsCode5) {
  TempDir dir;
  ASSERT_TRUE(std::filesystem::create_directory(dir.File("subor.txt")));
  const ReadOutcome o = ReadCounting(dir.File("subor.txt"));
  EXPECT_EQ(o.code, 5);
  EXPECT_EQ(o.message, "Access denied");
}

TEST(ResultFileWrite, TheTextReachesTheFileInOneWriteAtClose) {
  TempDir dir;
  TextFile f;
  AssignFile(f, dir.File("vistup.txt"));
  Rewrite(f);
  Write(f, "priemer je: ", 0);
  Write(f, -12, 0);
  Writeln(f);
  // The 17 bytes so far (12 of text, 3 for -12 and the CR LF) are still in the buffer; only the
  // file's creation has reached the disk.
  EXPECT_EQ(std::filesystem::file_size(dir.File("vistup.txt")), 0u)
      << "nothing is written before the close";
  // The last argument is a least width, filled with blanks on the left: "ab" in 5 gives three
  // blanks and "ab", while 0 adds none.
  Write(f, "ab", 5);
  CloseFile(f);
  EXPECT_EQ(ResultBytes(dir), "priemer je: -12\r\n   ab");
}

// Each number of digits, each side of zero, and both ends of the range.
TEST(ResultFileWrite, IntegersAreWrittenAsTheirDecimalText) {
  // The lowest value is written as a subtraction because 2147483648 does not fit an int, and its
  // negation would have a wider type.
  const int32_t values[] = {
      0,    5,     -5,   9,     10,     99,    100,        -100,           999,
      1000, -1000, 9999, 10000, -10000, 12345, 2147483647, -2147483647 - 1};
  TempDir dir;
  TextFile f;
  AssignFile(f, dir.File("vistup.txt"));
  Rewrite(f);
  std::string expected;
  for (const int32_t v : values) {
    Write(f, v, 0);
    Write(f, " ", 0);
    expected += std::to_string(v) + " ";
  }
  CloseFile(f);
  EXPECT_EQ(ResultBytes(dir), expected);
}

// Every value the table's short path writes, each side of zero, and the longer ones about it: the
// same text as the standard library's, with nothing after it taken for part of it.
TEST(DecimalText, IsTheValuesDecimalText) {
  std::vector<int32_t> values = {10001, -10001, 99999, 123456789, 2147483647, -2147483647 - 1};
  for (int32_t v = -10000; v <= 10000; ++v) values.push_back(v);
  for (const int32_t v : values) {
    TDecimalDigits digits;
    // An assertion that ends the test at the first wrong value, as one mistake could otherwise
    // report thousands of them.
    ASSERT_EQ(DecimalText(v, digits), std::to_string(v));
  }
}

TEST(ResultFileWrite, AFullBufferIsWrittenOut) {
  TempDir dir;
  TextFile f;
  AssignFile(f, dir.File("vistup.txt"));
  Rewrite(f);
  const std::string text(600, 'y');
  Write(f, text, 0);
  CloseFile(f);
  EXPECT_EQ(ResultBytes(dir), text);
}

TEST(ResultFileWrite, AFailedCloseIsCode101AndTheFileIsClosed) {
  TempDir dir;
  TextFile f;
  AssignFile(f, dir.File("vistup.txt"));
  Rewrite(f);
  Write(f, "x", 0);
  // Set after Rewrite, so the open and the writing use the system's own steps and only the close
  // fails.
  f.steps.close = FailingClose;
  closes_seen = 0;
  try {
    CloseFile(f);
    ADD_FAILURE() << "a failed close was taken as success";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 101);
  }
  // Closing again after a failure could hit a descriptor number that has since been given to
  // another file, so the count must be exactly one.
  EXPECT_EQ(closes_seen, 1) << "the descriptor was closed more or less than once";
  EXPECT_FALSE(f.handle.IsOpen());
  EXPECT_EQ(f.mode, FileMode::Closed);
  EXPECT_EQ(ResultBytes(dir), "x") << "the buffer was written before the close";
}

TEST(ResultFileWrite, BindingAgainPutsTheSystemsStepsBack) {
  TempDir dir;
  TextFile f;
  AssignFile(f, dir.File("vistup.txt"));
  // This step must not survive the second AssignFile; if it did, the counter would be 1 after the
  // close and CloseFile would throw.
  f.steps.close = FailingClose;
  AssignFile(f, dir.File("vistup.txt"));
  Rewrite(f);
  closes_seen = 0;
  CloseFile(f);
  EXPECT_EQ(closes_seen, 0);
}

TEST(ErrorNumbers, WindowsNumbersBecomeInputOutputCodes) {
  // This range is shifted by 131, so 19 becomes 150 and 31 becomes 162.
  for (int e = 19; e <= 31; ++e) EXPECT_EQ(InOutCodeFromOsError(e), e + 131) << e;
  // 32, 145 and 183 join 5 as code 5, and 112 becomes 101; the others pass unchanged, among them
  // 18 just below the shifted range and 33 just past 32.
  const struct {
    int os, code;
  } cases[] = {{32, 5}, {112, 101}, {145, 5}, {183, 5}, {2, 2},   {3, 3},       {4, 4},
               {5, 5},  {18, 18},   {33, 33}, {64, 64}, {87, 87}, {1117, 1117}, {1921, 1921}};
  for (const auto& c : cases) EXPECT_EQ(InOutCodeFromOsError(c.os), c.code) << c.os;
}

}  // namespace
