#include "valuefile/number.h"

namespace {

int DigitValue(uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 99;
}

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
  const uint64_t limit = base != 10 ? UINT64_MAX : negative ? (uint64_t{1} << 63) : INT64_MAX;
  uint64_t magnitude = 0;
  for (; i < w.size(); ++i) {
    const unsigned d = static_cast<unsigned>(DigitValue(w[i]));
    if (d >= base) return false;
    if (magnitude > (limit - d) / base) return false;
    magnitude = magnitude * base + d;
  }
  value = static_cast<int64_t>(negative ? uint64_t{0} - magnitude : magnitude);
  return true;
}
