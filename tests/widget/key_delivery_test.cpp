// How keys reach push buttons and move the focus, on a window of the test's own that counts the
// clicks its handlers get.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/widgets/button.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "platform/widgets/qt/memo/memo.h"

namespace {

// Counts the clicks of its two buttons apart, so that a test can tell which handler ran; Clicks()
// is for the tests where neither may.
class TKeysForm : public TForm {
 public:
  TButton* First = nullptr;
  TMemo* Notes = nullptr;
  TButton* Second = nullptr;
  int first_clicks = 0;
  int second_clicks = 0;
  void FirstClick(TObject*) { ++first_clicks; }
  void SecondClick(TObject*) { ++second_clicks; }
  int Clicks() const { return first_clicks + second_clicks; }
};

const TFieldEntry kFields[] = {
    {"First", &TButton::Class, &BindField<TKeysForm, TButton, &TKeysForm::First>},
    {"Notes", &TMemo::Class, &BindField<TKeysForm, TMemo, &TKeysForm::Notes>},
    {"Second", &TButton::Class, &BindField<TKeysForm, TButton, &TKeysForm::Second>},
};
const TMethodEntry kMethods[] = {
    {"FirstClick", &CallMethod<TKeysForm, &TKeysForm::FirstClick>},
    {"SecondClick", &CallMethod<TKeysForm, &TKeysForm::SecondClick>},
};
const TFormClass kClass = {"TKeysForm", kFields, kMethods};

// The description sets no Top, so Left alone keeps the controls apart: with a width of 80, those
// at 10, 100 and 200 end at 90, 180 and 280, inside the window of 300. A null on_click leaves the
// OnClick property out, as for the memo.
StreamComponent Control(const char* cls, const char* name, int left, int tab_order,
                        const char* on_click) {
  StreamComponent c{cls,
                    name,
                    {{"Left", StreamValue::Integer(left)},
                     {"Width", StreamValue::Integer(80)},
                     {"Height", StreamValue::Integer(25)},
                     {"TabOrder", StreamValue::Integer(tab_order)}},
                    {}};
  if (on_click != nullptr) c.properties.push_back({"OnClick", StreamValue::Ident(on_click)});
  return c;
}

class KeyDelivery : public testing::Test {
 protected:
  void SetUp() override {
    // Created in another order than the tab order, which the focus must follow.
    const StreamComponent description{"TKeysForm",
                                      "KeysForm",
                                      {{"Caption", StreamValue::String("Keys")}},
                                      {Control("TButton", "Second", 200, 2, "SecondClick"),
                                       Control("TButton", "First", 10, 0, "FirstClick"),
                                       Control("TMemo", "Notes", 100, 1, nullptr)}};
    ApplyFormDescription(form_, kClass, EncodeComponentStream(description));
    form_.Window().resize(300, 100);
    form_.Window().show();
    form_.Window().activateWindow();
    // Qt gives keyboard focus only in an active window, and the tests start from Focus(). A
    // failure here keeps the test body from running.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form_.Window()));
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent to the widget focused at this moment, so a run of keys follows the focus as it moves.
    // There must be one.
    QTest::keyClick(Focus(), key, modifiers);
  }

  TKeysForm form_;
};

TEST_F(KeyDelivery, TheFirstInTabOrderHasTheFocusAndTabCyclesBothWays) {
  EXPECT_EQ(Focus(), &WidgetOf(*form_.First));
  // First has tab order 0, Notes 1 and Second 2, so the third Tab wraps round to First.
  const QWidget* forward[] = {&WidgetOf(*form_.Notes), &WidgetOf(*form_.Second),
                              &WidgetOf(*form_.First)};
  for (const QWidget* next : forward) {
    Key(Qt::Key_Tab);
    EXPECT_EQ(Focus(), next);
  }
  // Qt reports Shift+Tab as Key_Backtab. From First it wraps the other way, to Second.
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), &WidgetOf(*form_.Second));
  EXPECT_EQ(form_.Clicks(), 0);
}

