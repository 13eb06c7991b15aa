/*
 * Shows the box's context menu and runs the command picked from it. MemoMenu decides the entries
 * and which are enabled; here they get labels and ids, and the id the menu returns is turned back
 * into a command for commands_.
 */
#include "errors/exceptions.h"
#include "platform/widgets/memo/menu_model.h"
#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

namespace {

class TPopupMenu {
 public:
  TPopupMenu() : menu_(CreatePopupMenu()) {
    if (menu_ == nullptr) throw Exception("Error creating window");
  }
  ~TPopupMenu() { DestroyMenu(menu_); }
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;
  void Add(UINT id, const wchar_t* text, bool enabled) {
    AppendMenuW(menu_, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), id, text);
  }
  void Separator() { AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr); }
  HMENU Get() const { return menu_; }

 private:
  HMENU menu_;
};

// Select All is the default, so a command without a case here would carry its label too.
const wchar_t* LabelOf(TMemoCommand command) {
  switch (command) {
    case TMemoCommand::Undo:
      return L"&Undo";
    case TMemoCommand::Cut:
      return L"Cu&t";
    case TMemoCommand::Copy:
      return L"&Copy";
    case TMemoCommand::Paste:
      return L"&Paste";
    case TMemoCommand::DeleteSelection:
      return L"&Delete";
    default:
      return L"Select &All";
  }
}

// An entry's id is its command's, from 1: the menu gives 0 when nothing was chosen.
UINT IdOf(TMemoCommand command) {
  return static_cast<UINT>(command) + 1;
}

}  // namespace

void TMemoWindow::ContextMenu(int x, int y, bool at_caret) {
  SetFocus(Window(window_));
  POINT p{};
  // The caret's place is in client coordinates and at its top: one row down keeps the menu off the
  // caret's row. Without it, x and y stay as given.
  if (at_caret && GetCaretPos(&p)) {
    p.y += row_height_;
    ClientToScreen(Window(window_), &p);
    x = p.x, y = p.y;
  }
  TPopupMenu menu;
  for (const TMemoMenuEntry& entry : MemoMenu(document_, clipboard_, false)) {
    if (entry.separator)
      menu.Separator();
    else
      menu.Add(IdOf(entry.command), LabelOf(entry.command), entry.enabled);
  }
  // With TPM_RETURNCMD the id comes back from the call itself, once the menu has closed.
  const UINT chosen = TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x,
                                     y, 0, Window(window_), nullptr);
  if (chosen != 0) commands_.Run(static_cast<TMemoCommand>(chosen - 1));
}
