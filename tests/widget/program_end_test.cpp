/*
 * Runs a separate probe program once per scenario and checks how it ends, by its exit code and by
 * what it prints. Each test passes a mode word to RunProbe, which starts the probe through the
 * shell, gathers its standard output and turns its wait status into one number. The tests then
 * search that output for the dialog's text and for marks such as "still running", so a crash or
 * exit in the probe can't take the test process down with it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// A `code` of -1 with empty output means the probe could not be started at all.
struct Ended {
  int code = -1;
  std::string out;
};

// Its standard error goes to `errors`, or nowhere.
Ended RunProbe(const std::string& mode, const std::string& program = ERROR_PROBE_PROGRAM,
               const std::string& errors = "/dev/null") {
  Ended e;
  // Program and error path are quoted for the shell, so neither may contain a single quote; `mode`
  // is passed bare.
  FILE* p = popen(("'" + program + "' " + mode + " 2>'" + errors + "'").c_str(), "r");
  if (p == nullptr) return e;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, p) != nullptr) e.out += buffer;
  // Reached only once the output has ended, since closing the pipe earlier could kill a probe that
  // is still writing.
  const int status = pclose(p);
  // A death by signal is moved past the exit codes, which stop at 255: signal 11 gives 1011, so it
  // can't pass for a 0 or 217.
  e.code = WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
  return e;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

const std::string kFileNotFoundDialog =
    "dialog error_probe: File not found.||Press OK to ignore and risk data corruption.|Press "
    "Cancel to kill the program.\n";

TEST(ProgramEnd, CancelEscapeAndTheCloseBoxEndTheProgramWith0) {
  for (const char* mode : {"cancel", "escape", "closebox"}) {
    const Ended e = RunProbe(mode);
    EXPECT_EQ(e.code, 0) << mode;
    EXPECT_TRUE(Has(e.out, kFileNotFoundDialog)) << mode << ": " << e.out;
    EXPECT_TRUE(Has(e.out, "form freed")) << mode << ": the window was not destroyed";
    EXPECT_FALSE(Has(e.out, "still running")) << mode;
  }
}

TEST(ProgramEnd, OkGoesBackToTheEventLoop) {
  const Ended e = RunProbe("ok");
  EXPECT_EQ(e.code, 0);
  EXPECT_TRUE(Has(e.out, kFileNotFoundDialog)) << e.out;
  EXPECT_TRUE(Has(e.out, "still running")) << e.out;
}

TEST(ProgramEnd, TheDialogsTitleIsTheFileNameAsTheSystemDecodesFileNames) {
  TempDir dir;
  const std::string copy = dir.File("grafik\xc3\xb3n");  // UTF-8, as file names are here
  std::filesystem::copy_file(ERROR_PROBE_PROGRAM, copy);
  // The shell can run the copy only if its owner may execute it.
  std::filesystem::permissions(copy, std::filesystem::perms::owner_all);
  const Ended e = RunProbe("ok", copy);
  EXPECT_EQ(e.code, 0);
  EXPECT_TRUE(Has(e.out, "dialog grafik\xc3\xb3n: File not found.")) << e.out;
}

TEST(ProgramEnd, AStartUpFailureShowsTheDialogThenEndsWith217AfterOk) {
  const Ended e = RunProbe("startup-ok");
  EXPECT_EQ(e.code, 217);
  EXPECT_TRUE(Has(e.out, "dialog error_probe: Stream read error")) << e.out;
  EXPECT_FALSE(Has(e.out, "still running"));
}

TEST(ProgramEnd, AStartUpFailureAnsweredWithCancelEndsWith0) {
  const Ended e = RunProbe("startup-cancel");
  EXPECT_EQ(e.code, 0);
  EXPECT_TRUE(Has(e.out, "dialog error_probe:")) << e.out;
}

TEST(ProgramEnd, AFailureBeforeTheWindowSystemStartsShowsNothingAndEndsWith217) {
  const Ended e = RunProbe("before-init");
  EXPECT_EQ(e.code, 217);
  EXPECT_EQ(e.out, "");
}

TEST(ProgramEnd, AFailureWhileTheDialogIsOpenEndsTheProgramWith0) {
  const Ended e = RunProbe("second-failure");
  EXPECT_EQ(e.code, 0);
  EXPECT_TRUE(Has(e.out, kFileNotFoundDialog)) << e.out;
  // First and last match coincide when the word occurs once; they would also agree if it were
  // absent, which the check above rules out.
  EXPECT_EQ(e.out.find("dialog"), e.out.rfind("dialog")) << "a second dialog opened: " << e.out;
  EXPECT_FALSE(Has(e.out, "still running"));
}

// The program ends by a failure it cannot report: one line of its own on standard error, and
// nothing of the runtime's.
TEST(ProgramEnd, AFaultAndAFailureDuringAnOutOfMemoryReportAreEachOneLineAnd217) {
  const struct {
    const char* mode;
    const char* line;
  } cases[] = {
      {"fault", "chart: Access violation\n"},
      {"out-of-memory-twice", "chart: out of memory: the error could not be shown\n"},
  };
  const TempDir dir;
  for (const auto& c : cases) {
    const std::string errors = dir.File(std::string(c.mode) + ".stderr");
    const Ended e = RunProbe(c.mode, ERROR_PROBE_PROGRAM, errors);
    EXPECT_EQ(e.code, 217) << c.mode;
    // Compares the whole file, so one extra line on standard error fails the test.
    EXPECT_EQ(ReadFileBytes(errors), c.line) << c.mode;
    EXPECT_FALSE(Has(e.out, "still running")) << c.mode << ": " << e.out;
  }
}

}  // namespace
