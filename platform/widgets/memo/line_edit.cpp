/*
 * Notes the store's state before a change and compares it afterwards, to tell whether a single
 * line was touched.
 */
#include "platform/widgets/memo/line_edit.h"

#include <utility>

void TLineEditWatch::Changing(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t removed) {
  line_ = store.LineOf(pos);
  // Both ends are looked up before the text goes: they lie in different lines when a break is
  // among it.
  within_ = store.LineOf(pos + removed) == line_;
  length_ = store.Length();
  lines_ = store.LineCount();
}

// Each Changing serves one Changed, since the exchange clears its mark.
std::optional<TLineEdit> TLineEditWatch::Changed(const TTextStore& store, std::ptrdiff_t pos,
                                                 std::ptrdiff_t removed, std::ptrdiff_t inserted) {
  // No line break went (within one line) and none came (as many lines).
  if (!std::exchange(within_, false) || store.LineCount() != lines_ ||
      store.Length() != length_ - removed + inserted)
    return std::nullopt;
  return TLineEdit{line_, pos - store.LineStart(line_), removed, inserted};
}
