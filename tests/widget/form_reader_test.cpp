/*
 * Builds form descriptions in memory, encodes them to the component stream and applies them to a
 * small form, then checks either the widgets that result or the message that was raised. Button
 * and Window make the description, Apply encodes it and turns an Exception into its text, and
 * kClass tells the reader which fields and handlers the form has. The form starts with null
 * pointers and no clicks, and every description is applied to a fresh one, so no result carries
 * over.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "errors/exceptions.h"
#include "platform/widgets/button.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/image.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "platform/widgets/qt/image.h"
#include "platform/widgets/qt/memo/memo.h"

namespace {

class TTestForm : public TForm {
 public:
  TButton* Go = nullptr;
  TMemo* Notes = nullptr;
  int clicks = 0;
  TObject* last_sender = nullptr;
  void GoClick(TObject* Sender) {
    ++clicks;
    last_sender = Sender;
  }
};

// The class in an entry is what the reader can hold a control against before binding it: a TMemo
// named Go is refused below, because the Go field takes a TButton.
const TFieldEntry kFields[] = {
    {"Go", &TButton::Class, &BindField<TTestForm, TButton, &TTestForm::Go>},
    {"Notes", &TMemo::Class, &BindField<TTestForm, TMemo, &TTestForm::Notes>},
};
const TMethodEntry kMethods[] = {{"GoClick", &CallMethod<TTestForm, &TTestForm::GoClick>}};
const TFormClass kClass = {"TTestForm", kFields, kMethods};

StreamComponent Button(const char* cls, const char* name, StreamValue on_click) {
  return {cls, name, {{"Caption", StreamValue::String("Go")}, {"OnClick", on_click}}, {}};
}

StreamComponent Window(std::vector<StreamComponent> children) {
  return {"TTestForm", "TestForm", {{"Caption", StreamValue::String("T")}}, std::move(children)};
}

// Applies the description and returns the message of what it raised ("" if nothing).
std::string Apply(TTestForm& form, const StreamComponent& description) {
  // An exception of another type passes through and fails the test; one with an empty message
  // would look like success, since both give "".
  try {
    ApplyFormDescription(form, kClass, EncodeComponentStream(description));
  } catch (const Exception& e) {
    return e.what();
  }
  return "";
}

TEST(FormReader, FindsClassesFieldsAndHandlersWithoutRegardToCase) {
  TTestForm form;
  ASSERT_EQ(Apply(form, Window({Button("tbutton", "GO", StreamValue::Ident("goCLICK")),
                                {"TMEMO", "notes", {}, {}}})),
            "");
  ASSERT_NE(form.Go, nullptr);
  ASSERT_NE(form.Notes, nullptr);
  EXPECT_EQ(form.Window().objectName().toStdString(), "TestForm");
  EXPECT_EQ(form.Window().windowTitle().toStdString(), "T");
  // The click goes through the widget, so it shows that the handler name was bound to this form
  // and that Sender is the TButton, not its widget.
  WidgetOf(*form.Go).click();
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(form.last_sender, static_cast<TObject*>(form.Go));
}

TEST(FormReader, ControlsWithoutAFieldAreStillMade) {
  TTestForm form;
  ASSERT_EQ(Apply(form, Window({{"TImage", "Picture", {}, {}}})), "");
  // The control has no meta-object of its own: looked up as the widget it is.
  const auto* picture = dynamic_cast<TImageWidget*>(form.Window().findChild<QWidget*>("Picture"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->parentWidget(), &form.Window());
}

TEST(FormReader, RefusesWhatItCannotBuildAndNamesIt) {
  const struct {
    const char* what;
    StreamComponent description;
    const char* named;
  } cases[] = {
      {"unknown class", Window({{"TSlider", "S", {}, {}}}), "TSlider"},
      {"unknown handler", Window({Button("TButton", "Go", StreamValue::Ident("StopClick"))}),
       "StopClick"},
      {"handler given as text", Window({Button("TButton", "Go", StreamValue::String("GoClick"))}),
       "OnClick"},
      {"field of another class", Window({{"TMemo", "Go", {}, {}}}), "Go"},
      {"unknown property", Window({{"TButton", "B", {{"Colour", StreamValue::Integer(1)}}, {}}}),
       "Colour"},
      {"integer given as text",
       Window({{"TButton", "B", {{"Left", StreamValue::String("1")}}, {}}}), "Left"},
      {"another window's description", StreamComponent{"TOther", "O", {}, {}}, "TOther"},
      {"controls inside a control",
       Window({{"TButton", "B", {}, {StreamComponent{"TButton", "C", {}, {}}}}}), "B"},
  };
  for (const auto& c : cases) {
    TTestForm form;
    const std::string message = Apply(form, c.description);
    // When nothing is raised the message is "", in which find gives npos, so a description
    // accepted by mistake fails here too.
    EXPECT_NE(message.find(c.named), std::string::npos) << c.what << ": \"" << message << "\"";
  }
}

TEST(FormReader, RefusesAMissingDescription) {
  TTestForm form;
  try {
    ReadFormDescription(form, kClass);
    // Records a failure without throwing, so the catch below does not swallow it.
    ADD_FAILURE() << "found a description for TTestForm";
  } catch (const Exception& e) {
    EXPECT_NE(std::string(e.what()).find("TTestForm"), std::string::npos) << e.what();
  }
}

}  // namespace
