// A dialog that assistive tools announce as an alert: its role says so, its description is the
// text it shows, and showing it raises the alert event.
#pragma once

#include <QDialog>

class TAlertDialog : public QDialog {
 public:
  explicit TAlertDialog(QWidget* owner);

 protected:
  void showEvent(QShowEvent* event) override;
};
