#include <gtest/gtest.h>

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>

#include "platform/os/resources.h"
#include "platform/widgets/qt/icon_group.h"

namespace {

QByteArray ProgramGroup() {
  const std::optional<QByteArray> group = FindResource("ICON", "MAINICON");
  return group.value_or(QByteArray());
}

// The group's image of that side as Qt's own reader of the format decodes it.
QImage ReferenceImage(const QByteArray& group, int side) {
  QBuffer buffer;
  buffer.setData(group);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "ico");
  for (int i = 0; i < reader.imageCount(); ++i) {
    reader.jumpToImage(i);
    const QImage image = reader.read();
    if (image.width() == side) return image.convertToFormat(QImage::Format_ARGB32);
  }
  return {};
}

QImage At(const QIcon& icon, int side) {
  return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The largest difference of one channel between the two images, premultiplied, so that what
// shows counts rather than the colour of a pixel all but transparent; -1 when the sizes differ.
int Difference(const QImage& first, const QImage& second) {
  if (first.size() != second.size()) return -1;
  const QImage a = first.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QImage b = second.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  int most = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  return most;
}

QList<QSize> Squares(std::initializer_list<int> sides) {
  QList<QSize> sizes;
  for (int n : sides) sizes.push_back({n, n});
  return sizes;
}

void Put(QByteArray& b, qsizetype at, int width, uint32_t v) {
  for (int i = 0; i < width; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

constexpr int kSides[] = {256, 128, 64, 48, 32, 16};  // the group's order

TEST(IconGroup, GivesEveryImageOfTheGroupAsItIs) {
  const QByteArray group = ProgramGroup();
  ASSERT_FALSE(group.isEmpty());
  const QIcon icon = IconFromGroup(group);
  ASSERT_FALSE(icon.isNull());
  for (int n : kSides) {
    const QImage expected = ReferenceImage(group, n);
    ASSERT_FALSE(expected.isNull()) << n;
    EXPECT_EQ(At(icon, n), expected) << n;
  }
}

TEST(IconGroup, OffersTheWindowSystemItsSmallLargeAndSwitcherSizes) {
  EXPECT_EQ(IconFromGroup(ProgramGroup()).availableSizes(), Squares({16, 32, 48}));
}

TEST(IconGroup, ScalesTheNextBiggerImageDownAndNeverUp) {
  const QByteArray group = ProgramGroup();
  const QIcon icon = IconFromGroup(group);
  const struct {
    int asked, side, from;
  } cases[] = {{24, 24, 32}, {100, 100, 128}, {8, 8, 16}, {512, 256, 256}, {1000, 256, 256}};
  for (const auto& c : cases) {
    EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.side, c.side)) << c.asked;
    const QImage expected =
        ReferenceImage(group, c.from)
            .scaled(c.side, c.side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_ARGB32);
    // Scaled through the window system's pixel format, edge pixels may round otherwise.
    const int difference = Difference(At(icon, c.asked), expected);
    EXPECT_GE(difference, 0) << c.asked;
    EXPECT_LE(difference, 2) << c.asked;
  }
  // A size not square gives the square that fits.
  EXPECT_EQ(icon.pixmap(QSize(40, 20)).size(), QSize(20, 20));
  // Painted, it shows what its pixmap of that size shows.
  QImage canvas(24, 24, QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    icon.paint(&painter, QRect(0, 0, 24, 24));
  }
  EXPECT_EQ(Difference(canvas, At(icon, 24)), 0);
  // On a screen of two device pixels a point, the image of twice the side.
  const QPixmap doubled = icon.pixmap(QSize(16, 16), 2.0);
  EXPECT_EQ(doubled.size(), QSize(32, 32));
  EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
  EXPECT_EQ(Difference(doubled.toImage(), ReferenceImage(group, 32)), 0);
}

TEST(IconGroup, LeavesOutImagesItCannotRead) {
  const QByteArray good = ProgramGroup();
  const auto entry = [](int index) { return qsizetype{6} + 16 * index; };
  const auto image = [&](int index) {  // where the bytes of that image start
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
      v |= static_cast<uint32_t>(static_cast<uint8_t>(good[entry(index) + 12 + i])) << (8 * i);
    return static_cast<qsizetype>(v);
  };
  const struct {
    const char* what;
    std::function<void(QByteArray&)> spoil;
    QList<QSize> offered;
  } cases[] = {
      {"the 16 image at 8 bits a pixel", [&](QByteArray& b) { Put(b, image(5) + 14, 2, 8); },
       Squares({32, 48})},
      {"the 32 image compressed", [&](QByteArray& b) { Put(b, image(4) + 16, 4, 1); },
       Squares({16, 48})},
      {"the 48 image not square", [&](QByteArray& b) { Put(b, entry(3) + 1, 1, 40); },
       Squares({16, 32})},
      {"the 16 image past the end", [&](QByteArray& b) { Put(b, entry(5) + 12, 4, 0x7FFFFFF0); },
       Squares({32, 48})},
      {"the 32 image longer than the group",
       [&](QByteArray& b) { Put(b, entry(4) + 8, 4, static_cast<uint32_t>(b.size())); },
       Squares({16, 48})},
      {"the 48 bitmap cut short", [&](QByteArray& b) { b.truncate(image(3) + 100); },
       Squares({})},  // the images after it are lost with it
  };
  for (const auto& c : cases) {
    QByteArray group = good;
    c.spoil(group);
    const QIcon icon = IconFromGroup(group);
    EXPECT_EQ(icon.availableSizes(), c.offered) << c.what;
    // What is left still gives whole, readable images.
    if (!c.offered.isEmpty()) {
      const int n = c.offered.front().width();
      EXPECT_EQ(At(icon, n), ReferenceImage(good, n)) << c.what;
    }
  }
}

TEST(IconGroup, IsNullWithoutAGroup) {
  QByteArray cursor = ProgramGroup();
  Put(cursor, 2, 2, 2);
  const QByteArray none[] = {QByteArray(), QByteArray("\0\0\1\0", 4), cursor,
                             ProgramGroup().left(40)};
  for (const QByteArray& bytes : none) EXPECT_TRUE(IconFromGroup(bytes).isNull()) << bytes.size();
}

}  // namespace
