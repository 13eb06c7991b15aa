// The text box's document as the Windows side reads it, by lines and columns of wide characters,
// and the word around a place in it.
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/memo/char_rules.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/text_out.h"
#include "platform/widgets/win32/memo/places.h"

namespace {

// The selection as the clipboard has it, lines ended by CR LF.
std::u16string Selected(const TMemoDocument& document) {
  const TTextPiece piece = document.Store().Piece(
      document.SelectionStart(), document.SelectionEnd() - document.SelectionStart());
  std::u16string out(WriteOut(piece, u"\r\n", nullptr), u'?');
  WriteOut(piece, u"\r\n", out.data());
  return out;
}

TEST(MemoPlaces, PlacesAreLinesAndColumnsOfTheDocument) {
  TMemoDocument document;
  TMemoPlaces text(document);
  document.SetText(u"one\ntwo\n\nthree");
  EXPECT_EQ(text.Count(), 4u);
  EXPECT_EQ(text.LinePart(3, 0, SIZE_MAX), L"three");
  EXPECT_EQ(text.LineLength(2), 0u);
  document.Select(text.OffsetOf({3, 2}), text.OffsetOf({0, 1}));
  EXPECT_EQ(Selected(document), u"ne\r\ntwo\r\n\r\nth");
  EXPECT_EQ(text.SelectionStart(), (TTextPlace{0, 1}));
  EXPECT_EQ(text.PlaceOf(document.Anchor()), (TTextPlace{3, 2}));
  document.Select(0, document.Store().Length());
  EXPECT_EQ(Selected(document), u"one\r\ntwo\r\n\r\nthree");
  // A place at a line break is the end of its line, the next one the start of the next.
  EXPECT_EQ(text.PlaceOf(3), (TTextPlace{0, 3}));
  EXPECT_EQ(text.PlaceOf(4), (TTextPlace{1, 0}));
  // Places beyond the text stand at its end, a column beyond its line at the line's end.
  document.Select(text.OffsetOf({0, 0}), text.OffsetOf({9, 9}));
  EXPECT_EQ(text.Caret(), (TTextPlace{3, 5}));
  document.SetCaret(text.OffsetOf({1, 40}), false);
  EXPECT_EQ(text.Caret(), (TTextPlace{1, 3}));
  document.Edit(text.OffsetOf({1, 1}), text.OffsetOf({2, 0}), u"X\r\nY", TEditKind::Other);
  EXPECT_EQ(text.LinePart(1, 0, SIZE_MAX), L"tX");
  EXPECT_EQ(text.LinePart(2, 0, SIZE_MAX), L"Y");
  EXPECT_EQ(text.Caret(), (TTextPlace{2, 1}));
}

// The word a double click selects, by lines and columns: the core's rule over the whole text.
TEST(CaretPlaces, WordAroundAPlace) {
  TMemoDocument document;
  document.SetText(u"one two\nx = -12\n");
  const TMemoPlaces lines(document);
  const struct {
    TTextPlace at, from, to;
  } cases[] = {
      {{0, 5}, {0, 4}, {0, 7}}, {{0, 7}, {0, 4}, {0, 7}}, {{1, 4}, {1, 4}, {1, 5}},
      {{1, 7}, {1, 5}, {1, 7}}, {{2, 0}, {2, 0}, {2, 0}},
  };
  for (const auto& c : cases) {
    const auto [from, to] = WordAround(document.Store(), lines.OffsetOf(c.at));
    EXPECT_EQ(lines.PlaceOf(from), c.from) << c.at.line << ":" << c.at.column;
    EXPECT_EQ(lines.PlaceOf(to), c.to) << c.at.line << ":" << c.at.column;
  }
}

}  // namespace
