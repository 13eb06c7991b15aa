// What the user changed in a text box, to undo and redo: each step is one replacement of a
// stretch of text. Typing in a row makes one step, as it does in any editor, and so does a run of
// Backspaces or Deletes. The texts a step keeps share the store's chunks, so an edit of the whole
// text costs what it inserts, not a copy of what it replaced.
#pragma once

#include <vector>

#include "platform/widgets/qt/memo/text_store.h"

struct TEdit {
  qsizetype pos = 0;
  TTextPiece removed;
  TTextPiece inserted;
};

class TEditHistory {
 public:
  enum class Kind { Typing, Deleting, Other };

  void Record(TEdit edit, Kind kind);
  // The next typed or deleted character starts a step of its own.
  void Seal() { open_ = Kind::Other; }
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The step to take back (its reverse is to be applied), moved to the redo side.
  TEdit Undo();
  // The step to apply again, moved back to the undo side.
  TEdit Redo();

 private:
  std::vector<TEdit> done_;
  std::vector<TEdit> undone_;
  Kind open_ = Kind::Other;  // the kind of step the next edit may join
};
