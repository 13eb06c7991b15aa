// The text box's store read and changed line by line, as a box's lines are: what a change does to
// them, across the chunks they are kept in, with a list long enough to fill many.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/widgets/line_room.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/text_store.h"
#include "tests/unit/memo_lines.h"

namespace {

// Long enough that a few thousand of them fill several chunks.
Lines LongNumbers(size_t count) {
  Lines out = Numbers(count);
  for (std::u16string& line : out) line += u" is a line of the list";
  return out;
}

std::ptrdiff_t Start(const TTextStore& s, size_t line) {
  return s.LineStart(static_cast<std::ptrdiff_t>(line));
}
std::ptrdiff_t Length(const TTextStore& s, size_t line) {
  return s.LineLength(static_cast<std::ptrdiff_t>(line));
}

void Assign(TTextStore& s, const Lines& lines) {
  s.Remove(0, s.Length());
  s.Insert(0, Joined(lines));
}

void Replace(TTextStore& s, size_t line, std::u16string_view text) {
  const std::ptrdiff_t start = Start(s, line);
  s.Remove(start, Length(s, line));
  s.Insert(start, text);
}

// A new line before `line`; the line count adds one at the end.
void Insert(TTextStore& s, size_t line, std::u16string_view text) {
  if (static_cast<std::ptrdiff_t>(line) < s.LineCount())
    s.Insert(Start(s, line), std::u16string(text) + u'\n');
  else
    s.Insert(s.Length(), u'\n' + std::u16string(text));
}

// The last line left stays, emptied.
void Erase(TTextStore& s, size_t line) {
  const std::ptrdiff_t start = Start(s, line), n = Length(s, line);
  if (s.LineCount() == 1)
    s.Remove(0, s.Length());
  else if (static_cast<std::ptrdiff_t>(line) + 1 < s.LineCount())
    s.Remove(start, n + 1);
  else
    s.Remove(start - 1, n + 1);
}

// The `count` lines from `first` become `lines`; gives back what they held.
TTextPiece Splice(TTextStore& s, size_t first, size_t count, const Lines& lines) {
  const std::ptrdiff_t from = Start(s, first);
  const std::ptrdiff_t to = Start(s, first + count - 1) + Length(s, first + count - 1);
  TTextPiece taken = s.Piece(from, to - from);
  s.Remove(from, to - from);
  s.Insert(from, Joined(lines));
  return taken;
}

Lines LinesOfPiece(const TTextPiece& piece) {
  TTextStore s;
  s.Insert(0, piece);
  return LinesOf(s);
}

TEST(TextLines, AnEmptyStoreHasOneEmptyLine) {
  TTextStore store;
  EXPECT_EQ(LinesOf(store), Lines{u""});
  Assign(store, {});
  EXPECT_EQ(LinesOf(store), Lines{u""});
  Erase(store, 0);
  EXPECT_EQ(LinesOf(store), Lines{u""});
}

TEST(TextLines, AppendedLinesComeBackInOrderAcrossChunks) {
  TTextStore store;
  Assign(store, {u"Memo1"});
  Lines expected{u"Memo1"};
  for (const std::u16string& line : LongNumbers(5000)) {
    Insert(store, store.LineCount(), line);
    expected.push_back(line);
  }
  EXPECT_GT(store.Chunks(), 3u);
  EXPECT_EQ(LinesOf(store), expected);
}

// Each change, made at the start, in the middle, at a chunk's edge and at the end of a long list,
// against the same change on a plain list of lines.
TEST(TextLines, ChangesAnywhereMatchAPlainList) {
  struct Change {
    const char* what;
    void (*store)(TTextStore&, size_t);
    void (*plain)(Lines&, size_t);
  };
  const Change changes[] = {
      {"replace", [](TTextStore& s, size_t i) { Replace(s, i, u"a longer line than before"); },
       [](Lines& v, size_t i) { v[i] = u"a longer line than before"; }},
      {"replace shorter", [](TTextStore& s, size_t i) { Replace(s, i, u""); },
       [](Lines& v, size_t i) { v[i] = u""; }},
      {"insert", [](TTextStore& s, size_t i) { Insert(s, i, u"new"); },
       [](Lines& v, size_t i) { v.insert(v.begin() + static_cast<long>(i), u"new"); }},
      {"erase", [](TTextStore& s, size_t i) { Erase(s, i); },
       [](Lines& v, size_t i) { v.erase(v.begin() + static_cast<long>(i)); }},
  };
  const Lines numbers = LongNumbers(3000);
  TTextStore reference;
  Assign(reference, numbers);
  // A line that ends just where a chunk does, and the one after it.
  const size_t at_edge = static_cast<size_t>(reference.LineOf(16 * 1024));
  for (const Change& change : changes) {
    for (size_t at : {size_t{0}, size_t{1023}, size_t{1024}, size_t{1500}, size_t{2999}, at_edge,
                      at_edge + 1}) {
      TTextStore store;
      Lines plain = numbers;
      Assign(store, plain);
      change.store(store, at);
      change.plain(plain, at);
      EXPECT_EQ(LinesOf(store), plain) << change.what << " at " << at;
    }
  }
}

TEST(TextLines, InsertingManyLinesInOneChunkSplitsItAndKeepsTheOrder) {
  TTextStore store;
  Lines plain = LongNumbers(100);
  Assign(store, plain);
  for (int i = 0; i < 5000; ++i) {
    const std::string n = "x" + std::to_string(i);
    const std::u16string line(n.begin(), n.end());
    Insert(store, 50, line);
    plain.insert(plain.begin() + 50, line);
  }
  EXPECT_EQ(LinesOf(store), plain);
  Insert(store, static_cast<size_t>(store.LineCount()), u"end");
  EXPECT_EQ(store.Line(store.LineCount() - 1), u"end");
}

TEST(TextLines, ErasingAWholeChunkKeepsTheLinesAfterIt) {
  TTextStore store;
  Lines plain = LongNumbers(3000);
  Assign(store, plain);
  for (int i = 0; i < 1024; ++i) {
    Erase(store, 1024);
    plain.erase(plain.begin() + 1024);
  }
  EXPECT_EQ(LinesOf(store), plain);
}

// A splice, anywhere and of any size, against the same change on a plain list; what it takes out
// comes back as it was.
TEST(TextLines, SpliceMatchesAPlainListAndGivesBackWhatItTook) {
  struct Case {
    size_t first, count, added;
  };
  const Case cases[] = {{0, 1, 1},      {0, 3000, 1},    {1023, 2, 3},  {1024, 1024, 0},
                        {500, 1, 2500}, {2999, 1, 5000}, {10, 2900, 7}, {1500, 1, 1}};
  for (const Case& c : cases) {
    TTextStore store;
    Lines plain = LongNumbers(3000);
    Assign(store, plain);
    Lines added;
    for (size_t i = 0; i < std::max<size_t>(c.added, 1); ++i) {
      const std::string n = "n" + std::to_string(i);
      added.emplace_back(n.begin(), n.end());
    }
    const TTextPiece taken = Splice(store, c.first, c.count, added);
    const auto at = plain.begin() + static_cast<long>(c.first);
    const Lines expected_taken(at, at + static_cast<long>(c.count));
    plain.erase(at, at + static_cast<long>(c.count));
    plain.insert(plain.begin() + static_cast<long>(c.first), added.begin(), added.end());
    EXPECT_EQ(LinesOf(store), plain) << c.first << " " << c.count << " " << c.added;
    EXPECT_EQ(LinesOfPiece(taken), expected_taken) << c.first << " " << c.count << " " << c.added;
    // The store goes on working after the cuts and joins.
    Insert(store, c.first, u"again");
    plain.insert(plain.begin() + static_cast<long>(c.first), u"again");
    Erase(store, 0);
    plain.erase(plain.begin());
    EXPECT_EQ(LinesOf(store), plain) << c.first << " " << c.count << " " << c.added;
  }
}

// What is made of the text for assistive tools is made again only when the revision moved: every
// kind of change moves it, reading does not.
TEST(TextLines, EveryChangeMovesTheRevisionAndReadingDoesNot) {
  struct Case {
    const char* change;
    void (*apply)(TMemoDocument&, TLineRoom&);
  };
  const Case cases[] = {
      {"a listed line", [](TMemoDocument& d, TLineRoom& room) { d.AppendLatin1Line("x", room); }},
      {"an insertion at the start",
       [](TMemoDocument& d, TLineRoom&) { d.Edit(0, 0, u"x", TEditKind::Other); }},
      {"an insertion at the end",
       [](TMemoDocument& d, TLineRoom&) {
         const std::ptrdiff_t end = d.Store().Length();
         d.Edit(end, end, u"\nx", TEditKind::Other);
       }},
      {"a line replaced by the same text",
       [](TMemoDocument& d, TLineRoom&) { d.Edit(2, 3, u"b", TEditKind::Other); }},
      {"a line removed", [](TMemoDocument& d, TLineRoom&) { d.Edit(2, 4, u"", TEditKind::Other); }},
      {"a new text", [](TMemoDocument& d, TLineRoom&) { d.SetText(u"a"); }},
      {"lines replaced by lines",
       [](TMemoDocument& d, TLineRoom&) { d.Edit(2, 3, u"b\nb", TEditKind::Other); }},
      {"undo",
       [](TMemoDocument& d, TLineRoom&) {
         d.Edit(0, 0, u"x", TEditKind::Other);
         const std::uint64_t before = d.Revision();
         d.Undo();
         EXPECT_NE(d.Revision(), before) << "undo";
       }},
  };
  for (const Case& c : cases) {
    TLineRoom room;
    TMemoDocument document;
    document.SetText(u"a\nb\nc");
    const std::uint64_t before = document.Revision();
    document.Store().Line(1);
    LinesOf(document.Store());
    document.Select(1, 3);
    EXPECT_EQ(document.Revision(), before) << c.change << ": reading";
    c.apply(document, room);
    EXPECT_NE(document.Revision(), before) << c.change;
  }
}

}  // namespace
