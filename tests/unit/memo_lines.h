// A text box's text as lines, and places in it as a line and a column, for the tests of the
// editing core that state their cases so.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/text_store.h"

using Lines = std::vector<std::u16string>;

struct Place {
  size_t line = 0;
  size_t column = 0;
  auto operator<=>(const Place&) const = default;
};

inline Lines LinesOf(const TTextStore& store) {
  Lines out;
  for (std::ptrdiff_t i = 0; i < store.LineCount(); ++i) out.push_back(store.Line(i));
  return out;
}

inline std::u16string Joined(const Lines& lines) {
  std::u16string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += u'\n';
    text += lines[i];
  }
  return text;
}

inline Lines Numbers(size_t count) {
  Lines out;
  for (size_t i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    out.emplace_back(n.begin(), n.end());
  }
  return out;
}

inline std::ptrdiff_t OffsetOf(const TTextStore& store, Place place) {
  return store.LineStart(static_cast<std::ptrdiff_t>(place.line)) +
         static_cast<std::ptrdiff_t>(place.column);
}

inline Place PlaceOf(const TTextStore& store, std::ptrdiff_t offset) {
  const std::ptrdiff_t line = store.LineOf(offset);
  return {static_cast<size_t>(line), static_cast<size_t>(offset - store.LineStart(line))};
}

inline Place CaretOf(const TMemoDocument& document) {
  return PlaceOf(document.Store(), document.Caret());
}
