/*
 * Keeps a text as a row of chunks and finds positions and lines by binary search over two running
 * sums, starts_ and breaks_before_, which run parallel to chunks_. Insert and Remove change the
 * chunks and their break counts first, drop chunks that may have become empty, and then call
 * Reindex, since lookups go wrong until the sums match again. Appends at the end skip that pass
 * and bring the totals up to date themselves. Pieces take stretches out and put them back as
 * chunks of their own.
 */
#include "platform/widgets/memo/text_store.h"

#include <algorithm>

#include "platform/widgets/memo/listed_line.h"

namespace {

static_assert(kTextChunk == TChunkBlock::kBytes, "a full chunk's room is a block");

// Parts of a piece up to this size run together, so that typing makes one part, not one a key.
constexpr std::ptrdiff_t kSmallPart = 1024;

}  // namespace

TTextPiece::TTextPiece(std::u16string_view text) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(text.size());
  for (std::ptrdiff_t i = 0; i < n; i += kTextChunk)
    Add(TTextChunk(text.substr(static_cast<size_t>(i), static_cast<size_t>(kTextChunk))));
}

// Empty parts are left out, so a piece without text has no parts. Nothing is merged here; that is
// Append's work.
void TTextPiece::Add(TTextChunk part) {
  if (part.IsEmpty()) return;
  length_ += part.Size();
  parts_.push_back(std::move(part));
}

void TTextPiece::Append(const TTextPiece& other) {
  for (const TTextChunk& p : other.parts_) {
    // The limit is on the merged size: a last part of 1000 takes in one of 24 (1024 in all), while
    // one of 25 becomes a part of its own.
    if (!parts_.empty() && parts_.back().Size() + p.Size() <= kSmallPart) {
      parts_.back().Append(p);
      length_ += p.Size();
    } else {
      Add(p);
    }
  }
}

void TTextPiece::Prepend(const TTextPiece& other) {
  TTextPiece all = other;
  all.Append(*this);
  *this = std::move(all);
}

std::u16string TTextPiece::Join() const {
  std::u16string all;
  all.reserve(length_);
  for (const TTextChunk& p : parts_) p.AppendTo(all, 0, p.Size());
  return all;
}

bool TTextPiece::HasBreak() const {
  return std::any_of(parts_.begin(), parts_.end(),
                     [](const TTextChunk& p) { return p.Breaks() > 0; });
}

// There is one empty chunk from the start, with its entry in both sums: ChunkOf and the calls to
// back() count on at least one.
TTextStore::TTextStore() : chunks_(1), starts_(1, 0), breaks_before_(1, 0) {}

size_t TTextStore::ChunkOf(std::ptrdiff_t pos) const {
  // The first chunk that starts after `pos` comes right after the one wanted. With starts 0, 100,
  // 250, position 100 finds index 2 and so chunk 1. `pos` must not be negative, as no chunk starts
  // at or before it then.
  const auto it = std::upper_bound(starts_.begin(), starts_.end(), pos);
  size_t k = static_cast<size_t>(it - starts_.begin()) - 1;
  // A position at a chunk's end that is also the next chunk's start belongs to the next one,
  // except at the very end of the text.
  return std::min(k, chunks_.size() - 1);
}

// Sums are carried on from chunk from - 1, so the entries before `from` must still be right. Pass
// the first chunk whose size, breaks or place changed, or an earlier one.
void TTextStore::Reindex(size_t from) {
  starts_.resize(chunks_.size());
  breaks_before_.resize(chunks_.size());
  for (size_t k = from; k < chunks_.size(); ++k) {
    starts_[k] = k == 0 ? 0 : starts_[k - 1] + chunks_[k - 1].text.Size();
    breaks_before_[k] = k == 0 ? 0 : breaks_before_[k - 1] + chunks_[k - 1].breaks;
  }
  length_ = starts_.back() + chunks_.back().text.Size();
  breaks_ = breaks_before_.back() + chunks_.back().breaks;
}

char16_t TTextStore::At(std::ptrdiff_t pos) const {
  const size_t k = ChunkOf(pos);
  return chunks_[k].text.At(pos - starts_[k]);
}

std::u16string TTextStore::Mid(std::ptrdiff_t pos, std::ptrdiff_t n) const {
  return Piece(pos, n).Join();
}

TTextPiece TTextStore::Piece(std::ptrdiff_t pos, std::ptrdiff_t n) const {
  TTextPiece piece;
  pos = std::clamp<std::ptrdiff_t>(pos, 0, length_);
  n = std::clamp<std::ptrdiff_t>(n, 0, length_ - pos);
  // For pos == length_ ChunkOf still gives the last chunk, but `n` has been clamped to 0 by then
  // and the piece stays empty.
  for (size_t k = ChunkOf(pos); n > 0 && k < chunks_.size(); ++k) {
    const TTextChunk& t = chunks_[k].text;
    const std::ptrdiff_t from = pos - starts_[k];
    const std::ptrdiff_t take = std::min(n, t.Size() - from);
    piece.Add(t.Mid(from, take));
    pos += take;
    n -= take;
  }
  return piece;
}

