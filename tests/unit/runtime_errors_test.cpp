/*
 * Raises each code from 1 to 2000 through RaiseRunError and compares the dynamic type and text of
 * what is thrown with a table written out by hand. Raise catches the exception and flattens it
 * into a plain Raised value, so the tests compare fields and need no handlers of their own.
 * Further tests pin the padding of unknown codes and the identity of the memory errors. The last
 * one sets the global InOutRes and calls CheckInOut, which must throw once per pending code.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <typeindex>

#include "errors/runtime_errors.h"

namespace {

struct Expected {
  std::type_index kind;
  const char* message;
};

// Kind can't be deduced from the argument, so each call names it. typeid(Kind) needs no object, so
// the table is built without making a single exception.
template <class Kind>
Expected E(const char* message) {
  return {typeid(Kind), message};
}

// Every code the two tables list; any other code is the base kind with an "Unknown" message.
const std::map<int, Expected>& Table() {
  // Built once and returned by reference: the lookup compares an iterator from one call with end()
  // from another, which is valid only when both come from the same map.
  static const std::map<int, Expected> table = {
      {2, E<EInOutError>("File not found")},
      {3, E<EInOutError>("Invalid filename")},
      {4, E<EInOutError>("Too many open files")},
      {5, E<EInOutError>("Access denied")},
      {6, E<EInOutError>("Invalid file handle")},
      {15, E<EInOutError>("Invalid drive specified")},
      {100, E<EInOutError>("Read past end of file")},
      {101, E<EInOutError>("Disk Full")},
      {102, E<EInOutError>("File not assigned")},
      {103, E<EInOutError>("File not open")},
      {104, E<EInOutError>("File not open for input")},
      {105, E<EInOutError>("File not open for output")},
      {106, E<EInOutError>("Invalid input")},
      {1, E<EOutOfMemory>("Out of memory")},
      {200, E<EDivByZero>("Division by zero")},
      {201, E<ERangeError>("Range check error")},
      {203, E<EOutOfMemory>("Out of memory")},
      {204, E<EInvalidPointer>("Invalid pointer operation")},
      {205, E<EOverflow>("Floating point overflow")},
      {206, E<EOverflow>("Floating point underflow")},
      {207, E<EInvalidOp>("Invalid floating point operation")},
      {211, E<EAbstractError>("Abstract method called")},
      {212, E<EExternalException>("External exception")},
      {214, E<EBusError>("Bus error or misaligned data access")},
      {215, E<EIntOverflow>("Arithmetic overflow")},
      {216, E<EAccessViolation>("Access violation")},
      {217, E<EControlC>("Control-C hit")},
      {218, E<EPrivilege>("Privileged instruction")},
      {219, E<EInvalidCast>("Invalid type cast")},
      {220, E<EVariantError>("Invalid variant type cast")},
      {221, E<EVariantError>("Invalid variant operation")},
      {222, E<EVariantError>("No variant method call dispatch")},
      {223, E<EVariantError>("Variant array cannot be created")},
      {224, E<EVariantError>("Variant doesn't contain an array")},
      {225, E<EVariantError>("Variant array bounds error")},
      {227, E<EAssertionFailed>("Assertion failed")},
      {228, E<EIntfCastError>("Interface not supported")},
      {229, E<ESafecallException>("Exception in safecall method")},
      {231, E<EConvertError>("iconv error")},
      {232, E<ENoThreadSupport>("Threads not supported. Recompile program with thread driver.")},
      {233, E<ENoWideStringSupport>("SIGQUIT signal received.")},
      {234, E<ENoWideStringSupport>(
                "Widestring manager not available. Recompile program with appropriate manager.")},
  };
  return table;
}

// The defaults mark what did not happen: kind void means nothing was thrown, io_code -1 means it
// was no EInOutError, and shared null means it was not thrown as a pointer.
struct Raised {
  std::type_index kind = typeid(void);
  std::string message;
  int32_t io_code = -1;
  const Exception* shared = nullptr;  // set when a start-up object was raised
};

// A handler for a reference does not catch a thrown pointer, so the start-up objects need the
// first handler. EInOutError has to stand before its base Exception, or ErrorCode would be lost.
Raised Raise(int code) {
  Raised r;
  try {
    RaiseRunError(code);
  } catch (Exception* e) {
    // Dereferenced on purpose: typeid(e) would give the pointer's type, the same for each object.
    r.kind = typeid(*e);
    r.message = e->Message();
    // Kept for comparing addresses only; the object is not owned here and must not be deleted.
    r.shared = e;
  } catch (const EInOutError& e) {
    r.kind = typeid(e);
    r.message = e.Message();
    r.io_code = e.ErrorCode;
  } catch (const Exception& e) {
    r.kind = typeid(e);
    r.message = e.Message();
  }
  return r;
}

TEST(RunTimeErrors, EveryCodeGivesItsKindAndMessage) {
  // Runs far past 234, the highest code listed, and so also tries gaps inside the table such as
  // 202, 226 and 230.
  for (int code = 1; code <= 2000; ++code) {
    const Raised r = Raise(code);
    const auto listed = Table().find(code);
    if (listed == Table().end()) {
      char message[64];
      std::snprintf(message, sizeof message, "Unknown Run-Time error : %03d", code);
      // Equality of type_index asks for Exception itself; a derived kind, which a handler for
      // Exception would accept, fails here.
      EXPECT_EQ(r.kind, std::type_index(typeid(Exception))) << code;
      EXPECT_EQ(r.message, message) << code;
      continue;
    }
    EXPECT_EQ(r.kind, listed->second.kind) << code;
    EXPECT_EQ(r.message, listed->second.message) << code;
    if (listed->second.kind == typeid(EInOutError)) {
      EXPECT_EQ(r.io_code, code);
    }
  }
}

TEST(RunTimeErrors, UnknownCodesShowAtLeastThreeDigits) {
  // Spelled out as literals, so the padding is also checked without the format string used in the
  // loop above.
  EXPECT_EQ(Raise(33).message, "Unknown Run-Time error : 033");
  EXPECT_EQ(Raise(150).message, "Unknown Run-Time error : 150");
  EXPECT_EQ(Raise(1392).message, "Unknown Run-Time error : 1392");
  EXPECT_EQ(Raise(7).message, "Unknown Run-Time error : 007");
  EXPECT_EQ(Raise(64).message, "Unknown Run-Time error : 064");
}

TEST(RunTimeErrors, MemoryErrorsAreTheObjectsMadeAtStartUp) {
  EXPECT_EQ(Raise(1).shared, &OutOfMemoryError());
  EXPECT_EQ(Raise(203).shared, &OutOfMemoryError());
  EXPECT_EQ(Raise(204).shared, &InvalidPointerError());
  EXPECT_EQ(Raise(1).shared, Raise(203).shared);
  // Raising them again and again reuses them; they stay intact.
  EXPECT_EQ(OutOfMemoryError().Message(), "Out of memory");
}

TEST(OutcomeCheck, RaisesThePendingCodeOnceAndClearsIt) {
  InOutRes = 0;
  EXPECT_NO_THROW(CheckInOut());
  // 150 and 64 are not in the table and raise the base kind, the others EInOutError, so the check
  // below asks for their common base. A code raised as a pointer, such as 203, would not match it.
  for (uint16_t code : {2, 5, 101, 106, 150, 64}) {
    InOutRes = code;
    EXPECT_THROW(CheckInOut(), Exception) << code;
    // The call was left by an exception, so the code has to be cleared before the throw; otherwise
    // the next check would raise it again.
    EXPECT_EQ(InOutRes, 0) << code;
    EXPECT_NO_THROW(CheckInOut()) << code;
  }
  InOutRes = 2;
  try {
    CheckInOut();
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.ErrorCode, 2);
    EXPECT_EQ(e.Message(), "File not found");
  }
}

}  // namespace
