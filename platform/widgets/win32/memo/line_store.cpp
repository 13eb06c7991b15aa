/*
 * Keeps the box's lines in chunks, each holding the characters of its lines in one string, the
 * offset where each line ends, and the number of its first line. Finding a line is a binary search
 * over the chunks, and an edit shifts offsets in one chunk only. Splice exchanges whole runs of
 * lines by moving chunks, cutting them at the edges first. After chunks or lines come or go, the
 * first numbers of later chunks must be set right, or Locate goes astray.
 */
#include "platform/widgets/win32/memo/line_store.h"

#include <algorithm>
#include <iterator>

namespace {

// Lines per chunk: a change inside one moves at most this many offsets and their characters.
constexpr size_t kChunkLines = 1024;

// Offsets are 32 bits wide and count from the chunk's start, so the limit is on one chunk's text.
uint32_t Offset(size_t size) {
  return static_cast<uint32_t>(size);
}

}  // namespace

TLineStore::TLineStore() {
  Assign({});
}

void TLineStore::Assign(const std::vector<std::wstring>& lines) {
  chunks_.clear();
  chunks_.emplace_back();
  count_ = 0;
  for (const std::wstring& line : lines) Append(line);
  // A text without lines is kept as one empty line.
  if (count_ == 0) Append({});
}

std::pair<size_t, size_t> TLineStore::Locate(size_t index) const {
  const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), index,
                                      [](size_t i, const Chunk& c) { return i < c.first; });
  const size_t chunk = static_cast<size_t>(std::distance(chunks_.begin(), after)) - 1;
  return {chunk, index - chunks_[chunk].first};
}

std::wstring_view TLineStore::Line(size_t index) const {
  const auto [chunk, line] = Locate(index);
  const Chunk& c = chunks_[chunk];
  // The view points into the chunk's string, so it must not be used after the store changes.
  return std::wstring_view(c.text).substr(c.Begin(line), c.ends[line] - c.Begin(line));
}

void TLineStore::Append(std::wstring_view line) {
  if (chunks_.back().ends.size() >= kChunkLines) {
    // A full chunk changes only when one of its lines is edited: it keeps no room to grow.
    chunks_.back().text.shrink_to_fit();
    chunks_.back().ends.shrink_to_fit();
    chunks_.emplace_back();
    chunks_.back().first = count_;
    // Room for a chunk of short lines at once, rather than by doubling.
    chunks_.back().ends.reserve(kChunkLines);
    chunks_.back().text.reserve(8 * kChunkLines);
  }
  Chunk& c = chunks_.back();
  c.text.append(line);
  c.ends.push_back(Offset(c.text.size()));
  ++count_;
}

void TLineStore::Insert(size_t index, std::wstring_view text) {
  if (index >= count_) {
    Append(text);
    return;
  }
  const auto [chunk, line] = Locate(index);
  Chunk& c = chunks_[chunk];
  const size_t begin = c.Begin(line);
  c.text.insert(begin, text);
  // The new line goes in with no length, then the loop adds its size to it and to those after it.
  // With "ab" and "cd" the ends are 2, 4; "x" between them makes 2, 2, 4 and then 2, 3, 5.
  c.ends.insert(c.ends.begin() + static_cast<ptrdiff_t>(line), Offset(begin));
  for (size_t i = line; i < c.ends.size(); ++i) c.ends[i] += Offset(text.size());
  ++count_;
  Renumber(chunk + 1);
  Balance(chunk);
}

void TLineStore::Replace(size_t index, std::wstring_view text) {
  const auto [chunk, line] = Locate(index);
  Chunk& c = chunks_[chunk];
  const size_t begin = c.Begin(line), old = c.ends[line] - begin;
  c.text.replace(begin, old, text);
  const auto change = static_cast<uint32_t>(text.size() - old);  // wraps round, as it should
  for (size_t i = line; i < c.ends.size(); ++i) c.ends[i] += change;
}

