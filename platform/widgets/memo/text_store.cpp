#include "platform/widgets/memo/text_store.h"

#include <algorithm>

namespace {

// Large enough that ten million lines make a few thousand chunks, small enough that scanning one
// for a line break takes microseconds.
constexpr qsizetype kChunk = 16 * 1024;

qsizetype Breaks(QStringView s) {
  return static_cast<qsizetype>(std::count(s.begin(), s.end(), QChar(u'\n')));
}

}  // namespace

void TTextPiece::Add(QString part) {
  length_ += part.size();
  parts_.push_back(std::move(part));
}

QString TTextPiece::Join() const {
  QString all;
  all.reserve(length_);
  for (const QString& p : parts_) all += p;
  return all;
}

TTextStore::TTextStore() : chunks_(1), starts_(1, 0), breaks_before_(1, 0) {}

size_t TTextStore::ChunkOf(qsizetype pos) const {
  const auto it = std::upper_bound(starts_.begin(), starts_.end(), pos);
  size_t k = static_cast<size_t>(it - starts_.begin()) - 1;
  // A position at a chunk's end that is also the next chunk's start belongs to the next one,
  // except at the very end of the text.
  return std::min(k, chunks_.size() - 1);
}

void TTextStore::Reindex(size_t from) {
  starts_.resize(chunks_.size());
  breaks_before_.resize(chunks_.size());
  for (size_t k = from; k < chunks_.size(); ++k) {
    starts_[k] = k == 0 ? 0 : starts_[k - 1] + chunks_[k - 1].text.size();
    breaks_before_[k] = k == 0 ? 0 : breaks_before_[k - 1] + chunks_[k - 1].breaks;
  }
  length_ = starts_.back() + chunks_.back().text.size();
  breaks_ = breaks_before_.back() + chunks_.back().breaks;
}

QChar TTextStore::At(qsizetype pos) const {
  const size_t k = ChunkOf(pos);
  return chunks_[k].text.at(pos - starts_[k]);
}

QString TTextStore::Mid(qsizetype pos, qsizetype n) const {
  return Piece(pos, n).Join();
}

TTextPiece TTextStore::Piece(qsizetype pos, qsizetype n) const {
  TTextPiece piece;
  pos = std::clamp<qsizetype>(pos, 0, length_);
  n = std::clamp<qsizetype>(n, 0, length_ - pos);
  for (size_t k = ChunkOf(pos); n > 0 && k < chunks_.size(); ++k) {
    const QString& t = chunks_[k].text;
    const qsizetype from = pos - starts_[k];
    const qsizetype take = std::min(n, t.size() - from);
    piece.Add(from == 0 && take == t.size() ? t : t.mid(from, take));
    pos += take;
    n -= take;
  }
  return piece;
}

qsizetype TTextStore::AfterBreak(qsizetype n) const {
  // The last chunk with fewer than n breaks before it holds the n-th.
  const auto it = std::lower_bound(breaks_before_.begin(), breaks_before_.end(), n);
  size_t k = static_cast<size_t>(it - breaks_before_.begin()) - 1;
  qsizetype left = n - breaks_before_[k];
  const QString& t = chunks_[k].text;
  for (qsizetype i = 0; i < t.size(); ++i)
    if (t[i] == u'\n' && --left == 0) return starts_[k] + i + 1;
  return length_;  // not reached: the chunk's count says it holds that break
}

qsizetype TTextStore::LineStart(qsizetype line) const {
  if (line <= 0) return 0;
  if (line > breaks_) return length_;
  return AfterBreak(line);
}

qsizetype TTextStore::LineOf(qsizetype pos) const {
  pos = std::clamp<qsizetype>(pos, 0, length_);
  const size_t k = ChunkOf(pos);
  return breaks_before_[k] + Breaks(QStringView(chunks_[k].text).first(pos - starts_[k]));
}

qsizetype TTextStore::LineLength(qsizetype line) const {
  const qsizetype start = LineStart(line);
  const qsizetype end = line >= breaks_ ? length_ : LineStart(line + 1) - 1;
  return end - start;
}

QString TTextStore::Line(qsizetype line) const {
  return Mid(LineStart(line), LineLength(line));
}

TTextStore::Chunk& TTextStore::NewChunkAt(size_t k) {
  Chunk& c = *chunks_.insert(chunks_.begin() + static_cast<std::ptrdiff_t>(k), Chunk{});
  c.text.reserve(kChunk);
  return c;
}

