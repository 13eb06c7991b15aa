// The window procedure of a window that an object of class T keeps (T::Handle, T::Message; the
// object is passed as CreateWindowExW's last argument). It is the event loop's catch point on
// Windows: nothing raised while a message is handled crosses back into the system; it is
// reported as a click's failure is.
#pragma once

#include <windows.h>

#include <cstdint>

#include "platform/widgets/click_delivery.h"

template <class T>
LRESULT CALLBACK ObjectWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* object = reinterpret_cast<T*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Until CreateWindowExW has returned, the object does not know its window.
  if (object != nullptr && object->Handle() == window) {
    try {
      bool handled = true;
      const intptr_t result = object->Message(message, wparam, lparam, handled);
      if (handled) return result;
    } catch (...) {
      ReportFailure();
      return 0;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}
