#include "platform/widgets/qt/memo/edit_history.h"

namespace {

// Whether `edit` goes on the step `last` of the same kind.
bool Joins(TEdit& last, TEdit& edit, TEditHistory::Kind kind) {
  if (kind == TEditHistory::Kind::Typing) {
    if (last.pos + last.inserted.Length() != edit.pos) return false;
    last.inserted.Append(edit.inserted);
    return true;
  }
  if (edit.pos + edit.removed.Length() == last.pos) {  // Backspace
    last.pos = edit.pos;
    last.removed.Prepend(edit.removed);
    return true;
  }
  if (edit.pos != last.pos) return false;  // Delete
  last.removed.Append(edit.removed);
  return true;
}

}  // namespace

void TEditHistory::Record(TEdit edit, Kind kind) {
  undone_.clear();
  const bool joinable =
      (kind == Kind::Typing && edit.removed.IsEmpty() && !edit.inserted.HasBreak()) ||
      // A deleted line break is a step of its own, as in Qt's box.
      (kind == Kind::Deleting && edit.inserted.IsEmpty() && !edit.removed.HasBreak());
  if (joinable && open_ == kind && !done_.empty() && Joins(done_.back(), edit, kind)) return;
  done_.push_back(std::move(edit));
  open_ = joinable ? kind : Kind::Other;
}

TEdit TEditHistory::Undo() {
  TEdit e = std::move(done_.back());
  done_.pop_back();
  undone_.push_back(e);
  open_ = Kind::Other;
  return e;
}

TEdit TEditHistory::Redo() {
  TEdit e = std::move(undone_.back());
  undone_.pop_back();
  done_.push_back(e);
  open_ = Kind::Other;
  return e;
}
