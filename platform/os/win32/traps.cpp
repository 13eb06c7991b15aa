#include "platform/os/traps.h"

#include <windows.h>

namespace {

void (*reporter)(int32_t) = nullptr;
DWORD reporting_thread = 0;
uintptr_t image_start = 0;
uintptr_t image_end = 0;
void* report_fiber = nullptr;
LONG trapped = 0;
int32_t trap_code = 0;

// The run-time error codes of the traps; control-C exit and any other trap of error severity is
// 217.
int32_t CodeOf(DWORD exception) {
  switch (exception) {
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
    case EXCEPTION_FLT_DIVIDE_BY_ZERO:
      return 200;
    case EXCEPTION_ARRAY_BOUNDS_EXCEEDED:
      return 201;
    case EXCEPTION_STACK_OVERFLOW:
      return 202;
    case EXCEPTION_FLT_OVERFLOW:
      return 205;
    case EXCEPTION_FLT_UNDERFLOW:
    case EXCEPTION_FLT_DENORMAL_OPERAND:
      return 206;
    case EXCEPTION_FLT_INEXACT_RESULT:
    case EXCEPTION_FLT_INVALID_OPERATION:
    case EXCEPTION_FLT_STACK_CHECK:
      return 207;
    case EXCEPTION_INT_OVERFLOW:
      return 215;
    case EXCEPTION_ACCESS_VIOLATION:
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return 216;
    case EXCEPTION_PRIV_INSTRUCTION:
      return 218;
    default:
      return 217;
  }
}

bool ErrorSeverity(DWORD exception) {
  return (exception >> 30) == 3;
}

bool InProgram(const void* address) {
  const auto at = reinterpret_cast<uintptr_t>(address);
  return at >= image_start && at < image_end;
}

[[noreturn]] void End(UINT code) {
  TerminateProcess(GetCurrentProcess(), code);
  for (;;) {
  }
}

void WINAPI Report(void*) {
  reporter(trap_code);
  End(217);
}

// The trapped stack may have no room left, and what it holds is never returned to: the report
// runs on a fiber of its own, on the same thread, so that the windows it owns stay its.
[[noreturn]] void Trap(DWORD exception) {
  if (InterlockedExchange(&trapped, 1) != 0) End(217);
  trap_code = CodeOf(exception);
  SwitchToFiber(report_fiber);
  End(217);
}

// First, before any handler of the code that trapped: a fault in the program is the program's.
// Elsewhere the system's and the drivers' own handlers may expect it, so it is theirs first.
LONG CALLBACK FirstChance(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& record = *pointers->ExceptionRecord;
  if (!ErrorSeverity(record.ExceptionCode) || GetCurrentThreadId() != reporting_thread)
    return EXCEPTION_CONTINUE_SEARCH;
  if (record.ExceptionCode == EXCEPTION_STACK_OVERFLOW || InProgram(record.ExceptionAddress))
    Trap(record.ExceptionCode);
  return EXCEPTION_CONTINUE_SEARCH;
}

LONG WINAPI LastChance(EXCEPTION_POINTERS* pointers) {
  const DWORD exception = pointers->ExceptionRecord->ExceptionCode;
  if (ErrorSeverity(exception) && GetCurrentThreadId() == reporting_thread) Trap(exception);
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void ReportTraps(void (*report)(int32_t code)) {
  reporter = report;
  if (report_fiber != nullptr) return;  // in place already
  reporting_thread = GetCurrentThreadId();
  const auto* image = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
  const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
  const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos->e_lfanew);
  image_start = reinterpret_cast<uintptr_t>(image);
  image_end = image_start + nt->OptionalHeader.SizeOfImage;
  // A thread that is a fiber already stays the one it is.
  if (ConvertThreadToFiber(nullptr) == nullptr && GetLastError() != ERROR_ALREADY_FIBER) return;
  report_fiber = CreateFiberEx(64 << 10, 1 << 20, FIBER_FLAG_FLOAT_SWITCH, Report, nullptr);
  if (report_fiber == nullptr) return;
  AddVectoredExceptionHandler(1, FirstChance);
  SetUnhandledExceptionFilter(LastChance);
}
