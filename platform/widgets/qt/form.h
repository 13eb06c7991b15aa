// A form's window on Qt: a top-level widget, the parent of the form's controls' widgets.
#pragma once

#include <QWidget>

#include <vector>

#include "platform/widgets/form.h"
#include "platform/widgets/qt/control.h"

class TFormWindow : public QWidget {
 public:
  void InsertControl(TControl& control) { controls_.push_back(&control); }
  void ApplyTabOrder();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<TControl*> controls_;
  std::vector<TControl*> tab_stops_;  // in tab order
};

// The widget of a control, or the window of a form.
QWidget& WidgetOf(TControl& control);
