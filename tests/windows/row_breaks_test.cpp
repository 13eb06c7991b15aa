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

}  // namespace
