// The multi-line text box: editable; Tab leaves it. Its lines are kept so that a list of millions
// of lines is listed, shown and edited at once. The platform's text box derives from it (the
// platform folder's memo/memo.h).
#pragma once

#include <string_view>

#include "platform/widgets/control.h"

class TMemo;

// The text box's lines.
class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  // A new last line, at the very end of the text wherever the caret is, on a line of its own.
  // One plain call: the bar chart adds millions of lines one by one.
  void Append(std::string_view line);

 private:
  TMemo& memo_;
};

class TMemo : public TControl {
 public:
  static const TControlClass Class;

  TMemoLines Lines() { return TMemoLines(*this); }

 protected:
  TMemo() = default;
};
