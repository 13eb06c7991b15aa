#include "platform/widgets/win32/form.h"

#include <windows.h>

#include <algorithm>

#include "errors/exceptions.h"
#include "platform/widgets/win32/program_icon.h"
#include "platform/widgets/win32/taskbar_entry.h"
#include "platform/widgets/win32/window_procedure.h"
#include "platform/widgets/win32/window_text.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TForm";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

void RegisterFormClass() {
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = ObjectWindowProcedure<TFormWindow>;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hIcon = static_cast<HICON>(ProgramIcons().large);
    c.hIconSm = static_cast<HICON>(ProgramIcons().small);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    c.lpszClassName = kWindowClass;
    return RegisterClassExW(&c) != 0;
  }();
  if (!registered) throw Exception("Error creating window class");
}

// The desktop's message font, as the system's dialogs use, at `dpi` dots per inch.
HFONT MessageFont(unsigned dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
    return CreateFontIndirectW(&metrics.lfMessageFont);
  return nullptr;
}

// The window's frame around the client area `client`, at `dpi` dots per inch.
RECT Framed(const TBounds& client, unsigned dpi) {
  RECT r{client.left, client.top, client.left + client.width, client.top + client.height};
  AdjustWindowRectExForDpi(&r, kStyle, FALSE, 0, dpi);
  return r;
}

}  // namespace

TForm::TForm() : window_(std::make_unique<TFormWindow>()) {}

TForm::~TForm() = default;

