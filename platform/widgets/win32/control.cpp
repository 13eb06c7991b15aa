/*
 * Moves controls' windows to their scaled bounds and reaches a control's window side from the
 * layer's class.
 */
#include "platform/widgets/win32/control.h"

#include <windows.h>

#include "platform/widgets/win32/scale.h"

void TNativeControl::Paint(void*, const TBounds&) {}

void TNativeControl::Notified(unsigned) {}

void MoveToBounds(TWindowHandle window, const TBounds& bounds) {
  if (window == nullptr) return;
  const HWND w = static_cast<HWND>(window);
  const TBounds b = TScale(GetDpiForWindow(w)).Of(bounds);
  MoveWindow(w, b.left, b.top, b.width, b.height, TRUE);
}

void MoveWhenShown(TWindowHandle window, const TBounds& bounds) {
  // Bounds set earlier are not lost: the form's LayOut applies them.
  if (window != nullptr && IsWindowVisible(GetParent(static_cast<HWND>(window))))
    MoveToBounds(window, bounds);
}

TNativeControl& NativeOf(TControl& control) {
  // The two bases are unrelated, so the cast must be dynamic; it throws std::bad_cast for a
  // control lacking TNativeControl.
  return dynamic_cast<TNativeControl&>(control);
}

const TNativeControl& NativeOf(const TControl& control) {
  return dynamic_cast<const TNativeControl&>(control);
}
