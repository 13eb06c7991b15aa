// The start-up catch point, the same on every system.
#include <cstdlib>
#include <exception>

#include "platform/widgets/application.h"

int TApplication::UnhandledFailure() {
  if (messages_off_ || hook_busy_) std::_Exit(0);
  hook_busy_ = true;
  HandleException(nullptr);
  return messages_off_ ? 0 : 217;
}

int RunProgram(void (*steps)()) {
  // A failure no catch point can stop (one leaving a function that lets none pass) is an abort,
  // without the runtime's own words on it: the program prints nothing but its own lines.
  std::set_terminate([] { std::abort(); });
  TApplication application;
  try {
    steps();
  } catch (...) {
    return application.UnhandledFailure();
  }
  return 0;
}
