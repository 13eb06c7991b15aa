/*
 * Finds the character and word places next to a caret, and the word around it, in text addressed
 * by line and column. Columns count UTF-16 units, so a surrogate pair has to be crossed whole.
 * Word moves work in runs of one class within a line and leave crossing a line break to the
 * character moves.
 */
#include "platform/widgets/win32/memo/caret_places.h"

#include <cwctype>
#include <string_view>

namespace {

bool IsHighSurrogate(wchar_t c) {
  return c >= 0xd800 && c < 0xdc00;
}

bool IsLowSurrogate(wchar_t c) {
  return c >= 0xdc00 && c < 0xe000;
}

enum class Class { Space, Word, Other };

Class ClassOf(wchar_t c) {
  if (std::iswspace(c)) return Class::Space;
  // Both halves of a pair get the same class, so no run can end between them.
  if (std::iswalnum(c) || c == L'_' || IsHighSurrogate(c) || IsLowSurrogate(c)) return Class::Word;
  return Class::Other;
}

// The end of the run of `c`'s class from `i` on.
size_t RunEnd(std::wstring_view line, size_t i, Class c) {
  while (i < line.size() && ClassOf(line[i]) == c) ++i;
  return i;
}

size_t RunStart(std::wstring_view line, size_t i, Class c) {
  while (i > 0 && ClassOf(line[i - 1]) == c) --i;
  return i;
}

}  // namespace

// A character moves as one with the other half of its pair: only the two around the caret are read.
TTextPlace NextChar(const TMemoPlaces& lines, TTextPlace at) {
  const std::wstring two = lines.LinePart(at.line, at.column, at.column + 2);
  // Nothing after the caret means the line's end: go to the next line's start, or stay put on the
  // last line.
  if (two.empty()) return at.line + 1 < lines.Count() ? TTextPlace{at.line + 1, 0} : at;
  const bool pair = two.size() == 2 && IsHighSurrogate(two[0]) && IsLowSurrogate(two[1]);
  return {at.line, at.column + (pair ? 2 : 1)};
}

TTextPlace PrevChar(const TMemoPlaces& lines, TTextPlace at) {
  if (at.column == 0)
    return at.line > 0 ? TTextPlace{at.line - 1, lines.LineLength(at.line - 1)} : at;
  // At column 1 there is only one unit to read, and subtracting 2 would wrap around.
  const size_t from = at.column >= 2 ? at.column - 2 : 0;
  const std::wstring two = lines.LinePart(at.line, from, at.column);
  const bool pair = two.size() == 2 && IsHighSurrogate(two[0]) && IsLowSurrogate(two[1]);
  return {at.line, at.column - (pair ? 2 : 1)};
}

TTextPlace NextWord(const TMemoPlaces& lines, TTextPlace at) {
  const std::wstring line = lines.Line(at.line);
  if (at.column >= line.size()) return NextChar(lines, at);
  size_t i = at.column;
  // In "ab  cd" from column 0, the word ends at 2 and the spaces after it at 4, where the caret
  // lands.
  if (ClassOf(line[i]) != Class::Space) i = RunEnd(line, i, ClassOf(line[i]));
  return {at.line, RunEnd(line, i, Class::Space)};
}

TTextPlace PrevWord(const TMemoPlaces& lines, TTextPlace at) {
  if (at.column == 0) return PrevChar(lines, at);
  const std::wstring line = lines.Line(at.line);
  // The reverse: from column 4 of "ab  cd", back over the spaces to 2, then over the word to 0.
  size_t i = RunStart(line, at.column, Class::Space);
  if (i > 0) i = RunStart(line, i, ClassOf(line[i - 1]));
  return {at.line, i};
}

std::pair<TTextPlace, TTextPlace> WordAround(const TMemoPlaces& lines, TTextPlace at) {
  const std::wstring line = lines.Line(at.line);
  // An empty line has no last character to fall back on below.
  if (line.empty()) return {at, at};
  // At a line's end, the word that ends there.
  const size_t i = at.column < line.size() ? at.column : line.size() - 1;
  const Class c = ClassOf(line[i]);
  return {{at.line, RunStart(line, i, c)}, {at.line, RunEnd(line, i, c)}};
}
