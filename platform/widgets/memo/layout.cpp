/*
 * Wraps a text line at the viewport's width when it is first asked for and keeps the result by
 * line number; finding and stepping through rows build on that. The caret's line includes the
 * composed text. Apart from emptying a full cache, nothing here forgets a layout, so the owner
 * must call Drop() when the text, width, font or composed text changes.
 */
#include "platform/widgets/memo/layout.h"

#include <QAbstractScrollArea>

#include <algorithm>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/view_metrics.h"

namespace {

// Laid-out lines kept between paints: a screenful and the caret's neighbourhood.
constexpr size_t kKeptLayouts = 256;

}  // namespace

const QTextLayout& TMemoLayout::Line(qsizetype line) const {
  if (auto it = layouts_.find(line); it != layouts_.end()) return *it->second;
  const TTextStore& store = document_.Store();
  // A full cache is emptied whole, so a reference from an earlier call may not outlive the next
  // call for another line.
  if (layouts_.size() >= kKeptLayouts) layouts_.clear();
  auto layout = std::make_unique<QTextLayout>(store.Line(line), box_.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout->setTextOption(option);
  layout->setCacheEnabled(true);
  const qsizetype start = store.LineStart(line);
  const qsizetype caret = document_.Caret();
  if (!preedit_.isEmpty() && store.LineOf(caret) == line)
    layout->setPreeditArea(static_cast<int>(caret - start), preedit_);
  // At least 1, so a box narrower than its two margins still gives the rows a positive width.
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
  return *layouts_.emplace(line, std::move(layout)).first->second;
}

TMemoRow TMemoLayout::RowOf(qsizetype pos) const {
  const TTextStore& store = document_.Store();
  const qsizetype line = store.LineOf(pos);
  const QTextLine row =
      Line(line).lineForTextPosition(static_cast<int>(pos - store.LineStart(line)));
  return {line, row.isValid() ? row.lineNumber() : 0};
}

QTextLine TMemoLayout::RowLine(TMemoRow r) const {
  return Line(r.line).lineAt(r.row);
}

// Goes to the next row of the same line, then to the first row of the next line. At the end of the
// text `r` stays as it was.
bool TMemoLayout::Next(TMemoRow& r) const {
  if (r.row + 1 < Line(r.line).lineCount()) {
    ++r.row;
    return true;
  }
  if (r.line + 1 >= document_.Store().LineCount()) return false;
  r = {r.line + 1, 0};
  return true;
}

bool TMemoLayout::Previous(TMemoRow& r) const {
  if (r.row > 0) {
    --r.row;
    return true;
  }
  if (r.line == 0) return false;
  r.line -= 1;
  // Entering a line from below means its last row, so that line has to be laid out.
  r.row = Line(r.line).lineCount() - 1;
  return true;
}

void TMemoLayout::SetPreedit(const QString& text, int cursor) {
  preedit_ = text;
  preedit_cursor_ = cursor;
}
