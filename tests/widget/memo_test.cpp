/*
 * Drives a real TMemoWidget in a shown window with synthetic keys, mouse, input method, clipboard
 * and accessibility calls, and compares its text, caret, selection and row positions with what is
 * expected. Tests load text through Start or Replace, play Steps through Do, then read the box
 * back. Long lines are checked against an independent QTextLayout of the whole line, and the
 * drawing against a QPlainTextEdit. Positions are UTF-16 offsets into the whole text, with a line
 * break counted as one. The clipboard outlives a single test, so the fixture clears it before each
 * one.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTest>
#include <QTextLayout>

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/deferred_work.h"
#include "platform/widgets/qt/accessibility.h"
#include "platform/widgets/qt/memo/memo.h"
#include "platform/widgets/qt/memo/view_metrics.h"
#include "tests/unit/listed_line_cases.h"

namespace {

// One thing a person does: a key (with modifiers) or text typed key by key.
struct Step {
  // Do looks at typed first: key and modifiers count just when typed is null.
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  const char* typed = nullptr;
};
// Leaves typed null, which is what makes Do send the key as one click with its modifiers.
Step K(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
  return {key, m, nullptr};
}
// The pointer is kept, not the characters, so text must outlive the Step; the string literals
// passed here do.
Step T(const char* text) {
  return {Qt::Key_unknown, Qt::NoModifier, text};
}
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;

// The window and the box in it are new for each test, as gtest builds a fixture per test. Keys go
// straight to the box, but focus and window shortcuts need an active window, so SetUp waits for
// that before a test body runs.
class Memo : public testing::Test {
 protected:
  void SetUp() override {
    // The box is built here, not by the application, so the tools' view of it is installed here.
    InstallAccessibility();
    // The sizes matter to the tests: the box's width of 176 decides where lines wrap, and its
    // height how many lines are in view. LooksLikeQtsPlainTextBox repeats the box's rectangle and
    // must change with it.
    window_.setGeometry(305, 133, 300, 441);
    // The window is the parent and deletes the box, so memo_ must not be deleted by a test.
    memo_ = new TMemoWidget(&window_);
    memo_->setGeometry(16, 40, 176, 392);
    window_.show();
    window_.activateWindow();
    // A failed assertion here ends SetUp, and gtest then skips the test body rather than running
    // it with a window that has no focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    memo_->setFocus();
    // The clipboard belongs to the whole application, so text copied by an earlier test could
    // otherwise be pasted in this one.
    QGuiApplication::clipboard()->clear();
  }
  // Loads the lines through the Lines.Strings property. They are joined by breaks with none after
  // the last: {"ab", "cd"} reads back as "ab\ncd". The tests rely on the caret being at 0
  // afterwards, so typing "ab" over {"Memo1"} gives "abMemo1".
  void Start(const std::vector<std::string>& lines) {
    std::vector<StreamValue> items;
    for (const std::string& l : lines) items.push_back(StreamValue::String(l));
    memo_->SetProperty({"Lines.Strings", StreamValue::List(items)});
  }
  // Plays the steps in order, each finished before the next begins. Typed text goes as one press
  // and release per character, so the box sees "abc" as three keys and has to group them itself
  // for undo.
  void Do(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      if (s.typed != nullptr)
        QTest::keyClicks(memo_, s.typed);
      else
        QTest::keyClick(memo_, s.key, s.modifiers);
    }
  }
  QString Selected() const { return memo_->SelectedText(); }
  // `text` laid out at once, as the box wraps its lines.
  std::unique_ptr<QTextLayout> WholeLayout(const QString& text) const {
    // The layout takes the box's own font, and below its wrap mode and width; if one of them
    // differed, the rows would differ for reasons that have nothing to do with the box.
    auto whole = std::make_unique<QTextLayout>(text, memo_->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    whole->setTextOption(option);
    // Rows have the viewport's width less a margin on both sides, kept at 1 or more so that a very
    // narrow viewport still gives a usable width.
    const qreal width = std::max<qreal>(1, memo_->viewport()->width() - 2 * kMemoMargin);
    whole->beginLayout();
    // Setting the width is what fills a row with text, so it has to happen before the next
    // createLine, which goes on where that row stopped. An invalid row means the text is used up.
    for (QTextLine row = whole->createLine(); row.isValid(); row = whole->createLine())
      row.setLineWidth(width);
    whole->endLayout();
    return whole;
  }
  // The rows of the box's one line, laid out span by span, are those one layout of the whole line
  // gives: where each starts and ends, Down walking them one by one, and the last the last.
  void ExpectRowsOfWholeLayout(const char* what) {
    // Offsets in the layout are used as offsets in the box, which holds as long as the box's text
    // is a single line without breaks. An assertion that fails in here ends this helper but not
    // the test that called it.
    const auto layout = WholeLayout(memo_->Text());
    const QTextLayout& whole = *layout;
    // Guards the check itself: with few rows, a box that laid the line out in one piece would pass
    // as well.
    ASSERT_GT(whole.lineCount(), 500) << what;
    for (int i = 0; i < whole.lineCount(); ++i) {
      const QTextLine row = whole.lineAt(i);
      // A row is the half-open range from start to end, with the space it wrapped at included. So
      // end - 1 still belongs to this row, while end is where the next one starts; both edges are
      // asked for below.
      const qsizetype start = row.textStart(), end = start + row.textLength();
      ASSERT_EQ(memo_->RowAt(start), std::make_pair(start, end)) << what << " row " << i;
      ASSERT_EQ(memo_->RowAt(end - 1), std::make_pair(start, end)) << what << " row " << i;
    }
    // Down walks them one by one: each span knows the rows before it.
    const qsizetype caret = memo_->CaretPosition();
    memo_->Select(0, 0);
    for (int i = 1; i < whole.lineCount(); ++i) {
      Do({K(Qt::Key_Down)});
      ASSERT_EQ(memo_->RowAt(memo_->CaretPosition()).first, whole.lineAt(i).textStart())
          << what << " row " << i;
    }
    // One Down more than there are rows must leave the caret in the last row, not past it.
    Do({K(Qt::Key_Down)});
    ASSERT_EQ(memo_->RowAt(memo_->CaretPosition()).first,
              whole.lineAt(whole.lineCount() - 1).textStart())
        << what << ": the last row is the last";
    memo_->Select(caret, caret);
  }

  QWidget window_;
  TMemoWidget* memo_ = nullptr;
};

// Each case starts from fresh text and gives the text, caret and selection after its steps. In
// "Down keeps the column" the caret goes from 2 to the short line "x" and then to 9, which is
// column 2 of "efgh" starting at 7: the short line does not shrink the remembered column. Among
// the undo cases, two Deletes in a row come back together with the caret after them, at 2, while a
// Backspace at the end and a Delete at the start are separate steps.
TEST_F(Memo, EditsGiveTheirText) {
  const struct {
    const char* what;
    std::vector<std::string> start;
    std::vector<Step> steps;
    // The whole text with "\n" between lines, whatever the platform's own line break is.
    QString text;
    // Counts breaks too: after Enter at the end of "Memo1" the caret is at 6, the start of the new
    // empty line.
    qsizetype caret;
    QString selected;
  } cases[] = {
      {"typing goes in at the caret", {"Memo1"}, {T("ab")}, "abMemo1", 2, ""},
      {"Enter breaks the line", {"Memo1"}, {K(Qt::Key_End), K(Qt::Key_Return)}, "Memo1\n", 6, ""},
      {"keypad Enter too",
       {"ab"},
       {K(Qt::Key_Right), K(Qt::Key_Enter, Qt::KeypadModifier)},
       "a\nb",
       2,
       ""},
      {"Backspace", {"Memo1"}, {K(Qt::Key_End), K(Qt::Key_Backspace)}, "Memo", 4, ""},
      {"Backspace joins lines",
       {"ab", "cd"},
       {K(Qt::Key_Down), K(Qt::Key_Home), K(Qt::Key_Backspace)},
       "abcd",
       2,
       ""},
      {"Delete", {"Memo1"}, {K(Qt::Key_Delete)}, "emo1", 0, ""},
      {"Delete at a line's end joins it with the next",
       {"ab", "cd"},
       {K(Qt::Key_End), K(Qt::Key_Delete)},
       "abcd",
       2,
       ""},
      {"Shift+Right selects, typing replaces",
       {"Memo1"},
       {K(Qt::Key_Right, kShift), K(Qt::Key_Right, kShift), T("X")},
       "Xmo1",
       1,
       ""},
      {"Shift+Right selects",
       {"Memo1"},
       {K(Qt::Key_Right, kShift), K(Qt::Key_Right, kShift)},
       "Memo1",
       2,
       "Me"},
      {"Shift+Down selects to the next line",
       {"ab", "cd"},
       {K(Qt::Key_Right), K(Qt::Key_Down, kShift)},
       "ab\ncd",
       4,
       "b\nc"},
      {"Shift+End selects to the line's end",
       {"ab", "cd"},
       {K(Qt::Key_Right), K(Qt::Key_End, kShift)},
       "ab\ncd",
       2,
       "b"},
      {"Ctrl+Shift+End selects to the end",
       {"ab", "cd"},
       {K(Qt::Key_Right), K(Qt::Key_End, kCtrl | kShift)},
       "ab\ncd",
       5,
       "b\ncd"},
      {"Left on a selection goes to its start",
       {"Memo1"},
       {K(Qt::Key_End), K(Qt::Key_Left, kShift), K(Qt::Key_Left, kShift), K(Qt::Key_Left)},
       "Memo1",
       3,
       ""},
      {"Ctrl+A and a key replace everything",
       {"ab", "cd"},
       {K(Qt::Key_A, kCtrl), T("z")},
       "z",
       1,
       ""},
      {"Ctrl+A selects everything", {"ab", "cd"}, {K(Qt::Key_A, kCtrl)}, "ab\ncd", 5, "ab\ncd"},
      {"Ctrl+C and Ctrl+V copy",
       {"Memo1"},
       {K(Qt::Key_A, kCtrl), K(Qt::Key_C, kCtrl), K(Qt::Key_End, kCtrl), K(Qt::Key_V, kCtrl)},
       "Memo1Memo1",
       10,
       ""},
      {"Ctrl+X and Ctrl+V move text",
       {"ab", "cd"},
       {K(Qt::Key_End, kShift), K(Qt::Key_X, kCtrl), K(Qt::Key_End, kCtrl), K(Qt::Key_V, kCtrl)},
       "\ncdab",
       5,
       ""},
      {"Ctrl+Insert and Shift+Insert copy",
       {"Memo1"},
       {K(Qt::Key_A, kCtrl), K(Qt::Key_Insert, kCtrl), K(Qt::Key_End, kCtrl),
        K(Qt::Key_Insert, kShift)},
       "Memo1Memo1",
       10,
       ""},
      {"Shift+Delete and Shift+Insert move text",
       {"ab", "cd"},
       {K(Qt::Key_End, kShift), K(Qt::Key_Delete, kShift), K(Qt::Key_End, kCtrl),
        K(Qt::Key_Insert, kShift)},
       "\ncdab",
       5,
       ""},
      {"Shift+Delete without a selection deletes nothing",
       {"ab"},
       {K(Qt::Key_Delete, kShift)},
       "ab",
       0,
       ""},
      {"Insert alone types nothing", {"ab"}, {K(Qt::Key_Insert)}, "ab", 0, ""},
      {"Ctrl+Z takes back what was typed",
       {"Memo1"},
       {T("abc"), K(Qt::Key_Z, kCtrl)},
       "Memo1",
       0,
       ""},
      {"Ctrl+Z takes back a line break alone",
       {"Memo1"},
       {T("ab"), K(Qt::Key_Return), T("cd"), K(Qt::Key_Z, kCtrl)},
       "ab\nMemo1",
       3,
       ""},
      {"Ctrl+Shift+Z redoes",
       {"Memo1"},
       {T("abc"), K(Qt::Key_Z, kCtrl), K(Qt::Key_Z, kCtrl | kShift)},
       "abcMemo1",
       3,
       ""},
      {"undo of a run of Deletes",
       {"Memo1"},
       {K(Qt::Key_Delete), K(Qt::Key_Delete), K(Qt::Key_Z, kCtrl)},
       "Memo1",
       2,
       ""},
      {"undo of a Delete after a Backspace elsewhere",
       {"Memo1"},
       {K(Qt::Key_End), K(Qt::Key_Backspace), K(Qt::Key_Home), K(Qt::Key_Delete),
        K(Qt::Key_Z, kCtrl)},
       "Memo",
       1,
       ""},
      {"Down keeps the column",
       {"abcd", "x", "efgh"},
       {K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Down), K(Qt::Key_Down)},
       "abcd\nx\nefgh",
       9,
       ""},
      {"Up from the first line stays", {"ab"}, {K(Qt::Key_Right), K(Qt::Key_Up)}, "ab", 1, ""},
      {"Right at a line's end goes to the next line",
       {"ab", "cd"},
       {K(Qt::Key_End), K(Qt::Key_Right)},
       "ab\ncd",
       3,
       ""},
      {"Ctrl+End and Ctrl+Home",
       {"ab", "cd"},
       {K(Qt::Key_End, kCtrl), T("!"), K(Qt::Key_Home, kCtrl), T("?")},
       "?ab\ncd!",
       1,
       ""},
      {"Ctrl+Right goes by words",
       {"one two"},
       {K(Qt::Key_Right, kCtrl), T("_")},
       "one _two",
       5,
       ""},
      {"Ctrl+Backspace deletes a word",
       {"one two"},
       {K(Qt::Key_End), K(Qt::Key_Backspace, kCtrl)},
       "one ",
       4,
       ""},
      {"Tab types nothing", {"ab"}, {K(Qt::Key_Tab)}, "ab", 0, ""},
      {"Escape does nothing", {"ab"}, {K(Qt::Key_Escape)}, "ab", 0, ""},
  };
  for (const auto& c : cases) {
    // One box serves all the cases, so loading must also drop the caret, selection and undo steps
    // of the case before; the undo cases would otherwise take back an older edit.
    Start(c.start);
    // A key such as Tab may move the focus, and the next case needs it back in the box.
    memo_->setFocus();
    Do(c.steps);
    // Expectations rather than assertions, so one wrong case does not hide those after it.
    EXPECT_EQ(memo_->Text(), c.text) << c.what;
    EXPECT_EQ(memo_->CaretPosition(), c.caret) << c.what;
    EXPECT_EQ(Selected(), c.selected) << c.what;
  }
}

// A character outside the basic plane is two UTF-16 units: the caret never stands between them.
TEST_F(Memo, ACharacterOutsideTheBasicPlaneMovesAsOne) {
  // One character in two units, so face.size() is 2.
  const QString face = QString::fromUtf8("\U0001F600");
  // The offsets are a at 0, the face at 1 and 2, b at 3, the break at 4 and the second face at 5
  // and 6, which makes 7 the end. Offsets 2 and 6 are inside a character, so no case expects the
  // caret there.
  const QString start = "a" + face + "b\n" + face;
  const struct {
    const char* what;
    qsizetype caret;  // where the steps begin
    std::vector<Step> steps;
    QString text;
    qsizetype caret_after;
    QString selected;
  } cases[] = {
      {"Right steps over it", 1, {K(Qt::Key_Right)}, start, 3, ""},
      {"Left steps back over it", 3, {K(Qt::Key_Left)}, start, 1, ""},
      {"Right at the end of the line", 3, {K(Qt::Key_Right), K(Qt::Key_Right)}, start, 5, ""},
      {"Left onto the last line's end", 7, {K(Qt::Key_Left), K(Qt::Key_Left)}, start, 4, ""},
      {"Backspace takes it whole", 3, {K(Qt::Key_Backspace)}, "ab\n" + face, 1, ""},
      {"Backspace at the text's end", 7, {K(Qt::Key_Backspace)}, "a" + face + "b\n", 5, ""},
      {"Delete takes it whole", 1, {K(Qt::Key_Delete)}, "ab\n" + face, 1, ""},
      {"Shift+Right selects it whole", 1, {K(Qt::Key_Right, kShift)}, start, 3, face},
      {"Shift+Left selects it whole", 3, {K(Qt::Key_Left, kShift)}, start, 1, face},
      {"Shift+Left from the end", 7, {K(Qt::Key_Left, kShift)}, start, 5, face},
      {"typing after it", 3, {T("x")}, "a" + face + "xb\n" + face, 4, ""},
      {"Ctrl+Z brings back what Backspace took",
       3,
       {K(Qt::Key_Backspace), K(Qt::Key_Z, kCtrl)},
       start,
       3,
       ""},
  };
  for (const auto& c : cases) {
    memo_->Replace(0, memo_->Length(), start);
    // Equal ends place the caret without selecting.
    memo_->Select(c.caret, c.caret);
    Do(c.steps);
    EXPECT_EQ(memo_->Text(), c.text) << c.what;
    EXPECT_EQ(memo_->CaretPosition(), c.caret_after) << c.what;
    EXPECT_EQ(Selected(), c.selected) << c.what;
  }
  // A key that types it gives both halves at once.
  memo_->Replace(0, memo_->Length(), u"ab");
  memo_->Select(1, 1);
  // The event is built by hand because keyClicks sends one char at a time and could not give a
  // two-unit character as the text of a single key.
  QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, face);
  QApplication::sendEvent(memo_, &typed);
  EXPECT_EQ(memo_->Text(), "a" + face + "b");
  EXPECT_EQ(memo_->CaretPosition(), 3);
  // What assistive tools read as one character.
  memo_->Replace(0, memo_->Length(), start);
  // QAccessible keeps the interface and owns it, so the test must not delete it.
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo_)->textInterface();
  // Offsets 2 and 6 fall on the second half of a face and must still read the whole of it. At 6
  // nothing follows, so the piece after is empty.
  const struct {
    int offset;
    QString at, before, after;
  } pieces[] = {
      {1, face, "a", "b"},
      {2, face, "a", "b"},
      {3, "b", face, "\n"},
      {6, face, "\n", ""},
  };
  for (const auto& p : pieces) {
    int from = 0, to = 0;
    EXPECT_EQ(text->textAtOffset(p.offset, QAccessible::CharBoundary, &from, &to), p.at)
        << "at " << p.offset;
    EXPECT_EQ(text->textBeforeOffset(p.offset, QAccessible::CharBoundary, &from, &to), p.before)
        << "before " << p.offset;
    EXPECT_EQ(text->textAfterOffset(p.offset, QAccessible::CharBoundary, &from, &to), p.after)
        << "after " << p.offset;
  }
  // A click in the middle of it puts the caret before or after it, never inside.
  memo_->Replace(0, memo_->Length(), start);
  // Lets pending events run before pixel positions are asked for.
  QApplication::processEvents();
  // Offsets 1 and 3 are the caret's places on either side of the face, so their left edges bound
  // it. Clicking at every pixel between them covers both halves of the character.
  const QRect before = memo_->PositionRect(1), after = memo_->PositionRect(3);
  for (int x = before.left(); x <= after.left(); ++x) {
    QTest::mouseClick(memo_->viewport(), Qt::LeftButton, {}, QPoint(x, before.center().y()));
    EXPECT_TRUE(memo_->CaretPosition() == 1 || memo_->CaretPosition() == 3) << x;
  }
}

TEST_F(Memo, PastedLineBreaksBecomeLineBreaksOfTheBox) {
  Start({"x"});
  // Four different breaks: CR LF, which must count as one, then CR, the paragraph separator and
  // LF. Pasted before "x" they give five lines.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("a\r\nb\rc\u2029d\ne"));
  Do({K(Qt::Key_V, kCtrl)});
  EXPECT_EQ(memo_->Text(), "a\nb\nc\nd\nex");
  EXPECT_EQ(memo_->LineCount(), 5);
}

TEST_F(Memo, CopiedTextStaysOnTheClipboardWhateverHappensLater) {
  Start({"one", "two"});
  // Typing x replaces the selection, so the copied text is gone from the box by the time the
  // clipboard is read.
  Do({K(Qt::Key_A, kCtrl), K(Qt::Key_C, kCtrl), T("x")});
  EXPECT_EQ(memo_->Text(), "x");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\ntwo");
  EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
}

// The box's own copy goes back in as the text it copied, whatever the box did since; once
// another program has put its text on the clipboard, a paste gives that.
TEST_F(Memo, APasteGivesTheTextOnTheClipboard) {
  Start({"one", "two", "three"});
  // In "one\ntwo\nthree" the range 4 to 11 is "two\nthr", a copy that starts at one line's start
  // and ends inside another.
  memo_->Select(4, 11);
  Do({K(Qt::Key_C, kCtrl)});
  // Overwrites "two", part of what was copied. A paste that read the box again instead of the copy
  // would bring in XYZ.
  memo_->Replace(4, 7, u"XYZ");
  Do({K(Qt::Key_End, kCtrl), K(Qt::Key_V, kCtrl)});
  EXPECT_EQ(memo_->Text(), "one\nXYZ\nthreetwo\nthr");
  // The same copy is pasted a second time, now at the start, after the first paste and the typing
  // have moved the text about.
  Do({T("!"), K(Qt::Key_Home, kCtrl), K(Qt::Key_Insert, kShift)});
  EXPECT_EQ(memo_->Text(), "two\nthrone\nXYZ\nthreetwo\nthr!") << "the pasted text changed after";
  // Takes back the last paste alone; the first paste and the "!" stay, and so does the clipboard.
  Do({K(Qt::Key_Z, kCtrl)});
  EXPECT_EQ(memo_->Text(), "one\nXYZ\nthreetwo\nthr!");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "two\nthr");

  // A copy across many of the store's chunks.
  QString list;
  // The numbers 0 to 99999 with their breaks come to 588890 characters.
  for (int i = 0; i < 100000; ++i) list += QString::number(i) + '\n';
  memo_->Replace(0, memo_->Length(), list);
  // Ctrl+Home drops the selection before "a" is typed, so the letter goes in front of the list
  // instead of replacing it. The paste then adds the list as it was copied, without the "a".
  Do({K(Qt::Key_A, kCtrl), K(Qt::Key_C, kCtrl), K(Qt::Key_Home, kCtrl), T("a"),
      K(Qt::Key_End, kCtrl), K(Qt::Key_V, kCtrl)});
  EXPECT_EQ(memo_->Length(), 2 * list.size() + 1);
  // Compared inside EXPECT_TRUE so that a failure does not print two texts of over a million
  // characters.
  EXPECT_TRUE(memo_->Text() == "a" + list + list) << "the copy, not the text as it is now";
  EXPECT_EQ(memo_->CaretPosition(), memo_->Length());

  const struct {
    const char* what;
    const char* other;  // the other program's text, or none
    QString text;
  } others[] = {
      {"its text", "other\r\nprogram\r\n", "other\nprogram\n"},
      {"something that is no text", nullptr, ""},
  };
  for (const auto& o : others) {
    Start({"ab"});
    // End drops the selection, so a paste adds after "ab" rather than replacing it; with an image
    // on the clipboard the text then stays "ab".
    Do({K(Qt::Key_A, kCtrl), K(Qt::Key_C, kCtrl), K(Qt::Key_End)});
    auto* taken = new QMimeData;  // the clipboard owns it
    if (o.other != nullptr)
      taken->setText(o.other);
    else
      taken->setData("image/png", "\x89PNG");
    // Puts other data in place of the box's own copy. The box must notice this and paste the new
    // text, with its CR LF turned into "\n".
    QGuiApplication::clipboard()->setMimeData(taken);
    Do({K(Qt::Key_V, kCtrl)});
    EXPECT_EQ(memo_->Text(), "ab" + o.text) << o.what;
  }
}

TEST_F(Memo, InputMethodsCommitText) {
  Start({"ab"});
  Do({K(Qt::Key_Right)});
  {
    // The first argument is the text being composed, with nothing committed: the box may show it,
    // but Text() must not contain it.
    QInputMethodEvent composing(QString::fromUtf8("e\u0301"), {});
    QApplication::sendEvent(memo_, &composing);
  }
  EXPECT_EQ(memo_->Text(), "ab") << "text being composed is not yet the box's";
  QInputMethodEvent done;
  // The commit goes in at the caret, between a and b, and moves the caret from 1 to 2.
  done.setCommitString(QString::fromUtf8("\u00e9"));
  QApplication::sendEvent(memo_, &done);
  EXPECT_EQ(memo_->Text(), QString::fromUtf8("a\u00e9b"));
  EXPECT_EQ(memo_->CaretPosition(), 2);
  QInputMethodEvent replacing;
  // The commit replaces one character starting one before the caret: with the caret at 2 that is
  // the character at 1, so é becomes X and the caret is at 2 again.
  replacing.setCommitString("X", -1, 1);
  QApplication::sendEvent(memo_, &replacing);
  EXPECT_EQ(memo_->Text(), "aXb");
  // Input methods ask for the surrounding text, the caret and its rectangle, so these have to
  // agree with the text just changed.
  EXPECT_EQ(memo_->inputMethodQuery(Qt::ImSurroundingText).toString(), "aXb");
  EXPECT_EQ(memo_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
  EXPECT_TRUE(memo_->inputMethodQuery(Qt::ImCursorRectangle).toRect().isValid());
}

TEST_F(Memo, AppendedLinesGoAfterEverythingOnLinesOfTheirOwn) {
  Start({"Memo1"});
  Do({K(Qt::Key_End, kCtrl), T("typed")});
  // The text does not end in a break, so one has to go in before "5"; "-7" then finds itself on a
  // new line already. Both lines end with a break of their own.
  memo_->Lines().Append("5");
  memo_->Lines().Append("-7");
  EXPECT_EQ(memo_->Text(), "Memo1typed\n5\n-7\n");
  EXPECT_EQ(memo_->CaretPosition(), memo_->Length()) << "a caret at the end stays at the end";
  // The text and caret above are read before this call, so appended lines must show without it;
  // the undo is tried after it.
  CompleteDeferredWork();
  // The typing is now in the middle of the text, with the appended lines after it. Undo has to
  // remove "typed" there and leave the lines, though they came later.
  Do({K(Qt::Key_Z, kCtrl)});
  EXPECT_EQ(memo_->Text(), "Memo1\n5\n-7\n") << "undo takes back the typing, not the list";
}

// The rule for listed lines, through the box's own appending: the first line of a run takes the
// call, the others go into the room after the text.
TEST_F(Memo, ListedLinesFollowTheRule) {
  for (const ListedLineCase& c : ListedLineCases()) {
    std::vector<std::string> lines;
    // Splitting keeps empty parts: a text ending in a break gives an empty last line, and an empty
    // text gives one empty line, so Start rebuilds exactly the text before.
    for (const QString& line : QString::fromStdU16String(c.before).split(u'\n'))
      lines.push_back(line.toStdString());
    Start(lines);
    for (const ListedLineStep& step : c.steps) {
      const QString typed = QString::fromStdU16String(step.typed);
      // Stands in for typing at the end, before the run is appended.
      if (!typed.isEmpty()) memo_->Replace(memo_->Length(), memo_->Length(), typed);
      // The lines of a run follow one another with no deferred work in between; the call after the
      // loop closes the run, so the next step begins a new one.
      for (const std::string& line : step.run) memo_->Lines().Append(line);
      CompleteDeferredWork();
    }
    // The box breaks lines with "\n", so its text is converted before it is compared with the
    // case's.
    EXPECT_EQ(WithCrLf(memo_->Text().toStdU16String()), c.after) << c.what;
  }
}

// Lines after the first go into room the box keeps after its text; whatever reads or edits the
// box next finds them there, across the store's chunks.
TEST_F(Memo, ManyAppendedLinesAreThereForWhateverComesNext) {
  Start({"Memo1"});
  // With the caret at 0 the appends have no caret at the end to carry along.
  Do({K(Qt::Key_Home, kCtrl)});
  // Has the break after "Memo1" that the first append adds.
  QString model = "Memo1\n";
  for (int i = 0; i < 30000; ++i) {
    const std::string line = std::to_string(i);
    memo_->Lines().Append(line);
    model += QString::fromStdString(line) + '\n';
    // An empty line now and then, 30 in all, must come out as a line of its own and not vanish.
    if (i % 1000 == 0) {
      memo_->Lines().Append("");
      model += '\n';
    }
  }
  EXPECT_EQ(memo_->Length(), model.size());
  // "Memo1", 30000 numbers, 30 empty lines and the empty line after the last break.
  EXPECT_EQ(memo_->LineCount(), 30032);
  EXPECT_EQ(memo_->CaretPosition(), 0) << "a caret elsewhere stays where it was";
  // One call with a break inside adds two lines, "a" and "b".
  memo_->Lines().Append("a\nb");
  Do({K(Qt::Key_End, kCtrl), T("x")});
  EXPECT_EQ(memo_->Text(), model + "a\nb\nx") << "typed after the lines in the room";
  // The typed x leaves the last line without a break, so this append must put one before the 7.
  memo_->Lines().Append("7");
  EXPECT_EQ(memo_->Text(), model + "a\nb\nx\n7\n");
  CompleteDeferredWork();
  Do({K(Qt::Key_Z, kCtrl)});
  // Only the x goes. The break added before the 7 belongs to the append and stays, which leaves an
  // empty line where the x was.
  EXPECT_EQ(memo_->Text(), model + "a\nb\n\n7\n") << "undo takes back the typing alone";
}

TEST_F(Memo, TheMouseSetsTheCaretAndSelects) {
  Start({"one two three", "four"});
  QApplication::processEvents();
  // In "one two three\nfour" the t of "two" is at 4, and "four" starts at 14, so its u is at 16.
  const QRect o = memo_->PositionRect(0), t = memo_->PositionRect(4),
              f = memo_->PositionRect(16);  // "four"'s u
  QWidget* vp = memo_->viewport();
  // One pixel in from the left edge is nearer to the front of the letter than to its end, so the
  // caret goes before it.
  QTest::mouseClick(vp, Qt::LeftButton, {}, QPoint(t.left() + 1, t.center().y()));
  EXPECT_EQ(memo_->CaretPosition(), 4);
  // Shift keeps the caret's old place, 4, as the other end of the selection, which then runs to
  // 16.
  QTest::mouseClick(vp, Qt::LeftButton, kShift, QPoint(f.left() + 1, f.center().y()));
  EXPECT_EQ(Selected(), "two three\nfo");
  // Press, move and release are sent apart so that the box sees a drag from 0 to 4. The press
  // without Shift has to drop the earlier selection.
  QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(o.left(), o.center().y()));
  QTest::mouseMove(vp, QPoint(t.left() + 1, t.center().y()));
  QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(t.left() + 1, t.center().y()));
  EXPECT_EQ(Selected(), "one ");
  // Three pixels in is inside the word; the selection takes the word without the spaces around it.
  QTest::mouseDClick(vp, Qt::LeftButton, {}, QPoint(t.left() + 3, t.center().y()));
  EXPECT_EQ(Selected(), "two");
}

TEST_F(Memo, LongLinesWrapAtTheBoxWidth) {
  Start({"aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj kkkk llll mmmm", "end"});
  // The first line is 13 groups of four letters with 12 spaces, 64 characters, so offset 64 is its
  // end. That end must be within the width and lower than the start, which is possible only if the
  // line wraps.
  const int width = memo_->viewport()->width();
  EXPECT_LT(memo_->PositionRect(64).right(), width);
  EXPECT_GT(memo_->PositionRect(64).top(), memo_->PositionRect(0).top());
  Do({K(Qt::Key_Down)});
  EXPECT_LT(memo_->CaretPosition(), 64) << "Down goes to the next row of the same line";
  EXPECT_GT(memo_->CaretPosition(), 0);
  Do({K(Qt::Key_End)});
  EXPECT_LT(memo_->CaretPosition(), 64) << "End goes to the end of the row";
}

// A long line laid out span by span wraps into the rows one layout of the whole line gives, in
// view and out of it, before and after edits at its end, in its middle and at its start.
TEST_F(Memo, ALongLineHasTheRowsOfItsWholeLayout) {
  QString line;
  // Words of one to three digits in a scattered order make the rows uneven, and one word in 97 is
  // 70 letters, too wide for a row, so it has to be broken inside.
  for (int i = 0; line.size() < 30000; ++i)
    line += i % 97 == 0 ? QString("x").repeated(70) + ' ' : QString("w%1 ").arg(i * 7919 % 1000);
  memo_->Replace(0, memo_->Length(), line);
  const auto check = [&](const char* what) { ExpectRowsOfWholeLayout(what); };
  check("laid out");
  // The caret is at the end after Replace and the check has put it back there, so this also makes
  // sure the typing that follows goes in at the end.
  const QRect end = memo_->PositionRect(memo_->Length());
  ASSERT_TRUE(end.isValid()) << "the caret at the end is in view";
  Do({T("abc"), K(Qt::Key_Backspace)});
  EXPECT_EQ(memo_->Text(), line + "ab");
  check("typed at the end");
  // The edits go from the end to the middle to the start, so more and more of the rows already
  // laid out come after the change and have to move.
  memo_->Select(15000, 15000);
  Do({T("a long insertion in the middle of it")});
  check("typed in the middle");
  Do({K(Qt::Key_Home, kCtrl), T("x")});
  check("typed at the start");
  memo_->Select(5, 11);
  Do({K(Qt::Key_Delete)});
  check("a word taken near the start");
  // Rows of the new text may start where rows did before, and wrap otherwise after.
  memo_->Replace(20000, 23000, memo_->Mid(3, 3000));
  check("a stretch replaced by as many other characters");
  // A longer stretch again but for its last words joined into one longer than a row: the rows in
  // it start as they did up to there.
  QString stretch = memo_->Mid(20000, 9000);
  // With its last 400 characters free of spaces, the stretch ends in one unbroken run that must
  // wrap in the middle. Its length stays 9000, as the Replace below requires.
  for (qsizetype i = stretch.size() - 400; i < stretch.size(); ++i)
    if (stretch[i] == ' ') stretch[i] = 'y';
  memo_->Replace(20000, 29000, stretch);
  check("words joined at the end of a stretch replaced");
  // The caret goes by characters and rows across the row starts of every span.
  for (qsizetype pos = 1; pos < memo_->Length(); pos += 997) {
    // Steps of 997 land in rows all along the line and at varying places within them.
    const auto [start, stop] = memo_->RowAt(pos);
    memo_->Select(start, start);
    Do({K(Qt::Key_End)});
    // The space a row wraps at belongs to that row, but End stops before it. A row broken inside a
    // word has no such space, and End goes to its full length.
    EXPECT_EQ(memo_->CaretPosition(), memo_->Mid(stop - 1, 1) == " " ? stop - 1 : stop) << pos;
    // Starts one character in, since Home from the row's start would have nothing to do.
    memo_->Select(start + 1, start + 1);
    Do({K(Qt::Key_Home)});
    EXPECT_EQ(memo_->CaretPosition(), start) << pos;
    // The first row has nothing to its left.
    if (start == 0) continue;
    memo_->Select(start, start);
    // A wrap is not a character: Left from a row's start gives the offset one less, in the row
    // before, and Right comes straight back.
    Do({K(Qt::Key_Left)});
    EXPECT_EQ(memo_->CaretPosition(), start - 1) << pos;
    Do({K(Qt::Key_Right)});
    EXPECT_EQ(memo_->CaretPosition(), start) << pos;
  }
}

// Rows that each hold two words and no more: a letter typed at the start pushes a word on from
// every row to the next, and no row after it starts where one did.
TEST_F(Memo, ALongLineWhoseRowsAllMoveHasTheRowsOfItsWholeLayout) {
  // Two words, as many letters as a row holds with the space between them.
  QString pair;
  // Tries longer and longer pairs, 2 letters as "a a ", 5 as "aa aaa ", and keeps the last one
  // whose two words still share a row. One more letter is then too many, whatever the font.
  for (int letters = 2; letters < 1000; ++letters) {
    const QString next =
        QString(letters / 2, 'a') + ' ' + QString(letters - letters / 2, 'a') + ' ';
    if (WholeLayout(next + next)->lineAt(0).textLength() < next.size()) break;
    pair = next;
  }
  // An empty pair would make the loop below run for ever.
  ASSERT_FALSE(pair.isEmpty());
  QString line;
  while (line.size() < 30000) line += pair;
  memo_->Replace(0, memo_->Length(), line);
  ExpectRowsOfWholeLayout("laid out");
  Do({K(Qt::Key_Home, kCtrl), T("a")});
  // Confirms that the text does what the test is about. If the first word has n letters, its space
  // is at n; with one more letter typed the space is at n + 1 and the second word at n + 2, which
  // must now start the second row.
  ASSERT_EQ(WholeLayout(memo_->Text())->lineAt(1).textStart(), pair.indexOf(' ') + 2)
      << "the first row's second word goes on to the next";
  ExpectRowsOfWholeLayout("a letter typed at the start");
}

TEST_F(Memo, TheViewFollowsTheCaret) {
  std::vector<std::string> lines;
  for (int i = 0; i < 500; ++i) lines.push_back(std::to_string(i));
  Start(lines);
  // PositionRect gives an invalid rectangle for an offset out of view, and the rest of the test
  // uses that to tell what is shown.
  EXPECT_FALSE(memo_->PositionRect(memo_->Length()).isValid()) << "the end is out of view";
  Do({K(Qt::Key_End, kCtrl)});
  const QRect end = memo_->PositionRect(memo_->Length());
  ASSERT_TRUE(end.isValid());
  EXPECT_LE(end.bottom(), memo_->viewport()->height());
  EXPECT_FALSE(memo_->PositionRect(0).isValid());
  Do({K(Qt::Key_PageUp)});
  const qsizetype after_page = memo_->CaretPosition();
  // A line here takes at most 4 characters with its break, so 40 characters are at least ten
  // lines.
  EXPECT_LT(after_page, memo_->Length() - 40) << "a page is many lines";
  EXPECT_TRUE(memo_->PositionRect(after_page).isValid());
  Do({K(Qt::Key_Home, kCtrl)});
  EXPECT_TRUE(memo_->PositionRect(0).isValid());
  for (int i = 0; i < 100; ++i) Do({K(Qt::Key_Down)});
  EXPECT_EQ(memo_->CaretPosition(), memo_->Mid(0, memo_->Length()).indexOf("100"));
  EXPECT_TRUE(memo_->PositionRect(memo_->CaretPosition()).isValid());
}

// A key the box handles never goes to a shortcut of its window, and one it does not handle does.
TEST_F(Memo, KeysItHandlesAreNotTakenByTheWindowsShortcuts) {
  // The text column shows that a key kept from the shortcut also did its work in the box.
  // Ctrl+Delete from after "ab" takes just the space up to the next word.
  const struct {
    const char* what;
    Step key;
    QString text;  // after the key, from "ab cd" with the caret after "ab"
    bool to_shortcut;
  } cases[] = {
      {"Page Down", K(Qt::Key_PageDown), "ab cd", false},
      {"Page Up", K(Qt::Key_PageUp), "ab cd", false},
      {"Enter", K(Qt::Key_Return), "ab\n cd", false},
      {"keypad Enter", K(Qt::Key_Enter, Qt::KeypadModifier), "ab\n cd", false},
      {"Ctrl+Backspace", K(Qt::Key_Backspace, kCtrl), " cd", false},
      {"Ctrl+Delete", K(Qt::Key_Delete, kCtrl), "abcd", false},
      {"Backspace", K(Qt::Key_Backspace), "a cd", false},
      {"Left", K(Qt::Key_Left), "ab cd", false},
      {"Ctrl+A", K(Qt::Key_A, kCtrl), "ab cd", false},
      {"a letter", K(Qt::Key_X), "abx cd", false},
      {"F5, which the box has no use for", K(Qt::Key_F5), "ab cd", true},
  };
  for (const auto& c : cases) {
    Start({"ab cd"});
    memo_->Select(2, 2);
    // Lives for one turn of the loop, so the key under test is the window's only shortcut from
    // here.
    QShortcut shortcut(QKeySequence(c.key.key | c.key.modifiers), &window_);
    // Such a shortcut works whenever its window is active, so it would take the key from the
    // focused box unless the box claims it first.
    shortcut.setContext(Qt::WindowShortcut);
    int taken = 0;
    QObject::connect(&shortcut, &QShortcut::activated, [&] { ++taken; });
    Do({c.key});
    EXPECT_EQ(taken, c.to_shortcut ? 1 : 0) << c.what;
    EXPECT_EQ(memo_->Text(), c.text) << c.what;
  }
}

TEST_F(Memo, AccessibilityToolsReadAndEditTheText) {
  Start({"ab", "cd"});
  Do({K(Qt::Key_Right)});
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(memo_);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::EditableText);
  EXPECT_TRUE(a->state().multiLine);
  EXPECT_TRUE(a->state().editable);
  EXPECT_EQ(a->text(QAccessible::Value), "ab\ncd");
  QAccessibleTextInterface* text = a->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->characterCount(), 5);
  // The end offset is not included: 1 to 4 is b, the break and c.
  EXPECT_EQ(text->text(1, 4), "b\nc");
  EXPECT_EQ(text->cursorPosition(), 1);
  text->setSelection(0, 3, 5);
  EXPECT_EQ(Selected(), "cd");
  // Starting values that no real selection has, so a call that leaves them alone is noticed.
  int start = -1, end = -1;
  text->selection(0, &start, &end);
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(3, 5));
  QAccessibleEditableTextInterface* edit = a->editableTextInterface();
  ASSERT_NE(edit, nullptr);
  // Goes in at the given offset, not at the caret, and does not replace the selected "cd".
  edit->insertText(2, "!");
  EXPECT_EQ(memo_->Text(), "ab!\ncd");
  EXPECT_EQ(a->text(QAccessible::Value), "ab!\ncd") << "the value follows the text";
}

// However long the text grows, a tool's question for the value copies a screenful.
TEST_F(Memo, TheAccessibleValueOfALongTextIsTheLinesInView) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(memo_);
  QString text;
  // Stops just past 65536 characters, so the full text is over the bound and its first 65536 are
  // exactly at it.
  for (int i = 0; text.size() <= 65536; ++i) text += QString::number(i) + '\n';
  const QString one_more = text.chopped(1);
  memo_->Replace(0, memo_->Length(), text.left(65536));
  EXPECT_EQ(a->text(QAccessible::Value), text.left(65536)) << "up to the bound, the whole text";
  memo_->Replace(0, memo_->Length(), text);
  // Brings the top of the text into view, which decides what the value holds from now on.
  memo_->Select(0, 0);
  QApplication::processEvents();
  const QString top = a->text(QAccessible::Value);
  EXPECT_TRUE(top.startsWith("0\n1\n2\n")) << top.left(20).toStdString();
  EXPECT_LT(top.size(), 1000) << "a screenful";
  // The text ends with a break, so the last line is empty and the one before it has the last
  // number.
  const qsizetype last_line = memo_->LineCount() - 2;
  EXPECT_FALSE(memo_->PositionRect(memo_->Store().LineStart(last_line + 1)).isValid());
  Do({K(Qt::Key_End, kCtrl)});
  QApplication::processEvents();
  const QString bottom = a->text(QAccessible::Value);
  EXPECT_TRUE(bottom.endsWith(QtLine(memo_->Store(), last_line) + '\n')) << "it follows the view";
  EXPECT_LT(bottom.size(), 1000);
  Do({T("x")});
  EXPECT_TRUE(a->text(QAccessible::Value).endsWith('x')) << "and the text";
  QAccessibleTextInterface* t = a->textInterface();
  // The shortened value must not shorten the text interface: the count is of the whole text with
  // the typed x, and the first lines can be read though they are out of view.
  EXPECT_EQ(t->characterCount(), text.size() + 1) << "the rest is there by offsets";
  EXPECT_EQ(t->text(0, 6), "0\n1\n2\n");
}

// The pieces before and after the one at an offset: the word or the row next to it, across line
// breaks.
TEST_F(Memo, AccessibilityToolsReadThePiecesNextToAnOffset) {
  Start({"one  two", "", "three, four"});
  QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(memo_)->textInterface();
  // The offsets are "one" at 0, "two" at 5, the empty line at 9, "three" at 10, its comma at 15,
  // "four" at 17 and the end at 21. Words are found across the empty line, but rows are not:
  // before offset 12 comes the empty row, so the piece is empty. At 4, among the spaces, the piece
  // before is empty rather than "one".
  const struct {
    QAccessible::TextBoundaryType type;
    int offset;
    QString before, after;
  } cases[] = {
      {QAccessible::WordBoundary, 0, "", "two"},
      {QAccessible::WordBoundary, 4, "", "two"},       // in the spaces after "one"
      {QAccessible::WordBoundary, 6, "one", "three"},  // "two", past the empty line
      {QAccessible::WordBoundary, 10, "two", ","},     // "three"
      {QAccessible::WordBoundary, 15, "three", "four"},
      {QAccessible::WordBoundary, 21, ",", ""},
      {QAccessible::LineBoundary, 2, "", ""},
      {QAccessible::LineBoundary, 9, "one  two", "three, four"},
      {QAccessible::LineBoundary, 12, "", ""},
      {QAccessible::CharBoundary, 1, "o", "e"},
  };
  for (const auto& c : cases) {
    int start = 0, end = 0;
    EXPECT_EQ(text->textBeforeOffset(c.offset, c.type, &start, &end), c.before)
        << c.type << " before " << c.offset;
    EXPECT_EQ(text->textAfterOffset(c.offset, c.type, &start, &end), c.after)
        << c.type << " after " << c.offset;
  }
}

// Drawn as Qt's own plain text box draws the same text in the same frame and font.
TEST_F(Memo, LooksLikeQtsPlainTextBox) {
  Start({"Memo1", "12", "-345", "a long line that wraps at the box's width"});
  // A child of the window on the stack: it is destroyed before the window and takes itself off the
  // window's list of children.
  QPlainTextEdit reference(&window_);
  reference.setGeometry(16, 40, 176, 392);
  // Scroll bars would take room from the text and be drawn in the picture.
  reference.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  reference.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  reference.setPlainText("Memo1\n12\n-345\na long line that wraps at the box's width");
  reference.show();
  // Neither box has the focus when it is drawn, so no blinking caret or focus frame can make the
  // pictures differ by chance.
  memo_->clearFocus();
  window_.setFocus();
  QApplication::processEvents();
  // Both pictures get the same pixel format, so their pixel values can be compared directly.
  const QImage ours = memo_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage theirs = reference.grab().toImage().convertToFormat(QImage::Format_RGB32);
  // The loop below reads both pictures with one set of coordinates, so their sizes must be equal
  // first.
  ASSERT_EQ(ours.size(), theirs.size());
  // Counted over the whole picture, so a failure tells whether a few pixels or whole lines are
  // off.
  int differing = 0;
  for (int y = 0; y < ours.height(); ++y)
    for (int x = 0; x < ours.width(); ++x) differing += ours.pixel(x, y) != theirs.pixel(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
