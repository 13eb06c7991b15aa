/*
 * Cuts a text store into spans and a bounded value without splitting surrogate pairs. Positions
 * from outside are first clamped to the text, then shifted by one where they fall between two
 * halves. The value is cached under the text's revision and, when it holds only some lines, under
 * the lines it shows; it is written out again when those differ.
 */
#include "platform/widgets/memo/accessible_text.h"

#include <algorithm>

#include "platform/widgets/memo/accessible_bounds.h"
#include "platform/widgets/memo/text_out.h"

namespace {

bool IsHighHalf(char16_t c) {
  return c >= 0xD800 && c < 0xDC00;
}
bool IsLowHalf(char16_t c) {
  return c >= 0xDC00 && c < 0xE000;
}

// Whether `pos` stands between the two halves of a pair.
bool InPair(const TTextStore& store, std::ptrdiff_t pos) {
  return pos > 0 && pos < store.Length() && IsLowHalf(store.At(pos)) &&
         IsHighHalf(store.At(pos - 1));
}

std::ptrdiff_t Within(const TTextStore& store, std::ptrdiff_t pos) {
  return std::clamp<std::ptrdiff_t>(pos, 0, store.Length());
}

// At most `bound` characters of the written `text`, cutting neither a pair nor a CR LF.
void CutWhole(std::u16string& text, size_t bound) {
  if (text.size() <= bound) return;
  size_t n = bound;
  // text[n] exists here because the text is longer than the bound. Stepping back by one drops the
  // first half along with the second.
  if (n > 0 && ((IsHighHalf(text[n - 1]) && IsLowHalf(text[n])) ||
                (text[n - 1] == u'\r' && text[n] == u'\n')))
    --n;
  text.resize(n);
}

}  // namespace

TTextSpan CharacterAt(const TTextStore& store, std::ptrdiff_t pos) {
  const std::ptrdiff_t at = Within(store, pos);
  if (at == store.Length()) return {at, at};
  // With a pair at 3 and 4, position 3 or 4 gives 3 to 5; a plain character at 3 gives 3 to 4.
  const std::ptrdiff_t from = InPair(store, at) ? at - 1 : at;
  return {from, InPair(store, from + 1) ? from + 2 : from + 1};
}

TTextSpan WholeCharacters(const TTextStore& store, std::ptrdiff_t start, std::ptrdiff_t end) {
  std::ptrdiff_t from = Within(store, start), to = std::max(from, Within(store, end));
  const bool empty = from == to;
  if (InPair(store, from)) --from;
  // An empty range stays empty: between two halves it moves before the pair rather than growing to
  // cover it.
  if (empty) return {from, from};
  if (InPair(store, to)) ++to;
  return {from, to};
}

TTextSpan ToldChange(const TTextStore& store, std::ptrdiff_t pos, std::ptrdiff_t n) {
  const std::ptrdiff_t from = Within(store, pos);
  std::ptrdiff_t told = std::min<std::ptrdiff_t>({n, kAccessibleChangeText, store.Length() - from});
  if (told < n && InPair(store, from + told)) --told;
  // A negative n would put the end before the start, so it becomes an empty span.
  return {from, from + std::max<std::ptrdiff_t>(told, 0)};
}

const std::u16string& TAccessibleValue::Of(const TTextStore& store, std::uint64_t revision,
                                           std::ptrdiff_t top, std::ptrdiff_t bottom) {
  const std::ptrdiff_t last = store.LineCount() - 1;
  top = std::clamp<std::ptrdiff_t>(top, 0, last);
  bottom = std::clamp<std::ptrdiff_t>(bottom, top, last);
  // A whole text does not depend on the view, so scrolling does not rebuild it.
  if (made_ && revision_ == revision && (whole_ || (top_ == top && bottom_ == bottom)))
    return value_;
  // Written out, each break takes the system's characters: counted without reading the text.
  const auto bound = static_cast<std::ptrdiff_t>(kAccessibleWholeText);
  const auto wider = static_cast<std::ptrdiff_t>(line_break_.size()) - 1;
  // With a two-character break, 65,530 characters in 11 lines write out to 65,540, over the 65,536
  // allowed, so only the lines in view are given.
  whole_ = store.Length() + last * wider <= bound;
  const std::ptrdiff_t from = whole_ ? 0 : store.LineStart(top);
  const std::ptrdiff_t to =
      whole_ ? store.Length() : store.LineStart(bottom) + store.LineLength(bottom);
  // No more of the store than fits, written out, in the bound.
  std::ptrdiff_t n = std::min(to - from, bound);
  if (n < to - from && InPair(store, from + n)) --n;
  const TTextPiece piece = store.Piece(from, n);
  // The first pass, without a buffer, gives the size that the second one fills.
  value_.resize(WriteOut(piece, line_break_, nullptr));
  WriteOut(piece, line_break_, value_.data());
  // Longer breaks can have taken the written text past the bound again.
  CutWhole(value_, kAccessibleWholeText);
  made_ = true;
  revision_ = revision;
  top_ = top;
  bottom_ = bottom;
  return value_;
}

void TAccessibleValue::Clear() {
  // Swapping with an empty string gives the storage back, which clear() need not do.
  std::u16string().swap(value_);
  made_ = false;
}
