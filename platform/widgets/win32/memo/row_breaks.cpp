#include "platform/widgets/win32/memo/row_breaks.h"

#include <algorithm>

namespace {

// Characters measured at once: a few rows' worth, so that an edit measures little of a long line.
constexpr size_t kPart = 4096;

bool IsSpace(wchar_t c) {
  return c == L' ' || c == L'\t';
}

// The rows of a line before an edit that left its last `same_end` characters as they were, now
// `moved` characters further on.
struct TRowsBefore {
  std::vector<size_t> starts;
  size_t same_end = 0;
  size_t moved = 0;  // added modulo, as it may be negative
};

void Walk(size_t length, int width, const TMeasureLinePart& measure, std::vector<size_t>& starts,
          const TRowsBefore* before);

}  // namespace

void AddRowStarts(std::wstring_view line, const std::vector<int>& edges, int width,
                  std::vector<size_t>& starts) {
  const size_t from = starts.back();
  size_t start = from;
  while (start < line.size()) {
    const int left = start == from ? 0 : edges[start - from - 1];
    size_t end = start;  // the first character that does not fit
    while (end < line.size() && (edges[end - from] - left <= width || IsSpace(line[end]))) ++end;
    end = std::max(end, start + 1);  // one character a row at least
    if (end >= line.size()) break;
    size_t cut = end;
    while (cut > start && !IsSpace(line[cut - 1])) --cut;
    if (cut == start) cut = end;
    starts.push_back(cut);
    start = cut;
  }
}

void WalkRows(size_t length, int width, const TMeasureLinePart& measure,
              std::vector<size_t>& starts) {
  Walk(length, width, measure, starts, nullptr);
}

void WalkEditedRows(size_t length_before, size_t same_start, size_t same_end, size_t length,
                    int width, const TMeasureLinePart& measure, std::vector<size_t>& starts) {
  const TRowsBefore before{starts, same_end, length - length_before};
  // A row's start depends on the text up to the start of the row after next: the walk goes again
  // from two rows before the one changed.
  const auto changed = static_cast<size_t>(
      std::upper_bound(starts.begin(), starts.end(), same_start) - starts.begin());
  starts.resize(changed >= 3 ? changed - 2 : 1);
  Walk(length, width, measure, starts, &before);
}

namespace {

// A row found in a part is the line's own, as its end was found in the part; the part's last
// row may go on after it, so the next part starts with that row. With `before`, the walk stops at
// the first row in the unchanged end that starts where one did before: the rest are those, moved.
void Walk(size_t length, int width, const TMeasureLinePart& measure, std::vector<size_t>& starts,
          const TRowsBefore* before) {
  std::wstring text;
  std::vector<int> edges;
  std::vector<size_t> found;
  for (size_t part = kPart; starts.back() < length;) {
    const size_t from = starts.back(), n = std::min(part, length - from);
    measure(from, n, text, edges);
    found.assign(1, 0);
    AddRowStarts(text, edges, width, found);
    const bool last = from + n == length;
    if (!last && found.size() == 1) {
      part *= 2;  // one row longer than the part
      continue;
    }
    for (size_t i = 1; i < found.size(); ++i) {
      const size_t start = from + found[i];
      starts.push_back(start);
      if (before == nullptr || start < length - before->same_end) continue;
      const size_t moved = before->moved;
      const auto was =
          std::lower_bound(before->starts.begin(), before->starts.end(), start - moved);
      if (was == before->starts.end() || *was != start - moved) continue;
      for (auto next = was + 1; next != before->starts.end(); ++next)
        starts.push_back(*next + moved);
      return;
    }
    if (last) return;
    part = kPart;
  }
}

}  // namespace
