// What the text box holds on Windows: its lines, the caret and the selection, and the edit
// history; the window that shows it lives elsewhere, so this part runs and is tested without one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/widgets/win32/memo/line_history.h"
#include "platform/widgets/win32/memo/line_store.h"
#include "platform/widgets/win32/memo/text_place.h"

class TMemoText {
 public:
  const TLineStore& Lines() const { return lines_; }
  TTextPlace Caret() const { return caret_; }
  TTextPlace Anchor() const { return anchor_; }
  TTextPlace SelectionStart() const { return std::min(anchor_, caret_); }
  TTextPlace SelectionEnd() const { return std::max(anchor_, caret_); }
  bool HasSelection() const { return anchor_ != caret_; }
  bool IsEmpty() const { return lines_.Count() == 1 && lines_.Line(0).empty(); }
  TTextPlace End() const;

  // A new text, with no history, the caret at its start.
  void Assign(const std::vector<std::wstring>& lines);
  // A listed line of 8-bit text, by the box's rule (memo/listed_line.h); no step to undo. A caret
  // or an anchor at the end stays at the end.
  void AppendLatin1Line(std::string_view line);
  // What the rule asks of the text.
  bool LastLineEmpty() const { return lines_.Line(lines_.Count() - 1).empty(); }
  void AppendBreak() { lines_.Append({}); }
  void AppendLineAndBreak(std::string_view line);

  // The caret to `place`; the anchor stays with `select`, else it follows.
  void SetCaret(TTextPlace place, bool select);
  void Select(TTextPlace anchor, TTextPlace caret);
  void SelectAll() { Select({}, End()); }

  // One step the user can undo: [from, to) becomes `text`, the caret stands after it.
  void Edit(TTextPlace from, TTextPlace to, std::wstring_view text, TEditKind kind);
  void ReplaceSelection(std::wstring_view text, TEditKind kind) {
    Edit(SelectionStart(), SelectionEnd(), text, kind);
  }
  bool CanUndo() const { return history_.CanUndo(); }
  bool CanRedo() const { return history_.CanRedo(); }
  void Undo();
  void Redo();

  // The selection as the clipboard has it, lines ended by CR LF: written to `out` unless it is
  // null; its length either way.
  size_t CopySelection(wchar_t* out) const;

 private:
  TTextPlace Clamped(TTextPlace place) const;
  // [from, to) becomes `text`; gives back what was there, and where the new text ends.
  std::pair<TLineStore, TTextPlace> Put(TTextPlace from, TTextPlace to, TLineStore text);
  // Takes back or does again the step: the text goes in, the caret after it.
  TLineEdit Swap(TLineEdit edit);

  TLineStore lines_;
  TLineHistory history_;
  TTextPlace caret_, anchor_;
};
