#include "platform/widgets/application.h"

#include <unistd.h>

#include <QApplication>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string_view>

#include "errors/runtime_errors.h"
#include "platform/os/executable.h"
#include "platform/os/free_descriptors.h"
#include "platform/os/resources.h"
#include "platform/os/signals.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/deferred_work.h"
#include "platform/widgets/error_dialog.h"
#include "platform/widgets/failure.h"
#include "platform/widgets/qt/accessibility.h"
#include "platform/widgets/qt/form.h"
#include "platform/widgets/qt/icon_group.h"
#include "platform/widgets/qt/session_bus.h"
#include "platform/widgets/qt/x11/display_connection.h"
#include "platform/widgets/qt/x11/empty_window_class.h"
#include "platform/widgets/qt/x11/foreign_destroy.h"
#include "platform/widgets/qt/x11/key_repeat.h"
#include "platform/widgets/title.h"

TApplication* Application = nullptr;

namespace {

// The event loop's catch point: whatever escapes the delivery of an event is reported here, so
// that no exception crosses Qt's dispatch.
class TPlatform : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (...) {
      Application->HandleException(Application);
      return false;
    }
  }
};

}  // namespace

// The toolkit's application object, and the command line it is started with, which it keeps
// referring to.
class TWindowSystem {
 public:
  explicit TWindowSystem(std::vector<std::string> args) : args_(std::move(args)) {
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    argc_ = static_cast<int>(args_.size());
    platform_ = std::make_unique<TPlatform>(argc_, argv_.data());
  }
  QApplication& Platform() const { return *platform_; }

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
  int argc_ = 0;
  std::unique_ptr<TPlatform> platform_;
};

