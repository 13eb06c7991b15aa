// The text box's rules that every system's box follows: how listed lines join the text, how
// incoming line breaks make lines, the lines of the window description, and which edits make one
// step to undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "platform/widgets/memo/edit_grouping.h"
#include "platform/widgets/memo/form_lines.h"
#include "platform/widgets/memo/line_breaks.h"
#include "platform/widgets/memo/listed_line.h"
#include "tests/unit/listed_line_cases.h"

namespace {

// Checks the text box's rules without a window: splitting text into lines, appending listed lines,
// reading lines from a window description, and grouping edits for undo. LinesOf collects what
// ForEachLine reports, copying each view into a string of its own, and PlainText stands in for a
// box's text so that AppendListedLine can work on a plain string. The undo test plays the part of
// the history: it hands TEditGrouping the edges of the last step and moves them by the answer it
// gets.
std::vector<std::u16string> LinesOf(std::u16string_view text) {
  std::vector<std::u16string> lines;
  ForEachLine(text, [&](std::u16string_view line) { lines.emplace_back(line); });
  return lines;
}

// A text as the rule sees it: characters, each break a plain LF.
struct PlainText {
  std::u16string text;
  // An empty text counts as one empty line, just like a text ending in a break, so a listed line
  // can start there without another break. "a" has a last line in use, while "a\n" has not.
  bool LastLineEmpty() const { return text.empty() || text.back() == u'\n'; }
  void AppendBreak() { text += u'\n'; }
  void AppendLineAndBreak(std::string_view line) {
    // The cast through unsigned char keeps a byte above 0x7F from being sign-extended where char
    // is signed: 0xE9 becomes U+00E9 and not U+FFE9.
    for (const char c : line) text += static_cast<char16_t>(static_cast<unsigned char>(c));
    text += u'\n';
  }
  // Puts a break before each line but the first, so the typed text continues the present last
  // line. Typing "a\r\nb" adds "a\nb", and a typed text that ends in a break leaves an empty last
  // line.
  void Type(std::u16string_view typed) {
    bool first = true;
    ForEachLine(typed, [&](std::u16string_view line) {
      if (!first) text += u'\n';
      first = false;
      text += line;
    });
  }
};

TEST(TextBoxRules, ListedLinesStandOnLinesOfTheirOwnAndEndWithABreak) {
  for (const ListedLineCase& c : ListedLineCases()) {
    PlainText text{c.before};
    // The steps of a case build on one text: each types first and then lists its run, so a later
    // step starts from whatever last line the earlier one left.
    for (const ListedLineStep& step : c.steps) {
      text.Type(step.typed);
      for (const std::string& line : step.run) AppendListedLine(text, line);
    }
    EXPECT_EQ(WithCrLf(text.text), c.after) << c.what;
  }
}

TEST(TextBoxRules, IncomingBreaksEachEndALine) {
  const std::u16string long_line(100, u'x');
  // A CR directly followed by LF is one break, while LF followed by CR is two: "a\r\r\nb" has a
  // lone CR and then a pair, giving "a", "" and "b". The flag is false only where LF is the sole
  // kind of break or there is none.
  const struct {
    std::u16string text;
    std::vector<std::u16string> lines;
    bool other_breaks;
  } cases[] = {
      {u"", {u""}, false},
      {u"Memo1", {u"Memo1"}, false},
      {u"a\nb", {u"a", u"b"}, false},
      {u"a\r\nb", {u"a", u"b"}, true},
      {u"a\rb", {u"a", u"b"}, true},
      {u"a\u2028b\u2029c", {u"a", u"b", u"c"}, true},
      {u"a\r\r\nb", {u"a", u"", u"b"}, true},
      {u"a\n\r", {u"a", u"", u""}, true},
      {u"\r\n", {u"", u""}, true},
      {u"1\r\n2\r3\n4", {u"1", u"2", u"3", u"4"}, true},
      // Past the blocks the scan takes at once, and in the tail after them.
      {long_line + u"\n" + long_line, {long_line, long_line}, false},
      {long_line + u"\r" + long_line, {long_line, long_line}, true},
      {long_line + u"\n\r", {long_line, u"", u""}, true},
  };
  for (const auto& c : cases) {
    // Narrowed only to label a failure; a character above 0xFF loses its high byte here, which
    // does not touch the comparison.
    const std::string what(c.text.begin(), c.text.end());
    EXPECT_EQ(LinesOf(c.text), c.lines) << what;
    EXPECT_EQ(HasOtherBreaks(c.text), c.other_breaks) << what;
  }
}

TEST(TextBoxRules, TheWindowDescriptionGivesTheLines) {
  const StreamValue list = StreamValue::List(
      {StreamValue::String("Memo1"), StreamValue::String(""), StreamValue::String("x\xe9")});
  // The texts are the property's own.
  const StreamProperty property{"Lines.Strings", list};
  const std::optional<std::vector<std::string_view>> lines = FormLines(property);
  ASSERT_TRUE(lines);
  EXPECT_EQ(*lines, (std::vector<std::string_view>{"Memo1", "", "x\xe9"}));
  // The box's text: one line each, the 8-bit characters as Latin-1.
  EXPECT_EQ(FormText(*lines), u"Memo1\n\nx\u00e9");
  EXPECT_EQ(FormText({"Memo1"}), u"Memo1");
  EXPECT_EQ(FormText({}), u"");
  // An empty list still counts as the property and gives an engaged optional with no lines;
  // nullopt is kept for a property of another name. The assertion must come before the dereference
  // on the next line.
  ASSERT_TRUE(FormLines({"lines.STRINGS", StreamValue::List({})})) << "names match in any case";
  EXPECT_TRUE(FormLines({"lines.STRINGS", StreamValue::List({})})->empty());
  EXPECT_FALSE(FormLines({"Lines", list})) << "another property";
  // Three ways to be wrong: a text outside a list, a list with one number among its texts, and a
  // list holding an identifier. The right name with a wrong value throws, unlike a wrong name.
  const StreamValue wrong[] = {
      StreamValue::String("Memo1"),
      StreamValue::List({StreamValue::String("a"), StreamValue::Integer(5)}),
      StreamValue::List({StreamValue::Ident("Memo1")}),
  };
  for (const StreamValue& value : wrong) {
    try {
      FormLines({"Lines.Strings", value});
      ADD_FAILURE() << "taken: " << static_cast<int>(value.type);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Invalid property value: Lines.Strings takes a list of texts");
    }
  }
}

// One edit at offset `from`: `removed` characters go and `inserted` ones take their place. `join`
// is the expected answer, and `seal_before` closes the step before this edit is judged.
struct GroupedEdit {
  TEditKind kind;
  size_t from, removed, inserted;
  bool breaks;
  TJoin join;
  bool seal_before = false;
};

// Edits in turn, each with how it joins the step before it; a step's edges follow as a history
// keeps them.
TEST(TextBoxRules, EditsGroupIntoStepsToUndo) {
  using enum TEditKind;
  // Typing joins only where the last step ended, so 5 to 6 is followed by 6 but not by 8. A
  // Backspace must end where the last step began: removing two from 1 ends at 3, the offset of the
  // Backspace before it. A break, a replaced selection or a change of kind starts a new step.
  const struct {
    const char* what;
    std::vector<GroupedEdit> edits;
  } cases[] = {
      {"typing in a row",
       {{Typing, 5, 0, 1, false, TJoin::None},
        {Typing, 6, 0, 1, false, TJoin::Typed},
        {Typing, 7, 0, 2, false, TJoin::Typed}}},
      {"typing elsewhere",
       {{Typing, 5, 0, 1, false, TJoin::None}, {Typing, 8, 0, 1, false, TJoin::None}}},
      {"a typed break",
       {{Typing, 5, 0, 1, false, TJoin::None},
        {Typing, 6, 0, 1, true, TJoin::None},
        {Typing, 7, 0, 1, false, TJoin::None},
        {Typing, 8, 0, 1, false, TJoin::Typed}}},
      {"typing over a selection",
       {{Typing, 5, 3, 1, false, TJoin::None},
        {Typing, 6, 0, 1, false, TJoin::None},
        {Typing, 7, 0, 1, false, TJoin::Typed}}},
      {"Backspaces",
       {{Deleting, 4, 1, 0, false, TJoin::None},
        {Deleting, 3, 1, 0, false, TJoin::Backspaced},
        {Deleting, 1, 2, 0, false, TJoin::Backspaced}}},
      {"Deletes",
       {{Deleting, 4, 1, 0, false, TJoin::None}, {Deleting, 4, 1, 0, false, TJoin::Deleted}}},
      {"a deleted break",
       {{Deleting, 4, 1, 0, false, TJoin::None},
        {Deleting, 3, 1, 0, true, TJoin::None},
        {Deleting, 2, 1, 0, false, TJoin::None}}},
      {"typing, then deleting",
       {{Typing, 5, 0, 1, false, TJoin::None}, {Deleting, 5, 1, 0, false, TJoin::None}}},
      {"deleting, then typing",
       {{Deleting, 5, 1, 0, false, TJoin::None}, {Typing, 5, 0, 1, false, TJoin::None}}},
      {"other edits",
       {{Other, 5, 0, 1, false, TJoin::None},
        {Other, 6, 0, 1, false, TJoin::None},
        {Typing, 7, 0, 1, false, TJoin::None}}},
      {"sealed between",
       {{Typing, 5, 0, 1, false, TJoin::None},
        {Typing, 6, 0, 1, false, TJoin::None, true},
        {Deleting, 4, 1, 0, false, TJoin::None},
        {Deleting, 3, 1, 0, false, TJoin::None, true}}},
  };
  for (const auto& c : cases) {
    // Made anew for each case, since it remembers the last edit and any seal between calls.
    TEditGrouping grouping;
    bool has_last = false;
    size_t last_from = 0, last_to = 0;
    for (size_t i = 0; i < c.edits.size(); ++i) {
      const GroupedEdit& e = c.edits[i];
      if (e.seal_before) grouping.Seal();
      // The extent holds the start, the old end and the new end, then whether anything was
      // removed, inserted or a break. Typing one character over three at 5 gives 5, 8, 6, true,
      // true, false.
      const TEditExtent<size_t> extent{e.from,         e.from + e.removed, e.from + e.inserted,
                                       e.removed != 0, e.inserted != 0,    e.breaks};
      const TJoin join = grouping.Join(e.kind, extent, has_last, last_from, last_to);
      EXPECT_EQ(join, e.join) << c.what << ", edit " << i;
      // The edges follow the answer actually given, so after one wrong join the later edits of
      // that case are judged from wrong edges too. The first failure reported is the one to look
      // at.
      switch (join) {
        case TJoin::None:
          last_from = e.from, last_to = e.from + e.inserted;
          break;
        case TJoin::Typed:
          // The step's start stays put while its end grows: typing at 5, 6 and then two characters
          // at 7 leaves the edges at 5 and 8.
          last_to = e.from + e.inserted;
          break;
        case TJoin::Backspaced:
          // A deletion leaves nothing in the text, so both edges meet at the new, lower offset,
          // where the next Backspace has to end.
          last_from = last_to = e.from;
          break;
        case TJoin::Deleted:
          // Delete takes the text after the caret, so the offset stays the same and both edges
          // still hold.
          break;
      }
      has_last = true;
    }
  }
  // The first edit has no step to join.
  TEditGrouping grouping;
  EXPECT_EQ(grouping.Join(TEditKind::Typing, TEditExtent<size_t>{0, 0, 1, false, true, false},
                          false, size_t{0}, size_t{0}),
            TJoin::None);
}

}  // namespace
