// A window of two text boxes side by side, and keys sent to a box as the system sends them, for
// the tests that drive the Windows text box.
#pragma once

#include <windows.h>

#include <string_view>

#include "platform/stream/component_stream.h"
#include "platform/widgets/form_reader.h"
#include "platform/widgets/win32/form.h"
#include "platform/widgets/win32/memo/memo.h"

class TBoxForm : public TForm {
 public:
  TMemo* First = nullptr;
  TMemo* Second = nullptr;
};

const TFieldEntry kFields[] = {
    {"First", &TMemo::Class, &BindField<TBoxForm, TMemo, &TBoxForm::First>},
    {"Second", &TMemo::Class, &BindField<TBoxForm, TMemo, &TBoxForm::Second>},
};
const TFormClass kClass = {"TBoxForm", kFields, {}};

inline StreamComponent Box(const char* name, int left) {
  return {"TMemo",
          name,
          {{"Left", StreamValue::Integer(left)},
           {"Width", StreamValue::Integer(300)},
           {"Height", StreamValue::Integer(200)},
           {"Lines.Strings", StreamValue::List({})}},
          {}};
}

enum TModifiers { kNone = 0, kControl = 1, kShift = 2 };

// The key `key` pressed and let go as the system sends it, with the character `c` it types (none
// when 0), the modifiers held.
inline void Press(HWND box, UINT key, wchar_t c = 0, int modifiers = kNone) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = (modifiers & kControl) != 0 ? 0x80 : 0;
  keys[VK_SHIFT] = (modifiers & kShift) != 0 ? 0x80 : 0;
  SetKeyboardState(keys);
  const LPARAM down = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  SendMessageW(box, WM_KEYDOWN, key, down);
  if (c != 0) SendMessageW(box, WM_CHAR, c, down);
  SendMessageW(box, WM_KEYUP, key, down | LPARAM{3} << 30);
  keys[VK_CONTROL] = keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}

inline void PressTimes(HWND box, int times, UINT key, int modifiers = kNone) {
  for (int i = 0; i < times; ++i) Press(box, key, 0, modifiers);
}

// Types `text`, a CR as Enter.
inline void TypeText(HWND box, std::wstring_view text) {
  for (const wchar_t c : text) Press(box, c == L'\r' ? VK_RETURN : 'X', c);
}
