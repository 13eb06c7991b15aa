// The entries of a text box's context menu, the same on every system: which commands it offers,
// in which order, between which separators, and when each can be chosen. Each system gives the
// entries its own labels and shows its own menu.
#pragma once

#include <vector>

#include "platform/widgets/memo/commands.h"

class TMemoDocument;

struct TMemoMenuEntry {
  TMemoCommand command = TMemoCommand::Undo;
  bool enabled = false;
  bool separator = false;  // a line before the entries that follow, and no command
};

// `with_redo`: the system's menu offers Redo after Undo.
std::vector<TMemoMenuEntry> MemoMenu(const TMemoDocument& document, TMemoClipboard& clipboard,
                                     bool with_redo);
