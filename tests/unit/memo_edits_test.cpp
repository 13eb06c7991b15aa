// The text box's document on every system: edits of the selection, the clipboard's form of it,
// undo and redo with their runs of typing and deleting, and the lines a command lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/line_room.h"
#include "platform/widgets/memo/document.h"
#include "platform/widgets/memo/text_out.h"
#include "tests/unit/listed_line_cases.h"
#include "tests/unit/memo_lines.h"

namespace {

using Kind = TEditKind;

Lines All(const TMemoDocument& document) {
  return LinesOf(document.Store());
}

// The anchor may lie behind the caret, which selects backwards.
void Select(TMemoDocument& document, Place anchor, Place caret) {
  document.Select(OffsetOf(document.Store(), anchor), OffsetOf(document.Store(), caret));
}

void SetCaret(TMemoDocument& document, Place place) {
  document.SetCaret(OffsetOf(document.Store(), place), false);
}

// Gives the selection as the clipboard would, whichever end the caret is at. WriteOut runs twice:
// with a null target it only gives the length, which sizes the string, and then it fills it. Both
// runs have to agree on the length, and a unit left unwritten would show as a question mark.
std::u16string Selected(const TMemoDocument& document, std::u16string_view line_break) {
  const std::ptrdiff_t from = document.SelectionStart();
  const TTextPiece piece = document.Store().Piece(from, document.SelectionEnd() - from);
  std::u16string out(WriteOut(piece, line_break, nullptr), u'?');
  EXPECT_EQ(WriteOut(piece, line_break, out.data()), out.size());
  return out;
}

// One edit for each UTF-16 unit, as keys come one by one; joining them into a single undo step is
// left to the document.
void Type(TMemoDocument& document, std::u16string_view keys) {
  for (const char16_t c : keys) document.ReplaceSelection({&c, 1}, Kind::Typing);
}

// Takes the unit before the caret and passes over any selection, so the caret must not be at the
// start of the text.
void Backspace(TMemoDocument& document) {
  document.Edit(document.Caret() - 1, document.Caret(), u"", Kind::Deleting);
}

// The caret stays where it is while the text moves up to it, so repeated calls take what follows.
// It must not be at the end of the text.
void Delete(TMemoDocument& document) {
  document.Edit(document.Caret(), document.Caret() + 1, u"", Kind::Deleting);
}

// The room lives as long as the document, which opens it after the line.
void Append(TMemoDocument& document, TLineRoom& room, std::string_view line) {
  document.AppendLatin1Line(line, room);
}

// A text and a range in it, the text that replaces the range, and the lines and caret expected
// both after the edit and after its redo.
struct EditCase {
  const char* what;
  Lines before;
  Place from, to;
  std::u16string text;
  Lines after;
  Place caret;
};

// Each edit, and its undo and redo, which give back the text before and after it.
TEST(MemoEdits, EditsReplaceTheRangeAndUndoAndRedoThem) {
  const Lines numbers = Numbers(3000);
  Lines joined_numbers(numbers.begin(), numbers.begin() + 1000);
  joined_numbers.back() = u"99x2100";
  joined_numbers.insert(joined_numbers.end(), numbers.begin() + 2101, numbers.end());
  Lines at_end = numbers;
  at_end.back() += u"a";
  at_end.push_back(u"b");
  // In the case with every kind of break, CR LF counts as one, so the six breaks turn one line
  // into seven and the caret ends at the start of the seventh, before the ">".
  const EditCase cases[] = {
      {"a character", {u"Memo1"}, {0, 4}, {0, 4}, u"x", {u"Memox1"}, {0, 5}},
      {"over a selection", {u"Memo1"}, {0, 1}, {0, 4}, u"E", {u"ME1"}, {0, 2}},
      {"a line break", {u"Memo1"}, {0, 2}, {0, 2}, u"\n", {u"Me", u"mo1"}, {1, 0}},
      {"breaks of every kind",
       {u"<>"},
       {0, 1},
       {0, 1},
       u"a\r\nb\rc\nd\u2028"
       u"e\u2029"
       u"f\r",
       {u"<a", u"b", u"c", u"d", u"e", u"f", u">"},
       {6, 0}},
      {"CR LF at the end", {u""}, {0, 0}, {0, 0}, u"1\r\n2\r\n", {u"1", u"2", u""}, {2, 0}},
      {"across lines", {u"one", u"two", u"three"}, {0, 1}, {2, 2}, u"-", {u"o-ree"}, {0, 2}},
      {"a line break away", {u"one", u"two"}, {0, 3}, {1, 0}, u"", {u"onetwo"}, {0, 3}},
      {"lines into lines",
       {u"one", u"two"},
       {0, 2},
       {1, 1},
       u"A\nB\nC",
       {u"onA", u"B", u"Cwo"},
       {2, 1}},
      {"across chunks", numbers, {999, 2}, {2100, 0}, u"x", joined_numbers, {999, 3}},
      {"at the end", numbers, {2999, 4}, {2999, 4}, u"a\nb", at_end, {3000, 1}},
      {"everything", numbers, {0, 0}, {2999, 4}, u"", {u""}, {0, 0}},
  };
  for (const EditCase& c : cases) {
    // The text as it comes, and where its breaks are plain, as a piece of another store (a box's
    // own copy pasted).
    const bool plain = c.text.find_first_of(u"\r\u2028\u2029") == std::u16string::npos;
    for (const bool as_piece : {false, true}) {
      if (as_piece && !plain) continue;
      const std::string what = std::string(c.what) + (as_piece ? ", as a piece" : "");
      TMemoDocument document;
      document.SetText(Joined(c.before));
      Select(document, c.from, c.to);
      if (as_piece) {
        // This store is gone before the text is compared, undone and redone below, so the document
        // may not depend on it after the edit.
        TTextStore copy;
        copy.Insert(0, c.text);
        document.Edit(document.SelectionStart(), document.SelectionEnd(),
                      copy.Piece(0, copy.Length()), Kind::Other);
      } else {
        document.ReplaceSelection(c.text, Kind::Other);
      }
      EXPECT_EQ(All(document), c.after) << what;
      EXPECT_EQ(CaretOf(document), c.caret) << what;
      EXPECT_FALSE(document.HasSelection()) << what;
      document.Undo();
      EXPECT_EQ(All(document), c.before) << what << ", undone";
      // Taking out the range and putting in the text are one step: a single undo uses up the
      // history.
      EXPECT_FALSE(document.CanUndo()) << what;
      document.Redo();
      EXPECT_EQ(All(document), c.after) << what << ", redone";
      EXPECT_EQ(CaretOf(document), c.caret) << what << ", redone";
    }
  }
}

TEST(MemoEdits, TheSelectionIsWrittenOutWithTheSystemsLineBreak) {
  TMemoDocument document;
  document.SetText(u"one\ntwo\n\nthree");
  // The anchor is offset 11 and the caret 1. The ten units between them hold three breaks, so they
  // come out as 13 units with CR LF.
  Select(document, {3, 2}, {0, 1});
  EXPECT_EQ(Selected(document, u"\r\n"), u"ne\r\ntwo\r\n\r\nth");
  EXPECT_EQ(Selected(document, u"\n"), u"ne\ntwo\n\nth");
  Select(document, {1, 1}, {1, 3});
  EXPECT_EQ(Selected(document, u"\r\n"), u"wo");
  document.Select(0, document.Store().Length());
  EXPECT_EQ(Selected(document, u"\r\n"), u"one\r\ntwo\r\n\r\nthree");
  SetCaret(document, {1, 2});
  EXPECT_EQ(Selected(document, u"\r\n"), u"");
  // Places beyond the text stand at its end.
  document.Select(0, 1000);
  EXPECT_EQ(CaretOf(document), (Place{3, 5}));
  // Wide chunks and narrow ones alike.
  document.SetText(u"\u20ac\n\U0001f600\nz");
  // Offsets count UTF-16 units, so the character beyond U+FFFF takes two and the text is six units
  // long.
  document.Select(0, document.Store().Length());
  EXPECT_EQ(Selected(document, u"\r\n"), u"\u20ac\r\n\U0001f600\r\nz");
}

TEST(MemoEdits, ARunOfTypingIsOneStep) {
  TMemoDocument document;
  document.SetText(u"Memo1");
  SetCaret(document, {0, 5});
  Type(document, u"abc");
  // An edit of kind Other ends the run, so the text before the break, the break and the text after
  // it are three steps.
  document.Edit(document.Caret(), document.Caret(), u"\n", Kind::Other);  // Enter
  Type(document, u"de");
  EXPECT_EQ(All(document), (Lines{u"Memo1abc", u"de"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"Memo1abc", u""}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"Memo1abc"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"Memo1"}));
  EXPECT_EQ(CaretOf(document), (Place{0, 5}));
  EXPECT_FALSE(document.CanUndo());
  document.Redo();
  EXPECT_EQ(All(document), (Lines{u"Memo1abc"}));
  EXPECT_EQ(CaretOf(document), (Place{0, 8}));
}

