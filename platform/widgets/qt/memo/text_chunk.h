// A stretch of a text box's text, one byte a character while every character of it is Latin-1,
// UTF-16 once one is not. Copies share the characters until one of them changes.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/widgets/qt/memo/chunk_block.h"

class TTextChunk {
 public:
  TTextChunk() = default;
  // One byte a character when every character is Latin-1.
  explicit TTextChunk(QStringView text);

  qsizetype Size() const { return wide_ ? wide_text_.size() : narrow_size_; }
  bool IsEmpty() const { return Size() == 0; }
  bool IsWide() const { return wide_; }
  QChar At(qsizetype i) const {
    return wide_ ? wide_text_.at(i) : QChar(static_cast<uchar>(NarrowText()[i]));
  }
  bool EndsWithBreak() const { return !IsEmpty() && At(Size() - 1) == u'\n'; }
  // Line breaks within [from, from + n).
  qsizetype Breaks(qsizetype from, qsizetype n) const;
  qsizetype Breaks() const { return Breaks(0, Size()); }
  // The index just after the `n`-th line break (n >= 1), or -1 when there are fewer.
  qsizetype AfterBreak(qsizetype n) const;
  void AppendTo(QString& out, qsizetype from, qsizetype n) const;
  // Shares the characters when it is the whole chunk.
  TTextChunk Mid(qsizetype from, qsizetype n) const;

  // Widens the chunk when `text` holds a character beyond Latin-1.
  void Insert(qsizetype at, QStringView text);
  void Append(const TTextChunk& text);
  void AppendLatin1(std::string_view text);
  // `line` and a line break after it, within the capacity (Reserve); returns the line breaks
  // added, that one and any in `line`.
  qsizetype AppendLatin1Line(std::string_view line) {
    if (wide_) return AppendWideLine(line);
    char* out = WritableBlock() + narrow_size_;
    qsizetype breaks = 1;
    for (const char c : line) {
      breaks += c == '\n';
      *out++ = c;
    }
    *out = '\n';
    narrow_size_ += static_cast<qsizetype>(line.size()) + 1;
    return breaks;
  }
  // The room after the text, within `limit` characters in all, for text written in place; empty
  // when the chunk is wide. Valid until the chunk changes otherwise.
  std::span<char> Room(qsizetype limit) {
    if (wide_) return {};
    const qsizetype n = std::min(limit, NarrowCapacity()) - narrow_size_;
    if (n <= 0) return {};
    return {WritableBlock() + narrow_size_, static_cast<size_t>(n)};
  }
  // The first `n` characters of the room are text now; returns their line breaks.
  qsizetype TakeRoom(qsizetype n) {
    const qsizetype breaks = Breaks(narrow_size_, n);
    narrow_size_ += n;
    return breaks;
  }
  void Remove(qsizetype from, qsizetype n);
  // Keeps the first `n` characters and gives back the room of the rest.
  void Truncate(qsizetype n);
  // Room for `n` characters in all, at most a block's: a narrow chunk's characters move into a
  // block.
  void Reserve(qsizetype n);
  qsizetype Capacity() const { return wide_ ? wide_text_.capacity() : NarrowCapacity(); }

 private:
  const char* NarrowText() const { return block_.IsNull() ? narrow_.constData() : block_.Data(); }
  qsizetype NarrowCapacity() const {
    return block_.IsNull() ? narrow_.size() : TChunkBlock::kBytes;
  }
  // The block's characters to write into, copied first when another chunk shares them.
  char* WritableBlock() {
    if (block_.IsShared()) CopyBlock();
    return block_.Data();
  }
  void CopyBlock();
  void Widen();
  qsizetype AppendWideLine(std::string_view line);
  // The narrow text in an array of exactly its size, for an edit of its own: out of the block,
  // or cut to narrow_size_. Fitted takes the array's size as the text's after the edit.
  void Fit();
  void Fitted() { narrow_size_ = narrow_.size(); }

  bool wide_ = false;
  // Latin-1, while the chunk is not wide: in the block when there is one, else in the array,
  // which holds the text alone. The block's bytes past narrow_size_ are room that lines are
  // appended into without a call.
  QByteArray narrow_;
  TChunkBlock block_;
  qsizetype narrow_size_ = 0;
  QString wide_text_;
};
