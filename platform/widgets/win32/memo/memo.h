// The multi-line text box on Windows: for now the system's multi-line edit control, editable,
// wrapping at its width, without scroll bars; Tab leaves it.
#pragma once

#include <string_view>

#include "platform/widgets/win32/control.h"

class TMemo;

// The text box's lines.
class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  // A new last line, at the very end of the text wherever the caret is, on a line of its own.
  void Append(std::string_view line);

 private:
  TMemo& memo_;
};

class TMemo : public TControl {
 public:
  static const TControlClass Class;
  explicit TMemo(TForm& owner);

  void SetProperty(const StreamProperty& property) override;
  TWindowHandle Handle() const override { return window_; }
  TMemoLines Lines() { return TMemoLines(*this); }

 private:
  friend class TMemoLines;
  TWindowHandle window_ = nullptr;
};
