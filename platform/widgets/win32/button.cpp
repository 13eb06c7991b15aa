/*
 * Makes the system's push button as a child of the form's window and turns the click notification
 * the form passes on into a call of OnClick.
 */
#include "platform/widgets/win32/button.h"

#include <windows.h>

#include "errors/exceptions.h"
#include "platform/widgets/click_delivery.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/subclass.h"
#include "platform/widgets/win32/window_text.h"

const TControlClass TButton::Class = {
    "TButton", [](TForm& owner) -> TControl& {
      return owner.Window().Own(std::make_unique<TButtonWindow>(owner));
    }};

TButtonWindow::TButtonWindow(TForm& owner) {
  // Made with no size: the form moves it to its bounds in LayOut, just before showing itself.
  window_ = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                            0, 0, 0, 0, static_cast<HWND>(owner.Window().Handle()), nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw Exception("Error creating window");
  // The font stays the form's, which deletes it only after this window is destroyed.
  SendMessageW(static_cast<HWND>(window_), WM_SETFONT,
               reinterpret_cast<WPARAM>(owner.Window().Font()), 0);
  TakeKeys(window_, true);
}

void TButtonWindow::SetProperty(const StreamProperty& p) {
  if (SameName(p.name, "Caption")) {
    SetWindowTextW(static_cast<HWND>(window_), WideText(TextOf(p)).c_str());
  } else {
    TControl::SetProperty(p);
  }
}

void TButtonWindow::Notified(unsigned code) {
  if (code == BN_CLICKED) DeliverClick(OnClick, this);
}
