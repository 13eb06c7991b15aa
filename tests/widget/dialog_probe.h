// Reads the error dialog that is open and answers it, as a person would.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QObject>

struct DialogSeen {
  bool shown = false;
  std::string title;
  std::string text;  // as the dialog shows it, one "\n" per line break
  bool has_icon = false;
  bool icon_is_the_error_icon = false;
  std::string first_button, second_button;  // captions, left to right
  bool first_is_default = false;
};

enum class Answer { Ok, Enter, Cancel, Escape, CloseBox, None };

// Once the event loop runs, waits for the modal dialog, records it and answers it, for as long as
// the returned watcher lives.
[[nodiscard]] std::unique_ptr<QObject> AnswerNextDialog(Answer answer, DialogSeen& seen,
                                                        std::function<void()> while_open = {});
