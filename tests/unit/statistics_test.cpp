#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "errors/exceptions.h"
#include "platform/os/file.h"
#include "statistics/statistics_command.h"
#include "tests/support/descriptor_count.h"
#include "tests/support/file_probe_run.h"
#include "tests/support/lock_holder.h"
#include "tests/support/temp_dir.h"
#include "textfile/text_file.h"

namespace {

const std::string kWorkedExample("priemer je: 7\r\nsucet je: 22\r\n");

// One run of the command in a folder of its own, as the program runs it in its working folder.
class Statistics : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(chdir(dir_.path().c_str()), 0); }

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
  TextFile subor_, vistup_;
  int32_t viska_ = 0, priemer_ = 0, sucet_ = 0, pocet_ = 0;
};

TEST_F(Statistics, WritesTheAverageAndTheSum) {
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
  for (const char* values : {"",
                             "\x1a"
                             "5\r\n"}) {
    dir_.Write("subor.txt", values);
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

TEST_F(Statistics, AReadOnlyResultFileIsRefusedForEveryUser) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  dir_.Write("vistup.txt", "earlier");
  ASSERT_EQ(chmod(dir_.File("vistup.txt").c_str(), 0444), 0);
  EXPECT_EQ(Run(), "5 Access denied");  // the tests run as root on CI: the superuser too
  EXPECT_EQ(Result(), "earlier");
  EXPECT_EQ(sucet_, 22) << "the whole value file was read first";
}

TEST_F(Statistics, AResultFileHeldByAnotherProcessKeepsItsContent) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  dir_.Write("vistup.txt", "earlier");
  for (LockKind kind :
       {LockKind::Flock, LockKind::FcntlWrite, LockKind::FcntlRead, LockKind::Lockf}) {
    LockHolder other(dir_.File("vistup.txt"), kind);
    ASSERT_TRUE(other.holding()) << LockKindName(kind);
    EXPECT_EQ(Run(), "5 Access denied") << LockKindName(kind);
    EXPECT_EQ(Result(), "earlier") << LockKindName(kind);
  }
  EXPECT_EQ(Run(), "");
  EXPECT_EQ(Result(), kWorkedExample) << "released, the file is replaced";
}

TEST_F(Statistics, AValueFileLockedByAWriterIsRefused) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  dir_.Write("vistup.txt", "earlier");
  for (LockKind kind : {LockKind::FcntlWrite, LockKind::Lockf}) {
    LockHolder other(dir_.File("subor.txt"), kind);
    ASSERT_TRUE(other.holding()) << LockKindName(kind);
    EXPECT_EQ(Run(), "5 Access denied") << LockKindName(kind);
    EXPECT_EQ(pocet_, 0) << LockKindName(kind) << ": nothing was read";
    EXPECT_EQ(Result(), "earlier") << LockKindName(kind);
  }
}

TEST_F(Statistics, AFolderNamedLikeTheResultFileIsRefused) {
  dir_.Write("subor.txt", "5\r\n");
  ASSERT_EQ(mkdir(dir_.File("vistup.txt").c_str(), 0755), 0);
  EXPECT_EQ(Run(), "5 Access denied");
}

TEST_F(Statistics, AFullDiskIsCode101AndTheFileIsClosed) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  ASSERT_EQ(symlink("/dev/full", dir_.File("vistup.txt").c_str()), 0);
  EXPECT_EQ(Run(), "101 Disk Full");
  EXPECT_EQ(vistup_.mode, FileMode::Closed);
  EXPECT_FALSE(vistup_.handle.IsOpen());
}

TEST_F(Statistics, AFileSizeLimitIsCode101AndTheProgramGoesOn) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  dir_.Write("vistup.txt", "earlier");
  const ProbeRun r =
      RunFileProbeScript("cd " + dir_.path() + " && prlimit --fsize=0 {probe} statistics");
  EXPECT_EQ(r.line, "code 101\n") << "SIGXFSZ would end the probe before it prints";
  EXPECT_EQ(r.status, 0);
  // Created as a full disk leaves it: truncated at the open, the text refused at the close.
  EXPECT_EQ(Result(), "");
}

// Refusals the superuser never meets, and a write-protected medium.
TEST_F(Statistics, AFolderWithoutWritePermissionIsRefusedToAnUnprivilegedUser) {
  ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0);
  dir_.Write("subor.txt", "5\r\n");
  EXPECT_EQ(RunFileProbeUnprivileged("statistics", dir_.path()).line, "code 5\n");
}

TEST_F(Statistics, AReadOnlyFileSystemIsCode150) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  const std::string mnt = dir_.File("ro");
  ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
  const std::string script =
      "unshare -m sh -c \"mount -t tmpfs tmpfs " + mnt + " && printf '5\\r\\n' > " + mnt +
      "/subor.txt && mount -o remount,ro " + mnt + " && cd " + mnt + " && {probe} statistics\"";
  EXPECT_EQ(RunFileProbeScript(script).line, "Unknown Run-Time error : 150\n");
}

}  // namespace
