// The main window as the description builds it, and its two buttons wired to their commands,
// seen through what the commands leave: the value list, the chart, the result file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QScrollBar>
#include <QTest>

#include <memory>

#include "mainwindow/form1.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "platform/widgets/qt/image.h"
#include "platform/widgets/qt/memo/memo.h"
#include "tests/support/temp_dir.h"

namespace {

// Where the description puts each control, in the window's client coordinates.
struct Placed {
  const char* name;
  QRect rect;
};
// The names are the widgets' object names, by which Control() finds them.
const Placed kDesigned[] = {
    {"Nakresli_graf", QRect(16, 8, 152, 25)},
    {"Memo1", QRect(16, 40, 176, 392)},
    {"Image1", QRect(209, 39, 615, 393)},
    {"Button1", QRect(214, 9, 117, 24)},
};

// Runs the real form in a directory of its own. The commands leave their marks in three places,
// the list, the chart and the result file, and the tests read those to tell which command ran, or
// that neither did.
class MainWindow : public testing::Test {
 protected:
  // The buttons run their commands: they get a value file to read.
  void SetUp() override {
    // These values give the results expected below: 5 + 7 + 10 = 22 for the sum, and 22 / 3 = 7.33
    // for the mean, which the result file shows as 7.
    dir_.Write("subor.txt", "5\r\n7\r\n10\r\n");
    // The form is handed no path, so the working directory is what leads its commands to this
    // file; it has to be set before a button is pressed.
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    form_ = std::make_unique<TForm1>();
    // The tests reach the widgets through the form's fields, which this binds.
    ReadFormDescription(*form_, TForm1::Class());
    form_->Window().show();
    form_->Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_->Window()));
  }

  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), key, modifiers);
  }
  QWidget* Control(const char* name) const { return form_->Window().findChild<QWidget*>(name); }
  // Neither command has run: the list is as the description left it, no chart, no result file.
  bool NothingRan() const {
    // Starts true, so the file counts as absent only when ReadFileBytes has said so.
    bool result_exists = true;
    ReadFileBytes(dir_.File("vistup.txt"), &result_exists);
    return WidgetOf(*form_->Memo1).Text() == "Memo1" &&
           WidgetOf(*form_->Image1).Surface() == nullptr && !result_exists;
  }

  // Declared before form_ and so destroyed after it: the directory outlives the form that works in
  // it.
  TempDir dir_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(MainWindow, ControlsStandWhereTheDescriptionPutsThem) {
  EXPECT_EQ(form_->Window().geometry(), QRect(305, 133, 841, 441));
  EXPECT_EQ(form_->Window().windowTitle(), "Form1");
  for (const Placed& p : kDesigned) {
    ASSERT_NE(Control(p.name), nullptr) << p.name;
    EXPECT_EQ(Control(p.name)->geometry(), p.rect) << p.name;
  }
  // A widget found by name must be the very one the form's field is bound to.
  EXPECT_EQ(Control("Nakresli_graf"), &WidgetOf(*form_->Nakresli_graf));
  EXPECT_EQ(Control("Memo1"), &WidgetOf(*form_->Memo1));
  EXPECT_EQ(Control("Image1"), &WidgetOf(*form_->Image1));
  EXPECT_EQ(Control("Button1"), &WidgetOf(*form_->Button1));
  EXPECT_EQ(WidgetOf(*form_->Nakresli_graf).text(), "Nakresli_graf");
  EXPECT_EQ(WidgetOf(*form_->Button1).text(), "Button1");
  EXPECT_EQ(WidgetOf(*form_->Memo1).Text(), "Memo1");
  // geometry() is relative to the parent, so the rectangles above are window coordinates only if
  // the parent is the window.
  for (const Placed& p : kDesigned) EXPECT_EQ(Control(p.name)->parentWidget(), &form_->Window());
}

