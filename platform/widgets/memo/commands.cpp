/*
 * Turns commands into calls on the document. Run sorts out the caret's moves first, folding each
 * selecting move onto its plain twin by arithmetic on the enum, and handles the rest one by one.
 * Target finds where a move leads, for Move and DeleteTo alike, so a deletion covers what the move
 * would cross, Backspace aside. The column that vertical moves keep is stored in the document
 * between commands, and Move decides whether it lives on.
 */
#include "platform/widgets/memo/commands.h"

#include <algorithm>

#include "platform/widgets/memo/boundaries.h"
#include "platform/widgets/memo/char_rules.h"
#include "platform/widgets/memo/document.h"

namespace {

// The plain moves come first in the enum, so the first selecting one has their count as its value,
// 14. A new move needs its twin at the same place in the second group, or the arithmetic below
// pairs the wrong ones.
constexpr int kMoves = static_cast<int>(TMemoCommand::SelectNextChar);

bool IsMove(TMemoCommand c) {
  return static_cast<int>(c) < 2 * kMoves;
}

// A selecting move as the move it makes.
TMemoCommand PlainMove(TMemoCommand c) {
  // SelectNextRow is 18, and 18 % 14 is 4, NextRow; a plain move is below 14 and stays as it is.
  return static_cast<TMemoCommand>(static_cast<int>(c) % kMoves);
}

bool IsVertical(TMemoCommand move) {
  return move == TMemoCommand::NextRow || move == TMemoCommand::PrevRow ||
         move == TMemoCommand::NextPage || move == TMemoCommand::PrevPage;
}

}  // namespace

bool IsSelectingMove(TMemoCommand command) {
  return IsMove(command) && static_cast<int>(command) >= kMoves;
}

void TMemoCommands::Run(TMemoCommand command) {
  if (IsMove(command)) {
    Move(PlainMove(command), IsSelectingMove(command));
    return;
  }
  switch (command) {
    case TMemoCommand::DeleteNextChar:
      DeleteTo(TMemoCommand::NextChar);
      break;
    case TMemoCommand::DeletePrevChar:
      DeleteTo(TMemoCommand::PrevChar);
      break;
    case TMemoCommand::DeleteNextWord:
      DeleteTo(TMemoCommand::NextWord);
      break;
    case TMemoCommand::DeletePrevWord:
      DeleteTo(TMemoCommand::PrevWord);
      break;
    case TMemoCommand::DeleteLineEnd:
      DeleteTo(TMemoCommand::LineEnd);
      break;
    case TMemoCommand::NewLine:
      document_.ReplaceSelection(u"\n", TEditKind::Other);
      break;
    case TMemoCommand::SelectAll:
      document_.Select(0, document_.Store().Length());
      break;
    case TMemoCommand::Undo:
      document_.Undo();
      break;
    case TMemoCommand::Redo:
      document_.Redo();
      break;
    case TMemoCommand::Cut:
      if (!document_.HasSelection()) break;
      // The copy has to come first, since the replacement removes the selected text and the
      // selection with it.
      Copy(clipboard_);
      document_.ReplaceSelection(u"", TEditKind::Other);
      break;
    case TMemoCommand::Copy:
      Copy(clipboard_);
      break;
    case TMemoCommand::Paste:
      Paste(clipboard_);
      break;
    case TMemoCommand::DeleteSelection:
      document_.ReplaceSelection(u"", TEditKind::Other);
      break;
    default:
      break;
  }
}

void TMemoCommands::Type(std::u16string_view text) {
  document_.ReplaceSelection(text, TEditKind::Typing);
}

void TMemoCommands::Copy(TMemoClipboard& clipboard) {
  if (!document_.HasSelection()) return;
  const std::ptrdiff_t from = document_.SelectionStart();
  clipboard.Put(document_.Store(), from, document_.SelectionEnd() - from);
}

void TMemoCommands::Paste(TMemoClipboard& clipboard) {
  // The box's own copy goes in as the chunks it shares, not written out and read back in.
  if (const TTextPiece* own = clipboard.OwnPiece()) {
    // An empty piece is kept from Edit, which would delete the selection and put nothing in its
    // place.
    if (!own->IsEmpty())
      document_.Edit(document_.SelectionStart(), document_.SelectionEnd(), *own, TEditKind::Other);
    return;
  }
  // Text from elsewhere may carry other line breaks, so it takes the path through
  // ReplaceSelection, where they are made plain.
  clipboard.UseText([this](std::u16string_view text) {
    if (!text.empty()) document_.ReplaceSelection(text, TEditKind::Other);
  });
}

