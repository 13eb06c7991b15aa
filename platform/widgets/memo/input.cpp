// What a person does in the text box: keys, the mouse, input methods, the context menu.
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <array>

#include "platform/widgets/memo/memo.h"

namespace {

// Text a key types: printable, and not a shortcut (Ctrl without AltGr).
bool IsTyping(const QKeyEvent& e) {
  const QString text = e.text();
  if (text.isEmpty()) return false;
  const Qt::KeyboardModifiers m = e.modifiers();
  // The modifiers are compared whole, so Ctrl+Alt, as AltGr may report itself, matches neither and
  // still types.
  if (m == Qt::ControlModifier || m == (Qt::ShiftModifier | Qt::ControlModifier)) return false;
  // isPrint judges one UTF-16 unit, and half of a surrogate pair is not printable by itself, so
  // halves are let through.
  for (const QChar c : text)
    if (!c.isPrint() && !c.isSurrogate()) return false;  // Tab leaves the box
  return true;
}

}  // namespace

// Finds where `move` leads from `pos` and leaves the caret to the caller. Moves along a line ask
// its layout, which steps over whole clusters and knows the wrapped rows; positions in the layout
// count from the line's start, so `start` is added back. The vertical moves have side effects:
// they may set wanted_x_, and a page also scrolls.
qsizetype TMemo::Moved(qsizetype pos, Move move) {
  const qsizetype line = store_.LineOf(pos);
  const qsizetype start = store_.LineStart(line);
  const QTextLayout& layout = Layout(line);
  const int offset = static_cast<int>(pos - start);
  const int length = static_cast<int>(layout.text().size());
  switch (move) {
    case Move::NextChar:
      // At a line's end the next position lies past the LF. In "ab\ncd", from 2, offset and length
      // are both 2, so the result is min(3, 5) = 3, the start of "cd"; at 5 the min keeps the
      // caret at the end.
      return offset < length ? start + layout.nextCursorPosition(offset)
                             : std::min(pos + 1, store_.Length());
    case Move::PrevChar:
      return offset > 0 ? start + layout.previousCursorPosition(offset)
                        : std::max<qsizetype>(0, pos - 1);
    case Move::NextWord:
      return offset < length ? start + layout.nextCursorPosition(offset, QTextLayout::SkipWords)
                             : std::min(pos + 1, store_.Length());
    case Move::PrevWord:
      return offset > 0 ? start + layout.previousCursorPosition(offset, QTextLayout::SkipWords)
                        : std::max<qsizetype>(0, pos - 1);
    case Move::LineStart:
      return start;
    case Move::LineEnd:
      return start + length;
    case Move::RowStart:
    case Move::RowEnd: {
      const QTextLine row = layout.lineForTextPosition(offset);
      if (move == Move::RowStart) return start + row.textStart();
      // If "one two" wraps after its space, the first row starts at 0 and is 4 long. Position 4
      // already belongs to the second row, so End goes to 3.
      int end = row.textStart() + row.textLength();
      // A wrapped row ends before the space that wrapped it; after it the next row begins.
      if (row.lineNumber() + 1 < layout.lineCount() && end > row.textStart() &&
          layout.text().at(end - 1).isSpace())
        --end;
      return start + end;
    }
    case Move::NextRow:
    case Move::PrevRow:
    case Move::NextPage:
    case Move::PrevPage: {
      const bool down = move == Move::NextRow || move == Move::NextPage;
      const int rows = (move == Move::NextRow || move == Move::PrevRow) ? 1 : RowsPerPage();
      // Walks row by row, because lines wrap into different numbers of rows. `moved` counts the
      // rows really passed: with a page of 20 rows and 3 left below, it ends at 3.
      Row r = RowOf(pos);
      int moved = 0;
      while (moved < rows && (down ? Next(r) : Previous(r))) ++moved;
      if (moved == 0) return pos;
      // A run of vertical moves aims at the x where it began; a negative value means that no run
      // is under way.
      if (wanted_x_ < 0) wanted_x_ = CaretX();
      const qsizetype target = store_.LineStart(r.line) + LineOf(r).xToCursor(wanted_x_);
      // A page scrolls by the rows the caret passed, which near either end of the text are fewer
      // than a page.
      if (rows > 1) ScrollRows(down ? moved : -moved);
      return target;
    }
    case Move::TextStart:
      return 0;
    case Move::TextEnd:
      return store_.Length();
  }
  return pos;
}

