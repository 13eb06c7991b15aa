// The application object: starts the window system, builds and owns the windows, runs the event
// loop, and reports every failure that reaches one of its three catch points (a click's
// delivery, the event loop, the start-up steps).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/memory_reserve.h"
#include "platform/os/spare_descriptors.h"
#include "platform/widgets/form.h"
#include "platform/widgets/form_reader.h"

class TErrorDialog;
// What the platform keeps while the window system runs (the toolkit's application object).
class TWindowSystem;

class TApplication : public TObject {
 public:
  TApplication();
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The desktop file the window system finds the program's name and icon by (its ID, without
  // ".desktop"); the application title unless the program names one before Initialize. Windows
  // finds the program by its executable instead.
  void SetDesktopFileName(std::string id) { desktop_file_name_ = std::move(id); }
  // Starts the window system (on Windows the common controls and the taskbar entry, hidden). No
  // failure is shown before it has returned.
  void Initialize();
  // Builds a window of class T from its description; the first one built is the main window.
  template <class T>
  void CreateForm(T*& reference);
  // Shows the main window (on Windows with the taskbar entry) and runs the event loop until the
  // application is told to end.
  void Run();
  void Terminate();

  // Reports the failure being handled (call it from a catch block); Sender is not used.
  void HandleException(TObject* Sender);

  TForm* MainForm() const { return main_form_; }
  std::string Title() const { return title_; }

  // Takes back the memory reserve an earlier report gave up, as far as the room is there again.
  void RetakeMemoryReserve();

  // The start-up catch point: reports a failure that escaped the program's own start-up steps
  // and returns the exit code the program ends with.
  int UnhandledFailure();

 private:
  void ShowException(const std::string& message);
  // A processor trap, with its run-time error code, where the system reports one.
  static void ReportTrap(int32_t code);
  void MakeErrorDialog();
  void Adopt(std::unique_ptr<TForm> form);

  const std::string title_;             // made from the executable's name, which does not change
  SpareDescriptors spare_descriptors_;  // freed while a failure is reported
  MemoryReserve memory_reserve_;        // freed while a failure is reported
  std::string desktop_file_name_ = title_;
  std::unique_ptr<TWindowSystem> window_system_;
  std::unique_ptr<TErrorDialog> error_dialog_;
  std::vector<std::unique_ptr<TForm>> components_;
  TForm* main_form_ = nullptr;
  bool terminated_ = false;
  bool initialized_ = false;
  bool reporting_ = false;
  bool messages_off_ = false;
  bool hook_busy_ = false;
};

extern TApplication* Application;

// Makes the application object, runs the program's start-up steps inside the start-up catch
// point, and frees everything the application object owns. Returns the exit code.
int RunProgram(void (*steps)());

template <class T>
void TApplication::CreateForm(T*& reference) {
  auto form = std::make_unique<T>();
  reference = form.get();
  // A window that cannot be built is freed, and the reference to it reset, as the failure leaves.
  struct ResetUnlessBuilt {
    T*& reference;
    bool built = false;
    ~ResetUnlessBuilt() {
      if (!built) reference = nullptr;
    }
  } guard{reference};
  ReadFormDescription(*form, T::Class());
  guard.built = true;
  Adopt(std::move(form));
}
