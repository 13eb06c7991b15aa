/*
 * Carries out the edits of a text kept as lines, and their undoing. A typed or pasted text is
 * first split into lines, then Put exchanges it for a range of the text and hands back what stood
 * there. Edit records that as the step's reverse; Undo and Redo pass such steps through Swap,
 * which uses Put again. Lines listed at the end take a shorter way, past Put and without a
 * recorded step.
 */
#include "platform/widgets/win32/memo/memo_text.h"

#include <cstring>
#include <iterator>

#include "platform/widgets/memo/line_breaks.h"
#include "platform/widgets/memo/listed_line.h"
#include "platform/widgets/win32/window_text.h"

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the system's wide characters are UTF-16");

// The lines of `text`, by the box's rules for incoming line breaks. A wide character of the system
// is a UTF-16 unit.
TLineStore LinesOf(std::wstring_view text) {
  TLineStore lines;
  bool first = true;
  ForEachLine(
      {reinterpret_cast<const char16_t*>(text.data()), text.size()}, [&](std::u16string_view line) {
        const std::wstring_view wide(reinterpret_cast<const wchar_t*>(line.data()), line.size());
        // A new store already has one empty line: the first line takes its place, or the result
        // would begin with an extra one.
        if (first)
          lines.Replace(0, wide);
        else
          lines.Append(wide);
        first = false;
      });
  return lines;
}

}  // namespace

TTextPlace TMemoText::End() const {
  const size_t last = lines_.Count() - 1;
  return {last, lines_.Line(last).size()};
}

TTextPlace TMemoText::Clamped(TTextPlace place) const {
  // The line comes first, since the column's limit is that line's length.
  place.line = std::min(place.line, lines_.Count() - 1);
  place.column = std::min(place.column, lines_.Line(place.line).size());
  return place;
}

void TMemoText::Assign(const std::vector<std::wstring>& lines) {
  lines_.Assign(lines);
  history_ = TLineHistory();
  caret_ = anchor_ = {};
}

void TMemoText::AppendLatin1Line(std::string_view line) {
  const TTextPlace end = End();
  // Asked before the append, which moves the end.
  const bool caret_at_end = caret_ == end, anchor_at_end = anchor_ == end;
  AppendListedLine(*this, line);
  if (caret_at_end) caret_ = End();
  if (anchor_at_end) anchor_ = End();
  history_.Seal();
}

// Overwrites the last line, so that line must be empty or its text is lost; the empty line added
// after it is ready for the next call.
void TMemoText::AppendLineAndBreak(std::string_view line) {
  // A command adds millions of short lines: they are widened in place.
  wchar_t buffer[32];
  std::wstring longer;
  std::wstring_view wide;
  if (line.size() <= std::size(buffer)) {
    // Without the cast a signed char would be sign-extended: 0xE9 would become 0xFFE9.
    for (size_t i = 0; i < line.size(); ++i) buffer[i] = static_cast<unsigned char>(line[i]);
    wide = std::wstring_view(buffer, line.size());
  } else {
    longer = WideLatin1(line);
    wide = longer;
  }
  lines_.Replace(lines_.Count() - 1, wide);
  lines_.Append({});
}

void TMemoText::SetCaret(TTextPlace place, bool select) {
  caret_ = Clamped(place);
  if (!select) anchor_ = caret_;
}

void TMemoText::Select(TTextPlace anchor, TTextPlace caret) {
  anchor_ = Clamped(anchor);
  caret_ = Clamped(caret);
}

std::pair<TLineStore, TTextPlace> TMemoText::Put(TTextPlace from, TTextPlace to, TLineStore text) {
  const size_t last = text.Count() - 1;
  const std::wstring_view first_line = lines_.Line(from.line);
  if (from.line == to.line && last == 0) {
    // Within one line, the common case of a key: that line alone is written again.
    std::wstring line(first_line);
    TLineStore removed;
    removed.Replace(0, std::wstring_view(line).substr(from.column, to.column - from.column));
    line.replace(from.column, to.column - from.column, text.Line(0));
    lines_.Replace(from.line, line);
    return {std::move(removed), {from.line, from.column + text.Line(0).size()}};
  }
  // Taken before `text` is joined with its surroundings, which would lengthen its last line.
  const TTextPlace end{from.line + last, (last == 0 ? from.column : 0) + text.Line(last).size()};
  const std::wstring before(first_line.substr(0, from.column));
  const std::wstring after(lines_.Line(to.line).substr(to.column));
  text.Replace(0, before + std::wstring(text.Line(0)));
  text.Replace(last, std::wstring(text.Line(last)) + after);
  // With "abcd", "ef", "ghij", a range from {0, 2} to {2, 1} and the text "X", "Y", the lines
  // "abX", "Yhij" go in, `end` is {1, 1}, and "cd", "ef", "g" are given back.
  TLineStore removed = lines_.Splice(from.line, to.line - from.line + 1, std::move(text));
  const size_t removed_last = removed.Count() - 1;
  // The tail is cut before the head: both may be the same line, and `to.column` counts from its
  // uncut start.
  removed.Replace(removed_last, std::wstring(removed.Line(removed_last).substr(0, to.column)));
  removed.Replace(0, std::wstring(removed.Line(0).substr(from.column)));
  return {std::move(removed), end};
}

void TMemoText::Edit(TTextPlace from, TTextPlace to, std::wstring_view text, TEditKind kind) {
  from = Clamped(from);
  // A `to` before `from` gives an empty range at `from`, so the text is only inserted.
  to = std::max(from, Clamped(to));
  if (from == to && text.empty()) return;
  auto [removed, end] = Put(from, to, LinesOf(text));
  // The step holds its own reverse: the range the new text fills, and the text to put back there.
  history_.Record({from, end, std::move(removed)}, kind);
  anchor_ = caret_ = end;
}

// The edit returned reverses the one just made, so the same function serves undo and redo.
TLineEdit TMemoText::Swap(TLineEdit edit) {
  auto [removed, end] = Put(Clamped(edit.from), Clamped(edit.to), std::move(edit.text));
  anchor_ = caret_ = end;
  return {edit.from, end, std::move(removed)};
}

void TMemoText::Undo() {
  if (CanUndo()) history_.Undo([this](TLineEdit e) { return Swap(std::move(e)); });
}

void TMemoText::Redo() {
  if (CanRedo()) history_.Redo([this](TLineEdit e) { return Swap(std::move(e)); });
}

// No terminating null is written or counted: "ab" and "c", both selected, give 2 + 2 + 1 = 5.
// `out` must have room for the whole length, which a call with null gives first.
size_t TMemoText::CopySelection(wchar_t* out) const {
  const TTextPlace from = SelectionStart(), to = SelectionEnd();
  size_t n = 0;
  for (size_t i = from.line; i <= to.line; ++i) {
    std::wstring_view line = lines_.Line(i);
    if (i == to.line) line = line.substr(0, to.column);
    if (i == from.line) line = line.substr(std::min(from.column, line.size()));
    if (out != nullptr) std::memcpy(out + n, line.data(), line.size() * sizeof(wchar_t));
    n += line.size();
    if (i == to.line) break;
    if (out != nullptr) out[n] = L'\r', out[n + 1] = L'\n';
    n += 2;
  }
  return n;
}
