#include "platform/widgets/win32/image.h"

#include <windows.h>

#include <algorithm>

#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/scale.h"

const TControlClass TImage::Class = {
    "TImage", [](TForm& owner) -> TControl& {
      return owner.Window().Own(std::make_unique<TImageWindow>(owner));
    }};

// A 32-bit top-down bitmap selected into a memory context; the system makes it all zero: black.
struct TImageWindow::TPicture {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ previous = nullptr;

  TPicture(int width, int height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return;
    bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr) previous = SelectObject(dc, bitmap);
  }
  ~TPicture() {
    if (previous != nullptr) SelectObject(dc, previous);
    if (bitmap != nullptr) DeleteObject(bitmap);
    if (dc != nullptr) DeleteDC(dc);
  }
  TPicture(const TPicture&) = delete;
  TPicture& operator=(const TPicture&) = delete;
  bool Made() const { return previous != nullptr; }
};

TImageWindow::TImageWindow(TForm& owner)
    : TWindowControl(static_cast<TCanvasTarget&>(*this)),
      owner_(owner),
      accessible_(*this, owner.Window(), owner.Window().Controls()) {}

TImageWindow::~TImageWindow() = default;

bool TImageWindow::MakePicture() {
  if (!picture_ && Bounds().width > 0 && Bounds().height > 0) {
    auto picture = std::make_unique<TPicture>(Bounds().width, Bounds().height);
    if (picture->Made()) {
      picture_ = std::move(picture);
      SurfaceFilled();
      SurfaceChanged(ClientRect());
    }
  }
  return picture_ != nullptr;
}

bool TImage::MakePicture() {
  return WindowOf(*this).MakePicture();
}

TRect TImage::ClientRect() const {
  return {0, 0, Bounds().width, Bounds().height};
}

int32_t TImage::Height() const {
  return Bounds().height;
}

void* TImageWindow::DrawingContext() {
  return picture_ ? picture_->dc : nullptr;
}

void TImageWindow::SurfaceChanged(const TRect& area) {
  const TBounds& b = Bounds();
  RECT r{b.left + std::max(area.Left, 0), b.top + std::max(area.Top, 0),
         b.left + std::min(area.Right, b.width), b.top + std::min(area.Bottom, b.height)};
  const TScale scale = owner_.Window().Scale();
  if (!scale.Plain()) {
    // A pixel of the surface covers one to two of the screen's and more, whose edges round either
    // way: one more on each side.
    r = {scale.Of(r.left) - 1, scale.Of(r.top) - 1, scale.Of(r.right) + 1, scale.Of(r.bottom) + 1};
  }
  InvalidateRect(static_cast<HWND>(owner_.Window().Handle()), &r, FALSE);
}

void TImageWindow::SurfaceFilled() {
  accessible_.SurfaceFilled();
}

void TImageWindow::RectangleDrawn() {
  accessible_.RectangleDrawn();
}

void TImageWindow::Paint(void* dc, const TBounds& area) {
  if (!picture_) return;
  const TScale scale = owner_.Window().Scale();
  if (!scale.Plain()) {
    // The surface keeps its pixels and is shown enlarged, each pixel a block of the screen's:
    // the bars stay solid, with no colour between them and the white. The paint's clipping keeps
    // the copy to the part being painted.
    const TBounds to = scale.Of(Bounds());
    GdiFlush();
    const HDC target = static_cast<HDC>(dc);
    const int mode = SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, to.left, to.top, to.width, to.height, picture_->dc, 0, 0, Bounds().width,
               Bounds().height, SRCCOPY);
    SetStretchBltMode(target, mode);
    return;
  }
  const TBounds& b = Bounds();
  const int left = std::max(area.left, b.left), top = std::max(area.top, b.top);
  const int right = std::min(area.left + area.width, b.left + b.width);
  const int bottom = std::min(area.top + area.height, b.top + b.height);
  if (left >= right || top >= bottom) return;
  GdiFlush();
  BitBlt(static_cast<HDC>(dc), left, top, right - left, bottom - top, picture_->dc, left - b.left,
         top - b.top, SRCCOPY);
}
