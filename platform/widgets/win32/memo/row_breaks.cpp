#include "platform/widgets/win32/memo/row_breaks.h"

#include <algorithm>

namespace {

bool IsSpace(wchar_t c) {
  return c == L' ' || c == L'\t';
}

}  // namespace

std::vector<size_t> RowStarts(std::wstring_view line, const std::vector<int>& edges, int width) {
  std::vector<size_t> starts{0};
  AddRowStarts(line, edges, width, starts);
  return starts;
}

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
