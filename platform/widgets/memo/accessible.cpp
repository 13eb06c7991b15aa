/*
 * Presents a text box to Qt's accessibility layer by translating queries and edits into calls on
 * the box, with no copy of its text or caret kept here. The factory at the end makes such an
 * adapter for a TMemo and declines other objects. Positions and lengths the box reports are
 * narrowed to the int that Qt's interface uses.
 */
#include "platform/widgets/memo/accessible.h"

#include <QAccessibleWidget>

#include <algorithm>
#include <climits>

#include "platform/widgets/memo/memo.h"

namespace {

// Caps what an int cannot hold: 3,000,000,000 becomes 2,147,483,647 instead of wrapping to a
// negative offset.
int Clamped(qsizetype n) {
  return static_cast<int>(std::min<qsizetype>(n, INT_MAX));
}

class TMemoAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit TMemoAccessible(TMemo* memo)
      : QAccessibleWidget(memo, QAccessible::EditableText), memo_(*memo) {}

  // Each interface is a separate base subobject, so the cast must happen before the pointer
  // becomes void*; returning plain this would hand out the wrong address.
  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface)
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return memo_.Text();
    QString s = QAccessibleWidget::text(t);
    // A text box has no caption, so its control name stands for one.
    if (t == QAccessible::Name && s.isEmpty()) s = memo_.objectName();
    return s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
  }

  // Text.
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    // There is one selection at most, at index 0; another index or a bare caret reports 0 and 0.
    if (index != 0 || memo_.SelectionStart() == memo_.SelectionEnd()) return;
    *start = Clamped(memo_.SelectionStart());
    *end = Clamped(memo_.SelectionEnd());
  }
  int selectionCount() const override {
    return memo_.SelectionStart() == memo_.SelectionEnd() ? 0 : 1;
  }
  void addSelection(int start, int end) override { memo_.Select(start, end); }
  void removeSelection(int index) override {
    // Selecting from the caret to itself drops the selection and leaves the caret where it is.
    if (index == 0) memo_.Select(memo_.CaretPosition(), memo_.CaretPosition());
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) memo_.Select(start, end);
  }
  int cursorPosition() const override { return Clamped(memo_.CaretPosition()); }
  void setCursorPosition(int position) override { memo_.Select(position, position); }
  QString text(int start, int end) const override {
    if (end < start) return {};
    return memo_.Mid(start, end - start);
  }
  int characterCount() const override { return Clamped(memo_.Length()); }
  // A character's width is the gap to the next position on the same row: left edges 10 and 18 give
  // columns 10 to 17. At a row's end, or where the next position has no rectangle, the position's
  // own rectangle is kept.
  QRect characterRect(int offset) const override {
    const QRect r = memo_.PositionRect(offset);
    if (r.isNull()) return {};
    const QRect next = memo_.PositionRect(offset + 1);
    QRect c = r;
    if (!next.isNull() && next.top() == r.top() && next.left() > r.left())
      c.setRight(next.left() - 1);
    // The box measures in viewport coordinates, while Qt's interface expects screen ones.
    return QRect(memo_.viewport()->mapToGlobal(c.topLeft()), c.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Clamped(memo_.PositionAt(memo_.viewport()->mapFromGlobal(point)));
  }
  // Works by moving the caret to the start, which also drops a selection; the substring's end is
  // ignored.
  void scrollToSubstring(int start, int) override { memo_.Select(start, start); }
  QString attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    return {};
  }

  // Editing.
  void deleteText(int start, int end) override { memo_.Replace(start, end, QString()); }
  void insertText(int offset, const QString& text) override { memo_.Replace(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    memo_.Replace(start, end, text);
  }

 private:
  TMemo& memo_;
};

}  // namespace

// A null result lets Qt go on to other factories for the object.
QAccessibleInterface* MemoAccessibleFor(const QString&, QObject* object) {
  if (auto* memo = dynamic_cast<TMemo*>(object)) return new TMemoAccessible(memo);
  return nullptr;
}
