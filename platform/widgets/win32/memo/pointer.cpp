// Windows' side of the pointer in the box: its messages, the capture, the click count by the
// double-click time and rectangle, and the autoscroll timer. What a press and a drag do to the
// selection is the core's (TMemoPointer).
#include <cstdlib>
#include <utility>

#include "platform/widgets/win32/memo/caret_places.h"
#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

std::pair<std::ptrdiff_t, std::ptrdiff_t> TMemoWindow::TPlaceWords::WordAt(
    std::ptrdiff_t pos) const {
  const auto [from, to] = WordAround(text_, text_.PlaceOf(pos));
  return {text_.OffsetOf(from), text_.OffsetOf(to)};
}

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
  pointer_x_ = press_x_ = x, pointer_y_ = press_y_ = y;
  pointer_.Press(text_.OffsetOf(PlaceAt(x, y)), -1, words ? 2 : line ? 3 : 1, Held(VK_SHIFT));
  wanted_x_ = -1;
  CaretMoved();
}

void TMemoWindow::Drag(int x, int y) {
  pointer_x_ = x, pointer_y_ = y;
  // Out of the rectangle around the press that the system gives a drag.
  const bool beyond = std::abs(x - press_x_) > GetSystemMetrics(SM_CXDRAG) / 2 ||
                      std::abs(y - press_y_) > GetSystemMetrics(SM_CYDRAG) / 2;
  pointer_.Move(text_.OffsetOf(PlaceAt(x, y)), beyond);
  if (!pointer_.Selecting()) return;
  wanted_x_ = -1;
  CaretMoved();
  // Held above or below the box, the selection goes on growing as the view scrolls.
  RECT client{};
  GetClientRect(Window(window_), &client);
  if (pointer_.SelectionScrolls(y, client.bottom))
    SetTimer(Window(window_), kAutoScrollTimer, kAutoScrollMs, nullptr);
  else
    KillTimer(Window(window_), kAutoScrollTimer);
}

void TMemoWindow::Release(int x, int y) {
  pointer_.Release(text_.OffsetOf(PlaceAt(x, y)));
  CaretMoved();
  if (GetCapture() == Window(window_)) ReleaseCapture();
}

void TMemoWindow::AutoScroll() {
  if (pointer_.Selecting())
    Drag(pointer_x_, pointer_y_);
  else
    KillTimer(Window(window_), kAutoScrollTimer);
}
