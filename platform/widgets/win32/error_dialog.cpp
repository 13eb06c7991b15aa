#include "platform/widgets/error_dialog.h"

#include <windows.h>

#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/window_text.h"

namespace {

// The message box captions its buttons with the system's texts, in the system's language, and
// its first one "OK"; ours are "&OK", its O the access key, and "Cancel". The box is renamed as
// it is first activated, from a hook on this thread that lives as long as the box.
LRESULT CALLBACK Captions(int code, WPARAM wparam, LPARAM lparam) {
  if (code == HCBT_ACTIVATE) {
    const HWND window = reinterpret_cast<HWND>(wparam);
    wchar_t kind[16] = {};
    GetClassNameW(window, kind, 16);
    if (lstrcmpW(kind, L"#32770") == 0) {
      SetDlgItemTextW(window, IDOK, L"&OK");
      SetDlgItemTextW(window, IDCANCEL, L"Cancel");
    }
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

class TCaptionHook {
 public:
  // Without a hook (no handle left for it) the box keeps its own caption.
  TCaptionHook() : hook_(SetWindowsHookExW(WH_CBT, Captions, nullptr, GetCurrentThreadId())) {}
  ~TCaptionHook() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
  }
  TCaptionHook(const TCaptionHook&) = delete;
  TCaptionHook& operator=(const TCaptionHook&) = delete;

 private:
  HHOOK hook_;
};

}  // namespace

// The message box: the system keeps what it shows, so nothing is made ahead.
struct TErrorDialog::TParts {};

TErrorDialog::TErrorDialog() = default;

TErrorDialog::~TErrorDialog() = default;

TDialogAnswer TErrorDialog::Show(const TForm* owner, const std::string& title,
                                 const std::string& text) {
  // The message box breaks lines at CR LF; the text's lone CRs become that.
  std::wstring body;
  for (wchar_t c : WideLatin1(text)) {
    body += c;
    if (c == L'\r') body += L'\n';
  }
  const HWND window = owner != nullptr ? static_cast<HWND>(owner->Window().Handle()) : nullptr;
  const TCaptionHook captions;
  const int answer = MessageBoxW(window, body.c_str(), WideText(title).c_str(),
                                 MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1);
  if (answer == 0) return TDialogAnswer::NotShown;
  return answer == IDOK ? TDialogAnswer::Ok : TDialogAnswer::Cancel;
}