void TTextStore::Insert(qsizetype pos, QStringView text) {
  if (text.isEmpty()) return;
  pos = std::clamp<qsizetype>(pos, 0, length_);
  const size_t k = ChunkOf(pos);
  const qsizetype offset = pos - starts_[k];
  Chunk& c = chunks_[k];
  if (c.text.size() + text.size() <= 2 * kChunk) {
    c.text.insert(offset, text);
    c.breaks += Breaks(text);
    Reindex(k);
    return;
  }
  InsertLong(k, offset, text);
}

// The chunk is cut at the insertion point; the new text goes in as chunks of its own, and the
// cut-off tail follows them.
void TTextStore::InsertLong(size_t k, qsizetype offset, QStringView text) {
  const QString tail = chunks_[k].text.mid(offset);
  chunks_[k].text.truncate(offset);
  chunks_[k].text.squeeze();
  chunks_[k].breaks -= Breaks(tail);
  size_t at = k + 1;
  for (qsizetype i = 0; i < text.size(); i += kChunk) {
    Chunk& c = NewChunkAt(at++);
    c.text.append(text.mid(i, std::min(kChunk, text.size() - i)));
    c.breaks = Breaks(c.text);
  }
  if (!tail.isEmpty()) {
    Chunk& c = NewChunkAt(at);
    c.text.append(tail);
    c.breaks = Breaks(tail);
  }
  if (chunks_[k].text.isEmpty()) chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(k));
  Reindex(k == 0 ? 0 : k - 1);
}

void TTextStore::Remove(qsizetype pos, qsizetype n) {
  pos = std::clamp<qsizetype>(pos, 0, length_);
  n = std::clamp<qsizetype>(n, 0, length_ - pos);
  if (n == 0) return;
  const size_t first = ChunkOf(pos);
  size_t k = first;
  qsizetype from = pos - starts_[k];
  for (; n > 0; ++k, from = 0) {
    Chunk& c = chunks_[k];
    const qsizetype take = std::min(n, c.text.size() - from);
    if (from == 0 && take == c.text.size()) {
      c.text = QString();
      c.breaks = 0;
    } else {
      c.breaks -= Breaks(QStringView(c.text).mid(from, take));
      c.text.remove(from, take);
    }
    n -= take;
  }
  // Emptied chunks go; one chunk always stays.
  const auto begin = chunks_.begin() + static_cast<std::ptrdiff_t>(first);
  const auto end = chunks_.begin() + static_cast<std::ptrdiff_t>(k);
  chunks_.erase(std::remove_if(begin, end, [](const Chunk& c) { return c.text.isEmpty(); }), end);
  if (chunks_.empty()) chunks_.emplace_back();
  Reindex(std::min(first, chunks_.size() - 1));
}

void TTextStore::AppendLatin1(std::string_view text) {
  if (text.empty()) return;
  if (chunks_.back().text.size() + static_cast<qsizetype>(text.size()) > kChunk &&
      !chunks_.back().text.isEmpty()) {
    NewChunkAt(chunks_.size());
    starts_.push_back(length_);
    breaks_before_.push_back(breaks_);
  }
  Chunk& c = chunks_.back();
  if (c.text.capacity() < kChunk) c.text.reserve(kChunk);
  const qsizetype old = c.text.size();
  c.text.resize(old + static_cast<qsizetype>(text.size()));
  char16_t* out = reinterpret_cast<char16_t*>(c.text.data()) + old;
  qsizetype b = 0;
  for (const char ch : text) {
    *out++ = static_cast<unsigned char>(ch);
    b += ch == '\n';
  }
  c.breaks += b;
  breaks_ += b;
  length_ += static_cast<qsizetype>(text.size());
}

void TTextStore::AppendLatin1Line(std::string_view line) {
  const QString& last = chunks_.back().text;
  const bool broken = length_ == 0 || (last.isEmpty() ? At(length_ - 1) : last.back()) == u'\n';
  if (!broken) AppendLatin1("\n");
  char text[64];
  if (line.size() < sizeof text) {
    std::copy(line.begin(), line.end(), text);
    text[line.size()] = '\n';
    AppendLatin1(std::string_view(text, line.size() + 1));
    return;
  }
  AppendLatin1(line);
  AppendLatin1("\n");
}
