// Files are opened with share mode 0: while the program holds one, no other opener gets it, and
// while another holds it, the program does not. Windows calls that a sharing violation (32); the
// handle makes it code 5.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "platform/os/file.h"
#include "tests/support/temp_dir.h"
#include "tests/support/value_reading.h"
#include "textfile/io_codes.h"
#include "textfile/text_file.h"

namespace {

// Another program's handle on the file, opened as most programs open: sharing everything.
class OtherOpener {
 public:
  OtherOpener(const std::string& path, DWORD access)
      : h_(CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)),
        error_(h_ == INVALID_HANDLE_VALUE ? GetLastError() : 0) {}
  ~OtherOpener() {
    if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
  }
  // A copy would close the same handle a second time.
  OtherOpener(const OtherOpener&) = delete;
  OtherOpener& operator=(const OtherOpener&) = delete;
  bool holding() const { return h_ != INVALID_HANDLE_VALUE; }
  DWORD error() const { return error_; }

 private:
  // Declared before error_, and so initialised first: error_ depends on h_ and has to take
  // GetLastError straight after CreateFileA.
  HANDLE h_;
  DWORD error_;
};

// Another process holding the file: a child, never started, that inherited a handle on it, which
// this process then closed.
class OtherProcess {
 public:
  // A failure at either step leaves started_ false, which the test asserts on before it relies on
  // the file being held.
  explicit OtherProcess(const std::string& path) {
    // TRUE makes the handle inheritable; the child gets it only because CreateProcessW is also
    // told to pass handles on.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherited, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return;
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // The child is this test executable again. Suspended, it never runs a test of its own, yet it
    // owns the inherited handle from its creation.
    started_ = CreateProcessW(self, nullptr, nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                              nullptr, &startup, &child_);
    // From here the child's copy alone keeps the file open. Closing ours also keeps a child made
    // later from inheriting it, so each child holds just its own file.
    CloseHandle(h);
  }
  ~OtherProcess() { End(); }
  OtherProcess(const OtherProcess&) = delete;
  OtherProcess& operator=(const OtherProcess&) = delete;
  bool started() const { return started_; }
  // Does nothing the second time, so it may be called before the destructor calls it.
  void End() {
    if (!started_) return;
    TerminateProcess(child_.hProcess, 0);
    // TerminateProcess returns before the process is gone; its handle on the file is released only
    // as it ends, so a caller reopening the file at once depends on this wait.
    WaitForSingleObject(child_.hProcess, 60000);
    CloseHandle(child_.hThread);
    CloseHandle(child_.hProcess);
    started_ = false;
  }

 private:
  PROCESS_INFORMATION child_{};
  bool started_ = false;
};

const DWORD kAccesses[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};

TEST(ShareMode, WhileTheProgramHoldsAFileNoOtherOpenerGetsIt) {
  TempDir dir;
  const std::string values = dir.Write("subor.txt", "5\r\n");
  const std::string result = dir.Write("vistup.txt", "earlier");
  OpenResult reading = OpenExistingForReading(values);
  OpenResult writing = CreateForWriting(result);
  ASSERT_EQ(reading.error, 0);
  ASSERT_EQ(writing.error, 0);
  for (const std::string& path : {values, result}) {
    EXPECT_EQ(OpenExistingForReading(path).error, ERROR_SHARING_VIOLATION) << path;
    EXPECT_EQ(CreateForWriting(path).error, ERROR_SHARING_VIOLATION) << path;
    for (DWORD access : kAccesses) {
      // This opener shares everything, so a refusal can only come from the share mode of the
      // handle the program already has.
      OtherOpener other(path, access);
      EXPECT_FALSE(other.holding()) << path << " " << access;
      EXPECT_EQ(other.error(), static_cast<DWORD>(ERROR_SHARING_VIOLATION)) << path;
    }
  }
}

TEST(ShareMode, AFileAnotherProgramHoldsIsRefusedWithCodeFive) {
  TempDir dir;
  const std::string values = dir.Write("subor.txt", "5\r\n7\r\n");
  const std::string result = dir.Write("vistup.txt", "earlier");
  for (DWORD access : kAccesses) {
    // Opened anew in each round and closed at its end, so that only one kind of access is held at
    // a time.
    OtherOpener on_values(values, access), on_result(result, access);
    ASSERT_TRUE(on_values.holding() && on_result.holding()) << access;
    EXPECT_EQ(OpenExistingForReading(values).error, ERROR_SHARING_VIOLATION) << access;
    EXPECT_EQ(CreateForWriting(result).error, ERROR_SHARING_VIOLATION) << access;
    // The system's 32 becomes the 5 that ReadValueFile reports below, with its message and no
    // values.
    EXPECT_EQ(InOutCodeFromOsError(ERROR_SHARING_VIOLATION), 5);

    const ReadOutcome o = ReadValueFile(values);
    EXPECT_EQ(o.code, 5) << access;
    EXPECT_EQ(o.message, "Access denied") << access;
    EXPECT_TRUE(o.values.empty()) << access;
  }
  // CreateForWriting empties a file it does open, so the refusal has to come before any
  // truncation.
  EXPECT_EQ(ReadFileBytes(result), "earlier") << "a refused result file keeps its content";
}

TEST(ShareMode, AFileHeldByAnotherProcessIsASharingViolationUntilItEnds) {
  TempDir dir;
  const std::string values = dir.Write("subor.txt", "5\r\n");
  const std::string result = dir.Write("vistup.txt", "earlier");
  {
    // Both children are ended, and waited for, where this block closes; the opens after it count
    // on that.
    OtherProcess other_v(values), other_r(result);
    ASSERT_TRUE(other_v.started() && other_r.started());
    EXPECT_EQ(OpenExistingForReading(values).error, ERROR_SHARING_VIOLATION);
    EXPECT_EQ(CreateForWriting(result).error, ERROR_SHARING_VIOLATION);
    // Can be read even now, since the child's handle shares reading and writing; it is the
    // program's demand for sole use that fails above.
    EXPECT_EQ(ReadFileBytes(result), "earlier");
  }
  EXPECT_EQ(OpenExistingForReading(values).error, 0);
  EXPECT_EQ(CreateForWriting(result).error, 0);
}

TEST(ShareMode, ReleasedTheFileIsOpenedAndAnExistingResultFileTruncated) {
  TempDir dir;
  // Longer than what is written later: 23 characters against the 5 of "new" with CR LF, so any
  // remainder of the old text would show.
  const std::string result = dir.Write("vistup.txt", "a longer earlier result");
  {
    OtherOpener other(result, GENERIC_READ);
    ASSERT_TRUE(other.holding());
    EXPECT_EQ(CreateForWriting(result).error, ERROR_SHARING_VIOLATION);
  }
  TextFile f;
  AssignFile(f, result);
  Rewrite(f);
  Write(f, "new", 0);
  Writeln(f);
  CloseFile(f);
  // Read only after CloseFile, as the program's own handle would refuse this opener too.
  EXPECT_EQ(ReadFileBytes(result), "new\r\n");
}

}  // namespace
