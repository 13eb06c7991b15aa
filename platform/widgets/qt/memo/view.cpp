/*
 * Paints the visible rows, translates between text positions and viewport points, and keeps the
 * scroll position and the caret's blinking. The scroll position is the top row held by rows_;
 * painting and hit testing both walk down from it, starting at TopMargin. The document reports an
 * edit through TextChanging before and TextChanged after it, and CaretChanged then scrolls the
 * caret's row into view. Whatever moves the caret on the screen also calls input_state_changed_.
 */
#include "platform/widgets/qt/memo/view.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>

#include "platform/widgets/qt/memo/view_metrics.h"

// Keeps references only, so the box, document and layout must outlive the view.
TMemoView::TMemoView(QAbstractScrollArea& box, const TMemoDocument& document,
                     const TMemoLayout& layout, std::function<void()> input_state_changed)
    : box_(box),
      document_(document),
      layout_(layout),
      input_state_changed_(std::move(input_state_changed)) {}

void TMemoView::ScrollRows(int rows) {
  rows_.SetTop(rows_.Walk(rows_.Top(), rows));
  box_.viewport()->update();
  // The caret's position in the text is the same, but its place on the screen has moved.
  input_state_changed_();
}

// Tells rows_ whether this page follows directly on another one. paging_ marks the caret change to
// come; CaretChanged turns it into paged_ and notes the caret. A caret change from elsewhere, or
// an edit, clears paged_, and the next page starts afresh.
TMemoRow TMemoView::Page(bool down) {
  const bool again = paged_ && document_.Caret() == paged_caret_;
  paged_ = false;
  paging_ = true;
  const TMemoRow to = rows_.Page(layout_.RowOf(document_.Caret()), down, again);
  box_.viewport()->update();
  input_state_changed_();
  return to;
}

QRect TMemoView::PositionRect(qsizetype pos) const {
  const TMemoRow r = layout_.RowOf(pos);
  const TMemoRowView::TPlace at = rows_.InView(r);
  if (at.index < 0) return {};
  const qsizetype base = document_.Store().LineStart(r.line) + layout_.RowBase(r);
  const QTextLine row = layout_.RowLine(r);
  const qreal x = row.cursorToX(static_cast<int>(pos - base));
  // Rounded outwards to whole pixels: x = 10.5 with width 1 covers pixels 10 and 11.
  return QRectF(x, at.y, 1, row.height()).toAlignedRect();
}

// A point below the last row gets that row, as the walk stops where Next fails. With rows 20 high
// and no margin, y = 45 passes two rows and lands in the third.
qsizetype TMemoView::PositionAt(QPoint point, bool on_character) const {
  TMemoRow r = rows_.Top();
  qreal y = rows_.TopMargin();
  while (y + layout_.RowLine(r).height() <= point.y()) {
    TMemoRow next = r;
    if (!rows_.Next(next)) break;
    y += layout_.RowLine(r).height();
    r = next;
  }
  // Above the view: the row above the top, as a drag upwards selects on.
  if (point.y() < 0) rows_.Previous(r);
  const qsizetype base = document_.Store().LineStart(r.line) + layout_.RowBase(r);
  return base + layout_.RowLine(r).xToCursor(point.x(), on_character
                                                            ? QTextLine::CursorOnCharacter
                                                            : QTextLine::CursorBetweenCharacters);
}

void TMemoView::ShowDropCaret(qsizetype pos) {
  // Drag moves come often, mostly over the same position, and need no repaint then. A position of
  // -1 hides the caret.
  if (pos == drop_at_) return;
  drop_at_ = pos;
  box_.viewport()->update();
}