TFormWindow::TFormWindow() {
  RegisterFormClass();
  // Owned by the taskbar entry, the window gets no entry of its own.
  window_ = CreateWindowExW(0, kWindowClass, L"", kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, static_cast<HWND>(TaskbarEntryWindow()),
                            nullptr, GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw Exception("Error creating window");
  font_dpi_ = Scale().Dpi();
  font_ = MessageFont(font_dpi_);
}

TFormWindow::~TFormWindow() {
  // The controls' windows go with the window; then the controls themselves.
  DestroyWindow(static_cast<HWND>(window_));
  owned_.clear();
  if (font_ != nullptr) DeleteObject(static_cast<HFONT>(font_));
  for (void* font : old_fonts_) DeleteObject(static_cast<HFONT>(font));
}

void TForm::SetProperty(const StreamProperty& p) {
  // Width and Height are those of the client area, as ClientWidth and ClientHeight are; the frame
  // is added outside.
  if (SameName(p.name, "Caption")) {
    SetWindowTextW(static_cast<HWND>(window_->Handle()), WideText(TextOf(p)).c_str());
  } else if (SameName(p.name, "ClientWidth")) {
    SetCommonProperty({"Width", p.value});
  } else if (SameName(p.name, "ClientHeight")) {
    SetCommonProperty({"Height", p.value});
  } else if (SameName(p.name, "LibVersion")) {
    TextOf(p);  // stored with the window; nothing reads it
  } else {
    TControl::SetProperty(p);
  }
}

void TForm::NameChanged() {}

void TForm::BoundsChanged() {
  window_->Place(Bounds());
}

void TForm::InsertControl(TControl& control) {
  window_->InsertControl(control);
}

void TForm::ApplyTabOrder() {
  window_->ApplyTabOrder();
}

// A description sets Left, Top, Width and Height one by one: moving the window for each cost
// more than making it, so it is placed once, as it is shown.
void TFormWindow::Place(const TBounds& b) {
  bounds_ = b;
  if (IsWindowVisible(static_cast<HWND>(window_))) LayOut();
}

TScale TFormWindow::Scale() const {
  return TScale(GetDpiForWindow(static_cast<HWND>(window_)));
}

// The client area's top-left corner at Left, Top, as on Linux, both scaled as the toolkit there
// scales them.
void TFormWindow::LayOut() {
  const HWND window = static_cast<HWND>(window_);
  const TBounds client = Scale().Of(bounds_);
  const RECT r = Framed(client, Scale().Dpi());
  SetWindowPos(window, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // Placed, the window may be on a monitor of another scale: sized again for that one.
  if (const unsigned dpi = Scale().Dpi(); dpi != font_dpi_) {
    ScaleTo(dpi);
    const RECT again = Framed(TScale(dpi).Of(bounds_), dpi);
    SetWindowPos(window, nullptr, 0, 0, again.right - again.left, again.bottom - again.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  }
  for (TControl* c : controls_) MoveToBounds(NativeOf(*c).Handle(), c->Bounds());
}

void TFormWindow::ScaleTo(unsigned dpi) {
  if (dpi == font_dpi_) return;
  if (const HFONT font = MessageFont(dpi)) {
    if (font_ != nullptr) old_fonts_.push_back(font_);
    font_ = font;
    font_dpi_ = dpi;
    for (TControl* c : controls_)
      if (const HWND w = static_cast<HWND>(NativeOf(*c).Handle()))
        SendMessageW(w, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  }
}

void TFormWindow::ApplyTabOrder() {
  tab_stops_.clear();
  for (TControl* c : controls_)
    if (c->TabOrder() >= 0 && NativeOf(*c).Handle() != nullptr) tab_stops_.push_back(c);
  std::stable_sort(tab_stops_.begin(), tab_stops_.end(),
                   [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
  // The dialog manager walks the child windows in their z-order. Windows made in tab order are
  // in it already, and are left where they are.
  const HWND window = static_cast<HWND>(window_);
  HWND after = HWND_TOP;
  for (TControl* c : tab_stops_) {
    const HWND control = static_cast<HWND>(NativeOf(*c).Handle());
    const HWND next =
        after == HWND_TOP ? GetWindow(window, GW_CHILD) : GetWindow(after, GW_HWNDNEXT);
    if (next != control)
      SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control;
  }
}

void TFormWindow::Show() {
  LayOut();
  ShowWindow(static_cast<HWND>(window_), SW_SHOWNORMAL);
  SetForegroundWindow(static_cast<HWND>(window_));
  UpdateWindow(static_cast<HWND>(window_));
}

TControl* TFormWindow::ControlOf(TWindowHandle window) const {
  for (TControl* c : controls_)
    if (NativeOf(*c).Handle() == window) return c;
  return nullptr;
}

// Nothing names a control to start with, so the first one in tab order that can take the focus
// gets it.
void TFormWindow::FocusFirst() {
  for (TControl* c : tab_stops_) {
    const HWND w = static_cast<HWND>(NativeOf(*c).Handle());
    if (IsWindowVisible(w) && IsWindowEnabled(w)) {
      SetFocus(w);
      return;
    }
  }
}

intptr_t TFormWindow::Message(unsigned message, uintptr_t wparam, intptr_t lparam, bool& handled) {
  const HWND window = static_cast<HWND>(window_);
  switch (message) {
    case WM_COMMAND:
      if (lparam != 0) {
        if (TControl* c = ControlOf(reinterpret_cast<TWindowHandle>(lparam)))
          NativeOf(*c).Notified(HIWORD(wparam));
      }
      // IDCANCEL from Escape, IDOK from Enter: the window has no such buttons.
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window, &paint);
      const RECT& r = paint.rcPaint;
      const TBounds area{r.left, r.top, r.right - r.left, r.bottom - r.top};
      for (TControl* c : controls_)
        if (NativeOf(*c).Handle() == nullptr) NativeOf(*c).Paint(dc, area);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wparam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(window, focus)) saved_focus_ = focus;
      }
      handled = false;
      return 0;
    case WM_SETFOCUS:
      if (saved_focus_ != nullptr && IsWindow(static_cast<HWND>(saved_focus_)))
        SetFocus(static_cast<HWND>(saved_focus_));
      else
        FocusFirst();
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer = accessible_.Answer(wparam, lparam)) return answer;
      handled = false;
      return 0;
    case WM_CLOSE:
      if (OnCloseRequest) OnCloseRequest();
      return 0;
    case WM_DPICHANGED: {
      // Moved to a monitor of another scale: the same layout at the new one, the window's corner
      // where the system suggests.
      const unsigned dpi = HIWORD(wparam);
      const RECT& suggested = *reinterpret_cast<const RECT*>(lparam);
      ScaleTo(dpi);
      const RECT r = Framed(TScale(dpi).Of(bounds_), dpi);
      SetWindowPos(window, nullptr, suggested.left, suggested.top, r.right - r.left,
                   r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
      for (TControl* c : controls_) MoveToBounds(NativeOf(*c).Handle(), c->Bounds());
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    }
    case WM_SYSCOMMAND:
      // An owned window minimised on its own would be left as a small title bar on the desktop:
      // it goes to the entry of its owner, and comes back with it.
      if ((wparam & 0xFFF0) == SC_MINIMIZE) {
        if (const HWND owner = GetWindow(window, GW_OWNER)) {
          SendMessageW(owner, WM_SYSCOMMAND, SC_MINIMIZE, 0);
          return 0;
        }
      }
      handled = false;
      return 0;
    default:
      handled = false;
      return 0;
  }
}
