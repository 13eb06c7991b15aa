#include "platform/widgets/win32/memo/memo.h"

#include <windows.h>
// after windows.h, which they need
#include <uxtheme.h>
#include <vssym32.h>
#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "errors/exceptions.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/memo/form_lines.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/memo/caret_places.h"
#include "platform/widgets/win32/memo/clipboard.h"
#include "platform/widgets/win32/memo/row_breaks.h"
#include "platform/widgets/win32/scale.h"

const TControlClass TMemo::Class = {
    "TMemo", [](TForm& owner) -> TControl& {
      return owner.Window().Own(std::make_unique<TMemoWindow>(owner));
    }};

namespace {

constexpr wchar_t kWindowClass[] = L"TMemo";
constexpr int kMargin = 2;  // between the border and the text, at 96 dots per inch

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

int Extent(HDC dc, std::wstring_view text) {
  SIZE size{};
  if (!text.empty()) GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

// The line at `at` with its line break, as the next line starts after it; the last line to its
// end.
std::pair<TTextPlace, TTextPlace> LineAround(const TMemoPlaces& lines, TTextPlace at) {
  if (at.line + 1 < lines.Count()) return {{at.line, 0}, {at.line + 1, 0}};
  return {{at.line, 0}, {at.line, lines.LineLength(at.line)}};
}

// How often a selection held beyond the box's top or bottom grows by a line.
constexpr UINT kAutoScrollMs = 50;
constexpr UINT_PTR kAutoScrollTimer = 1;

enum MenuEntry : UINT { kUndo = 1, kCut, kCopy, kPaste, kDelete, kSelectAll };

class TPopupMenu {
 public:
  TPopupMenu() : menu_(CreatePopupMenu()) {
    if (menu_ == nullptr) throw Exception("Error creating window");
  }
  ~TPopupMenu() { DestroyMenu(menu_); }
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;
  void Add(MenuEntry entry, const wchar_t* text, bool enabled) {
    AppendMenuW(menu_, MF_STRING | (enabled ? MF_ENABLED : MF_GRAYED), entry, text);
  }
  void Separator() { AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr); }
  HMENU Get() const { return menu_; }

 private:
  HMENU menu_;
};

// The visual style's data for an edit box, while a style is active; closed with it.
class TEditTheme {
 public:
  explicit TEditTheme(HWND window)
      : theme_(IsThemeActive() ? OpenThemeData(window, L"EDIT") : nullptr) {}
  ~TEditTheme() {
    if (theme_ != nullptr) CloseThemeData(theme_);
  }
  TEditTheme(const TEditTheme&) = delete;
  TEditTheme& operator=(const TEditTheme&) = delete;
  HTHEME Get() const { return theme_; }

