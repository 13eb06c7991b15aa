// The start-up catch point, the same on every system.
#include <cstdlib>

#include "platform/widgets/application.h"

int TApplication::UnhandledFailure() {
  if (messages_off_ || hook_busy_) std::_Exit(0);
  hook_busy_ = true;
  HandleException(nullptr);
  return messages_off_ ? 0 : 217;
}

int RunProgram(void (*steps)()) {
  TApplication application;
  try {
    steps();
  } catch (...) {
    return application.UnhandledFailure();
  }
  return 0;
}
