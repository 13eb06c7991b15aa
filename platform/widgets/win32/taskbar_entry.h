// The program's one taskbar entry on Windows, made as the platform makes it: a window of the
// application object, of the program's own class "TApplication", captioned with the application
// title and carrying the program icon, that owns the program's top-level windows, so that they
// get no entry of their own. It has no size, so it is never seen itself. It stands for the main
// window: closing it closes that window; minimising it hides the windows it owns, restoring it
// brings them back.
#pragma once

#include <cstdint>
#include <string>

#include "platform/widgets/win32/control.h"

class TTaskbarEntry {
 public:
  // The entry is hidden until Show.
  explicit TTaskbarEntry(const std::string& title);
  ~TTaskbarEntry();
  TTaskbarEntry(const TTaskbarEntry&) = delete;
  TTaskbarEntry& operator=(const TTaskbarEntry&) = delete;

  TWindowHandle Handle() const { return window_; }
  // The window that closing the entry closes, and that the entry hands its activation to.
  void StandFor(TWindowHandle main_window) { main_window_ = main_window; }
  void Show();

  // The window procedure's work; `handled` false leaves the message to the system.
  intptr_t Message(unsigned message, uintptr_t wparam, intptr_t lparam, bool& handled);

 private:
  void BringForward();

  TWindowHandle window_ = nullptr;
  TWindowHandle main_window_ = nullptr;
};

// The entry that the program's top-level windows are owned by; nullptr while there is none.
TWindowHandle TaskbarEntryWindow();