 private:
  HTHEME theme_;
};

// The border as the visual style draws an edit box's, in the frame the sunken edge keeps (so the
// client area is the same either way): its border part for a box without scroll bars where the
// style has one, else the edit box's own part. False where no style is active: then the system
// draws the classic sunken edge.
bool PaintThemedBorder(HWND window, bool focused) {
  const TEditTheme theme(window);
  if (theme.Get() == nullptr) return false;
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT client_origin{0, 0};
  ClientToScreen(window, &client_origin);
  RECT inner{};
  GetClientRect(window, &inner);
  OffsetRect(&inner, client_origin.x - outer.left, client_origin.y - outer.top);
  OffsetRect(&outer, -outer.left, -outer.top);
  const bool enabled = IsWindowEnabled(window);
  const bool border = IsThemePartDefined(theme.Get(), EP_EDITBORDER_NOSCROLL, 0);
  const int part = border ? EP_EDITBORDER_NOSCROLL : EP_EDITTEXT;
  int state = !enabled ? ETS_DISABLED : focused ? ETS_FOCUSED : ETS_NORMAL;
  if (border) state = !enabled ? EPSN_DISABLED : focused ? EPSN_FOCUSED : EPSN_NORMAL;
  const HDC dc = GetWindowDC(window);
  if (dc == nullptr) return true;
  ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
  if (IsThemeBackgroundPartiallyTransparent(theme.Get(), part, state))
    FillRect(dc, &outer, GetSysColorBrush(COLOR_WINDOW));
  DrawThemeBackground(theme.Get(), dc, part, state, &outer, nullptr);
  ReleaseDC(window, dc);
  return true;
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

TMemoWindow::TMemoWindow(TForm& owner) {
  RegisterOnce();
  window_ = CreateWindowExW(WS_EX_CLIENTEDGE, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                            0, 0, 0, 0, Window(owner.Window().Handle()), nullptr,
                            GetModuleHandleW(nullptr), this);
  if (window_ == nullptr) throw Exception("Error creating window");
  TakeFont(owner.Window().Font());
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
  top_ = {};
  CaretMoved();
}

// The document opens the room after the line, for the lines that follow it inline.
void TMemoLines::AppendOutOfRoom(std::string_view line) {
  TMemoWindow& memo = WindowOf(memo_);
  memo.document_.AppendLatin1Line(line, memo_.room_);
  if (!memo.deferred_) Defer(memo);
  memo.deferred_ = true;
}

void TMemoWindow::Complete() {
  deferred_ = false;
  InvalidateRect(Window(window_), nullptr, FALSE);
  // A caret at the end went on with the text.
  PlaceCaret();
  accessible_.Update();
}

size_t TMemoWindow::Rows() const {
  RECT r{};
  GetClientRect(Window(window_), &r);
  return static_cast<size_t>(std::max<LONG>(1, (r.bottom - 2 * margin_) / row_height_));
}

int TMemoWindow::XOf(std::wstring_view line, size_t column) const {
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  if (measure.Dc() == nullptr) return margin_;
  return margin_ + Extent(measure.Dc(), line.substr(0, column));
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
  const int at = x - margin_;
  for (size_t i = 0; i < edges.size(); ++i) {
    const int left = i == 0 ? 0 : edges[i - 1];
    if (at < (left + edges[i]) / 2) return static_cast<int>(i);
  }
  return static_cast<int>(line.size());
}

int TMemoWindow::TextWidth() const {
  RECT r{};
  GetClientRect(Window(window_), &r);
  return std::max<int>(1, r.right - 2 * margin_);
}

std::vector<size_t> TMemoWindow::RowStarts(size_t index) const {
  if (text_.LineLength(index) == 0) return {0};
  const uint64_t revision = text_.Revision();
  const int width = TextWidth();
  TRowCache& c = row_cache_;
  if (c.line == index && c.revision == revision && c.width == width) return c.starts;
  const std::wstring line = text_.Line(index);
  TMeasure measure(Window(window_), static_cast<HFONT>(font_));
  if (measure.Dc() == nullptr) return {0};
  std::vector<int> edges(line.size());
  SIZE size{};
  int fit = 0;
  GetTextExtentExPointW(measure.Dc(), line.data(), static_cast<int>(line.size()), INT_MAX, &fit,
                        edges.data(), &size);
  c.starts = ::RowStarts(line, edges, width);
  c.line = index;
  c.revision = revision;
  c.width = width;
  return c.starts;
}

TMemoWindow::TRow TMemoWindow::RowOf(TTextPlace place) const {
  const std::vector<size_t> starts = RowStarts(place.line);
  const auto after = std::upper_bound(starts.begin(), starts.end(), place.column);
  return {place.line, static_cast<size_t>(after - starts.begin()) - 1};
}

bool TMemoWindow::NextRow(TRow& r) const {
  if (r.row + 1 < RowStarts(r.line).size()) {
    ++r.row;
    return true;
  }
  if (r.line + 1 >= text_.Count()) return false;
  r = {r.line + 1, 0};
  return true;
}

bool TMemoWindow::PreviousRow(TRow& r) const {
  if (r.row > 0) {
    --r.row;
    return true;
  }
  if (r.line == 0) return false;
  r = {r.line - 1, RowStarts(r.line - 1).size() - 1};
  return true;
}

TMemoWindow::TRow TMemoWindow::Walk(TRow r, long long n) const {
  for (; n > 0 && NextRow(r); --n) {
  }
  for (; n < 0 && PreviousRow(r); ++n) {
  }
  return r;
}

long long TMemoWindow::RowInView(TRow r) const {
  if (r < top_) return -1;
  TRow at = top_;
  for (size_t i = 0, rows = Rows(); i < rows; ++i) {
    if (at == r) return static_cast<long long>(i);
    if (!NextRow(at)) break;
  }
  return -1;
}

TTextPlace TMemoWindow::PlaceInRow(TRow r, int x) const {
  const std::vector<size_t> starts = RowStarts(r.line);
  const std::wstring line = text_.Line(r.line);
  const bool wrapped = r.row + 1 < starts.size();
  const size_t begin = starts[r.row], end = wrapped ? starts[r.row + 1] : line.size();
  size_t column =
      begin + static_cast<size_t>(ColumnAt(std::wstring_view(line).substr(begin, end - begin), x));
  // The end of a wrapped row is the next row's start: the place stays before its last character.
  if (wrapped && column >= end) column = end - 1;
  return {r.line, column};
}

int TMemoWindow::CaretX() const {
  const TTextPlace caret = text_.Caret();
  const size_t begin = RowStarts(caret.line)[RowOf(caret).row];
  return XOf(std::wstring_view(text_.Line(caret.line)).substr(begin), caret.column - begin);
}

TTextPlace TMemoWindow::PlaceAt(int x, int y) const {
  const int offset = y - margin_;
  // Rows above the box count back from the first in view.
  const long long row = offset >= 0 ? offset / row_height_ : -1 - (-offset - 1) / row_height_;
  return PlaceInRow(Walk(top_, row), x);
}

void TMemoWindow::PlaceCaret() {
  if (!focused_) return;
  const long long row = RowInView(RowOf(text_.Caret()));
  SetCaretPos(row >= 0 ? CaretX() : -100,
              row >= 0 ? margin_ + static_cast<int>(row) * row_height_ : -100);
}

void TMemoWindow::KeepTop() {
  top_.line = std::min(top_.line, text_.Count() - 1);
  top_.row = std::min(top_.row, RowStarts(top_.line).size() - 1);
}

void TMemoWindow::CaretMoved() {
  KeepTop();
  const TRow caret = RowOf(text_.Caret());
  if (caret < top_)
    top_ = caret;
  else if (RowInView(caret) < 0)
    top_ = Walk(caret, 1 - static_cast<long long>(Rows()));
  InvalidateRect(Window(window_), nullptr, FALSE);
  PlaceCaret();
}

void TMemoWindow::Scroll(long long rows) {
  KeepTop();
  const size_t last = text_.Count() - 1;
  const TRow last_top =
      Walk({last, RowStarts(last).size() - 1}, 1 - static_cast<long long>(Rows()));
  const TRow top = Walk(top_, rows);
  top_ = rows > 0 && top > last_top ? std::max(top_, last_top) : top;
  InvalidateRect(Window(window_), nullptr, FALSE);
  PlaceCaret();
}

void TMemoWindow::MoveTo(TTextPlace place, bool select) {
  text_.SetCaret(place, select);
  wanted_x_ = -1;
  CaretMoved();
}

void TMemoWindow::MoveVertically(long long rows, bool select) {
  const int x = wanted_x_ >= 0 ? wanted_x_ : CaretX();
  text_.SetCaret(PlaceInRow(Walk(RowOf(text_.Caret()), rows), x), select);
  wanted_x_ = x;
  CaretMoved();
}

void TMemoWindow::Type(std::wstring_view text, TEditKind kind) {
  text_.ReplaceSelection(text, kind);
  wanted_x_ = -1;
  CaretMoved();
}

void TMemoWindow::DeleteTo(TTextPlace to, TEditKind kind) {
  if (text_.HasSelection())
    Type({}, TEditKind::Other);
  else if (to != text_.Caret()) {
    text_.Edit(std::min(to, text_.Caret()), std::max(to, text_.Caret()), {}, kind);
    wanted_x_ = -1;
    CaretMoved();
  }
}

void TMemoWindow::Copy() {
  if (!text_.HasSelection()) return;
  PutClipboardText(window_, text_.CopySelection(nullptr),
                   [this](wchar_t* out) { text_.CopySelection(out); });
}

void TMemoWindow::Cut() {
  if (!text_.HasSelection()) return;
  Copy();
  Type({}, TEditKind::Other);
}

void TMemoWindow::Paste() {
  UseClipboardText(window_, [this](std::wstring_view text) {
    if (!text.empty()) Type(text, TEditKind::Other);
  });
}

bool TMemoWindow::ControlKey(unsigned key, bool shift) {
  switch (key) {
    case 'A':
      text_.SelectAll();
      CaretMoved();
      return true;
    case 'C':
    case VK_INSERT:
      if (shift) return false;
      Copy();
      return true;
    case 'X':
      Cut();
      return true;
    case 'V':
      Paste();
      return true;
    case 'Z':
    case 'Y':
      if (key == 'Y' || shift)
        text_.Redo();
      else
        text_.Undo();
      wanted_x_ = -1;
      CaretMoved();
      return true;
    default:
      return false;
  }
}

bool TMemoWindow::Key(unsigned key) {
  const bool control = Held(VK_CONTROL), shift = Held(VK_SHIFT);
  if (control && !Held(VK_MENU) && ControlKey(key, shift)) return true;
  const TMemoPlaces& lines = text_;
  const TTextPlace caret = text_.Caret();
  const long long page = std::max<long long>(1, static_cast<long long>(Rows()) - 1);
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
      const bool left = key == VK_LEFT;
      // Left and Right on a selection go to its edge.
      if (!shift && !control && text_.HasSelection())
        MoveTo(left ? text_.SelectionStart() : text_.SelectionEnd(), false);
      else if (control)
        MoveTo(left ? PrevWord(lines, caret) : NextWord(lines, caret), shift);
      else
        MoveTo(left ? PrevChar(lines, caret) : NextChar(lines, caret), shift);
      return true;
    }
    case VK_UP:
    case VK_DOWN:
      MoveVertically(key == VK_UP ? -1 : 1, shift);
      return true;
    case VK_PRIOR:
    case VK_NEXT:
      MoveVertically(key == VK_PRIOR ? -page : page, shift);
      return true;
    case VK_HOME:
    case VK_END: {
      // The start or the end of the row; with Ctrl, of the text.
      const std::vector<size_t> starts = RowStarts(caret.line);
      const size_t row = RowOf(caret).row;
      const bool wrapped = row + 1 < starts.size();
      if (key == VK_HOME)
        MoveTo(control ? TTextPlace{} : TTextPlace{caret.line, starts[row]}, shift);
      else
        MoveTo(control ? text_.End()
                       : TTextPlace{caret.line,
                                    wrapped ? starts[row + 1] - 1 : lines.LineLength(caret.line)},
               shift);
      return true;
    }
    case VK_DELETE:
      if (shift && !control)
        Cut();
      else if (control)
        DeleteTo(NextWord(lines, caret), TEditKind::Other);
      else
        DeleteTo(NextChar(lines, caret), TEditKind::Deleting);
      return true;
    case VK_BACK:
      // Backspace alone comes as a character.
      if (!control) return false;
      DeleteTo(PrevWord(lines, caret), TEditKind::Other);
      return true;
    case VK_INSERT:
      if (shift && !control) Paste();
      return true;
    case VK_APPS:
      ContextMenu(0, 0, true);
      return true;
    default:
      return false;
  }
}

