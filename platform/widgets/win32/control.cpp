#include "platform/widgets/win32/control.h"

#include <windows.h>

void TNativeControl::Paint(void*, const TBounds&) {}

void TNativeControl::Notified(unsigned) {}

void MoveToBounds(TWindowHandle window, const TBounds& b) {
  if (window == nullptr) return;
  MoveWindow(static_cast<HWND>(window), b.left, b.top, b.width, b.height, TRUE);
}

TNativeControl& NativeOf(TControl& control) {
  return dynamic_cast<TNativeControl&>(control);
}

const TNativeControl& NativeOf(const TControl& control) {
  return dynamic_cast<const TNativeControl&>(control);
}
