// On Windows the layer reports the system's own error numbers, as GetLastError gives them; the
// handle turns them into codes by the one table both systems share.
#include <gtest/gtest.h>
#include <windows.h>

#include "tests/windows/wine.h"

#include <string>
#include <vector>

#include "platform/os/file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/value_reading.h"
#include "textfile/text_file.h"

namespace {

TEST(ErrorNumbers, AreTheSystemsOwn) {
  TempDir dir;
  CreateDirectoryA(dir.File("folder").c_str(), nullptr);
  const std::string read_only = dir.Write("read-only.txt", "earlier");
  ASSERT_TRUE(SetFileAttributesA(read_only.c_str(), FILE_ATTRIBUTE_READONLY));
  const struct {
    const char* what;
    std::string name;
    int reading, writing;
  } cases[] = {
      {"a missing file", dir.File("missing.txt"), ERROR_FILE_NOT_FOUND, 0},
      {"a missing folder", dir.File("missing\\subor.txt"), ERROR_PATH_NOT_FOUND,
       ERROR_PATH_NOT_FOUND},
      {"a folder", dir.File("folder"), ERROR_ACCESS_DENIED, ERROR_ACCESS_DENIED},
      {"a read-only file", read_only, 0,
       // Wine keeps the read-only attribute as the file's Unix permission, which the superuser
       // writes through; Windows refuses every user.
       RunningUnderWineAsSuperuser() ? 0 : ERROR_ACCESS_DENIED},
      {"a name with a wildcard", dir.File("a*b.txt"), ERROR_INVALID_NAME, ERROR_INVALID_NAME},
      {"a name that is not UTF-8", dir.path() + "\\\xff.txt", ERROR_NO_UNICODE_TRANSLATION,
       ERROR_NO_UNICODE_TRANSLATION},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OpenExistingForReading(c.name).error, c.reading) << c.what;
    EXPECT_EQ(CreateForWriting(c.name).error, c.writing) << c.what;
  }
  SetFileAttributesA(read_only.c_str(), FILE_ATTRIBUTE_NORMAL);
  if (!RunningUnderWineAsSuperuser()) {
    EXPECT_EQ(ReadFileBytes(read_only), "earlier");
  }
}

// Numbers the shared table does not map reach the dialog unchanged.
TEST(ErrorNumbers, PassThroughTheHandleUnchanged) {
  TempDir dir;
  const struct {
    const char* what;
    std::string name;
    int code;  // -1: not an input/output error, a code without a text of its own
    const char* message;
  } cases[] = {
      {"missing", dir.File("subor.txt"), 2, "File not found"},
      {"no such folder", dir.File("missing\\subor.txt"), 3, "Invalid filename"},
      {"a folder", dir.path(), 5, "Access denied"},
      {"a wildcard", dir.File("sub?r.txt"), -1, "Unknown Run-Time error : 123"},
  };
  for (const auto& c : cases) {
    const ReadOutcome o = ReadValueFile(c.name);
    EXPECT_EQ(o.code, c.code) << c.what;
    EXPECT_EQ(o.message, c.message) << c.what;
  }
}

// The handle's 256-byte buffer goes through ReadFile and WriteFile in as many calls as it takes.
TEST(ErrorNumbers, AFileLongerThanTheBufferIsReadAndWrittenWhole) {
  TempDir dir;
  std::string values;
  std::vector<int32_t> expected;
  for (int32_t v = -500; v <= 500; v += 3) {
    values += std::to_string(v) + "\r\n";
    expected.push_back(v);
  }
  ASSERT_GT(values.size(), 3 * 256u);
  const ReadOutcome o = ReadValueFile(dir.Write("subor.txt", values));
  EXPECT_EQ(o.code, 0) << o.message;
  EXPECT_EQ(o.values, expected);

  TextFile f;
  AssignFile(f, dir.File("vistup.txt"));
  Rewrite(f);
  for (int32_t v : expected) {
    Write(f, v, 0);
    Writeln(f);
  }
  CloseFile(f);
  EXPECT_EQ(ReadFileBytes(dir.File("vistup.txt")), values);
}

}  // namespace
