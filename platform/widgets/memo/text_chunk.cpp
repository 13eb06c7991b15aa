/*
 * Stores a stretch of text in one of two forms: a byte a character while all of it is Latin-1, or
 * UTF-16 once something else comes in. The bytes lie either in an array, narrow_, or in a block
 * with room to append, block_, and narrow_size_ says how many count. Edits in the middle first
 * call Fit, which brings the bytes into the array; Reserve goes the other way, and AppendLatin1
 * writes straight into the block while it has room. Widen leads to the wide form, and neither
 * Remove nor Truncate leads back.
 */
#include "platform/widgets/memo/text_chunk.h"

#include <algorithm>
#include <cstring>

namespace {

// Blocks of a fixed size without a branch a character, so that the compiler does many
// characters at once.
constexpr std::ptrdiff_t kBlock = 64;

// The bits of all characters are gathered by OR, which never carries, so one test at the end
// covers them: 0x41 with 0x20AC gives 0x20ED, too high for Latin-1.
bool IsLatin1(std::u16string_view text) {
  const char16_t* s = text.data();
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(text.size());
  char16_t high = 0;
  std::ptrdiff_t i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (std::ptrdiff_t j = 0; j < kBlock; ++j) high |= s[i + j];
  for (; i < n; ++i) high |= s[i];
  return high < 0x100;
}

// Latin-1 characters into bytes; the caller knows they fit.
void NarrowInto(std::u16string_view text, char* out) {
  const char16_t* s = text.data();
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(text.size());
  std::ptrdiff_t i = 0;
  for (; i + kBlock <= n; i += kBlock)
    for (std::ptrdiff_t j = 0; j < kBlock; ++j) out[i + j] = static_cast<char>(s[i + j]);
  for (; i < n; ++i) out[i] = static_cast<char>(s[i]);
}

// Bytes as Latin-1 characters.
void WidenInto(std::string_view text, char16_t* out) {
  for (const char c : text) *out++ = static_cast<unsigned char>(c);
}

void AppendWidened(TSharedChars<char16_t>& to, std::string_view text) {
  WidenInto(text, to.Open(to.Size(), static_cast<std::ptrdiff_t>(text.size())));
}

template <class Char>
std::ptrdiff_t CountBreaks(const Char* s, std::ptrdiff_t n) {
  std::ptrdiff_t count = 0, i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    Char block = 0;  // at most kBlock
    for (std::ptrdiff_t j = 0; j < kBlock; ++j) block += s[i + j] == u'\n';
    count += block;
  }
  for (; i < n; ++i) count += s[i] == u'\n';
  return count;
}

// Whole blocks with fewer breaks than are left are counted, not walked: the line a place is on is
// asked for at every key and every row drawn.
template <class Char>
std::ptrdiff_t AfterBreakIn(const Char* s, std::ptrdiff_t size, std::ptrdiff_t n) {
  std::ptrdiff_t i = 0;
  for (; i + kBlock <= size; i += kBlock) {
    const std::ptrdiff_t in_block = CountBreaks(s + i, kBlock);
    // Equality stops here too: the break sought is then the last in this block, and taking the
    // count off would leave 0, which the loop below never matches.
    if (in_block >= n) break;
    n -= in_block;
  }
  for (; i < size; ++i)
    if (s[i] == u'\n' && --n == 0) return i + 1;
  return -1;
}

}  // namespace

// A single character beyond Latin-1 makes the whole chunk wide.
TTextChunk::TTextChunk(std::u16string_view text) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(text.size());
  if (IsLatin1(text)) {
    // Made at its size: room to grow would be memory no one uses.
    if (n > 0) NarrowInto(text, narrow_.Open(0, n));
    Fitted();
  } else {
    wide_ = true;
    wide_text_ = TSharedChars<char16_t>(text.data(), n);
  }
}

std::ptrdiff_t TTextChunk::Breaks(std::ptrdiff_t from, std::ptrdiff_t n) const {
  if (wide_) return CountBreaks(wide_text_.Data() + from, n);
  return CountBreaks(reinterpret_cast<const unsigned char*>(NarrowText()) + from, n);
}

// `n` counts from 1: in "a\nb\n" the second break gives 4, and a third gives -1.
std::ptrdiff_t TTextChunk::AfterBreak(std::ptrdiff_t n) const {
  if (wide_) return AfterBreakIn(wide_text_.Data(), wide_text_.Size(), n);
  return AfterBreakIn(reinterpret_cast<const unsigned char*>(NarrowText()), narrow_size_, n);
}

void TTextChunk::AppendTo(std::u16string& out, std::ptrdiff_t from, std::ptrdiff_t n) const {
  if (wide_) {
    out.append(Wide().substr(static_cast<size_t>(from), static_cast<size_t>(n)));
    return;
  }
  const size_t at = out.size();
  out.resize(at + static_cast<size_t>(n));
  WidenInto(Narrow().substr(static_cast<size_t>(from), static_cast<size_t>(n)), out.data() + at);
}

