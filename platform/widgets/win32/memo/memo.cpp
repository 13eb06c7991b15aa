#include "platform/widgets/win32/memo/memo.h"

#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/memo/form_lines.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/memo/memo_system.h"
#include "platform/widgets/win32/scale.h"

const TControlClass TMemo::Class = {
    "TMemo", [](TForm& owner) -> TControl& {
      return owner.Window().Own(std::make_unique<TMemoWindow>(owner));
    }};

using namespace memo_system;

namespace {

constexpr wchar_t kWindowClass[] = L"TMemo";
constexpr int kMargin = 2;  // between the border and the text, at 96 dots per inch

// A window procedure is called by the system: nothing may cross it.
LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE)
    SetWindowLongPtrW(
        window, GWLP_USERDATA,
        reinterpret_cast<LONG_PTR>(reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams));
  auto* memo = reinterpret_cast<TMemoWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (memo == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  try {
    return memo->Message(window, message, wparam, lparam);
  } catch (...) {
    ReportFailure();
    return 0;
  }
}

void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.style = CS_DBLCLKS;
    c.lpfnWndProc = Procedure;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_IBEAM);
    c.lpszClassName = kWindowClass;
    return RegisterClassExW(&c) != 0;
  }();
  if (!registered) throw Exception("Error creating window");
}

}  // namespace

TMemoWindow::TMemoWindow(TForm& owner) {
  RegisterOnce();
  window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                            0, 0, 0, 0, Window(owner.Window().Handle()), nullptr,
                            GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw Exception("Error creating window");
  // Should the rest fail, the window must not reach a box that was never made.
  struct TUnlink {
    HWND window;
    ~TUnlink() {
      if (window != nullptr) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    }
  } unlink = {Window(window_)};
  TakeFont(owner.Window().Font());
  drop_target_.emplace(window_, static_cast<TMemoDropSite&>(*this));
  document_.AddObserver(*this);
  unlink.window = nullptr;
}

// The form gives its font at the window's scale, and again when the scale changes: the rows and
// the margins follow it.
void TMemoWindow::TakeFont(void* font) {
  font_ = font;
  margin_ = TScale(GetDpiForWindow(Window(window_))).Of(kMargin);
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  TEXTMETRICW metrics{};
  if (measure.Dc() != nullptr && GetTextMetricsW(measure.Dc(), &metrics))
    row_height_ = std::max<int>(1, metrics.tmHeight);
  row_cache_ = {};
}

TMemoWindow::~TMemoWindow() {
  Withdraw(*this);
  // The window goes with its parent, later: it must not reach this object any more.
  if (window_ != nullptr) SetWindowLongPtrW(Window(window_), GWLP_USERDATA, 0);
}

void TMemoWindow::SetProperty(const StreamProperty& p) {
  const std::optional<std::vector<std::string_view>> form_lines = FormLines(p);
  if (!form_lines) {
    TControl::SetProperty(p);
    return;
  }
  document_.SetText(FormText(*form_lines));
}

// The document opens the room after the line, for the lines that follow it inline.
void TMemoLines::AppendOutOfRoom(std::string_view line) {
  TMemoWindow& memo = WindowOf(memo_);
  memo.document_.AppendLatin1Line(line, memo_.room_);
  Defer(memo);
}

void TMemoWindow::Complete() {
  accessible_.Update();
}

void TMemoWindow::TextChanged(std::ptrdiff_t pos, std::ptrdiff_t removed, std::ptrdiff_t inserted) {
  FollowRows(pos, removed, inserted);
  view_.KeepTop();
  InvalidateRect(Window(window_), nullptr, FALSE);
  // A caret at the end went on with the text.
  PlaceCaret();
}

void TMemoWindow::TextReset() {
  view_.SetTop({});
  CaretMoved();
}

long long TMemoWindow::Message(TWindowHandle handle, unsigned message, unsigned long long wparam,
                               long long lparam) {
  // Its first messages come before CreateWindowExW has returned the handle.
  window_ = handle;
  const HWND window = Window(handle);
  const TMemoAccessible::TWatch watch(accessible_);
  switch (message) {
    case WM_GETOBJECT:
      return accessible_.Answer(wparam, lparam);
    case WM_GETDLGCODE: {
      // The box takes the arrows, the characters and Enter; Tab and Escape are the window's.
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_SETFONT:
      TakeFont(reinterpret_cast<void*>(wparam));
      if (focused_) {
        DestroyCaret();
        CreateCaret(window, nullptr, 1, row_height_);
        ShowCaret(window);
      }
      CaretMoved();
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font_);
    case WM_NCPAINT:
      if (PaintThemedBorder(window, focused_)) return 0;
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_THEMECHANGED:
      RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      return 0;
    case WM_SETFOCUS:
      // A style draws the border of the focused box in another colour.
      RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      focused_ = true;
      CreateCaret(window, nullptr, 1, row_height_);
      PlaceCaret();
      ShowCaret(window);
      return 0;
    case WM_DESTROYCLIPBOARD:
      clipboard_.Own().Forget();
      return 0;
    case WM_RENDERFORMAT:
      if (wparam == CF_UNICODETEXT) clipboard_.Own().Render();
      return 0;
    case WM_RENDERALLFORMATS:
      clipboard_.Own().RenderAll(window);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      RedrawWindow(window, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
      DestroyCaret();
      return 0;
    case WM_KEYDOWN:
      if (Key(static_cast<unsigned>(wparam))) return 0;
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_KEYUP:
      // The Menu key has opened the menu as it went down.
      if (wparam == VK_APPS) return 0;
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      // Shift+F10 opens the menu, as the Menu key does; F10 alone is the window's.
      if (wparam != VK_F10 || !Held(VK_SHIFT))
        return DefWindowProcW(window, message, wparam, lparam);
      if (message == WM_SYSKEYDOWN) ContextMenu(0, 0, true);
      return 0;
    case WM_CHAR:
      if (!Held(VK_CONTROL) || Held(VK_MENU)) Character(static_cast<wchar_t>(wparam));
      return 0;
    case WM_IME_STARTCOMPOSITION:
      PlaceComposition();
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_IME_COMPOSITION:
      // Taken, the result must not come again as characters.
      PlaceComposition();
      if (TakeComposition(lparam)) return 0;
      return DefWindowProcW(window, message, wparam, lparam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Press(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      if (wparam & MK_LBUTTON) Drag(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_TIMER:
      if (wparam == kAutoScrollTimer) AutoScroll();
      return 0;
    case WM_LBUTTONUP:
      Release(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_CAPTURECHANGED:
      pointer_.Cancel();
      KillTimer(window, kAutoScrollTimer);
      return 0;
    case WM_DESTROY:
      // The registration must not outlive the window.
      drop_target_.reset();
      return 0;
    case WM_CONTEXTMENU:
      // From the keyboard its place is -1, -1: the menu opens at the caret.
      ContextMenu(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), lparam == -1);
      return 0;
    case WM_MOUSEWHEEL:
      Scroll(-3LL * GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA);
      return 0;
    case WM_SIZE:
      // The rows change with the width.
      CaretMoved();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint fills what it draws
    case WM_PAINT:
      Paint();
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}
