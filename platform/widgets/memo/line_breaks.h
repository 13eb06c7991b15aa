// Line breaks as text coming into a text box has them, typed, pasted or dropped, on every system:
// CR LF, CR, LF and the Unicode line and paragraph separators each end a line. Inside, a box
// keeps a line break as one LF.
#pragma once

#include <cstddef>
#include <string_view>

constexpr bool IsLineBreak(char16_t c) {
  return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

// A break that is not a lone LF, so that the text must be converted.
constexpr bool IsOtherBreak(char16_t c) {
  return c != u'\n' && IsLineBreak(c);
}

// Whether `text` has any of those.
bool HasOtherBreaks(std::u16string_view text);

// Calls `line(std::u16string_view)` for each line of `text` in order: n breaks make n + 1 lines,
// the last one empty when the text ends with a break.
template <class Line>
void ForEachLine(std::u16string_view text, Line&& line) {
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsLineBreak(text[i])) continue;
    line(text.substr(start, i - start));
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  line(text.substr(start));
}
