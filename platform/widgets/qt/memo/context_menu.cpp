/*
 * Builds the text box's context menu afresh on each call and runs it until it closes. The shared
 * menu model decides which entries appear, in what order and whether they are enabled; a lookup
 * here adds the label, icon name and shortcut hint. A chosen entry goes through Run, the same path
 * a key binding takes.
 */
#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStyleHints>

#include "platform/widgets/memo/menu_model.h"
#include "platform/widgets/qt/memo/input.h"

namespace {

// How this side shows an entry: its label, the icon of the desktop's theme and the hint of its
// shortcut, where the desktop shows them.
struct TEntryLook {
  const char* label;
  const char* icon;
  QKeySequence::StandardKey key;
};

TEntryLook LookOf(TMemoCommand command) {
  switch (command) {
    case TMemoCommand::Undo:
      return {"&Undo", "edit-undo", QKeySequence::Undo};
    case TMemoCommand::Redo:
      return {"&Redo", "edit-redo", QKeySequence::Redo};
    case TMemoCommand::Cut:
      return {"Cu&t", "edit-cut", QKeySequence::Cut};
    case TMemoCommand::Copy:
      return {"&Copy", "edit-copy", QKeySequence::Copy};
    case TMemoCommand::Paste:
      return {"&Paste", "edit-paste", QKeySequence::Paste};
    case TMemoCommand::DeleteSelection:
      return {"Delete", "edit-delete", QKeySequence::UnknownKey};
    // Select All stands for every command without a case above, so a new menu entry needs its own
    // case or it shows under this label.
    default:
      return {"Select All", "select-all", QKeySequence::SelectAll};
  }
}

}  // namespace

void TMemoInput::ContextMenu(const QContextMenuEvent& e) {
  QMenu menu(&box_);
  for (const TMemoMenuEntry& entry : MemoMenu(document_, clipboard_, true)) {
    if (entry.separator) {
      menu.addSeparator();
      continue;
    }
    const TEntryLook look = LookOf(entry.command);
    // The texts keep the box's own translation context.
    QString shown = QAbstractScrollArea::tr(look.label);
    // Text after a tab appears in the menu's shortcut column; the action itself gets no shortcut,
    // so the key stays with the box's bindings.
    if (look.key != QKeySequence::UnknownKey &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
      shown += u'\t' + QKeySequence(look.key).toString(QKeySequence::NativeText);
    // The command is captured by value, as `entry` is gone by the time the menu runs.
    QAction* a = menu.addAction(shown, [this, command = entry.command] { Run(command); });
    a->setEnabled(entry.enabled);
    a->setObjectName(QString::fromLatin1(look.icon));
    if (QIcon::hasThemeIcon(a->objectName())) a->setIcon(QIcon::fromTheme(a->objectName()));
  }
  menu.exec(e.globalPos());
}
