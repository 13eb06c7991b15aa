// The program's numbers are 32-bit and wrap in two's complement: results are taken on values
// widened to 64 bits and keep their low 32 bits.
#pragma once

#include <cstdint>

constexpr int32_t Wrap32(int64_t value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
}
