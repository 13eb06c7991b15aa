// Where a line of the Windows text box breaks into rows, with every character ten units wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/win32/memo/row_breaks.h"

namespace {

std::vector<int> Edges(std::wstring_view line) {
  std::vector<int> edges;
  for (size_t i = 1; i <= line.size(); ++i) edges.push_back(static_cast<int>(10 * i));
  return edges;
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
    EXPECT_EQ(RowStarts(line, Edges(line), c.width), c.starts)
        << std::string(line.begin(), line.end()) << " at " << c.width;
  }
}

struct EditCase {
  const wchar_t* before;
  const wchar_t* after;
  size_t kept;  // rows of `before` kept: those before the row above the one changed
};

// An edited line's rows walked on from a kept row are the rows of the whole line: a change can
// pull a word back onto the row above it, so the walk starts on that row.
TEST(RowBreaks, WalkedOnFromAKeptRowTheyAreTheWholeLinesRows) {
  const EditCase cases[] = {
      // "xx ", "xx ", "xx ", "a ", "ab ", "b": with "ab" made "b", "a b " is one row.
      {L"xx xx xx a ab b", L"xx xx xx a b b", 3},
      // A word made shorter fits after the space before it.
      {L"xx xx xx bbb a", L"xx xx xx bb a", 2},
      {L"one two three four five", L"one two three four fivex", 6},  // typed at the end
      {L"one two three four five", L"one two three four", 4},        // a word taken at the end
  };
  for (const EditCase& c : cases) {
    const std::wstring before = c.before, after = c.after;
    std::vector<size_t> starts = RowStarts(before, Edges(before), 30);
    ASSERT_LT(c.kept, starts.size());
    starts.resize(c.kept);
    AddRowStarts(after, Edges(std::wstring_view(after).substr(starts.back())), 30, starts);
    EXPECT_EQ(starts, RowStarts(after, Edges(after), 30))
        << std::string(after.begin(), after.end());
  }
}

}  // namespace
