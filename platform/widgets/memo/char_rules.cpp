/*
 * Finds code points and words in a text store by sorting characters into classes and walking runs
 * of the same class. A line break is a class of its own, so runs of spaces or words stop at it,
 * and word moves step over it separately.
 */
#include "platform/widgets/memo/char_rules.h"

#include <cwctype>

#include "platform/widgets/memo/text_store.h"

namespace {

bool IsHighSurrogate(char16_t c) {
  return c >= 0xd800 && c < 0xdc00;
}

bool IsLowSurrogate(char16_t c) {
  return c >= 0xdc00 && c < 0xe000;
}

enum class TClass { Space, Word, Other, Break };

TClass ClassOf(char16_t c) {
  // Tested before iswspace, which also accepts a line break and would let a run of spaces cross
  // lines.
  if (c == u'\n') return TClass::Break;
  if (std::iswspace(c)) return TClass::Space;
  // Both surrogate halves count as Word, so a run does not end inside a pair.
  if (std::iswalnum(c) || c == u'_' || IsHighSurrogate(c) || IsLowSurrogate(c)) return TClass::Word;
  return TClass::Other;
}

// The end of the run of class `c` from `i` on.
std::ptrdiff_t RunEnd(const TTextStore& store, std::ptrdiff_t i, TClass c) {
  while (i < store.Length() && ClassOf(store.At(i)) == c) ++i;
  return i;
}

std::ptrdiff_t RunStart(const TTextStore& store, std::ptrdiff_t i, TClass c) {
  while (i > 0 && ClassOf(store.At(i - 1)) == c) --i;
  return i;
}

bool AtLineEnd(const TTextStore& store, std::ptrdiff_t pos) {
  return pos >= store.Length() || store.At(pos) == u'\n';
}

}  // namespace

std::ptrdiff_t NextCodePoint(const TTextStore& store, std::ptrdiff_t pos) {
  if (pos >= store.Length()) return store.Length();
  const std::ptrdiff_t next = pos + 1;
  // A half without its partner is stepped over as one character.
  if (next < store.Length() && IsHighSurrogate(store.At(pos)) && IsLowSurrogate(store.At(next)))
    return next + 1;
  return next;
}

std::ptrdiff_t PrevCodePoint(const TTextStore& store, std::ptrdiff_t pos) {
  if (pos <= 0) return 0;
  const std::ptrdiff_t prev = pos - 1;
  if (prev > 0 && IsLowSurrogate(store.At(prev)) && IsHighSurrogate(store.At(prev - 1)))
    return prev - 1;
  return prev;
}

// In "ab  cd", 0 passes the word to 2 and the spaces to 4; from 2 only the spaces are passed.
std::ptrdiff_t NextWordStart(const TTextStore& store, std::ptrdiff_t pos) {
  if (AtLineEnd(store, pos)) return NextCodePoint(store, pos);
  const TClass c = ClassOf(store.At(pos));
  const std::ptrdiff_t i = c == TClass::Space ? pos : RunEnd(store, pos, c);
  return RunEnd(store, i, TClass::Space);
}

// In "ab  cd", 4 goes back over the spaces to 2, then over the word to 0. From within or just
// after a line's leading spaces the result is the line's start.
std::ptrdiff_t PrevWordStart(const TTextStore& store, std::ptrdiff_t pos) {
  if (pos <= 0 || store.At(pos - 1) == u'\n') return PrevCodePoint(store, pos);
  const std::ptrdiff_t i = RunStart(store, pos, TClass::Space);
  if (i == 0 || store.At(i - 1) == u'\n') return i;
  return RunStart(store, i, ClassOf(store.At(i - 1)));
}

std::pair<std::ptrdiff_t, std::ptrdiff_t> WordAround(const TTextStore& store, std::ptrdiff_t pos) {
  const std::ptrdiff_t line = store.LineOf(pos);
  const std::ptrdiff_t start = store.LineStart(line), length = store.LineLength(line);
  if (length == 0) return {pos, pos};
  // At the line's end the last character decides: in "ab cd", 5 looks at 4 and gives 3 to 5.
  const std::ptrdiff_t i = pos < start + length ? pos : start + length - 1;
  const TClass c = ClassOf(store.At(i));
  return {RunStart(store, i, c), RunEnd(store, i, c)};
}
