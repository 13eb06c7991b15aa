// The text box beside Qt's own plain text box of the same size, font and wrapping: the same
// keys and clicks give the same text, caret and selection.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStyleHints>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/widgets/qt/memo/memo.h"

namespace {

constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;

// A key, or a click at a character position (twice or three times in a row), or a drag from a
// double click at one position to another.
struct Step {
  // With clicks at 0 the step is this key; otherwise the key is ignored and the modifiers go with
  // the mouse events.
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  int clicks = 0;
  qsizetype at = 0;
  qsizetype drag_to = -1;
};
Step K(Qt::Key key, Qt::KeyboardModifiers m = Qt::NoModifier) {
  return {key, m};
}
Step Clicks(int n, qsizetype at) {
  return {Qt::Key_unknown, Qt::NoModifier, n, at};
}
Step DoubleClickDrag(qsizetype from, qsizetype to) {
  return {Qt::Key_unknown, Qt::NoModifier, 2, from, to};
}

// What the two boxes are compared by. Line breaks in it are '\n' on both sides, so Qt's selected
// text has to be converted before it is stored here.
struct State {
  QString text;
  qsizetype caret;
  QString selected;
  bool operator==(const State&) const = default;
};
// GoogleTest finds this by argument-dependent lookup and uses it in place of a byte dump when a
// comparison fails.
void PrintTo(const State& s, std::ostream* os) {
  *os << "text \"" << s.text.toStdString() << "\" caret " << s.caret << " selected \""
      << s.selected.toStdString() << "\"";
}

// Puts our box and Qt's side by side in one window and feeds both the same steps. The boxes are
// children of window_, which deletes them; memo_ and qt_ only point to them. Both() is the usual
// way in: it resets the texts, runs the steps and returns the two states.
class MemoBesideQt : public testing::Test {
 protected:
  void SetUp() override {
    window_.setGeometry(305, 133, 400, 441);
    memo_ = new TMemoWidget(&window_);
    memo_->setGeometry(16, 40, 176, 392);
    qt_ = new QPlainTextEdit(&window_);
    qt_->setGeometry(208, 40, 176, 392);
    // A bar shown for a long text would narrow Qt's viewport, and lines would wrap elsewhere than
    // in ours.
    qt_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    qt_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  }
  // Ours takes the lines through a stream property, Qt's as one string joined by breaks. The
  // offsets agree all the same, as a break counts as one character in both.
  void Start(const QStringList& lines) {
    std::vector<StreamValue> items;
    for (const QString& l : lines) items.push_back(StreamValue::String(l.toStdString()));
    memo_->SetProperty({"Lines.Strings", StreamValue::List(items)});
    qt_->setPlainText(lines.join('\n'));
    // Pending layout and scrolling run here, before PointOf asks where a character stands.
    QApplication::processEvents();
  }
  static QStringList Numbers(int n) {
    QStringList lines;
    for (int i = 1; i <= n; ++i) lines << QString::number(i);
    return lines;
  }
  // Clicks at `at`, placed by our box: both draw the same text at the same places.
  QPoint PointOf(qsizetype at) const {
    const QRect r = memo_->PositionRect(at);
    // One pixel into the character, so that the nearest caret place is the one before it, not the
    // one after; the middle of the row keeps clear of the rows next to it.
    return {r.left() + 1, r.center().y()};
  }
  // Plays one step on one box. Keys go to the box itself, mouse events to its viewport, where a
  // scroll area receives them. `at` and `to` are viewport points, and `to` counts only when the
  // step drags.
  void Run(QWidget* box, const Step& s, QPoint at, QPoint to) {
    box->setFocus();
    if (s.clicks == 0) {
      QTest::keyClick(box, s.key, s.modifiers);
      return;
    }
    QWidget* vp = static_cast<QAbstractScrollArea*>(box)->viewport();
    // The events a window system gives for clicks in a row: the second press is also a double
    // click.
    const auto send = [vp, &s](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
      // A move names no button of its own and tells the one held down in `held`; a release comes
      // with `held` empty, as the button is up by then.
      QMouseEvent e(type, p, vp->mapToGlobal(p),
                    type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, s.modifiers);
      QApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, at, {});
    if (s.clicks == 1) return;
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    // The button is still down from the double click, so the move extends the selection, and the
    // release comes where the drag ends.
    if (s.drag_to >= 0) {
      send(QEvent::MouseMove, to, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, to, {});
      return;
    }
    send(QEvent::MouseButtonRelease, at, {});
    // The third press follows at once, within the double click interval, which makes it a triple
    // click.
    if (s.clicks == 3) {
      send(QEvent::MouseButtonPress, at, Qt::LeftButton);
      send(QEvent::MouseButtonRelease, at, {});
    }
  }
  // Returns our state first and Qt's second, after the same steps from the same text. Start() puts
  // both boxes back, so the cases do not build on one another.
  std::pair<State, State> Both(const QStringList& start, const std::vector<Step>& steps) {
    Start(start);
    // Clicks of the case before are not taken for the first of a triple click (a lower bound of
    // time passed, not a wait for some state).
    if (std::any_of(steps.begin(), steps.end(), [](const Step& s) { return s.clicks > 0; }))
      QTest::qWait(2 * QGuiApplication::styleHints()->mouseDoubleClickInterval());
    for (const Step& s : steps) {
      // Worked out anew for each step, as earlier ones may have scrolled or changed the text, and
      // before either box runs it, so both get the same point.
      const QPoint at = s.clicks ? PointOf(s.at) : QPoint();
      const QPoint to = s.drag_to >= 0 ? PointOf(s.drag_to) : QPoint();
      Run(memo_, s, at, to);
      Run(qt_, s, at, to);
    }
    const QTextCursor c = qt_->textCursor();
    QString selected = c.selectedText();
    // QTextCursor marks line breaks in a selection with U+2029, not '\n'.
    selected.replace(QChar::ParagraphSeparator, '\n');
    return {{memo_->Text(), memo_->CaretPosition(), memo_->SelectedText()},
            {qt_->toPlainText(), c.position(), selected}};
  }

