// Where a line of the text box breaks into rows at the box's width: after the last space that
// fits, spaces hanging past the edge; a word wider than the box is cut where it meets the edge.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// `edges[i]` is where character i of `line` ends, from the line's start. The first row starts
// at 0; every row holds at least one character.
std::vector<size_t> RowStarts(std::wstring_view line, const std::vector<int>& edges, int width);
// The same from the row that starts at `starts.back()`: `edges[i]` is where character
// starts.back() + i ends, from that row's start; the rows after it are added to `starts`.
void AddRowStarts(std::wstring_view line, const std::vector<int>& edges, int width,
                  std::vector<size_t>& starts);