void TMemoView::Paint(const QRect& area) {
  QPainter p(box_.viewport());
  const QPalette& palette = box_.palette();
  const QPalette::ColorGroup group = box_.hasFocus() ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat selected;
  selected.setBackground(palette.brush(group, QPalette::Highlight));
  selected.setForeground(palette.brush(group, QPalette::HighlightedText));
  QStyleOption option;
  option.initFrom(&box_);
  if (box_.style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, &box_))
    selected.setProperty(QTextFormat::FullWidthSelection, true);
  p.setPen(palette.text().color());

  const TTextStore& store = document_.Store();
  const qsizetype from = document_.SelectionStart(), to = document_.SelectionEnd();
  const qsizetype caret = document_.Caret();
  const bool show_caret = box_.hasFocus() && caret_on_;
  const qreal bottom = box_.viewport()->height();
  const TMemoRow top = rows_.Top();
  qreal y = rows_.TopMargin();
  for (qsizetype line = top.line; y < bottom && line < store.LineCount(); ++line) {
    const int first_row = line == top.line ? static_cast<int>(top.row) : 0;
    // A long line is drawn span by span, from the one that holds the top row.
    for (size_t i = layout_.SpanOfRow(line, first_row); y < bottom && i < layout_.SpanCount(line);
         ++i) {
      const TMemoSpan span = layout_.Span(line, i);
      const QTextLayout& layout = *span.layout;
      // Moves the layout so that the top row, not the span's first, lands at y. With top row 3 in
      // a span starting at row 0 and rows 20 high, y = 0 gives a shift of -60. Later spans start
      // at their own first row.
      const qreal shift = y - layout.lineAt(std::max(first_row - span.first_row, 0)).y();
      const qsizetype start = store.LineStart(line) + span.offset;
      // The last span with the line's break.
      const qsizetype length = layout.text().size() + (span.last ? 1 : 0);
      // The selection is cut to the span and counted from its start. Selecting 5 to 30 over a span
      // at 10 of length 15 gives a = 0 and b = 15.
      QList<QTextLayout::FormatRange> selections;
      if (from < start + length && to > start && from != to) {
        const qsizetype a = std::max(from, start) - start;
        const qsizetype b = std::min(to, start + length) - start;
        selections.append({static_cast<int>(a), static_cast<int>(b - a), selected});
      }
      const QPointF at(0, shift);
      layout.draw(&p, at, selections, area);
      // The end is exclusive, so a caret between two spans is drawn once, in the second. The extra
      // character of the last span lets it show at the line's end.
      if (show_caret && caret >= start && caret < start + length)
        layout.drawCursor(&p, at, static_cast<int>(caret - start) + layout_.PreeditCursor(), 1);
      if (drop_at_ >= start && drop_at_ < start + length)
        layout.drawCursor(&p, at, static_cast<int>(drop_at_ - start), 1);
      y = shift + layout.boundingRect().bottom();
    }
  }
}

// A new width wraps lines differently, so the old row number means nothing; the top line stays,
// from its first row.
void TMemoView::Resized() {
  layout_.Drop();
  rows_.SetTop({rows_.Top().line, 0});
  box_.viewport()->update();
}

void TMemoView::LookChanged(bool font_or_style) {
  if (font_or_style) {
    layout_.Drop();
    rows_.SetTop({rows_.Top().line, 0});
  }
  // A change of colours, for example, needs no new layout.
  box_.viewport()->update();
}

void TMemoView::Wheel(QWheelEvent& e) {
  const int notches = e.angleDelta().y() / 120;
  if (notches == 0) return;
  // Qt's delta is positive when the wheel turns away from the user, hence the minus. A delta of
  // -240 at 3 lines a notch gives ScrollRows(6).
  ScrollRows(-notches * QApplication::wheelScrollLines());
  e.accept();
}

void TMemoView::FocusIn() {
  RestartBlink();
  box_.viewport()->update();
}

void TMemoView::FocusOut() {
  blink_.stop();
  box_.viewport()->update();
}

// The caret shows at once after a move, whatever phase it was in. The flash time covers on and off
// together, so 1000 ms means a switch every 500. At zero or less the caret stays lit.
void TMemoView::RestartBlink() {
  caret_on_ = true;
  const int flash = QApplication::cursorFlashTime();
  if (box_.hasFocus() && flash > 0)
    blink_.start(flash / 2, &box_);
  else
    blink_.stop();
}

bool TMemoView::Blink(int timer_id) {
  if (timer_id != blink_.timerId()) return false;
  caret_on_ = !caret_on_;
  // During composition the caret is drawn shifted by PreeditCursor, which PositionRect does not
  // count, so the whole viewport is repainted.
  if (layout_.Preedit().isEmpty())
    box_.viewport()->update(PositionRect(document_.Caret()).adjusted(-1, 0, 1, 0));
  else
    box_.viewport()->update();
  return true;
}

// Has to run while the store still holds the old text, because line_edit_ compares the two states
// in Changed.
void TMemoView::TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) {
  line_edit_.Changing(document_.Store(), pos, removed);
}

void TMemoView::TextChanged(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) {
  const TTextStore& store = document_.Store();
  paged_ = false;
  // Within one line the other lines stay as they were laid out.
  if (const auto edit = line_edit_.Changed(store, pos, removed, inserted))
    layout_.LineChanged(edit->line, edit->offset, edit->removed, edit->inserted);
  else
    layout_.Drop();
  // The top row's line laid out again from its first row.
  const TMemoRow top = rows_.Top();
  if (top.line >= store.LineCount() || (top.row > 0 && store.LineOf(pos) <= top.line))
    rows_.SetTop({std::min(top.line, store.LineCount() - 1), 0});
  box_.viewport()->update();
}

void TMemoView::TextReset() {
  paged_ = false;
  rows_.SetTop({});
  layout_.Drop();
  box_.viewport()->update();
}

void TMemoView::CaretChanged() {
  // Taken over and cleared in one go, so one page marks only one caret change.
  paged_ = paging_;
  paging_ = false;
  paged_caret_ = document_.Caret();
  rows_.Show(layout_.RowOf(document_.Caret()));
  RestartBlink();
  box_.viewport()->update();
  input_state_changed_();
}