std::ptrdiff_t TTextStore::AfterBreak(std::ptrdiff_t n) const {
  // The last chunk with fewer than n breaks before it holds the n-th.
  const auto it = std::lower_bound(breaks_before_.begin(), breaks_before_.end(), n);
  // With 0, 3, 5 breaks before the chunks, n = 4 finds index 2, so chunk 1 is asked for its break
  // number 4 - 3 = 1. For n = 3 it is chunk 0, whose third break it is. n = 0 would step before
  // the first chunk, which LineStart rules out.
  const size_t k = static_cast<size_t>(it - breaks_before_.begin()) - 1;
  const std::ptrdiff_t at = chunks_[k].text.AfterBreak(n - breaks_before_[k]);
  // Always found: the chunk's count says it holds that break.
  return at < 0 ? length_ : starts_[k] + at;
}

std::ptrdiff_t TTextStore::LineStart(std::ptrdiff_t line) const {
  if (line <= 0) return 0;
  if (line > breaks_) return length_;
  return AfterBreak(line);
}

std::ptrdiff_t TTextStore::LineOf(std::ptrdiff_t pos) const {
  pos = std::clamp<std::ptrdiff_t>(pos, 0, length_);
  const size_t k = ChunkOf(pos);
  // A break at `pos` itself lies outside the counted range, which is why that position still
  // belongs to the line the break ends.
  return breaks_before_[k] + chunks_[k].text.Breaks(0, pos - starts_[k]);
}

std::ptrdiff_t TTextStore::LineLength(std::ptrdiff_t line) const {
  const std::ptrdiff_t start = LineStart(line);
  const std::ptrdiff_t end = line >= breaks_ ? length_ : LineStart(line + 1) - 1;
  return end - start;
}

std::u16string TTextStore::Line(std::ptrdiff_t line) const {
  return Mid(LineStart(line), LineLength(line));
}

TTextStore::Chunk& TTextStore::NewChunkAt(size_t k) {
  return *chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(k), Chunk{});
}

size_t TTextStore::Split(size_t k, std::ptrdiff_t offset) {
  TTextChunk& t = chunks_[k].text;
  if (offset >= t.Size()) return k + 1;
  TTextChunk tail = t.Mid(offset, t.Size() - offset);
  t.Truncate(offset);
  const std::ptrdiff_t tail_breaks = tail.Breaks();
  chunks_[k].breaks -= tail_breaks;
  // Inserting may move the chunks in memory, which leaves `t` dangling. The tail is therefore cut
  // off and its breaks taken from chunk `k` before this.
  Chunk& c = NewChunkAt(k + 1);
  c.text = std::move(tail);
  c.breaks = tail_breaks;
  return k + 1;
}

void TTextStore::DropEmpty(size_t from, size_t to) {
  const auto begin = chunks_.begin() + static_cast<std::ptrdiff_t>(from);
  // `to` may lie past the end: Insert passes the index after the tail, and Split makes no tail
  // when the cut is at a chunk's end.
  const auto end = chunks_.begin() + static_cast<std::ptrdiff_t>(std::min(to, chunks_.size()));
  chunks_.erase(std::remove_if(begin, end, [](const Chunk& c) { return c.text.IsEmpty(); }), end);
  if (chunks_.empty()) chunks_.emplace_back();
}

void TTextStore::Insert(std::ptrdiff_t pos, std::u16string_view text) {
  if (text.empty()) return;
  pos = std::clamp<std::ptrdiff_t>(pos, 0, length_);
  const size_t k = ChunkOf(pos);
  Chunk& c = chunks_[k];
  // A chunk may grow to twice kTextChunk by edits inside it: 10000 characters take in 20000 more,
  // but not 23000. Past that the text goes in as a piece, which tests the same sum and so does not
  // come back here.
  if (c.text.Size() + static_cast<std::ptrdiff_t>(text.size()) <= 2 * kTextChunk) {
    c.text.Insert(pos - starts_[k], text);
    c.breaks += TTextChunk(text).Breaks();
    Reindex(k);
    return;
  }
  Insert(pos, TTextPiece(text));
}

