#include "platform/widgets/win32/memo/memo_text.h"

#include <cstring>

namespace {

bool IsBreak(wchar_t c) {
  return c == L'\n' || c == L'\r' || c == 0x2028 || c == 0x2029;
}

}  // namespace

TLineStore LinesOf(std::wstring_view text) {
  TLineStore lines;
  size_t start = 0;
  bool first = true;
  const auto add = [&](size_t end) {
    const std::wstring_view line = text.substr(start, end - start);
    if (first)
      lines.Replace(0, line);
    else
      lines.Append(line);
    first = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsBreak(text[i])) continue;
    add(i);
    if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    start = i + 1;
  }
  add(text.size());
  return lines;
}

TTextPlace TMemoText::End() const {
  const size_t last = lines_.Count() - 1;
  return {last, lines_.Line(last).size()};
}

TTextPlace TMemoText::Clamped(TTextPlace place) const {
  place.line = std::min(place.line, lines_.Count() - 1);
  place.column = std::min(place.column, lines_.Line(place.line).size());
  return place;
}

void TMemoText::Assign(const std::vector<std::wstring>& lines) {
  lines_.Assign(lines);
  history_ = TLineHistory();
  caret_ = anchor_ = {};
}

void TMemoText::AppendLine(std::wstring_view line) {
  // An empty text is one empty line, which the first line added takes.
  if (IsEmpty())
    lines_.Replace(0, line);
  else
    lines_.Append(line);
  history_.Seal();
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
  const TTextPlace end{from.line + last, (last == 0 ? from.column : 0) + text.Line(last).size()};
  const std::wstring before(first_line.substr(0, from.column));
  const std::wstring after(lines_.Line(to.line).substr(to.column));
  text.Replace(0, before + std::wstring(text.Line(0)));
  text.Replace(last, std::wstring(text.Line(last)) + after);
  TLineStore removed = lines_.Splice(from.line, to.line - from.line + 1, std::move(text));
  const size_t removed_last = removed.Count() - 1;
  removed.Replace(removed_last, std::wstring(removed.Line(removed_last).substr(0, to.column)));
  removed.Replace(0, std::wstring(removed.Line(0).substr(from.column)));
  return {std::move(removed), end};
}

void TMemoText::Edit(TTextPlace from, TTextPlace to, std::wstring_view text,
                     TLineHistory::Kind kind) {
  from = Clamped(from);
  to = std::max(from, Clamped(to));
  if (from == to && text.empty()) return;
  auto [removed, end] = Put(from, to, LinesOf(text));
  history_.Record({from, end, std::move(removed)}, kind);
  anchor_ = caret_ = end;
}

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
