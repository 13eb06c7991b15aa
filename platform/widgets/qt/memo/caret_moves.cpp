#include "platform/widgets/qt/memo/caret_moves.h"

#include <QTextLayout>

#include <algorithm>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/qt/memo/layout.h"
#include "platform/widgets/qt/memo/view.h"

namespace {

// A position within the laid-out span of its line that holds it.
struct TSpot {
  qsizetype start;  // of the span
  const QTextLayout& layout;
  int offset;
  int length;  // of the span, without the line's break
  bool last;   // the line's last span
};

// `ending`: a position where a span starts is taken as the end of the span before it.
TSpot SpotOf(const TTextStore& store, const TMemoLayout& layout, qsizetype pos,
             bool ending = false) {
  const qsizetype line = store.LineOf(pos);
  const qsizetype offset = pos - store.LineStart(line);
  size_t i = layout.SpanAt(line, offset);
  if (ending && i > 0 && layout.Span(line, i).offset == offset) --i;
  const TMemoSpan span = layout.Span(line, i);
  const qsizetype start = store.LineStart(line) + span.offset;
  return {start, *span.layout, static_cast<int>(pos - start),
          static_cast<int>(span.layout->text().size()), span.last};
}

// Within the line by the layout's cursor steps; past its end or start to the next or previous
// line.
qsizetype Forward(const TTextStore& store, const TMemoLayout& layout, qsizetype pos,
                  QTextLayout::CursorMode mode) {
  const TSpot s = SpotOf(store, layout, pos);
  return s.offset < s.length ? s.start + s.layout.nextCursorPosition(s.offset, mode)
                             : std::min<qsizetype>(pos + 1, store.Length());
}

qsizetype Back(const TTextStore& store, const TMemoLayout& layout, qsizetype pos,
               QTextLayout::CursorMode mode) {
  const TSpot s = SpotOf(store, layout, pos, true);
  return s.offset > 0 ? s.start + s.layout.previousCursorPosition(s.offset, mode)
                      : std::max<qsizetype>(0, pos - 1);
}

qsizetype InRow(const TTextStore& store, const TMemoLayout& layout, TMemoRow r, double x) {
  return store.LineStart(r.line) + layout.RowBase(r) + layout.RowLine(r).xToCursor(x);
}

}  // namespace

std::ptrdiff_t TQtBoundaries::NextChar(std::ptrdiff_t pos) const {
  return Forward(document_.Store(), layout_, pos, QTextLayout::SkipCharacters);
}

std::ptrdiff_t TQtBoundaries::PrevChar(std::ptrdiff_t pos) const {
  return Back(document_.Store(), layout_, pos, QTextLayout::SkipCharacters);
}

std::ptrdiff_t TQtBoundaries::NextWord(std::ptrdiff_t pos) const {
  return Forward(document_.Store(), layout_, pos, QTextLayout::SkipWords);
}

std::ptrdiff_t TQtBoundaries::PrevWord(std::ptrdiff_t pos) const {
  return Back(document_.Store(), layout_, pos, QTextLayout::SkipWords);
}

std::ptrdiff_t TQtBoundaries::RowStart(std::ptrdiff_t pos) const {
  const TSpot s = SpotOf(document_.Store(), layout_, pos);
  return s.start + s.layout.lineForTextPosition(s.offset).textStart();
}

std::ptrdiff_t TQtBoundaries::RowEnd(std::ptrdiff_t pos) const {
  const TSpot s = SpotOf(document_.Store(), layout_, pos);
  const QTextLine row = s.layout.lineForTextPosition(s.offset);
  int end = row.textStart() + row.textLength();
  // A wrapped row ends before the space that wrapped it; after it the next row begins.
  if ((row.lineNumber() + 1 < s.layout.lineCount() || !s.last) && end > row.textStart() &&
      s.layout.text().at(end - 1).isSpace())
    --end;
  return s.start + end;
}

double TQtBoundaries::XOf(std::ptrdiff_t pos) const {
  const TMemoRow r = layout_.RowOf(pos);
  const qsizetype base = document_.Store().LineStart(r.line) + layout_.RowBase(r);
  return layout_.RowLine(r).cursorToX(static_cast<int>(pos - base));
}

std::ptrdiff_t TQtBoundaries::RowsAway(std::ptrdiff_t pos, long long rows, double x) const {
  const TMemoRow from = layout_.RowOf(pos);
  const TMemoRow r = view_.Rows().Walk(from, rows);
  if (r == from) return pos;
  return InRow(document_.Store(), layout_, r, x);
}

std::ptrdiff_t TQtBoundaries::Page(std::ptrdiff_t pos, bool down, double x) {
  const TMemoRow r = view_.Page(down);
  if (r == layout_.RowOf(pos)) return pos;
  return InRow(document_.Store(), layout_, r, x);
}
