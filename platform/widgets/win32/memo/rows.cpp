// The rows the lines wrap into at the box's width, the rows in view, and the caret's place in them.
#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"
#include "platform/widgets/win32/memo/row_breaks.h"

using namespace memo_system;

// Counts whole rows only, and at least one in a box lower than a row: 100 high with margin 2 and
// rows of 15 gives 96 / 15 = 6.
size_t TMemoWindow::Rows() const {
  RECT r{};
  GetClientRect(Window(window_), &r);
  return static_cast<size_t>(std::max<LONG>(1, (r.bottom - 2 * margin_) / row_height_));
}

int TMemoWindow::XOf(std::wstring_view line, size_t column) const {
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  if (measure.Dc() == nullptr) return margin_;
  return margin_ + Extent(measure.Dc(), line.substr(0, column));
}

// The column whose left edge is nearest to `x`.
int TMemoWindow::ColumnAt(std::wstring_view line, int x, bool on_character) const {
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  if (measure.Dc() == nullptr || line.empty()) return 0;
  std::vector<int> edges(line.size());
  SIZE size{};
  int fit = 0;
  GetTextExtentExPointW(measure.Dc(), line.data(), static_cast<int>(line.size()), INT_MAX, &fit,
                        edges.data(), &size);
  const int at = x - margin_;
  for (size_t i = 0; i < edges.size(); ++i) {
    const int left = i == 0 ? 0 : edges[i - 1];
    // With edges 10 and 30, `at` 22 is past the second character's middle (20), so the nearest
    // edge is column 2; `on_character` gives 1, the character it lies on.
    if (at < (on_character ? edges[i] : (left + edges[i]) / 2)) return static_cast<int>(i);
  }
  return static_cast<int>(line.size());
}

int TMemoWindow::TextWidth() const {
  RECT r{};
  GetClientRect(Window(window_), &r);
  return std::max<int>(1, r.right - 2 * margin_);
}

// The result starts with 0, so it is never empty. It usually refers to the cache, which holds one
// line: use it before asking for another line's rows.
const std::vector<size_t>& TMemoWindow::RowStarts(size_t index) const {
  static const std::vector<size_t> one_row{0};
  const size_t length = text_.LineLength(index);
  if (length == 0) return one_row;
  const int width = TextWidth();
  TRowCache& c = row_cache_;
  // A line can be known and edited at once: its starts are then those from before the edits, good
  // only as the base for WalkEditedRows.
  const bool known = c.line == index && c.width == width && c.known == document_.Revision();
  if (known && !c.edited) return c.starts;
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  if (measure.Dc() == nullptr) return one_row;
  const auto part = [&](size_t from, size_t n, std::wstring& text, std::vector<int>& edges) {
    text = text_.LinePart(index, from, from + n);
    edges.resize(n);
    SIZE size{};
    int fit = 0;
    GetTextExtentExPointW(measure.Dc(), text.data(), static_cast<int>(n), INT_MAX, &fit,
                          edges.data(), &size);
  };
  if (known) {
    WalkEditedRows(c.length, c.same_start, c.same_end, length, width, part, c.starts);
  } else {
    c.starts = {0};
    WalkRows(length, width, part, c.starts);
  }
  // Reached only after measuring: without a device context the cache stays as it was, and the next
  // call tries again.
  c.line = index;
  c.width = width;
  c.known = document_.Revision();
  c.length = length;
  c.edited = false;
  return c.starts;
}

// The rows of the line last measured stay known through an edit within a line.
void TMemoWindow::TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) {
  line_edit_.Changing(document_.Store(), pos, removed);
  // Must run before the revision changes: it notes whether the cache was up to date until this
  // edit, which FollowRows can no longer tell afterwards.
  row_cache_.following = row_cache_.known == document_.Revision();
}