  QWidget window_;
  TMemoWidget* memo_ = nullptr;
  QPlainTextEdit* qt_ = nullptr;
};

TEST_F(MemoBesideQt, KeysAndClicksDoWhatQtsBoxDoes) {
  const QStringList hundred = Numbers(100);
  // Click positions are offsets into the joined lines. In "one two", "three four" the first line
  // takes 0 to 6 and the break 7, so 12 is the last letter of "three"; in "one two three", "four
  // five" the second line starts at 14, and a drag to 16 ends in "four".
  const struct {
    const char* what;
    QStringList start;
    std::vector<Step> steps;
  } cases[] = {
      {"Page Down", hundred, {K(Qt::Key_PageDown)}},
      {"Page Down twice", hundred, {K(Qt::Key_PageDown), K(Qt::Key_PageDown)}},
      {"Page Down to the end", hundred, std::vector<Step>(6, K(Qt::Key_PageDown))},
      {"Page Down from the middle of a line",
       hundred,
       {K(Qt::Key_Down), K(Qt::Key_Down), K(Qt::Key_Right), K(Qt::Key_PageDown)}},
      {"Page Down, then Page Up",
       hundred,
       {K(Qt::Key_PageDown), K(Qt::Key_PageDown), K(Qt::Key_PageUp)}},
      {"Page Up from the end", hundred, {K(Qt::Key_End, kCtrl), K(Qt::Key_PageUp)}},
      {"Page Up twice from the end",
       hundred,
       {K(Qt::Key_End, kCtrl), K(Qt::Key_PageUp), K(Qt::Key_PageUp)}},
      {"Page Up to the start",
       hundred,
       {K(Qt::Key_PageDown), K(Qt::Key_PageUp), K(Qt::Key_PageUp)}},
      {"Shift+Page Down selects", hundred, {K(Qt::Key_PageDown, kShift)}},
      {"Shift+Page Up selects",
       hundred,
       {K(Qt::Key_End, kCtrl), K(Qt::Key_PageUp, kShift), K(Qt::Key_PageUp, kShift)}},
      {"Ctrl+K deletes to the line's end",
       {"one two", "three"},
       {K(Qt::Key_Right), K(Qt::Key_K, kCtrl)}},
      {"Ctrl+K at a line's end", {"one", "two"}, {K(Qt::Key_End), K(Qt::Key_K, kCtrl)}},
      {"Ctrl+K on the last line's end", {"one"}, {K(Qt::Key_End), K(Qt::Key_K, kCtrl)}},
      {"Ctrl+K with a selection",
       {"one two", "three"},
       {K(Qt::Key_Right), K(Qt::Key_Right, kShift), K(Qt::Key_K, kCtrl)}},
      {"Ctrl+K twice", {"one two", "three"}, {K(Qt::Key_K, kCtrl), K(Qt::Key_K, kCtrl)}},
      {"Ctrl+K, then undo",
       {"one two", "three"},
       {K(Qt::Key_Right), K(Qt::Key_K, kCtrl), K(Qt::Key_Z, kCtrl)}},
      {"Backspaces are undone at once",
       {"one two"},
       {K(Qt::Key_End), K(Qt::Key_Backspace), K(Qt::Key_Backspace), K(Qt::Key_Backspace),
        K(Qt::Key_Z, kCtrl)}},
      {"Deletes are undone at once",
       {"one two"},
       {K(Qt::Key_Delete), K(Qt::Key_Delete), K(Qt::Key_Delete), K(Qt::Key_Z, kCtrl)}},
      {"Backspaces over a line break",
       {"ab", "cd"},
       {K(Qt::Key_Down), K(Qt::Key_Right), K(Qt::Key_Backspace), K(Qt::Key_Backspace),
        K(Qt::Key_Backspace), K(Qt::Key_Z, kCtrl)}},
      {"Backspaces over a line break, undone twice",
       {"ab", "cd"},
       {K(Qt::Key_Down), K(Qt::Key_Right), K(Qt::Key_Backspace), K(Qt::Key_Backspace),
        K(Qt::Key_Backspace), K(Qt::Key_Z, kCtrl), K(Qt::Key_Z, kCtrl)}},
      {"Deletes over a line break",
       {"ab", "cd"},
       {K(Qt::Key_Right), K(Qt::Key_Delete), K(Qt::Key_Delete), K(Qt::Key_Delete),
        K(Qt::Key_Z, kCtrl), K(Qt::Key_Z, kCtrl)}},
      {"Backspaces after typing",
       {"ab"},
       {K(Qt::Key_End), K(Qt::Key_X), K(Qt::Key_Y), K(Qt::Key_Backspace), K(Qt::Key_Backspace),
        K(Qt::Key_Z, kCtrl)}},
      {"Backspaces, then Deletes",
       {"abcdef"},
       {K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Right), K(Qt::Key_Backspace),
        K(Qt::Key_Backspace), K(Qt::Key_Delete), K(Qt::Key_Delete), K(Qt::Key_Z, kCtrl)}},
      {"Backspaces apart are two steps",
       {"abcdef"},
       {K(Qt::Key_End), K(Qt::Key_Backspace), K(Qt::Key_Left), K(Qt::Key_Backspace),
        K(Qt::Key_Z, kCtrl)}},
      {"Backspaces, undo, redo",
       {"one two"},
       {K(Qt::Key_End), K(Qt::Key_Backspace), K(Qt::Key_Backspace), K(Qt::Key_Z, kCtrl),
        K(Qt::Key_Z, kCtrl | kShift)}},
      {"a double click selects a word", {"one two three"}, {Clicks(2, 5)}},
      {"a click on the selection puts the caret there",
       {"one two three"},
       {K(Qt::Key_End, kShift), Clicks(1, 5)}},
      {"a click with Shift on the selection shortens it",
       {"one two three"},
       {K(Qt::Key_End, kShift), {Qt::Key_unknown, kShift, 1, 5}}},
      {"a triple click selects the line", {"one two", "three four", "five"}, {Clicks(3, 12)}},
      {"a triple click on the last line", {"one two", "three four"}, {Clicks(3, 12)}},
      {"a double click and a drag right go by words",
       {"one two three four"},
       {DoubleClickDrag(5, 9)}},
      {"a double click and a drag left go by words",
       {"one two three four"},
       {DoubleClickDrag(9, 1)}},
      {"a double click and a drag far into a word",
       {"one two three four"},
       {DoubleClickDrag(1, 12)}},
      {"a double click and a drag back into a word",
       {"one two three four"},
       {DoubleClickDrag(15, 5)}},
      {"a double click and a drag back, near a word's end",
       {"one two three four"},
       {DoubleClickDrag(15, 6)}},
      {"a double click and a drag to the next line",
       {"one two three", "four five"},
       {DoubleClickDrag(5, 16)}},
  };
  for (const auto& c : cases) {
    const auto [ours, qts] = Both(c.start, c.steps);
    EXPECT_EQ(ours, qts) << c.what;
  }
}

