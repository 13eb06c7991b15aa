#include "platform/widgets/win32/memo/memo.h"

#include <windows.h>

#include "errors/exceptions.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/subclass.h"
#include "platform/widgets/win32/window_text.h"

const TControlClass TMemo::Class = {
    "TMemo", [](TForm& owner) -> TControl& { return owner.Own(std::make_unique<TMemo>(owner)); }};

TMemo::TMemo(TForm& owner) {
  window_ = CreateWindowExW(
      WS_EX_CLIENTEDGE, L"EDIT", L"",
      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, 0, 0, 0,
      0, static_cast<HWND>(owner.Handle()), nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw Exception("Error creating window");
  SendMessageW(static_cast<HWND>(window_), WM_SETFONT, reinterpret_cast<WPARAM>(owner.Font()), 0);
  // No limit but memory's on the text's length.
  SendMessageW(static_cast<HWND>(window_), EM_SETLIMITTEXT, 0, 0);
  TakeKeys(window_, false);
}

void TMemo::SetProperty(const StreamProperty& p) {
  if (!SameName(p.name, "Lines.Strings")) {
    TControl::SetProperty(p);
    return;
  }
  if (p.value.type != StreamValue::Type::List)
    throw Exception("Invalid property value: Lines.Strings takes a list of texts");
  std::wstring text;
  for (const StreamValue& item : p.value.items) {
    if (item.type != StreamValue::Type::String)
      throw Exception("Invalid property value: Lines.Strings takes a list of texts");
    if (!text.empty()) text += L"\r\n";
    text += WideLatin1(item.text);
  }
  SetWindowTextW(static_cast<HWND>(window_), text.c_str());
}

void TMemoLines::Append(std::string_view line) {
  const HWND box = static_cast<HWND>(memo_.window_);
  const LRESULT length = GetWindowTextLengthW(box);
  const std::wstring added = (length > 0 ? L"\r\n" : L"") + WideLatin1(line);
  SendMessageW(box, EM_SETSEL, length, length);
  SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
}
