/*
 * Replaces the whole text of large documents and checks that undo and redo pass through exactly
 * the texts that were there before. One test records the text after each edit in a list, then
 * walks that list backwards with undo and forwards with redo. The other puts small typed and
 * deleted edits on top of one whole-text edit and takes them back one by one. Both begin with
 * SetText, which is no step itself, so CanUndo turns false once its text is back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/memo/document.h"
#include "tests/unit/u16_text.h"

namespace {

// The numbers run from -1000 to 1000 and wrap: -1000, -993, and at i = 286, where 2002 % 2001 is
// 1, -999. Each line ends in a break, so the text has one more line, empty, after the last number.
std::u16string ListOf(int lines) {
  std::u16string text;
  for (int i = 0; i < lines; ++i) text += Latin1(std::to_string(i * 7 % 2001 - 1000)) + u'\n';
  return text;
}

// Edits of the whole text and their undo and redo give back exactly the text each step had, in
// narrow and wide chunks alike.
TEST(MemoDocument, UndoesAndRedoesEditsOfTheWholeText) {
  // Both letters lie above U+00FF, so neither fits in one byte as the digits of a list do.
  const std::u16string wide = Repeated(u"\u0161\u20ac\n", 30000);
  const struct {
    const char* what;
    std::u16string text;
    std::u16string replacement;
  } cases[] = {
      {"a list pasted over itself", ListOf(50000), ListOf(50000)},
      {"a list replaced by a key", ListOf(50000), u"x"},
      {"a list replaced by nothing", ListOf(50000), u""},
      {"wide text replaced by a list", wide, ListOf(40000)},
      {"a list replaced by wide text", ListOf(40000), wide},
  };
  for (const auto& c : cases) {
    TMemoDocument document;
    document.SetText(c.text);
    std::vector<std::u16string> states{c.text};
    // Rounds 0 and 2 put in the replacement and round 1 the first text, so states holds text,
    // replacement, text, replacement.
    for (int round = 0; round < 3; ++round) {
      document.Select(0, document.Store().Length());
      document.ReplaceSelection(round % 2 ? c.text : c.replacement, TEditKind::Other);
      states.push_back(document.Store().Text());
      ASSERT_TRUE(states.back() == (round % 2 ? c.text : c.replacement)) << c.what;
    }
    for (size_t i = states.size() - 1; i > 0; --i) {
      ASSERT_TRUE(document.CanUndo()) << c.what;
      document.Undo();
      ASSERT_TRUE(document.Store().Text() == states[i - 1]) << c.what << " undo " << i;
      ASSERT_EQ(document.Store().LineCount(), BreaksIn(states[i - 1]) + 1) << c.what;
    }
    EXPECT_FALSE(document.CanUndo()) << c.what;
    for (size_t i = 1; i < states.size(); ++i) {
      ASSERT_TRUE(document.CanRedo()) << c.what;
      document.Redo();
      ASSERT_TRUE(document.Store().Text() == states[i]) << c.what << " redo " << i;
    }
    EXPECT_FALSE(document.CanRedo()) << c.what;
  }
}

// Typing and deleting after an edit of the whole text change only the chunks they touch; each
// step still comes back as it was.
TEST(MemoDocument, TypingAfterAWholeTextEditUndoesStepByStep) {
  TMemoDocument document;
  const std::u16string list = ListOf(30000);
  document.SetText(list);
  document.Select(0, document.Store().Length());
  document.ReplaceSelection(list, TEditKind::Other);
  document.SetCaret(100, false);
  for (const char16_t c : std::u16string_view(u"typed"))
    document.ReplaceSelection(std::u16string(1, c), TEditKind::Typing);
  // The anchor lies behind the caret; the range taken is 180 to 200 either way, in offsets that
  // count the five typed characters.
  document.Select(200, 180);
  document.ReplaceSelection({}, TEditKind::Deleting);
  std::u16string typed = list;
  typed.insert(100, u"typed");
  std::u16string deleted = typed;
  deleted.erase(180, 20);
  EXPECT_TRUE(document.Store().Text() == deleted);
  document.Undo();
  EXPECT_TRUE(document.Store().Text() == typed);
  document.Undo();
  EXPECT_TRUE(document.Store().Text() == list);
  // This step replaced the list by an equal one: the text stays the same, but the step still has
  // to be undone before CanUndo is false.
  document.Undo();
  EXPECT_TRUE(document.Store().Text() == list);
  EXPECT_FALSE(document.CanUndo());
  document.Redo();
  document.Redo();
  EXPECT_TRUE(document.Store().Text() == typed);
}

}  // namespace
