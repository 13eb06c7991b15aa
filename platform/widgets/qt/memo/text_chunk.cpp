/*
 * Scans and edits a chunk whose characters sit in one of three places: a byte array, a block with
 * room after the text, or a UTF-16 string. Reserve moves the array into a block, and Widen moves
 * either into the string. Edits of narrow text other than appends within a block call Fit first,
 * which leaves the text alone in the array, and Fitted afterwards, which takes the new length from
 * it.
 */
#include "platform/widgets/qt/memo/text_chunk.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks of a fixed size without a branch a character, so that the compiler does many
// characters at once.
constexpr qsizetype kBlock = 64;

// Ors all characters together: a bit at 0x100 or above survives if one character has it. 0x61 and
// 0xE9 give 0xE9, which fits a byte; adding 0x20AC does not. Empty text counts as Latin-1.
bool IsLatin1(QStringView text) {
  const char16_t* s = text.utf16();
  const qsizetype n = text.size();
  char16_t high = 0;
  qsizetype i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (qsizetype j = 0; j < kBlock; ++j) high |= s[i + j];
  for (; i < n; ++i) high |= s[i];
  return high < 0x100;
}

// Latin-1 characters into bytes; the caller knows they fit.
void Narrow(QStringView text, char* out) {
  const char16_t* s = text.utf16();
  const qsizetype n = text.size();
  qsizetype i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (qsizetype j = 0; j < kBlock; ++j) out[i + j] = static_cast<char>(s[i + j]);
  for (; i < n; ++i) out[i] = static_cast<char>(s[i]);
}

// The inner sum has the width of a character, which lets more of them be added at once. It cannot
// overflow even in a byte, as a block adds at most 64.
template <class Char>
qsizetype CountBreaks(const Char* s, qsizetype n) {
  qsizetype count = 0, i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    Char block = 0;  // at most kBlock
    for (qsizetype j = 0; j < kBlock; ++j) block += s[i + j] == u'\n';
    count += block;
  }
  for (; i < n; ++i) count += s[i] == u'\n';
  return count;
}

// For "a\nb\n" and n = 2 the result is 4, the index past the second break, which may equal the
// size.
template <class Chars>
qsizetype AfterBreakIn(const Chars& chars, qsizetype n) {
  for (qsizetype i = 0; i < chars.size(); ++i)
    if (chars[i] == u'\n' && --n == 0) return i + 1;
  return -1;
}

}  // namespace

TTextChunk::TTextChunk(QStringView text) {
  if (IsLatin1(text)) {
    // Made at its size: a resize would leave room to grow.
    narrow_ = text.toLatin1();
    Fitted();
  } else {
    wide_ = true;
    wide_text_ = text.toString();
  }
}

qsizetype TTextChunk::Breaks(qsizetype from, qsizetype n) const {
  if (wide_) return CountBreaks(wide_text_.utf16() + from, n);
  return CountBreaks(reinterpret_cast<const uchar*>(NarrowText()) + from, n);
}

qsizetype TTextChunk::AfterBreak(qsizetype n) const {
  if (wide_) return AfterBreakIn(wide_text_, n);
  return AfterBreakIn(QByteArrayView(NarrowText(), narrow_size_), n);
}

void TTextChunk::AppendTo(QString& out, qsizetype from, qsizetype n) const {
  if (wide_)
    out.append(QStringView(wide_text_).mid(from, n));
  else
    out.append(QLatin1StringView(NarrowText() + from, n));
}

// A true part is copied, so a small piece does not keep a large chunk's memory alive.
TTextChunk TTextChunk::Mid(qsizetype from, qsizetype n) const {
  if (from == 0 && n == Size()) return *this;
  TTextChunk part;
  part.wide_ = wide_;
  if (wide_)
    part.wide_text_ = wide_text_.mid(from, n);
  else
    part.narrow_ = QByteArray(NarrowText() + from, n);
  part.Fitted();
  return part;
}

// The array can be longer than narrow_size_ after Truncate has lowered the count; the resize cuts
// it to match.
void TTextChunk::Fit() {
  if (!block_.IsNull()) {
    narrow_ = QByteArray(block_.Data(), narrow_size_);
    block_ = TChunkBlock();
  } else if (narrow_.size() != narrow_size_) {
    narrow_.resize(narrow_size_);
  }
}

