#include "platform/widgets/win32/error_dialog.h"

#include <windows.h>

#include "platform/widgets/win32/window_text.h"

TDialogAnswer TErrorDialog::Show(TWindowHandle owner, const std::string& title,
                                 const std::string& text) {
  // The message box breaks lines at CR LF; the text's lone CRs become that.
  std::wstring body;
  for (wchar_t c : WideLatin1(text)) {
    body += c;
    if (c == L'\r') body += L'\n';
  }
  const int answer = MessageBoxW(static_cast<HWND>(owner), body.c_str(), WideText(title).c_str(),
                                 MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1);
  return answer == IDOK ? TDialogAnswer::Ok : TDialogAnswer::Cancel;
}
