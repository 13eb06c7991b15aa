/*
 * Raises the alert event on each showing, after the base class has handled it.
 */
#include "platform/widgets/qt/alert_dialog.h"

#include <QAccessible>

TAlertDialog::TAlertDialog(QWidget* owner) : QDialog(owner) {}

void TAlertDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