// The entries of a context menu as they are shown, and the menu's width.
struct MenuLook {
  QStringList entries;
  int width = 0;
  bool operator==(const MenuLook&) const = default;
};
void PrintTo(const MenuLook& m, std::ostream* os) {
  *os << m.entries.join(" | ").toStdString() << " width " << m.width;
}

// Opens the context menu of `box` by event and reads it from a timer, since a menu that runs its
// own loop keeps sendEvent from returning until it closes. The timer is declared after look and
// seen and stops when it is destroyed, so its lambda does not outlive what it refers to.
MenuLook ContextMenuOf(QAbstractScrollArea* box) {
  MenuLook look;
  bool seen = false;
  // The menu runs its own event loop; it is read and closed from inside it.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    // An entry reads as its text, then " (off)" when disabled, then its shortcut when it has one;
    // a separator is "-". So a difference in order, state or hint shows in one comparison.
    for (const QAction* a : menu->actions())
      look.entries << (a->isSeparator()
                           ? QStringLiteral("-")
                           : a->text() + (a->isEnabled() ? "" : " (off)") +
                                 (a->shortcut().isEmpty() ? "" : " " + a->shortcut().toString()));
    look.width = menu->sizeHint().width();
    seen = true;
    // Ends the menu's loop, if it runs one, and frees the popup so the next box's menu can be
    // found.
    menu->close();
  });
  poll.start(10);
  const QPoint at(20, 20);
  QContextMenuEvent e(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
  QApplication::sendEvent(box->viewport(), &e);
  // Qt's box opens its menu without waiting for it.
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }, 60000));
  return look;
}

