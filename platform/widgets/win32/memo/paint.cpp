// The box's text, its selection and its border.
#include <windows.h>
// after windows.h, which they need
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

namespace {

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

}  // namespace

namespace memo_system {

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

}  // namespace memo_system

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
  view_.KeepTop();
  size_t line = static_cast<size_t>(view_.Top().line);
  size_t row_in_line = static_cast<size_t>(view_.Top().row);
  // The cache's own rows, not a copy: nothing below measures another line until the next.
  const std::vector<size_t>* starts = &RowStarts(line);
  for (int y = margin_; y < client.bottom; y += row_height_) {
    const size_t length = lines.LineLength(line);
    const bool wrapped = row_in_line + 1 < starts->size();
    const size_t begin = (*starts)[row_in_line],
                 end = wrapped ? (*starts)[row_in_line + 1] : length;
    // Only the row's part of the line, which may be long.
    const std::wstring row = lines.LinePart(line, begin, end);
    const std::wstring_view text = row;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    ExtTextOutW(dc, margin_, y, ETO_CLIPPED, &client, text.data(), static_cast<UINT>(text.size()),
                nullptr);
    if (from != to && line >= from.line && line <= to.line) {
      // The selected part again, over the highlight; a selected break after the line's last row.
      const size_t first = std::max(begin, line == from.line ? from.column : 0);
      const size_t last = std::min(end, line == to.line ? to.column : length);
      const bool selected_break = line < to.line && !wrapped;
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
      ++row_in_line;
    } else if (line + 1 < lines.Count()) {
      line += 1;
      row_in_line = 0;
      starts = &RowStarts(line);
    } else {
      break;
    }
  }
  SelectObject(dc, previous);
  EndPaint(Window(window_), &paint);
}
