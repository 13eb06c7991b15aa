// What the user changed in the text box, to undo and redo. A step holds the text that is not in
// the box: what an edit removed, on the undo side; what undoing it took out, on the redo side.
// So the text an edit inserted is kept once, in the box, and undoing or redoing moves whole
// chunks of lines instead of copying them. Which edits make one step is the box's common rule
// (memo/edit_grouping.h).
#pragma once

#include <utility>
#include <vector>

#include "platform/widgets/memo/edit_grouping.h"
#include "platform/widgets/win32/memo/line_store.h"
#include "platform/widgets/win32/memo/text_place.h"

struct TLineEdit {
  // [from, to) of the box's text is the other side of the step.
  TTextPlace from, to;
  TLineStore text;
};

class TLineHistory {
 public:
  // The edit put [edit.from, edit.to) in place of edit.text.
  void Record(TLineEdit edit, TEditKind kind);
  // The next typed or deleted character starts a step of its own.
  void Seal() { grouping_.Seal(); }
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
    grouping_.Seal();
  }

  std::vector<TLineEdit> done_;
  std::vector<TLineEdit> undone_;
  TEditGrouping grouping_;
};
