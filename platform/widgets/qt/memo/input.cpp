/*
 * Turns key events into editing commands or typed text. A key is looked up in an ordered table
 * first, and only one without a binding can count as typing. Claims and KeyPress rest on the same
 * two tests, so a key claimed from the window's shortcuts is one that KeyPress accepts. Bound
 * commands and menu choices meet in Run, which also refreshes the selection buffer after a
 * selecting command.
 */
#include "platform/widgets/qt/memo/input.h"

#include <QKeyEvent>

namespace {

// A key the box handles: a standard key sequence of the platform, or a key with Shift or nothing
// held where the platform has no sequence for it.
struct TKeyBinding {
  // Decides alone unless it is kNone; `key` goes unread then, which is why such rows hold
  // Key_unknown.
  QKeySequence::StandardKey sequence;
  Qt::Key key;
  TMemoCommand command;
};

constexpr auto kNone = QKeySequence::UnknownKey;
using C = TMemoCommand;
using K = QKeySequence;

// The first binding that matches a key runs. Delete and Backspace come after the word deletes,
// which are the same keys with Ctrl held.
const TKeyBinding kBindings[] = {
    {K::MoveToNextChar, Qt::Key_unknown, C::NextChar},
    {K::MoveToPreviousChar, Qt::Key_unknown, C::PrevChar},
    {K::MoveToNextWord, Qt::Key_unknown, C::NextWord},
    {K::MoveToPreviousWord, Qt::Key_unknown, C::PrevWord},
    {K::MoveToNextLine, Qt::Key_unknown, C::NextRow},
    {K::MoveToPreviousLine, Qt::Key_unknown, C::PrevRow},
    {K::MoveToStartOfLine, Qt::Key_unknown, C::RowStart},
    {K::MoveToEndOfLine, Qt::Key_unknown, C::RowEnd},
    {K::MoveToStartOfBlock, Qt::Key_unknown, C::LineStart},
    {K::MoveToEndOfBlock, Qt::Key_unknown, C::LineEnd},
    {K::MoveToNextPage, Qt::Key_unknown, C::NextPage},
    {K::MoveToPreviousPage, Qt::Key_unknown, C::PrevPage},
    {K::MoveToStartOfDocument, Qt::Key_unknown, C::TextStart},
    {K::MoveToEndOfDocument, Qt::Key_unknown, C::TextEnd},
    {K::SelectNextChar, Qt::Key_unknown, C::SelectNextChar},
    {K::SelectPreviousChar, Qt::Key_unknown, C::SelectPrevChar},
    {K::SelectNextWord, Qt::Key_unknown, C::SelectNextWord},
    {K::SelectPreviousWord, Qt::Key_unknown, C::SelectPrevWord},
    {K::SelectNextLine, Qt::Key_unknown, C::SelectNextRow},
    {K::SelectPreviousLine, Qt::Key_unknown, C::SelectPrevRow},
    {K::SelectStartOfLine, Qt::Key_unknown, C::SelectRowStart},
    {K::SelectEndOfLine, Qt::Key_unknown, C::SelectRowEnd},
    {K::SelectStartOfBlock, Qt::Key_unknown, C::SelectLineStart},
    {K::SelectEndOfBlock, Qt::Key_unknown, C::SelectLineEnd},
    {K::SelectNextPage, Qt::Key_unknown, C::SelectNextPage},
    {K::SelectPreviousPage, Qt::Key_unknown, C::SelectPrevPage},
    {K::SelectStartOfDocument, Qt::Key_unknown, C::SelectTextStart},
    {K::SelectEndOfDocument, Qt::Key_unknown, C::SelectTextEnd},
    {K::SelectAll, Qt::Key_unknown, C::SelectAll},
    {K::Copy, Qt::Key_unknown, C::Copy},
    {K::Cut, Qt::Key_unknown, C::Cut},
    {K::Paste, Qt::Key_unknown, C::Paste},
    {K::Undo, Qt::Key_unknown, C::Undo},
    {K::Redo, Qt::Key_unknown, C::Redo},
    {K::DeleteEndOfWord, Qt::Key_unknown, C::DeleteNextWord},
    {K::DeleteStartOfWord, Qt::Key_unknown, C::DeletePrevWord},
    {K::DeleteEndOfLine, Qt::Key_unknown, C::DeleteLineEnd},
    {K::Delete, Qt::Key_unknown, C::DeleteNextChar},
    {kNone, Qt::Key_Backspace, C::DeletePrevChar},
    {K::InsertParagraphSeparator, Qt::Key_unknown, C::NewLine},
    {K::InsertLineSeparator, Qt::Key_unknown, C::NewLine},
};

bool Matches(const TKeyBinding& b, const QKeyEvent& e) {
  if (b.sequence != kNone) return e.matches(b.sequence);
  // Shift is masked out, so Shift+Backspace still deletes a character, while Ctrl+Backspace does
  // not match here.
  return e.key() == b.key && !(e.modifiers() & ~Qt::ShiftModifier);
}

// Gives the first match in table order, or null; the pointer goes into a static table and stays
// valid.
const TKeyBinding* BindingOf(const QKeyEvent& e) {
  for (const TKeyBinding& b : kBindings)
    if (Matches(b, e)) return &b;
  return nullptr;
}

// Text a key types: printable, and not a shortcut (Ctrl without AltGr).
bool IsTyping(const QKeyEvent& e) {
  const QString text = e.text();
  if (text.isEmpty()) return false;
  const Qt::KeyboardModifiers m = e.modifiers();
  // Compared for equality, not tested as a bit: AltGr can arrive as Ctrl+Alt, and such a key must
  // still type its character.
  if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
  // A character beyond the 16-bit range comes as two surrogates, neither printable alone, so they
  // are let through; a single control character rejects the whole text.
  for (const QChar c : text)
    if (!c.isPrint() && !c.isSurrogate()) return false;  // Tab leaves the box
  return true;
}

}  // namespace

bool TMemoInput::Claims(const QKeyEvent& e) const {
  return BindingOf(e) != nullptr || IsTyping(e);
}

void TMemoInput::KeyPress(QKeyEvent& e) {
  if (const TKeyBinding* b = BindingOf(e)) {
    Run(b->command);
  } else if (IsTyping(e)) {
    commands_.Type(CoreView(e.text()));
  } else {
    // An ignored event goes on to the parent widget.
    e.ignore();
    return;
  }
  e.accept();
}

void TMemoInput::Run(TMemoCommand command) {
  commands_.Run(command);
  // The copy must follow the command, since it takes the selection the command has just made.
  if (IsSelectingMove(command) || command == TMemoCommand::SelectAll) Copy(true);
}

// `commands_` is built on the ordinary clipboard; naming one in the call lets the same copy serve
// the selection buffer.
void TMemoInput::Copy(bool to_selection_buffer) {
  commands_.Copy(to_selection_buffer ? static_cast<TMemoClipboard&>(selection_buffer_)
                                     : clipboard_);
}

void TMemoInput::Paste(bool from_selection_buffer) {
  commands_.Paste(from_selection_buffer ? static_cast<TMemoClipboard&>(selection_buffer_)
                                        : clipboard_);
}
