// A control on Qt: a widget of the toolkit that is a control of the layer (`Control`, the
// layer's class, over `Widget`, the toolkit's). It takes the control's name as its object name,
// which assistive tools and tests find it by, and its bounds as its geometry.
#pragma once

#include <QString>
#include <QWidget>

#include <utility>

#include "platform/widgets/control.h"

template <class Widget, class Control>
class TWidgetControl : public Widget, public Control {
 public:
  template <class... ControlArguments>
  explicit TWidgetControl(QWidget* parent, ControlArguments&&... arguments)
      : Widget(parent), Control(std::forward<ControlArguments>(arguments)...) {}

 protected:
  void NameChanged() override { this->setObjectName(QString::fromStdString(this->Name())); }
  void BoundsChanged() override {
    const TBounds& b = this->Bounds();
    this->setGeometry(b.left, b.top, b.width, b.height);
  }
};
