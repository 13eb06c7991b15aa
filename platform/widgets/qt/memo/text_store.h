// The text of a text box, held in chunks of a few thousand characters with the number of line
// breaks of each chunk. A chunk keeps a character in one byte until a character beyond Latin-1
// enters it. An edit touches one chunk, a new line at the end touches the last one, and millions
// of short lines cost little more than their characters.
#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <string_view>
#include <vector>

#include "platform/widgets/qt/memo/text_chunk.h"

// Large enough that ten million lines make a few thousand chunks, small enough that scanning one
// for a line break takes microseconds.
inline constexpr qsizetype kTextChunk = 16 * 1024;

// A stretch of the text taken at one moment: shares the store's chunks until either side
// changes them, so that the edit history keeps what an edit removed without a copy.
class TTextPiece {
 public:
  TTextPiece() = default;
  explicit TTextPiece(QStringView text);

  void Add(TTextChunk part);
  // The piece followed, or preceded, by `other`; small parts run together.
  void Append(const TTextPiece& other);
  void Prepend(const TTextPiece& other);
  QString Join() const;
  qsizetype Length() const { return length_; }
  bool IsEmpty() const { return length_ == 0; }
  bool HasBreak() const;
  const std::vector<TTextChunk>& Parts() const { return parts_; }

 private:
  std::vector<TTextChunk> parts_;
  qsizetype length_ = 0;
};

class TTextStore {
 public:
  TTextStore();

  qsizetype Length() const { return length_; }
  // Line breaks plus one: an empty text has one line, "a\n" two.
  qsizetype LineCount() const { return breaks_ + 1; }
  QChar At(qsizetype pos) const;
  QString Mid(qsizetype pos, qsizetype n) const;
  TTextPiece Piece(qsizetype pos, qsizetype n) const;
  QString Text() const { return Mid(0, length_); }

  // The line that holds `pos` (a position at a line break belongs to the line it ends).
  qsizetype LineOf(qsizetype pos) const;
  qsizetype LineStart(qsizetype line) const;
  // Without its line break.
  qsizetype LineLength(qsizetype line) const;
  QString Line(qsizetype line) const;

  void Insert(qsizetype pos, QStringView text);
  // A long piece goes in as the chunks it shares, without a copy.
  void Insert(qsizetype pos, const TTextPiece& piece);
  void Remove(qsizetype pos, qsizetype n);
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
  void TakeLineRoom(qsizetype n);

  // Chunks that hold a character in two bytes, of all chunks.
  size_t WideChunks() const;
  size_t Chunks() const { return chunks_.size(); }

 private:
  struct Chunk {
    TTextChunk text;
    qsizetype breaks = 0;
  };
  // The chunk holding `pos`; the end of the text lies in the last chunk.
  size_t ChunkOf(qsizetype pos) const;
  // Positions and line counts of the chunks from `from` on, after they changed.
  void Reindex(size_t from);
  // The position just after the `n`-th line break (n >= 1).
  qsizetype AfterBreak(qsizetype n) const;
  // Cuts chunk `k` at `offset`: the tail becomes chunk k + 1, which is returned (k + 1 also when
  // the tail is empty, then no chunk is made).
  size_t Split(size_t k, qsizetype offset);
  // Drops empty chunks in [from, to), keeping one chunk always.
  void DropEmpty(size_t from, size_t to);
  Chunk& NewChunkAt(size_t k);
  // The last chunk, or a new one after it when `n` more characters would overfill it.
  Chunk& RoomAtEnd(qsizetype n);

  std::vector<Chunk> chunks_;
  std::vector<qsizetype> starts_;         // the first position of each chunk
  std::vector<qsizetype> breaks_before_;  // line breaks before each chunk
  qsizetype length_ = 0;
  qsizetype breaks_ = 0;
};