void TMemo::MoveCaret(Move move, bool select) {
  const bool vertical = move == Move::NextRow || move == Move::PrevRow || move == Move::NextPage ||
                        move == Move::PrevPage;
  // A move along the line ends the vertical run, so the next one takes its x from the caret's new
  // place.
  if (!vertical) wanted_x_ = -1;
  // Left and Right on a selection go to its edge.
  if (!select && caret_ != anchor_ && (move == Move::NextChar || move == Move::PrevChar)) {
    SetCaret(move == Move::NextChar ? SelectionEnd() : SelectionStart(), false);
    return;
  }
  // Taken before Moved, which sets wanted_x_ when a run begins. If there was a value already it is
  // put back after the move, so a run that starts at x 80 and crosses a row only 30 wide still
  // aims at 80 in the row after it.
  const qreal keep = wanted_x_;
  const qsizetype to = Moved(caret_, move);
  SetCaret(to, select);
  if (vertical) wanted_x_ = keep < 0 ? wanted_x_ : keep;
  // Offers the selection to the selection buffer; Copy does nothing where the platform has none or
  // when the selection is empty.
  if (select) Copy(true);
}

// Removes the selection if there is one, whatever `move` says, and otherwise the stretch between
// the caret and where `move` leads. At the start or end of the text that stretch is empty, and
// Edit drops it without recording a step.
void TMemo::DeleteBy(Move move) {
  if (caret_ != anchor_) {
    InsertTyped(QString(), TEditHistory::Kind::Other);
    return;
  }
  qsizetype to = Moved(caret_, move);
  // Backspace takes back one character, not a whole cluster.
  if (move == Move::PrevChar && caret_ > 0) {
    // A surrogate pair goes as a whole. With a pair at 4 and 5 and the caret at 6, `to` is first
    // 5, the low half, and then 4; stopping at 5 would leave half a character in the text.
    to = caret_ - 1;
    if (to > 0 && store_.At(to).isLowSurrogate() && store_.At(to - 1).isHighSurrogate()) --to;
  }
  // The target may lie on either side of the caret, and Edit wants the lower end first.
  Edit(std::min(caret_, to), std::max(caret_, to), QString(), TEditHistory::Kind::Other);
}

