/*
 * Draws filled and outlined rectangles straight into the pixels of the owner's image. Each call
 * clips to the surface, writes the pixels, then tells the owner what kind of drawing it was and
 * which area changed; a call that touches no pixel reports neither.
 */
#include "platform/widgets/qt/canvas.h"

#include <QImage>

#include <algorithm>
#include <utility>

#include "errors/exceptions.h"

namespace {

// Red is in the low byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above 24 are dropped.
QRgb ToRgb(TColor c) {
  return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Fills what lies on the surface; returns that part, empty when nothing did.
QRect Fill(QImage& image, int64_t left, int64_t top, int64_t right, int64_t bottom, TColor color) {
  left = std::max<int64_t>(left, 0);
  top = std::max<int64_t>(top, 0);
  right = std::min<int64_t>(right, image.width());
  bottom = std::min<int64_t>(bottom, image.height());
  if (left >= right || top >= bottom) return {};
  const QRgb rgb = ToRgb(color);
  uchar* const bits = image.bits();
  for (int64_t y = top; y < bottom; ++y) {
    auto* line = reinterpret_cast<QRgb*>(bits + y * image.bytesPerLine());
    std::fill(line + left, line + right, rgb);
  }
  // QRect's corners are inclusive, hence the -1: 0 to 10 is 10 pixels wide.
  return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
               QPoint(static_cast<int>(right - 1), static_cast<int>(bottom - 1)));
}

// The surface to draw on; raises EInvalidOperation when none could be made.
QImage& SurfaceOf(TCanvasTarget& owner) {
  QImage* surface = owner.Surface();
  if (surface == nullptr) throw EInvalidOperation("Canvas does not allow drawing");
  return *surface;
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
  QImage& surface = SurfaceOf(owner_);
  Sized(surface.width(), surface.height());
  const QRect changed = Fill(surface, r.Left, r.Top, r.Right, r.Bottom, Brush.Color);
  if (changed.isEmpty()) return;
  // Compared after clipping, so a rectangle larger than the surface also counts as a full fill.
  if (changed == surface.rect())
    owner_.SurfaceFilled();
  else
    owner_.RectangleDrawn();
  owner_.SurfaceChanged(changed);
}

void TCanvas::DrawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // 64 bits keep the +1 and -1 below from overflowing at the int32_t limits.
  int64_t left = x1, right = x2, top = y1, bottom = y2;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  QImage& surface = SurfaceOf(owner_);
  Sized(surface.width(), surface.height());
  if (left >= right || top >= bottom) return;
  const QRect changed = Fill(surface, left, top, right, bottom, Pen.Color);
  // Painting the inside over the pen's fill leaves a one-pixel border: 0 to 10 keeps 1 to 9 for
  // the brush. At a width or height of 2 or less only the pen shows.
  Fill(surface, left + 1, top + 1, right - 1, bottom - 1, Brush.Color);
  if (changed.isEmpty()) return;
  owner_.RectangleDrawn();
  owner_.SurfaceChanged(changed);
}
