// A program whose start-up or button fails on purpose, for the tests that watch how the program
// ends: its exit code and what its error dialog showed (printed on stdout).
//   error_probe MODE
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <string>

#include "errors/runtime_errors.h"
#include "platform/widgets/application.h"
#include "platform/widgets/button.h"
#include "platform/widgets/qt/button.h"
#include "platform/widgets/qt/form.h"
#include "tests/widget/dialog_probe.h"

namespace {

std::string mode;
DialogSeen seen;
std::unique_ptr<QObject> answering;

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

class TProbeForm : public TForm {
 public:
  TButton* Fail = nullptr;
  ~TProbeForm() override { Say("form freed"); }
  void FailClick(TObject*) { RaiseRunError(2); }
  static const TFormClass& Class();
};

const TFieldEntry kFields[] = {
    {"Fail", &TButton::Class, &BindField<TProbeForm, TButton, &TProbeForm::Fail>}};
const TMethodEntry kMethods[] = {{"FailClick", &CallMethod<TProbeForm, &TProbeForm::FailClick>}};
const TFormClass kProbeClass = {"TProbeForm", kFields, kMethods};
const TFormClass& TProbeForm::Class() {
  return kProbeClass;
}

// Its description is embedded cut short.
class TBrokenForm : public TForm {
 public:
  static const TFormClass& Class() {
    static const TFormClass c = {"TBrokenForm", {}, {}};
    return c;
  }
};

TProbeForm* ProbeForm = nullptr;

Answer AnswerFor(const std::string& m) {
  if (m == "cancel" || m == "startup-cancel") return Answer::Cancel;
  if (m == "escape") return Answer::Escape;
  if (m == "closebox") return Answer::CloseBox;
  if (m == "second-failure") return Answer::None;
  return Answer::Ok;
}

void WatchDialog() {
  std::function<void()> while_open = [] {
    std::string text = seen.text;
    for (char& c : text)
      if (c == '\n') c = '|';
    Say("dialog " + seen.title + ": " + text);
  };
  if (mode == "second-failure")
    while_open = [old = while_open] {
      old();
      QTimer::singleShot(0, [] { throw Exception("second failure"); });
    };
  answering = AnswerNextDialog(AnswerFor(mode), seen, while_open);
}

void Steps() {
  if (mode == "before-init") throw Exception("failed before the window system started");
  Application->Initialize();
  WatchDialog();
  if (mode.rfind("startup", 0) == 0) {
    TBrokenForm* broken = nullptr;
    Application->CreateForm(broken);
  }
  Application->CreateForm(ProbeForm);
  QTimer::singleShot(0, [] {
    WidgetOf(*ProbeForm->Fail).click();  // returns once the dialog is answered
    // Only an event loop that goes on after the answer gets here.
    QTimer::singleShot(100, [] {
      Say("still running");
      ProbeForm->Window().close();
    });
  });
  Application->Run();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  mode = argv[1];
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  return RunProgram(Steps);
}
