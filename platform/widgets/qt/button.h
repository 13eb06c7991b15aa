// A native push button whose click runs the handler bound to its OnClick.
#pragma once

#include <QPushButton>

#include "platform/widgets/control.h"

class TButton : public QPushButton, public TControl {
 public:
  static const TControlClass Class;
  explicit TButton(QWidget* parent);

  TNotifyEvent OnClick;

  void SetProperty(const StreamProperty& property) override;
  void SetEvent(const std::string& name, TNotifyEvent handler) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool enter_down_ = false;
};
