#include "platform/widgets/application.h"

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <cstdlib>
#include <cstring>

#include "errors/runtime_errors.h"
#include "platform/os/executable.h"
#include "platform/os/signals.h"
#include "platform/os/traps.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/deferred_work.h"
#include "platform/widgets/error_dialog.h"
#include "platform/widgets/failure.h"
#include "platform/widgets/title.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/taskbar_entry.h"

TApplication* Application = nullptr;

// The system keeps what its windows need but the taskbar entry, which the program makes.
class TWindowSystem {
 public:
  explicit TWindowSystem(const std::string& title) : taskbar_entry(title) {}
  TTaskbarEntry taskbar_entry;  // outlives the windows it owns
};

namespace {

// Room enough for the error dialog to be shown, and the window to be painted, after memory ran
// out.
constexpr size_t kMemoryReserve = size_t{32} << 20;

// Without a console, standard error is there only when whoever started the program gave one;
// the debugger output is there always, for a debugger or a tool that listens to it.
[[noreturn]] void SayAndEnd(const char* line, int code) {
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), line, static_cast<DWORD>(std::strlen(line)), &written,
            nullptr);
  OutputDebugStringA(line);
  std::_Exit(code);
}

// After a trap the program's own clean-up may trap again, or wait for what the trapped code held.
[[noreturn]] void EndAtOnce(UINT code) {
  TerminateProcess(GetCurrentProcess(), code);
  std::_Exit(static_cast<int>(code));
}

}  // namespace

TApplication::TApplication()
    : title_(TitleFromExecutablePath(ExecutablePath(), "\\:")), memory_reserve_(kMemoryReserve) {
  ReportTraps(&TApplication::ReportTrap);
  IgnoreWriteSignals();
  Application = this;
  // The room an earlier report gave up is taken back as soon as it is there, ahead of a command
  // that may run out of memory.
  SetClickHooks(
      {[] { Application->RetakeMemoryReserve(); }, [] { Application->HandleException(nullptr); }});
}

TApplication::~TApplication() {
  while (!components_.empty()) components_.pop_back();
  if (Application == this) {
    SetClickHooks({});
    Application = nullptr;
  }
}

void TApplication::Initialize() {
  terminated_ = false;
  // The system's buttons and edit box in the visual style the manifest asks for.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  window_system_ = std::make_unique<TWindowSystem>(Title());
  MakeErrorDialog();
  initialized_ = true;
}

// The message box needs nothing made ahead: the system keeps what it shows.
void TApplication::MakeErrorDialog() {
  if (error_dialog_ == nullptr) error_dialog_ = std::make_unique<TErrorDialog>();
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  if (main_form_ == nullptr) {
    main_form_ = form.get();
    // Closing the main window ends the program.
    main_form_->Window().OnCloseRequest = [this] { Terminate(); };
    if (window_system_) window_system_->taskbar_entry.StandFor(main_form_->Window().Handle());
  }
  components_.push_back(std::move(form));
}

void TApplication::Run() {
  if (main_form_ != nullptr) {
    main_form_->Window().Show();
    // Shown after the window it stands for, so that the X window manager under Wine, which may
    // hand the new entry the focus, hands it on to that window last.
    if (window_system_) window_system_->taskbar_entry.Show();
  }
  MSG message;
  while (!terminated_) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    // The dialog manager gives the window its keys: Tab and the arrows move the focus, Space
    // presses the focused button.
    const HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (main_form_ != nullptr && top == static_cast<HWND>(main_form_->Window().Handle()) &&
        IsDialogMessageW(top, &message))
      continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  PostQuitMessage(0);
}

void TApplication::HandleException(TObject*) {
  // Reporting may need the memory whose lack it reports.
  memory_reserve_.Release();
  const std::exception_ptr error = std::current_exception();
  const bool out_of_memory = error && IsOutOfMemory(error);
  // A failure while another is being reported ends the program at once, showing nothing more;
  // running out of memory there means the report itself could not be shown.
  if (reporting_) {
    if (out_of_memory) SayAndEnd("chart: out of memory: the error could not be shown\n", 217);
    std::_Exit(0);
  }
  reporting_ = true;
  // What the command did shows behind the dialog, also when memory ran out.
  BringControlsUpToDate();
  ReleaseCapture();
  const TFailure failure = error ? FailureOf(error) : TFailure{false, "Unknown exception"};
  if (!failure.silent) {
    // The dialog needs handles of its own, and the failure may be that none is left.
    spare_descriptors_.Release();
    ShowException(failure.message);
    spare_descriptors_.Take();
  }
  memory_reserve_.Take();
  reporting_ = false;
}

void TApplication::RetakeMemoryReserve() {
  memory_reserve_.Take();
}

void TApplication::ShowException(const std::string& raw) {
  if (messages_off_) return;
  if (!initialized_ || terminated_) return;
  const std::string text = ErrorDialogText(raw);
  // Over the window the user works in, or else over the main window, which the taskbar entry
  // stands for.
  const TForm* owner = main_form_;
  for (const std::unique_ptr<TForm>& form : components_)
    if (form->Window().Handle() == GetActiveWindow()) owner = form.get();
  const TDialogAnswer answer = error_dialog_->Show(owner, Title(), text);
  if (answer == TDialogAnswer::Ok) return;
  // A report that could not be shown is no answer: taken as Cancel, the failure would end the
  // program as a success.
  if (answer == TDialogAnswer::NotShown) {
    if (raw == OutOfMemoryError().Message())
      SayAndEnd("chart: out of memory: the error could not be shown\n", 217);
    SayAndEnd("chart: the error could not be shown\n", 217);
  }
  messages_off_ = true;
  Terminate();
}

// On a stack of its own. No handler of the code that trapped knows that its instruction can
// fail, and the trap may have left any state half-changed, so the event loop is not returned to:
// OK ends the program with 217, as after a failure of the start-up steps, and Cancel with 0.
void TApplication::ReportTrap(int32_t code) {
  TApplication* application = Application;
  if (application == nullptr) return;
  try {
    try {
      RaiseRunError(code);
    } catch (...) {
      application->HandleException(nullptr);
    }
  } catch (...) {
    EndAtOnce(217);  // nothing is there to catch it on this stack
  }
  EndAtOnce(application->messages_off_ ? 0 : 217);
}
