#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>

#include "platform/widgets/memo/text_store.h"
#include "tests/unit/u16_text.h"

namespace {

// The store against a plain string, through edits that cross its chunks.
TEST(TextStore, KeepsTheTextThroughEditsOfEverySize) {
  TTextStore store;
  std::u16string model;
  std::mt19937 random(7);
  const auto check = [&](const char* what) {
    ASSERT_EQ(store.Length(), std::ptrdiff_t(model.size())) << what;
    ASSERT_TRUE(store.Text() == model) << what;
    ASSERT_EQ(store.LineCount(), BreaksIn(model) + 1) << what;
    for (std::ptrdiff_t line = 0, start = 0; line < store.LineCount(); ++line) {
      const size_t found = model.find(u'\n', size_t(start));
      const std::ptrdiff_t end =
          found == model.npos ? std::ptrdiff_t(model.size()) : std::ptrdiff_t(found);
      if (line % 97 == 0 || line + 1 == store.LineCount()) {
        ASSERT_EQ(store.LineStart(line), start) << what << " line " << line;
        ASSERT_EQ(store.LineLength(line), end - start) << what << " line " << line;
        ASSERT_EQ(store.LineOf(start), line) << what;
        ASSERT_EQ(store.LineOf(end), line) << what;
      }
      start = end + 1;
    }
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string v = std::to_string(random() % 2001);
    store.AppendLatin1Line(v);
    model += Latin1(v) + u'\n';
  }
  check("appended lines");
  const struct {
    const char* what;
    std::ptrdiff_t pos, removed;
    std::u16string inserted;
  } edits[] = {
      {"a character in the middle", 1000, 0, u"x"},
      {"a stretch across chunks", 10000, 50000, u""},
      {"a long text with breaks", 5, 0, Repeated(u"ab\n", 30000)},
      {"at the very start", 0, 3, u"\n\n"},
      {"at the very end", -1, 0, u"end"},
      {"everything", 0, -1, u"new\ntext"},
  };
  for (const auto& e : edits) {
    const std::ptrdiff_t size = std::ptrdiff_t(model.size());
    const std::ptrdiff_t pos = e.pos < 0 ? size : e.pos;
    const std::ptrdiff_t n = e.removed < 0 ? size - pos : e.removed;
    store.Remove(pos, n);
    store.Insert(pos, e.inserted);
    model.erase(size_t(pos), size_t(n));
    model.insert(size_t(pos), e.inserted);
    check(e.what);
  }
  store.AppendLatin1Line("5");
  model += u"\n5\n";
  check("a line after text without a break");
}

TEST(TextStore, APieceStaysAsItWasTaken) {
  TTextStore store;
  store.Insert(0, Repeated(u"0123456789\n", 10000));
  const TTextPiece piece = store.Piece(5, 50000);
  const std::u16string before = store.Mid(5, 50000);
  store.Remove(0, 60000);
  store.Insert(0, u"changed");
  EXPECT_TRUE(piece.Join() == before);
  EXPECT_EQ(piece.Length(), 50000);
}

// Each chunk holds a character in one byte until a character beyond Latin-1 enters it; the text
// reads the same either way.
TEST(TextStore, KeepsLatin1ChunksNarrowUntilAWideCharacterEntersOne) {
  const std::u16string base = Repeated(u"12345\n", 20000);  // several chunks
  const struct {
    const char* what;
    std::ptrdiff_t pos;
    std::u16string inserted;
    size_t wide_chunks;
  } cases[] = {
      {"Latin-1 text", 100, Latin1("caf\xe9\xff"), 0},
      {"a character beyond Latin-1 widens its chunk", 100, u"\u20ac", 1},
      {"at the very end", -1, u"\u0161", 1},
      {"a long wide text", 30000, Repeated(u"\u0161\n", 40000), 5},
      {"a long text wide at one end only", 30000, Repeated(u"x", 40000) + u"\u20ac", 1},
  };
  for (const auto& c : cases) {
    TTextStore store;
    store.Insert(0, base);
    ASSERT_EQ(store.WideChunks(), 0u) << c.what;
    const std::ptrdiff_t pos = c.pos < 0 ? store.Length() : c.pos;
    store.Insert(pos, c.inserted);
    std::u16string model = base;
    model.insert(size_t(pos), c.inserted);
    EXPECT_TRUE(store.Text() == model) << c.what;
    EXPECT_EQ(store.LineCount(), BreaksIn(model) + 1) << c.what;
    EXPECT_EQ(store.WideChunks(), c.wide_chunks) << c.what;
    EXPECT_EQ(store.At(pos), model.at(size_t(pos))) << c.what;
    const size_t after = size_t(pos) + c.inserted.size();
    EXPECT_EQ(store.LineOf(std::ptrdiff_t(after)),
              BreaksIn(std::u16string_view(model).substr(0, after)))
        << c.what;
  }
}

// Lines written in place into the room after the text, as the text box's lines are, read as if
// each had been appended; a line that does not fit goes in the usual way and the room opens anew.
TEST(TextStore, LinesWrittenIntoTheRoomAfterTheTextAreTextOnceTaken) {
  TTextStore store;
  std::u16string model;
  std::span<char> room;
  size_t used = 0;
  const auto take = [&] {
    store.TakeLineRoom(static_cast<std::ptrdiff_t>(used));
    room = {};
    used = 0;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string line = i % 1000 == 7 ? "a\nb" : std::to_string(i * 37 % 2001);
    model += Latin1(line) + u'\n';
    if (line.size() + 1 > room.size() - used) {
      take();
      store.AppendLatin1Line(line);
      room = store.LineRoom();
      ASSERT_FALSE(room.empty()) << "after line " << i;
      continue;
    }
    for (const char c : line) room[used++] = c;
    room[used++] = '\n';
    if (i % 5000 == 0) {
      // Taken at any moment, the text is whole.
      take();
      ASSERT_TRUE(store.Text() == model) << "after line " << i;
      room = store.LineRoom();
    }
  }
  take();
  EXPECT_TRUE(store.Text() == model);
  EXPECT_EQ(store.LineCount(), BreaksIn(model) + 1);
  EXPECT_GT(store.Chunks(), 3u);
  for (const std::ptrdiff_t line : {0, 7, 5000, 20019}) {
    std::ptrdiff_t start = 0;
    for (std::ptrdiff_t k = 0; k < line; ++k)
      start = std::ptrdiff_t(model.find(u'\n', size_t(start))) + 1;
    EXPECT_EQ(store.LineStart(line), start) << "line " << line;
  }
}

TEST(TextStore, HasRoomForLinesOnlyAfterALineBreakInANarrowChunkWithSpace) {
  const struct {
    const char* what;
    void (*make)(TTextStore&);
    bool room;
  } cases[] = {
      {"after a line break", [](TTextStore& s) { s.AppendLatin1Line("5"); }, true},
      {"empty", [](TTextStore&) {}, false},
      // The chunk has room, but a line there would not be a line of its own.
      {"after text without a break",
       [](TTextStore& s) {
         s.AppendLatin1Line("5");
         s.AppendLatin1("x");
       },
       false},
      {"in a wide chunk",
       [](TTextStore& s) {
         s.AppendLatin1Line("5");
         s.Insert(s.Length(), u"\u20ac\n");
       },
       false},
  };
  for (const auto& c : cases) {
    TTextStore store;
    c.make(store);
    EXPECT_EQ(!store.LineRoom().empty(), c.room) << c.what;
  }
  TTextStore full;
  full.AppendLatin1Line("5");
  const std::span<char> room = full.LineRoom();
  std::fill(room.begin(), room.end(), 'x');
  room.back() = '\n';
  full.TakeLineRoom(static_cast<std::ptrdiff_t>(room.size()));
  EXPECT_EQ(full.Length(), kTextChunk) << "the room ends where the chunk is full";
  EXPECT_TRUE(full.LineRoom().empty()) << "a full chunk";
}

// A piece shares the last chunk; writing into the room after it leaves the piece as it was, and
// a store that takes the piece back (as undo does) writes lines after it without touching the
// first store's text.
TEST(TextStore, APieceOfTheLastChunkStaysAsItWasWhenItsRoomIsWritten) {
  TTextStore store;
  std::string lines;
  for (int i = 0; i < 5000; ++i) {  // more than a chunk, so that the piece shares the chunks
    store.AppendLatin1Line(std::to_string(i));
    lines += std::to_string(i) + '\n';
  }
  const TTextPiece piece = store.Piece(0, store.Length());
  const std::span<char> room = store.LineRoom();
  ASSERT_GE(room.size(), 3u);
  room[0] = '4';
  room[1] = '2';
  room[2] = '\n';
  store.TakeLineRoom(3);
  EXPECT_TRUE(piece.Join() == Latin1(lines));
  EXPECT_TRUE(store.Text() == Latin1(lines + "42\n"));

  TTextStore other;
  other.Insert(0, piece);
  other.AppendLatin1Line("7");
  EXPECT_TRUE(other.Text() == Latin1(lines + "7\n"));
  EXPECT_TRUE(store.Text() == Latin1(lines + "42\n"));
  EXPECT_TRUE(piece.Join() == Latin1(lines));
}

TEST(TextStore, ReadsLatin1BytesAsTheirCharacters) {
  TTextStore store;
  store.AppendLatin1Line("na\xefve");
  store.AppendLatin1Line("\xa0");
  EXPECT_EQ(store.Text(), Latin1("na\xefve\n\xa0\n"));
  EXPECT_EQ(store.At(2), char16_t(0xef));
  EXPECT_EQ(store.WideChunks(), 0u);
  store.Insert(1, u"\u4e2d");
  EXPECT_EQ(store.Text(), u"n\u4e2da\u00efve\n\u00a0\n");
  EXPECT_EQ(store.WideChunks(), 1u);
}

// A long piece goes back into the store as the chunks it shares; the text around it stays.
TEST(TextStore, TakesALongPieceBackWhereverItGoes) {
  const std::u16string text = Repeated(u"ab\u20ac\n", 5000) + Repeated(u"0123\n", 20000);
  for (const std::ptrdiff_t pos : {0, 7, 50001, -1}) {
    TTextStore store;
    store.Insert(0, text);
    const TTextPiece piece = store.Piece(3, 90000);
    const std::ptrdiff_t at = pos < 0 ? store.Length() : pos;
    store.Insert(at, piece);
    std::u16string model = text;
    model.insert(size_t(at), text.substr(3, 90000));
    EXPECT_TRUE(store.Text() == model) << pos;
    EXPECT_EQ(store.LineCount(), BreaksIn(model) + 1) << pos;
    EXPECT_EQ(store.LineStart(store.LineCount() - 1), std::ptrdiff_t(model.rfind(u'\n')) + 1)
        << pos;
  }
}

}  // namespace
