/*
 * Checks the text a memo box offers to accessibility clients: spans that never split a surrogate
 * pair, changes reported up to a bound, and a value that is the whole text or, when that is too
 * long, the lines in view. Positions count UTF-16 units in the store, where a break is one LF; the
 * value may write it as CR LF, and the bound applies to the text as written. The last test keeps
 * one value object over several edits and views to check when its text is made again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/memo/accessible_bounds.h"
#include "platform/widgets/memo/accessible_text.h"
#include "platform/widgets/memo/text_store.h"
#include "tests/unit/u16_text.h"

// How a failure shows a span; found beside the span's own type.
static std::ostream& operator<<(std::ostream& out, const TTextSpan& s) {
  return out << '[' << s.start << ", " << s.end << ')';
}

namespace {

// Signed like the positions, so the tables can mix it with negative ones.
constexpr auto kBound = static_cast<std::ptrdiff_t>(kAccessibleWholeText);
const std::u16string kPair = u"\U0001F600";  // two halves

TTextStore StoreOf(std::u16string_view text) {
  TTextStore store;
  store.Insert(0, text);
  return store;
}

// Where two long texts part, for a failure that does not print them whole.
std::string Difference(const std::u16string& got, const std::u16string& want) {
  size_t i = 0;
  while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
  // A text that is only the beginning of the other is still a difference: i then stops at the
  // shorter one's end.
  if (i == got.size() && i == want.size()) return "";
  return "lengths " + std::to_string(got.size()) + " and " + std::to_string(want.size()) +
         ", first difference at " + std::to_string(i);
}

TEST(MemoAccessible, GivesWholeCharacters) {
  // a, the pair's halves at 1 and 2, b, a break; then a lone high half before x and a lone low
  // half after it.
  const TTextStore store = StoreOf(u"a" + kPair + u"b\n\xD83Dx\xDE00");
  // Position 2 is inside the pair and gives the whole of it, 1 to 3. Position 8 is the text's end
  // and gives an empty span; 99 is treated like 8, and -1 like 0.
  const struct {
    std::ptrdiff_t pos;
    TTextSpan at;
  } characters[] = {
      {0, {0, 1}}, {1, {1, 3}}, {2, {1, 3}}, {3, {3, 4}},  {4, {4, 5}},  {5, {5, 6}},
      {6, {6, 7}}, {7, {7, 8}}, {8, {8, 8}}, {99, {8, 8}}, {-1, {0, 1}},
  };
  for (const auto& c : characters) EXPECT_EQ(CharacterAt(store, c.pos), c.at) << "at " << c.pos;
  // A start inside the pair moves back and an end inside it moves on, so 0 to 2 becomes 0 to 3 and
  // 2 to 4 becomes 1 to 4. An empty span stays empty, at the pair's start, and a reversed one
  // collapses to its start: 4 to 1 gives 4 to 4.
  const struct {
    std::ptrdiff_t start, end;
    TTextSpan whole;
  } pieces[] = {
      {0, 2, {0, 3}}, {2, 4, {1, 4}},   {1, 3, {1, 3}}, {2, 2, {1, 1}},
      {4, 1, {4, 4}}, {-5, 99, {0, 8}}, {5, 7, {5, 7}},  // lone halves are characters of their own
  };
  for (const auto& p : pieces)
    EXPECT_EQ(WholeCharacters(store, p.start, p.end), p.whole) << p.start << " to " << p.end;
}

TEST(MemoAccessible, AChangeIsToldUpToTheBoundInWholeCharacters) {
  // The pair's halves stand at the bound's last place and just past it.
  const std::u16string text = Repeated(u"x", kBound - 1) + kPair + u"y";
  const TTextStore store = StoreOf(text);
  const auto length = static_cast<std::ptrdiff_t>(text.size());
  // The pair fills kBound - 1 to kBound + 1. A change told from 0 may reach kBound, which is
  // between the halves, so it stops one earlier; told from 1 it may reach kBound + 1 and takes the
  // pair whole.
  const struct {
    const char* what;
    std::ptrdiff_t pos, n;
    TTextSpan told;
  } cases[] = {
      {"all of it: cut before the pair", 0, length, {0, kBound - 1}},
      {"from one on: the bound falls after the pair", 1, length - 1, {1, kBound + 1}},
      {"a short change, whole", 3, 5, {3, 8}},
      {"just the pair", kBound - 1, 2, {kBound - 1, kBound + 1}},
      {"nothing at the end", length, 0, {length, length}},
      {"more than the text holds", length - 1, 10, {length - 1, length}},
  };
  for (const auto& c : cases) EXPECT_EQ(ToldChange(store, c.pos, c.n), c.told) << c.what;
}

TEST(MemoAccessible, TheValueIsTheWholeTextUpToTheBoundElseTheLinesInView) {
  const std::u16string lines = Repeated(u"1234567\n", kBound / 8);   // the bound exactly
  // Each line is 7 units here and 8 once its break is CR LF, so only the written form reaches the
  // bound.
  const std::u16string shorter = Repeated(u"123456\n", kBound / 8);  // the bound with CR LF
  const std::u16string long_line = Repeated(u"a", kBound - 1);
  // Top and bottom are line indexes, both included, and the break after the bottom line is left
  // out. Lines in view are cut at the bound as well: in the pair case with CR LF, b and its break
  // take 3 units and the letters kBound - 4, which leaves one place, too few for the pair.
  const struct {
    const char* what;
    std::u16string text;
    std::u16string_view line_break;
    std::ptrdiff_t top, bottom;
    std::u16string value;
  } cases[] = {
      {"empty", u"", u"\n", 0, 0, u""},
      {"empty, CR LF", u"", u"\r\n", 0, 5, u""},
      {"at the bound: whole, wherever the view", lines, u"\n", 3, 5, lines},
      {"at the bound with CR LF: whole", shorter, u"\r\n", 3, 5,
       Repeated(u"123456\r\n", kBound / 8)},
      {"over the bound once written with CR LF", lines, u"\r\n", 1, 3,
       u"1234567\r\n1234567\r\n1234567"},
      {"one over the bound", lines + u"x", u"\n", 3, 4, u"1234567\n1234567"},
      {"the lines in view at the end", lines + u"x", u"\n", kBound / 8 - 1, kBound / 8,
       u"1234567\nx"},
      {"a view past the end stops at the last line", lines + u"1234567\n", u"\n", kBound / 8,
       kBound, u"1234567\n"},
      {"a view before the start", lines + u"x", u"\n", -4, 0, u"1234567"},
      {"a pair at the bound: whole", Repeated(u"a", kBound - 2) + kPair, u"\n", 0, 0,
       Repeated(u"a", kBound - 2) + kPair},
      {"a pair across the bound: left out", long_line + kPair, u"\n", 0, 0, long_line},
      {"a pair across the bound once written with CR LF",
       u"b\n" + Repeated(u"a", kBound - 4) + kPair + u"c", u"\r\n", 0, 1,
       u"b\r\n" + Repeated(u"a", kBound - 4)},
      {"a break across the bound: left out", long_line + u"\nb", u"\r\n", 0, 1, long_line},
      {"a break at the bound's last place", long_line + u"\nb", u"\n", 0, 1, long_line + u"\n"},
  };
  for (const auto& c : cases) {
    const TTextStore store = StoreOf(c.text);
    // A new object for each case, since the revision passed below is 1 every time and a kept value
    // could otherwise be taken for the next text.
    TAccessibleValue value(c.line_break);
    EXPECT_EQ(Difference(value.Of(store, 1, c.top, c.bottom), c.value), "") << c.what;
  }
}

// Asked again, it is made again only when the text or, for a long text, the view changed.
TEST(MemoAccessible, TheValueFollowsTheTextAndTheView) {
  const std::u16string lines = Repeated(u"1234567\n", kBound / 8);
  TTextStore store = StoreOf(u"ab");
  TAccessibleValue value(u"\n");
  EXPECT_EQ(Difference(value.Of(store, 1, 0, 0), u"ab"), "");
  store.Insert(1, u"\nc");
  // The caller supplies the revision, and it has to change with the text: here 2 after the first
  // insert and 3 after the second.
  EXPECT_EQ(Difference(value.Of(store, 2, 1, 1), u"a\ncb"), "") << "a new revision";
  store.Insert(0, lines);
  EXPECT_EQ(Difference(value.Of(store, 3, 0, 0), u"1234567"), "") << "long: the lines in view";
  // The lines put in front number kBound / 8, so finding "a" at index 8192 relies on a bound of
  // 65536.
  EXPECT_EQ(Difference(value.Of(store, 3, 8192, 8193), u"a\ncb"), "") << "the view moved";
  EXPECT_EQ(Difference(value.Of(store, 3, 8192, 8192), u"a"), "") << "the view shrank";
  EXPECT_EQ(Difference(value.Of(store, 3, 8191, 8193), u"1234567\na\ncb"), "") << "and grew";
  value.Clear();
  // Same revision and view as before Clear, so a value left empty by it would show here.
  EXPECT_EQ(Difference(value.Of(store, 3, 8191, 8193), u"1234567\na\ncb"), "") << "after Clear";
}

}  // namespace
