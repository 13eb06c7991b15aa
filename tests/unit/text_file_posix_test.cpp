// The text-file handle against the files and refusals of Linux: locks, permissions, pipes, FIFOs,
// a file changed while it is read, and errno turned into Windows numbers.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "errors/exceptions.h"
#include "platform/os/file.h"
#include "platform/os/os_error.h"
#include "platform/os/posix/errno_error.h"
#include "platform/os/signals.h"
#include "tests/support/file_probe_run.h"
#include "tests/support/lock_holder.h"
#include "tests/support/read_counting.h"
#include "tests/support/temp_dir.h"
#include "tests/support/value_reading.h"
#include "textfile/io_codes.h"
#include "textfile/text_file.h"

namespace {

// Read steps standing in for the system: the first `reads_that_work` reads are real, every later
// one fails with `read_errno`, as a vanished network volume or a broken pipe would.
int reads_that_work = 0;
// An errno value, not a Windows number; FailingRead translates it at each failure.
int read_errno = 0;
// The step is handed only a descriptor, a buffer and a size, so its countdown and its error live
// in the variables above.
TransferResult FailingRead(NativeFile fd, void* buffer, size_t size) {
  if (reads_that_work > 0) {
    --reads_that_work;
    return ReadSome(fd, buffer, size);
  }
  TransferResult r;
  r.error = OsErrorFromErrno(read_errno);
  return r;
}
// Arms the shared countdown and replaces only the read step. Arm it again for each read to be
// tested, because the count is used up as the reads go by.
FileSteps ReadsFailingAfter(int reads, int errno_value) {
  reads_that_work = reads;
  read_errno = errno_value;
  FileSteps steps;
  steps.read = FailingRead;
  return steps;
}

// Read steps that let another program change the file at a known read: before read number
// `change_at_read` (counted from 1), `change` runs on the file's path.
int reads_seen = 0;
int change_at_read = 0;
std::string changed_path;
void (*change)(const std::string& path) = nullptr;
TransferResult ChangingRead(NativeFile fd, void* buffer, size_t size) {
  // The change runs before the real read, so that very read already sees the altered file.
  // Counting starts at 1, so a `change_at_read` of 0 never matches and the null `change` is not
  // called.
  if (++reads_seen == change_at_read) change(changed_path);
  return ReadSome(fd, buffer, size);
}
// Starts the count at zero again, which lets each case name its read from 1. The settings are
// shared, so only one file can be watched at a time.
FileSteps FileChangedAtRead(const std::string& path, int read,
                            void (*what)(const std::string& path)) {
  reads_seen = 0;
  change_at_read = read;
  changed_path = path;
  change = what;
  FileSteps steps;
  steps.read = ChangingRead;
  return steps;
}

TEST(ValueFileOpen, FileHeldByAnotherProcessIsCode5) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n");
  for (LockKind kind : {LockKind::Flock, LockKind::FcntlWrite, LockKind::Lockf}) {
    {
      // The inner block ends the holder's life before the second read, which shows that the
      // refusal came from the lock and leaves the file free for the next kind.
      LockHolder other(path, kind);
      ASSERT_TRUE(other.holding()) << LockKindName(kind);
      const ReadOutcome o = ReadCounting(path);
      EXPECT_EQ(o.code, 5) << LockKindName(kind);
      EXPECT_EQ(o.message, "Access denied") << LockKindName(kind);
    }
    EXPECT_EQ(ReadCounting(path).values, std::vector<int32_t>{5}) << LockKindName(kind);
  }
}

TEST(ValueFileOpen, AnotherReadersReadLockSharesTheFile) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n");
  LockHolder other(path, LockKind::FcntlRead);
  ASSERT_TRUE(other.holding());
  EXPECT_EQ(ReadCounting(path).values, std::vector<int32_t>{5});
}

