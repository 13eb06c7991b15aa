// The text box's document as the Windows side reads it, by lines and columns of wide characters,
// and the caret's moves by characters and words over it.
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

struct MoveCase {
  const wchar_t* line;
  size_t at;
  size_t next_word, prev_word, word_from, word_to;
};

TEST(CaretPlaces, WordsAndCharacters) {
  const MoveCase cases[] = {
      {L"one two", 0, 4, 0, 0, 3},  {L"one two", 2, 4, 0, 0, 3}, {L"one two", 3, 4, 0, 3, 4},
      {L"one  two", 4, 5, 0, 3, 5}, {L"one two", 7, 7, 4, 4, 7}, {L"a_1,b", 0, 3, 0, 0, 3},
      {L"a_1,b", 3, 4, 0, 3, 4},    {L"x = -12", 4, 5, 2, 4, 5}, {L"", 0, 0, 0, 0, 0},
  };
  for (const MoveCase& c : cases) {
    TMemoDocument document;
    document.SetText(CoreText(c.line));
    const TMemoPlaces lines(document);
    const std::wstring what = std::wstring(c.line) + L" at " + std::to_wstring(c.at);
    const TTextPlace at{0, c.at};
    if (c.at < lines.LineLength(0)) {
      EXPECT_EQ(NextWord(lines, at).column, c.next_word) << what.c_str();
    }
    if (c.at > 0) {
      EXPECT_EQ(PrevWord(lines, at).column, c.prev_word) << what.c_str();
    }
    const auto [from, to] = WordAround(lines, at);
    EXPECT_EQ(from.column, c.word_from) << what.c_str();
    EXPECT_EQ(to.column, c.word_to) << what.c_str();
  }
  // Across lines, and over a character outside the basic plane as one.
  TMemoDocument document;
  document.SetText(u"ab\n\xd83d\xde00z");
  const TMemoPlaces lines(document);
  EXPECT_EQ(NextChar(lines, {0, 2}), (TTextPlace{1, 0}));
  EXPECT_EQ(NextChar(lines, {1, 0}), (TTextPlace{1, 2}));
  EXPECT_EQ(PrevChar(lines, {1, 2}), (TTextPlace{1, 0}));
  EXPECT_EQ(PrevChar(lines, {1, 0}), (TTextPlace{0, 2}));
  EXPECT_EQ(NextChar(lines, {1, 3}), (TTextPlace{1, 3}));
  EXPECT_EQ(PrevChar(lines, {0, 0}), (TTextPlace{0, 0}));
  EXPECT_EQ(NextWord(lines, {0, 2}), (TTextPlace{1, 0}));
  EXPECT_EQ(PrevWord(lines, {1, 0}), (TTextPlace{0, 2}));
}

}  // namespace