void TMemoWindow::Character(wchar_t c) {
  if (c == L'\r') {
    Type(L"\n", TEditKind::Other);
  } else if (c == L'\b') {
    DeleteTo(PrevChar(text_, text_.Caret()), TEditKind::Deleting);
  } else if (c >= L' ' && c != 0x7f) {
    Type(std::wstring_view(&c, 1), TEditKind::Typing);
  }
}

void TMemoWindow::Press(int x, int y, bool words) {
  SetFocus(Window(window_));
  SetCapture(Window(window_));
  const long now = GetMessageTime();
  // A third press soon after a double click, within the double click's rectangle.
  const bool line = !words && double_clicked_ &&
                    static_cast<DWORD>(now - double_click_time_) <= GetDoubleClickTime() &&
                    std::abs(x - double_click_x_) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
                    std::abs(y - double_click_y_) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
  double_clicked_ = words;
  double_click_time_ = now, double_click_x_ = x, double_click_y_ = y;
  selecting_ = true;
  by_words_ = words;
  by_lines_ = line;
  pointer_x_ = x, pointer_y_ = y;
  const TTextPlace place = PlaceAt(x, y);
  if (words || line) {
    word_ = line ? LineAround(text_, place) : WordAround(text_, place);
    text_.Select(word_.first, word_.second);
    wanted_x_ = -1;
    CaretMoved();
  } else {
    MoveTo(place, Held(VK_SHIFT));
  }
}

