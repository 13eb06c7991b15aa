#include "platform/widgets/win32/memo/memo.h"

#include <windows.h>
// after windows.h, which it needs
#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/window_text.h"

const TControlClass TMemo::Class = {
    "TMemo", [](TForm& owner) -> TControl& {
      return owner.Window().Own(std::make_unique<TMemoWindow>(owner));
    }};

namespace {

constexpr wchar_t kWindowClass[] = L"TMemo";
constexpr int kMargin = 2;  // between the border and the text

HWND Window(TWindowHandle handle) {
  return static_cast<HWND>(handle);
}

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

bool Held(int key) {
  return GetKeyState(key) < 0;
}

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

}  // namespace

TMemoWindow::TMemoWindow(TForm& owner) : font_(owner.Window().Font()) {
  RegisterOnce();
  window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                            0, 0, 0, 0, Window(owner.Window().Handle()), nullptr,
                            GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw Exception("Error creating window");
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  TEXTMETRICW metrics{};
  if (measure.Dc() != nullptr && GetTextMetricsW(measure.Dc(), &metrics))
    row_height_ = std::max<int>(1, metrics.tmHeight);
}

TMemoWindow::~TMemoWindow() {
  Withdraw(*this);
  // The window goes with its parent, later: it must not reach this object any more.
  if (window_ != nullptr) SetWindowLongPtrW(Window(window_), GWLP_USERDATA, 0);
}

void TMemoWindow::SetProperty(const StreamProperty& p) {
  if (!SameName(p.name, "Lines.Strings")) {
    TControl::SetProperty(p);
    return;
  }
  if (p.value.type != StreamValue::Type::List)
    throw Exception("Invalid property value: Lines.Strings takes a list of texts");
  std::vector<std::wstring> lines;
  for (const StreamValue& item : p.value.items) {
    if (item.type != StreamValue::Type::String)
      throw Exception("Invalid property value: Lines.Strings takes a list of texts");
    lines.push_back(WideLatin1(item.text));
  }
  lines_.Assign(lines);
  line_ = column_ = top_ = 0;
  CaretMoved();
}

void TMemoLines::Append(std::string_view line) {
  TMemoWindow& memo = WindowOf(memo_);
  TLineStore& lines = memo.lines_;
  // A command adds millions of short lines: they are widened in place.
  wchar_t buffer[32];
  std::wstring longer;
  std::wstring_view wide;
  if (line.size() <= std::size(buffer)) {
    for (size_t i = 0; i < line.size(); ++i) buffer[i] = static_cast<unsigned char>(line[i]);
    wide = std::wstring_view(buffer, line.size());
  } else {
    longer = WideLatin1(line);
    wide = longer;
  }
  // An empty text is one empty line, which the first line added takes.
  if (lines.Count() == 1 && lines.Line(0).empty())
    lines.Replace(0, wide);
  else
    lines.Append(wide);
  if (!memo.deferred_) Defer(memo);
  memo.deferred_ = true;
}

void TMemoWindow::Complete() {
  deferred_ = false;
  InvalidateRect(Window(window_), nullptr, FALSE);
}

size_t TMemoWindow::Rows() const {
  RECT r{};
  GetClientRect(Window(window_), &r);
  return static_cast<size_t>(std::max<LONG>(1, (r.bottom - 2 * kMargin) / row_height_));
}

int TMemoWindow::XOf(std::wstring_view line, size_t column) const {
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  SIZE size{};
  if (column > 0 && measure.Dc() != nullptr)
    GetTextExtentPoint32W(measure.Dc(), line.data(), static_cast<int>(column), &size);
  return kMargin + size.cx;
}

// The column whose left edge is nearest to `x`.
int TMemoWindow::ColumnAt(std::wstring_view line, int x) const {
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  if (measure.Dc() == nullptr || line.empty()) return 0;
  std::vector<int> edges(line.size());
  SIZE size{};
  int fit = 0;
  GetTextExtentExPointW(measure.Dc(), line.data(), static_cast<int>(line.size()), INT_MAX, &fit,
                        edges.data(), &size);
  const int at = x - kMargin;
  for (size_t i = 0; i < edges.size(); ++i) {
    const int left = i == 0 ? 0 : edges[i - 1];
    if (at < (left + edges[i]) / 2) return static_cast<int>(i);
  }
  return static_cast<int>(line.size());
}

void TMemoWindow::PlaceCaret() {
  if (!focused_) return;
  const int y = kMargin + static_cast<int>(line_ - std::min(line_, top_)) * row_height_;
  const bool in_view = line_ >= top_ && line_ < top_ + Rows();
  SetCaretPos(in_view ? XOf(lines_.Line(line_), column_) : -100, in_view ? y : -100);
}

void TMemoWindow::CaretMoved() {
  const size_t rows = Rows();
  if (line_ < top_) top_ = line_;
  if (line_ >= top_ + rows) top_ = line_ - rows + 1;
  InvalidateRect(Window(window_), nullptr, FALSE);
  PlaceCaret();
}

