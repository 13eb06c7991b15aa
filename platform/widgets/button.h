// A push button whose click runs the handler bound to its OnClick. The platform's button derives
// from it (the platform folder's button.h).
#pragma once

#include "platform/widgets/control.h"

class TButton : public TControl {
 public:
  static const TControlClass Class;

  TNotifyEvent OnClick;

  void SetEvent(const std::string& name, TNotifyEvent handler) override;

 protected:
  TButton() = default;
};