void TMemoWindow::Drag(int x, int y) {
  pointer_x_ = x, pointer_y_ = y;
  const TTextPlace place = PlaceAt(x, y);
  if (by_words_ || by_lines_) {
    const auto [from, to] = by_lines_ ? LineAround(text_, place) : WordAround(text_, place);
    if (place < word_.first)
      text_.Select(word_.second, from);
    else
      text_.Select(word_.first, std::max(to, word_.second));
    wanted_x_ = -1;
    CaretMoved();
  } else {
    MoveTo(place, true);
  }
  // Held above or below the box, the selection goes on growing as the view scrolls.
  RECT client{};
  GetClientRect(Window(window_), &client);
  if (y < 0 || y >= client.bottom)
    SetTimer(Window(window_), kAutoScrollTimer, kAutoScrollMs, nullptr);
  else
    KillTimer(Window(window_), kAutoScrollTimer);
}

void TMemoWindow::ContextMenu(int x, int y, bool at_caret) {
  SetFocus(Window(window_));
  POINT p{};
  if (at_caret && GetCaretPos(&p)) {
    p.y += row_height_;
    ClientToScreen(Window(window_), &p);
    x = p.x, y = p.y;
  }
  const bool selected = text_.HasSelection();
  TPopupMenu menu;
  menu.Add(kUndo, L"&Undo", text_.CanUndo());
  menu.Separator();
  menu.Add(kCut, L"Cu&t", selected);
  menu.Add(kCopy, L"&Copy", selected);
  menu.Add(kPaste, L"&Paste", ClipboardHasText());
  menu.Add(kDelete, L"&Delete", selected);
  menu.Separator();
  menu.Add(kSelectAll, L"Select &All", !text_.IsEmpty());
  switch (TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, x, y, 0,
                         Window(window_), nullptr)) {
    case kUndo:
      text_.Undo();
      wanted_x_ = -1;
      CaretMoved();
      break;
    case kCut:
      Cut();
      break;
    case kCopy:
      Copy();
      break;
    case kPaste:
      Paste();
      break;
    case kDelete:
      Type({}, TEditKind::Other);
      break;
    case kSelectAll:
      text_.SelectAll();
      CaretMoved();
      break;
    default:
      break;
  }
}

