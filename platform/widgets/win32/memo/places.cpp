/*
 * Turns a line and column into an offset of the store and back, and copies out part of a line.
 * OffsetOf clamps both the line and the column, so a stale place still gives an offset in the
 * text. LinePart clamps only its columns: its line must exist.
 */
#include "platform/widgets/win32/memo/places.h"

#include <algorithm>

#include "platform/widgets/memo/text_out.h"

std::wstring TMemoPlaces::LinePart(size_t line, size_t begin, size_t end) const {
  const TTextStore& store = document_.Store();
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(line);
  const size_t length = static_cast<size_t>(store.LineLength(at));
  const size_t from = std::min(begin, length);
  // Never below `from`: in a line of 5, columns 8 to 12 become 5 to 5, an empty part.
  const size_t to = std::max(from, std::min(end, length));
  // Written straight from the chunks: a long line is copied once.
  std::wstring part(to - from, L'\0');
  WriteOut(store.Piece(store.LineStart(at) + static_cast<std::ptrdiff_t>(from),
                       static_cast<std::ptrdiff_t>(to - from)),
           u"\n", reinterpret_cast<char16_t*>(part.data()));
  return part;
}

std::ptrdiff_t TMemoPlaces::OffsetOf(TTextPlace place) const {
  const TTextStore& store = document_.Store();
  // A line past the last becomes the last, and the column is then clamped to that line's length.
  const std::ptrdiff_t line =
      static_cast<std::ptrdiff_t>(std::min(place.line, static_cast<size_t>(store.LineCount() - 1)));
  const std::ptrdiff_t column = static_cast<std::ptrdiff_t>(
      std::min(place.column, static_cast<size_t>(store.LineLength(line))));
  return store.LineStart(line) + column;
}

TTextPlace TMemoPlaces::PlaceOf(std::ptrdiff_t offset) const {
  const TTextStore& store = document_.Store();
  const std::ptrdiff_t line = store.LineOf(offset);
  return {static_cast<size_t>(line), static_cast<size_t>(offset - store.LineStart(line))};
}
