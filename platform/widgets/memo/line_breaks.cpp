#include "platform/widgets/memo/line_breaks.h"

bool HasOtherBreaks(std::u16string_view text) {
  // Blocks of a fixed size without a branch a character, so that the compiler does many
  // characters at once: a pasted list of millions of lines is scanned before it goes in.
  constexpr size_t kBlock = 64;
  const char16_t* s = text.data();
  const size_t n = text.size();
  size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    bool any = false;
    for (size_t j = 0; j < kBlock; ++j) any |= IsOtherBreak(s[i + j]);
    if (any) return true;
  }
  for (; i < n; ++i)
    if (IsOtherBreak(s[i])) return true;
  return false;
}
