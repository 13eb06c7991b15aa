// The text box's text on Windows: edits of the selection, the clipboard's form of it, undo and
// redo with their runs of typing and deleting, and the caret's moves by characters and words.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/win32/memo/caret_places.h"
#include "platform/widgets/win32/memo/memo_text.h"
#include "tests/unit/listed_line_cases.h"

namespace {

using Lines = std::vector<std::wstring>;
using Kind = TEditKind;

// Copies the lines out one by one so they compare with a plain list. A text with nothing in it
// comes back as one empty line, {L""}, not as an empty list.
Lines All(const TMemoText& text) {
  Lines out;
  for (size_t i = 0; i < text.Lines().Count(); ++i) out.emplace_back(text.Lines().Line(i));
  return out;
}

Lines Numbers(size_t count) {
  Lines out;
  for (size_t i = 0; i < count; ++i) out.push_back(std::to_wstring(i));
  return out;
}

// CopySelection is called twice: with null it only gives the length, then it fills a buffer of
// that size. A character it counts but does not write would stay '?' and fail the comparison.
std::wstring Selected(const TMemoText& text) {
  std::wstring out(text.CopySelection(nullptr), L'?');
  text.CopySelection(out.data());
  return out;
}

// Makes one edit per character, as key presses do, so a single undo taking back several of them
// shows that the text joined them into a run. The first character replaces any selection.
void Type(TMemoText& text, const std::wstring& keys) {
  for (const wchar_t c : keys) text.ReplaceSelection(std::wstring_view(&c, 1), Kind::Typing);
}

// Works on the character before the caret and ignores any selection. At column 0 the range is the
// line break before it; at the start of the text PrevChar stays put and the range is empty.
void Backspace(TMemoText& text) {
  text.Edit(PrevChar(text.Lines(), text.Caret()), text.Caret(), {}, Kind::Deleting);
}

void Delete(TMemoText& text) {
  text.Edit(text.Caret(), NextChar(text.Lines(), text.Caret()), {}, Kind::Deleting);
}

// The caret is the one expected after the edit and again after its redo.
struct EditCase {
  const char* what;
  Lines before;
  TTextPlace from, to;
  std::wstring text;
  Lines after;
  TTextPlace caret;
};

// Each edit, and its undo and redo, which give back the text before and after it.
TEST(MemoText, EditsReplaceTheRangeAndUndoAndRedoThem) {
  const Lines numbers = Numbers(3000);
  Lines joined_numbers(numbers.begin(), numbers.begin() + 1000);
  joined_numbers.back() = L"99x2100";
  joined_numbers.insert(joined_numbers.end(), numbers.begin() + 2101, numbers.end());
  Lines at_end = numbers;
  at_end.back() += L"a";
  at_end.push_back(L"b");
  // In the case with every kind of break, CR LF counts as one, so six breaks make seven lines and
  // leave the caret at {6, 0}. Its literal is split because "e" and "f" would otherwise be read as
  // further hex digits of the escapes before them.
  const EditCase cases[] = {
      {"a character", {L"Memo1"}, {0, 4}, {0, 4}, L"x", {L"Memox1"}, {0, 5}},
      {"over a selection", {L"Memo1"}, {0, 1}, {0, 4}, L"E", {L"ME1"}, {0, 2}},
      {"a line break", {L"Memo1"}, {0, 2}, {0, 2}, L"\n", {L"Me", L"mo1"}, {1, 0}},
      {"breaks of every kind",
       {L"<>"},
       {0, 1},
       {0, 1},
       L"a\r\nb\rc\nd\x2028"
       L"e\x2029"
       L"f\r",
       {L"<a", L"b", L"c", L"d", L"e", L"f", L">"},
       {6, 0}},
      {"CR LF at the end", {L""}, {0, 0}, {0, 0}, L"1\r\n2\r\n", {L"1", L"2", L""}, {2, 0}},
      {"across lines", {L"one", L"two", L"three"}, {0, 1}, {2, 2}, L"-", {L"o-ree"}, {0, 2}},
      {"a line break away", {L"one", L"two"}, {0, 3}, {1, 0}, L"", {L"onetwo"}, {0, 3}},
      {"lines into lines",
       {L"one", L"two"},
       {0, 2},
       {1, 1},
       L"A\nB\nC",
       {L"onA", L"B", L"Cwo"},
       {2, 1}},
      {"across chunks", numbers, {999, 2}, {2100, 0}, L"x", joined_numbers, {999, 3}},
      {"at the end", numbers, {2999, 4}, {2999, 4}, L"a\nb", at_end, {3000, 1}},
      {"everything", numbers, {0, 0}, {2999, 4}, L"", {L""}, {0, 0}},
  };
  for (const EditCase& c : cases) {
    TMemoText text;
    text.Assign(c.before);
    text.Select(c.from, c.to);
    text.ReplaceSelection(c.text, Kind::Other);
    EXPECT_EQ(All(text), c.after) << c.what;
    EXPECT_EQ(text.Caret(), c.caret) << c.what;
    EXPECT_FALSE(text.HasSelection()) << c.what;
    text.Undo();
    EXPECT_EQ(All(text), c.before) << c.what << ", undone";
    // Loading the lines with Assign is no step, and the edit is exactly one even when it both
    // removes and inserts, so one undo empties the history.
    EXPECT_FALSE(text.CanUndo()) << c.what;
    text.Redo();
    EXPECT_EQ(All(text), c.after) << c.what << ", redone";
    EXPECT_EQ(text.Caret(), c.caret) << c.what << ", redone";
  }
}

TEST(MemoText, TheSelectionGoesToTheClipboardWithCrLf) {
  TMemoText text;
  text.Assign({L"one", L"two", L"", L"three"});
  // The selection is made backwards, from a later place to an earlier one; the copy still comes in
  // text order.
  text.Select({3, 2}, {0, 1});
  EXPECT_EQ(Selected(text), L"ne\r\ntwo\r\n\r\nth");
  text.Select({1, 1}, {1, 3});
  EXPECT_EQ(Selected(text), L"wo");
  text.SelectAll();
  EXPECT_EQ(Selected(text), L"one\r\ntwo\r\n\r\nthree");
  text.SetCaret({1, 2}, false);
  EXPECT_EQ(Selected(text), L"");
  // Places beyond the text stand at its end.
  text.Select({0, 0}, {9, 9});
  EXPECT_EQ(text.Caret(), (TTextPlace{3, 5}));
}

TEST(MemoText, ARunOfTypingIsOneStep) {
  TMemoText text;
  text.Assign({L"Memo1"});
  text.SetCaret({0, 5}, false);
  Type(text, L"abc");
  // An edit of kind Other joins neither the typing before it nor the typing after it, which makes
  // three steps: "abc", the break, "de".
  text.Edit(text.Caret(), text.Caret(), L"\n", Kind::Other);  // Enter
  Type(text, L"de");
  EXPECT_EQ(All(text), (Lines{L"Memo1abc", L"de"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"Memo1abc", L""}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"Memo1abc"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"Memo1"}));
  EXPECT_EQ(text.Caret(), (TTextPlace{0, 5}));
  EXPECT_FALSE(text.CanUndo());
  text.Redo();
  EXPECT_EQ(All(text), (Lines{L"Memo1abc"}));
  EXPECT_EQ(text.Caret(), (TTextPlace{0, 8}));
}

