// What a key or the context menu can ask of a text box, and how it is done, the same on every
// system. Each system keeps its own table of which keys mean which command; typing goes in
// through Type. The commands answer to the system through two small interfaces: where the caret
// goes (memo/boundaries.h) and the clipboard.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

class TMemoBoundaries;
class TMemoDocument;
class TTextPiece;
class TTextStore;

enum class TMemoCommand {
  // The caret's moves; each has a twin that selects, in the same order.
  NextChar,
  PrevChar,
  NextWord,
  PrevWord,
  NextRow,
  PrevRow,
  RowStart,
  RowEnd,
  LineStart,
  LineEnd,
  NextPage,
  PrevPage,
  TextStart,
  TextEnd,
  SelectNextChar,
  SelectPrevChar,
  SelectNextWord,
  SelectPrevWord,
  SelectNextRow,
  SelectPrevRow,
  SelectRowStart,
  SelectRowEnd,
  SelectLineStart,
  SelectLineEnd,
  SelectNextPage,
  SelectPrevPage,
  SelectTextStart,
  SelectTextEnd,
  // Delete the selection, or else from the caret to where the move goes.
  DeleteNextChar,
  DeletePrevChar,  // Backspace
  DeleteNextWord,
  DeletePrevWord,
  DeleteLineEnd,
  NewLine,
  SelectAll,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  DeleteSelection,
};

// A move that extends the selection.
bool IsSelectingMove(TMemoCommand command);

// The system's clipboard, as a text box uses it.
class TMemoClipboard {
 public:
  // Puts `n` characters of `store` from `pos` on it.
  virtual void Put(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) = 0;
  // What a box of this program put there, while it still is; else null.
  virtual const TTextPiece* OwnPiece() = 0;
  // Runs `use` on its text, breaks as they come; not when it holds none.
  virtual void UseText(const std::function<void(std::u16string_view)>& use) = 0;
  // Whether a paste would put anything in.
  virtual bool HasText() = 0;

 protected:
  ~TMemoClipboard() = default;
};

class TMemoCommands {
 public:
  TMemoCommands(TMemoDocument& document, TMemoBoundaries& boundaries, TMemoClipboard& clipboard)
      : document_(document), boundaries_(boundaries), clipboard_(clipboard) {}

  void Run(TMemoCommand command);
  // Typed text replaces the selection; a run of it is one step to undo.
  void Type(std::u16string_view text);
  // With another clipboard than the box's usual one, such as a selection buffer.
  void Copy(TMemoClipboard& clipboard);
  void Paste(TMemoClipboard& clipboard);

 private:
  void Move(TMemoCommand move, bool select);
  std::ptrdiff_t Target(TMemoCommand move, std::ptrdiff_t from);
  void DeleteTo(TMemoCommand move);

  TMemoDocument& document_;
  TMemoBoundaries& boundaries_;
  TMemoClipboard& clipboard_;
};
