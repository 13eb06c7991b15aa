// The text box's view: the rows on the screen from the top row down, the view following the
// caret, scrolling by rows, the wheel, the focus and the blinking caret.
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QRect>

#include <functional>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/layout.h"

class QAbstractScrollArea;
class QWheelEvent;

class TMemoView : public TMemoDocumentObserver {
 public:
  // Shows `document` laid out by `layout` in `box`'s viewport; `input_state_changed` tells the
  // input method that the caret or the text moved.
  TMemoView(QAbstractScrollArea& box, const TMemoDocument& document, const TMemoLayout& layout,
            std::function<void()> input_state_changed);

  // Where `pos` is drawn in the viewport; empty when it is out of view.
  QRect PositionRect(qsizetype pos) const;
  // The position nearest to a point of the viewport.
  qsizetype PositionAt(QPoint point) const;
  void ScrollRows(int rows);
  int RowsPerPage() const;
  // Where the caret stands in its row.
  qreal CaretX() const;

  void Paint(const QRect& area);
  void Resized();
  // After a change of the box's font or style.
  void LookChanged(bool font_or_style);
  void Wheel(QWheelEvent& e);
  void FocusIn();
  void FocusOut();
  // False for a timer that is not the caret's.
  bool Blink(int timer_id);

  void TextChanging(qsizetype, qsizetype) override {}
  void TextChanged(qsizetype pos, qsizetype removed, qsizetype inserted) override;
  void TextReset() override;
  void CaretChanged() override;

 private:
  // The viewport's y of a row's top, walking from the top row; false when out of view.
  bool RowTop(TMemoRow r, qreal& y) const;
  qreal TopMargin() const;
  void EnsureCaretVisible();
  void RestartBlink();

  QAbstractScrollArea& box_;
  const TMemoDocument& document_;
  const TMemoLayout& layout_;
  std::function<void()> input_state_changed_;
  TMemoRow top_;
  bool caret_on_ = true;
  QBasicTimer blink_;
};
