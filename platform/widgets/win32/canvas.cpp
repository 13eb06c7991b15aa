#include "platform/widgets/win32/canvas.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "errors/exceptions.h"

namespace {

// A drawing tool of the system, freed when it goes.
class TGdiObject {
 public:
  explicit TGdiObject(HGDIOBJ object) : object_(object) {
    if (object_ == nullptr) throw Exception("Out of system resources");
  }
  ~TGdiObject() { DeleteObject(object_); }
  TGdiObject(const TGdiObject&) = delete;
  TGdiObject& operator=(const TGdiObject&) = delete;
  HGDIOBJ get() const { return object_; }

 private:
  HGDIOBJ object_;
};

// Selects a tool into a context for as long as it lives.
class TSelected {
 public:
  TSelected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~TSelected() { SelectObject(dc_, previous_); }
  TSelected(const TSelected&) = delete;
  TSelected& operator=(const TSelected&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The context to draw on; raises EInvalidOperation when none could be made.
void* Context(TCanvasTarget& owner) {
  void* dc = owner.DrawingContext();
  if (dc == nullptr) throw EInvalidOperation("Canvas does not allow drawing");
  return dc;
}

// The rectangle cut to just outside the surface, so the system's calls get small numbers and
// draw the same pixels; empty when nothing of it lies on the surface.
bool Clip(const TCanvasTarget& owner, int64_t& left, int64_t& top, int64_t& right,
          int64_t& bottom) {
  const TRect s = owner.SurfaceRect();
  left = std::max<int64_t>(left, -1);
  top = std::max<int64_t>(top, -1);
  right = std::min<int64_t>(right, int64_t{s.Right} + 1);
  bottom = std::min<int64_t>(bottom, int64_t{s.Bottom} + 1);
  return left < right && top < bottom && right > 0 && bottom > 0 && left < s.Right &&
         top < s.Bottom;
}

}  // namespace

void TCanvas::FillRect(const TRect& r) {
  const HDC dc = static_cast<HDC>(Context(owner_));
  const TRect surface = owner_.SurfaceRect();
  Sized(surface.Right, surface.Bottom);
  int64_t left = r.Left, top = r.Top, right = r.Right, bottom = r.Bottom;
  if (!Clip(owner_, left, top, right, bottom)) return;
  const TGdiObject brush(CreateSolidBrush(Brush.Color));
  const RECT area{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(right),
                  static_cast<LONG>(bottom)};
  ::FillRect(dc, &area, static_cast<HBRUSH>(brush.get()));
  const TRect s = owner_.SurfaceRect();
  if (left <= 0 && top <= 0 && right >= s.Right && bottom >= s.Bottom)
    owner_.SurfaceFilled();
  else
    owner_.RectangleDrawn();
  owner_.SurfaceChanged({area.left, area.top, area.right, area.bottom});
}

void TCanvas::DrawRectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  int64_t left = x1, right = x2, top = y1, bottom = y2;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const HDC dc = static_cast<HDC>(Context(owner_));
  const TRect surface = owner_.SurfaceRect();
  Sized(surface.Right, surface.Bottom);
  if (left >= right || top >= bottom) return;
  if (!Clip(owner_, left, top, right, bottom)) return;
  const TGdiObject pen(CreatePen(PS_SOLID, 1, Pen.Color));
  const TGdiObject brush(CreateSolidBrush(Brush.Color));
  const TSelected with_pen(dc, pen.get());
  const TSelected with_brush(dc, brush.get());
  ::Rectangle(dc, static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
              static_cast<int>(bottom));
  owner_.RectangleDrawn();
  owner_.SurfaceChanged({static_cast<int32_t>(left), static_cast<int32_t>(top),
                         static_cast<int32_t>(right), static_cast<int32_t>(bottom)});
}