// Tries the caret moves, then the editing commands, and typing last, so that a key bound to a
// command never inserts its text.
void TMemo::keyPressEvent(QKeyEvent* e) {
  struct Binding {
    QKeySequence::StandardKey key;
    Move move;
    bool select;
  };
  // The count must match the rows: one row too many does not compile, and one too few leaves a
  // zeroed entry at the end.
  static constexpr std::array<Binding, 28> kMoves = {{
      {QKeySequence::MoveToNextChar, Move::NextChar, false},
      {QKeySequence::MoveToPreviousChar, Move::PrevChar, false},
      {QKeySequence::MoveToNextWord, Move::NextWord, false},
      {QKeySequence::MoveToPreviousWord, Move::PrevWord, false},
      {QKeySequence::MoveToNextLine, Move::NextRow, false},
      {QKeySequence::MoveToPreviousLine, Move::PrevRow, false},
      {QKeySequence::MoveToStartOfLine, Move::RowStart, false},
      {QKeySequence::MoveToEndOfLine, Move::RowEnd, false},
      {QKeySequence::MoveToStartOfBlock, Move::LineStart, false},
      {QKeySequence::MoveToEndOfBlock, Move::LineEnd, false},
      {QKeySequence::MoveToNextPage, Move::NextPage, false},
      {QKeySequence::MoveToPreviousPage, Move::PrevPage, false},
      {QKeySequence::MoveToStartOfDocument, Move::TextStart, false},
      {QKeySequence::MoveToEndOfDocument, Move::TextEnd, false},
      {QKeySequence::SelectNextChar, Move::NextChar, true},
      {QKeySequence::SelectPreviousChar, Move::PrevChar, true},
      {QKeySequence::SelectNextWord, Move::NextWord, true},
      {QKeySequence::SelectPreviousWord, Move::PrevWord, true},
      {QKeySequence::SelectNextLine, Move::NextRow, true},
      {QKeySequence::SelectPreviousLine, Move::PrevRow, true},
      {QKeySequence::SelectStartOfLine, Move::RowStart, true},
      {QKeySequence::SelectEndOfLine, Move::RowEnd, true},
      {QKeySequence::SelectStartOfBlock, Move::LineStart, true},
      {QKeySequence::SelectEndOfBlock, Move::LineEnd, true},
      {QKeySequence::SelectNextPage, Move::NextPage, true},
      {QKeySequence::SelectPreviousPage, Move::PrevPage, true},
      {QKeySequence::SelectStartOfDocument, Move::TextStart, true},
      {QKeySequence::SelectEndOfDocument, Move::TextEnd, true},
  }};
  for (const Binding& b : kMoves) {
    if (e->matches(b.key)) {
      MoveCaret(b.move, b.select);
      // Key events arrive accepted, so returning here is enough to keep the key.
      return;
    }
  }
  if (e->matches(QKeySequence::SelectAll)) {
    Select(0, store_.Length());
    Copy(true);
  } else if (e->matches(QKeySequence::Copy)) {
    Copy(false);
  } else if (e->matches(QKeySequence::Cut)) {
    // Copied first, since the removal takes away the selection that Copy reads.
    Copy(false);
    if (caret_ != anchor_) InsertTyped(QString(), TEditHistory::Kind::Other);
  } else if (e->matches(QKeySequence::Paste)) {
    Paste(false);
  } else if (e->matches(QKeySequence::Undo)) {
    Undo();
  } else if (e->matches(QKeySequence::Redo)) {
    Redo();
  } else if (e->matches(QKeySequence::DeleteEndOfWord)) {
    DeleteBy(Move::NextWord);
  } else if (e->matches(QKeySequence::DeleteStartOfWord)) {
    DeleteBy(Move::PrevWord);
  } else if (e->matches(QKeySequence::Delete)) {
    DeleteBy(Move::NextChar);
  } else if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) {
    // Shift held by accident makes no difference. The word deletions are matched further up, so
    // their Backspace combinations do not get this far.
    DeleteBy(Move::PrevChar);
  } else if (e->matches(QKeySequence::InsertParagraphSeparator) ||
             e->matches(QKeySequence::InsertLineSeparator)) {
    InsertTyped(QStringLiteral("\n"), TEditHistory::Kind::Other);
  } else if (IsTyping(*e)) {
    InsertTyped(e->text(), TEditHistory::Kind::Typing);
  } else {
    // Ignoring the event passes the key on to the parent widget.
    e->ignore();
    return;
  }
  e->accept();
}