TEST_F(MemoBesideQt, TheContextMenuIsQtsBoxs) {
  Start({"one two"});
  for (QWidget* box : {static_cast<QWidget*>(memo_), static_cast<QWidget*>(qt_)}) {
    // The typed letter gives each box something to undo, the selected character something to cut
    // and copy, and the clipboard text below something to paste, so those entries can be compared
    // in their enabled state.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_X);
    QTest::keyClick(box, Qt::Key_Right, kShift);
  }
  QGuiApplication::clipboard()->setText("pasted");
  const MenuLook ours = ContextMenuOf(memo_), qts = ContextMenuOf(qt_);
  EXPECT_EQ(ours, qts);
  // The hints, where the platform shows them, are its own key sequences.
  EXPECT_TRUE(ours.entries.join(' ').contains(
      "\t" + QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText)))
      << ::testing::PrintToString(ours);
}

}  // namespace

namespace {

// What assistive tools read: the word and the row at every offset, and the text's attributes.
TEST_F(MemoBesideQt, ToolsReadWordsRowsAndAttributesAsFromQtsBox) {
  // A signed number, a double space, a comma, an empty line and leading spaces: the places where
  // two ideas of a word are likeliest to part.
  Start({"Memo1", "12", "-345 six  seven, eight", "", "  end"});
  QAccessibleTextInterface* ours = QAccessible::queryAccessibleInterface(memo_)->textInterface();
  QAccessibleTextInterface* qts = QAccessible::queryAccessibleInterface(qt_)->textInterface();
  ASSERT_EQ(ours->characterCount(), qts->characterCount());
  for (const auto type : {QAccessible::WordBoundary, QAccessible::LineBoundary}) {
    // Runs one past the last character, as the end of the text is a valid offset too.
    for (int offset = 0; offset <= ours->characterCount(); ++offset) {
      int s1 = -1, e1 = -1, s2 = -1, e2 = -1;
      const QString a = ours->textAtOffset(offset, type, &s1, &e1);
      const QString b = qts->textAtOffset(offset, type, &s2, &e2);
      EXPECT_EQ(a, b) << "boundary " << type << " at " << offset;
      EXPECT_EQ(std::make_pair(s1, e1), std::make_pair(s2, e2))
          << "boundary " << type << " at " << offset;
    }
  }
  int start = -1, end = -1, unused = 0;
  EXPECT_EQ(ours->attributes(3, &start, &end).toStdString(),
            qts->attributes(3, &unused, &unused).toStdString());
  // Our range is checked against the whole text; Qt's went into `unused` and is not compared.
  EXPECT_EQ(std::make_pair(start, end), std::make_pair(0, ours->characterCount()))
      << "the same attributes hold for the whole text";
}

}  // namespace

