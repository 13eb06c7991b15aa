// Runs a program with a memory limit, the way Windows limits one: in a job object whose limits
// let the process, and the job, commit at most LIMIT MiB. The program is started suspended, put
// in the job and only then let run, so that none of its allocations escapes the limit.
//   memory_job LIMIT_MIB PROGRAM [ARGUMENT...]
// Ends with the program's exit code (125 when it cannot be started). On standard error it says
// whether the job kept the limit, as read back from it: "memory_job: limit kept" or
// "memory_job: limit not kept".
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

// Quotes one argument as the runtime's command-line parser splits it again.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) return argument;
  std::wstring out = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

struct Handle {
  HANDLE h = nullptr;
  ~Handle() {
    if (h != nullptr) CloseHandle(h);
  }
};

bool LimitKept(HANDLE job, SIZE_T limit) {
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION back{};
  if (!QueryInformationJobObject(job, JobObjectExtendedLimitInformation, &back, sizeof back,
                                 nullptr))
    return false;
  const DWORD flags = back.BasicLimitInformation.LimitFlags;
  return (flags & JOB_OBJECT_LIMIT_PROCESS_MEMORY) && (flags & JOB_OBJECT_LIMIT_JOB_MEMORY) &&
         back.ProcessMemoryLimit == limit && back.JobMemoryLimit == limit;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3) {
    std::fputs("usage: memory_job LIMIT_MIB PROGRAM [ARGUMENT...]\n", stderr);
    return 125;
  }
  const SIZE_T limit = static_cast<SIZE_T>(std::wcstoull(argv[1], nullptr, 10)) << 20;
  std::wstring command = Quoted(argv[2]);
  for (int i = 3; i < argc; ++i) command += L" " + Quoted(argv[i]);

  Handle job{CreateJobObjectW(nullptr, nullptr)};
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
  // The program goes when this launcher does, as when the test ends it.
  info.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY |
                                          JOB_OBJECT_LIMIT_JOB_MEMORY |
                                          JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  info.ProcessMemoryLimit = limit;
  info.JobMemoryLimit = limit;
  if (job.h == nullptr ||
      !SetInformationJobObject(job.h, JobObjectExtendedLimitInformation, &info, sizeof info)) {
    std::fprintf(stderr, "memory_job: no job with a memory limit: %lu\n", GetLastError());
    return 125;
  }
  std::fputs(LimitKept(job.h, limit) ? "memory_job: limit kept\n" : "memory_job: limit not kept\n",
             stderr);

  // The program writes where this launcher writes, a program of the GUI subsystem too.
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                      nullptr, &startup, &process)) {
    std::fprintf(stderr, "memory_job: cannot start the program: %lu\n", GetLastError());
    return 125;
  }
  Handle program{process.hProcess}, thread{process.hThread};
  if (!AssignProcessToJobObject(job.h, program.h)) {
    std::fprintf(stderr, "memory_job: cannot put the program in the job: %lu\n", GetLastError());
    TerminateProcess(program.h, 125);
    return 125;
  }
  ResumeThread(thread.h);
  WaitForSingleObject(program.h, INFINITE);
  DWORD code = 125;
  GetExitCodeProcess(program.h, &code);
  return static_cast<int>(code);
}
