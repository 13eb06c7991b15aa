/*
 * Turns a document's change notifications into Qt accessibility events. Removed text must be
 * captured in TextChanging, before it leaves the store; TextChanged then reports it, followed by
 * the inserted text. Caret and selection are compared with the last recorded values.
 */
#include "platform/widgets/qt/memo/accessible_events.h"

#include <QAccessible>
#include <QWidget>

#include "platform/widgets/memo/accessible_text.h"

namespace {

QString Told(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) {
  const TTextSpan told = ToldChange(store, pos, n);
  return QtMid(store, told.start, told.Length());
}

}  // namespace

void TMemoAccessibleEvents::TextChanging(std::ptrdiff_t pos, std::ptrdiff_t removed) {
  // With no tool active this stays empty, which makes TextChanged skip the removal event.
  removed_ = QAccessible::isActive() ? Told(document_.Store(), pos, removed) : QString();
}

void TMemoAccessibleEvents::TextChanged(std::ptrdiff_t pos, std::ptrdiff_t,
                                        std::ptrdiff_t inserted) {
  const QString removed = std::move(removed_);
  // A moved-from string has no guaranteed value; clearing it keeps this removal from being
  // reported twice.
  removed_.clear();
  if (!QAccessible::isActive()) return;
  if (!removed.isEmpty()) {
    QAccessibleTextRemoveEvent gone(&box_, static_cast<int>(pos), removed);
    QAccessible::updateAccessibility(&gone);
  }
  if (inserted > 0) {
    QAccessibleTextInsertEvent added(&box_, static_cast<int>(pos),
                                     Told(document_.Store(), pos, inserted));
    QAccessible::updateAccessibility(&added);
  }
}

void TMemoAccessibleEvents::TextReset() {
  // Recorded without an event, so the next CaretChanged compares with the state after the reset.
  caret_ = document_.Caret();
  selection_start_ = selection_end_ = 0;
}

void TMemoAccessibleEvents::CaretChanged() {
  const qsizetype caret = document_.Caret();
  // No selection counts as 0 to 0: collapsing 3 to 7 with the caret staying at 7 sends only a
  // selection event.
  const qsizetype start = document_.HasSelection() ? document_.SelectionStart() : 0;
  const qsizetype end = document_.HasSelection() ? document_.SelectionEnd() : 0;
  const bool moved = caret != caret_;
  const bool selection_changed = start != selection_start_ || end != selection_end_;
  caret_ = caret;
  selection_start_ = start;
  selection_end_ = end;
  // Cheap to make; Qt drops them at once while no tool listens.
  if (selection_changed) {
    QAccessibleTextSelectionEvent selected(&box_, static_cast<int>(start), static_cast<int>(end));
    QAccessible::updateAccessibility(&selected);
  }
  if (moved) {
    QAccessibleTextCursorEvent event(&box_, static_cast<int>(caret));
    QAccessible::updateAccessibility(&event);
  }
}
