#include "platform/widgets/win32/subclass.h"

#include <windows.h>
// after windows.h, which it needs
#include <commctrl.h>

#include <memory>

#include "platform/widgets/click_delivery.h"

namespace {

bool Plain() {
  return GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0;
}

bool IsArrow(WPARAM key) {
  return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

// Sent by a push button to itself: its style follows whether it has the focus.
constexpr UINT kFollowFocus = WM_APP + 1;

struct TKeys {
  bool button;
  bool enter_down = false;
};

LRESULT Keys(HWND window, UINT message, WPARAM wparam, LPARAM lparam, TKeys& keys) {
  switch (message) {
    case WM_GETDLGCODE: {
      LRESULT code = DefSubclassProc(window, message, wparam, lparam);
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      if (msg != nullptr && msg->message == WM_KEYDOWN) {
        if (wparam == VK_TAB || wparam == VK_ESCAPE)
          code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
        else if (wparam == VK_RETURN && keys.button)
          code |= DLGC_WANTMESSAGE;
        else if (IsArrow(wparam) && keys.button)
          code |= DLGC_WANTARROWS;
      }
      return code;
    }
    case WM_KEYDOWN:
      if (IsArrow(wparam) && keys.button) {
        // On a button an arrow walks the tab order round; with another key held it does nothing.
        if (Plain())
          SetFocus(
              GetNextDlgTabItem(GetParent(window), window, wparam == VK_LEFT || wparam == VK_UP));
        return 0;
      }
      if (wparam == VK_RETURN && keys.button) {
        // Held down, the key repeats; only its first press counts.
        if (Plain() && (lparam & (1 << 30)) == 0) {
          keys.enter_down = true;
          SendMessageW(window, BM_SETSTATE, TRUE, 0);
        }
        return 0;
      }
      break;
    case WM_CHAR:
      if (wparam == '\r' && keys.button) return 0;
      break;
    case WM_KEYUP:
      if (wparam == VK_RETURN && keys.button && keys.enter_down) {
        keys.enter_down = false;
        SendMessageW(window, BM_SETSTATE, FALSE, 0);
        SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), BN_CLICKED),
                     reinterpret_cast<LPARAM>(window));
        return 0;
      }
      break;
    case WM_SETFOCUS:
      // The focused push button is the default one, from the start as after Tab. The dialog
      // manager sets the style too, after the focus moved: the style follows once it is done.
      if (keys.button) PostMessageW(window, kFollowFocus, 0, 0);
      break;
    case kFollowFocus:
      SendMessageW(window, BM_SETSTYLE, GetFocus() == window ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON,
                   TRUE);
      return 0;
    case WM_KILLFOCUS:
      if (keys.enter_down) {
        keys.enter_down = false;
        SendMessageW(window, BM_SETSTATE, FALSE, 0);
      }
      if (keys.button) PostMessageW(window, kFollowFocus, 0, 0);
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(window, nullptr, 1);
      delete &keys;  // made by TakeKeys for this window
      return DefSubclassProc(window, message, wparam, lparam);
    default:
      break;
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

// A subclass procedure is called by the system: nothing may cross it.
LRESULT CALLBACK KeysProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                               DWORD_PTR data) {
  try {
    return Keys(window, message, wparam, lparam, *reinterpret_cast<TKeys*>(data));
  } catch (...) {
    ReportFailure();
    return 0;
  }
}

}  // namespace

void TakeKeys(TWindowHandle control, bool button) {
  auto keys = std::make_unique<TKeys>(TKeys{button});
  if (SetWindowSubclass(static_cast<HWND>(control), KeysProcedure, 1,
                        reinterpret_cast<DWORD_PTR>(keys.get())))
    keys.release();  // freed when the window goes
}
