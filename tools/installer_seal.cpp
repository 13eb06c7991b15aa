/*
 * Computes and stores a CRC-32 over a file's bytes between its first 512 and its last four. Seal
 * writes the sum into those last four bytes, low byte first, and IsSealed reads it back in the
 * same order and compares.
 */
#include "tools/installer_seal.h"

#include <array>
#include <cstddef>

namespace {

// The headers, which a signature changes, are left out.
constexpr size_t kUnsealed = 512;

uint32_t Crc32(const uint8_t* data, size_t size) {
  // Built on the first call and kept: each entry is the effect of one byte's eight shifts.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t = {};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Needs at least 516 bytes, or the unsigned length wraps. IsSealed tests this first; Seal relies
// on its caller.
uint32_t SealOf(const std::vector<uint8_t>& file) {
  return Crc32(file.data() + kUnsealed, file.size() - 4 - kUnsealed);
}

}  // namespace

bool IsSealed(const std::vector<uint8_t>& file) {
  if (file.size() < kUnsealed + 4) return false;
  const size_t end = file.size() - 4;
  // The top byte is widened to unsigned before the shift, as it could otherwise reach an int's
  // sign bit.
  const uint32_t held = static_cast<uint32_t>(file[end] | file[end + 1] << 8 | file[end + 2] << 16 |
                                              static_cast<uint32_t>(file[end + 3]) << 24);
  return held == SealOf(file);
}

void Seal(std::vector<uint8_t>& file) {
  const uint32_t crc = SealOf(file);
  for (int i = 0; i < 4; ++i)
    file[file.size() - 4 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> 8 * i);
}