TEST(ValueFileOpen, UnreadableFileIsCode5ForAnUnprivilegedUser) {
  TempDir dir;
  // Lets the other user pass through the folder, so that the refusal comes from the file's own
  // mode of 0.
  ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
  const std::string path = dir.Write("subor.txt", "5\r\n");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // Run as an unprivileged user because root is not held back by a file's mode.
  const ProbeRun r = RunFileProbeUnprivileged("read " + path);
  EXPECT_EQ(r.line, "code 5\n");
  EXPECT_EQ(r.status, 0);
}

TEST(ValueFileOpen, OpensWithCloseOnExecAndHoldsTheFileAlone) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n");
  TextFile f;
  AssignFile(f, path);
  Reset(f);
  // Without this flag, a program started while the file is open would inherit the descriptor.
  EXPECT_TRUE(fcntl(f.handle.get(), F_GETFD) & FD_CLOEXEC);
  EXPECT_FALSE(CanLockNow(path));
  EXPECT_FALSE(CanLockNow(path, LockKind::FcntlWrite)) << "a writer's lock is refused";
  EXPECT_TRUE(CanLockNow(path, LockKind::FcntlRead)) << "the value file is locked for reading";
  CloseFile(f);
  EXPECT_TRUE(CanLockNow(path));
  EXPECT_TRUE(CanLockNow(path, LockKind::FcntlWrite));
}

TEST(ResultFileWrite, HoldsTheFileAloneInBothLockFamilies) {
  TempDir dir;
  const std::string path = dir.File("vistup.txt");
  TextFile f;
  AssignFile(f, path);
  Rewrite(f);
  // Unlike the value file, the result file refuses even a read lock, since its contents are still
  // to be written.
  for (LockKind kind : {LockKind::Flock, LockKind::FcntlWrite, LockKind::FcntlRead})
    EXPECT_FALSE(CanLockNow(path, kind)) << LockKindName(kind);
  CloseFile(f);
  for (LockKind kind : {LockKind::Flock, LockKind::FcntlWrite, LockKind::FcntlRead})
    EXPECT_TRUE(CanLockNow(path, kind)) << LockKindName(kind);
}

TEST(ValueFileRead, FailedReadGivesTheMappedCodeAfterEarlierValues) {
  TempDir dir;
  std::string bytes;
  for (int i = 0; i < 100; ++i) bytes += "7\r\n";  // 300 bytes: two fills
  const std::string path = dir.Write("subor.txt", bytes);
  // The first fill takes 256 bytes: 85 lines of 3 bytes make 255, and the last byte is the 86th
  // line's digit. The second read then fails with ENETDOWN, which becomes 64, before that word is
  // known to be complete.
  const ReadOutcome o = ReadCounting(path, ReadsFailingAfter(1, ENETDOWN));
  EXPECT_EQ(o.code, -1) << "the network code has no text of its own: base kind";
  EXPECT_EQ(o.message, "Unknown Run-Time error : 064");
  EXPECT_EQ(o.values.size(), 85u);  // the 85 whole lines of the first fill; the 86th is cut
  EXPECT_TRUE(CanLockNow(path));
}

