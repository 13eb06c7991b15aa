#include "errors/runtime_errors.h"

#include <cstdio>
#include <string>

uint16_t InOutRes = 0;

namespace {

const char* InOutMessage(int32_t code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "Access denied";
    case 6:
      return "Invalid file handle";
    case 15:
      return "Invalid drive specified";
    case 100:
      return "Read past end of file";
    case 101:
      return "Disk Full";
    case 102:
      return "File not assigned";
    case 103:
      return "File not open";
    case 104:
      return "File not open for input";
    case 105:
      return "File not open for output";
    case 106:
      return "Invalid input";
    default:
      return nullptr;
  }
}

template <class Kind>
[[noreturn]] void Raise(const char* message) {
  throw Kind(message);
}

[[noreturn]] void RaiseUnknown(int32_t code) {
  char text[48];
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

void RaiseRunError(int32_t code) {
  if (const char* message = InOutMessage(code)) {
    InOutRes = 0;
    throw EInOutError(message, code);
  }
  switch (code) {
    case 1:
    case 203:
      throw &OutOfMemoryError();
    case 204:
      throw &InvalidPointerError();
    case 200:
      Raise<EDivByZero>("Division by zero");
    case 201:
      Raise<ERangeError>("Range check error");
    case 205:
      Raise<EOverflow>("Floating point overflow");
    case 206:
      Raise<EOverflow>("Floating point underflow");
    case 207:
      Raise<EInvalidOp>("Invalid floating point operation");
    case 211:
      Raise<EAbstractError>("Abstract method called");
    case 212:
      Raise<EExternalException>("External exception");
    case 214:
      Raise<EBusError>("Bus error or misaligned data access");
    case 215:
      Raise<EIntOverflow>("Arithmetic overflow");
    case 216:
      Raise<EAccessViolation>("Access violation");
    case 217:
      Raise<EControlC>("Control-C hit");
    case 218:
      Raise<EPrivilege>("Privileged instruction");
    case 219:
      Raise<EInvalidCast>("Invalid type cast");
    case 220:
      Raise<EVariantError>("Invalid variant type cast");
    case 221:
      Raise<EVariantError>("Invalid variant operation");
    case 222:
      Raise<EVariantError>("No variant method call dispatch");
    case 223:
      Raise<EVariantError>("Variant array cannot be created");
    case 224:
      Raise<EVariantError>("Variant doesn't contain an array");
    case 225:
      Raise<EVariantError>("Variant array bounds error");
    case 227:
      Raise<EAssertionFailed>("Assertion failed");
    case 228:
      Raise<EIntfCastError>("Interface not supported");
    case 229:
      Raise<ESafecallException>("Exception in safecall method");
    case 231:
      Raise<EConvertError>("iconv error");
    case 232:
      Raise<ENoThreadSupport>("Threads not supported. Recompile program with thread driver.");
    case 233:
      Raise<ENoWideStringSupport>("SIGQUIT signal received.");
    case 234:
      Raise<ENoWideStringSupport>(
          "Widestring manager not available. Recompile program with appropriate manager.");
    default:
      RaiseUnknown(code);
  }
}

void RaisePendingInOut() {
  const uint16_t code = InOutRes;
  InOutRes = 0;
  RaiseRunError(code);
}
