#include "platform/widgets/memo/menu_model.h"

#include "platform/widgets/memo/document.h"

std::vector<TMemoMenuEntry> MemoMenu(const TMemoDocument& document, TMemoClipboard& clipboard,
                                     bool with_redo) {
  const bool selected = document.HasSelection();
  std::vector<TMemoMenuEntry> entries;
  // At most nine entries; growing the vector entry by entry also set off a false warning of
  // GCC 14 about writing out of bounds.
  entries.reserve(9);
  const auto add = [&entries](TMemoCommand command, bool enabled) {
    entries.push_back({command, enabled, false});
  };
  const auto separate = [&entries] { entries.push_back({TMemoCommand::Undo, false, true}); };
  add(TMemoCommand::Undo, document.CanUndo());
  if (with_redo) add(TMemoCommand::Redo, document.CanRedo());
  separate();
  add(TMemoCommand::Cut, selected);
  add(TMemoCommand::Copy, selected);
  add(TMemoCommand::Paste, clipboard.HasText());
  add(TMemoCommand::DeleteSelection, selected);
  separate();
  add(TMemoCommand::SelectAll, document.Store().Length() > 0);
  return entries;
}
