// The system's push button, whose click runs the handler bound to its OnClick. The focused
// button acts as the window's default button: Enter runs it when released, as Space does.
#pragma once

#include "platform/widgets/button.h"
#include "platform/widgets/win32/control.h"

class TButtonWindow : public TWindowControl<TButton> {
 public:
  explicit TButtonWindow(TForm& owner);

  void SetProperty(const StreamProperty& property) override;
  TWindowHandle Handle() const override { return window_; }
  void Notified(unsigned code) override;

 private:
  TWindowHandle window_ = nullptr;
};

inline TButtonWindow& WindowOf(TButton& button) {
  return static_cast<TButtonWindow&>(button);
}
