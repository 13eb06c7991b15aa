// What the pointer does to the text box's selection, the same on every system: a press (with the
// click count the system worked out), a drag with the button held by characters, words or lines,
// a press on the selection that becomes a drag of its text, when the view scrolls by itself, and
// where a drop goes. The system turns its events and pixels into positions and counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/widgets/memo/document.h"

// The words as the system finds them.
class TMemoWords {
 public:
  // The word around `pos` (the characters of one line), as a double click selects it.
  virtual std::pair<std::ptrdiff_t, std::ptrdiff_t> WordAt(std::ptrdiff_t pos) const = 0;

 protected:
  ~TMemoWords() = default;
};

class TMemoPointer {
 public:
  TMemoPointer(TMemoDocument& document, const TMemoWords& words)
      : document_(document), words_(words) {}

  // A press of the main button: the caret goes to `pos`, `on` is the position before the
  // character under the pointer. `clicks` 2 selects the word, 3 the line; one extends the
  // selection with `extend`, else a press on the selection may start a drag of it.
  void Press(std::ptrdiff_t pos, std::ptrdiff_t on, int clicks, bool extend);
  // The pointer at `pos` with the button held; `beyond` once it went as far from the press as a
  // drag needs. True when the drag of the selection starts now.
  bool Move(std::ptrdiff_t pos, bool beyond);
  // The button let go at `pos`: true when a selection the pointer made ends here.
  bool Release(std::ptrdiff_t pos);
  // The system took the pointer away.
  void Cancel() { selecting_ = drag_pending_ = false; }
  bool Selecting() const { return selecting_; }
  bool DragPending() const { return drag_pending_; }

  // While selecting, the pointer above or below the view (of `height`) scrolls it: each tick
  // selects to the pointer again, and the view follows the caret.
  bool SelectionScrolls(int y, int height) const { return selecting_ && (y < 0 || y >= height); }
  // A drag over the box within `margin` of its top or bottom edge scrolls it a row a tick: -1
  // up, 1 down, 0 where it does not.
  static int DragScrollDirection(int y, int height, int margin);

  // The selection goes out as the text of a drag, which the system holds until it is dropped.
  TTextPiece StartDrag();
  // The box's own drag has ended; `moved` when the drop took it as a move. Moved to another
  // place, the text leaves the box, unless the box has changed meanwhile.
  void DragEnded(bool moved);
  // A drop of `text` at `at`; `own` when it is the box's own drag, which moves the selection
  // unless `copy`.
  void Drop(std::ptrdiff_t at, std::u16string_view text, bool own, bool copy);
  // The selection goes to `at` in one step to undo; onto itself it stays.
  void MoveSelectionTo(std::ptrdiff_t at);

 private:
  enum class TBy { Char, Word, Line };
  // The line around `pos` with its break, as the next line starts after it.
  std::pair<std::ptrdiff_t, std::ptrdiff_t> LineAt(std::ptrdiff_t pos) const;
  void SelectTo(std::ptrdiff_t pos);

  TMemoDocument& document_;
  const TMemoWords& words_;
  bool selecting_ = false;
  // After a double or a triple click the selection grows by words or lines, keeping the first.
  TBy by_ = TBy::Char;
  std::pair<std::ptrdiff_t, std::ptrdiff_t> unit_;
  // A press on the selection: a drag once the pointer goes far enough, else a click.
  bool drag_pending_ = false;
  // The box's own drag while it is out.
  struct TOutgoing {
    std::ptrdiff_t from = 0, to = 0;
    std::uint64_t revision = 0;
    bool dropped_here = false;
  } out_;
};
