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
#include "platform/widgets/win32/scale.h"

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
  // The font the window's controls write with, at the window's scale.
  void* Font() const { return font_; }
  // The client area's top-left corner at the bounds' Left, Top, its size theirs, at 96 dots per
  // inch; the window is placed when it is shown.
  void Place(const TBounds& bounds);
  // The scale of the monitor the window is on.
  TScale Scale() const;

  // Places the window and its controls, then shows the window and gives it the focus.
  void Show();
  // Called instead of closing when the user closes the window.
  std::function<void()> OnCloseRequest;

  // The window procedure's work; `handled` false leaves the message to the system.
  intptr_t Message(unsigned message, uintptr_t wparam, intptr_t lparam, bool& handled);

 private:
  TControl* ControlOf(TWindowHandle window) const;
  void FocusFirst();
  // The window and each control with a window of its own where their bounds say, at the scale.
  void LayOut();
  // The monitor's dots per inch changed to `dpi`: the fonts, places and sizes follow.
  void ScaleTo(unsigned dpi);

  TWindowHandle window_ = nullptr;
  TBounds bounds_;
  void* font_ = nullptr;
  unsigned font_dpi_ = TScale::kLayoutDpi;
  // Fonts of earlier scales, which a control may still write with.
  std::vector<void*> old_fonts_;
  TWindowHandle saved_focus_ = nullptr;
  std::vector<std::unique_ptr<TControl>> owned_;
  std::vector<TControl*> controls_;
  std::vector<TControl*> tab_stops_;  // in tab order
  TFormAccessible accessible_{window_, controls_};
};
