// The error dialog: modal, the error icon, the text with each carriage return starting a new line,
// and the buttons OK (the default) and Cancel in this order whatever the desktop's convention.
// Escape and the close box answer Cancel.
#pragma once

#include <memory>
#include <string>

class TForm;

// NotShown: the system could not show it (no memory or handle left for it).
enum class TDialogAnswer { Ok, Cancel, NotShown };

// Made once the window system runs and kept: showing it must not depend on resources (memory,
// descriptors, the icon theme) that the failure it reports may have used up.
class TErrorDialog {
 public:
  TErrorDialog();
  ~TErrorDialog();
  TErrorDialog(const TErrorDialog&) = delete;
  TErrorDialog& operator=(const TErrorDialog&) = delete;

  // Shows `text` under `title`, over `owner` when there is one, until it is answered.
  TDialogAnswer Show(const TForm* owner, const std::string& title, const std::string& text);

 private:
  // What the platform made the dialog of, in its error_dialog.cpp.
  struct TParts;
  std::unique_ptr<TParts> parts_;
};