TEST(MemoEdits, TypingElsewhereOrOverASelectionStartsAStep) {
  TMemoDocument document;
  document.SetText(u"Memo1");
  // The caret of a new document is at 0, so this goes in front of "Memo1".
  Type(document, u"ab");
  // The end of "abMemo1". The run before ended at 2, so typing here cannot continue it, though the
  // kind is the same.
  SetCaret(document, {0, 7});
  Type(document, u"cd");
  Select(document, {0, 0}, {0, 1});
  // Replaces the selected "a". Undo has to bring that back without touching "cd", so it is a step
  // of its own.
  Type(document, u"e");
  EXPECT_EQ(All(document), (Lines{u"ebMemo1cd"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"abMemo1cd"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"abMemo1"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"Memo1"}));
}

TEST(MemoEdits, ARunOfBackspacesOrDeletesIsOneStepABreakOneOfItsOwn) {
  TMemoDocument document;
  document.SetText(u"one\ntwo");
  SetCaret(document, {1, 3});
  // The caret goes from 7 to 3: three letters make one step, the break a second. The "e" taken
  // next starts a third, as a run does not continue across a break.
  for (int i = 0; i < 4; ++i) Backspace(document);  // "two" and the break
  Backspace(document);                              // the "e" of "one"
  EXPECT_EQ(All(document), (Lines{u"on"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"one"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"one", u""}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"one", u"two"}));
  // Undoing a run puts the caret back where it was before the first backspace.
  EXPECT_EQ(CaretOf(document), (Place{1, 3}));

  SetCaret(document, {0, 1});
  // The caret stays at 1 while "ne" and then the break go, which leaves "otwo". The two calls
  // after the break take "t" and "w" as a new step.
  for (int i = 0; i < 3; ++i) Delete(document);  // "ne" and the break
  Delete(document);
  Delete(document);
  EXPECT_EQ(All(document), (Lines{u"oo"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"otwo"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"o", u"two"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"one", u"two"}));
  EXPECT_FALSE(document.CanUndo());
  // A new edit forgets what was undone.
  Type(document, u"x");
  EXPECT_FALSE(document.CanRedo());
}

