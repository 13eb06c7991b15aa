/*
 * Copies a piece part by part into UTF-16, with the given line break in place of each '\n'.
 * Measuring and writing walk the parts alike, and `n` carries the end of one part on as the start
 * of the next.
 */
#include "platform/widgets/memo/text_out.h"

#include <algorithm>
#include <type_traits>

namespace {

template <class Char>
size_t WriteChars(std::basic_string_view<Char> text, std::u16string_view line_break,
                  char16_t* out) {
  const size_t breaks = static_cast<size_t>(std::count(text.begin(), text.end(), Char('\n')));
  // The '\n' itself is already in text.size(): "a\nb" with CR LF gives 3 + 1 * (2 - 1) = 4.
  if (out == nullptr) return text.size() + breaks * (line_break.size() - 1);
  char16_t* at = out;
  for (const Char c : text) {
    if (c == Char('\n')) {
      at = std::copy(line_break.begin(), line_break.end(), at);
    } else {
      *at++ = static_cast<std::make_unsigned_t<Char>>(c);
    }
  }
  return static_cast<size_t>(at - out);
}

}  // namespace

size_t WriteOut(const TTextPiece& piece, std::u16string_view line_break, char16_t* out) {
  size_t n = 0;
  for (const TTextChunk& part : piece.Parts()) {
    char16_t* at = out == nullptr ? nullptr : out + n;
    n += part.IsWide() ? WriteChars(part.Wide(), line_break, at)
                       : WriteChars(part.Narrow(), line_break, at);
  }
  return n;
}
