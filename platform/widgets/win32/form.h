// A window built from its description, through its class's tables (form_class.h): a top-level
// window of the program's own window class, its Width and Height those of the client area.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/widgets/form_class.h"
#include "platform/widgets/win32/control.h"
#include "platform/widgets/win32/form_accessible.h"

class TForm : public TControl {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  void SetProperty(const StreamProperty& property) override;
  TWindowHandle Handle() const override { return window_; }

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

  // Shows the window and gives it the focus.
  void Show();
  // Called instead of closing when the user closes the window.
  std::function<void()> OnCloseRequest;

  // The window procedure's work; `handled` false leaves the message to the system.
  intptr_t Message(unsigned message, uintptr_t wparam, intptr_t lparam, bool& handled);

 protected:
  void BoundsChanged() override;

 private:
  TControl* ControlOf(TWindowHandle window) const;
  void FocusFirst();

  TWindowHandle window_ = nullptr;
  void* font_ = nullptr;
  TWindowHandle saved_focus_ = nullptr;
  std::vector<std::unique_ptr<TControl>> owned_;
  std::vector<TControl*> controls_;
  std::vector<TControl*> tab_stops_;  // in tab order
  TFormAccessible accessible_{*this, controls_};
};
