// The text of a text box, held in chunks of a few thousand characters with the number of line
// breaks of each chunk. A chunk keeps a character in one byte until a character beyond Latin-1
// enters it. An edit touches one chunk, a new line at the end touches the last one, and millions
// of short lines cost little more than their characters.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/memo/text_chunk.h"

// Large enough that ten million lines make a few thousand chunks, small enough that scanning one
// for a line break takes microseconds.
inline constexpr std::ptrdiff_t kTextChunk = 16 * 1024;

// A stretch of the text taken at one moment: shares the store's chunks until either side
// changes them, so that the edit history keeps what an edit removed without a copy.
class TTextPiece {
 public:
  TTextPiece() = default;
  explicit TTextPiece(std::u16string_view text);

  void Add(TTextChunk part);
  // The piece followed, or preceded, by `other`; small parts run together.
  void Append(const TTextPiece& other);
  void Prepend(const TTextPiece& other);
  std::u16string Join() const;
  std::ptrdiff_t Length() const { return length_; }
  bool IsEmpty() const { return length_ == 0; }
  bool HasBreak() const;
  const std::vector<TTextChunk>& Parts() const { return parts_; }

 private:
  std::vector<TTextChunk> parts_;
  std::ptrdiff_t length_ = 0;
};

class TTextStore {
 public:
  TTextStore();

  std::ptrdiff_t Length() const { return length_; }
  // Line breaks plus one: an empty text has one line, "a\n" two.
  std::ptrdiff_t LineCount() const { return breaks_ + 1; }
  char16_t At(std::ptrdiff_t pos) const;
  std::u16string Mid(std::ptrdiff_t pos, std::ptrdiff_t n) const;
  TTextPiece Piece(std::ptrdiff_t pos, std::ptrdiff_t n) const;
  std::u16string Text() const { return Mid(0, length_); }

  // The line that holds `pos` (a position at a line break belongs to the line it ends).
  std::ptrdiff_t LineOf(std::ptrdiff_t pos) const;
  std::ptrdiff_t LineStart(std::ptrdiff_t line) const;
  // Without its line break.
  std::ptrdiff_t LineLength(std::ptrdiff_t line) const;
  std::u16string Line(std::ptrdiff_t line) const;

  void Insert(std::ptrdiff_t pos, std::u16string_view text);
  // A long piece goes in as the chunks it shares, without a copy.
  void Insert(std::ptrdiff_t pos, const TTextPiece& piece);
  void Remove(std::ptrdiff_t pos, std::ptrdiff_t n);
  // 8-bit text at the end; the same as Insert(Length(), ...) of its Latin-1 reading.
  void AppendLatin1(std::string_view text);
  // 8-bit text as a listed line at the end, by the box's rule (memo/listed_line.h).
  void AppendLatin1Line(std::string_view line);
  // What the rule asks of the store.
  bool LastLineEmpty() const;
  void AppendBreak() { AppendLatin1("\n"); }
  void AppendLineAndBreak(std::string_view line);

  // The room after the text in its last chunk, when the text ends with a line break there: lines
  // written into it, each followed by its break, become text with TakeLineRoom. Valid until the
  // store changes otherwise.
  std::span<char> LineRoom();
  // The first `n` characters of the room are text now.
  void TakeLineRoom(std::ptrdiff_t n);

  // Chunks that hold a character in two bytes, of all chunks.
  size_t WideChunks() const;
  size_t Chunks() const { return chunks_.size(); }

 private:
  struct Chunk {
    TTextChunk text;
    std::ptrdiff_t breaks = 0;
  };
  // The chunk holding `pos`; the end of the text lies in the last chunk.
  size_t ChunkOf(std::ptrdiff_t pos) const;
  // Positions and line counts of the chunks from `from` on, after they changed.
  void Reindex(size_t from);
  // The position just after the `n`-th line break (n >= 1).
  std::ptrdiff_t AfterBreak(std::ptrdiff_t n) const;
  // Cuts chunk `k` at `offset`: the tail becomes chunk k + 1, which is returned (k + 1 also when
  // the tail is empty, then no chunk is made).
  size_t Split(size_t k, std::ptrdiff_t offset);
  // Drops empty chunks in [from, to), keeping one chunk always.
  void DropEmpty(size_t from, size_t to);
  Chunk& NewChunkAt(size_t k);
  // The last chunk, or a new one after it when `n` more characters would overfill it.
  Chunk& RoomAtEnd(std::ptrdiff_t n);

  std::vector<Chunk> chunks_;
  std::vector<std::ptrdiff_t> starts_;         // the first position of each chunk
  std::vector<std::ptrdiff_t> breaks_before_;  // line breaks before each chunk
  std::ptrdiff_t length_ = 0;
  std::ptrdiff_t breaks_ = 0;
};