bool TMemo::event(QEvent* e) {
  // Keys the box handles itself are not taken by shortcuts of the window.
  if (e->type() == QEvent::ShortcutOverride) {
    // Qt sends this event before it looks for a shortcut; accepting it makes the key arrive as an
    // ordinary press in keyPressEvent. The keys compared by key() count with any modifiers, so
    // Ctrl+Left and Shift+End are kept too.
    auto* k = static_cast<QKeyEvent*>(e);
    if (IsTyping(*k) || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Paste) ||
        k->matches(QKeySequence::Cut) || k->matches(QKeySequence::Undo) ||
        k->matches(QKeySequence::Redo) || k->matches(QKeySequence::SelectAll) ||
        k->matches(QKeySequence::Delete) || k->key() == Qt::Key_Backspace ||
        k->key() == Qt::Key_Home || k->key() == Qt::Key_End || k->key() == Qt::Key_Left ||
        k->key() == Qt::Key_Right || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
      e->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(e);
}

// Takes over the text being composed, then applies what the input method commits. A commit is an
// ordinary edit and can be undone; composed text stays out of the store and the history until
// then.
void TMemo::inputMethodEvent(QInputMethodEvent* e) {
  const bool had_preedit = !preedit_.isEmpty();
  preedit_ = e->preeditString();
  // The cursor stands at the end of the composed text unless an attribute places it.
  preedit_cursor_ = preedit_.size();
  for (const QInputMethodEvent::Attribute& a : e->attributes())
    if (a.type == QInputMethodEvent::Cursor) preedit_cursor_ = a.start;
  if (!e->commitString().isEmpty() || e->replacementLength() > 0) {
    // A commit replaces the selection, unless the input method names a stretch of its own, counted
    // from the caret. With the caret at 10, a start of -3 and a length of 3 replace 7 to 10. The
    // clamps keep the stretch inside the text.
    qsizetype from = SelectionStart(), to = SelectionEnd();
    if (e->replacementLength() > 0 || e->replacementStart() != 0) {
      from = std::clamp<qsizetype>(caret_ + e->replacementStart(), 0, store_.Length());
      to = std::clamp<qsizetype>(from + e->replacementLength(), from, store_.Length());
    }
    Edit(from, to, e->commitString(), TEditHistory::Kind::Typing);
  } else if (had_preedit || !preedit_.isEmpty()) {
    // Dropped before CaretChanged, so that anything it measures is laid out with the new composed
    // text.
    DropLayouts();
    CaretChanged();
  }
  if (!preedit_.isEmpty() || had_preedit) DropLayouts();
  viewport()->update();
  e->accept();
}

// Shows the input method the caret's line as the surrounding text, so the cursor and anchor
// positions must be offsets in that same line and not in the whole text.
QVariant TMemo::inputMethodQuery(Qt::InputMethodQuery query) const {
  const qsizetype line = store_.LineOf(caret_);
  const qsizetype start = store_.LineStart(line);
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: {
      const QRect r = PositionRect(query == Qt::ImCursorRectangle ? caret_ : anchor_);
      // PositionRect counts from the viewport, while the answer has to count from the widget.
      return r.translated(viewport()->pos());
    }
    case Qt::ImFont:
      return font();
    case Qt::ImCursorPosition:
      return static_cast<int>(caret_ - start);
    case Qt::ImAnchorPosition:
      // An anchor in another line is moved to the nearer edge of this one: if the line starts at
      // 20 and is 8 long, an anchor at 5 gives 0 and one at 40 gives 8.
      return static_cast<int>(std::clamp<qsizetype>(anchor_ - start, 0, store_.LineLength(line)));
    case Qt::ImSurroundingText:
      return store_.Line(line);
    case Qt::ImCurrentSelection:
      return SelectedText();
    case Qt::ImHints:
      return static_cast<int>(inputMethodHints());
    case Qt::ImMaximumTextLength:
      // An invalid QVariant tells of no limit.
      return QVariant();
    default:
      return QAbstractScrollArea::inputMethodQuery(query);
  }
}

void TMemo::mousePressEvent(QMouseEvent* e) {
  const qsizetype pos = PositionAt(e->position().toPoint());
  if (e->button() == Qt::LeftButton) {
    wanted_x_ = -1;
    selecting_ = true;
    // With Shift the anchor stays, so the click extends the selection.
    SetCaret(pos, e->modifiers() & Qt::ShiftModifier);
  } else if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    // The caret goes to the click first and the selection collapses, so the paste goes in there
    // and replaces nothing.
    SetCaret(pos, false);
    Paste(true);
  }
}

void TMemo::mouseMoveEvent(QMouseEvent* e) {
  // The button is checked as well, so a drag whose release went elsewhere does not go on
  // selecting.
  if (!selecting_ || !(e->buttons() & Qt::LeftButton)) return;
  SetCaret(PositionAt(e->position().toPoint()), true);
}

void TMemo::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  selecting_ = false;
  // Offered once the drag is over, not at each move. After a plain click the selection is empty,
  // and Copy leaves the buffer as it was.
  Copy(true);
}

