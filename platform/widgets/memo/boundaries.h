// What the caret's moves ask of the system that lays the text out: where characters, words and
// rows begin and end, and where the rows above and below, or a page away, are. Positions are the
// document's offsets; a line break is one character.
#pragma once

#include <cstddef>

class TMemoBoundaries {
 public:
  // The next or previous character: a surrogate pair, or a cluster where the system knows
  // clusters, is one. Past a line's end to the next line's start; at the text's ends, `pos`.
  virtual std::ptrdiff_t NextChar(std::ptrdiff_t pos) const = 0;
  virtual std::ptrdiff_t PrevChar(std::ptrdiff_t pos) const = 0;
  // The start of the next word, or of this word or the one before.
  virtual std::ptrdiff_t NextWord(std::ptrdiff_t pos) const = 0;
  virtual std::ptrdiff_t PrevWord(std::ptrdiff_t pos) const = 0;
  // The start and the end of the row on the screen that holds `pos`.
  virtual std::ptrdiff_t RowStart(std::ptrdiff_t pos) const = 0;
  virtual std::ptrdiff_t RowEnd(std::ptrdiff_t pos) const = 0;
  // How far from the row's start `pos` is drawn.
  virtual double XOf(std::ptrdiff_t pos) const = 0;
  // The place nearest to `x` in the row `rows` rows below the one of `pos` (above when negative),
  // as far as the text goes.
  virtual std::ptrdiff_t RowsAway(std::ptrdiff_t pos, long long rows, double x) const = 0;
  // Page Down or Up: the view scrolls by a page, and gives the place nearest to `x` in the row
  // that stands as high on the screen as the one of `pos` did.
  virtual std::ptrdiff_t Page(std::ptrdiff_t pos, bool down, double x) = 0;

 protected:
  ~TMemoBoundaries() = default;
};