TEST_F(MainWindow, KeepsThePlatformDefaultsTheDescriptionDoesNotStore) {
  const Qt::WindowFlags flags = form_->Window().windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  // Qt's own values for no limit: nothing has fixed the size.
  EXPECT_EQ(form_->Window().minimumSize(), QSize(0, 0));
  EXPECT_EQ(form_->Window().maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  for (TButtonWidget* b : {&WidgetOf(*form_->Nakresli_graf), &WidgetOf(*form_->Button1)}) {
    // In a dialog Qt lets such a button take an Enter pressed elsewhere; these must act on their
    // own keys only.
    EXPECT_FALSE(b->isDefault());
    EXPECT_FALSE(b->autoDefault());
    EXPECT_TRUE(b->focusPolicy() & Qt::TabFocus);
  }
  // Tab leaves the text box and types nothing; other keys type into it.
  WidgetOf(*form_->Memo1).setFocus();
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), &WidgetOf(*form_->Button1));
  EXPECT_EQ(WidgetOf(*form_->Memo1).Text(), "Memo1");
  WidgetOf(*form_->Memo1).setFocus();
  Key(Qt::Key_X);
  // The caret still stands at 0, so the letter goes in front.
  EXPECT_EQ(WidgetOf(*form_->Memo1).Text(), "xMemo1");
  // A line longer than the box wraps at its width.
  const QString word(200, u'w');
  // Two hundred letters without a space cannot fit on one row of a box 176 pixels wide, so the
  // break has to fall inside the word. Position 200 is the place after the last letter.
  WidgetOf(*form_->Memo1).Replace(0, WidgetOf(*form_->Memo1).Length(), word);
  const QRect first = WidgetOf(*form_->Memo1).PositionRect(0),
              last = WidgetOf(*form_->Memo1).PositionRect(200);
  EXPECT_GT(last.top(), first.top());
  EXPECT_LT(last.right(), WidgetOf(*form_->Memo1).viewport()->width());
  EXPECT_FALSE(WidgetOf(*form_->Memo1).verticalScrollBar()->isVisible());
  EXPECT_FALSE(WidgetOf(*form_->Memo1).horizontalScrollBar()->isVisible());
  EXPECT_NE(WidgetOf(*form_->Memo1).frameShape(), QFrame::NoFrame);
  EXPECT_EQ(WidgetOf(*form_->Image1).focusPolicy(), Qt::NoFocus);
}

TEST_F(MainWindow, ShowsTheProgramIcon) {
  const QIcon icon = form_->Window().windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int n : {16, 32, 48, 64, 128, 256})
    EXPECT_EQ(icon.pixmap(QSize(n, n)).size(), QSize(n, n)) << n;
  // The window system is handed only the sizes it draws.
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
}

TEST_F(MainWindow, ImagePaintsNothingBeforeItsFirstChart) {
  const QImage shot = form_->Window().grab().toImage();
  const QColor background = form_->Window().palette().color(QPalette::Window);
  // The image's first pixel, one inside it, and its last: 209 + 615 - 1 = 823 and 39 + 393 - 1 =
  // 431.
  for (const QPoint p : {QPoint(209, 39), QPoint(500, 200), QPoint(823, 431)})
    EXPECT_EQ(shot.pixelColor(p).rgb(), background.rgb()) << p.x() << "," << p.y();
}

TEST_F(MainWindow, FocusStartsOnNakresliGrafAndTabCyclesBothWays) {
  EXPECT_EQ(Focus(), &WidgetOf(*form_->Nakresli_graf));
  // Once round the three controls and one step more, so that the way back starts from Memo1 and
  // also crosses the wrap, from Nakresli_graf to Button1.
  const QWidget* forward[] = {&WidgetOf(*form_->Memo1), &WidgetOf(*form_->Button1),
                              &WidgetOf(*form_->Nakresli_graf), &WidgetOf(*form_->Memo1)};
  for (const QWidget* next : forward) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), next);
  }
  const QWidget* backward[] = {&WidgetOf(*form_->Nakresli_graf), &WidgetOf(*form_->Button1),
                               &WidgetOf(*form_->Memo1)};
  for (const QWidget* next : backward) {
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focus(), next);
  }
  EXPECT_TRUE(NothingRan());
}

