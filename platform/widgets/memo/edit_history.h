// What the user changed in a text box, to undo and redo: each step is one replacement of a
// stretch of text. Typing in a row makes one step, as it does in any editor.
#pragma once

#include <QString>

#include <vector>

struct TEdit {
  qsizetype pos = 0;
  QString removed;
  QString inserted;
};

class TEditHistory {
 public:
  enum class Kind { Typing, Other };

  void Record(TEdit edit, Kind kind);
  // The next typed character starts a step of its own.
  void Seal() { open_ = false; }
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The step to take back (its reverse is to be applied), moved to the redo side.
  TEdit Undo();
  // The step to apply again, moved back to the undo side.
  TEdit Redo();

 private:
  std::vector<TEdit> done_;
  std::vector<TEdit> undone_;
  bool open_ = false;
};
