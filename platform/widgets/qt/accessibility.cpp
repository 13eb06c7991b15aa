/*
 * Registers the layer's factories with Qt inside the initialiser of a function-local static, which
 * runs once however often the function is called.
 */
#include "platform/widgets/qt/accessibility.h"

#include <QAccessible>

#include "platform/widgets/qt/alert_accessible.h"
#include "platform/widgets/qt/image_accessible.h"
#include "platform/widgets/qt/memo/accessible.h"

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&ImageAccessibleFor);
    QAccessible::installFactory(&MemoAccessibleFor);
    QAccessible::installFactory(&AlertAccessibleFor);
    return true;
  }();
  (void)installed;
}
