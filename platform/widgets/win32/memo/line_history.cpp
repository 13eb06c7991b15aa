/*
 * Records edits as undo steps, merging one into the last step when the grouping says they belong
 * together.
 */
#include "platform/widgets/win32/memo/line_history.h"

#include <string>

void TLineHistory::Record(TLineEdit edit, TEditKind kind) {
  // Redo steps hold places in the text as it was before this edit.
  undone_.clear();
  const bool removes = edit.text.Count() > 1 || !edit.text.Line(0).empty();
  const std::wstring_view removed = edit.text.Line(0);
  const TEditExtent<TTextPlace> extent{
      edit.from,
      {edit.from.line, edit.from.column + removed.size()},  // where it ended, if on one line
      edit.to,
      removes,
      edit.from != edit.to,
      edit.text.Count() > 1 || edit.from.line != edit.to.line,
  };
  TLineEdit* last = done_.empty() ? nullptr : &done_.back();
  const TTextPlace last_from = last ? last->from : TTextPlace{};
  const TTextPlace last_to = last ? last->to : TTextPlace{};
  switch (grouping_.Join(kind, extent, last != nullptr, last_from, last_to)) {
    case TJoin::Typed:
      // Only the range grows: what the step's first edit removed stays its text.
      last->to = edit.to;
      return;
    case TJoin::Backspaced:
      // Backspacing "c" and then "b" must give back "bc", so the new text goes in front; with
      // Delete it goes behind.
      last->text.Replace(0, std::wstring(removed) + std::wstring(last->text.Line(0)));
      last->from = last->to = edit.from;
      return;
    case TJoin::Deleted:
      last->text.Replace(0, std::wstring(last->text.Line(0)) + std::wstring(removed));
      return;
    case TJoin::None:
      done_.push_back(std::move(edit));
      return;
  }
}