namespace {

bool platform_started = false;
QtMessageHandler qt_handler = nullptr;  // Qt's own, for the messages the user asked to see
// Reporting that memory ran out; a fatal error of the toolkit then means the report failed.
bool reporting_out_of_memory = false;
constexpr std::string_view kReportFailed = "chart: out of memory: the error could not be shown\n";

// What a processor trap ends the program with: the run-time error's text on one line, made ahead
// for the signal handler.
constexpr std::array kTrapErrors = {216, 200, 205, 206, 207, 214, 215, 218};
std::array<std::string, kTrapErrors.size()> trap_lines;

std::string_view TrapLine(int run_error) {
  for (size_t i = 0; i < kTrapErrors.size(); ++i)
    if (kTrapErrors[i] == run_error) return trap_lines[i];
  return trap_lines[0];
}

void EndOnTrapsWithTheirLines() {
  for (size_t i = 0; i < kTrapErrors.size(); ++i)
    trap_lines[i] = std::string("chart: ") + RunErrorMessage(kTrapErrors[i]) + "\n";
  EndOnTraps(TrapLine, 217);
}

// The descriptors the window system takes while it starts, beside the spares: on X11 six (its
// connection, wake-ups, the icon theme's cache, a bus), seven with the accessibility bus; on
// Wayland twelve (the shared-memory pools too). Short of them it hangs, or ends the program by a
// signal, or blames its plugin; so it starts only with these, and some to spare.
constexpr int kWindowSystemDescriptors = 16;

void SayAndEnd(std::string_view line, int code) {
  [[maybe_unused]] const ssize_t n = write(STDERR_FILENO, line.data(), line.size());
  _exit(code);
}

// The user asks for Qt's diagnostics with Qt's own switches; without them nothing is printed.
bool DiagnosticsWanted() {
  return !qEnvironmentVariableIsEmpty("QT_LOGGING_RULES") ||
         qEnvironmentVariableIntValue("QT_DEBUG_PLUGINS") > 0;
}

// What Qt said while it tried the window system plugins, each named in its message: one it could
// not find, one it found that did not start though no display was to blame, or a plugin that
// found no display to connect to.
struct TStartNotes {
  QString missing;
  QString broken;
  bool display_failed = false;
  bool display_failed_since_last_plugin = false;
} notes;

void NoteStartMessage(const QMessageLogContext& context, const QString& message) {
  // Qt's plugin search, when shown, names every plugin file, a display plugin's among them.
  const QLatin1String category(context.category != nullptr ? context.category : "");
  if (category.startsWith(QLatin1String("qt.core."))) return;
  const QString plugin = message.section(QLatin1Char('"'), 1, 1);
  if (message.startsWith(QLatin1String("Could not find the Qt platform plugin \""))) {
    if (notes.missing.isEmpty()) notes.missing = plugin;
  } else if (message.startsWith(QLatin1String("Could not load the Qt platform plugin \""))) {
    if (!notes.display_failed_since_last_plugin && notes.broken.isEmpty()) notes.broken = plugin;
    notes.display_failed_since_last_plugin = false;
  } else if (category != QLatin1String("qt.qpa.plugin") &&
             message.contains(QLatin1String("display"), Qt::CaseInsensitive)) {
    notes.display_failed = notes.display_failed_since_last_plugin = true;
  }
}

void WriteLine(const QByteArray& line) {
  [[maybe_unused]] const ssize_t n =
      write(STDERR_FILENO, line.constData(), static_cast<size_t>(line.size()));
}

// The one line for a window system that did not start. No display is the likely cause; a plugin
// that is missing or would not load is named instead, as no display would be the wrong hint.
QByteArray StartFailureLine() {
  const auto plugin = [](const QString& name, const char* what) {
    return "chart: the window system plugin \"" + name.toLocal8Bit() + "\" " + what + "\n";
  };
  if (!notes.display_failed && !notes.broken.isEmpty())
    return plugin(notes.broken, "could not be loaded");
  if (!notes.display_failed && !notes.missing.isEmpty())
    return plugin(notes.missing, "could not be found");
  return "chart: cannot open a display: no window system is reachable\n";
}

// A program without a console prints nothing. A window system that does not start is told on
// one line and ends the program with 217 instead of an abort, and so does one lost after the
// start, which the toolkit tells in a warning before it ends the program with 1; any later fatal
// error of the toolkit is told on one line before it aborts.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (platform_started && DisplayConnectionLost())
    SayAndEnd("chart: the display connection was lost\n", 217);
  if (!platform_started && type != QtFatalMsg) NoteStartMessage(context, message);
  if (qt_handler != nullptr) qt_handler(type, context, message);
  if (type != QtFatalMsg) return;
  if (reporting_out_of_memory) SayAndEnd(kReportFailed, 217);
  if (!platform_started) {
    WriteLine(StartFailureLine());
    _exit(217);
  }
  WriteLine("chart: " + message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit() + "\n");
  std::abort();
}

}  // namespace

// Room enough for the error dialog to be shown, and the window to be painted, after memory ran
// out.
constexpr size_t kMemoryReserve = size_t{32} << 20;

TApplication::TApplication()
    : title_(TitleFromExecutablePath(ExecutablePath())), memory_reserve_(kMemoryReserve) {
  EndOnTrapsWithTheirLines();
  IgnoreWriteSignals();
  Application = this;
  // The room an earlier report gave up is taken back as soon as it is there, ahead of a command
  // that may run out of memory.
  SetClickHooks(
      {[] { Application->RetakeMemoryReserve(); }, [] { Application->HandleException(nullptr); }});
  const QtMessageHandler previous = qInstallMessageHandler(QuietMessages);
  if (DiagnosticsWanted()) qt_handler = previous;
}

TApplication::~TApplication() {
  while (!components_.empty()) components_.pop_back();
  error_dialog_.reset();
  // Closing the window system is not losing it.
  ForgetDisplayConnection();
  window_system_.reset();
  platform_started = false;
  if (Application == this) {
    SetClickHooks({});
    Application = nullptr;
  }
}

