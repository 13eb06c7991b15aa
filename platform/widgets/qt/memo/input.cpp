#include "platform/widgets/qt/memo/input.h"

#include <QKeyEvent>

#include <algorithm>

#include "platform/widgets/qt/memo/clipboard_text.h"

namespace {

// A key the box handles: a standard key sequence of the platform, or a key with Shift or nothing
// held where the platform has no sequence for it.
struct TKeyBinding {
  QKeySequence::StandardKey sequence;
  Qt::Key key;
  void (*run)(TMemoInput& input);
};

template <const TCaretMove& move, bool select>
void MoveBy(TMemoInput& input) {
  input.MoveCaret(move, select);
}

template <const TCaretMove& move>
void DeleteBy(TMemoInput& input) {
  input.DeleteBy(move);
}

void NewLine(TMemoInput& input) {
  input.Type(QStringLiteral("\n"), TEditKind::Other);
}

constexpr auto kNone = QKeySequence::UnknownKey;

// The first binding that matches a key runs. Delete and Backspace come after the word deletes,
// which are the same keys with Ctrl held.
const TKeyBinding kBindings[] = {
    {QKeySequence::MoveToNextChar, Qt::Key_unknown, MoveBy<kNextChar, false>},
    {QKeySequence::MoveToPreviousChar, Qt::Key_unknown, MoveBy<kPrevChar, false>},
    {QKeySequence::MoveToNextWord, Qt::Key_unknown, MoveBy<kNextWord, false>},
    {QKeySequence::MoveToPreviousWord, Qt::Key_unknown, MoveBy<kPrevWord, false>},
    {QKeySequence::MoveToNextLine, Qt::Key_unknown, MoveBy<kNextRow, false>},
    {QKeySequence::MoveToPreviousLine, Qt::Key_unknown, MoveBy<kPrevRow, false>},
    {QKeySequence::MoveToStartOfLine, Qt::Key_unknown, MoveBy<kRowStart, false>},
    {QKeySequence::MoveToEndOfLine, Qt::Key_unknown, MoveBy<kRowEnd, false>},
    {QKeySequence::MoveToStartOfBlock, Qt::Key_unknown, MoveBy<kLineStart, false>},
    {QKeySequence::MoveToEndOfBlock, Qt::Key_unknown, MoveBy<kLineEnd, false>},
    {QKeySequence::MoveToNextPage, Qt::Key_unknown, MoveBy<kNextPage, false>},
    {QKeySequence::MoveToPreviousPage, Qt::Key_unknown, MoveBy<kPrevPage, false>},
    {QKeySequence::MoveToStartOfDocument, Qt::Key_unknown, MoveBy<kTextStart, false>},
    {QKeySequence::MoveToEndOfDocument, Qt::Key_unknown, MoveBy<kTextEnd, false>},
    {QKeySequence::SelectNextChar, Qt::Key_unknown, MoveBy<kNextChar, true>},
    {QKeySequence::SelectPreviousChar, Qt::Key_unknown, MoveBy<kPrevChar, true>},
    {QKeySequence::SelectNextWord, Qt::Key_unknown, MoveBy<kNextWord, true>},
    {QKeySequence::SelectPreviousWord, Qt::Key_unknown, MoveBy<kPrevWord, true>},
    {QKeySequence::SelectNextLine, Qt::Key_unknown, MoveBy<kNextRow, true>},
    {QKeySequence::SelectPreviousLine, Qt::Key_unknown, MoveBy<kPrevRow, true>},
    {QKeySequence::SelectStartOfLine, Qt::Key_unknown, MoveBy<kRowStart, true>},
    {QKeySequence::SelectEndOfLine, Qt::Key_unknown, MoveBy<kRowEnd, true>},
    {QKeySequence::SelectStartOfBlock, Qt::Key_unknown, MoveBy<kLineStart, true>},
    {QKeySequence::SelectEndOfBlock, Qt::Key_unknown, MoveBy<kLineEnd, true>},
    {QKeySequence::SelectNextPage, Qt::Key_unknown, MoveBy<kNextPage, true>},
    {QKeySequence::SelectPreviousPage, Qt::Key_unknown, MoveBy<kPrevPage, true>},
    {QKeySequence::SelectStartOfDocument, Qt::Key_unknown, MoveBy<kTextStart, true>},
    {QKeySequence::SelectEndOfDocument, Qt::Key_unknown, MoveBy<kTextEnd, true>},
    {QKeySequence::SelectAll, Qt::Key_unknown, [](TMemoInput& in) { in.SelectAll(); }},
    {QKeySequence::Copy, Qt::Key_unknown, [](TMemoInput& in) { in.Copy(false); }},
    {QKeySequence::Cut, Qt::Key_unknown, [](TMemoInput& in) { in.Cut(); }},
    {QKeySequence::Paste, Qt::Key_unknown, [](TMemoInput& in) { in.Paste(false); }},
    {QKeySequence::Undo, Qt::Key_unknown, [](TMemoInput& in) { in.Undo(); }},
    {QKeySequence::Redo, Qt::Key_unknown, [](TMemoInput& in) { in.Redo(); }},
    {QKeySequence::DeleteEndOfWord, Qt::Key_unknown, DeleteBy<kNextWord>},
    {QKeySequence::DeleteStartOfWord, Qt::Key_unknown, DeleteBy<kPrevWord>},
    {QKeySequence::DeleteEndOfLine, Qt::Key_unknown, DeleteBy<kLineEnd>},
    {QKeySequence::Delete, Qt::Key_unknown, DeleteBy<kNextChar>},
    {kNone, Qt::Key_Backspace, DeleteBy<kPrevChar>},
    {QKeySequence::InsertParagraphSeparator, Qt::Key_unknown, NewLine},
    {QKeySequence::InsertLineSeparator, Qt::Key_unknown, NewLine},
};

bool Matches(const TKeyBinding& b, const QKeyEvent& e) {
  if (b.sequence != kNone) return e.matches(b.sequence);
  return e.key() == b.key && !(e.modifiers() & ~Qt::ShiftModifier);
}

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
  if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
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
    b->run(*this);
  } else if (IsTyping(e)) {
    Type(e.text(), TEditKind::Typing);
  } else {
    e.ignore();
    return;
  }
  e.accept();
}

