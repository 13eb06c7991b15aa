// The text box's view: the rows on the screen from the top row down, the view following the
// caret, scrolling by rows, the wheel, the focus, the blinking caret and the caret of a drop.
#pragma once

#include <QBasicTimer>
#include <QPoint>
#include <QRect>

#include <functional>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/line_edit.h"
#include "platform/widgets/qt/memo/layout.h"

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
  // The position nearest to a point of the viewport; with `on_character`, the position before the
  // character the point is on.
  qsizetype PositionAt(QPoint point, bool on_character = false) const;
  // Where a drag would drop its text, shown as a second caret; -1 hides it.
  void ShowDropCaret(qsizetype pos);
  const TMemoRowView& Rows() const { return rows_; }
  // As far as the text goes: the last row can be scrolled up to the top.
  void ScrollRows(int rows);
  // Page Down or Up: gives the row the caret goes to.
  TMemoRow Page(bool down);

  void Paint(const QRect& area);
  void Resized();
  // After a change of the box's font or style.
  void LookChanged(bool font_or_style);
  void Wheel(QWheelEvent& e);
  void FocusIn();
  void FocusOut();
  // False for a timer that is not the caret's.
  bool Blink(int timer_id);

  void TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) override;
  void TextChanged(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) override;
  void TextReset() override;
  void CaretChanged() override;

 private:
  void RestartBlink();

  QAbstractScrollArea& box_;
  const TMemoDocument& document_;
  const TMemoLayout& layout_;
  std::function<void()> input_state_changed_;
  TMemoRowView rows_{layout_};
  bool caret_on_ = true;
  // The caret's height on the screen before a run of page moves, while it stays where the last of
  // them put it.
  bool paging_ = false;
  bool paged_ = false;
  qsizetype paged_caret_ = 0;
  qsizetype drop_at_ = -1;
  TLineEditWatch line_edit_;
  QBasicTimer blink_;
};
