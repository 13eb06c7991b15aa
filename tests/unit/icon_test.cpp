/*
 * Reads the embedded icon resource as raw bytes and checks its directory, then each image the
 * directory points to. Sizes must come in the order of the table, the first as PNG and the others
 * as bitmaps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/os/resources.h"

namespace {

// Little-endian: the bytes 00 01 give 256. The caller keeps at + width inside b and width at most
// 4.
uint32_t Le(const std::vector<uint8_t>& b, size_t at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
  return v;
}

TEST(ProgramIcon, IsOneGroupOfSixSquareImagesWithAlpha) {
  const std::optional<std::vector<uint8_t>> ico = ReadResource("icon", "mainicon");
  ASSERT_TRUE(ico.has_value());
  ASSERT_GE(ico->size(), 6u);
  EXPECT_EQ(Le(*ico, 2, 2), 1u);  // an icon, not a cursor
  ASSERT_EQ(Le(*ico, 4, 2), 6u);
  const uint32_t sizes[] = {256, 128, 64, 48, 32, 16};
  for (int i = 0; i < 6; ++i) {
    const size_t entry = 6 + 16 * i;
    const uint32_t n = sizes[i];
    // One byte cannot hold 256, so that size is stored as 0.
    EXPECT_EQ(Le(*ico, entry, 1), n % 256) << n;
    EXPECT_EQ(Le(*ico, entry + 1, 1), n % 256) << n;
    EXPECT_EQ(Le(*ico, entry + 6, 2), 32u) << n;
    const uint32_t length = Le(*ico, entry + 8, 4), offset = Le(*ico, entry + 12, 4);
    // Added as size_t so that the sum cannot wrap in 32 bits; the copy below relies on this range.
    ASSERT_LE(size_t{offset} + length, ico->size()) << n;
    const std::vector<uint8_t> image(ico->begin() + offset, ico->begin() + offset + length);
    if (n == 256) {
      const uint8_t png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
      EXPECT_TRUE(image.size() >= sizeof png && std::equal(png, png + sizeof png, image.begin()))
          << "the 256 image is stored as PNG";
      continue;
    }
    EXPECT_EQ(Le(image, 0, 4), 40u) << n;   // a device-independent bitmap header
    EXPECT_EQ(Le(image, 4, 4), n);          // width
    EXPECT_EQ(Le(image, 8, 4), 2 * n);      // colour rows and mask rows
    EXPECT_EQ(Le(image, 14, 2), 32u) << n;  // 32 bits per pixel: BGRA
    // One bit per pixel, rounded up to 4 bytes: 48 pixels take 8 bytes.
    const uint32_t mask_row = ((n + 31) / 32) * 4;
    EXPECT_EQ(length, 40 + n * n * 4 + mask_row * n) << n;
  }
}

}  // namespace
