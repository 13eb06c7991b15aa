#include "platform/widgets/qt/icon_group.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

namespace {

uint32_t Le(const QByteArray& b, qsizetype at, int width) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i)
    v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return v;
}

// One image of the group: where its bytes lie, and once asked for, the image itself.
struct TIconEntry {
  int side;
  qsizetype offset;
  qsizetype length;
  QImage image;
  QPixmap pixmap;  // the image as it is
};

bool IsPng(const QByteArray& bytes) {
  return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

// A 32-bit bitmap of that side: a 40-byte header (uncompressed, the colour rows and the mask rows
// counted in its height), then the rows bottom up as B G R A, the layout of
// QImage::Format_ARGB32 on a little-endian machine, then a mask that alpha makes redundant.
bool IsBitmap(const QByteArray& bytes, int side) {
  const auto n = static_cast<uint32_t>(side);
  return bytes.size() >= 40 + qsizetype{4} * side * side && Le(bytes, 0, 4) == 40 &&
         Le(bytes, 4, 4) == n && Le(bytes, 8, 4) == 2 * n && Le(bytes, 14, 2) == 32 &&
         Le(bytes, 16, 4) == 0;
}

QByteArray Bytes(const QByteArray& group, qsizetype offset, qsizetype length) {
  return QByteArray::fromRawData(group.constData() + offset, length);
}

// The directory: a 6-byte header (0, type 1 for icons, the count), then 16 bytes an image.
// Images that are not square, lie outside the group or are neither a 32-bit bitmap nor a PNG
// image are left out.
std::vector<TIconEntry> ReadDirectory(const QByteArray& group) {
  std::vector<TIconEntry> entries;
  if (group.size() < 6 || Le(group, 0, 2) != 0 || Le(group, 2, 2) != 1) return entries;
  const uint32_t count = Le(group, 4, 2);
  if (group.size() < 6 + 16 * static_cast<qsizetype>(count)) return entries;
  for (uint32_t i = 0; i < count; ++i) {
    const qsizetype at = 6 + 16 * static_cast<qsizetype>(i);
    const int width = Le(group, at, 1) == 0 ? 256 : static_cast<int>(Le(group, at, 1));
    const int height = Le(group, at + 1, 1) == 0 ? 256 : static_cast<int>(Le(group, at + 1, 1));
    const qsizetype length = Le(group, at + 8, 4), offset = Le(group, at + 12, 4);
    if (width != height || offset > group.size() || length > group.size() - offset) continue;
    const QByteArray bytes = Bytes(group, offset, length);
    if (!IsPng(bytes) && !IsBitmap(bytes, width)) continue;
    entries.push_back({width, offset, length, {}, {}});
  }
  std::sort(entries.begin(), entries.end(),
            [](const TIconEntry& a, const TIconEntry& b) { return a.side < b.side; });
  return entries;
}

QImage DecodeBitmap(const QByteArray& bytes, int side) {
  QImage image(side, side, QImage::Format_ARGB32);
  if (image.isNull()) return image;  // no memory for it
  const qsizetype row = qsizetype{4} * side;
  for (int y = 0; y < side; ++y)
    std::memcpy(image.scanLine(side - 1 - y), bytes.constData() + 40 + row * y,
                static_cast<size_t>(row));
  return image;
}

QImage Decode(const QByteArray& group, const TIconEntry& entry) {
  const QByteArray bytes = Bytes(group, entry.offset, entry.length);
  const QImage image =
      IsPng(bytes) ? QImage::fromData(bytes, "PNG") : DecodeBitmap(bytes, entry.side);
  return image.size() == QSize(entry.side, entry.side) ? image : QImage();
}

class TIconGroupEngine : public QIconEngine {
 public:
  TIconGroupEngine(QByteArray group, std::vector<TIconEntry> entries)
      : group_(std::move(group)), entries_(std::move(entries)) {}

  // The smallest image at least as big as asked for, or the biggest: scaled down, never up.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const TIconEntry* entry = Pick(size);
    if (entry == nullptr) return {};
    const int side = std::min({size.width(), size.height(), entry->side});
    return {side, side};
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    TIconEntry* entry = Pick(size);
    if (entry == nullptr) return {};
    if (entry->image.isNull()) {
      entry->image = Decode(group_, *entry);
      entry->pixmap = QPixmap::fromImage(entry->image);
    }
    const QSize actual = actualSize(size, mode, state);
    if (entry->image.isNull() || actual == entry->image.size()) return entry->pixmap;
    return QPixmap::fromImage(
        entry->image.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    // In device pixels, as QIcon asks for its pixmaps too.
    const qreal scale = painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const TIconEntry& e : entries_)
      if (std::find(std::begin(kWindowSystemIconSides), std::end(kWindowSystemIconSides), e.side) !=
          std::end(kWindowSystemIconSides))
        sizes.push_back({e.side, e.side});
    return sizes;
  }

  QIconEngine* clone() const override { return new TIconGroupEngine(*this); }
  QString key() const override { return QStringLiteral("TIconGroupEngine"); }
  bool isNull() override { return entries_.empty(); }

 private:
  TIconEntry* Pick(const QSize& size) {
    if (entries_.empty()) return nullptr;
    const int wanted = std::min(size.width(), size.height());
    for (TIconEntry& e : entries_)
      if (e.side >= wanted) return &e;
    return &entries_.back();
  }

  QByteArray group_;
  std::vector<TIconEntry> entries_;  // smallest first
};

}  // namespace

QIcon IconFromGroup(const QByteArray& group) {
  std::vector<TIconEntry> entries = ReadDirectory(group);
  if (entries.empty()) return {};
  return QIcon(new TIconGroupEngine(group, std::move(entries)));  // the icon owns its engine
}
