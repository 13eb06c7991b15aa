// The system's push button, whose click runs the handler bound to its OnClick. The focused
// button acts as the window's default button: Enter runs it when released, as Space does.
#pragma once

#include "platform/widgets/win32/control.h"

class TButton : public TControl {
 public:
  static const TControlClass Class;
  explicit TButton(TForm& owner);

  TNotifyEvent OnClick;

  void SetProperty(const StreamProperty& property) override;
  void SetEvent(const std::string& name, TNotifyEvent handler) override;
  TWindowHandle Handle() const override { return window_; }
  void Notified(unsigned code) override;

 private:
  TWindowHandle window_ = nullptr;
};
