#include "platform/widgets/qt/memo/input.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QStyleHints>
#include <QTextBoundaryFinder>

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
// How often the view scrolls while a selection or a drag is held beyond its edge.
constexpr int kAutoScrollMs = 50;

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

void TMemoInput::InputMethod(QInputMethodEvent& e) {
  const bool had_preedit = !layout_.Preedit().isEmpty();
  const QString preedit = e.preeditString();
  int cursor = static_cast<int>(preedit.size());
  for (const QInputMethodEvent::Attribute& a : e.attributes())
    if (a.type == QInputMethodEvent::Cursor) cursor = a.start;
  layout_.SetPreedit(preedit, cursor);
  if (!e.commitString().isEmpty() || e.replacementLength() > 0) {
    qsizetype from = document_.SelectionStart(), to = document_.SelectionEnd();
    if (e.replacementLength() > 0 || e.replacementStart() != 0) {
      const qsizetype length = document_.Store().Length();
      from = std::clamp<qsizetype>(document_.Caret() + e.replacementStart(), 0, length);
      to = std::clamp<qsizetype>(from + e.replacementLength(), from, length);
    }
    document_.Edit(from, to, CoreView(e.commitString()), TEditKind::Typing);
  } else if (had_preedit || !preedit.isEmpty()) {
    layout_.Drop();
    // The caret stays where it is; what shows around it changed.
    document_.SetCaret(document_.Caret(), true);
  }
  if (!preedit.isEmpty() || had_preedit) layout_.Drop();
  box_.viewport()->update();
  e.accept();
}

std::optional<QVariant> TMemoInput::InputMethodQuery(Qt::InputMethodQuery query) const {
  const TTextStore& store = document_.Store();
  const qsizetype caret = document_.Caret(), anchor = document_.Anchor();
  const qsizetype line = store.LineOf(caret);
  const qsizetype start = store.LineStart(line);
  switch (query) {
    case Qt::ImEnabled:
      return true;
    case Qt::ImCursorRectangle:
    case Qt::ImAnchorRectangle: {
      const QRect r = view_.PositionRect(query == Qt::ImCursorRectangle ? caret : anchor);
      return r.translated(box_.viewport()->pos());
    }
    case Qt::ImFont:
      return box_.font();
    case Qt::ImCursorPosition:
      return static_cast<int>(caret - start);
    case Qt::ImAnchorPosition:
      return static_cast<int>(std::clamp<qsizetype>(anchor - start, 0, store.LineLength(line)));
    case Qt::ImSurroundingText:
      return QtLine(store, line);
    case Qt::ImCurrentSelection:
      return QtMid(store, document_.SelectionStart(),
                   document_.SelectionEnd() - document_.SelectionStart());
    case Qt::ImHints:
      return static_cast<int>(box_.inputMethodHints());
    case Qt::ImMaximumTextLength:
      return QVariant();
    default:
      return std::nullopt;
  }
}

void TMemoInput::MousePress(const QMouseEvent& e) {
  const QPoint point = e.position().toPoint();
  const qsizetype pos = view_.PositionAt(point);
  if (e.button() == Qt::LeftButton) {
    document_.SetWantedX(-1);
    // A third click soon after a double click, where it was, selects the line.
    if (double_click_.isValid() &&
        double_click_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (point - double_click_at_).manhattanLength() < QApplication::startDragDistance()) {
      double_click_.invalidate();
      selecting_ = true;
      by_ = TSelectBy::Line;
      unit_ = LineAt(pos);
      document_.Select(unit_.first, unit_.second);
      return;
    }
    // Else a press on the selected text may start a drag of it.
    if (!(e.modifiers() & Qt::ShiftModifier) && document_.HasSelection()) {
      const qsizetype on = view_.PositionAt(point, true);
      if (on >= document_.SelectionStart() && on < document_.SelectionEnd()) {
        selecting_ = false;
        drag_pending_ = true;
        press_at_ = point;
        return;
      }
    }
    selecting_ = true;
    by_ = TSelectBy::Char;
    document_.SetCaret(pos, e.modifiers() & Qt::ShiftModifier);
  } else if (e.button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    document_.SetCaret(pos, false);
    Paste(true);
  }
}

