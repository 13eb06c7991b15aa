// What the keys do in the box, and the clipboard commands they and the menu share.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/widgets/win32/memo/caret_places.h"
#include "platform/widgets/win32/memo/clipboard.h"
#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

void TMemoWindow::MoveTo(TTextPlace place, bool select) {
  text_.SetCaret(place, select);
  wanted_x_ = -1;
  CaretMoved();
}

void TMemoWindow::MoveVertically(long long rows, bool select) {
  const int x = wanted_x_ >= 0 ? wanted_x_ : CaretX();
  text_.SetCaret(PlaceInRow(Walk(RowOf(text_.Caret()), rows), x), select);
  wanted_x_ = x;
  CaretMoved();
}

void TMemoWindow::Type(std::wstring_view text, TEditKind kind) {
  text_.ReplaceSelection(text, kind);
  wanted_x_ = -1;
  CaretMoved();
}

void TMemoWindow::DeleteTo(TTextPlace to, TEditKind kind) {
  if (text_.HasSelection())
    Type({}, TEditKind::Other);
  else if (to != text_.Caret()) {
    text_.Edit(std::min(to, text_.Caret()), std::max(to, text_.Caret()), {}, kind);
    wanted_x_ = -1;
    CaretMoved();
  }
}

void TMemoWindow::Copy() {
  if (text_.HasSelection()) own_copy_.Put(window_, text_.SelectedPiece());
}

void TMemoWindow::Cut() {
  if (!text_.HasSelection()) return;
  Copy();
  Type({}, TEditKind::Other);
}

void TMemoWindow::Paste() {
  // The box's own copy is not written out as one long string to be read back in.
  if (const TTextPiece* own = own_copy_.Get(window_)) {
    if (own->IsEmpty()) return;
    text_.ReplaceSelection(*own, TEditKind::Other);
    wanted_x_ = -1;
    CaretMoved();
    return;
  }
  UseClipboardText(window_, [this](std::wstring_view text) {
    if (!text.empty()) Type(text, TEditKind::Other);
  });
}

bool TMemoWindow::ControlKey(unsigned key, bool shift) {
  switch (key) {
    case 'A':
      text_.SelectAll();
      CaretMoved();
      return true;
    case 'C':
    case VK_INSERT:
      if (shift) return false;
      Copy();
      return true;
    case 'X':
      Cut();
      return true;
    case 'V':
      Paste();
      return true;
    case 'Z':
    case 'Y':
      if (key == 'Y' || shift)
        text_.Redo();
      else
        text_.Undo();
      wanted_x_ = -1;
      CaretMoved();
      return true;
    default:
      return false;
  }
}

bool TMemoWindow::Key(unsigned key) {
  const bool control = Held(VK_CONTROL), shift = Held(VK_SHIFT);
  if (control && !Held(VK_MENU) && ControlKey(key, shift)) return true;
  const TMemoPlaces& lines = text_;
  const TTextPlace caret = text_.Caret();
  const long long page = std::max<long long>(1, static_cast<long long>(Rows()) - 1);
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
      const bool left = key == VK_LEFT;
      // Left and Right on a selection go to its edge.
      if (!shift && !control && text_.HasSelection())
        MoveTo(left ? text_.SelectionStart() : text_.SelectionEnd(), false);
      else if (control)
        MoveTo(left ? PrevWord(lines, caret) : NextWord(lines, caret), shift);
      else
        MoveTo(left ? PrevChar(lines, caret) : NextChar(lines, caret), shift);
      return true;
    }
    case VK_UP:
    case VK_DOWN:
      MoveVertically(key == VK_UP ? -1 : 1, shift);
      return true;
    case VK_PRIOR:
    case VK_NEXT:
      MoveVertically(key == VK_PRIOR ? -page : page, shift);
      return true;
    case VK_HOME:
    case VK_END: {
      // The start or the end of the row; with Ctrl, of the text.
      const std::vector<size_t> starts = RowStarts(caret.line);
      const size_t row = RowOf(caret).row;
      const bool wrapped = row + 1 < starts.size();
      if (key == VK_HOME)
        MoveTo(control ? TTextPlace{} : TTextPlace{caret.line, starts[row]}, shift);
      else
        MoveTo(control ? text_.End()
                       : TTextPlace{caret.line,
                                    wrapped ? starts[row + 1] - 1 : lines.LineLength(caret.line)},
               shift);
      return true;
    }
    case VK_DELETE:
      if (shift && !control)
        Cut();
      else if (control)
        DeleteTo(NextWord(lines, caret), TEditKind::Other);
      else
        DeleteTo(NextChar(lines, caret), TEditKind::Deleting);
      return true;
    case VK_BACK:
      // Backspace alone comes as a character.
      if (!control) return false;
      DeleteTo(PrevWord(lines, caret), TEditKind::Other);
      return true;
    case VK_INSERT:
      if (shift && !control) Paste();
      return true;
    case VK_APPS:
      ContextMenu(0, 0, true);
      return true;
    default:
      return false;
  }
}

void TMemoWindow::Character(wchar_t c) {
  if (c == L'\r') {
    Type(L"\n", TEditKind::Other);
  } else if (c == L'\b') {
    DeleteTo(PrevChar(text_, text_.Caret()), TEditKind::Deleting);
  } else if (c >= L' ' && c != 0x7f) {
    Type(std::wstring_view(&c, 1), TEditKind::Typing);
  }
}
