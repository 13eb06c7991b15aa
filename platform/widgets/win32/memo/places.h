// The text box's document as the Windows side reads it: a place is a line and a column, a
// character of the system is a UTF-16 unit (wchar_t), both turned into the core's offsets and
// char16_t here and nowhere else.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/win32/memo/text_place.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide characters are UTF-16");

inline std::u16string_view CoreText(std::wstring_view text) {
  return {reinterpret_cast<const char16_t*>(text.data()), text.size()};
}
inline std::wstring_view SystemText(std::u16string_view text) {
  return {reinterpret_cast<const wchar_t*>(text.data()), text.size()};
}

class TMemoPlaces {
 public:
  explicit TMemoPlaces(const TMemoDocument& document) : document_(document) {}

  // Line breaks plus one.
  size_t Count() const { return static_cast<size_t>(document_.Store().LineCount()); }
  // A line's columns from `begin` up to `end` or its end, without its line break: a row of a long
  // line costs only the row.
  std::wstring LinePart(size_t line, size_t begin, size_t end) const;
  size_t LineLength(size_t line) const {
    return static_cast<size_t>(document_.Store().LineLength(static_cast<std::ptrdiff_t>(line)));
  }

  TTextPlace Caret() const { return PlaceOf(document_.Caret()); }
  TTextPlace SelectionStart() const { return PlaceOf(document_.SelectionStart()); }
  TTextPlace SelectionEnd() const { return PlaceOf(document_.SelectionEnd()); }

  // A place beyond the text stands at its end, a column beyond its line at the line's end.
  std::ptrdiff_t OffsetOf(TTextPlace place) const;
  TTextPlace PlaceOf(std::ptrdiff_t offset) const;

 private:
  const TMemoDocument& document_;
};
