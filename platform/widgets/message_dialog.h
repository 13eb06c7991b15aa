// The error dialog: modal, the error icon, the text with each carriage return starting a new line,
// and the buttons OK (the default) and Cancel in this order whatever the desktop's convention.
// Escape and the close box answer Cancel.
#pragma once

#include <string>

class QWidget;

enum class DialogAnswer { Ok, Cancel };

DialogAnswer ShowErrorDialog(QWidget* owner, const std::string& title, const std::string& text);
