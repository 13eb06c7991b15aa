#include "errors/exceptions.h"
#include "platform/widgets/win32/memo/clipboard.h"
#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

namespace {

enum MenuEntry : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };

class TPopupMenu {
 public:
  TPopupMenu() : menu_(CreatePopupMenu()) {
    if (menu_ == nullptr) throw Exception("Error creating window");
  }
  ~TPopupMenu() { DestroyMenu(menu_); }
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;
  void Add(MenuEntry entry, const wchar_t* text, bool enabled) {
    AppendMenuW(menu_, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), entry, text);
  }
  void Separator() { AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr); }
  HMENU Get() const { return menu_; }

 private:
  HMENU menu_;
};

}  // namespace

void TMemoWindow::ContextMenu(int x, int y, bool at_caret) {
  SetFocus(Window(window_));
  POINT p{};
  if (at_caret && GetCaretPos(&p)) {
    p.y += row_height_;
    ClientToScreen(Window(window_), &p);
    x = p.x, y = p.y;
  }
  const bool selected = text_.HasSelection();
  TPopupMenu menu;
  menu.Add(kUndo, L"&Undo", text_.CanUndo());
  menu.Separator();
  menu.Add(kCut, L"Cu&t", selected);
  menu.Add(kCopy, L"&Copy", selected);
  menu.Add(kPaste, L"&Paste", ClipboardHasText());
  menu.Add(kDelete, L"&Delete", selected);
  menu.Separator();
  menu.Add(kSelectAll, L"Select &All", !text_.IsEmpty());
  switch (TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x, y, 0,
                         Window(window_), nullptr)) {
    case kUndo:
      text_.Undo();
      wanted_x_ = -1;
      CaretMoved();
      break;
    case kCut:
      Cut();
      break;
    case kCopy:
      Copy();
      break;
    case kPaste:
      Paste();
      break;
    case kDelete:
      Type({}, TEditKind::Other);
      break;
    case kSelectAll:
      text_.SelectAll();
      CaretMoved();
      break;
    default:
      break;
  }
}