void TMemo::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const qsizetype pos = PositionAt(e->position().toPoint());
  const qsizetype line = store_.LineOf(pos);
  const qsizetype start = store_.LineStart(line);
  const QString text = store_.Line(line);
  const int at = static_cast<int>(pos - start);
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  // Finds the word around the click. In "one two" a click at 5 is inside a word: the boundary
  // before it is 4 and the one after it 7. A click at 4 is already at a word's start and keeps it,
  // since the previous boundary would be 3.
  words.setPosition(at);
  const bool at_start =
      words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem);
  const qsizetype from = at_start ? at : std::max<qsizetype>(0, words.toPreviousBoundary());
  // Looking back has moved the finder, so it is set again before looking forward. Either search
  // gives -1 when it finds nothing, which becomes the line's start or end.
  words.setPosition(at);
  qsizetype to = words.toNextBoundary();
  if (to < 0) to = text.size();
  // The button is still down here; without this, the next mouse move would drag the selection off
  // the word.
  selecting_ = false;
  Select(start + from, start + to);
  Copy(true);
}

void TMemo::wheelEvent(QWheelEvent* e) {
  const int notches = e->angleDelta().y() / 120;
  if (notches == 0) return;
  // Turning the wheel away gives a positive angle and goes up, hence the minus: 240 at 3 lines a
  // notch scrolls by -6 rows.
  ScrollRows(-notches * QApplication::wheelScrollLines());
  e->accept();
}

void TMemo::contextMenuEvent(QContextMenuEvent* e) {
  // What is enabled is settled once, before exec, which returns only when the menu has closed; the
  // menu can therefore live on the stack.
  QMenu menu(this);
  const bool selected = caret_ != anchor_;
  menu.addAction(tr("&Undo"), [this] { Undo(); })->setEnabled(history_.CanUndo());
  menu.addAction(tr("&Redo"), [this] { Redo(); })->setEnabled(history_.CanRedo());
  menu.addSeparator();
  menu.addAction(tr("Cu&t"),
                 [this] {
                   Copy(false);
                   InsertTyped(QString(), TEditHistory::Kind::Other);
                 })
      ->setEnabled(selected);
  menu.addAction(tr("&Copy"), [this] { Copy(false); })->setEnabled(selected);
  menu.addAction(tr("&Paste"), [this] { Paste(false); })
      ->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
  menu.addAction(tr("Delete"), [this] { InsertTyped(QString(), TEditHistory::Kind::Other); })
      ->setEnabled(selected);
  menu.addSeparator();
  menu.addAction(tr("Select All"),
                 [this] {
                   Select(0, store_.Length());
                   Copy(true);
                 })
      ->setEnabled(store_.Length() > 0);
  menu.exec(e->globalPos());
}

void TMemo::focusInEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusInEvent(e);
  RestartBlink();
  viewport()->update();
}

void TMemo::focusOutEvent(QFocusEvent* e) {
  QAbstractScrollArea::focusOutEvent(e);
  blink_.stop();
  viewport()->update();
}

// Shows the caret at once and begins a new period, so it does not vanish just after it moves. The
// flash time covers on and off together, so the timer takes half: 1000 ms toggles every 500.
// Without focus, or with a flash time of 0, the caret does not blink.
void TMemo::RestartBlink() {
  caret_on_ = true;
  const int flash = QApplication::cursorFlashTime();
  if (hasFocus() && flash > 0)
    blink_.start(flash / 2, this);
  else
    blink_.stop();
}

void TMemo::timerEvent(QTimerEvent* e) {
  if (e->timerId() != blink_.timerId()) {
    QAbstractScrollArea::timerEvent(e);
    return;
  }
  caret_on_ = !caret_on_;
  // Composed text has a cursor of its own, so while there is any, the whole viewport is repainted
  // and not just the strip at the caret.
  if (preedit_.isEmpty())
    viewport()->update(PositionRect(caret_).adjusted(-1, 0, 1, 0));
  else
    viewport()->update();
}
