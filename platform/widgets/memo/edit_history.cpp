/*
 * Keeps the undo and redo stacks. A new edit either grows the top undo step or is pushed as a step
 * of its own; undoing or redoing moves one step across and seals it against further joins.
 */
#include "platform/widgets/memo/edit_history.h"

void TEditHistory::Record(TEdit edit, TEditKind kind) {
  // The undone steps hold positions in a text that this edit changes, so they can't be applied any
  // more.
  undone_.clear();
  const TEditExtent<std::ptrdiff_t> extent{
      edit.pos,
      edit.pos + edit.removed.Length(),
      edit.pos + edit.inserted.Length(),
      !edit.removed.IsEmpty(),
      !edit.inserted.IsEmpty(),
      // Only an edit that may join asks.
      kind != TEditKind::Other && (edit.removed.HasBreak() || edit.inserted.HasBreak()),
  };
  TEdit* last = done_.empty() ? nullptr : &done_.back();
  const std::ptrdiff_t last_from = last ? last->pos : 0;
  const std::ptrdiff_t last_to = last ? last->pos + last->inserted.Length() : 0;
  switch (grouping_.Join(kind, extent, last != nullptr, last_from, last_to)) {
    case TJoin::Typed:
      last->inserted.Append(edit.inserted);
      return;
    case TJoin::Backspaced:
      // A Backspace from 5 to 4 is an edit at 4 that ended at 5, where the step began: the step
      // now begins at 4.
      last->pos = edit.pos;
      last->removed.Prepend(edit.removed);
      return;
    case TJoin::Deleted:
      last->removed.Append(edit.removed);
      return;
    case TJoin::None:
      done_.push_back(std::move(edit));
      return;
  }
}

TEdit TEditHistory::Undo() {
  // Needs CanUndo() to hold: back() of an empty vector is undefined.
  TEdit e = std::move(done_.back());
  done_.pop_back();
  undone_.push_back(e);
  grouping_.Seal();
  return e;
}

TEdit TEditHistory::Redo() {
  TEdit e = std::move(undone_.back());
  undone_.pop_back();
  done_.push_back(e);
  grouping_.Seal();
  return e;
}
