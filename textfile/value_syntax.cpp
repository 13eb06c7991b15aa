/*
 * Turns one word of a value file into a 64-bit number. Plain decimals take the quick path through
 * ShortDecimal; prefixed, long or malformed words go through a digit loop that tests for overflow.
 */
#include "textfile/value_syntax.h"

#include <array>

namespace {

constexpr auto kDigits = [] {
  std::array<uint8_t, 256> t{};
  // 99 is above every base, so the one test d >= base rejects letters, signs and digits too large
  // for the base, such as 8 in octal.
  t.fill(99);
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<uint8_t>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) t[c] = static_cast<uint8_t>(c - 'A' + 10);
  for (int c = 'a'; c <= 'f'; ++c) t[c] = static_cast<uint8_t>(c - 'a' + 10);
  return t;
}();

}  // namespace

bool ParseNumber(std::span<const uint8_t> w, int64_t& value) {
  const uint8_t* const end = w.data() + w.size();
  if (!w.empty() && ShortDecimal(w.data(), end, value) == end) return true;
  size_t i = 0;
  bool negative = false;
  if (i < w.size() && (w[i] == '+' || w[i] == '-')) negative = w[i++] == '-';
  unsigned base = 10;
  if (i < w.size()) {
    if (w[i] == '$' || w[i] == 'x' || w[i] == 'X') {
      base = 16;
      ++i;
    } else if (w[i] == '0' && i + 1 < w.size() && (w[i + 1] == 'x' || w[i + 1] == 'X')) {
      base = 16;
      i += 2;
    } else if (w[i] == '%') {
      base = 2;
      ++i;
    } else if (w[i] == '&') {
      base = 8;
      ++i;
    }
  }
  if (i == w.size()) return false;
  const uint64_t limit = base != 10 ? UINT64_MAX : negative ? (uint64_t{1} << 63) : INT64_MAX;
  const uint64_t cutoff = limit / base;
  const unsigned last_digit = static_cast<unsigned>(limit % base);
  uint64_t magnitude = 0;
  for (; i < w.size(); ++i) {
    const unsigned d = kDigits[w[i]];
    if (d >= base) return false;
    // Tested before multiplying, so nothing wraps: for positive decimals cutoff is
    // 922337203685477580 and last_digit 7, or 8 after a minus.
    if (magnitude > cutoff || (magnitude == cutoff && d > last_digit)) return false;
    magnitude = magnitude * base + d;
  }
  // Negating unsigned lets 2^63 become the lowest int64_t without signed overflow.
  value = static_cast<int64_t>(negative ? uint64_t{0} - magnitude : magnitude);
  return true;
}