void TMemoInput::MouseMove(const QMouseEvent& e) {
  const QPoint point = e.position().toPoint();
  if (drag_pending_) {
    if ((e.buttons() & Qt::LeftButton) &&
        (point - press_at_).manhattanLength() >= QApplication::startDragDistance()) {
      drag_pending_ = false;
      StartDrag();
    }
    return;
  }
  if (!selecting_ || !(e.buttons() & Qt::LeftButton)) return;
  pointer_ = point;
  SelectTo(point);
  // Above or below the box the selection goes on growing while the pointer stays there.
  AutoScrollWhile(point.y() < 0 || point.y() >= box_.viewport()->height());
}

void TMemoInput::SelectTo(QPoint point) {
  const qsizetype pos = view_.PositionAt(point);
  if (by_ == TSelectBy::Char) {
    document_.SetCaret(pos, true);
    return;
  }
  // After a double or a triple click the selection grows by whole words or lines, and keeps the
  // first one.
  // The pointer within a word goes to its nearer edge, the start when halfway.
  const auto [from, to] = by_ == TSelectBy::Word ? WordAt(pos) : LineAt(pos);
  const qsizetype edge = by_ == TSelectBy::Line || pos - from > to - pos ? to : from;
  if (pos < unit_.first)
    document_.Select(unit_.second, std::min(by_ == TSelectBy::Line ? from : edge, unit_.first));
  else
    document_.Select(unit_.first, std::max(edge, unit_.second));
}

void TMemoInput::MouseRelease(const QMouseEvent& e) {
  if (e.button() != Qt::LeftButton) return;
  AutoScrollWhile(false);
  if (drag_pending_) {
    // A click on the selection, not a drag: the caret goes there.
    drag_pending_ = false;
    document_.SetCaret(view_.PositionAt(e.position().toPoint()), false);
    return;
  }
  selecting_ = false;
  Copy(true);
}

void TMemoInput::StartDrag() {
  const qsizetype from = document_.SelectionStart(), to = document_.SelectionEnd();
  // The box owns it; Qt lets it go once the drop is done.
  auto* drag = new QDrag(&box_);
  drag->setMimeData(new TClipboardText(document_.Store().Piece(from, to - from)));
  dropped_here_ = false;
  const std::uint64_t revision = document_.Revision();
  const QPointer<QAbstractScrollArea> box(&box_);
  const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  if (!box) return;
  // Moved to another place: it leaves the box, unless the box has changed meanwhile.
  if (done == Qt::MoveAction && !dropped_here_ && document_.Revision() == revision)
    document_.Edit(from, to, u"", TEditKind::Other);
}

int TMemoInput::DragScrollDirection(QPoint point) const {
  const int margin = QFontMetrics(box_.font()).lineSpacing();
  if (point.y() < margin) return -1;
  if (point.y() >= box_.viewport()->height() - margin) return 1;
  return 0;
}

void TMemoInput::AutoScrollWhile(bool needed) {
  if (!needed)
    auto_scroll_.stop();
  else if (!auto_scroll_.isActive())
    auto_scroll_.start(kAutoScrollMs, &box_);
}

void TMemoInput::DragMove(QDragMoveEvent& e) {
  if (!e.mimeData()->hasText()) {
    e.ignore();
    return;
  }
  dragging_over_ = true;
  pointer_ = e.position().toPoint();
  view_.ShowDropCaret(view_.PositionAt(pointer_));
  AutoScrollWhile(DragScrollDirection(pointer_) != 0);
  e.acceptProposedAction();
}

void TMemoInput::DragLeave() {
  dragging_over_ = false;
  AutoScrollWhile(false);
  view_.ShowDropCaret(-1);
}

void TMemoInput::Drop(QDropEvent& e) {
  DragLeave();
  if (!e.mimeData()->hasText()) {
    e.ignore();
    return;
  }
  const qsizetype at = view_.PositionAt(e.position().toPoint());
  if (e.source() == &box_) dropped_here_ = true;
  if (e.source() == &box_ && e.dropAction() == Qt::MoveAction) {
    MoveSelectionTo(at);
  } else {
    document_.Edit(at, at, CoreView(e.mimeData()->text()), TEditKind::Other);
  }
  e.acceptProposedAction();
}

