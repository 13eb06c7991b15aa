// Build tool: draws the program icon, a small bar chart, from one list of rectangles: the six
// sizes of its icon group, written as an .ico file (256 as PNG, the others as 32-bit bitmaps with
// alpha); one PNG per size of the desktop's icon theme; and the same picture as an SVG.
//   make_icon OUTPUT_DIR
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

constexpr int kGroupSizes[] = {256, 128, 64, 48, 32, 16};
constexpr int kThemeSizes[] = {256, 128, 64, 48, 32, 24, 22, 16};
constexpr int kSvgSize = 256;

struct Box {
  int x0, y0, x1, y1;
  QRgb colour;
};

// The picture at n pixels square, in whole pixels: pure integer drawing, so every build makes
// the same bytes, and the SVG is the 256 image's rectangles exactly.
std::vector<Box> Picture(int n) {
  std::vector<Box> boxes;
  const auto box = [&](double l, double t, double r, double b, QRgb c) {
    boxes.push_back({static_cast<int>(l * n + 0.5), static_cast<int>(t * n + 0.5),
                     static_cast<int>(r * n + 0.5), static_cast<int>(b * n + 0.5), c});
  };
  const int border = n >= 48 ? n / 32 : 1;
  const double e = static_cast<double>(border) / n;
  box(0.0625, 0.0625, 0.9375, 0.9375, qRgba(40, 40, 40, 255));                     // frame
  box(0.0625 + e, 0.0625 + e, 0.9375 - e, 0.9375 - e, qRgba(255, 255, 255, 255));  // paper
  const QRgb bar = qRgba(0, 0, 0, 255);
  box(0.1875, 0.5625, 0.3125, 0.8125, bar);
  box(0.4375, 0.3125, 0.5625, 0.8125, bar);
  box(0.6875, 0.1875, 0.8125, 0.8125, bar);
  return boxes;
}

QImage Draw(int n) {
  QImage img(n, n, QImage::Format_ARGB32);
  img.fill(0);
  for (const Box& b : Picture(n))
    for (int y = b.y0; y < b.y1; ++y)
      for (int x = b.x0; x < b.x1; ++x) img.setPixel(x, y, b.colour);
  return img;
}

QByteArray Svg() {
  QByteArray out = QStringLiteral(
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                       "viewBox=\"0 0 %1 %1\" shape-rendering=\"crispEdges\">\n")
                       .arg(kSvgSize)
                       .toUtf8();
  for (const Box& b : Picture(kSvgSize))
    out += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"#%5\"/>\n")
               .arg(b.x0)
               .arg(b.y0)
               .arg(b.x1 - b.x0)
               .arg(b.y1 - b.y0)
               .arg(b.colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))
               .toUtf8();
  out += "</svg>\n";
  return out;
}

void Put16(QByteArray& out, int v) {
  out.append(static_cast<char>(v & 0xFF));
  out.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& out, quint32 v) {
  for (int i = 0; i < 4; ++i) out.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

QByteArray Png(const QImage& img) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  img.save(&buffer, "PNG");
  return bytes;
}

// A device-independent bitmap as icons hold it: the header with twice the height, the BGRA rows
// bottom up, then the 1-bit transparency mask, rows padded to 32 bits.
QByteArray Dib(const QImage& img) {
  const int n = img.width();
  const int mask_row = ((n + 31) / 32) * 4;
  QByteArray out;
  Put32(out, 40);
  Put32(out, static_cast<quint32>(n));
  Put32(out, static_cast<quint32>(2 * n));
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, 0);
  Put32(out, static_cast<quint32>(n * n * 4 + mask_row * n));
  for (int i = 0; i < 4; ++i) Put32(out, 0);
  for (int y = n - 1; y >= 0; --y)
    for (int x = 0; x < n; ++x) {
      const QRgb p = img.pixel(x, y);
      out.append(static_cast<char>(qBlue(p)));
      out.append(static_cast<char>(qGreen(p)));
      out.append(static_cast<char>(qRed(p)));
      out.append(static_cast<char>(qAlpha(p)));
    }
  for (int y = n - 1; y >= 0; --y) {
    QByteArray row(mask_row, '\0');
    for (int x = 0; x < n; ++x)
      if (qAlpha(img.pixel(x, y)) == 0)
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    out.append(row);
  }
  return out;
}

bool Write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_icon OUTPUT_DIR\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  for (int n : kThemeSizes)
    if (!Write(QStringLiteral("%1/chart-%2.png").arg(dir).arg(n), Png(Draw(n)))) return 1;
  if (!Write(dir + QStringLiteral("/chart.svg"), Svg())) return 1;
  std::vector<QByteArray> images;
  for (int n : kGroupSizes) {
    const QImage img = Draw(n);
    images.push_back(n == 256 ? Png(img) : Dib(img));
  }
  QByteArray ico;
  Put16(ico, 0);
  Put16(ico, 1);
  Put16(ico, static_cast<int>(images.size()));
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    const int n = kGroupSizes[i];
    ico.append(static_cast<char>(n == 256 ? 0 : n));
    ico.append(static_cast<char>(n == 256 ? 0 : n));
    ico.append('\0');
    ico.append('\0');
    Put16(ico, 1);
    Put16(ico, 32);
    Put32(ico, static_cast<quint32>(images[i].size()));
    Put32(ico, offset);
    offset += static_cast<quint32>(images[i].size());
  }
  for (const QByteArray& image : images) ico.append(image);
  return Write(dir + QStringLiteral("/chart.ico"), ico) ? 0 : 1;
}
