// The keys of the box by the system's conventions: which of them mean which command.
#include <optional>
#include <string_view>

#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

namespace {

using C = TMemoCommand;

// Gives nothing for a key that is no command, and Key then returns false so that its caller can
// deal with it.
std::optional<TMemoCommand> CommandOf(unsigned key, bool control, bool shift, bool alt) {
  const auto by = [shift](C move, C selecting) { return shift ? selecting : move; };
  // AltGr arrives as Ctrl with Alt, so these shortcuts need Alt up; otherwise typing an AltGr
  // character could run a command.
  if (control && !alt) {
    switch (key) {
      case 'A':
        return C::SelectAll;
      case 'C':
      case VK_INSERT:
        // With Shift there is no command: the second switch takes Insert with Shift only when Ctrl
        // is up.
        if (!shift) return C::Copy;
        break;
      case 'X':
        return C::Cut;
      case 'V':
        return C::Paste;
      case 'Z':
        return shift ? C::Redo : C::Undo;
      case 'Y':
        return C::Redo;
      default:
        break;
    }
  }
  // Ctrl keys not matched above come here too, such as Ctrl+Left. Up, Down and the page keys
  // ignore Ctrl.
  switch (key) {
    case VK_LEFT:
      return control ? by(C::PrevWord, C::SelectPrevWord) : by(C::PrevChar, C::SelectPrevChar);
    case VK_RIGHT:
      return control ? by(C::NextWord, C::SelectNextWord) : by(C::NextChar, C::SelectNextChar);
    case VK_UP:
      return by(C::PrevRow, C::SelectPrevRow);
    case VK_DOWN:
      return by(C::NextRow, C::SelectNextRow);
    case VK_PRIOR:
      return by(C::PrevPage, C::SelectPrevPage);
    case VK_NEXT:
      return by(C::NextPage, C::SelectNextPage);
    case VK_HOME:
      return control ? by(C::TextStart, C::SelectTextStart) : by(C::RowStart, C::SelectRowStart);
    case VK_END:
      return control ? by(C::TextEnd, C::SelectTextEnd) : by(C::RowEnd, C::SelectRowEnd);
    case VK_DELETE:
      // Shift+Delete cuts, while Ctrl+Delete deletes a word whether Shift is held or not.
      if (shift && !control) return C::Cut;
      return control ? C::DeleteNextWord : C::DeleteNextChar;
    case VK_BACK:
      // Backspace alone comes as a character.
      if (control) return C::DeletePrevWord;
      break;
    case VK_INSERT:
      if (shift && !control) return C::Paste;
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

bool TMemoWindow::Key(unsigned key) {
  if (key == VK_APPS) {
    ContextMenu(0, 0, true);
    return true;
  }
  const std::optional<TMemoCommand> command =
      CommandOf(key, Held(VK_CONTROL), Held(VK_SHIFT), Held(VK_MENU));
  if (!command) return false;
  commands_.Run(*command);
  return true;
}

void TMemoWindow::Character(wchar_t c) {
  // Ctrl shortcuts also arrive as control characters, Ctrl+A as 1 for example; dropping them keeps
  // them out of the text. Ctrl+Backspace comes as 0x7f, and Key has already handled it.
  if (c == L'\r')
    commands_.Run(C::NewLine);
  else if (c == L'\b')
    commands_.Run(C::DeletePrevChar);
  else if (c >= L' ' && c != 0x7f)
    commands_.Type(CoreText(std::wstring_view(&c, 1)));
}
