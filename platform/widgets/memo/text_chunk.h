// A stretch of a text box's text, one byte a character while every character of it is Latin-1,
// UTF-16 once one is not. Copies share the characters until one of them changes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/widgets/memo/chunk_block.h"
#include "platform/widgets/memo/shared_chars.h"

class TTextChunk {
 public:
  TTextChunk() = default;
  // One byte a character when every character is Latin-1.
  explicit TTextChunk(std::u16string_view text);

  std::ptrdiff_t Size() const { return wide_ ? wide_text_.Size() : narrow_size_; }
  bool IsEmpty() const { return Size() == 0; }
  bool IsWide() const { return wide_; }
  char16_t At(std::ptrdiff_t i) const {
    return wide_ ? wide_text_.Data()[i] : static_cast<unsigned char>(NarrowText()[i]);
  }
  // The characters as they are kept: Narrow() while the chunk is not wide, Wide() once it is.
  std::string_view Narrow() const { return {NarrowText(), static_cast<size_t>(narrow_size_)}; }
  std::u16string_view Wide() const {
    return {wide_text_.Data(), static_cast<size_t>(wide_text_.Size())};
  }
  bool EndsWithBreak() const { return !IsEmpty() && At(Size() - 1) == u'\n'; }
  // Line breaks within [from, from + n).
  std::ptrdiff_t Breaks(std::ptrdiff_t from, std::ptrdiff_t n) const;
  std::ptrdiff_t Breaks() const { return Breaks(0, Size()); }
  // The index just after the `n`-th line break (n >= 1), or -1 when there are fewer.
  std::ptrdiff_t AfterBreak(std::ptrdiff_t n) const;
  void AppendTo(std::u16string& out, std::ptrdiff_t from, std::ptrdiff_t n) const;
  // Shares the characters when it is the whole chunk.
  TTextChunk Mid(std::ptrdiff_t from, std::ptrdiff_t n) const;

  // Widens the chunk when `text` holds a character beyond Latin-1.
  void Insert(std::ptrdiff_t at, std::u16string_view text);
  void Append(const TTextChunk& text);
  void AppendLatin1(std::string_view text);
  // `line` and a line break after it, within the capacity (Reserve); returns the line breaks
  // added, that one and any in `line`.
  std::ptrdiff_t AppendLatin1Line(std::string_view line) {
    if (wide_) return AppendWideLine(line);
    char* out = WritableBlock() + narrow_size_;
    std::ptrdiff_t breaks = 1;
    for (const char c : line) {
      breaks += c == '\n';
      *out++ = c;
    }
    *out = '\n';
    narrow_size_ += static_cast<std::ptrdiff_t>(line.size()) + 1;
    return breaks;
  }
  // The room after the text, within `limit` characters in all, for text written in place; empty
  // when the chunk is wide. Valid until the chunk changes otherwise.
  std::span<char> Room(std::ptrdiff_t limit) {
    if (wide_) return {};
    const std::ptrdiff_t n = std::min(limit, NarrowCapacity()) - narrow_size_;
    if (n <= 0) return {};
    return {WritableBlock() + narrow_size_, static_cast<size_t>(n)};
  }
  // The first `n` characters of the room are text now; returns their line breaks.
  std::ptrdiff_t TakeRoom(std::ptrdiff_t n) {
    const std::ptrdiff_t breaks = Breaks(narrow_size_, n);
    narrow_size_ += n;
    return breaks;
  }
  void Remove(std::ptrdiff_t from, std::ptrdiff_t n);
  // Keeps the first `n` characters and gives back the room of the rest.
  void Truncate(std::ptrdiff_t n);
  // Room for `n` characters in all, at most a block's: a narrow chunk's characters move into a
  // block.
  void Reserve(std::ptrdiff_t n);
  std::ptrdiff_t Capacity() const { return wide_ ? wide_text_.Capacity() : NarrowCapacity(); }

 private:
  const char* NarrowText() const { return block_.IsNull() ? narrow_.Data() : block_.Data(); }
  std::ptrdiff_t NarrowCapacity() const {
    return block_.IsNull() ? narrow_.Size() : TChunkBlock::kBytes;
  }
  // The block's characters to write into, copied first when another chunk shares them.
  char* WritableBlock() {
    if (block_.IsShared()) CopyBlock();
    return block_.Data();
  }
  void CopyBlock();
  void Widen();
  std::ptrdiff_t AppendWideLine(std::string_view line);
  // The narrow text in an array of exactly its size, for an edit of its own: out of the block,
  // or cut to narrow_size_. Fitted takes the array's size as the text's after the edit.
  void Fit();
  void Fitted() { narrow_size_ = narrow_.Size(); }

  bool wide_ = false;
  // Latin-1, while the chunk is not wide: in the block when there is one, else in the array,
  // which holds the text alone. The block's bytes past narrow_size_ are room that lines are
  // appended into without a call.
  TSharedChars<char> narrow_;
  TChunkBlock block_;
  std::ptrdiff_t narrow_size_ = 0;
  TSharedChars<char16_t> wide_text_;
};
