/*
 * Registers three accessibility factories with Qt; the static's initialiser runs once, so repeated
 * calls do not install them twice.
 */
#include "platform/widgets/accessibility.h"

#include <QAccessible>

#include "platform/widgets/alert_accessible.h"
#include "platform/widgets/image_accessible.h"
#include "platform/widgets/memo/accessible.h"

void InstallAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&ImageAccessibleFor);
    QAccessible::installFactory(&MemoAccessibleFor);
    QAccessible::installFactory(&AlertAccessibleFor);
    return true;
  }();
  (void)installed;
}
