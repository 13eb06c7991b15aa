/*
 * Sends Qt's accessibility events for a document's changes. TextChanging must run before the edit
 * and TextChanged after it: the removed text can be read only while the store still holds it, so
 * it waits in a member between the two.
 */
#include "platform/widgets/memo/accessible_events.h"

#include <QAccessible>
#include <QWidget>

void TMemoAccessibleEvents::TextChanging(qsizetype pos, qsizetype removed) {
  removed_ = QAccessible::isActive() ? document_.Store().Mid(pos, removed) : QString();
}

void TMemoAccessibleEvents::TextChanged(qsizetype pos, qsizetype, qsizetype inserted) {
  const QString removed = std::move(removed_);
  removed_.clear();
  if (!QAccessible::isActive()) return;
  // Removal goes out before insertion, both at the same position, so a replacement reads as a
  // deletion followed by an insertion.
  if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent gone(&box_, static_cast<int>(pos), removed);
    QAccessible::updateAccessibility(&gone);
  }
  if (inserted > 0) {
    QAccessibleTextInsertEvent added(&box_, static_cast<int>(pos),
                                     document_.Store().Mid(pos, inserted));
    QAccessible::updateAccessibility(&added);
  }
}

void TMemoAccessibleEvents::CaretChanged() {
  if (!QAccessible::isActive()) return;
  QAccessibleTextCursorEvent moved(&box_, static_cast<int>(document_.Caret()));
  QAccessible::updateAccessibility(&moved);
}
