#include <QAbstractScrollArea>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStyleHints>

#include "platform/widgets/qt/memo/clipboard_text.h"
#include "platform/widgets/qt/memo/input.h"

void TMemoInput::ContextMenu(const QContextMenuEvent& e) {
  // The texts keep the box's own translation context.
  const auto tr = [](const char* text) { return QAbstractScrollArea::tr(text); };
  QMenu menu(&box_);
  const bool selected = document_.HasSelection();
  const auto remove = [this] { Type(QString(), TEditKind::Other); };
  // An entry with the icon of the desktop's theme and the hint of its shortcut, where the desktop
  // shows them.
  const auto add = [&menu](const QString& text, const char* icon, QKeySequence::StandardKey key,
                           bool enabled, auto run) {
    QString shown = text;
    if (key != QKeySequence::UnknownKey &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
      shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* a = menu.addAction(shown, run);
    a->setEnabled(enabled);
    a->setObjectName(QString::fromLatin1(icon));
    if (QIcon::hasThemeIcon(a->objectName())) a->setIcon(QIcon::fromTheme(a->objectName()));
  };
  add(tr("&Undo"), "edit-undo", QKeySequence::Undo, document_.CanUndo(), [this] { Undo(); });
  add(tr("&Redo"), "edit-redo", QKeySequence::Redo, document_.CanRedo(), [this] { Redo(); });
  menu.addSeparator();
  add(tr("Cu&t"), "edit-cut", QKeySequence::Cut, selected, [this] { Cut(); });
  add(tr("&Copy"), "edit-copy", QKeySequence::Copy, selected, [this] { Copy(false); });
  add(tr("&Paste"), "edit-paste", QKeySequence::Paste, ClipboardHasText(false),
      [this] { Paste(false); });
  add(tr("Delete"), "edit-delete", QKeySequence::UnknownKey, selected, remove);
  menu.addSeparator();
  add(tr("Select All"), "select-all", QKeySequence::SelectAll, document_.Store().Length() > 0,
      [this] { SelectAll(); });
  menu.exec(e.globalPos());
}