TEST(MemoText, TypingElsewhereOrOverASelectionStartsAStep) {
  TMemoText text;
  text.Assign({L"Memo1"});
  // After Assign the caret is at the start of the text, so "ab" lands before "Memo1" and column 7
  // below is the end of the line.
  Type(text, L"ab");
  text.SetCaret({0, 7}, false);
  Type(text, L"cd");
  text.Select({0, 0}, {0, 1});
  Type(text, L"e");
  EXPECT_EQ(All(text), (Lines{L"ebMemo1cd"}));
  // The "a" that was typed over comes back in the same step that removes the "e".
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"abMemo1cd"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"abMemo1"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"Memo1"}));
}

TEST(MemoText, ARunOfBackspacesOrDeletesIsOneStepABreakOneOfItsOwn) {
  TMemoText text;
  text.Assign({L"one", L"two"});
  text.SetCaret({1, 3}, false);
  // The first three take "two" and the fourth, from {1, 0}, takes the break. All are of kind
  // Deleting, yet the break is a step apart from the letters on either side of it.
  for (int i = 0; i < 4; ++i) Backspace(text);  // "two" and the break
  Backspace(text);                              // the "e" of "one"
  EXPECT_EQ(All(text), (Lines{L"on"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"one"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"one", L""}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"one", L"two"}));
  EXPECT_EQ(text.Caret(), (TTextPlace{1, 3}));

  text.SetCaret({0, 1}, false);
  // The caret stays at {0, 1} while the text closes up behind it: "one" becomes "o", then "otwo",
  // and two more deletions leave "oo" as a third step.
  for (int i = 0; i < 3; ++i) Delete(text);  // "ne" and the break
  Delete(text);
  Delete(text);
  EXPECT_EQ(All(text), (Lines{L"oo"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"otwo"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"o", L"two"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"one", L"two"}));
  EXPECT_FALSE(text.CanUndo());
  // A new edit forgets what was undone.
  Type(text, L"x");
  EXPECT_FALSE(text.CanRedo());
}

// The lines a command appends are no step: undo leaves them, and typing after them starts anew.
TEST(MemoText, AppendedLinesAreNoStep) {
  TMemoText text;
  text.Assign({L"Memo1"});
  text.SetCaret({0, 5}, false);
  Type(text, L"a");
  // The last line has text, so "5" goes on a new line, and an empty line is left after it for the
  // caret and the next typing.
  text.AppendLatin1Line("5");
  EXPECT_EQ(text.Caret(), text.End()) << "a caret at the end stays at the end";
  Type(text, L"b");
  EXPECT_EQ(All(text), (Lines{L"Memo1a", L"5", L"b"}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"Memo1a", L"5", L""}));
  text.Undo();
  EXPECT_EQ(All(text), (Lines{L"Memo1", L"5", L""}));
  EXPECT_FALSE(text.CanUndo());
  // A caret elsewhere stays where it was.
  text.SetCaret({0, 2}, false);
  // Here the last line is empty, so "7" fills it instead of leaving a blank line between "5" and
  // "7".
  text.AppendLatin1Line("7");
  EXPECT_EQ(text.Caret(), (TTextPlace{0, 2}));
  EXPECT_EQ(All(text), (Lines{L"Memo1", L"5", L"7", L""}));
}

