// The text box's lines on Windows, in the system's wide characters, kept in chunks of whole
// lines: adding a line at the end costs the same however many there are, a change to one line
// moves only its chunk, and a line costs its characters and one offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TLineStore {
 public:
  // One empty line: a text box always has a line for the caret.
  TLineStore();

  size_t Count() const { return count_; }
  std::wstring_view Line(size_t index) const;

  // A new last line.
  void Append(std::wstring_view line);
  // A new line before `index` (Count() adds one at the end).
  void Insert(size_t index, std::wstring_view line);
  void Replace(size_t index, std::wstring_view line);
  // Removes the line; the last one left stays, emptied.
  void Erase(size_t index);
  // The lines of `text`, which is all of them.
  void Assign(const std::vector<std::wstring>& lines);
  // Puts the lines of `lines` in place of the `count` (at least one) lines from `first`, and
  // gives back those lines. Whole chunks move from one store to the other without a copy, so
  // that taking out or putting back millions of lines costs what their chunks' count costs.
  TLineStore Splice(size_t first, size_t count, TLineStore lines);

 private:
  struct Chunk {
    std::wstring text;           // the lines, one after the other, without breaks
    std::vector<uint32_t> ends;  // where each line of the chunk ends in `text`
    size_t first = 0;            // the store's index of the chunk's first line
    size_t Begin(size_t line) const { return line == 0 ? 0 : ends[line - 1]; }
  };

  // The chunk holding line `index`, and the line's place in it.
  std::pair<size_t, size_t> Locate(size_t index) const;
  // The chunks' first lines from chunk `from` on, after it gained or lost lines.
  void Renumber(size_t from);
  // Splits chunk `at` in two when it has grown past its size.
  void Balance(size_t at);
  // Cuts chunk `at` before its line `line`; the tail becomes chunk at + 1.
  void Cut(size_t at, size_t line);
  // The chunk that starts with line `index`, cut there if need be (the chunks' count at the end).
  size_t ChunkStarting(size_t index);
  // Joins chunk `at` to the one before it when both fit in one.
  void Join(size_t at);

  std::vector<Chunk> chunks_;
  size_t count_ = 0;
};
