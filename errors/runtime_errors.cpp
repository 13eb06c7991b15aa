/*
 * Turns numeric run-time error codes into C++ exceptions by searching two tables, first the
 * input/output codes and then the rest. Codes of the first table become EInOutError with the code
 * kept; those of the second go through a function pointer that throws the matching kind. A code in
 * neither table raises a plain Exception naming the number.
 */
#include "errors/runtime_errors.h"

#include <cstdio>
#include <string>

// Set to a nonzero code by a failed operation and held until it is raised; being global, it holds
// one code at a time.
uint16_t InOutRes = 0;

namespace {

struct InOutEntry {
  int32_t code;
  const char* message;
};

constexpr InOutEntry kInOutMessages[] = {
    {2, "File not found"},
    {3, "Invalid filename"},
    {4, "Too many open files"},
    {5, "Access denied"},
    {6, "Invalid file handle"},
    {15, "Invalid drive specified"},
    {100, "Read past end of file"},
    {101, "Disk Full"},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Invalid input"},
};

// A null result also tells the callers that the code is not an input/output one.
const char* InOutMessage(int32_t code) {
  for (const InOutEntry& e : kInOutMessages)
    if (e.code == code) return e.message;
  return nullptr;
}

// Each instance has the same signature whatever kind it throws, so its address fits the table's
// function pointer.
template <class Kind>
[[noreturn]] void Raise(const char* message) {
  throw Kind(message);
}

[[noreturn]] void RaiseUnknown(int32_t code) {
  char text[48];
  // The number is padded to three digits, so code 7 ends the text with "007". Even the longest int
  // needs 37 bytes with the terminator, within the 48.
  std::snprintf(text, sizeof text, "Unknown Run-Time error : %3.3d", static_cast<int>(code));
  throw Exception(text);
}

// Made when the program starts, before anything can run short of memory.
EOutOfMemory out_of_memory("Out of memory");
EInvalidPointer invalid_pointer("Invalid pointer operation");

}  // namespace

EOutOfMemory& OutOfMemoryError() {
  return out_of_memory;
}
EInvalidPointer& InvalidPointerError() {
  return invalid_pointer;
}

namespace {

// Throws a pointer to the ready-made object, so a handler must catch a pointer such as Exception*;
// one for Exception& does not match. The argument is unused because the object already holds its
// message.
[[noreturn]] void RaiseOutOfMemory(const char*) {
  throw &OutOfMemoryError();
}

[[noreturn]] void RaiseInvalidPointer(const char*) {
  throw &InvalidPointerError();
}

// Every code but the input/output ones: the error kind raised for it, and its message.
struct RunErrorEntry {
  int32_t code;
  void (*raise)(const char* message);
  const char* message;
};

// Codes 1 and 203 both lead to the same out-of-memory object.
constexpr RunErrorEntry kRunErrors[] = {
    {1, RaiseOutOfMemory, "Out of memory"},
    {203, RaiseOutOfMemory, "Out of memory"},
    {204, RaiseInvalidPointer, "Invalid pointer operation"},
    {200, Raise<EDivByZero>, "Division by zero"},
    {201, Raise<ERangeError>, "Range check error"},
    {205, Raise<EOverflow>, "Floating point overflow"},
    {206, Raise<EOverflow>, "Floating point underflow"},
    {207, Raise<EInvalidOp>, "Invalid floating point operation"},
    {211, Raise<EAbstractError>, "Abstract method called"},
    {212, Raise<EExternalException>, "External exception"},
    {214, Raise<EBusError>, "Bus error or misaligned data access"},
    {215, Raise<EIntOverflow>, "Arithmetic overflow"},
    {216, Raise<EAccessViolation>, "Access violation"},
    {217, Raise<EControlC>, "Control-C hit"},
    {218, Raise<EPrivilege>, "Privileged instruction"},
    {219, Raise<EInvalidCast>, "Invalid type cast"},
    {220, Raise<EVariantError>, "Invalid variant type cast"},
    {221, Raise<EVariantError>, "Invalid variant operation"},
    {222, Raise<EVariantError>, "No variant method call dispatch"},
    {223, Raise<EVariantError>, "Variant array cannot be created"},
    {224, Raise<EVariantError>, "Variant doesn't contain an array"},
    {225, Raise<EVariantError>, "Variant array bounds error"},
    {227, Raise<EAssertionFailed>, "Assertion failed"},
    {228, Raise<EIntfCastError>, "Interface not supported"},
    {229, Raise<ESafecallException>, "Exception in safecall method"},
    {231, Raise<EConvertError>, "iconv error"},
    {232, Raise<ENoThreadSupport>, "Threads not supported. Recompile program with thread driver."},
    {233, Raise<ENoWideStringSupport>, "SIGQUIT signal received."},
    {234, Raise<ENoWideStringSupport>,
     "Widestring manager not available. Recompile program with appropriate manager."},
};

}  // namespace

void RaiseRunError(int32_t code) {
  if (const char* message = InOutMessage(code)) {
    // Cleared before the throw, so that the next check does not raise the same failure again, even
    // when the code was passed in directly.
    InOutRes = 0;
    throw EInOutError(message, code);
  }
  for (const RunErrorEntry& e : kRunErrors)
    if (e.code == code) e.raise(e.message);  // every entry raises
  RaiseUnknown(code);
}

// Searches in the same order as RaiseRunError but raises nothing and leaves the pending code
// alone.
const char* RunErrorMessage(int32_t code) {
  if (const char* message = InOutMessage(code)) return message;
  for (const RunErrorEntry& e : kRunErrors)
    if (e.code == code) return e.message;
  return nullptr;
}

void RaisePendingInOut() {
  const uint16_t code = InOutRes;
  // The code is copied and cleared first because the next call never returns, and it clears the
  // pending code only for input/output codes; one such as 200 would otherwise stay pending.
  InOutRes = 0;
  RaiseRunError(code);
}
