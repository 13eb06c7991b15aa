// The text box's view: lines laid out at its width when they come into view, the rows on the
// screen from the top row down, and the view following the caret.
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>

#include "platform/widgets/memo/memo.h"

namespace {

// Around the text, as Qt's plain text box has it.
constexpr qreal kMargin = 4;
// Laid-out lines kept between paints: a screenful and the caret's neighbourhood.
constexpr size_t kKeptLayouts = 256;

}  // namespace

// Laid out on first use and kept by line number. A full cache is emptied as a whole, so a
// reference from an earlier call may not outlive a call for another line: finish with one layout
// before asking for the next.
QTextLayout& TMemo::Layout(qsizetype line) const {
  if (auto it = layouts_.find(line); it != layouts_.end()) return *it->second;
  if (layouts_.size() >= kKeptLayouts) layouts_.clear();
  auto layout = std::make_unique<QTextLayout>(store_.Line(line), font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  const qsizetype start = store_.LineStart(line);
  // Text still being composed is not in the store. It is laid into the caret's line here, so that
  // it wraps with the rest.
  if (!preedit_.isEmpty() && store_.LineOf(caret_) == line)
    layout->setPreeditArea(static_cast<int>(caret_ - start), preedit_);
  // At least 1, so that a viewport narrower than the two margins still gives a usable width.
  const qreal width = std::max<qreal>(1, viewport()->width() - 2 * kMargin);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
    row.setLeadingIncluded(true);
    row.setLineWidth(width);
    row.setPosition(QPointF(kMargin, y));
    y += row.height();
  }
  layout->endLayout();
  return *layouts_.emplace(line, std::move(layout)).first->second;
}

TMemo::Row TMemo::RowOf(qsizetype pos) const {
  const qsizetype line = store_.LineOf(pos);
  const QTextLine row =
      Layout(line).lineForTextPosition(static_cast<int>(pos - store_.LineStart(line)));
  return {line, row.isValid() ? row.lineNumber() : 0};
}

QTextLine TMemo::LineOf(Row r) const {
  return Layout(r.line).lineAt(r.row);
}

bool TMemo::Next(Row& r) const {
  if (r.row + 1 < Layout(r.line).lineCount()) {
    ++r.row;
    return true;
  }
  if (r.line + 1 >= store_.LineCount()) return false;
  r = {r.line + 1, 0};
  return true;
}

bool TMemo::Previous(Row& r) const {
  if (r.row > 0) {
    --r.row;
    return true;
  }
  if (r.line == 0) return false;
  r.line -= 1;
  // The line above is entered at its last row, so it has to be laid out to know how many it has.
  r.row = Layout(r.line).lineCount() - 1;
  return true;
}

qreal TMemo::TopMargin() const {
  // The gap belongs to the text, not the viewport: it scrolls away with the first row.
  return top_ == Row{} ? kMargin : 0;
}

bool TMemo::RowTop(Row r, qreal& y) const {
  if (r < top_) return false;
  y = TopMargin();
  const qreal bottom = viewport()->height();
  // A row counts as in view once its top is. In a view 100 high with rows of 30 from y = 4, the
  // row at 94 is found though its foot is cut off. `y` is changed even when the result is false.
  for (Row at = top_; y < bottom; y += LineOf(at).height()) {
    if (at == r) return true;
    if (!Next(at)) return false;
  }
  return false;
}

void TMemo::EnsureCaretVisible() {
  const Row caret = RowOf(caret_);
  if (caret < top_) {
    top_ = caret;
    return;
  }
  qreal y = 0;
  // RowTop accepts a row cut off at the bottom, so the height is checked as well.
  if (RowTop(caret, y) && y + LineOf(caret).height() <= viewport()->height()) return;
  // The caret's row goes to the bottom of the view, with as many rows above it as fit.
  Row top = caret;
  qreal used = LineOf(caret).height();
  for (Row above = caret; Previous(above);) {
    // The first row brings the margin with it when it becomes the top. In a view 100 high with
    // rows of 30, the caret's row and two above it use 90; a third would make 120, so the loop
    // stops.
    const qreal h = LineOf(above).height() + (above == Row{} ? kMargin : 0);
    if (used + h > viewport()->height()) break;
    used += h;
    top = above;
  }
  top_ = top;
}