void TMemoWindow::FollowRows(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) {
  const TTextStore& store = document_.Store();
  TRowCache& c = row_cache_;
  const std::optional<TLineEdit> edit = line_edit_.Changed(store, pos, removed, inserted);
  // The flag serves one edit. If the cache was behind, or there is no single-line edit to follow,
  // SIZE_MAX matches no line and the next RowStarts measures afresh.
  if (!std::exchange(c.following, false) || !edit) {
    c.line = SIZE_MAX;
    return;
  }
  // Moved on before the line is compared, so that an edit in another line keeps the cached rows
  // valid.
  c.known = document_.Revision();
  if (static_cast<size_t>(edit->line) != c.line) return;
  const auto at = static_cast<size_t>(edit->offset);
  const auto after =
      static_cast<size_t>(store.LineLength(edit->line)) - at - static_cast<size_t>(inserted);
  // Edits add up until the rows are next asked for, so the smaller ends are kept: after edits at
  // 40 and then at 10, only the first 10 characters are surely unchanged. `c.length` stays the
  // length last measured.
  c.same_start = c.edited ? std::min(c.same_start, at) : at;
  c.same_end = c.edited ? std::min(c.same_end, after) : after;
  c.edited = true;
}

TMemoRow TMemoWindow::RowOf(TTextPlace place) const {
  const std::vector<size_t>& starts = RowStarts(place.line);
  // A column on a row's start belongs to that row: with starts 0, 10 and 20, column 10 is in row 1
  // and column 9 in row 0.
  const auto after = std::upper_bound(starts.begin(), starts.end(), place.column);
  return {static_cast<std::ptrdiff_t>(place.line), after - starts.begin() - 1};
}

TTextPlace TMemoWindow::PlaceInRow(TMemoRow r, int x, bool on_character) const {
  const size_t line = static_cast<size_t>(r.line), row = static_cast<size_t>(r.row);
  const std::vector<size_t>& starts = RowStarts(line);
  const bool wrapped = row + 1 < starts.size();
  const size_t begin = starts[row], end = wrapped ? starts[row + 1] : text_.LineLength(line);
  size_t column =
      begin + static_cast<size_t>(ColumnAt(text_.LinePart(line, begin, end), x, on_character));
  // The end of a wrapped row is the next row's start: the place stays before its last character.
  if (wrapped && column >= end) column = end - 1;
  return {line, column};
}

int TMemoWindow::XOf(TTextPlace place) const {
  const size_t begin = RowStarts(place.line)[static_cast<size_t>(RowOf(place).row)];
  return XOf(text_.LinePart(place.line, begin, place.column), place.column - begin);
}

TTextPlace TMemoWindow::PlaceAt(int x, int y, bool on_character) const {
  // Rounded down on both sides of zero: with rows of 15, offsets -1 to -15 are row -1 and -16 is
  // row -2. Plain division would put -1 in row 0.
  const int offset = y - margin_;
  // Rows above the box count back from the first in view.
  const long long row = offset >= 0 ? offset / row_height_ : -1 - (-offset - 1) / row_height_;
  return PlaceInRow(view_.Walk(view_.Top(), row), x, on_character);
}

void TMemoWindow::PlaceCaret() {
  if (focused_) PutCaret(text_.Caret());
}

void TMemoWindow::PutCaret(TTextPlace place) {
  // A negative index means the row is out of view; the caret is then put at -100, outside the box,
  // and not destroyed.
  const long long row = view_.InView(RowOf(place)).index;
  SetCaretPos(row >= 0 ? XOf(place) : -100,
              row >= 0 ? margin_ + static_cast<int>(row) * row_height_ : -100);
}

// The caret is placed last, as its height comes from its row's index in the view, which the first
// two calls may change.
void TMemoWindow::CaretMoved() {
  view_.KeepTop();
  view_.Show(RowOf(text_.Caret()));
  InvalidateRect(Window(window_), nullptr, FALSE);
  PlaceCaret();
}

void TMemoWindow::Scroll(long long rows) {
  view_.Scroll(rows);
  InvalidateRect(Window(window_), nullptr, FALSE);
  PlaceCaret();
}
