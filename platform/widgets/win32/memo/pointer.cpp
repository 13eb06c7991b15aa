// Windows' side of the pointer in the box: its messages, the capture, the click count by the
// double-click time and rectangle, the autoscroll timer, the drag of the selection and the drops
// (through drag_drop's OLE objects). What a press, a drag and a drop do to the selection is the
// core's (TMemoPointer).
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
  pointer_.Press(text_.OffsetOf(PlaceAt(x, y)), text_.OffsetOf(PlaceAt(x, y, true)),
                 words  ? 2
                 : line ? 3
                        : 1,
                 Held(VK_SHIFT));
  document_.SetWantedX(-1);
  CaretMoved();
}

void TMemoWindow::Drag(int x, int y) {
  pointer_x_ = x, pointer_y_ = y;
  // Out of the rectangle around the press that the system gives a drag.
  const bool beyond = std::abs(x - press_x_) > GetSystemMetrics(SM_CXDRAG) / 2 ||
                      std::abs(y - press_y_) > GetSystemMetrics(SM_CYDRAG) / 2;
  if (pointer_.Move(text_.OffsetOf(PlaceAt(x, y)), beyond)) {
    StartDrag();
    return;
  }
  if (!pointer_.Selecting()) return;
  document_.SetWantedX(-1);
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
  if (dragging_over_) {
    RECT client{};
    GetClientRect(Window(window_), &client);
    const int direction = TMemoPointer::DragScrollDirection(pointer_y_, client.bottom, row_height_);
    Scroll(direction);
    ShowDropCaret(PlaceAt(pointer_x_, pointer_y_));
    if (direction == 0) KillTimer(Window(window_), kAutoScrollTimer);
  } else if (pointer_.Selecting()) {
    Drag(pointer_x_, pointer_y_);
  } else {
    KillTimer(Window(window_), kAutoScrollTimer);
  }
}

void TMemoWindow::StartDrag() {
  TTextPiece text = pointer_.StartDrag();
  // The drag takes the pointer from here on.
  if (GetCapture() == Window(window_)) ReleaseCapture();
  struct TOut {
    bool& out;
    ~TOut() { out = false; }
  } out = {dragging_out_};
  dragging_out_ = true;
  const TDragDone done = DragText(std::move(text));
  pointer_.DragEnded(done == TDragDone::Moved);
  CaretMoved();
  InvalidateRect(Window(window_), nullptr, FALSE);
}

void TMemoWindow::DragOver(int x, int y) {
  dragging_over_ = true;
  pointer_x_ = x, pointer_y_ = y;
  ShowDropCaret(PlaceAt(x, y));
  RECT client{};
  GetClientRect(Window(window_), &client);
  if (TMemoPointer::DragScrollDirection(y, client.bottom, row_height_) != 0)
    SetTimer(Window(window_), kAutoScrollTimer, kAutoScrollMs, nullptr);
  else
    KillTimer(Window(window_), kAutoScrollTimer);
}

void TMemoWindow::DragLeave() {
  if (dragging_over_) KillTimer(Window(window_), kAutoScrollTimer);
  dragging_over_ = false;
  HideDropCaret();
}

void TMemoWindow::Drop(int x, int y, std::wstring_view text, bool copy) {
  pointer_.Drop(text_.OffsetOf(PlaceAt(x, y)), CoreText(text), dragging_out_, copy);
  document_.SetWantedX(-1);
  CaretMoved();
  InvalidateRect(Window(window_), nullptr, FALSE);
}

// The system caret is the box's while it has the focus; a drag over a box without it makes one
// for as long as it is there.
void TMemoWindow::ShowDropCaret(TTextPlace place) {
  const HWND window = Window(window_);
  if (!drop_caret_) {
    CreateCaret(window, nullptr, 1, row_height_);
    ShowCaret(window);
    drop_caret_ = true;
  }
  const long long row = view_.InView(RowOf(place)).index;
  SetCaretPos(row >= 0 ? XOf(place) : -100,
              row >= 0 ? margin_ + static_cast<int>(row) * row_height_ : -100);
}

void TMemoWindow::HideDropCaret() {
  if (!drop_caret_) return;
  drop_caret_ = false;
  const HWND window = Window(window_);
  if (!focused_) {
    DestroyCaret();
    return;
  }
  CreateCaret(window, nullptr, 1, row_height_);
  PlaceCaret();
  ShowCaret(window);
}