TTextChunk TTextChunk::Mid(std::ptrdiff_t from, std::ptrdiff_t n) const {
  // The whole chunk is handed out as a copy that shares its characters; a part gets an array of
  // its own size and keeps the form, wide even if its own characters are all Latin-1.
  if (from == 0 && n == Size()) return *this;
  TTextChunk part;
  part.wide_ = wide_;
  if (wide_)
    part.wide_text_ = TSharedChars<char16_t>(wide_text_.Data() + from, n);
  else
    part.narrow_ = TSharedChars<char>(NarrowText() + from, n);
  part.Fitted();
  return part;
}

// Afterwards the bytes are in narrow_ and its size equals narrow_size_, which the edits rely on
// when they open or close a gap there.
void TTextChunk::Fit() {
  if (!block_.IsNull()) {
    narrow_ = TSharedChars<char>(block_.Data(), narrow_size_);
    block_ = TChunkBlock();
  } else if (narrow_.Size() != narrow_size_) {
    narrow_.Truncate(narrow_size_);
  }
}

void TTextChunk::CopyBlock() {
  TChunkBlock own = TChunkBlock::Take();
  // Only the bytes in use are copied, and before block_ lets go of the block they come from.
  std::memcpy(own.Data(), block_.Data(), static_cast<size_t>(narrow_size_));
  block_ = std::move(own);
}

void TTextChunk::Widen() {
  // The room carries over in characters, so a chunk that was given space to grow does not
  // reallocate at once after widening.
  const std::ptrdiff_t room = std::max(narrow_.Capacity(), NarrowCapacity());
  wide_text_.Reserve(room);
  // Narrow() views the old bytes, so they are released only after this copy.
  AppendWidened(wide_text_, Narrow());
  narrow_ = TSharedChars<char>();
  block_ = TChunkBlock();
  narrow_size_ = 0;
  wide_ = true;
}

void TTextChunk::Insert(std::ptrdiff_t at, std::u16string_view text) {
  if (!wide_ && !IsLatin1(text)) Widen();
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(text.size());
  if (wide_) {
    wide_text_.Insert(at, text.data(), n);
    return;
  }
  Fit();
  if (n > 0) NarrowInto(text, narrow_.Open(at, n));
  Fitted();
}

void TTextChunk::Append(const TTextChunk& text) {
  // With no room of its own to keep, an empty chunk takes over the other's form and shares its
  // characters. One with reserved room copies them in instead.
  if (IsEmpty() && Capacity() == 0) {
    *this = text;
    return;
  }
  if (!wide_ && !text.wide_) {
    Fit();
    narrow_.Append(text.NarrowText(), text.narrow_size_);
    Fitted();
    return;
  }
  // Mixed forms end up wide, whichever side was wide.
  if (!wide_) Widen();
  if (text.wide_)
    wide_text_.Append(text.wide_text_.Data(), text.wide_text_.Size());
  else
    AppendWidened(wide_text_, text.Narrow());
}

void TTextChunk::AppendLatin1(std::string_view text) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(text.size());
  if (wide_) {
    AppendWidened(wide_text_, text);
  } else if (!block_.IsNull() && narrow_size_ + n <= TChunkBlock::kBytes) {
    // Appending in place leaves the bytes before narrow_size_ where they are; a text that no
    // longer fits the block moves the chunk to the array, which grows by half.
    std::memcpy(WritableBlock() + narrow_size_, text.data(), text.size());
    narrow_size_ += n;
  } else {
    Fit();
    narrow_.Append(text.data(), n);
    Fitted();
  }
}

// For a chunk that is already wide, as it writes to wide_text_ unasked. Gives the number of breaks
// added, those within the line included: "a\nb" gives 2.
std::ptrdiff_t TTextChunk::AppendWideLine(std::string_view line) {
  AppendWidened(wide_text_, line);
  AppendWidened(wide_text_, "\n");
  return 1 + static_cast<std::ptrdiff_t>(std::count(line.begin(), line.end(), '\n'));
}

void TTextChunk::Remove(std::ptrdiff_t from, std::ptrdiff_t n) {
  if (wide_) {
    wide_text_.Remove(from, n);
  } else {
    Fit();
    narrow_.Remove(from, n);
    Fitted();
  }
}

void TTextChunk::Truncate(std::ptrdiff_t n) {
  if (wide_) {
    wide_text_.Truncate(n);
  } else {
    // Lowered first, so that Fit copies only the kept bytes out of a block. The Truncate after it
    // also drops spare room when the size was right already.
    narrow_size_ = std::min(n, narrow_size_);
    Fit();
    narrow_.Truncate(narrow_size_);
  }
}

void TTextChunk::Reserve(std::ptrdiff_t n) {
  if (wide_) {
    wide_text_.Reserve(n);
    return;
  }
  // For bytes `n` only decides whether room is needed; what they get is a whole block, so `n` has
  // to be within TChunkBlock::kBytes.
  if (!block_.IsNull() || narrow_size_ >= n) return;
  TChunkBlock block = TChunkBlock::Take();
  if (narrow_size_ > 0)
    std::memcpy(block.Data(), narrow_.Data(), static_cast<size_t>(narrow_size_));
  block_ = std::move(block);
  narrow_ = TSharedChars<char>();
}
