// A program whose start-up or button fails on purpose, for the tests that watch how the program
// ends: its exit code and what its error dialog showed (printed on stdout).
//   error_probe MODE
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <new>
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
  void FailClick(TObject*);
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

// A fault of the program's own, made by the processor; the sanitizers would report it first.
__attribute__((no_sanitize("address", "undefined"))) void WriteThroughNull() {
  volatile int* volatile nowhere = nullptr;
  *nowhere = 1;
}

void TProbeForm::FailClick(TObject*) {
  if (mode == "fault") WriteThroughNull();
  if (mode == "out-of-memory-twice") throw std::bad_alloc();
  RaiseRunError(2);
}

void RunOutOfMemory() {
  throw std::bad_alloc();
}
void (*volatile run_out_of_memory)() = RunOutOfMemory;

// Memory runs out where no failure may pass, as in much of the toolkit.
void RunOutOfMemoryWhereNoFailureMayPass() noexcept {
  run_out_of_memory();
}

Answer AnswerFor(const std::string& m) {
  if (m == "cancel" || m == "startup-cancel") return Answer::Cancel;
  if (m == "escape") return Answer::Escape;
  if (m == "closebox") return Answer::CloseBox;
  if (m == "second-failure" || m == "out-of-memory-twice") return Answer::None;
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
  if (mode == "out-of-memory-twice")
    while_open = [old = while_open] {
      old();
      QTimer::singleShot(0, [] { RunOutOfMemoryWhereNoFailureMayPass(); });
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
