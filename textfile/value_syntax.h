// The number syntax of a value-file word: an optional sign, an optional radix prefix ("$", "x",
// "X", "0x", "0X" hexadecimal; "%" binary; "&" octal), then one or more digits below the base.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Up to this many decimal digits cannot pass the decimal limit, so the common word needs no
// overflow test.
constexpr size_t kSafeDecimalDigits = 18;

// The common word, read in one pass: an optional sign and 1 to kSafeDecimalDigits decimal digits
// from `p`, stopping at the first byte that is not a digit or at `end`. Returns where the digits
// end, with `value` set, or nullptr when the bytes do not start that way; the caller decides
// whether the word ends there.
inline const uint8_t* ShortDecimal(const uint8_t* p, const uint8_t* end, int64_t& value) {
  const bool negative = p < end && *p == '-';
  if (p < end && (negative || *p == '+')) ++p;
  const uint8_t* const first = p;
  uint64_t magnitude = 0;
  for (unsigned d; p < end && (d = *p - unsigned{'0'}) <= 9; ++p) magnitude = magnitude * 10 + d;
  if (p == first || static_cast<size_t>(p - first) > kSafeDecimalDigits) return nullptr;
  value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
  return p;
}

// False for a malformed word. Decimal magnitudes reach 2^63 - 1 (2^63 after "-"); the other bases
// take any 64-bit pattern, so $FFFFFFFFFFFFFFFF is -1.
bool ParseNumber(std::span<const uint8_t> word, int64_t& value);
