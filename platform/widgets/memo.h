// The multi-line text box: editable; Tab leaves it. Its lines are kept so that a list of millions
// of lines is listed, shown and edited at once. The platform's text box derives from it (the
// platform folder's memo/memo.h).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

#include "platform/widgets/control.h"
#include "platform/widgets/line_room.h"

class TMemo;

// The text box's lines.
class TMemoLines {
 public:
  explicit TMemoLines(TMemo& memo) : memo_(memo) {}
  // A new last line, at the very end of the text wherever the caret is, on a line of its own.
  // Inline into the room the box keeps open, else one plain call: the bar chart adds millions of
  // lines one by one.
  void Append(std::string_view line);

 private:
  void AppendOutOfRoom(std::string_view line);

  TMemo& memo_;
};

class TMemo : public TControl {
 public:
  static const TControlClass Class;

  TMemoLines Lines() { return TMemoLines(*this); }

 protected:
  TMemo() = default;

  TLineRoom room_;

 private:
  friend class TMemoLines;
};

inline void TMemoLines::Append(std::string_view line) {
  TLineRoom& room = memo_.room_;
  const size_t n = line.size();
  if (n >= static_cast<size_t>(room.end - room.next)) {
    AppendOutOfRoom(line);
    return;
  }
  char* out = room.next;
  const char* in = line.data();
  if (n - 2 <= 2) {
    // Two to four characters, as most listed values have, as two pairs that overlap when there
    // are three: no branch on the length, which varies from line to line.
    std::memcpy(out, in, 2);
    std::memcpy(out + n - 2, in + n - 2, 2);
    out += n;
  } else {
    for (const char c : line) *out++ = c;
  }
  *out++ = '\n';
  room.next = out;
}
