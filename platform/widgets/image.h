// The image control: no window of its own, never takes the focus, paints its picture (once it has
// one) pixel for pixel at its top-left corner.
#pragma once

#include <QWidget>

#include "platform/widgets/control.h"

class TImage : public QWidget, public TControl {
 public:
  static const TControlClass Class;
  explicit TImage(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
