// The pointer's selection: a press, a double or a triple click, a drag by characters, words or
// lines.
#include <cstdlib>
#include <utility>

#include "platform/widgets/win32/memo/caret_places.h"
#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

namespace {

// The line at `at` with its line break, as the next line starts after it; the last line to its
// end.
std::pair<TTextPlace, TTextPlace> LineAround(const TMemoPlaces& lines, TTextPlace at) {
  if (at.line + 1 < lines.Count()) return {{at.line, 0}, {at.line + 1, 0}};
  return {{at.line, 0}, {at.line, lines.LineLength(at.line)}};
}

}  // namespace

void TMemoWindow::Press(int x, int y, bool words) {
  SetFocus(Window(window_));
  SetCapture(Window(window_));
  const long now = GetMessageTime();
  // A third press soon after a double click, within the double click's rectangle.
  const bool line = !words && double_clicked_ &&
                    static_cast<DWORD>(now - double_click_time_) <= GetDoubleClickTime() &&
                    std::abs(x - double_click_x_) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(y - double_click_y_) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  double_clicked_ = words;
  double_click_time_ = now, double_click_x_ = x, double_click_y_ = y;
  selecting_ = true;
  by_words_ = words;
  by_lines_ = line;
  pointer_x_ = x, pointer_y_ = y;
  const TTextPlace place = PlaceAt(x, y);
  if (words || line) {
    word_ = line ? LineAround(text_, place) : WordAround(text_, place);
    text_.Select(word_.first, word_.second);
    CaretMoved();
  } else {
    MoveTo(place, Held(VK_SHIFT));
  }
}

void TMemoWindow::Drag(int x, int y) {
  pointer_x_ = x, pointer_y_ = y;
  const TTextPlace place = PlaceAt(x, y);
  if (by_words_ || by_lines_) {
    const auto [from, to] = by_lines_ ? LineAround(text_, place) : WordAround(text_, place);
    if (place < word_.first)
      text_.Select(word_.second, from);
    else
      text_.Select(word_.first, std::max(to, word_.second));
    CaretMoved();
  } else {
    MoveTo(place, true);
  }
  // Held above or below the box, the selection goes on growing as the view scrolls.
  RECT client{};
  GetClientRect(Window(window_), &client);
  if (y < 0 || y >= client.bottom)
    SetTimer(Window(window_), kAutoScrollTimer, kAutoScrollMs, nullptr);
  else
    KillTimer(Window(window_), kAutoScrollTimer);
}
