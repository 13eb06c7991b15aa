// Where a line of the text box breaks into rows at the box's width: after the last space that
// fits, spaces hanging past the edge; a word wider than the box is cut where it meets the edge.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// `edges[i]` is where character starts.back() + i of `line` ends, from that row's start; the
// rows after it are added to `starts`. Every row holds at least one character.
void AddRowStarts(std::wstring_view line, const std::vector<int>& edges, int width,
                  std::vector<size_t>& starts);

// The `n` characters of the line from `from` into `text`, and in `edges` where each ends, from
// `from`.
using TMeasureLinePart =
    std::function<void(size_t from, size_t n, std::wstring& text, std::vector<int>& edges)>;

// Walks the rows of a line `length` long on from the row that starts at starts.back(), measuring
// a part of it at a time.
void WalkRows(size_t length, int width, const TMeasureLinePart& measure,
              std::vector<size_t>& starts);
// The rows again after an edit that left the first `same_start` and the last `same_end`
// characters of the line as they were: `starts` held its rows when it was `length_before` long.
// Only the rows from the change up to where they start again as they did are measured.
void WalkEditedRows(size_t length_before, size_t same_start, size_t same_end, size_t length,
                    int width, const TMeasureLinePart& measure, std::vector<size_t>& starts);
