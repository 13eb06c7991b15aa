#include "platform/widgets/qt/memo/layout.h"

#include <QAbstractScrollArea>

#include <algorithm>
#include <optional>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/qt/memo/qt_text.h"
#include "platform/widgets/qt/memo/view_metrics.h"

namespace {

// Laid-out lines kept between paints: a screenful and the caret's neighbourhood.
constexpr size_t kKeptLines = 256;
// Spans of one line kept laid out in full: a screenful of rows is one or two of them.
constexpr size_t kKeptSpans = 32;
// A span's length: laying it out takes about a millisecond.
constexpr qsizetype kSpan = 4096;

size_t IndexAtOrBefore(const auto& sorted, auto value) {
  return static_cast<size_t>(std::upper_bound(sorted.begin(), sorted.end(), value) -
                             sorted.begin()) -
         1;
}

}  // namespace

std::unique_ptr<QTextLayout> TMemoLayout::LayOut(qsizetype line, qsizetype from,
                                                 qsizetype n) const {
  const TTextStore& store = document_.Store();
  const qsizetype start = store.LineStart(line) + from;
  auto layout = std::make_unique<QTextLayout>(QtMid(store, start, n), box_.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  const qsizetype caret = document_.Caret();
  if (!preedit_.isEmpty() && caret >= start && caret <= start + n && store.LineOf(caret) == line)
    layout->setPreeditArea(static_cast<int>(caret - start), preedit_);
  const qreal width = std::max<qreal>(1, box_.viewport()->width() - 2 * kMemoMargin);
  layout->beginLayout();
  qreal y = 0;
  for (QTextLine row = layout->createLine(); row.isValid(); row = layout->createLine()) {
    row.setLeadingIncluded(true);
    row.setLineWidth(width);
    row.setPosition(QPointF(kMemoMargin, y));
    y += row.height();
  }
  layout->endLayout();
  return layout;
}

// Each span is found by laying out the text from its start a little beyond a span's length: the
// rows it gives are the line's own but for the last two, which might end otherwise once the text
// goes on, so the next span starts with the first of them. The line being composed in by an input
// method is one span.
std::optional<TMemoLayout::NextStart> TMemoLayout::SpanAfter(qsizetype line, qsizetype from,
                                                             qsizetype length) const {
  // Rarely more than one try: a span's length of text gives well over three rows.
  for (qsizetype reach = kSpan; from + reach < length; reach *= 2) {
    const auto layout = LayOut(line, from, reach);
    const int rows = layout->lineCount();
    if (rows >= 3) return NextStart{from + layout->lineAt(rows - 2).textStart(), rows - 2};
  }
  return std::nullopt;
}

bool TMemoLayout::Resume(qsizetype line, Line& l) const {
  Line::Before& b = *l.before;
  const qsizetype from = l.starts.back();
  while (b.next < b.starts.size() &&
         (b.starts[b.next] + b.moved < b.same_from || b.starts[b.next] + b.moved <= from))
    ++b.next;
  if (b.next == b.starts.size()) {
    l.before.reset();
    return false;
  }
  // Far after a long insertion: the spans come first.
  const qsizetype then = b.starts[b.next] + b.moved;
  if (then - from > 2 * kSpan) return false;
  const qsizetype end = std::min(l.length, then + kSpan / 2);
  const auto layout = LayOut(line, from, end - from);
  const int rows = layout->lineCount();
  // Rows are the line's own but for the last two, unless the layout reaches the line's end.
  const int sure = end == l.length ? rows : rows - 2;
  int at = 1;
  while (at < sure && layout->lineAt(at).textStart() < then - from) ++at;
  if (at < sure && layout->lineAt(at).textStart() == then - from) {
    const size_t i = b.next;
    const int rows_before = l.rows_before.back() + at;
    for (size_t k = i; k < b.starts.size(); ++k) {
      l.starts.push_back(b.starts[k] + b.moved);
      l.rows_before.push_back(rows_before + b.rows_before[k] - b.rows_before[i]);
    }
    l.rows = rows_before + b.rows - b.rows_before[i];
    l.complete = true;
    l.before.reset();
    return true;
  }
  // Not yet: what was laid out gives the next span all the same.
  ++b.next;
  if (end < l.length && rows >= 3) {
    l.starts.push_back(from + layout->lineAt(rows - 2).textStart());
    l.rows_before.push_back(l.rows_before.back() + rows - 2);
  }
  return false;
}

void TMemoLayout::Complete(qsizetype line, Line& l) const {
  const bool composing = !preedit_.isEmpty() && document_.Store().LineOf(document_.Caret()) == line;
  if (composing) l.before.reset();
  while (!l.complete) {
    if (l.before) {
      const qsizetype tried = l.starts.back();
      if (Resume(line, l)) break;
      if (l.starts.back() != tried) continue;
    }
    const qsizetype from = l.starts.back();
    if (const auto next = composing ? std::nullopt : SpanAfter(line, from, l.length)) {
      l.starts.push_back(next->start);
      l.rows_before.push_back(l.rows_before.back() + next->rows_before);
      continue;
    }
    auto layout = LayOut(line, from, l.length - from);
    l.rows = l.rows_before.back() + layout->lineCount();
    l.layouts[l.starts.size() - 1] = std::move(layout);
    l.complete = true;
  }
}

TMemoLayout::Line& TMemoLayout::LineAt(qsizetype line) const {
  auto it = lines_.find(line);
  if (it == lines_.end()) {
    if (lines_.size() >= kKeptLines) lines_.clear();
    it = lines_.emplace(line, Line{}).first;
    it->second.length = document_.Store().LineLength(line);
  }
  Complete(line, it->second);
  return it->second;
}

const QTextLayout& TMemoLayout::SpanLayout(qsizetype line, Line& l, size_t i) const {
  if (auto it = l.layouts.find(i); it != l.layouts.end()) return *it->second;
  if (l.layouts.size() >= kKeptSpans) l.layouts.clear();
  const qsizetype end = i + 1 < l.starts.size() ? l.starts[i + 1] : l.length;
  auto layout = LayOut(line, l.starts[i], end - l.starts[i]);
  return *l.layouts.emplace(i, std::move(layout)).first->second;
}

void TMemoLayout::LineChanged(qsizetype line, qsizetype offset, qsizetype removed,
                              qsizetype inserted) const {
  const auto it = lines_.find(line);
  if (it == lines_.end()) return;
  Line& l = it->second;
  // A change can pull a word back onto the row before it: the span before the changed one is
  // found again too.
  const size_t changed = IndexAtOrBefore(l.starts, offset);
  const size_t keep = changed > 0 ? changed - 1 : 0;  // the first span found again
  if (l.complete)
    l.before = Line::Before{
        {l.starts.begin() + static_cast<std::ptrdiff_t>(changed) + 1, l.starts.end()},
        {l.rows_before.begin() + static_cast<std::ptrdiff_t>(changed) + 1, l.rows_before.end()},
        l.rows,
        inserted - removed,
        offset + inserted};
  else
    l.before.reset();
  l.starts.resize(keep + 1);
  l.rows_before.resize(keep + 1);
  l.layouts.erase(l.layouts.lower_bound(keep), l.layouts.end());
  l.length = document_.Store().LineLength(line);
  l.rows = 0;
  l.complete = false;
}

std::ptrdiff_t TMemoLayout::LineCount() const {
  return document_.Store().LineCount();
}

std::ptrdiff_t TMemoLayout::RowCount(std::ptrdiff_t line) const {
  return LineAt(line).rows;
}

size_t TMemoLayout::SpanCount(qsizetype line) const {
  return LineAt(line).starts.size();
}

TMemoSpan TMemoLayout::Span(qsizetype line, size_t i) const {
  Line& l = LineAt(line);
  return {&SpanLayout(line, l, i), l.starts[i], l.rows_before[i], i + 1 == l.starts.size()};
}

size_t TMemoLayout::SpanAt(qsizetype line, qsizetype offset) const {
  return IndexAtOrBefore(LineAt(line).starts, offset);
}

size_t TMemoLayout::SpanOfRow(qsizetype line, int row) const {
  return IndexAtOrBefore(LineAt(line).rows_before, row);
}

TMemoRow TMemoLayout::RowOf(qsizetype pos) const {
  const TTextStore& store = document_.Store();
  const qsizetype line = store.LineOf(pos);
  const qsizetype offset = pos - store.LineStart(line);
  const TMemoSpan span = Span(line, SpanAt(line, offset));
  const QTextLine row = span.layout->lineForTextPosition(static_cast<int>(offset - span.offset));
  return {line, span.first_row + (row.isValid() ? row.lineNumber() : 0)};
}

QTextLine TMemoLayout::RowLine(TMemoRow r) const {
  const TMemoSpan span = Span(r.line, SpanOfRow(r.line, r.row));
  return span.layout->lineAt(r.row - span.first_row);
}

qsizetype TMemoLayout::RowBase(TMemoRow r) const {
  Line& l = LineAt(r.line);
  return l.starts[IndexAtOrBefore(l.rows_before, r.row)];
}

void TMemoLayout::SetPreedit(const QString& text, int cursor) {
  preedit_ = text;
  preedit_cursor_ = cursor;
}
