// Where the caret's moves go on this side: characters and words by the rules that need no
// layout, rows as the box wraps its lines, and pages as the view scrolls.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "platform/widgets/memo/char_rules.h"
#include "platform/widgets/win32/memo/memo.h"

std::ptrdiff_t TMemoWindow::NextChar(std::ptrdiff_t pos) const {
  return NextCodePoint(document_.Store(), pos);
}

std::ptrdiff_t TMemoWindow::PrevChar(std::ptrdiff_t pos) const {
  return PrevCodePoint(document_.Store(), pos);
}

std::ptrdiff_t TMemoWindow::NextWord(std::ptrdiff_t pos) const {
  return NextWordStart(document_.Store(), pos);
}

std::ptrdiff_t TMemoWindow::PrevWord(std::ptrdiff_t pos) const {
  return PrevWordStart(document_.Store(), pos);
}

std::ptrdiff_t TMemoWindow::RowStart(std::ptrdiff_t pos) const {
  const TTextPlace place = text_.PlaceOf(pos);
  return pos - static_cast<std::ptrdiff_t>(
                   place.column - RowStarts(place.line)[static_cast<size_t>(RowOf(place).row)]);
}

std::ptrdiff_t TMemoWindow::RowEnd(std::ptrdiff_t pos) const {
  const TTextPlace place = text_.PlaceOf(pos);
  const std::vector<size_t>& starts = RowStarts(place.line);
  const size_t row = static_cast<size_t>(RowOf(place).row);
  // A wrapped row ends before its last character, whose end is the next row's start.
  const size_t end = row + 1 < starts.size() ? starts[row + 1] - 1 : text_.LineLength(place.line);
  return text_.OffsetOf({place.line, end});
}

double TMemoWindow::XOf(std::ptrdiff_t pos) const {
  return XOf(text_.PlaceOf(pos));
}

std::ptrdiff_t TMemoWindow::RowsAway(std::ptrdiff_t pos, long long rows, double x) const {
  return text_.OffsetOf(
      PlaceInRow(view_.Walk(RowOf(text_.PlaceOf(pos)), rows), static_cast<int>(x)));
}

// The view scrolls by the rows that fit in it, and the caret keeps its row in view.
std::ptrdiff_t TMemoWindow::Page(std::ptrdiff_t pos, bool down, double x) {
  const bool again = paged_ && pos == paged_caret_ && document_.Revision() == paged_revision_;
  const TMemoRow to = view_.Page(RowOf(text_.PlaceOf(pos)), down, again);
  paged_ = true;
  paged_caret_ = text_.OffsetOf(PlaceInRow(to, static_cast<int>(x)));
  paged_revision_ = document_.Revision();
  return paged_caret_;
}
