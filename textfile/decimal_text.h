// An integer as its decimal text: digits, with a minus sign before a negative one. Inline, as the
// bar chart lists every value it reads; up to four digits go two at a time from a table.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

// Room for the longest text, "-2147483648".
using TDecimalDigits = char[11];

inline std::string_view DecimalText(int32_t value, TDecimalDigits& digits) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* out = digits;
  // The sign without a branch: values of both signs come in any order.
  *out = '-';
  out += value < 0;
  // The magnitude as unsigned, so that the most negative value has one too.
  const uint32_t u = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  const auto pair = [&out](uint32_t two) {
    std::memcpy(out, kPairs + 2 * two, 2);
    out += 2;
  };
  if (u < 10) {
    *out++ = static_cast<char>('0' + u);
  } else if (u < 100) {
    pair(u);
  } else if (u < 1000) {
    *out++ = static_cast<char>('0' + u / 100);
    pair(u % 100);
  } else if (u < 10000) {
    pair(u / 100);
    pair(u % 100);
  } else {
    out = std::to_chars(out, digits + sizeof digits, u).ptr;
  }
  return std::string_view(digits, static_cast<size_t>(out - digits));
}
