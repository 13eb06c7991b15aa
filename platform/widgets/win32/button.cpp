#include "platform/widgets/win32/button.h"

#include <windows.h>

#include "errors/exceptions.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/subclass.h"
#include "platform/widgets/win32/window_text.h"

const TControlClass TButton::Class = {"TButton", [](TForm& owner) -> TControl& {
                                        return owner.Own(std::make_unique<TButton>(owner));
                                      }};

TButton::TButton(TForm& owner) {
  window_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            0, 0, 0, 0, static_cast<HWND>(owner.Handle()), nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw Exception("Error creating window");
  SendMessageW(static_cast<HWND>(window_), WM_SETFONT, reinterpret_cast<WPARAM>(owner.Font()), 0);
  TakeKeys(window_, true);
}

void TButton::SetProperty(const StreamProperty& p) {
  if (SameName(p.name, "Caption")) {
    SetWindowTextW(static_cast<HWND>(window_), WideText(TextOf(p)).c_str());
  } else {
    TControl::SetProperty(p);
  }
}

void TButton::SetEvent(const std::string& name, TNotifyEvent handler) {
  if (SameName(name, "OnClick"))
    OnClick = handler;
  else
    TControl::SetEvent(name, handler);
}

void TButton::Notified(unsigned code) {
  if (code == BN_CLICKED) DeliverClick(OnClick, this);
}
