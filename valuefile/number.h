// The number syntax of a value-file word: an optional sign, an optional radix prefix ("$", "x",
// "X", "0x", "0X" hexadecimal; "%" binary; "&" octal), then one or more digits below the base.
#pragma once

#include <cstdint>
#include <span>

// False for a malformed word. Decimal magnitudes reach 2^63 - 1 (2^63 after "-"); the other bases
// take any 64-bit pattern, so $FFFFFFFFFFFFFFFF is -1.
bool ParseNumber(std::span<const uint8_t> word, int64_t& value);
