/*
 * Checks what a caller sees when a value file can't be opened or read: the system's refusal
 * becomes an error number, that number an input/output code, and the outcome carries the code
 * beside the values read before it. A helper wraps the read and compares the open descriptor
 * count, and several tests then check that the file can be locked again. Injected read failures
 * are state shared with the reader, so they are set before a read and cleared after it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "app/errors/exceptions.h"
#include "platform/os/file.h"
#include "platform/os/os_error.h"
#include "tests/support/lock_holder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/value_reading.h"
#include "valuefile/io_codes.h"
#include "valuefile/reader.h"

namespace {

// Reads and checks that no descriptor was left open by it.
ReadOutcome ReadCounting(const std::string& path) {
  const int before = OpenDescriptorCount();
  ReadOutcome o = ReadValueFile(path);
  // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function has
  // a result.
  EXPECT_EQ(OpenDescriptorCount(), before) << "a descriptor stayed open reading " << path;
  return o;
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
  // A plain file stands where the path needs a folder, so the system answers ENOTDIR, which
  // becomes 3, and not ENOENT, which would become 2.
  dir.Write("no", "");
  EXPECT_EQ(ReadCounting(dir.File("no/subor.txt")).code, 3);
}

TEST(ValueFileOpen, DirectoryIsCode5) {
  TempDir dir;
  ASSERT_EQ(mkdir(dir.File("subor.txt").c_str(), 0755), 0);
  const ReadOutcome o = ReadCounting(dir.File("subor.txt"));
  EXPECT_EQ(o.code, 5);
  EXPECT_EQ(o.message, "Access denied");
}

TEST(ValueFileOpen, FileHeldByAnotherProcessIsCode5) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n");
  {
    // Lives to the end of this block: the file must be let go before the second read, which
    // expects its value.
    LockHolder other(path);
    ASSERT_TRUE(other.holding());
    EXPECT_EQ(ReadCounting(path).code, 5);
  }
  EXPECT_EQ(ReadCounting(path).values, std::vector<int32_t>{5});
}

TEST(ValueFileOpen, UnreadableFileIsCode5ForAnUnprivilegedUser) {
  TempDir dir;
  // The other user must be able to pass through the folder, or the refusal could come from there
  // and the file's own mode would go untested.
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const std::string path = dir.Write("subor.txt", "5\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // Mode 0 does not stop root, so a root run starts the probe under another user id.
  const std::string run =
      geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  FILE* p = popen((run + FILE_PROBE_PROGRAM + " read " + path).c_str(), "r");
  ASSERT_NE(p, nullptr);
  char line[128] = {};
  ASSERT_NE(fgets(line, sizeof line, p), nullptr);
  EXPECT_EQ(pclose(p), 0);
  EXPECT_STREQ(line, "code 5\n");
}

TEST(ValueFileOpen, OpensWithCloseOnExecAndHoldsTheFileAlone) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n");
  TextFile f;
  AssignFile(f, path);
  Reset(f);
  EXPECT_TRUE(fcntl(f.handle.get(), F_GETFD) & FD_CLOEXEC);
  EXPECT_FALSE(CanLockNow(path));
  CloseFile(f);
  EXPECT_TRUE(CanLockNow(path));
}

TEST(ValueFileRead, FailedReadGivesTheMappedCodeAfterEarlierValues) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += "7\r\n";  // 300 bytes: two fills
  const std::string path = dir.Write("subor.txt", bytes);
  // The 1 lets the first fill through and fails the second; the 0 in the next test fails the very
  // first.
  InjectReadFailureForTesting(ENETDOWN, 1);
  const ReadOutcome o = ReadCounting(path);
  InjectReadFailureForTesting(0);
  EXPECT_EQ(o.code, -1) << "the network code has no text of its own: base kind";
  EXPECT_EQ(o.message, "Unknown Run-Time error : 064");
  EXPECT_EQ(o.values.size(), 85u);  // the 85 whole lines of the first fill; the 86th is cut
  EXPECT_TRUE(CanLockNow(path));
}

TEST(ValueFileRead, BrokenPipeIsAPlainEndOfData) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n7\r\n");
  InjectReadFailureForTesting(EPIPE, 0);
  const ReadOutcome o = ReadCounting(path);
  InjectReadFailureForTesting(0);
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.values.empty());
}

TEST(ValueFileRead, AfterAMalformedWordTheFileIsReleasedAndReadAgainFromItsStart) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n7\r\n5abc\r\n");
  EXPECT_EQ(ReadCounting(path).code, 106);
  EXPECT_TRUE(CanLockNow(path));
  dir.Write("subor.txt", "5\r\n7\r\n9\r\n");
  EXPECT_EQ(ReadCounting(path).values, (std::vector<int32_t>{5, 7, 9}));
}

TEST(ValueFileRead, AFifoWithoutWriterIsAnEmptyFileNotAHang) {
  TempDir dir;
  // Opening a FIFO to read normally waits for a writer, so a blocking open would hang here.
  // Without a writer, a non-blocking read returns 0 bytes, the same as the end of a file.
  ASSERT_EQ(mkfifo(dir.File("subor.txt").c_str(), 0600), 0);
  const ReadOutcome o = ReadCounting(dir.File("subor.txt"));
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.values.empty());
}

TEST(ErrorNumbers, WindowsNumbersBecomeInputOutputCodes) {
  // 19 becomes 150 and 31 becomes 162; 18 and 33 in the table below lie just outside this range
  // and stay as they are.
  for (int e = 19; e <= 31; ++e) EXPECT_EQ(InOutCodeFromOsError(e), e + 131) << e;
  const struct {
    int os, code;
  } cases[] = {{32, 5}, {112, 101}, {145, 5}, {183, 5}, {2, 2},   {3, 3},       {4, 4},
               {5, 5},  {18, 18},   {33, 33}, {64, 64}, {87, 87}, {1117, 1117}, {1921, 1921}};
  for (const auto& c : cases) EXPECT_EQ(InOutCodeFromOsError(c.os), c.code) << c.os;
}

TEST(ErrorNumbers, ErrnoBecomesTheWindowsNumberOfTheSameRefusal) {
  const struct {
    // Not named plain errno, which is a macro and would be expanded here.
    int errno_value, os;
  } cases[] = {
      {ENOENT, 2},      {ENOTDIR, 3},       {EMFILE, 4},    {ENFILE, 4},       {EACCES, 5},
      {EPERM, 5},       {EISDIR, 5},        {EBUSY, 32},    {ETXTBSY, 32},     {EROFS, 19},
      {ENOSPC, 112},    {EDQUOT, 112},      {EFBIG, 112},   {ENXIO, 21},       {ENODEV, 21},
      {ESTALE, 64},     {ENOLINK, 64},      {ENETDOWN, 64}, {ENETUNREACH, 64}, {ENETRESET, 64},
      {ECONNRESET, 64}, {ECONNABORTED, 64}, {EPIPE, 109},   {ELOOP, 1921},     {EINVAL, 87},
      {ENOMEM, 8},      {EIO, 1117},        {EXDEV, 31},    {E2BIG, 31},
  };
  for (const auto& c : cases) EXPECT_EQ(OsErrorFromErrno(c.errno_value), c.os) << c.errno_value;
}

}  // namespace