TEST(ValueFileRead, AFileCutShortWhileReadIsCode100WhereItsDataRanOut) {
  std::string lines;
  for (int i = 0; i < 100; ++i) lines += "7\r\n";  // 300 bytes: two fills
  // `read` is the number of the read the change comes before, `values` counts the values
  // delivered, and `variable` is what the variable read into holds at the end. With two bytes
  // left, the variable already holds 7 though no value is counted, because its line never
  // finished.
  const struct {
    const char* what;
    int read;
    void (*change)(const std::string& path);
    int code;
    size_t values;
    int32_t variable;
  } cases[] = {
      {"unchanged", 2, [](const std::string&) {}, 0, 100, 7},
      // The first fill holds 85 whole lines and the 86th value's digit, whose word runs on.
      {"cut to nothing after the first fill", 2,
       [](const std::string& p) { ASSERT_EQ(truncate(p.c_str(), 0), 0); }, 100, 85, 7},
      {"cut to what was read", 2,
       [](const std::string& p) { ASSERT_EQ(truncate(p.c_str(), 256), 0); }, 100, 85, 7},
      // "7\r" is left: the value is stored, and the rest of its line runs out.
      {"cut to two bytes before the first fill", 1,
       [](const std::string& p) { ASSERT_EQ(truncate(p.c_str(), 2), 0); }, 100, 0, 7},
      {"grown after the first fill", 2,
       [](const std::string& p) {
         // O_APPEND puts the three bytes after the 300 there are, so the second fill finds one
         // more line: 101 values, the last of them 9.
         const int fd = open(p.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
         ASSERT_EQ(write(fd, "9\r\n", 3), 3);
         close(fd);
       },
       0, 101, 9},
  };
  for (const auto& c : cases) {
    // A new folder for each case, because the change alters the file itself.
    TempDir dir;
    const std::string path = dir.Write("subor.txt", lines);
    const ReadOutcome o = ReadCounting(path, FileChangedAtRead(path, c.read, c.change));
    EXPECT_EQ(o.code, c.code) << c.what;
    EXPECT_EQ(o.message, c.code == 100 ? "Read past end of file" : "") << c.what;
    EXPECT_EQ(o.values.size(), c.values) << c.what;
    EXPECT_EQ(o.variable, c.variable) << c.what;
    EXPECT_TRUE(CanLockNow(path)) << c.what << ": the file was not released";
  }
}

// EPIPE is the one failure here that is not reported: the very first read fails, so the two lines
// in the file go unseen and the outcome is that of an empty file.
TEST(ValueFileRead, BrokenPipeIsAPlainEndOfData) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n7\r\n");
  const ReadOutcome o = ReadCounting(path, ReadsFailingAfter(0, EPIPE));
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.values.empty());
}

TEST(ValueFileRead, AfterAMalformedWordTheFileIsReleasedAndReadAgainFromItsStart) {
  TempDir dir;
  const std::string path = dir.Write("subor.txt", "5\r\n7\r\n5abc\r\n");
  EXPECT_EQ(ReadCounting(path).code, 106);
  EXPECT_TRUE(CanLockNow(path));
  // The bad line is replaced, and getting 5 and 7 again, not just 9, shows that the second read
  // did not carry on from where the first one stopped.
  dir.Write("subor.txt", "5\r\n7\r\n9\r\n");
  EXPECT_EQ(ReadCounting(path).values, (std::vector<int32_t>{5, 7, 9}));
}

TEST(ValueFileRead, AFifoWithoutWriterIsAnEmptyFileNotAHang) {
  TempDir dir;
  // Opening a FIFO to read normally waits for a writer, and none comes here, so a blocking open
  // would hang the test.
  ASSERT_EQ(mkfifo(dir.File("subor.txt").c_str(), 0600), 0);
  const ReadOutcome o = ReadCounting(dir.File("subor.txt"));
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.values.empty());
}

TEST(ResultFileWrite, AFifoWhoseReaderHasGoneIsCode101) {
  IgnoreWriteSignals();  // as the program does from its start; SIGPIPE would end the tests
  TempDir dir;
  const std::string path = dir.File("vistup.txt");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  // A reader must exist before Rewrite, since a non-blocking open for writing is refused without
  // one. O_NONBLOCK lets this open return although there is no writer yet.
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  TextFile f;
  AssignFile(f, path);
  Rewrite(f);
  // Closed after the open and before the buffer is written out, so the failure falls on the write
  // and not on Rewrite.
  close(reader);
  // The short text stays in the buffer, which is why the error is expected from CloseFile and not
  // from this call.
  Write(f, "priemer je: 7", 0);
  try {
    CloseFile(f);
    ADD_FAILURE() << "a write into a pipe without reader was taken as success";
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 101);
    EXPECT_EQ(e.Message(), "Disk Full");
  }
  EXPECT_FALSE(f.handle.IsOpen());
}

TEST(ErrorNumbers, ErrnoBecomesTheWindowsNumberOfTheSameRefusal) {
  // Several errno values share one number, so the way back is not unique. ENETDOWN's 64 is the
  // number behind the message "Unknown Run-Time error : 064" above, and EPIPE's 109 is the one a
  // read takes as the end of the data.
  const struct {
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
