// The text box's document as the Windows side reads it, by lines and columns of wide characters,
// and the word around a place in it.
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/memo/document.h"
#include "platform/widgets/win32/memo/caret_places.h"
#include "platform/widgets/win32/memo/places.h"

namespace {

std::wstring Selected(const TMemoPlaces& text) {
  std::wstring out(text.CopySelection(nullptr), L'?');
  text.CopySelection(out.data());
  return out;
}

TEST(MemoPlaces, PlacesAreLinesAndColumnsOfTheDocument) {
  TMemoDocument document;
  TMemoPlaces text(document);
  document.SetText(u"one\ntwo\n\nthree");
  EXPECT_EQ(text.Count(), 4u);
  EXPECT_EQ(text.Line(3), L"three");
  EXPECT_EQ(text.LineLength(2), 0u);
  text.Select({3, 2}, {0, 1});
  EXPECT_EQ(Selected(text), L"ne\r\ntwo\r\n\r\nth");
  EXPECT_EQ(text.SelectionStart(), (TTextPlace{0, 1}));
  EXPECT_EQ(text.Anchor(), (TTextPlace{3, 2}));
  text.SelectAll();
  EXPECT_EQ(Selected(text), L"one\r\ntwo\r\n\r\nthree");
  // A place at a line break is the end of its line, the next one the start of the next.
  EXPECT_EQ(text.PlaceOf(3), (TTextPlace{0, 3}));
  EXPECT_EQ(text.PlaceOf(4), (TTextPlace{1, 0}));
  // Places beyond the text stand at its end, a column beyond its line at the line's end.
  text.Select({0, 0}, {9, 9});
  EXPECT_EQ(text.Caret(), (TTextPlace{3, 5}));
  text.SetCaret({1, 40}, false);
  EXPECT_EQ(text.Caret(), (TTextPlace{1, 3}));
  text.Edit({1, 1}, {2, 0}, L"X\r\nY", TEditKind::Other);
  EXPECT_EQ(text.Line(1), L"tX");
  EXPECT_EQ(text.Line(2), L"Y");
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
    const auto [from, to] = WordAround(lines, c.at);
    EXPECT_EQ(from, c.from) << c.at.line << ":" << c.at.column;
    EXPECT_EQ(to, c.to) << c.at.line << ":" << c.at.column;
  }
}

}  // namespace
