#include "platform/widgets/win32/taskbar_entry.h"

#include <windows.h>

#include "errors/exceptions.h"
#include "platform/widgets/win32/program_icon.h"
#include "platform/widgets/win32/window_procedure.h"
#include "platform/widgets/win32/window_text.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TApplication";
// A caption and a window menu, so that the taskbar lists it and offers its menu; it can be
// minimised, never maximised or sized.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPSIBLINGS;

HWND entry_window = nullptr;

void RegisterEntryClass() {
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = ObjectWindowProcedure<TTaskbarEntry>;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = static_cast<HICON>(ProgramIcons().large);
    c.hIconSm = static_cast<HICON>(ProgramIcons().small);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.lpszClassName = kWindowClass;
    return RegisterClassExW(&c) != 0;
  }();
  if (!registered) throw Exception("Error creating window class");
}

}  // namespace

TTaskbarEntry::TTaskbarEntry(const std::string& title) {
  RegisterEntryClass();
  // No size, in the middle of the screen, where minimising and restoring are drawn from.
  const int x = GetSystemMetrics(SM_CXSCREEN) / 2, y = GetSystemMetrics(SM_CYSCREEN) / 2;
  const HWND window = CreateWindowExW(0, kWindowClass, WideText(title).c_str(), kStyle, x, y, 0, 0,
                                      nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) throw Exception("Error creating window");
  window_ = window;
  const HMENU menu = GetSystemMenu(window, FALSE);
  for (const UINT command : {SC_MAXIMIZE, SC_SIZE, SC_MOVE})
    DeleteMenu(menu, command, MF_BYCOMMAND);
  entry_window = window;
}

TTaskbarEntry::~TTaskbarEntry() {
  if (entry_window == window_) entry_window = nullptr;
  DestroyWindow(static_cast<HWND>(window_));
}

void TTaskbarEntry::Show() {
  ShowWindow(static_cast<HWND>(window_), SW_SHOWNOACTIVATE);
}

// Activating the entry activates the window the user works in: the main window, or the dialog
// that has taken its input.
void TTaskbarEntry::BringForward() {
  const HWND window = static_cast<HWND>(window_);
  HWND target = GetLastActivePopup(window);
  if (target == window || target == nullptr) target = static_cast<HWND>(main_window_);
  if (target != nullptr && IsWindowVisible(target) && IsWindowEnabled(target))
    SetActiveWindow(target);
}

intptr_t TTaskbarEntry::Message(unsigned message, uintptr_t wparam, intptr_t, bool& handled) {
  const HWND window = static_cast<HWND>(window_);
  switch (message) {
    case WM_CLOSE: {
      // While a dialog holds the main window's input, the close brings the dialog forward.
      const HWND main = static_cast<HWND>(main_window_);
      if (main != nullptr && IsWindowEnabled(main))
        SendMessageW(main, WM_CLOSE, 0, 0);
      else
        BringForward();
      return 0;
    }
    case WM_SYSCOMMAND:
      switch (wparam & 0xFFF0) {
        case SC_MAXIMIZE:
        case SC_SIZE:
        case SC_MOVE:
          return 0;
      }
      break;
    case WM_GETICON:
      // The class's icons, which the system shows, answered as the window's own: set by
      // WM_SETICON they took about a millisecond each under Wine.
      if (wparam == ICON_BIG) return reinterpret_cast<intptr_t>(ProgramIcons().large);
      return reinterpret_cast<intptr_t>(ProgramIcons().small);
    case WM_SIZE:
      // The owned windows go and come back with the entry, as the system does for an owner
      // minimised and restored.
      if (wparam == SIZE_MINIMIZED)
        ShowOwnedPopups(window, FALSE);
      else if (wparam == SIZE_RESTORED)
        ShowOwnedPopups(window, TRUE);
      break;
    case WM_ACTIVATE:
      if (LOWORD(wparam) != WA_INACTIVE && !IsIconic(window)) {
        BringForward();
        return 0;
      }
      break;
  }
  handled = false;
  return 0;
}

TWindowHandle TaskbarEntryWindow() {
  return entry_window;
}