// The chunk is cut at the insertion point; the piece's parts become chunks of their own, shared
// with the piece, and the cut-off tail follows them.
void TTextStore::Insert(std::ptrdiff_t pos, const TTextPiece& piece) {
  if (piece.IsEmpty()) return;
  pos = std::clamp<std::ptrdiff_t>(pos, 0, length_);
  // A short piece is copied into the chunk at `pos` when it fits, rather than cutting that chunk
  // and leaving small ones behind.
  if (piece.Length() <= kTextChunk) {
    const size_t k = ChunkOf(pos);
    if (chunks_[k].text.Size() + piece.Length() <= 2 * kTextChunk) {
      Insert(pos, std::u16string_view(piece.Join()));
      return;
    }
  }
  const size_t k = ChunkOf(pos);
  size_t at = Split(k, pos - starts_[k]);
  for (const TTextChunk& part : piece.Parts()) {
    Chunk& c = NewChunkAt(at++);
    c.text = part;
    c.breaks = part.Breaks();
  }
  // A cut at offset 0 leaves chunk `k` empty. The range covers it, the new parts and the tail.
  DropEmpty(k, at + 1);
  Reindex(k == 0 ? 0 : k - 1);
}

void TTextStore::Remove(std::ptrdiff_t pos, std::ptrdiff_t n) {
  pos = std::clamp<std::ptrdiff_t>(pos, 0, length_);
  n = std::clamp<std::ptrdiff_t>(n, 0, length_ - pos);
  if (n == 0) return;
  const size_t first = ChunkOf(pos);
  size_t k = first;
  std::ptrdiff_t from = pos - starts_[k];
  // Chunks emptied here stay in place until the loop is done, so the indices hold. Removing 200
  // characters from position 50 of three chunks of 100 takes 50, 100 and 50.
  for (; n > 0; ++k, from = 0) {
    Chunk& c = chunks_[k];
    const std::ptrdiff_t take = std::min(n, c.text.Size() - from);
    if (from == 0 && take == c.text.Size()) {
      c.text = TTextChunk();
      c.breaks = 0;
    } else {
      // The breaks are counted before the characters go; afterwards the range would hold other
      // text.
      c.breaks -= c.text.Breaks(from, take);
      c.text.Remove(from, take);
    }
    n -= take;
  }
  DropEmpty(first, k);
  // When the last chunks were dropped, `first` may be past the end. Reindex must still run, to
  // shorten the sums and set the totals.
  Reindex(std::min(first, chunks_.size() - 1));
}

TTextStore::Chunk& TTextStore::RoomAtEnd(std::ptrdiff_t n) {
  // With 16380 characters in the last chunk, 10 more would pass 16384 and start a new one. The new
  // chunk's sums are the present totals, so call this before adding to length_ or breaks_.
  if (chunks_.back().text.Size() + n > kTextChunk && !chunks_.back().text.IsEmpty()) {
    NewChunkAt(chunks_.size());
    starts_.push_back(length_);
    breaks_before_.push_back(breaks_);
  }
  Chunk& c = chunks_.back();
  if (c.text.Capacity() < kTextChunk) c.text.Reserve(kTextChunk);
  return c;
}

void TTextStore::AppendLatin1(std::string_view text) {
  if (text.empty()) return;
  Chunk& c = RoomAtEnd(static_cast<std::ptrdiff_t>(text.size()));
  c.text.AppendLatin1(text);
  const std::ptrdiff_t b = static_cast<std::ptrdiff_t>(std::count(text.begin(), text.end(), '\n'));
  c.breaks += b;
  // Only the last chunk grows, and no chunk starts after it, so the totals change but the sums do
  // not.
  breaks_ += b;
  length_ += static_cast<std::ptrdiff_t>(text.size());
}

void TTextStore::AppendLatin1Line(std::string_view line) {
  AppendListedLine(*this, line);
}

bool TTextStore::LastLineEmpty() const {
  const TTextChunk& last = chunks_.back().text;
  return length_ == 0 || (last.IsEmpty() ? At(length_ - 1) : last.At(last.Size() - 1)) == u'\n';
}

void TTextStore::AppendLineAndBreak(std::string_view line) {
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(line.size()) + 1;
  Chunk& c = RoomAtEnd(n);
  const std::ptrdiff_t b = c.text.AppendLatin1Line(line);
  c.breaks += b;
  breaks_ += b;
  length_ += n;
}

std::span<char> TTextStore::LineRoom() {
  TTextChunk& last = chunks_.back().text;
  // An empty text does not end with a break, so it gives no room either.
  if (!last.EndsWithBreak()) return {};
  return last.Room(kTextChunk);
}

void TTextStore::TakeLineRoom(std::ptrdiff_t n) {
  Chunk& c = chunks_.back();
  // The breaks are counted from the characters in the room, so they must be written before this
  // call, and `n` must not exceed the span that LineRoom gave.
  const std::ptrdiff_t b = c.text.TakeRoom(n);
  c.breaks += b;
  breaks_ += b;
  length_ += n;
}

size_t TTextStore::WideChunks() const {
  return static_cast<size_t>(std::count_if(chunks_.begin(), chunks_.end(),
                                           [](const Chunk& c) { return c.text.IsWide(); }));
}
