/*
 * Parses a number word in one pass: sign, radix prefix, then digits, with a quick loop for short
 * decimals and an overflow-checked one for the rest. On false the caller's value is untouched.
 */
#include "valuefile/number.h"

#include <array>

namespace {

// 99 marks a non-digit; being above each base, it fails the same test as a digit too large for the
// base.
constexpr auto kDigits = [] {
  std::array<uint8_t, 256> t{};
  t.fill(99);
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<uint8_t>(c - '0');
  for (int c = 'A'; c <= 'F'; ++c) t[c] = static_cast<uint8_t>(c - 'A' + 10);
  for (int c = 'a'; c <= 'f'; ++c) t[c] = static_cast<uint8_t>(c - 'a' + 10);
  return t;
}();

// Up to 18 decimal digits cannot pass the decimal limit: the common word needs no overflow test.
constexpr size_t kSafeDecimalDigits = 18;

}  // namespace

bool ParseNumber(std::span<const uint8_t> w, int64_t& value) {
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
  if (base == 10 && w.size() - i <= kSafeDecimalDigits) {
    uint64_t magnitude = 0;
    for (; i < w.size(); ++i) {
      // A byte below '0' wraps to a huge unsigned number, so one comparison rejects both sides.
      const unsigned d = static_cast<unsigned>(w[i]) - '0';
      if (d > 9) return false;
      magnitude = magnitude * 10 + d;
    }
    value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return true;
  }
  const uint64_t limit = base != 10 ? UINT64_MAX : negative ? (uint64_t{1} << 63) : INT64_MAX;
  const uint64_t cutoff = limit / base;
  const unsigned last_digit = static_cast<unsigned>(limit % base);
  uint64_t magnitude = 0;
  for (; i < w.size(); ++i) {
    const unsigned d = kDigits[w[i]];
    if (d >= base) return false;
    // Tested before multiplying, so magnitude cannot wrap. For a positive decimal the cutoff is
    // 922337203685477580 and the last digit 7; after "-" it is 8.
    if (magnitude > cutoff || (magnitude == cutoff && d > last_digit)) return false;
    magnitude = magnitude * base + d;
  }
  // Negating as unsigned lets 2^63 become the lowest int64_t without signed overflow.
  value = static_cast<int64_t>(negative ? uint64_t{0} - magnitude : magnitude);
  return true;
}
