// What a failure that reached a catch point says, whatever the system: its message, or nothing for
// a silent one; and whether it is that memory ran out.
#pragma once

#include <exception>
#include <string>

struct TFailure {
  bool silent;
  std::string message;
};

TFailure FailureOf(const std::exception_ptr& error);
bool IsOutOfMemory(const std::exception_ptr& error);
// The error dialog's text for a failure's message: the message ending in a full stop, then what
// OK and Cancel do, on lines started by carriage returns.
std::string ErrorDialogText(std::string message);
