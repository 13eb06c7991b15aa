// Where a line of the Windows text box breaks into rows, every character ten units wide but W:
// walked a part at a time, and walked again after an edit only where the rows changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/win32/memo/row_breaks.h"

namespace {

// Where each character ends: W is six characters wide.
std::vector<int> Edges(std::wstring_view text) {
  std::vector<int> edges;
  int x = 0;
  for (const wchar_t c : text) edges.push_back(x += c == L'W' ? 60 : 10);
  return edges;
}

// Measures `line` as the box would, counting the characters measured.
struct TFakeMeasure {
  explicit TFakeMeasure(const std::wstring& line) : line(line) {}
  TMeasureLinePart Part() {
    return [this](size_t from, size_t n, std::wstring& text, std::vector<int>& edges) {
      text = line.substr(from, n);
      edges = Edges(text);
      measured += n;
    };
  }
  const std::wstring& line;
  size_t measured = 0;
};

std::vector<size_t> Rows(const std::wstring& line, int width) {
  TFakeMeasure measure(line);
  std::vector<size_t> starts{0};
  WalkRows(line.size(), width, measure.Part(), starts);
  return starts;
}

// The rows as one measure of the whole line gives them.
std::vector<size_t> RowsAtOnce(const std::wstring& line, int width) {
  std::vector<size_t> starts{0};
  AddRowStarts(line, Edges(line), width, starts);
  return starts;
}

// Words of one to nine letters in no order, `length` characters in all: rows of a text that
// repeats itself might never start again where they did.
std::wstring Words(size_t length) {
  std::wstring line;
  for (unsigned i = 0, r = 1; line.size() < length; ++i, r = r * 1103515245 + 12345)
    line += std::wstring(1 + (r >> 16) % 9, static_cast<wchar_t>(L'a' + i % 26)) + L' ';
  line.resize(length);
  return line;
}

struct Case {
  const wchar_t* line;
  int width;
  std::vector<size_t> starts;
};

TEST(RowBreaks, AfterTheLastSpaceThatFitsOrWhereAWordMeetsTheEdge) {
  const Case cases[] = {
      {L"", 50, {0}},
      {L"12345", 50, {0}},                // just fits
      {L"one two three", 80, {0, 8}},     // "one two " with its space hanging
      {L"one two three", 60, {0, 4, 8}},  // "one ", "two ", "three"
      {L"one   two", 40, {0, 6}},         // the spaces hang past the edge
      {L"abcdefghij", 30, {0, 3, 6, 9}},  // a word wider than the box is cut
      {L"ab abcdefgh", 40, {0, 3, 7}},    // the long word starts a row, then is cut
      {L"abc", 5, {0, 1, 2}},             // a box narrower than a character: one a row
  };
  for (const Case& c : cases) {
    const std::wstring line = c.line;
    EXPECT_EQ(Rows(line, c.width), c.starts)
        << std::string(line.begin(), line.end()) << " at " << c.width;
  }
}

// Rows that go on past the end of a part, words and spaces cut by it, and a row longer than a
// part, wrap as if the line were measured at once.
TEST(RowBreaks, ALongLineMeasuredInPartsWrapsAsMeasuredAtOnce) {
  const std::wstring spaces = Words(4090) + std::wstring(20, L' ') + Words(9000);
  const std::wstring word = Words(3000) + std::wstring(10'000, L'x') + L' ' + Words(3000);
  const struct {
    const char* name;
    const std::wstring& line;
    int width;
  } cases[] = {
      {"words", spaces, 300},
      {"a narrow box", spaces, 25},
      {"a row longer than a part", word, 10 * 12'000},
      {"a word longer than a part", word, 300},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Rows(c.line, c.width), RowsAtOnce(c.line, c.width)) << c.name;
}

struct EditCase {
  const char* name;
  std::wstring before;
  size_t at, removed;
  std::wstring inserted;
  bool measures_little;  // of a long line, less than two parts
  int width = 300;
};

// An edited line's rows are the whole line's rows: a change can pull a word back onto the row
// above it, and can push words on from row to row.
TEST(RowBreaks, AnEditedLineHasTheRowsOfTheLineItBecame) {
  const std::wstring long_line = Words(100'000);
  std::wstring repeated;
  while (repeated.size() < 20'000) repeated += L"aa ";
  const EditCase cases[] = {
      // "xx ", "xx ", "xx ", "a ", "ab ", "b": with "ab" made "b", "a b " is one row.
      {"a word back on the row above", L"xx xx xx a ab b", 11, 1, L"", false},
      {"a word made shorter", L"xx xx xx bbb a", 9, 1, L"", false},
      // "ab ", "cd", "W", "x": with W a space, "ab cd " is the first row, two rows above.
      {"a wide character made a space", L"ab cdW x", 5, 1, L" ", false, 50},
      {"typed at the end", L"one two three four five", 23, 0, L"x", false},
      {"a word taken at the end", L"one two three four five", 18, 5, L"", false},
      {"typed at the start of a long line", long_line, 0, 0, L"x", true},
      {"a word typed in the middle", long_line, 50'001, 0, L"abcdef ", true},
      {"a character taken at the start", long_line, 0, 1, L"", true},
      {"a word taken in the middle", long_line, 40'000, 30, L"", true},
      {"typed at the end of a long line", long_line, 100'000, 0, L"xyz", true},
      // Rows in the new text may start where rows did, and wrap otherwise after.
      {"a stretch replaced by as many other characters", long_line, 50'000, 3'000,
       long_line.substr(10'003, 3'000), false},
      // Rows of "aa aa ": with "baa " the first, every row starts a word earlier than it did.
      {"a word pushed on from row to row", repeated, 0, 0, L"b", false, 50},
  };
  for (const EditCase& c : cases) {
    std::wstring after = c.before;
    after.replace(c.at, c.removed, c.inserted);
    const size_t same_end = c.before.size() - c.at - c.removed;
    std::vector<size_t> starts = Rows(c.before, c.width);
    TFakeMeasure measure(after);
    WalkEditedRows(c.before.size(), c.at, same_end, after.size(), c.width, measure.Part(), starts);
    EXPECT_EQ(starts, Rows(after, c.width)) << c.name;
    if (c.measures_little) {
      EXPECT_LT(measure.measured, 2 * 4096u) << c.name;
    }
  }
}

}  // namespace
