// The pointer in the box: a press, a double or a triple click, a drag that selects, the drag of
// the selection and the drops on the box.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QTextBoundaryFinder>

#include <algorithm>

#include "platform/widgets/qt/memo/clipboard_text.h"
#include "platform/widgets/qt/memo/input.h"

namespace {

// How often the view scrolls while a selection or a drag is held beyond its edge.
constexpr int kAutoScrollMs = 50;

}  // namespace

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
