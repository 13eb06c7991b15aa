/*
 * Builds a top-level window with two buttons and an edit box from plain Win32 calls. The
 * constructor registers the window class, creates the window hidden and adds the controls; Show
 * makes it visible, sets the focus and paints before it returns. The window procedure turns
 * closing into a quit message, so the window itself lives until the destructor.
 */
#include "bench/windows/plain_window.h"

#include <commctrl.h>

#include <stdexcept>

namespace {

constexpr wchar_t kClass[] = L"PlainForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// Answering WM_CLOSE here keeps DefWindowProcW from destroying the window; the handle stays valid
// for the destructor.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_CLOSE) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterOnce() {
  // The static's initializer runs on the first call alone, so later windows reuse the class; a
  // failed registration is remembered too and throws each time.
  static const bool registered = [] {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = Procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = LoadIconW(c.hInstance, L"MAINICON");
    c.hIconSm = static_cast<HICON>(LoadImageW(c.hInstance, L"MAINICON", IMAGE_ICON,
                                              GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), 0));
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A system colour passed as a brush must be its index plus one, so that index 0 is not taken
    // for a null brush.
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = kClass;
    return RegisterClassExW(&c) != 0;
  }();
  if (!registered) throw std::runtime_error("cannot register the window class");
}

HWND Child(HWND parent, HFONT font, DWORD ex_style, const wchar_t* cls, const wchar_t* text,
           DWORD style, int x, int y, int w, int h) {
  const HWND child =
      CreateWindowExW(ex_style, cls, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, x, y, w, h,
                      parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (child == nullptr) throw std::runtime_error("cannot make a control");
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
  return child;
}

}  // namespace

PlainWindow::PlainWindow() {
  RegisterOnce();
  RECT r{305, 133, 305 + 841, 133 + 441};
  // The rectangle is the client area, 841 by 441 at (305, 133); this grows it by the frame and
  // caption, as CreateWindowExW takes outer sizes.
  AdjustWindowRectEx(&r, kStyle, FALSE, 0);
  window_ = CreateWindowExW(0, kClass, L"Form1", kStyle, r.left, r.top, r.right - r.left,
                            r.bottom - r.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw std::runtime_error("cannot make the window");
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  // chart's window opens with the focus on its first button, shown as the default one.
  first_ = Child(window_, font_, 0, L"BUTTON", L"Nakresli_graf", BS_DEFPUSHBUTTON, 16, 8, 152, 25);
  Child(window_, font_, WS_EX_CLIENTEDGE, L"EDIT", L"Memo1",
        ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 16, 40, 176, 392);
  Child(window_, font_, 0, L"BUTTON", L"Button1", BS_PUSHBUTTON, 214, 9, 117, 24);
}

PlainWindow::~PlainWindow() {
  // Destroying the window destroys its child controls too, so the font is deleted only once no
  // control uses it.
  DestroyWindow(window_);
  if (font_ != nullptr) DeleteObject(font_);
}

void PlainWindow::Show() {
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
  SetFocus(first_);
  UpdateWindow(window_);
  PaintPending(window_);
}

void PaintPending(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // GDI may batch drawing calls; flushing makes them finish before a caller reads the clock.
  GdiFlush();
}