TEST_F(MainWindow, EnterInTheTextBoxBreaksTheLineAndArrowsMoveTheCaret) {
  WidgetOf(*form_->Memo1).setFocus();
  Key(Qt::Key_End, Qt::ControlModifier);
  Key(Qt::Key_Return);
  QTest::keyClicks(&WidgetOf(*form_->Memo1), "typed");
  Key(Qt::Key_Left);
  EXPECT_EQ(Focus(), &WidgetOf(*form_->Memo1));
  EXPECT_EQ(WidgetOf(*form_->Memo1).Text(), "Memo1\ntyped");
  // The text has 5 + 1 + 5 = 11 characters; Left moves the caret from 11 to 10.
  EXPECT_EQ(WidgetOf(*form_->Memo1).CaretPosition(), 10);
  EXPECT_EQ(WidgetOf(*form_->Image1).Surface(), nullptr)
      << "Enter in the text box ran the bar chart";
}

TEST_F(MainWindow, EscapeDoesNothingAnywhere) {
  for (QWidget* w : {static_cast<QWidget*>(&WidgetOf(*form_->Nakresli_graf)),
                     static_cast<QWidget*>(&WidgetOf(*form_->Memo1)),
                     static_cast<QWidget*>(&WidgetOf(*form_->Button1))}) {
    w->setFocus();
    Key(Qt::Key_Escape);
    EXPECT_EQ(Focus(), w);
    EXPECT_TRUE(form_->Window().isVisible());
  }
  EXPECT_TRUE(NothingRan());
}

TEST_F(MainWindow, ResizingMovesNothing) {
  // Larger than the design, smaller than the controls need, and next to nothing.
  for (const QSize size : {QSize(1200, 800), QSize(300, 150), QSize(1, 1)}) {
    form_->Window().resize(size);
    // Lets pending resize and layout events run, or the check could pass before anything had a
    // chance to move.
    QApplication::processEvents();
    for (const Placed& p : kDesigned)
      EXPECT_EQ(Control(p.name)->geometry(), p.rect) << p.name << " at " << size.width();
  }
}

TEST_F(MainWindow, EachButtonRunsItsOwnCommand) {
  QTest::mouseClick(&WidgetOf(*form_->Button1), Qt::RightButton);
  EXPECT_TRUE(NothingRan()) << "a right click ran a command";

  QTest::mouseClick(&WidgetOf(*form_->Button1), Qt::LeftButton);
  EXPECT_EQ(ReadFileBytes(dir_.File("vistup.txt")), "priemer je: 7\r\nsucet je: 22\r\n");
  EXPECT_EQ(WidgetOf(*form_->Memo1).Text(), "Memo1") << "Button1 ran the bar chart";
  EXPECT_EQ(WidgetOf(*form_->Image1).Surface(), nullptr) << "Button1 ran the bar chart";

  // Removed so that finding the file again below would mean the other button wrote it.
  std::remove(dir_.File("vistup.txt").c_str());
  QTest::mouseClick(&WidgetOf(*form_->Nakresli_graf), Qt::LeftButton);
  // The values are added after the text already there, one to a line, each line closed by a break.
  EXPECT_EQ(WidgetOf(*form_->Memo1).Text(), "Memo1\n5\n7\n10\n");
  EXPECT_NE(WidgetOf(*form_->Image1).Surface(), nullptr);
  bool result_exists = true;
  ReadFileBytes(dir_.File("vistup.txt"), &result_exists);
  EXPECT_FALSE(result_exists) << "Nakresli_graf ran the statistics command";
}

TEST_F(MainWindow, KeysOnTheFocusedButtonsRunTheirCommands) {
  EXPECT_EQ(Focus(), &WidgetOf(*form_->Nakresli_graf));
  Key(Qt::Key_Space);
  EXPECT_EQ(WidgetOf(*form_->Memo1).Text(), "Memo1\n5\n7\n10\n");
  WidgetOf(*form_->Button1).setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(ReadFileBytes(dir_.File("vistup.txt")), "priemer je: 7\r\nsucet je: 22\r\n");
}

}  // namespace
