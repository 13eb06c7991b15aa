// Qt's side of the pointer in the box: its events, the click count, the drag of the selection
// as a QDrag, the drops, the autoscroll timer and the middle button's paste. What a press, a
// move and a drop do to the selection is the core's (TMemoPointer).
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
    // A third click soon after a double click, where it was, selects the line.
    const bool third =
        double_click_.isValid() &&
        double_click_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval() &&
        (point - double_click_at_).manhattanLength() < QApplication::startDragDistance();
    double_click_.invalidate();
    press_at_ = point;
    pointer_.Press(pos, view_.PositionAt(point, true), third ? 3 : 1,
                   e.modifiers() & Qt::ShiftModifier);
  } else if (e.button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    document_.SetCaret(pos, false);
    Paste(true);
  }
}

void TMemoInput::MouseDoubleClick(const QMouseEvent& e) {
  if (e.button() != Qt::LeftButton) return;
  double_click_.start();
  double_click_at_ = e.position().toPoint();
  pointer_.Press(view_.PositionAt(double_click_at_), -1, 2, false);
  Copy(true);
}

void TMemoInput::MouseMove(const QMouseEvent& e) {
  if (!(e.buttons() & Qt::LeftButton)) return;
  const QPoint point = e.position().toPoint();
  const bool beyond = (point - press_at_).manhattanLength() >= QApplication::startDragDistance();
  if (pointer_.DragPending()) {
    if (pointer_.Move(-1, beyond)) StartDrag();
    return;
  }
  if (!pointer_.Selecting()) return;
  pointer_at_ = point;
  SelectTo(point);
  // Above or below the box the selection goes on growing while the pointer stays there.
  AutoScrollWhile(pointer_.SelectionScrolls(point.y(), box_.viewport()->height()));
}

void TMemoInput::SelectTo(QPoint point) {
  pointer_.Move(view_.PositionAt(point), true);
}

void TMemoInput::MouseRelease(const QMouseEvent& e) {
  if (e.button() != Qt::LeftButton) return;
  AutoScrollWhile(false);
  // What the pointer selected is the selection buffer's.
  if (pointer_.Release(view_.PositionAt(e.position().toPoint()))) Copy(true);
}

void TMemoInput::StartDrag() {
  // The box owns it; Qt lets it go once the drop is done.
  auto* drag = new QDrag(&box_);
  drag->setMimeData(new TClipboardText(pointer_.StartDrag()));
  const QPointer<QAbstractScrollArea> box(&box_);
  const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  if (box) pointer_.DragEnded(done == Qt::MoveAction);
}

int TMemoInput::DragScrollDirection(QPoint point) const {
  return TMemoPointer::DragScrollDirection(point.y(), box_.viewport()->height(),
                                           QFontMetrics(box_.font()).lineSpacing());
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
  pointer_at_ = e.position().toPoint();
  view_.ShowDropCaret(view_.PositionAt(pointer_at_));
  AutoScrollWhile(DragScrollDirection(pointer_at_) != 0);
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
  pointer_.Drop(view_.PositionAt(e.position().toPoint()), CoreView(e.mimeData()->text()),
                e.source() == &box_, e.dropAction() != Qt::MoveAction);
  e.acceptProposedAction();
}

bool TMemoInput::Timer(int timer_id) {
  if (timer_id != auto_scroll_.timerId()) return false;
  if (dragging_over_) {
    const int direction = DragScrollDirection(pointer_at_);
    view_.ScrollRows(direction);
    view_.ShowDropCaret(view_.PositionAt(pointer_at_));
    AutoScrollWhile(direction != 0);
  } else if (pointer_.Selecting()) {
    SelectTo(pointer_at_);
  } else {
    AutoScrollWhile(false);
  }
  return true;
}

std::pair<std::ptrdiff_t, std::ptrdiff_t> TMemoInput::TWords::WordAt(std::ptrdiff_t pos) const {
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
