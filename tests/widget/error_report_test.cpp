/*
 * Makes a button's handler fail and checks what is shown and whether the program goes on. The form
 * is built from a description encoded in memory, and its button calls GoClick, which runs the
 * function in the global failure. A test sets that function and arms a watcher before it clicks,
 * because the click returns only after the dialog has been answered. The last test shows
 * TErrorDialog directly, without a form.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>
#include <new>

#include "errors/runtime_errors.h"
#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/error_dialog.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "tests/widget/dialog_probe.h"

namespace {

std::function<void()> failure;

class TFailingForm : public TForm {
 public:
  TButton* Go = nullptr;
  int runs = 0;
  void GoClick(TObject*) {
    // Counted before the failure, since an exception would skip anything after it.
    ++runs;
    failure();
  }
};

// The names in these two tables must match the description in SetUp: "Go" is bound to the member
// and "GoClick" is what its OnClick names.
const TFieldEntry kFields[] = {
    {"Go", &TButton::Class, &BindField<TFailingForm, TButton, &TFailingForm::Go>}};
const TMethodEntry kMethods[] = {{"GoClick", &CallMethod<TFailingForm, &TFailingForm::GoClick>}};
const TFormClass kClass = {"TFailingForm", kFields, kMethods};

// Follows the message, separated from it by an empty line.
const std::string kTail =
    "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

class ErrorReport : public testing::Test {
 protected:
  void SetUp() override {
    form_ = std::make_unique<TFailingForm>();
    const StreamComponent description{
        "TFailingForm",
        "FailingForm",
        {{"Caption", StreamValue::String("Failing")}},
        {{"TButton", "Go", {{"OnClick", StreamValue::Ident("GoClick")}}, {}}}};
    ApplyFormDescription(*form_, kClass, EncodeComponentStream(description));
    form_->Window().show();
  }

  // Clicks Go, with `raise` as what its handler does, and answers the dialog with OK.
  DialogSeen ClickAndAnswerOk(std::function<void()> raise) {
    failure = std::move(raise);
    DialogSeen seen;
    const auto answering = AnswerNextDialog(Answer::Ok, seen);
    WidgetOf(*form_->Go).click();
    return seen;
  }

  std::unique_ptr<TFailingForm> form_;
};

TEST_F(ErrorReport, ShowsTheMessageWithItsFullStopAndBothChoices) {
  // A code without a text of its own is shown as a number of at least three digits, so 64 appears
  // as 064.
  const struct {
    int code;
    const char* shown;
  } cases[] = {
      {2, "File not found."},
      {106, "Invalid input."},
      {5, "Access denied."},
      {150, "Unknown Run-Time error : 150."},
      {64, "Unknown Run-Time error : 064."},
      {200, "Division by zero."},
      {1, "Out of memory."},
  };
  for (const auto& c : cases) {
    const DialogSeen seen = ClickAndAnswerOk([&] { RaiseRunError(c.code); });
    ASSERT_TRUE(seen.shown) << c.code;
    EXPECT_EQ(seen.text, c.shown + kTail) << c.code;
    EXPECT_EQ(seen.title, Application->Title()) << c.code;
    EXPECT_TRUE(seen.icon_is_the_error_icon) << c.code;
    EXPECT_EQ(seen.first_button, "&OK") << c.code;
    EXPECT_EQ(seen.second_button, "Cancel") << c.code;
    EXPECT_TRUE(seen.first_is_default) << c.code;
  }
}

TEST_F(ErrorReport, MessagesAreShownAsTheyAreButForTheFullStop) {
  // A full stop is added unless the message is empty or already ends in one. Spaces stay, so "
  // spaced " becomes " spaced .", and "\r" is shown as a line break.
  const struct {
    const char* message;
    std::string shown;
  } cases[] = {
      {"Ends here.", "Ends here." + kTail},
      {"", kTail},
      {" spaced ", " spaced ." + kTail},
      {"two\rlines", "two\nlines." + kTail},
  };
  for (const auto& c : cases) {
    const DialogSeen seen = ClickAndAnswerOk([&] { throw Exception(c.message); });
    EXPECT_EQ(seen.text, c.shown) << '"' << c.message << '"';
  }
}

TEST_F(ErrorReport, OutOfMemoryAnywhereIsReportedAndTheProgramGoesOn) {
  const DialogSeen seen = ClickAndAnswerOk([] { throw std::bad_alloc(); });
  EXPECT_EQ(seen.text, "Out of memory." + kTail);
  EXPECT_TRUE(form_->Window().isVisible());
}

TEST_F(ErrorReport, AfterOkTheWindowWorksAndTheNextClickRunsAgain) {
  const DialogSeen first = ClickAndAnswerOk([] { RaiseRunError(2); });
  EXPECT_TRUE(first.shown);
  // The reported code must not stay behind in InOutRes.
  EXPECT_EQ(InOutRes, 0);
  EXPECT_TRUE(form_->Window().isVisible());
  const DialogSeen second = ClickAndAnswerOk([] { RaiseRunError(2); });
  EXPECT_TRUE(second.shown);
  EXPECT_EQ(form_->runs, 2);
}

TEST_F(ErrorReport, EnterAnswersOk) {
  failure = [] { RaiseRunError(5); };
  DialogSeen seen;
  const auto answering = AnswerNextDialog(Answer::Enter, seen);
  WidgetOf(*form_->Go).click();
  EXPECT_TRUE(seen.shown);
  // As after OK, the program goes on reporting.
  EXPECT_TRUE(ClickAndAnswerOk([] { RaiseRunError(5); }).shown);
  EXPECT_TRUE(form_->Window().isVisible());
}

TEST_F(ErrorReport, AbortIsDiscardedSilently) {
  failure = [] { throw EAbort("silent"); };
  WidgetOf(*form_->Go).click();  // a dialog would block here: nothing answers it
  EXPECT_EQ(form_->runs, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // A handler that does nothing shows that the button still works after the discarded failure.
  failure = [] {};
  WidgetOf(*form_->Go).click();
  EXPECT_EQ(form_->runs, 2);
}

TEST_F(ErrorReport, TheMouseCaptureIsReleasedForEveryKind) {
  for (const std::function<void()>& raise :
       std::vector<std::function<void()>>{[] { throw EAbort("a"); }, [] { RaiseRunError(2); }}) {
    // click() involves no mouse press and so takes no capture; the test takes it by hand to have
    // something to release.
    WidgetOf(*form_->Go).grabMouse();
    ASSERT_EQ(QWidget::mouseGrabber(), &WidgetOf(*form_->Go));
    DialogSeen seen;
    // For EAbort no dialog opens and this watcher ends unused.
    const auto answering = AnswerNextDialog(Answer::Ok, seen);
    failure = raise;
    WidgetOf(*form_->Go).click();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  }
}

TEST(ErrorDialog, EscapeAndTheCloseBoxAnswerCancel) {
  // One dialog object is shown five times, with Cancel answers before OK answers, so an answer
  // kept from an earlier showing would be noticed.
  TErrorDialog dialog;
  for (Answer a : {Answer::Escape, Answer::CloseBox, Answer::Cancel}) {
    DialogSeen seen;
    const auto answering = AnswerNextDialog(a, seen);
    EXPECT_EQ(dialog.Show(nullptr, "t", "x"), TDialogAnswer::Cancel);
    EXPECT_TRUE(seen.shown);
  }
  for (Answer a : {Answer::Ok, Answer::Enter}) {
    DialogSeen seen;
    const auto answering = AnswerNextDialog(a, seen);
    EXPECT_EQ(dialog.Show(nullptr, "t", "x"), TDialogAnswer::Ok);
  }
}

}  // namespace