TEST_F(KeyDelivery, EnterAndSpaceRunAButtonWhenReleased) {
  int expected = 0;
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    // Press and release are sent apart so that the count can be read in between: it must still be
    // the old one.
    QTest::keyPress(&WidgetOf(*form_.First), key);
    EXPECT_EQ(form_.first_clicks, expected) << "ran on press of key " << key;
    QTest::keyRelease(&WidgetOf(*form_.First), key);
    EXPECT_EQ(form_.first_clicks, ++expected) << "key " << key;
  }
  WidgetOf(*form_.Second).setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(form_.second_clicks, 1);
  // Still 3 from the loop above: the Return went to Second, which has the focus.
  EXPECT_EQ(form_.first_clicks, expected);
}

TEST_F(KeyDelivery, EnterWithAnotherKeyHeldRunsNothing) {
  for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
    Key(Qt::Key_Return, m);
  EXPECT_EQ(form_.Clicks(), 0);
}

TEST_F(KeyDelivery, FocusLostWhileEnterIsDownRunsNothing) {
  ASSERT_EQ(Focus(), &WidgetOf(*form_.First));
  QTest::keyPress(&WidgetOf(*form_.First), Qt::Key_Return);
  WidgetOf(*form_.Second).setFocus();
  // The release goes to Second, where the focus now is, so First gets no release and has to give
  // up its pressed state on losing the focus.
  QTest::keyRelease(&WidgetOf(*form_.Second), Qt::Key_Return);
  EXPECT_EQ(form_.Clicks(), 0);
  EXPECT_FALSE(WidgetOf(*form_.First).isDown());
}

TEST_F(KeyDelivery, ArrowsOnAButtonWalkTheTabOrder) {
  // Right and Down step forward, Left and Up back, and both ends wrap: Right on Second (2) leads
  // to First (0), Left on First to Second.
  const struct {
    Qt::Key key;
    QWidget* from;
    QWidget* to;
  } cases[] = {
      {Qt::Key_Right, &WidgetOf(*form_.First), &WidgetOf(*form_.Notes)},
      {Qt::Key_Down, &WidgetOf(*form_.First), &WidgetOf(*form_.Notes)},
      {Qt::Key_Right, &WidgetOf(*form_.Second), &WidgetOf(*form_.First)},
      {Qt::Key_Left, &WidgetOf(*form_.First), &WidgetOf(*form_.Second)},
      {Qt::Key_Up, &WidgetOf(*form_.First), &WidgetOf(*form_.Second)},
      {Qt::Key_Left, &WidgetOf(*form_.Second), &WidgetOf(*form_.Notes)},
  };
  for (const auto& c : cases) {
    // Set for each case, so that a wrong step in one does not shift the start of the next.
    c.from->setFocus();
    Key(c.key);
    EXPECT_EQ(Focus(), c.to) << "key " << c.key << " from " << c.from->objectName().toStdString();
  }
  WidgetOf(*form_.First).setFocus();
  Key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), &WidgetOf(*form_.First));
  EXPECT_EQ(form_.Clicks(), 0);
}

TEST_F(KeyDelivery, EnterInTheTextBoxRunsNoButton) {
  WidgetOf(*form_.Notes).setFocus();
  Key(Qt::Key_Return);
  EXPECT_EQ(Focus(), &WidgetOf(*form_.Notes));
  EXPECT_EQ(form_.Clicks(), 0);
}

TEST_F(KeyDelivery, MouseClicksReachTheirHandlers) {
  QTest::mouseClick(&WidgetOf(*form_.First), Qt::LeftButton);
  QTest::mouseClick(&WidgetOf(*form_.Second), Qt::LeftButton);
  // The right button must not count: second_clicks stays at the 1 from the left click.
  QTest::mouseClick(&WidgetOf(*form_.Second), Qt::RightButton);
  EXPECT_EQ(form_.first_clicks, 1);
  EXPECT_EQ(form_.second_clicks, 1);
}

}  // namespace
