#include "platform/widgets/memo/edit_history.h"

void TEditHistory::Record(TEdit edit, Kind kind) {
  undone_.clear();
  const bool typing =
      kind == Kind::Typing && edit.removed.isEmpty() && !edit.inserted.contains(u'\n');
  if (typing && open_ && !done_.empty()) {
    TEdit& last = done_.back();
    if (last.pos + last.inserted.size() == edit.pos) {
      last.inserted += edit.inserted;
      return;
    }
  }
  done_.push_back(std::move(edit));
  open_ = typing;
}

TEdit TEditHistory::Undo() {
  TEdit e = std::move(done_.back());
  done_.pop_back();
  undone_.push_back(e);
  open_ = false;
  return e;
}

TEdit TEditHistory::Redo() {
  TEdit e = std::move(undone_.back());
  undone_.pop_back();
  done_.push_back(e);
  open_ = false;
  return e;
}
