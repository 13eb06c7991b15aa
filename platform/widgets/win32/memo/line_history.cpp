#include "platform/widgets/win32/memo/line_history.h"

#include <string>

namespace {

bool IsEmpty(const TLineStore& text) {
  return text.Count() == 1 && text.Line(0).empty();
}

// Whether `edit` goes on the step `last` of the same kind; it is then joined to it.
bool Joins(TLineEdit& last, const TLineEdit& edit, TLineHistory::Kind kind) {
  if (kind == TLineHistory::Kind::Typing) {
    if (last.to != edit.from) return false;
    last.to = edit.to;
    return true;
  }
  const std::wstring_view removed = edit.text.Line(0), kept = last.text.Line(0);
  const TTextPlace after{edit.from.line, edit.from.column + removed.size()};
  if (after == last.from) {  // Backspace
    last.text.Replace(0, std::wstring(removed) + std::wstring(kept));
    last.from = last.to = edit.from;
    return true;
  }
  if (edit.from != last.from) return false;  // Delete
  last.text.Replace(0, std::wstring(kept) + std::wstring(removed));
  return true;
}

}  // namespace

void TLineHistory::Record(TLineEdit edit, Kind kind) {
  undone_.clear();
  const bool joinable =
      (kind == Kind::Typing && IsEmpty(edit.text) && edit.from.line == edit.to.line) ||
      (kind == Kind::Deleting && edit.from == edit.to && edit.text.Count() == 1);
  if (joinable && open_ == kind && !done_.empty() && Joins(done_.back(), edit, kind)) return;
  done_.push_back(std::move(edit));
  open_ = joinable ? kind : Kind::Other;
}
