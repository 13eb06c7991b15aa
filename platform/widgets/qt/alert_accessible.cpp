/*
 * Gives Qt an accessible object for alert dialogs; the cast turns away every other object.
 */
#include "platform/widgets/qt/alert_accessible.h"

#include <QAccessibleWidget>

#include "platform/widgets/qt/alert_dialog.h"

namespace {

class TAlertAccessible : public QAccessibleWidget {
 public:
  explicit TAlertAccessible(QWidget* dialog)
      : QAccessibleWidget(dialog, QAccessible::AlertMessage) {}

  QString text(QAccessible::Text t) const override {
    QString s = QAccessibleWidget::text(t);
    // The base class's name wins; the window title stands in when that is empty.
    if (t == QAccessible::Name && s.isEmpty()) s = widget()->windowTitle();
    return s;
  }
};

}  // namespace

QAccessibleInterface* AlertAccessibleFor(const QString&, QObject* object) {
  if (auto* dialog = dynamic_cast<TAlertDialog*>(object)) return new TAlertAccessible(dialog);
  return nullptr;
}
