// An integer as its decimal text: digits, with a minus sign before a negative one. Inline, as the
// bar chart lists every value it reads; up to four digits go two at a time from a table.
#pragma once

#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Room for the longest text, "-2147483648".
using TDecimalDigits = char[11];

[[gnu::always_inline]] inline std::string_view DecimalText(int32_t value, TDecimalDigits& digits) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  static_assert(std::endian::native == std::endian::little, "the first character is the low byte");
  // The magnitude as unsigned, so that the most negative value has one too.
  const uint32_t u = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  if (u >= 10000) {
    char* out = digits;
    *out = '-';
    out += value < 0;
    out = std::to_chars(out, digits + sizeof digits, u).ptr;
    return std::string_view(digits, static_cast<size_t>(out - digits));
  }
  const auto pair = [](uint32_t two) {
    uint16_t p;
    std::memcpy(&p, kPairs + 2 * two, 2);
    return uint64_t{p};
  };
  // Up to four digits and the sign are put together in a register and stored at once, so that a
  // read of them right after, two bytes at a time as the text box's line room takes them, comes
  // from that one store: from bytes stored one by one such a read waits until they are written.
  uint64_t text;
  size_t length;
  if (u < 10) {
    text = '0' + u;
    length = 1;
  } else if (u < 100) {
    text = pair(u);
    length = 2;
  } else if (u < 1000) {
    text = ('0' + u / 100) | (pair(u % 100) << 8);
    length = 3;
  } else {
    text = pair(u / 100) | (pair(u % 100) << 16);
    length = 4;
  }
  // The sign without a branch: values of both signs come in any order.
  const uint64_t negative = value < 0;
  text = (text << (8 * negative)) | ('-' & (0 - negative));
  std::memcpy(digits, &text, sizeof text);
  return std::string_view(digits, length + negative);
}
