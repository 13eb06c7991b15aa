// The error dialog on Windows: the system's message box, modal, with the error icon, the text
// with each carriage return starting a new line, and OK (the default) and Cancel. Escape and the
// close box answer Cancel. It needs nothing made ahead: the system keeps what it shows.
#pragma once

#include <string>

#include "platform/widgets/win32/control.h"

enum class TDialogAnswer { Ok, Cancel };

class TErrorDialog {
 public:
  // Shows `text` under `title`, owned by `owner` when there is one, until it is answered.
  TDialogAnswer Show(TWindowHandle owner, const std::string& title, const std::string& text);
};