void TLineStore::Erase(size_t index) {
  // The last line left is emptied, not removed, so the store keeps a line.
  if (count_ == 1) {
    Replace(0, {});
    return;
  }
  const auto [chunk, line] = Locate(index);
  Chunk& c = chunks_[chunk];
  const size_t begin = c.Begin(line), length = c.ends[line] - begin;
  c.text.erase(begin, length);
  c.ends.erase(c.ends.begin() + static_cast<ptrdiff_t>(line));
  for (size_t i = line; i < c.ends.size(); ++i) c.ends[i] -= Offset(length);
  --count_;
  // A chunk without lines is dropped, and the one that moves into its place is renumbered next.
  // `c` is not valid after this.
  if (c.ends.empty()) chunks_.erase(chunks_.begin() + static_cast<ptrdiff_t>(chunk));
  Renumber(chunk);
}

// Chunks before `from` must already be right, as each number is built on the chunk before.
void TLineStore::Renumber(size_t from) {
  if (!chunks_.empty()) chunks_[0].first = 0;
  for (size_t i = std::max<size_t>(from, 1); i < chunks_.size(); ++i)
    chunks_[i].first = chunks_[i - 1].first + chunks_[i - 1].ends.size();
}

void TLineStore::Balance(size_t at) {
  // At 2048 lines a chunk is cut into two of 1024.
  if (chunks_[at].ends.size() >= 2 * kChunkLines) Cut(at, chunks_[at].ends.size() / 2);
}

// `line` must be at least 1 and below the chunk's line count, so that both halves have lines.
// Later chunks keep their numbers, since no line is added or lost.
void TLineStore::Cut(size_t at, size_t line) {
  Chunk& c = chunks_[at];
  const size_t cut = c.ends[line - 1];
  Chunk tail;
  tail.text = c.text.substr(cut);
  tail.ends.assign(c.ends.begin() + static_cast<ptrdiff_t>(line), c.ends.end());
  for (uint32_t& end : tail.ends) end -= Offset(cut);
  tail.first = c.first + line;
  c.text.erase(cut);
  c.ends.resize(line);
  chunks_.insert(chunks_.begin() + static_cast<ptrdiff_t>(at) + 1, std::move(tail));
}

// The chunk that begins exactly at the line, cut out of a longer one if need be; past the end, the
// number of chunks.
size_t TLineStore::ChunkStarting(size_t index) {
  if (index >= count_) return chunks_.size();
  const auto [chunk, line] = Locate(index);
  if (line == 0) return chunk;
  Cut(chunk, line);
  return chunk + 1;
}

void TLineStore::Join(size_t at) {
  // Positions without a chunk on both sides are ignored, so Splice need not check for the ends of
  // the store.
  if (at == 0 || at >= chunks_.size()) return;
  Chunk& before = chunks_[at - 1];
  const Chunk& c = chunks_[at];
  if (before.ends.size() + c.ends.size() > kChunkLines) return;
  const uint32_t shift = Offset(before.text.size());
  before.text += c.text;
  for (const uint32_t end : c.ends) before.ends.push_back(end + shift);
  chunks_.erase(chunks_.begin() + static_cast<ptrdiff_t>(at));
}

TLineStore TLineStore::Splice(size_t first, size_t count, TLineStore lines) {
  const size_t from = ChunkStarting(first), to = ChunkStarting(first + count);
  TLineStore taken;
  // This also replaces the empty line that a new store starts with; for a count of 0, `taken` has
  // no chunks.
  taken.chunks_.assign(std::make_move_iterator(chunks_.begin() + static_cast<ptrdiff_t>(from)),
                       std::make_move_iterator(chunks_.begin() + static_cast<ptrdiff_t>(to)));
  taken.count_ = count;
  taken.Renumber(0);
  chunks_.erase(chunks_.begin() + static_cast<ptrdiff_t>(from),
                chunks_.begin() + static_cast<ptrdiff_t>(to));
  const size_t added = lines.chunks_.size();
  chunks_.insert(chunks_.begin() + static_cast<ptrdiff_t>(from),
                 std::make_move_iterator(lines.chunks_.begin()),
                 std::make_move_iterator(lines.chunks_.end()));
  count_ = count_ - count + lines.count_;
  Renumber(from);
  // The cuts leave short chunks at both edges: they join their neighbours where they fit.
  Join(from + added);
  // The far edge was joined first: joining here earlier would have removed a chunk and shifted
  // that position.
  Join(from);
  return taken;
}
