// What the user changed in the text box, to undo and redo. A step holds the text that is not in
// the box: what an edit removed, on the undo side; what undoing it took out, on the redo side.
// So the text an edit inserted is kept once, in the box, and undoing or redoing moves whole
// chunks of lines instead of copying them. Typing in a row makes one step, and so does a run of
// Backspaces or Deletes; a deleted line break is a step of its own.
#pragma once

#include <utility>
#include <vector>

#include "platform/widgets/win32/memo/line_store.h"
#include "platform/widgets/win32/memo/text_place.h"

struct TLineEdit {
  // [from, to) of the box's text is the other side of the step.
  TTextPlace from, to;
  TLineStore text;
};

class TLineHistory {
 public:
  enum class Kind { Typing, Deleting, Other };

  // The edit put [edit.from, edit.to) in place of edit.text.
  void Record(TLineEdit edit, Kind kind);
  // The next typed or deleted character starts a step of its own.
  void Seal() { open_ = Kind::Other; }
  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // `swap` puts a step's text in place of its range and gives back the step the other way round.
  template <class Swap>
  void Undo(const Swap& swap) {
    Move(done_, undone_, swap);
  }
  template <class Swap>
  void Redo(const Swap& swap) {
    Move(undone_, done_, swap);
  }

 private:
  template <class Swap>
  void Move(std::vector<TLineEdit>& from, std::vector<TLineEdit>& to, const Swap& swap) {
    TLineEdit back = swap(std::move(from.back()));
    from.pop_back();
    to.push_back(std::move(back));
    open_ = Kind::Other;
  }

  std::vector<TLineEdit> done_;
  std::vector<TLineEdit> undone_;
  Kind open_ = Kind::Other;  // the kind of step the next edit may join
};
