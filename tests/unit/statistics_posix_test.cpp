// The statistics command against the refusals of Linux: permissions, locks of both families, a
// full disk, a file-size limit, a read-only file system.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/file_probe_run.h"
#include "tests/support/lock_holder.h"
#include "tests/support/statistics_fixture.h"

namespace {

TEST_F(Statistics, AReadOnlyResultFileIsRefusedForEveryUser) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  dir_.Write("vistup.txt", "earlier");
  // Permission bits do not stop root at the open, so for root this refusal can't come from the
  // kernel's own check of the mode.
  ASSERT_EQ(chmod(dir_.File("vistup.txt").c_str(), 0444), 0);
  EXPECT_EQ(Run(), "5 Access denied");  // the tests run as root on CI: the superuser too
  EXPECT_EQ(Result(), "earlier");
  // 5 + 7 + 10 = 22, there although the run failed: the result file is opened only after the
  // values are summed.
  EXPECT_EQ(sucet_, 22) << "the whole value file was read first";
}

TEST_F(Statistics, AResultFileHeldByAnotherProcessKeepsItsContent) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  dir_.Write("vistup.txt", "earlier");
  // flock locks and fcntl locks do not see each other on Linux, so a test for one family would
  // miss the other. A read lock counts too, since it excludes a writer.
  for (LockKind kind :
       {LockKind::Flock, LockKind::FcntlWrite, LockKind::FcntlRead, LockKind::Lockf}) {
    LockHolder other(dir_.File("vistup.txt"), kind);
    ASSERT_TRUE(other.holding()) << LockKindName(kind);
    EXPECT_EQ(Run(), "5 Access denied") << LockKindName(kind);
    // The content survives only if the lock is tested before the file is truncated.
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
    // Unlike a refused result file, a locked value file stops the run before the first value is
    // counted.
    EXPECT_EQ(pocet_, 0) << LockKindName(kind) << ": nothing was read";
    EXPECT_EQ(Result(), "earlier") << LockKindName(kind);
  }
}

TEST_F(Statistics, AnyLockAnotherProcessHoldsOnEitherFileIsASharingViolation) {
  const std::string values = "5\r\n7\r\n10\r\n";
  dir_.Write("subor.txt", values);
  for (const char* file : {"subor.txt", "vistup.txt"}) {
    for (LockKind kind : kEveryLockKind) {
      const std::string what = std::string(LockKindName(kind)) + " on " + file;
      // Written anew each round, because the successful run at the end of the round before has
      // replaced it with the worked example.
      dir_.Write("vistup.txt", "earlier");
      {
        // The inner block ends the holder's life, and with it the lock, before the second run. The
        // holder must be another process: fcntl locks never conflict within one.
        LockHolder other(dir_.File(file), kind);
        ASSERT_TRUE(other.holding()) << what;
        EXPECT_EQ(Run(), "5 Access denied") << what;
        EXPECT_EQ(Result(), "earlier") << what << ": the result file keeps its content";
        EXPECT_EQ(ReadFileBytes(dir_.File("subor.txt")), values) << what;
      }
      EXPECT_EQ(Run(), "") << what << ", released";
      EXPECT_EQ(Result(), kWorkedExample) << what << ", released";
    }
  }
}

TEST_F(Statistics, AFullDiskIsCode101AndTheFileIsClosed) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  // /dev/full opens normally and fails each write with "no space left", so the error comes only
  // after a successful open, with no disk to fill.
  ASSERT_EQ(symlink("/dev/full", dir_.File("vistup.txt").c_str()), 0);
  EXPECT_EQ(Run(), "101 Disk Full");
  EXPECT_EQ(vistup_.mode, FileMode::Closed);
  EXPECT_FALSE(vistup_.handle.IsOpen());
}

TEST_F(Statistics, AFileSizeLimitIsCode101AndTheProgramGoesOn) {
  dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
  dir_.Write("vistup.txt", "earlier");
  // The limit applies to the probe alone; set in the test's own process, it would hit the later
  // tests' writes as well.
  const ProbeRun r =
      RunFileProbeScript("cd " + dir_.path() + " && prlimit --fsize=0 {probe} statistics");
  EXPECT_EQ(r.line, "code 101\n") << "SIGXFSZ would end the probe before it prints";
  EXPECT_EQ(r.status, 0);
  // Created as a full disk leaves it: truncated at the open, the text refused at the close.
  EXPECT_EQ(Result(), "");
}

// Refusals the superuser never meets, and a write-protected medium.
TEST_F(Statistics, AFolderWithoutWritePermissionIsRefusedToAnUnprivilegedUser) {
  // 0555 still lets others list and enter the folder, but creating a file in it needs the write
  // bit.
  ASSERT_EQ(chmod(dir_.path().c_str(), 0555), 0);
  dir_.Write("subor.txt", "5\r\n");
  EXPECT_EQ(RunFileProbeUnprivileged("statistics", dir_.path()).line, "code 5\n");
}

TEST_F(Statistics, AReadOnlyFileSystemIsCode150) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting needs root";
  // In a chroot whose root is no mount point, unshare cannot make the mounts private.
  if (std::system("unshare -m true >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no mount namespace can be made here (unshare -m fails, as in a chroot)";
  const std::string mnt = dir_.File("ro");
  ASSERT_EQ(mkdir(mnt.c_str(), 0755), 0);
  // The order matters: the value file has to be written while the tmpfs is still writable, and
  // only then is it remounted read-only. The mounts live in the namespace unshare makes and vanish
  // with its shell, so nothing is unmounted here. The doubled backslashes leave \r\n for printf to
  // turn into a line end.
  const std::string script =
      "unshare -m sh -c \"mount -t tmpfs tmpfs " + mnt + " && printf '5\\r\\n' > " + mnt +
      "/subor.txt && mount -o remount,ro " + mnt + " && cd " + mnt + " && {probe} statistics\"";
  // 150 has no message of its own, so the probe's line is the text for unknown codes, not the
  // "code 5" form seen above.
  EXPECT_EQ(RunFileProbeScript(script).line, "Unknown Run-Time error : 150\n");
}

}  // namespace
