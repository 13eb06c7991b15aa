#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>

#include "platform/os/resources.h"

namespace {

uint32_t Le(const QByteArray& b, qsizetype at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}

TEST(ProgramIcon, IsOneGroupOfSixSquareImagesWithAlpha) {
  const std::optional<QByteArray> ico = FindResource("icon", "mainicon");
  ASSERT_TRUE(ico.has_value());
  ASSERT_GE(ico->size(), 6);
  EXPECT_EQ(Le(*ico, 2, 2), 1u);  // an icon, not a cursor
  ASSERT_EQ(Le(*ico, 4, 2), 6u);
  const uint32_t sizes[] = {256, 128, 64, 48, 32, 16};
  for (int i = 0; i < 6; ++i) {
    const qsizetype entry = 6 + 16 * i;
    const uint32_t n = sizes[i];
    EXPECT_EQ(Le(*ico, entry, 1), n % 256) << n;
    EXPECT_EQ(Le(*ico, entry + 1, 1), n % 256) << n;
    EXPECT_EQ(Le(*ico, entry + 6, 2), 32u) << n;
    const uint32_t length = Le(*ico, entry + 8, 4), offset = Le(*ico, entry + 12, 4);
    ASSERT_LE(static_cast<qsizetype>(offset + length), ico->size()) << n;
    const QByteArray image = ico->mid(offset, length);
    if (n == 256) {
      EXPECT_TRUE(image.startsWith("\x89PNG\r\n\x1a\n")) << "the 256 image is stored as PNG";
      continue;
    }
    EXPECT_EQ(Le(image, 0, 4), 40u) << n;   // a device-independent bitmap header
    EXPECT_EQ(Le(image, 4, 4), n);          // width
    EXPECT_EQ(Le(image, 8, 4), 2 * n);      // colour rows and mask rows
    EXPECT_EQ(Le(image, 14, 2), 32u) << n;  // 32 bits per pixel: BGRA
    const uint32_t mask_row = ((n + 31) / 32) * 4;
    EXPECT_EQ(length, 40 + n * n * 4 + mask_row * n) << n;
  }
}

}  // namespace