void TMemo::ScrollRows(int rows) {
  // Stops early at the end of the text. What is left of `rows` is then still positive, so the loop
  // for scrolling up does not run.
  for (; rows > 0 && Next(top_); --rows) {
  }
  for (; rows < 0 && Previous(top_); ++rows) {
  }
  viewport()->update();
  updateMicroFocus();
}

int TMemo::RowsPerPage() const {
  const qreal h = LineOf(top_).height();
  // An estimate from the top row's height, rounded down: 100 / 30 gives 3. At least 1, so that
  // paging moves in a very low view too.
  return std::max(1, static_cast<int>(viewport()->height() / std::max<qreal>(1, h)));
}

qreal TMemo::CaretX() const {
  const Row r = RowOf(caret_);
  return LineOf(r).cursorToX(static_cast<int>(caret_ - store_.LineStart(r.line)));
}

QRect TMemo::PositionRect(qsizetype pos) const {
  const Row r = RowOf(pos);
  qreal y = 0;
  if (!RowTop(r, y)) return {};
  const QTextLine row = LineOf(r);
  const qreal x = row.cursorToX(static_cast<int>(pos - store_.LineStart(r.line)));
  return QRectF(x, y, 1, row.height()).toAlignedRect();
}

qsizetype TMemo::PositionAt(QPoint point) const {
  Row r = top_;
  qreal y = TopMargin();
  while (y + LineOf(r).height() <= point.y()) {
    Row next = r;
    // Below the last row the search stays on that row, so a point under the text gives a position
    // in it.
    if (!Next(next)) break;
    y += LineOf(r).height();
    r = next;
  }
  // Above the view: the row above the top, as a drag upwards selects on.
  if (point.y() < 0) Previous(r);
  const int offset = LineOf(r).xToCursor(point.x());
  return store_.LineStart(r.line) + offset;
}

void TMemo::paintEvent(QPaintEvent* e) {
  QPainter p(viewport());
  const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
  QTextCharFormat selected;
  selected.setBackground(palette().brush(group, QPalette::Highlight));
  selected.setForeground(palette().brush(group, QPalette::HighlightedText));
  QStyleOption option;
  option.initFrom(this);
  if (style()->styleHint(QStyle::SH_RichText_FullWidthSelection, &option, this))
    selected.setProperty(QTextFormat::FullWidthSelection, true);
  p.setPen(palette().text().color());

  const qsizetype from = SelectionStart(), to = SelectionEnd();
  const bool show_caret = hasFocus() && caret_on_;
  qreal y = TopMargin();
  for (qsizetype line = top_.line; y < viewport()->height() && line < store_.LineCount(); ++line) {
    const QTextLayout& layout = Layout(line);
    const int first_row = line == top_.line ? top_.row : 0;
    // Moves the whole layout so that its first visible row lands at `y`. When the top row is the
    // third of rows 20 high, its y is 40 and the shift -40, which puts the two rows before it
    // above the viewport.
    const qreal shift = y - layout.lineAt(first_row).y();
    const qsizetype start = store_.LineStart(line);
    // The extra one lets a caret at the line's end count as here: "ab" at 10 covers 10 to 12, and
    // 13 is the next line.
    const qsizetype length = layout.text().size() + 1;  // with its line break
    QList<QTextLayout::FormatRange> selections;
    if (from < start + length && to > start && from != to) {
      // The selection is cut to this line and counted from its start: 5 to 20 over a line at 10 of
      // length 3 gives 0 to 3.
      const qsizetype a = std::max(from, start) - start, b = std::min(to, start + length) - start;
      selections.append({static_cast<int>(a), static_cast<int>(b - a), selected});
    }
    const QPointF at(0, shift);
    layout.draw(&p, at, selections, e->rect());
    if (show_caret && caret_ >= start && caret_ < start + length)
      layout.drawCursor(&p, at, static_cast<int>(caret_ - start) + preedit_cursor_, 1);
    y = shift + layout.boundingRect().bottom();
  }
}

void TMemo::resizeEvent(QResizeEvent* e) {
  QAbstractScrollArea::resizeEvent(e);
  DropLayouts();
  // Another width wraps the line differently, and the old row may not exist any more. The line
  // itself stays at the top.
  if (top_.row > 0) top_.row = 0;
  viewport()->update();
}

void TMemo::changeEvent(QEvent* e) {
  QAbstractScrollArea::changeEvent(e);
  // Row heights and wrapping hang on the font and style. Other changes, such as the palette, need
  // only the repaint below.
  if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
    DropLayouts();
    top_.row = 0;
  }
  viewport()->update();
}
