// A window built from its description, through its class's tables (form_class.h).
#pragma once

#include <QWidget>

#include <vector>

#include "platform/widgets/control.h"
#include "platform/widgets/form_class.h"

class TForm : public QWidget, public TControl {
 public:
  TForm();

  void SetProperty(const StreamProperty& property) override;

  // Places a control on the window; the controls keep the order they were created in.
  void InsertControl(TControl& control) { controls_.push_back(&control); }
  // Chains the focus through the controls by their TabOrder.
  void ApplyTabOrder();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::vector<TControl*> controls_;
  std::vector<TControl*> tab_stops_;  // in tab order
};
