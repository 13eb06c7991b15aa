/*
 * Presents the dialog to assistive technology as an alert: the first dialog constructed registers
 * a Qt factory that supplies the accessible interface, and each showing sends an alert event.
 */
#include "platform/widgets/alert_dialog.h"

#include <QAccessibleWidget>

namespace {

class TAlertAccessible : public QAccessibleWidget {
 public:
  explicit TAlertAccessible(QWidget* dialog)
      : QAccessibleWidget(dialog, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    // A name the base class finds wins; the window title only fills in for an empty one.
    if (t == QAccessible::Name && s.isEmpty()) s = widget()->windowTitle();
    return s;
  }
};

QAccessibleInterface* Describe(const QString&, QObject* object) {
  if (auto* dialog = dynamic_cast<TAlertDialog*>(object)) return new TAlertAccessible(dialog);
  // Null lets Qt try the other factories.
  return nullptr;
}

}  // namespace

TAlertDialog::TAlertDialog(QWidget* owner) : QDialog(owner) {
  static const bool installed = [] {
    QAccessible::installFactory(&Describe);
    return true;
  }();
  (void)installed;
}

void TAlertDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}