void TApplication::Initialize() {
  terminated_ = false;
  StartNoSessionBus();
  if (!spare_descriptors_.Held() || !DescriptorsLeft(kWindowSystemDescriptors))
    SayAndEnd("chart: too few file descriptors to start\n", 217);
  // WM_CLASS is made of the instance name (-name) and the application name. Qt fills an empty
  // application name, and with it an empty caption, from the program's name, so that is the
  // title too: an empty title stays empty.
  window_system_ =
      std::make_unique<TWindowSystem>(std::vector<std::string>{title_, "-name", title_});
  QApplication& platform = window_system_->Platform();
  WatchDisplayConnection(platform);
  platform_started = true;
  QApplication::setApplicationName(QString::fromStdString(title_));
  if (title_.empty()) KeepWindowClassEmpty(platform);
  AskForDetectableKeyRepeat(platform);
  QGuiApplication::setDesktopFileName(QString::fromStdString(desktop_file_name_));
  QGuiApplication::setQuitOnLastWindowClosed(false);
  InstallAccessibility();
  initialized_ = true;
  if (const std::optional<QByteArray> icon = FindResource("ICON", "MAINICON"))
    QApplication::setWindowIcon(IconFromGroup(*icon));
}

namespace {

// Ends the event loop when `window` is closed: closing the main window ends the program.
class TTerminateOnClose : public QObject {
 public:
  TTerminateOnClose(QWidget& window, TApplication& application)
      : QObject(&window), application_(application) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) application_.Terminate();
    return false;
  }

 private:
  TApplication& application_;
};

// Runs `then` once, as soon as the event loop is free after `window` was first painted.
class TAfterFirstPaint : public QObject {
 public:
  TAfterFirstPaint(QWidget& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      QTimer::singleShot(0, std::move(then_));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void TApplication::Adopt(std::unique_ptr<TForm> form) {
  if (main_form_ == nullptr) {
    main_form_ = form.get();
    new TTerminateOnClose(main_form_->Window(), *this);  // owned by the window
  }
  form->Window().winId();  // the native window exists from here on, still hidden
  CloseWhenDestroyedElsewhere(form->Window());
  components_.push_back(std::move(form));
}

void TApplication::Run() {
  if (main_form_ != nullptr) {
    // The error dialog is made once, ahead of any failure it may report, but after the window's
    // first frame: its icon is looked up in the desktop's icon theme, which takes a while.
    new TAfterFirstPaint(main_form_->Window(), [this] { MakeErrorDialog(); });
    main_form_->Window().show();
    main_form_->Window().activateWindow();
  }
  while (!terminated_) QApplication::exec();
}

void TApplication::MakeErrorDialog() {
  if (error_dialog_ == nullptr) error_dialog_ = std::make_unique<TErrorDialog>();
}

void TApplication::Terminate() {
  terminated_ = true;
  QCoreApplication::exit(0);
}

void TApplication::HandleException(TObject*) {
  // Reporting may need the memory whose lack it reports.
  memory_reserve_.Release();
  const std::exception_ptr error = std::current_exception();
  const bool out_of_memory = error && IsOutOfMemory(error);
  // A failure while another is being reported ends the program at once, showing nothing more;
  // running out of memory there means the report itself could not be shown.
  if (reporting_) {
    if (out_of_memory || reporting_out_of_memory) SayAndEnd(kReportFailed, 217);
    _exit(0);
  }
  reporting_ = true;
  // After memory ran out, a report that cannot be made shows as a fault of the toolkit: it ends
  // the program with one line and 217, as a failure during the report does, never by a signal.
  std::optional<LastWords> last_words;
  if (out_of_memory) last_words.emplace(kReportFailed, 217);
  reporting_out_of_memory = out_of_memory;
  BringControlsUpToDate();
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  const TFailure failure = error ? FailureOf(error) : TFailure{false, "Unknown exception"};
  if (!failure.silent) {
    // The dialog needs descriptors of its own, and the failure may be that none is left.
    spare_descriptors_.Release();
    ShowException(failure.message);
    spare_descriptors_.Take();
  }
  reporting_out_of_memory = false;
  last_words.reset();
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
  // Over the active window, or else over the main window.
  const TForm* owner = main_form_;
  for (const std::unique_ptr<TForm>& form : components_)
    if (&form->Window() == QApplication::activeWindow()) owner = form.get();
  MakeErrorDialog();
  if (error_dialog_->Show(owner, Title(), text) == TDialogAnswer::Ok) return;
  messages_off_ = true;
  Terminate();
}
