// Run-time error codes: the pending input/output code, the outcome check, and the table that
// turns a code into the error raised for it.
#pragma once

#include <cstdint>

#include "errors/exceptions.h"

// The one input/output code pending for the whole program; 0 means none.
extern uint16_t InOutRes;

// Raises the error that the run-time error table gives for `code`. Never returns.
[[noreturn]] void RaiseRunError(int32_t code);

[[noreturn]] void RaisePendingInOut();

// The message the run-time error table gives `code`; nullptr for a code it does not list.
const char* RunErrorMessage(int32_t code);

// Takes the pending code, clears it, and raises it if it was not 0. It follows every file
// operation, so it stays inline.
inline void CheckInOut() {
  if (InOutRes != 0) RaisePendingInOut();
}

// The two error objects that exist from start-up on, so that reporting them allocates nothing.
// They are thrown by address (as `Exception*`), never copied, and no catch point frees them.
EOutOfMemory& OutOfMemoryError();
EInvalidPointer& InvalidPointerError();