void TMemoWindow::Paint() {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(Window(window_), &paint);
  if (dc == nullptr) return;
  RECT client{};
  GetClientRect(Window(window_), &client);
  FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_WINDOW));
  const HGDIOBJ previous = SelectObject(dc, static_cast<HFONT>(font_));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // A selected line break shows as a space's width after its line.
  const int break_width = std::max<int>(1, metrics.tmAveCharWidth);
  const TMemoPlaces& lines = text_;
  const TTextPlace from = text_.SelectionStart(), to = text_.SelectionEnd();
  KeepTop();
  TRow r = top_;
  std::vector<size_t> starts = RowStarts(r.line);
  for (int y = margin_; y < client.bottom; y += row_height_) {
    const std::wstring line = lines.Line(r.line);
    const bool wrapped = r.row + 1 < starts.size();
    const size_t begin = starts[r.row], end = wrapped ? starts[r.row + 1] : line.size();
    const std::wstring_view text = std::wstring_view(line).substr(begin, end - begin);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    ExtTextOutW(dc, margin_, y, ETO_CLIPPED, &client, text.data(), static_cast<UINT>(text.size()),
                nullptr);
    if (from != to && r.line >= from.line && r.line <= to.line) {
      // The selected part again, over the highlight; a selected break after the line's last row.
      const size_t first = std::max(begin, r.line == from.line ? from.column : 0);
      const size_t last = std::min(end, r.line == to.line ? to.column : line.size());
      const bool selected_break = r.line < to.line && !wrapped;
      if (first < last || (selected_break && first <= last)) {
        const size_t a = first - begin, b = last - begin;
        const int left = margin_ + Extent(dc, text.substr(0, a));
        const int right =
            margin_ + Extent(dc, text.substr(0, b)) + (selected_break ? break_width : 0);
        RECT h{left, y, right, y + row_height_};
        IntersectRect(&h, &h, &client);
        SetBkMode(dc, OPAQUE);
        SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        ExtTextOutW(dc, left, y, ETO_CLIPPED | ETO_OPAQUE, &h, text.data() + a,
                    static_cast<UINT>(b - a), nullptr);
      }
    }
    if (wrapped) {
      ++r.row;
    } else if (r.line + 1 < lines.Count()) {
      r = {r.line + 1, 0};
      starts = RowStarts(r.line);
    } else {
      break;
    }
  }
  SelectObject(dc, previous);
  EndPaint(Window(window_), &paint);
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
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      Press(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam), message == WM_LBUTTONDBLCLK);
      return 0;
    case WM_MOUSEMOVE:
      if (selecting_) Drag(GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam));
      return 0;
    case WM_TIMER:
      if (wparam == kAutoScrollTimer && selecting_) Drag(pointer_x_, pointer_y_);
      return 0;
    case WM_LBUTTONUP:
      if (selecting_) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      selecting_ = false;
      KillTimer(window, kAutoScrollTimer);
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