// The lines a command appends are no step: undo leaves them, and typing after them starts anew.
TEST(MemoEdits, AppendedLinesAreNoStep) {
  // Declared before the document and so destroyed after it.
  TLineRoom room;
  TMemoDocument document;
  document.SetText(u"Memo1");
  SetCaret(document, {0, 5});
  Type(document, u"a");
  // The last line is not empty, so a break comes before the "5"; another follows it, which leaves
  // an empty last line with the caret in it.
  Append(document, room, "5");
  EXPECT_EQ(document.Caret(), document.Store().Length()) << "a caret at the end stays at the end";
  Type(document, u"b");
  EXPECT_EQ(All(document), (Lines{u"Memo1a", u"5", u"b"}));
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"Memo1a", u"5", u""}));
  // The "a" was typed at offset 5, before the appended line, so its step can still be undone in
  // place and the "5" stays.
  document.Undo();
  EXPECT_EQ(All(document), (Lines{u"Memo1", u"5", u""}));
  EXPECT_FALSE(document.CanUndo());
  // A caret elsewhere stays where it was.
  SetCaret(document, {0, 2});
  // The last line is empty already, so "7" goes into it with no break before it.
  Append(document, room, "7");
  EXPECT_EQ(CaretOf(document), (Place{0, 2}));
  EXPECT_EQ(All(document), (Lines{u"Memo1", u"5", u"7", u""}));
}

// The rule for listed lines, as the clipboard gives the text out.
TEST(MemoEdits, ListedLinesFollowTheRule) {
  for (const ListedLineCase& c : ListedLineCases()) {
    TLineRoom room;
    TMemoDocument document;
    document.SetText(c.before);
    for (const ListedLineStep& step : c.steps) {
      // Read anew for each step, since the lines appended by the step before have moved the end.
      // The typed text goes there wherever the caret is.
      const std::ptrdiff_t end = document.Store().Length();
      if (!step.typed.empty()) document.Edit(end, end, step.typed, Kind::Typing);
      for (const std::string& line : step.run) Append(document, room, line);
    }
    document.Select(0, document.Store().Length());
    EXPECT_EQ(Selected(document, u"\r\n"), c.after) << c.what;
  }
}

TEST(MemoEdits, AllOfALongListDeletedComesBack) {
  const Lines numbers = Numbers(200000);
  TMemoDocument document;
  document.SetText(Joined(numbers));
  document.Select(0, document.Store().Length());
  // Over a million characters go and one comes in as a single step, so one undo has to bring back
  // the whole list and take out the "x".
  document.ReplaceSelection(u"x", Kind::Typing);
  EXPECT_EQ(All(document), (Lines{u"x"}));
  document.Undo();
  EXPECT_EQ(All(document), numbers);
  document.Redo();
  EXPECT_EQ(All(document), (Lines{u"x"}));
}

}  // namespace