// The rule for listed lines, as the clipboard gives the text out.
TEST(MemoText, ListedLinesFollowTheRule) {
  // wchar_t is 16 bits on Windows, so copying unit by unit keeps the UTF-16 text as it is.
  const auto wide = [](const std::u16string& s) { return std::wstring(s.begin(), s.end()); };
  for (const ListedLineCase& c : ListedLineCases()) {
    Lines before{L""};
    for (const char16_t ch : c.before) {
      if (ch == u'\n')
        before.emplace_back();
      else
        before.back() += static_cast<wchar_t>(ch);
    }
    TMemoText text;
    text.Assign(before);
    // Either half of a step may be empty. Typed text goes in at the end first, then the listed
    // lines follow it.
    for (const ListedLineStep& step : c.steps) {
      if (!step.typed.empty()) text.Edit(text.End(), text.End(), wide(step.typed), Kind::Typing);
      for (const std::string& line : step.run) text.AppendLatin1Line(line);
    }
    text.SelectAll();
    EXPECT_EQ(Selected(text), wide(c.after)) << c.what;
  }
}

TEST(MemoText, AllOfALongListDeletedComesBack) {
  const Lines numbers = Numbers(200000);
  TMemoText text;
  text.Assign(numbers);
  text.SelectAll();
  // Deleting the 200000 lines and putting in the "x" is one step, so a single undo must bring back
  // every line.
  text.ReplaceSelection(L"x", Kind::Typing);
  EXPECT_EQ(All(text), (Lines{L"x"}));
  text.Undo();
  EXPECT_EQ(All(text), numbers);
  text.Redo();
  EXPECT_EQ(All(text), (Lines{L"x"}));
}

struct MoveCase {
  const wchar_t* line;
  size_t at;
  size_t next_word, prev_word, word_from, word_to;
};

TEST(MemoText, WordsAndCharacters) {
  // Letters, digits and the underscore form one word, as "a_1" does; a run of spaces or a sign
  // such as "," stands as a piece of its own. In "one  two" at 4 the piece is the two spaces, 3 to
  // 5, and the next word starts at 5.
  const MoveCase cases[] = {
      {L"one two", 0, 4, 0, 0, 3},  {L"one two", 2, 4, 0, 0, 3}, {L"one two", 3, 4, 0, 3, 4},
      {L"one  two", 4, 5, 0, 3, 5}, {L"one two", 7, 7, 4, 4, 7}, {L"a_1,b", 0, 3, 0, 0, 3},
      {L"a_1,b", 3, 4, 0, 3, 4},    {L"x = -12", 4, 5, 2, 4, 5}, {L"", 0, 0, 0, 0, 0},
  };
  for (const MoveCase& c : cases) {
    TLineStore lines;
    lines.Replace(0, c.line);
    const std::wstring what = std::wstring(c.line) + L" at " + std::to_wstring(c.at);
    const TTextPlace at{0, c.at};
    // At the end of the line next_word is not checked, nor is prev_word at column 0; those entries
    // only fill the table. WordAround is checked at both ends and on an empty line.
    if (c.at < lines.Line(0).size()) {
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
  TLineStore lines;
  // Columns count UTF-16 units: the surrogate pair takes columns 0 and 1 and "z" column 2, so a
  // step over the pair moves by two.
  lines.Assign({L"ab", L"\xd83d\xde00z"});
  EXPECT_EQ(NextChar(lines, {0, 2}), (TTextPlace{1, 0}));
  EXPECT_EQ(NextChar(lines, {1, 0}), (TTextPlace{1, 2}));
  EXPECT_EQ(PrevChar(lines, {1, 2}), (TTextPlace{1, 0}));
  EXPECT_EQ(PrevChar(lines, {1, 0}), (TTextPlace{0, 2}));
  // At either end of the text the place is returned unchanged, which makes a deletion there an
  // empty range.
  EXPECT_EQ(NextChar(lines, {1, 3}), (TTextPlace{1, 3}));
  EXPECT_EQ(PrevChar(lines, {0, 0}), (TTextPlace{0, 0}));
  // A word move over a line break stops right behind it: forward at the start of the next line,
  // back at the end of the line before, not at the start of "ab".
  EXPECT_EQ(NextWord(lines, {0, 2}), (TTextPlace{1, 0}));
  EXPECT_EQ(PrevWord(lines, {1, 0}), (TTextPlace{0, 2}));
}

}  // namespace