void TMemoInput::MoveSelectionTo(qsizetype at) {
  const qsizetype from = document_.SelectionStart(), to = document_.SelectionEnd();
  // Onto itself it stays where it is.
  if (at >= from && at <= to) return;
  // One edit over the stretch from the text to where it goes, so that undo takes it back at once.
  const TTextStore& store = document_.Store();
  const QString moved = QtMid(store, from, to - from);
  if (at < from)
    document_.Edit(at, to, CoreView(moved + QtMid(store, at, from - at)), TEditKind::Other);
  else
    document_.Edit(from, at, CoreView(QtMid(store, to, at - to) + moved), TEditKind::Other);
}

bool TMemoInput::Timer(int timer_id) {
  if (timer_id != auto_scroll_.timerId()) return false;
  if (dragging_over_) {
    const int direction = DragScrollDirection(pointer_);
    view_.ScrollRows(direction);
    view_.ShowDropCaret(view_.PositionAt(pointer_));
    AutoScrollWhile(direction != 0);
  } else if (selecting_) {
    SelectTo(pointer_);
  } else {
    AutoScrollWhile(false);
  }
  return true;
}

std::pair<qsizetype, qsizetype> TMemoInput::WordAt(qsizetype pos) const {
  const TTextStore& store = document_.Store();
  const qsizetype line = store.LineOf(pos);
  const qsizetype start = store.LineStart(line);
  const QString text = QtLine(store, line);
  const int at = static_cast<int>(pos - start);
  QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
  words.setPosition(at);
  const bool at_start =
      words.isAtBoundary() && (words.boundaryReasons() & QTextBoundaryFinder::StartOfItem);
  const qsizetype from = at_start ? at : std::max<qsizetype>(0, words.toPreviousBoundary());
  words.setPosition(at);
  qsizetype to = words.toNextBoundary();
  if (to < 0) to = text.size();
  return {start + from, start + to};
}

std::pair<qsizetype, qsizetype> TMemoInput::LineAt(qsizetype pos) const {
  const TTextStore& store = document_.Store();
  const qsizetype line = store.LineOf(pos);
  const qsizetype start = store.LineStart(line);
  // With its line break, as the next line starts after it.
  return {start, std::min<qsizetype>(start + store.LineLength(line) + 1, store.Length())};
}

void TMemoInput::MouseDoubleClick(const QMouseEvent& e) {
  if (e.button() != Qt::LeftButton) return;
  by_ = TSelectBy::Word;
  unit_ = WordAt(view_.PositionAt(e.position().toPoint()));
  selecting_ = true;
  double_click_.start();
  double_click_at_ = e.position().toPoint();
  document_.Select(unit_.first, unit_.second);
  Copy(true);
}

void TMemoInput::ContextMenu(const QContextMenuEvent& e) {
  // The texts keep the box's own translation context.
  const auto tr = [](const char* text) { return QAbstractScrollArea::tr(text); };
  QMenu menu(&box_);
  const bool selected = document_.HasSelection();
  const auto remove = [this] { Type(QString(), TEditKind::Other); };
  // An entry with the icon of the desktop's theme and the hint of its shortcut, where the desktop
  // shows them.
  const auto add = [&menu](const QString& text, const char* icon, QKeySequence::StandardKey key,
                           bool enabled, auto run) {
    QString shown = text;
    if (key != QKeySequence::UnknownKey &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
      shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* a = menu.addAction(shown, run);
    a->setEnabled(enabled);
    a->setObjectName(QString::fromLatin1(icon));
    if (QIcon::hasThemeIcon(a->objectName())) a->setIcon(QIcon::fromTheme(a->objectName()));
  };
  add(tr("&Undo"), "edit-undo", QKeySequence::Undo, document_.CanUndo(), [this] { Undo(); });
  add(tr("&Redo"), "edit-redo", QKeySequence::Redo, document_.CanRedo(), [this] { Redo(); });
  menu.addSeparator();
  add(tr("Cu&t"), "edit-cut", QKeySequence::Cut, selected, [this] { Cut(); });
  add(tr("&Copy"), "edit-copy", QKeySequence::Copy, selected, [this] { Copy(false); });
  add(tr("&Paste"), "edit-paste", QKeySequence::Paste, ClipboardHasText(false),
      [this] { Paste(false); });
  add(tr("Delete"), "edit-delete", QKeySequence::UnknownKey, selected, remove);
  menu.addSeparator();
  add(tr("Select All"), "select-all", QKeySequence::SelectAll, document_.Store().Length() > 0,
      [this] { SelectAll(); });
  menu.exec(e.globalPos());
}
