/*
 * Drives the real window by clicks and compares its chart, pixel by pixel, with a picture computed
 * here. A BarChart test writes the value file, clicks, sets expected_ and then checks the surface
 * and the list, in that order. CanvasRules checks single drawing calls on an 8 by 6 surface turned
 * into text. ImageRepaint collects paint events to check that a drawing repaints just the area it
 * changed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mainwindow/form1.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/qt/accessibility.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "platform/widgets/qt/image.h"
#include "platform/widgets/qt/memo/memo.h"
#include "tests/support/lock_holder.h"
#include "tests/support/temp_dir.h"
#include "tests/widget/dialog_probe.h"

namespace {

// The size the chart surface must have, in pixels. Bar 29 ends at x = 609 and bar 30 would start
// at 620, past the last column 614, so 30 bars fit.
constexpr int kW = 615, kH = 393;

// A drawing that fills the rectangle with the brush.
std::function<void(TCanvas&)> Fill(TRect rect) {
  return [rect](TCanvas& c) { c.FillRect(rect); };
}

// The chart as it must look: white, with bar k of value v over 20+20k <= x <= 29+20k and
// H-v <= y <= H-1, as far as it lies on the surface.
QImage Expected(const std::vector<int>& values) {
  QImage img(kW, kH, QImage::Format_RGB32);
  img.fill(Qt::white);
  for (size_t k = 0; k < values.size(); ++k) {
    // Value 7 in slot 1 sets x from 40 to 49 and y from 386 to 392, seven rows. For 1000, kH - v
    // is -607, which max raises to 0; for -5 it is 398, below the last row, so nothing is set.
    for (int x = 20 + 20 * static_cast<int>(k); x <= 29 + 20 * static_cast<int>(k) && x < kW; ++x)
      for (int y = std::max(0, kH - values[k]); y <= kH - 1; ++y) img.setPixel(x, y, qRgb(0, 0, 0));
  }
  return img;
}

// "" when equal, else where the first difference is.
std::string Compare(const QImage& actual, const QImage& expected) {
  // Sizes are compared first, so that the loops below read inside both images.
  if (actual.size() != expected.size()) return "size differs";
  // The masks drop the alpha byte, so only red, green and blue count.
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      if ((actual.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF))
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + " is " +
               QString::number(actual.pixel(x, y) & 0xFFFFFF, 16).toStdString();
  return "";
}

class BarChart : public testing::Test {
 protected:
  void SetUp() override {
    // The value file is written to this directory, so it becomes the current one before the window
    // exists, and relative file names lead there.
    ASSERT_EQ(chdir(dir_.path().c_str()), 0);
    // The window is built here, not by the application, so the tools' view of it is installed
    // here.
    InstallAccessibility();
    form_ = std::make_unique<TForm1>();
    ReadFormDescription(*form_, TForm1::Class());
    form_->Window().show();
  }
  void Values(const std::string& bytes) { dir_.Write("subor.txt", bytes); }
  // Clicks Nakresli_graf; a dialog, if one opens, is answered with OK and returned.
  DialogSeen Click(std::function<void()> while_open = {}) {
    // The watcher writes into seen, so seen is declared first and outlives it. When no dialog
    // opens, the watcher is destroyed unused on return and seen.shown stays false.
    DialogSeen seen;
    const auto answering = AnswerNextDialog(Answer::Ok, seen, std::move(while_open));
    WidgetOf(*form_->Nakresli_graf).click();
    return seen;
  }
  // Surface() is null until the first run, so a test must click before calling this. It must also
  // set expected_, which starts as an image without a size and would differ from any surface.
  std::string Chart() { return Compare(*WidgetOf(*form_->Image1).Surface(), expected_); }
  QString Lines() { return WidgetOf(*form_->Memo1).Text(); }

  // Declared before form_ and so destroyed after it: the directory outlives the window that works
  // in it.
  TempDir dir_;
  std::unique_ptr<TForm1> form_;
  QImage expected_;
};

TEST_F(BarChart, DrawsOneBarPerValue) {
  // 4294967301 is 2^32 + 5, and 5 is expected, the low 32 bits; $1F is hexadecimal for 31. In the
  // last case 0x1A ends the input, so the 5 behind it counts for nothing. Its literal is split
  // because "\x1a5" would be read as one longer escape.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<int> bars;
    QString lines;
  } cases[] = {
      {"5, 7, 10", "5\r\n7\r\n10\r\n", {5, 7, 10}, "5\n7\n10\n"},
      {"1: one row", "1\r\n", {1}, "1\n"},
      {"0 leaves its slot empty", "0\r\n5\r\n", {0, 5}, "0\n5\n"},
      {"a negative value draws nothing", "-5\r\n", {-5}, "-5\n"},
      {"393 and more: full height", "393\r\n1000\r\n", {393, 1000}, "393\n1000\n"},
      {"the stored value is listed", "$1F\r\n4294967301\r\n+7\r\n", {31, 5, 7}, "31\n5\n7\n"},
      {"an empty file", "", {}, ""},
      {"0x1A first",
       "\x1a"
       "5\r\n",
       {},
       ""},
  };
  for (const auto& c : cases) {
    // The cases share one window and its list keeps growing, so each expectation builds on the
    // text found before the click.
    const QString before = Lines();
    Values(c.bytes);
    EXPECT_FALSE(Click().shown) << c.what;
    expected_ = Expected(c.bars);
    EXPECT_EQ(Chart(), "") << c.what;
    // The first case finds "Memo1" without a line end, so a "\n" is expected ahead of its values;
    // later cases find a text that already ends in one.
    EXPECT_EQ(Lines(), before + (before.endsWith('\n') ? "" : "\n") + c.lines) << c.what;
  }
}

// What assistive tools are told of Image1: its name, and the rectangles the last chart left on it.
TEST_F(BarChart, TheImageIsDescribedByWhatTheLastChartDrew) {
  // Fetched once and asked again after each click, so its answers must follow the surface as it
  // changes.
  QAccessibleInterface* image = QAccessible::queryAccessibleInterface(&WidgetOf(*form_->Image1));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->role(), QAccessible::Graphic);
  EXPECT_EQ(image->text(QAccessible::Name), "Image1");
  EXPECT_EQ(image->text(QAccessible::Description), "") << "nothing is drawn before the first chart";
  std::string thirty_one;
  for (int i = 1; i <= 31; ++i) thirty_one += std::to_string(i) + "\r\n";
  // Only rectangles that reach the surface count: 0 and -5 add none, and of 31 bars the last would
  // start at x = 620. In the failing case the bar for 8 is drawn before the bad line is met.
  const struct {
    const char* what;
    std::string bytes;
    bool fails;
    QString description;
  } cases[] = {
      {"5, 7, 10", "5\r\n7\r\n10\r\n", false, "3 rectangles"},
      {"one value", "1\r\n", false, "1 rectangle"},
      {"0 draws nothing", "0\r\n5\r\n", false, "1 rectangle"},
      {"a negative value draws nothing", "-5\r\n", false, "no rectangles"},
      {"the 31st bar is off the surface", thirty_one, false, "30 rectangles"},
      {"an empty file", "", false, "no rectangles"},
      {"a failure keeps what was drawn", "8\r\n5abc\r\n", true, "1 rectangle"},
  };
  for (const auto& c : cases) {
    Values(c.bytes);
    EXPECT_EQ(Click().shown, c.fails) << c.what;
    EXPECT_EQ(image->text(QAccessible::Description), c.description) << c.what;
  }
  // The last case left a malformed file, which brings up a dialog too. If the removal failed
  // unnoticed, the next check would pass for the wrong reason.
  ASSERT_EQ(std::remove(dir_.File("subor.txt").c_str()), 0);
  EXPECT_TRUE(Click().shown);
  EXPECT_EQ(image->text(QAccessible::Description), "no rectangles") << "cleared, then no file";
}

TEST_F(BarChart, ControlsAreNamedByTheirCaptionsOrTheirNames) {
  const std::pair<QWidget*, QString> controls[] = {
      {&WidgetOf(*form_->Nakresli_graf), "Nakresli_graf"},
      {&WidgetOf(*form_->Button1), "Button1"},
      {&WidgetOf(*form_->Memo1), "Memo1"},
      {&WidgetOf(*form_->Image1), "Image1"}};
  for (const auto& [widget, name] : controls) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(a, nullptr) << name.toStdString();
    EXPECT_EQ(a->text(QAccessible::Name), name);
  }
  // In a Qt button text "&" marks the shortcut letter and is not shown, so the name must come
  // without it.
  WidgetOf(*form_->Button1).setText("Sum &up");
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(&WidgetOf(*form_->Button1))->text(QAccessible::Name),
      "Sum up")
      << "a button is named by its caption";
}

TEST_F(BarChart, FromThe31stValueOnBarsAreListedButNotDrawn) {
  std::string bytes;
  std::vector<int> bars;
  for (int i = 1; i <= 31; ++i) {
    bytes += std::to_string(i) + "\r\n";
    bars.push_back(i);
  }
  Values(bytes);
  Click();
  expected_ = Expected(bars);
  EXPECT_EQ(Chart(), "");
  const QImage& s = *WidgetOf(*form_->Image1).Surface();
  // Columns 610 to 614 lie between the end of bar 29 and the right edge, where a squeezed or
  // shifted 31st bar would show.
  for (int x = 610; x < kW; ++x) EXPECT_EQ(s.pixel(x, kH - 1) & 0xFFFFFF, 0xFFFFFFu) << x;
  // The initial "Memo1", the 31 values, and the empty line after the last line end.
  EXPECT_EQ(WidgetOf(*form_->Memo1).LineCount(), 1 + 31 + 1);
}

TEST_F(BarChart, ASecondRunLeavesNoBarOfTheFirst) {
  Values("50\r\n60\r\n70\r\n");
  Click();
  // The first bar shrinks from 50 rows to 5 and slots 1 and 2 become empty, so both a bar left too
  // tall and one left standing would be noticed.
  Values("5\r\n");
  Click();
  expected_ = Expected({5});
  EXPECT_EQ(Chart(), "");
}

TEST_F(BarChart, TheListGrowsRunAfterRun) {
  Values("5\r\n7\r\n");
  Click();
  Click();
  EXPECT_EQ(Lines(), "Memo1\n5\n7\n5\n7\n");
}

TEST_F(BarChart, ALineGoesOnALineOfItsOwnAtTheEndWhereverTheCaretIs) {
  // Text typed at the end gives "Memo1typed" with no line end. The caret then goes to the start
  // and two steps right, to position 2, where the run must leave it although it adds lines at the
  // end.
  WidgetOf(*form_->Memo1).setFocus();
  QTest::keyClick(&WidgetOf(*form_->Memo1), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(&WidgetOf(*form_->Memo1), "typed");
  QTest::keyClick(&WidgetOf(*form_->Memo1), Qt::Key_Home, Qt::ControlModifier);
  QTest::keyClick(&WidgetOf(*form_->Memo1), Qt::Key_Right);
  QTest::keyClick(&WidgetOf(*form_->Memo1), Qt::Key_Right);
  Values("5\r\n");
  Click();
  EXPECT_EQ(Lines(), "Memo1typed\n5\n");
  EXPECT_EQ(WidgetOf(*form_->Memo1).CaretPosition(), 2);
}

TEST_F(BarChart, TheSurfaceIsMadeAtTheFirstRunWithTheControlsSize) {
  EXPECT_EQ(WidgetOf(*form_->Image1).Surface(), nullptr) << "a picture before the first run";
  Values("5\r\n");
  Click();
  const QImage* s = WidgetOf(*form_->Image1).Surface();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->size(), QSize(kW, kH));
  EXPECT_FALSE(s->hasAlphaChannel());
  Click();
  EXPECT_EQ(WidgetOf(*form_->Image1).Surface(), s) << "the same surface for the rest of the run";
}

TEST_F(BarChart, TheChartIsPaintedPixelForPixelAtTheImagesCorner) {
  Values("5\r\n7\r\n10\r\n");
  Click();
  // Lets pending events be handled before the window is captured; the same is done after the
  // resize.
  QApplication::processEvents();
  const QImage shot = form_->Window().grab().toImage();
  // Image1's top left corner is at 209, 39 in the window, so the copy holds just the chart and a
  // shift of one pixel would be a difference. This counts on one image pixel per window pixel.
  const QImage part = shot.copy(209, 39, kW, kH);
  EXPECT_EQ(Compare(part, Expected({5, 7, 10})), "");
  form_->Window().resize(1200, 800);
  QApplication::processEvents();
  EXPECT_EQ(Compare(form_->Window().grab().toImage().copy(209, 39, kW, kH), Expected({5, 7, 10})),
            "")
      << "resizing changed the chart";
}

TEST_F(BarChart, AMissingValueFileLeavesTheSurfaceWhite) {
  Values("5\r\n");
  Click();
  // The first run left a bar, so a white chart afterwards shows that the surface is cleared even
  // when there is no file to read.
  std::remove(dir_.File("subor.txt").c_str());
  const QString before = Lines();
  const DialogSeen seen = Click();
  EXPECT_TRUE(seen.shown);
  // Only the start is compared, because the dialog adds its own instructions after the message.
  EXPECT_EQ(seen.text.substr(0, 15), "File not found.");
  expected_ = Expected({});
  EXPECT_EQ(Chart(), "");
  EXPECT_EQ(Lines(), before);
}

TEST_F(BarChart, AMalformedThirdLineKeepsTheFirstTwoBarsAndLines) {
  // The run stops at the third line, so the 10 behind it gets no bar although it is well formed.
  Values("5\r\n7\r\n5abc\r\n10\r\n");
  QString behind_the_dialog;
  const DialogSeen seen = Click([&] { behind_the_dialog = WidgetOf(*form_->Memo1).Text(); });
  EXPECT_EQ(seen.text.substr(0, 14), "Invalid input.");
  EXPECT_EQ(behind_the_dialog, "Memo1\n5\n7\n") << "the lines reach the box before the dialog";
  expected_ = Expected({5, 7});
  EXPECT_EQ(Chart(), "");
  EXPECT_TRUE(CanLockNow(dir_.File("subor.txt"))) << "the value file was not released";
}

TEST_F(BarChart, NoSurfaceMeansInvalidOperationBeforeTheFileIsOpened) {
  Values("5\r\n");
  // An image control without an area can have no surface to draw on.
  const QRect designed = WidgetOf(*form_->Image1).geometry();
  WidgetOf(*form_->Image1).setGeometry(designed.x(), designed.y(), 0, 0);
  {
    // With the file locked, the canvas message shows that the surface is asked for before the
    // file. The inner block ends the lock before the retry, which has to open the file.
    LockHolder other(dir_.File("subor.txt"));  // an open would fail with code 5
    const DialogSeen seen = Click();
    EXPECT_EQ(seen.text.substr(0, 30), "Canvas does not allow drawing.");
  }
  EXPECT_EQ(Lines(), "Memo1");
  EXPECT_EQ(WidgetOf(*form_->Image1).Surface(), nullptr);
  WidgetOf(*form_->Image1).setGeometry(designed);
  EXPECT_FALSE(Click().shown) << "the next run tries again";
  expected_ = Expected({5});
  EXPECT_EQ(Chart(), "");
}

TEST_F(BarChart, TheStatisticsCommandChangesNeitherTheListNorTheChart) {
  Values("5\r\n7\r\n10\r\n");
  // Clicked once before there is a chart and once after it, so that neither making a surface nor
  // altering one would go unnoticed.
  WidgetOf(*form_->Button1).click();
  EXPECT_EQ(WidgetOf(*form_->Image1).Surface(), nullptr);
  Click();
  const QString lines = Lines();
  WidgetOf(*form_->Button1).click();
  EXPECT_EQ(Lines(), lines);
  expected_ = Expected({5, 7, 10});
  EXPECT_EQ(Chart(), "");
  // The sum is 5 + 7 + 10 = 22, and the mean, 22 / 3 = 7.33, is expected as 7. Two clicks leave a
  // single pair of lines, so each click writes the file anew.
  EXPECT_EQ(ReadFileBytes(dir_.File("vistup.txt")), "priemer je: 7\r\nsucet je: 22\r\n");
}

// The drawing rules on a surface of its own.
class CanvasRules : public testing::Test {
 protected:
  void SetUp() override {
    // The size comes before Canvas(), because the surface is made with the size the control has
    // then.
    image_.setGeometry(0, 0, 8, 6);
    canvas_ = &image_.Canvas();
    canvas_->Brush.Color = clWhite;
    canvas_->FillRect(image_.ClientRect());
  }
  // Writes the surface as text from the top row down, "#" for a black pixel and "." for any other,
  // with "|" after each row: 54 characters for 8 by 6 pixels.
  std::string Rows() {
    std::string s;
    const QImage& img = *image_.Surface();
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) s += (img.pixel(x, y) & 0xFFFFFF) == 0 ? '#' : '.';
      s += '|';
    }
    return s;
  }
  // image_ is a child widget held by value, so parent_ must be declared first. Members are
  // destroyed in reverse order; a parent that went first would delete its child, which did not
  // come from new.
  QWidget parent_;
  TImageWidget image_{&parent_};
  TCanvas* canvas_ = nullptr;
};

TEST_F(CanvasRules, ANewSurfaceIsBlack) {
  TImageWidget fresh(&parent_);
  fresh.setGeometry(0, 0, 2, 2);
  // Called for its effect: asking for the canvas makes the surface that is read next.
  fresh.Canvas();
  EXPECT_EQ(fresh.Surface()->pixel(1, 1) & 0xFFFFFF, 0u);
}

TEST_F(CanvasRules, RectanglesAndFills) {
  const struct {
    const char* what;
    std::function<void(TCanvas&)> draw;
    const char* rows;
  } cases[] = {
      {"right and bottom edges excluded", [](TCanvas& c) { c.Rectangle(1, 1, 3, 4); },
       "........|.##.....|.##.....|.##.....|........|........|"},
      {"corners in either order", [](TCanvas& c) { c.Rectangle(3, 4, 1, 1); },
       "........|.##.....|.##.....|.##.....|........|........|"},
      {"outline with the pen, inside with the brush",
       [](TCanvas& c) {
         c.Brush.Color = clWhite;
         c.Rectangle(0, 0, 5, 4);
       },
       "#####...|#...#...|#...#...|#####...|........|........|"},
      {"what falls outside is clipped",
       [](TCanvas& c) {
         // Columns 6 and 7 of rows 4 and 5 are all that lies on the surface.
         c.Rectangle(6, 4, 100, 100);
         // Right and bottom edges are excluded, so only pixel 0,0 remains.
         c.Rectangle(-5, -5, 1, 1);
         // The width, 2^32 - 1, does not fit in a 32-bit int, while the bottom edge of -1 keeps
         // the whole rectangle above the surface.
         c.Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, -1);
       },
       "#.......|........|........|........|......##|......##|"},
      {"empty rectangles draw nothing",
       [](TCanvas& c) {
         // The first two have no height or no width. The fill has its corners reversed, which
         // FillRect takes as empty, whereas Rectangle swaps them.
         c.Rectangle(2, 5, 4, 5);
         c.Rectangle(3, 1, 3, 4);
         c.FillRect({4, 4, 2, 2});
       },
       "........|........|........|........|........|........|"},
      {"a fill takes the brush colour", Fill({1, 0, 3, 2}),
       ".##.....|.##.....|........|........|........|........|"},
  };
  for (const auto& c : cases) {
    // The canvas is shared, and a case may leave marks and another brush colour, so both are reset
    // before each drawing.
    canvas_->Brush.Color = clWhite;
    canvas_->FillRect(image_.ClientRect());
    canvas_->Brush.Color = clBlack;
    c.draw(*canvas_);
    EXPECT_EQ(Rows(), c.rows) << c.what;
  }
}

}  // namespace

namespace {

// The rectangles the image control is asked to paint.
class PaintedAreas : public QObject {
 public:
  // Qt drops the filter when this object is destroyed, so each case can have a recorder of its
  // own.
  explicit PaintedAreas(QWidget& w) { w.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(e)->region();
    // False lets the event go on to the control, which still paints itself.
    return false;
  }
  QRegion region;
};

TEST(ImageRepaint, OnlyWhatADrawingChangedIsPaintedAgain) {
  QWidget window;
  window.resize(100, 100);
  TImageWidget image(&window);
  image.setGeometry(10, 10, 60, 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  image.Canvas().Brush.Color = clWhite;
  image.Canvas().FillRect(image.ClientRect());
  // The fill of the whole control is painted now, before a recorder exists; otherwise it would be
  // counted in the first case.
  QApplication::processEvents();

  // Regions are given as x, y, width, height within the control. The bar from 20,40 to 30,35
  // covers y from 35 to 39, hence 20, 35, 10, 5. The one from x = 55 to 65 is cut at the width of
  // 60, which leaves 5 columns.
  const struct {
    const char* what;
    std::function<void(TCanvas&)> draw;
    QRegion painted;
  } cases[] = {
      {"a bar", [](TCanvas& c) { c.Rectangle(20, 40, 30, 35); }, QRegion(20, 35, 10, 5)},
      {"a bar partly off the surface", [](TCanvas& c) { c.Rectangle(55, 40, 65, 0); },
       QRegion(55, 0, 5, 40)},
      {"nothing on the surface", [](TCanvas& c) { c.Rectangle(100, 40, 110, 0); }, QRegion()},
      {"a fill", Fill({1, 2, 4, 6}), QRegion(1, 2, 3, 4)},
  };
  for (const auto& c : cases) {
    PaintedAreas painted(image);
    c.draw(image.Canvas());
    QApplication::processEvents();
    EXPECT_EQ(painted.region, c.painted) << c.what;
  }
}

}  // namespace
