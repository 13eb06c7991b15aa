// Input methods in the text box, as the system's edit box has them: the system's composition
// window shows what is being composed, at the caret and in the box's font; the string a
// composition ends with is typed as one edit.
#include <windows.h>

#include <imm.h>  // after windows.h, which it needs

#include <string>

#include "platform/widgets/win32/memo/memo.h"
#include "platform/widgets/win32/memo/memo_system.h"

using namespace memo_system;

namespace {

// The window's input context, given back when done with.
class TInputContext {
 public:
  explicit TInputContext(HWND window) : window_(window), context_(ImmGetContext(window)) {}
  ~TInputContext() {
    if (context_ != nullptr) ImmReleaseContext(window_, context_);
  }
  TInputContext(const TInputContext&) = delete;
  TInputContext& operator=(const TInputContext&) = delete;
  HIMC Get() const { return context_; }

 private:
  HWND window_;
  HIMC context_;
};

}  // namespace

void TMemoWindow::PlaceComposition() {
  const TInputContext context(Window(window_));
  if (context.Get() == nullptr) return;
  COMPOSITIONFORM form{};
  form.dwStyle = CFS_POINT;
  // Where the box put the system's caret; only a box with the focus composes.
  if (!GetCaretPos(&form.ptCurrentPos)) return;
  ImmSetCompositionWindow(context.Get(), &form);
  LOGFONTW font{};
  if (font_ != nullptr && GetObjectW(static_cast<HFONT>(font_), sizeof font, &font) == sizeof font)
    ImmSetCompositionFontW(context.Get(), &font);
}

bool TMemoWindow::TakeComposition(long long lparam) {
  if ((lparam & GCS_RESULTSTR) == 0) return false;
  const TInputContext context(Window(window_));
  if (context.Get() == nullptr) return false;
  const LONG bytes = ImmGetCompositionStringW(context.Get(), GCS_RESULTSTR, nullptr, 0);
  if (bytes <= 0) return false;
  std::wstring text(static_cast<size_t>(bytes) / sizeof(wchar_t), L'\0');
  if (ImmGetCompositionStringW(context.Get(), GCS_RESULTSTR, text.data(),
                               static_cast<DWORD>(bytes)) != bytes)
    return false;
  commands_.Type(CoreText(text));
  return true;
}
