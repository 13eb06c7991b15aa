// What the user changed in a text box, to undo and redo: each step is one replacement of a
// stretch of text, grouped into steps by the box's common rules (memo/edit_grouping.h). The texts a
// step keeps share the store's chunks, so an edit of the whole text costs what it inserts, not a
// copy of what it replaced.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/widgets/memo/edit_grouping.h"
#include "platform/widgets/memo/text_store.h"

struct TEdit {
  std::ptrdiff_t pos = 0;
  TTextPiece removed;
  TTextPiece inserted;
};

class TEditHistory {
 public:
  void Record(TEdit edit, TEditKind kind);
  // The next typed or deleted character starts a step of its own.
  void Seal() { grouping_.Seal(); }
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The step to take back (its reverse is to be applied), moved to the redo side.
  TEdit Undo();
  // The step to apply again, moved back to the undo side.
  TEdit Redo();

 private:
  std::vector<TEdit> done_;
  std::vector<TEdit> undone_;
  TEditGrouping grouping_;
};
