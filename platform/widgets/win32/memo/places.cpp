#include "platform/widgets/win32/memo/places.h"

#include <algorithm>

#include "platform/widgets/memo/text_out.h"

std::wstring TMemoPlaces::Line(size_t line, size_t limit) const {
  const TTextStore& store = document_.Store();
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(line);
  const size_t length = std::min(static_cast<size_t>(store.LineLength(at)), limit);
  const std::u16string text = store.Mid(store.LineStart(at), static_cast<std::ptrdiff_t>(length));
  return std::wstring(SystemText(text));
}

size_t TMemoPlaces::CopySelection(wchar_t* out) const {
  const std::ptrdiff_t from = document_.SelectionStart();
  const TTextPiece piece = document_.Store().Piece(from, document_.SelectionEnd() - from);
  return WriteOut(piece, u"\r\n", reinterpret_cast<char16_t*>(out));
}

std::ptrdiff_t TMemoPlaces::OffsetOf(TTextPlace place) const {
  const TTextStore& store = document_.Store();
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