void TMemoWindow::Scroll(long long rows) {
  const size_t rows_in_view = Rows();
  const size_t last_top = lines_.Count() > rows_in_view ? lines_.Count() - rows_in_view : 0;
  const long long top = std::clamp<long long>(static_cast<long long>(top_) + rows, 0,
                                              static_cast<long long>(last_top));
  top_ = static_cast<size_t>(top);
  InvalidateRect(Window(window_), nullptr, FALSE);
  PlaceCaret();
}

void TMemoWindow::Key(unsigned key) {
  const bool control = Held(VK_CONTROL);
  const size_t last = lines_.Count() - 1, page = std::max<size_t>(1, Rows() - 1);
  const size_t length = lines_.Line(line_).size();
  switch (key) {
    case VK_LEFT:
      if (column_ > 0)
        --column_;
      else if (line_ > 0)
        column_ = lines_.Line(--line_).size();
      break;
    case VK_RIGHT:
      if (column_ < length)
        ++column_;
      else if (line_ < last)
        ++line_, column_ = 0;
      break;
    case VK_UP:
      if (line_ > 0) --line_;
      break;
    case VK_DOWN:
      if (line_ < last) ++line_;
      break;
    case VK_PRIOR:
      line_ -= std::min(line_, page);
      break;
    case VK_NEXT:
      line_ = std::min(last, line_ + page);
      break;
    case VK_HOME:
      if (control) line_ = 0;
      column_ = 0;
      break;
    case VK_END:
      if (control) line_ = last;
      column_ = lines_.Line(line_).size();
      break;
    case VK_DELETE:
      if (column_ < length) {
        std::wstring text(lines_.Line(line_));
        text.erase(column_, 1);
        lines_.Replace(line_, text);
      } else if (line_ < last) {
        std::wstring text(lines_.Line(line_));
        text += lines_.Line(line_ + 1);
        lines_.Replace(line_, text);
        lines_.Erase(line_ + 1);
      }
      break;
    default:
      return;
  }
  column_ = std::min(column_, lines_.Line(line_).size());
  CaretMoved();
}

void TMemoWindow::Character(wchar_t c) {
  std::wstring text(lines_.Line(line_));
  column_ = std::min(column_, text.size());
  if (c == L'\r') {
    lines_.Insert(line_ + 1, std::wstring_view(text).substr(column_));
    text.erase(column_);
    lines_.Replace(line_, text);
    ++line_, column_ = 0;
  } else if (c == L'\b') {
    if (column_ > 0) {
      text.erase(--column_, 1);
      lines_.Replace(line_, text);
    } else if (line_ > 0) {
      std::wstring joined(lines_.Line(line_ - 1));
      column_ = joined.size();
      joined += text;
      lines_.Replace(line_ - 1, joined);
      lines_.Erase(line_--);
    }
  } else if (c >= L' ' && c != 0x7f) {
    text.insert(column_++, 1, c);
    lines_.Replace(line_, text);
  } else {
    return;
  }
  CaretMoved();
}

void TMemoWindow::Click(int x, int y) {
  SetFocus(Window(window_));
  const size_t row = static_cast<size_t>(std::max(0, y - kMargin) / row_height_);
  line_ = std::min(lines_.Count() - 1, top_ + row);
  column_ = static_cast<size_t>(ColumnAt(lines_.Line(line_), x));
  CaretMoved();
}

void TMemoWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Window(window_), &paint);
  if (dc == nullptr) return;
  RECT client{};
  GetClientRect(Window(window_), &client);
  FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_WINDOW));
  const HGDIOBJ previous = SelectObject(dc, static_cast<HFONT>(font_));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const size_t end = std::min(lines_.Count(), top_ + Rows() + 1);
  for (size_t i = top_; i < end; ++i) {
    const std::wstring_view line = lines_.Line(i);
    const int y = kMargin + static_cast<int>(i - top_) * row_height_;
    ExtTextOutW(dc, kMargin, y, ETO_CLIPPED, &client, line.data(), static_cast<UINT>(line.size()),
                nullptr);
  }
  SelectObject(dc, previous);
  EndPaint(Window(window_), &paint);
}

long long TMemoWindow::Message(TWindowHandle handle, unsigned message, unsigned long long wparam,
                               long long lparam) {
  // Its first messages come before CreateWindowExW has returned the handle.
  window_ = handle;
  const HWND window = Window(handle);
  switch (message) {
    case WM_GETDLGCODE: {
      // The box takes the arrows, the characters and Enter; Tab and Escape are the window's.
      LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
      const auto* msg = reinterpret_cast<const MSG*>(lparam);
      if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN)
        code |= DLGC_WANTMESSAGE;
      return code;
    }
    case WM_SETFOCUS:
      focused_ = true;
      CreateCaret(window, nullptr, 1, row_height_);
      PlaceCaret();
      ShowCaret(window);
      return 0;
    case WM_KILLFOCUS:
      focused_ = false;
      DestroyCaret();
      return 0;
    case WM_KEYDOWN:
      Key(static_cast<unsigned>(wparam));
      return 0;
    case WM_CHAR:
      if (!Held(VK_CONTROL) || Held(VK_MENU)) Character(static_cast<wchar_t>(wparam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Click(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_MOUSEWHEEL:
      Scroll(-3LL * GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA);
      return 0;
    case WM_SIZE:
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
