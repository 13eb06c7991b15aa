// A form's window on Windows: a top-level window of the program's own window class "TForm",
// which owns the form's controls.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/form.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/form_accessible.h"

class TFormWindow {
 public:
  TFormWindow();
  ~TFormWindow();
  TFormWindow(const TFormWindow&) = delete;
  TFormWindow& operator=(const TFormWindow&) = delete;

  TWindowHandle Handle() const { return window_; }

  // Keeps a control made for this window until the window goes.
  template <class C>
  C& Own(std::unique_ptr<C> control) {
    C& made = *control;
    owned_.push_back(std::move(control));
    return made;
  }
  // Places a control on the window; the controls keep the order they were created in.
  void InsertControl(TControl& control) { controls_.push_back(&control); }
  const std::vector<TControl*>& Controls() const { return controls_; }
  // Orders the controls' windows by their TabOrder, the order Tab walks.
  void ApplyTabOrder();
  // The font the window's controls write with.
  void* Font() const { return font_; }
  // The client area's top-left corner at the bounds' Left, Top, its size theirs.
  void Place(const TBounds& bounds);

  // Shows the window and gives it the focus.
  void Show();
  // Called instead of closing when the user closes the window.
  std::function<void()> OnCloseRequest;

  // The window procedure's work; `handled` false leaves the message to the system.
  intptr_t Message(unsigned message, uintptr_t wparam, intptr_t lparam, bool& handled);

 private:
  TControl* ControlOf(TWindowHandle window) const;
  void FocusFirst();

  TWindowHandle window_ = nullptr;
  void* font_ = nullptr;
  TWindowHandle saved_focus_ = nullptr;
  std::vector<std::unique_ptr<TControl>> owned_;
  std::vector<TControl*> controls_;
  std::vector<TControl*> tab_stops_;  // in tab order
  TFormAccessible accessible_{window_, controls_};
};
