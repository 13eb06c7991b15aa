// The text box's document as the Windows side reads and changes it: a place is a line and a
// column, a character of the system is a UTF-16 unit (wchar_t), both turned into the core's
// offsets and char16_t here and nowhere else.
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
  explicit TMemoPlaces(TMemoDocument& document) : document_(document) {}

  // Line breaks plus one.
  size_t Count() const { return static_cast<size_t>(document_.Store().LineCount()); }
  // Without its line break; at most `limit` characters of it.
  std::wstring Line(size_t line, size_t limit = SIZE_MAX) const { return LinePart(line, 0, limit); }
  // Its columns from `begin` up to `end` or its end: a row of a long line costs only the row.
  std::wstring LinePart(size_t line, size_t begin, size_t end) const;
  size_t LineLength(size_t line) const {
    return static_cast<size_t>(document_.Store().LineLength(static_cast<std::ptrdiff_t>(line)));
  }
  std::uint64_t Revision() const { return document_.Revision(); }
  const TTextStore& Store() const { return document_.Store(); }

  TTextPlace Caret() const { return PlaceOf(document_.Caret()); }
  TTextPlace Anchor() const { return PlaceOf(document_.Anchor()); }
  TTextPlace SelectionStart() const { return PlaceOf(document_.SelectionStart()); }
  TTextPlace SelectionEnd() const { return PlaceOf(document_.SelectionEnd()); }
  bool HasSelection() const { return document_.HasSelection(); }
  bool IsEmpty() const { return document_.Store().Length() == 0; }
  TTextPlace End() const { return PlaceOf(document_.Store().Length()); }

  void SetCaret(TTextPlace place, bool select) { document_.SetCaret(OffsetOf(place), select); }
  void Select(TTextPlace anchor, TTextPlace caret) {
    document_.Select(OffsetOf(anchor), OffsetOf(caret));
  }
  void SelectAll() { document_.Select(0, document_.Store().Length()); }
  void Edit(TTextPlace from, TTextPlace to, std::wstring_view text, TEditKind kind) {
    document_.Edit(OffsetOf(from), OffsetOf(to), CoreText(text), kind);
  }
  void ReplaceSelection(std::wstring_view text, TEditKind kind) {
    document_.ReplaceSelection(CoreText(text), kind);
  }
  // A piece of a box's store goes in as the chunks it shares.
  void ReplaceSelection(const TTextPiece& text, TEditKind kind) {
    document_.Edit(document_.SelectionStart(), document_.SelectionEnd(), text, kind);
  }
  bool CanUndo() const { return document_.CanUndo(); }
  bool CanRedo() const { return document_.CanRedo(); }
  void Undo() { document_.Undo(); }
  void Redo() { document_.Redo(); }

  // The selection sharing the store's chunks.
  TTextPiece SelectedPiece() const {
    return document_.Store().Piece(document_.SelectionStart(),
                                   document_.SelectionEnd() - document_.SelectionStart());
  }
  // The selection as the clipboard has it, lines ended by CR LF: written to `out` unless it is
  // null; its length either way.
  size_t CopySelection(wchar_t* out) const;

  // A place beyond the text stands at its end, a column beyond its line at the line's end.
  std::ptrdiff_t OffsetOf(TTextPlace place) const;
  TTextPlace PlaceOf(std::ptrdiff_t offset) const;

 private:
  TMemoDocument& document_;
};
