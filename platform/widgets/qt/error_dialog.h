// The error dialog: modal, the error icon, the text with each carriage return starting a new line,
// and the buttons OK (the default) and Cancel in this order whatever the desktop's convention.
// Escape and the close box answer Cancel.
#pragma once

#include <memory>
#include <string>

class QLabel;
class QPushButton;
class QWidget;
class TAlertDialog;

enum class TDialogAnswer { Ok, Cancel };

// Made once the window system runs and kept: showing it must not depend on resources (memory,
// descriptors, the icon theme) that the failure it reports may have used up.
class TErrorDialog {
 public:
  TErrorDialog();
  ~TErrorDialog();
  TErrorDialog(const TErrorDialog&) = delete;
  TErrorDialog& operator=(const TErrorDialog&) = delete;

  // Shows `text` under `title`, centred over `owner` when there is one, until it is answered.
  TDialogAnswer Show(QWidget* owner, const std::string& title, const std::string& text);

 private:
  std::unique_ptr<TAlertDialog> dialog_;
  QLabel* message_ = nullptr;
  QPushButton* ok_ = nullptr;
};