void TMemoInput::MoveCaret(const TCaretMove& move, bool select) {
  const bool vertical = move.kind == TMoveKind::Vertical;
  if (!vertical) document_.SetWantedX(-1);
  // Left and Right on a selection go to its edge.
  if (!select && document_.HasSelection() &&
      (move.kind == TMoveKind::NextChar || move.kind == TMoveKind::PrevChar)) {
    document_.SetCaret(
        move.kind == TMoveKind::NextChar ? document_.SelectionEnd() : document_.SelectionStart(),
        false);
    return;
  }
  const qreal keep = document_.WantedX();
  const qsizetype to = move.to(MoveContext(), document_.Caret());
  document_.SetCaret(to, select);
  if (vertical) document_.SetWantedX(keep < 0 ? document_.WantedX() : keep);
  if (select) Copy(true);
}

void TMemoInput::DeleteBy(const TCaretMove& move) {
  if (document_.HasSelection()) {
    Type(QString(), TEditKind::Other);
    return;
  }
  const qsizetype caret = document_.Caret();
  qsizetype to = move.to(MoveContext(), caret);
  // Backspace takes back one character, not a whole cluster.
  if (move.kind == TMoveKind::PrevChar && caret > 0) {
    const TTextStore& store = document_.Store();
    to = caret - 1;
    if (to > 0 && QChar::isLowSurrogate(store.At(to)) && QChar::isHighSurrogate(store.At(to - 1)))
      --to;
  }
  // A run of Backspaces or Deletes is one step to undo; a word or a line deleted is one.
  const bool by_char = move.kind == TMoveKind::PrevChar || move.kind == TMoveKind::NextChar;
  document_.Edit(std::min(caret, to), std::max(caret, to), u"",
                 by_char ? TEditKind::Deleting : TEditKind::Other);
}

void TMemoInput::SelectAll() {
  document_.Select(0, document_.Store().Length());
  Copy(true);
}

void TMemoInput::Copy(bool to_selection_buffer) {
  if (!document_.HasSelection()) return;
  const qsizetype from = document_.SelectionStart();
  CopyToClipboard(document_.Store(), from, document_.SelectionEnd() - from, to_selection_buffer);
}

void TMemoInput::Cut() {
  Copy(false);
  if (document_.HasSelection()) Type(QString(), TEditKind::Other);
}

void TMemoInput::Paste(bool from_selection_buffer) {
  // The box's own copy is not written out as one long string to be read back in.
  if (const TTextPiece* own = OwnClipboardPiece(from_selection_buffer)) {
    if (!own->IsEmpty())
      document_.Edit(document_.SelectionStart(), document_.SelectionEnd(), *own, TEditKind::Other);
    return;
  }
  const QString text = ClipboardText(from_selection_buffer);
  if (!text.isEmpty()) Type(text, TEditKind::Other);
}