// Only the text is copied, as the bytes past narrow_size_ hold nothing yet. Other chunks keep the
// old block.
void TTextChunk::CopyBlock() {
  TChunkBlock own = TChunkBlock::Take();
  std::memcpy(own.Data(), block_.Data(), static_cast<size_t>(narrow_size_));
  block_ = std::move(own);
}

// The string gets at least the room the narrow text had, so lines can go on being appended. The
// text must be copied before the array and block are let go, since NarrowText reads from them.
void TTextChunk::Widen() {
  const qsizetype room = std::max(narrow_.capacity(), NarrowCapacity());
  wide_text_.reserve(room);
  wide_text_.append(QLatin1StringView(NarrowText(), narrow_size_));
  narrow_ = QByteArray();
  block_ = TChunkBlock();
  narrow_size_ = 0;
  wide_ = true;
}

void TTextChunk::Insert(qsizetype at, QStringView text) {
  if (!wide_ && !IsLatin1(text)) Widen();
  if (wide_) {
    wide_text_.insert(at, text);
    return;
  }
  Fit();
  // Opens a gap of the right length first, then fills it in place, which saves a temporary byte
  // array.
  narrow_.insert(at, text.size(), '\0');
  Narrow(text, narrow_.data() + at);
  Fitted();
}

void TTextChunk::Append(const TTextChunk& text) {
  // With neither text nor room of its own, the chunk takes over the other one and shares its
  // characters.
  if (IsEmpty() && Capacity() == 0) {
    *this = text;
    return;
  }
  if (!wide_ && !text.wide_) {
    Fit();
    narrow_.append(text.NarrowText(), text.narrow_size_);
    Fitted();
    return;
  }
  // One wide side is enough to make the result wide.
  if (!wide_) Widen();
  text.AppendTo(wide_text_, 0, text.Size());
}

void TTextChunk::AppendLatin1(std::string_view text) {
  if (wide_)
    wide_text_.append(QLatin1StringView(text.data(), static_cast<qsizetype>(text.size())));
  else if (const qsizetype n = static_cast<qsizetype>(text.size());
           !block_.IsNull() && narrow_size_ + n <= TChunkBlock::kBytes) {
    // WritableBlock comes first because the block may be shared, and writing into it would change
    // the other chunk's text.
    std::memcpy(WritableBlock() + narrow_size_, text.data(), text.size());
    narrow_size_ += n;
  } else {
    Fit();
    narrow_.append(text.data(), n);
    Fitted();
  }
}

// Returns the breaks added: "a\nb" gives 2, one inside and one after it.
qsizetype TTextChunk::AppendWideLine(std::string_view line) {
  wide_text_.append(QLatin1StringView(line.data(), static_cast<qsizetype>(line.size())));
  wide_text_.append(u'\n');
  return 1 + static_cast<qsizetype>(std::count(line.begin(), line.end(), '\n'));
}

void TTextChunk::Remove(qsizetype from, qsizetype n) {
  if (wide_)
    wide_text_.remove(from, n);
  else {
    Fit();
    narrow_.remove(from, n);
    Fitted();
  }
}

void TTextChunk::Truncate(qsizetype n) {
  if (wide_) {
    wide_text_.truncate(n);
    wide_text_.squeeze();
  } else {
    // The count is lowered before Fit, so that Fit copies or keeps only the first n characters.
    narrow_size_ = std::min(n, narrow_size_);
    Fit();
    narrow_.squeeze();
  }
}

void TTextChunk::Reserve(qsizetype n) {
  if (wide_) {
    wide_text_.reserve(n);
    return;
  }
  // A chunk already in a block has all the room a block gives. Otherwise the text is shorter than
  // n, and n is at most a block's size, so the copy fits.
  if (!block_.IsNull() || narrow_size_ >= n) return;
  TChunkBlock block = TChunkBlock::Take();
  std::memcpy(block.Data(), narrow_.constData(), static_cast<size_t>(narrow_size_));
  block_ = std::move(block);
  narrow_ = QByteArray();
}