std::ptrdiff_t TMemoCommands::Target(TMemoCommand move, std::ptrdiff_t from) {
  const TTextStore& store = document_.Store();
  switch (move) {
    case TMemoCommand::NextChar:
      return boundaries_.NextChar(from);
    case TMemoCommand::PrevChar:
      return boundaries_.PrevChar(from);
    case TMemoCommand::NextWord:
      return boundaries_.NextWord(from);
    case TMemoCommand::PrevWord:
      return boundaries_.PrevWord(from);
    case TMemoCommand::RowStart:
      return boundaries_.RowStart(from);
    case TMemoCommand::RowEnd:
      return boundaries_.RowEnd(from);
    case TMemoCommand::LineStart:
      return store.LineStart(store.LineOf(from));
    case TMemoCommand::LineEnd: {
      const std::ptrdiff_t line = store.LineOf(from);
      return store.LineStart(line) + store.LineLength(line);
    }
    case TMemoCommand::TextStart:
      return 0;
    case TMemoCommand::TextEnd:
      return store.Length();
    // The vertical moves go on below, as they need a column besides a position.
    default:
      break;
  }
  // Up, Down and the pages keep the column the first of a run of them began in.
  const double x = document_.WantedX() >= 0 ? document_.WantedX() : boundaries_.XOf(from);
  // Stored so that the next vertical move aims at the same place: Down from x = 120 through a
  // shorter row still looks for 120 in the row after it, not for where the caret had to stop.
  document_.SetWantedX(x);
  switch (move) {
    case TMemoCommand::NextRow:
      return boundaries_.RowsAway(from, 1, x);
    case TMemoCommand::PrevRow:
      return boundaries_.RowsAway(from, -1, x);
    case TMemoCommand::NextPage:
      return boundaries_.Page(from, true, x);
    default:
      return boundaries_.Page(from, false, x);
  }
}

void TMemoCommands::Move(TMemoCommand move, bool select) {
  const bool vertical = IsVertical(move);
  // This stands before the early return below, so that Left or Right forgets the column even when
  // it only drops a selection.
  if (!vertical) document_.SetWantedX(-1);
  // Left and Right on a selection go to its edge.
  if (!select && document_.HasSelection() &&
      (move == TMemoCommand::NextChar || move == TMemoCommand::PrevChar)) {
    // With 3 to 8 selected, Right puts the caret at 8 and Left at 3, whichever end it was at.
    document_.SetCaret(
        move == TMemoCommand::NextChar ? document_.SelectionEnd() : document_.SelectionStart(),
        false);
    return;
  }
  const std::ptrdiff_t to = Target(move, document_.Caret());
  const double x = document_.WantedX();
  document_.SetCaret(to, select);
  // SetCaret leaves the column alone but calls the observers, so the value Target stored is set
  // once more after them.
  if (vertical) document_.SetWantedX(x);
}

void TMemoCommands::DeleteTo(TMemoCommand move) {
  if (document_.HasSelection()) {
    document_.ReplaceSelection(u"", TEditKind::Other);
    return;
  }
  const std::ptrdiff_t caret = document_.Caret();
  // Backspace takes back one code point, not a whole cluster: an accent typed after its letter
  // goes alone.
  const std::ptrdiff_t to = move == TMemoCommand::PrevChar ? PrevCodePoint(document_.Store(), caret)
                                                           : Target(move, caret);
  // A run of Backspaces or Deletes is one step to undo; a word or a line deleted is one.
  const bool by_char = move == TMemoCommand::PrevChar || move == TMemoCommand::NextChar;
  // The target may lie on either side of the caret, so the two are put in order. When it is the
  // caret itself, as for DeleteLineEnd at a line's end, the document drops the empty edit and no
  // undo step arises.
  document_.Edit(std::min(caret, to), std::max(caret, to), u"",
                 by_char ? TEditKind::Deleting : TEditKind::Other);
}
