// A native push button whose click runs the handler bound to its OnClick.
#pragma once

#include <QPushButton>

#include "platform/widgets/button.h"
#include "platform/widgets/qt/control.h"

class TButtonWidget : public TWidgetControl<QPushButton, TButton> {
 public:
  explicit TButtonWidget(QWidget* parent);

  void SetProperty(const StreamProperty& property) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool enter_down_ = false;
};

inline TButtonWidget& WidgetOf(TButton& button) {
  return static_cast<TButtonWidget&>(button);
}
