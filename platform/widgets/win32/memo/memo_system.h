// What the text box's files share of the system: its window, the keys held, the measure of text
// in its font.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/widgets/win32/control.h"

namespace memo_system {

inline HWND Window(TWindowHandle handle) {
  return static_cast<HWND>(handle);
}

inline bool Held(int key) {
  return GetKeyState(key) < 0;
}

inline int Extent(HDC dc, std::wstring_view text) {
  SIZE size{};
  if (!text.empty()) GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// How often a selection held beyond the box's top or bottom grows by a line.
constexpr UINT kAutoScrollMs = 50;
constexpr UINT_PTR kAutoScrollTimer = 1;

// A device context of the window with the box's font, for measuring text.
class TMeasure {
 public:
  TMeasure(HWND window, HFONT font) : window_(window), dc_(GetDC(window)) {
    if (dc_ != nullptr) previous_ = SelectObject(dc_, font);
  }
  ~TMeasure() {
    if (dc_ == nullptr) return;
    SelectObject(dc_, previous_);
    ReleaseDC(window_, dc_);
  }
  TMeasure(const TMeasure&) = delete;
  TMeasure& operator=(const TMeasure&) = delete;
  HDC Dc() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
  HGDIOBJ previous_ = nullptr;
};

// The border as the visual style draws it; false where no style is active.
bool PaintThemedBorder(HWND window, bool focused);

}  // namespace memo_system