namespace {

// Dragging: text from another program dropped in, and the view scrolled while a selection is held
// above or below it. A drag the box starts itself runs the window system's drag loop, which the
// offscreen platform has not: tests/e2e/text_box_test.sh drags through real X input.
class MemoDragBesideQt : public MemoBesideQt {
 protected:
  // Ours comes first, which is why states[0] below is ours and states[1] Qt's.
  std::vector<QAbstractScrollArea*> Boxes() const { return {memo_, qt_}; }
  static State StateOf(QAbstractScrollArea* box) {
    if (auto* memo = dynamic_cast<TMemoWidget*>(box))
      return {memo->Text(), memo->CaretPosition(), memo->SelectedText()};
    const auto* qt = static_cast<QPlainTextEdit*>(box);
    const QTextCursor c = qt->textCursor();
    QString selected = c.selectedText();
    selected.replace(QChar::ParagraphSeparator, '\n');
    return {qt->toPlainText(), c.position(), selected};
  }
  void SelectIn(QAbstractScrollArea* box, qsizetype anchor, qsizetype caret) {
    if (auto* memo = dynamic_cast<TMemoWidget*>(box)) {
      memo->Select(anchor, caret);
      return;
    }
    QTextCursor c(qt_->document());
    // The first setPosition moves anchor and caret together; the second, with KeepAnchor, moves
    // the caret alone. A caret before the anchor selects backwards.
    c.setPosition(static_cast<int>(anchor));
    c.setPosition(static_cast<int>(caret), QTextCursor::KeepAnchor);
    qt_->setTextCursor(c);
  }
  // Where a point of a box's viewport is in the window.
  QPoint InWindow(QAbstractScrollArea* box, QPoint p) const {
    return box->viewport()->mapTo(&window_, p);
  }
  // Our box's place for `at`, in the other box as well: both draw the text alike.
  QPoint PointIn(qsizetype at) const { return PointOf(at) + QPoint(2, 0); }
};

TEST_F(MemoDragBesideQt, TextFromAnotherProgramDropsIn) {
  // The text is "one" and "two three" joined by a break, so 2 is inside "one", 3 its end and 6
  // between the w and o of "two". A negative select_from means no selection.
  const struct {
    const char* what;
    QString dropped;
    qsizetype at;
    qsizetype select_from = -1, select_to = -1;
    bool undo = false;
  } cases[] = {
      {"into a line", "xy", 2},
      {"at a line's end", "xy", 3},
      {"on another line", "xy", 6},
      {"lines", "x\ny\r\nz", 5},
      {"beside a selection", "xy", 6, 0, 2},
      {"into a selection", "xy", 1, 0, 3},
      {"and undone", "xy", 2, -1, -1, true},
  };
  for (const auto& c : cases) {
    Start({"one", "two three"});
    std::vector<State> states;
    for (QAbstractScrollArea* box : Boxes()) {
      box->setFocus();
      if (c.select_from >= 0) SelectIn(box, c.select_from, c.select_to);
      QMimeData mime;
      mime.setText(c.dropped);
      const QPoint p = PointIn(c.at);
      const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
      QDragEnterEvent enter(p, actions, &mime, Qt::LeftButton, {});
      QApplication::sendEvent(box->viewport(), &enter);
      EXPECT_TRUE(enter.isAccepted()) << c.what;
      QDragMoveEvent move(p, actions, &mime, Qt::LeftButton, {});
      QApplication::sendEvent(box->viewport(), &move);
      QDropEvent drop(p, actions, &mime, Qt::LeftButton, {});
      QApplication::sendEvent(box->viewport(), &drop);
      EXPECT_TRUE(drop.isAccepted()) << c.what;
      // Undone before the state is read, so this case compares what undo leaves.
      if (c.undo) QTest::keyClick(box, Qt::Key_Z, kCtrl);
      states.push_back(StateOf(box));
    }
    EXPECT_EQ(states[0], states[1]) << c.what;
    // Equal states alone would also pass if neither box had taken the text.
    if (!c.undo) {
      EXPECT_NE(states[0].text, QString("one\ntwo three")) << c.what << ": the text dropped in";
    }
  }
}

TEST_F(MemoDragBesideQt, NoTextNoDrop) {
  Start({"one"});
  for (QAbstractScrollArea* box : Boxes()) {
    QMimeData mime;
    // The bytes are there but under no text type, so hasText() is false for them.
    mime.setData("application/octet-stream", "xy");
    QDragEnterEvent enter(PointIn(1), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted()) << box->metaObject()->className();
  }
}

// Held above or below the box, a selection goes on growing and the view scrolls with it, though
// the pointer does not move.
TEST_F(MemoDragBesideQt, ASelectionHeldBeyondTheBoxScrollsIt) {
  // The events go to the window, not to a box, so that Qt picks the widget under the press and
  // keeps sending it the moves made outside it.
  QWindow* window = window_.windowHandle();
  for (const bool up : {true, false}) {
    Start(Numbers(40));
    std::vector<State> states;
    for (QAbstractScrollArea* box : Boxes()) {
      box->setFocus();
      if (up) QTest::keyClick(box, Qt::Key_End, kCtrl);
      const QRect rows = box->viewport()->rect();
      const QPoint press = InWindow(box, QPoint(rows.left() + 2, rows.center().y()));
      const QPoint beyond = up ? InWindow(box, QPoint(rows.left() + 2, -10))
                               : InWindow(box, QPoint(rows.left() + 2, rows.bottom() + 10));
      QTest::mousePress(window, Qt::LeftButton, {}, press);
      QTest::mouseMove(window, press + QPoint(0, up ? -5 : 5));
      // The cursor is placed as well as the move sent: scrolling while the pointer rests gets no
      // further event and can ask QCursor for its place.
      QCursor::setPos(window->mapToGlobal(beyond));
      QTest::mouseMove(window, beyond);
      // The whole way to the first or the last line, one row after another.
      const auto reached = [&] {
        const State s = StateOf(box);
        // Down is done when the caret is on the last line. For 1 to 40 that line starts at 9 * 2 +
        // 30 * 3 = 108.
        return up ? s.caret == 0 : s.caret >= s.text.lastIndexOf('\n') + 1;
      };
      EXPECT_TRUE(QTest::qWaitFor(reached, 60000)) << (up ? "up" : "down");
      QTest::mouseRelease(window, Qt::LeftButton, {}, beyond);
      states.push_back(StateOf(box));
    }
    EXPECT_EQ(states[0], states[1]) << (up ? "up" : "down");
  }
}

// Text from another program held at the bottom edge of the box scrolls it to the end; dropped
// there, it goes in where the pointer is.
TEST_F(MemoDragBesideQt, TextHeldAtTheBottomEdgeScrollsTheBox) {
  Start(Numbers(40));
  std::vector<State> states;
  for (QAbstractScrollArea* box : Boxes()) {
    box->setFocus();
    QMimeData mime;
    mime.setText("xy");
    // Two pixels above the bottom: still inside the viewport, so this is a drag over the box and
    // not beyond it.
    const QPoint edge(box->viewport()->width() / 2, box->viewport()->height() - 2);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(edge, actions, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &enter);
    // A single move is sent; the rest of the scrolling has to come from the box while the wait
    // below handles events.
    QDragMoveEvent move(edge, actions, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &move);
    // Counts lines from 0, so 39 is the one that reads 40. The cast gives both returns the same
    // type, as a lambda without a stated return type needs.
    const auto line_at_edge = [&] {
      if (box == memo_) return memo_->Store().LineOf(memo_->PositionAt(edge));
      return static_cast<std::ptrdiff_t>(qt_->cursorForPosition(edge).blockNumber());
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return line_at_edge() == 39; }, 60000))
        << box->metaObject()->className() << " shows line " << line_at_edge();
    // The line at the edge holds only "40", far shorter than half the box, so the drop falls
    // behind it and the text ends in "xy".
    QDropEvent drop(edge, actions, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(box->viewport(), &drop);
    states.push_back(StateOf(box));
  }
  EXPECT_EQ(states[0], states[1]);
  EXPECT_TRUE(states[0].text.endsWith("xy")) << states[0].text.right(10).toStdString();
}

}  // namespace
