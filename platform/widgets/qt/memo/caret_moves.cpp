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
TSpot SpotOf(const TCaretMoveContext& c, qsizetype pos, bool ending = false) {
  const TTextStore& store = c.document.Store();
  const qsizetype line = store.LineOf(pos);
  const qsizetype offset = pos - store.LineStart(line);
  size_t i = c.layout.SpanAt(line, offset);
  if (ending && i > 0 && c.layout.Span(line, i).offset == offset) --i;
  const TMemoSpan span = c.layout.Span(line, i);
  const qsizetype start = store.LineStart(line) + span.offset;
  return {start, *span.layout, static_cast<int>(pos - start),
          static_cast<int>(span.layout->text().size()), span.last};
}

// Within the line by the layout's cursor steps; past its end or start to the next or previous
// line.
template <QTextLayout::CursorMode mode>
qsizetype Forward(const TCaretMoveContext& c, qsizetype pos) {
  const TSpot s = SpotOf(c, pos);
  return s.offset < s.length ? s.start + s.layout.nextCursorPosition(s.offset, mode)
                             : std::min<qsizetype>(pos + 1, c.document.Store().Length());
}

template <QTextLayout::CursorMode mode>
qsizetype Back(const TCaretMoveContext& c, qsizetype pos) {
  const TSpot s = SpotOf(c, pos, true);
  return s.offset > 0 ? s.start + s.layout.previousCursorPosition(s.offset, mode)
                      : std::max<qsizetype>(0, pos - 1);
}

qsizetype LineStart(const TCaretMoveContext& c, qsizetype pos) {
  const TTextStore& store = c.document.Store();
  return store.LineStart(store.LineOf(pos));
}

qsizetype LineEnd(const TCaretMoveContext& c, qsizetype pos) {
  const TTextStore& store = c.document.Store();
  const qsizetype line = store.LineOf(pos);
  return store.LineStart(line) + store.LineLength(line);
}

qsizetype RowStart(const TCaretMoveContext& c, qsizetype pos) {
  const TSpot s = SpotOf(c, pos);
  return s.start + s.layout.lineForTextPosition(s.offset).textStart();
}

qsizetype RowEnd(const TCaretMoveContext& c, qsizetype pos) {
  const TSpot s = SpotOf(c, pos);
  const QTextLine row = s.layout.lineForTextPosition(s.offset);
  int end = row.textStart() + row.textLength();
  // A wrapped row ends before the space that wrapped it; after it the next row begins.
  if ((row.lineNumber() + 1 < s.layout.lineCount() || !s.last) && end > row.textStart() &&
      s.layout.text().at(end - 1).isSpace())
    --end;
  return s.start + end;
}

// Up or down by a row, keeping the column the first of these moves began in.
template <bool down>
qsizetype Vertical(const TCaretMoveContext& c, qsizetype pos) {
  TMemoRow r = c.layout.RowOf(pos);
  if (!(down ? c.layout.Next(r) : c.layout.Previous(r))) return pos;
  if (c.document.WantedX() < 0) c.document.SetWantedX(c.view.CaretX());
  return c.document.Store().LineStart(r.line) + c.layout.RowBase(r) +
         c.layout.RowLine(r).xToCursor(c.document.WantedX());
}

// A page scrolls the view, and the caret keeps its column and its height on the screen.
template <bool down>
qsizetype Page(const TCaretMoveContext& c, qsizetype pos) {
  if (c.document.WantedX() < 0) c.document.SetWantedX(c.view.CaretX());
  const TMemoRow r = c.view.Page(down);
  if (r == c.layout.RowOf(pos)) return pos;
  return c.document.Store().LineStart(r.line) + c.layout.RowBase(r) +
         c.layout.RowLine(r).xToCursor(c.document.WantedX());
}

qsizetype TextStart(const TCaretMoveContext&, qsizetype) {
  return 0;
}

qsizetype TextEnd(const TCaretMoveContext& c, qsizetype) {
  return c.document.Store().Length();
}

}  // namespace

const TCaretMove kNextChar{Forward<QTextLayout::SkipCharacters>, TMoveKind::NextChar};
const TCaretMove kPrevChar{Back<QTextLayout::SkipCharacters>, TMoveKind::PrevChar};
const TCaretMove kNextWord{Forward<QTextLayout::SkipWords>, TMoveKind::Other};
const TCaretMove kPrevWord{Back<QTextLayout::SkipWords>, TMoveKind::Other};
const TCaretMove kNextRow{Vertical<true>, TMoveKind::Vertical};
const TCaretMove kPrevRow{Vertical<false>, TMoveKind::Vertical};
const TCaretMove kRowStart{RowStart, TMoveKind::Other};
const TCaretMove kRowEnd{RowEnd, TMoveKind::Other};
const TCaretMove kLineStart{LineStart, TMoveKind::Other};
const TCaretMove kLineEnd{LineEnd, TMoveKind::Other};
const TCaretMove kNextPage{Page<true>, TMoveKind::Vertical};
const TCaretMove kPrevPage{Page<false>, TMoveKind::Vertical};
const TCaretMove kTextStart{TextStart, TMoveKind::Other};
const TCaretMove kTextEnd{TextEnd, TMoveKind::Other};
