/*
 * Turns presses, moves and releases, given as text positions, into selections and edits of the
 * document. Press enters one of two states: selecting, where Move extends the selection by the
 * unit in by_, or a pending drag, which Move turns into a real one and Release into a plain click.
 * For a drag out, StartDrag records range and revision in out_, Drop marks a landing in the same
 * box, and DragEnded then decides whether the source text still has to go.
 */
#include "platform/widgets/memo/pointer_selection.h"

#include <algorithm>

void TMemoPointer::Press(std::ptrdiff_t pos, std::ptrdiff_t on, int clicks, bool extend) {
  document_.SetWantedX(-1);
  drag_pending_ = false;
  if (clicks >= 2) {
    selecting_ = true;
    by_ = clicks == 2 ? TBy::Word : TBy::Line;
    unit_ = by_ == TBy::Word ? words_.WordAt(pos) : LineAt(pos);
    document_.Select(unit_.first, unit_.second);
    return;
  }
  // The end is exclusive: with [3, 7) selected, a press on 6 waits as a drag, one on 7 sets the
  // caret. The selection stays as it is, since StartDrag reads it later.
  if (!extend && document_.HasSelection() && on >= document_.SelectionStart() &&
      on < document_.SelectionEnd()) {
    selecting_ = false;
    drag_pending_ = true;
    return;
  }
  selecting_ = true;
  by_ = TBy::Char;
  document_.SetCaret(pos, extend);
}

bool TMemoPointer::Move(std::ptrdiff_t pos, bool beyond) {
  if (drag_pending_) {
    if (!beyond) return false;
    drag_pending_ = false;
    return true;
  }
  if (selecting_) SelectTo(pos);
  return false;
}

void TMemoPointer::SelectTo(std::ptrdiff_t pos) {
  if (by_ == TBy::Char) {
    document_.SetCaret(pos, true);
    return;
  }
  // The pointer within a word goes to its nearer edge, the start when halfway; a line is taken
  // whole.
  const auto [from, to] = by_ == TBy::Word ? words_.WordAt(pos) : LineAt(pos);
  // In the word [4, 9), 6 gives 4 and 7 gives 9.
  const std::ptrdiff_t edge = by_ == TBy::Line || pos - from > to - pos ? to : from;
  // Going back, the anchor switches to the end of the first unit, which so stays selected: from
  // the word [4, 9) back to 0 selects from 9 to 0.
  if (pos < unit_.first)
    document_.Select(unit_.second, std::min(by_ == TBy::Line ? from : edge, unit_.first));
  else
    document_.Select(unit_.first, std::max(edge, unit_.second));
}

bool TMemoPointer::Release(std::ptrdiff_t pos) {
  if (drag_pending_) {
    // A click on the selection, not a drag: the caret goes there.
    drag_pending_ = false;
    document_.SetCaret(pos, false);
    return false;
  }
  const bool was = selecting_;
  selecting_ = false;
  return was;
}

int TMemoPointer::DragScrollDirection(int y, int height, int margin) {
  if (y < margin) return -1;
  if (y >= height - margin) return 1;
  return 0;
}

TTextPiece TMemoPointer::StartDrag() {
  out_ = {document_.SelectionStart(), document_.SelectionEnd(), document_.Revision(), false};
  return document_.Store().Piece(out_.from, out_.to - out_.from);
}

void TMemoPointer::DragEnded(bool moved) {
  // After another edit the recorded positions may no longer enclose the dragged text.
  if (moved && !out_.dropped_here && document_.Revision() == out_.revision)
    document_.Edit(out_.from, out_.to, u"", TEditKind::Other);
}

void TMemoPointer::Drop(std::ptrdiff_t at, std::u16string_view text, bool own, bool copy) {
  if (own) out_.dropped_here = true;
  if (own && !copy)
    MoveSelectionTo(at);
  else
    document_.Edit(at, at, text, TEditKind::Other);
}

void TMemoPointer::MoveSelectionTo(std::ptrdiff_t at) {
  const std::ptrdiff_t from = document_.SelectionStart(), to = document_.SelectionEnd();
  if (at >= from && at <= to) return;
  // One edit over the stretch from the text to where it goes, so that undo takes it back at once;
  // the pieces share the store's chunks.
  const TTextStore& store = document_.Store();
  TTextPiece moved = store.Piece(from, to - from);
  // In "abcdef" with "bc" selected, a move to 5 replaces [1, 5), "bcde", with "debc".
  if (at < from) {
    moved.Append(store.Piece(at, from - at));
    document_.Edit(at, to, moved, TEditKind::Other);
  } else {
    TTextPiece between = store.Piece(to, at - to);
    between.Append(moved);
    document_.Edit(from, at, between, TEditKind::Other);
  }
}

std::pair<std::ptrdiff_t, std::ptrdiff_t> TMemoPointer::LineAt(std::ptrdiff_t pos) const {
  const TTextStore& store = document_.Store();
  const std::ptrdiff_t line = store.LineOf(pos);
  const std::ptrdiff_t start = store.LineStart(line);
  return {start, std::min(start + store.LineLength(line) + 1, store.Length())};
}
