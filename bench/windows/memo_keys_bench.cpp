// A key in the text box once the bar chart command has listed a value file in it: from the key's
// messages sent to the box as the system sends them (WM_KEYDOWN, WM_CHAR, WM_KEYUP) until its
// paint is done, at the end of the list, where Ctrl+End puts the caret. The baseline is the same
// key in the box holding 10 values. Then the box's own copy of the whole list pasted over it, the
// copy itself, and a key at the end of one long line.
#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "bench/windows/chart_window.h"
#include "bench/windows/plain_window.h"
#include "bench/windows/timing.h"
#include "bench/work_dir.h"
#include "platform/widgets/win32/memo/memo.h"

namespace {

// The key `key` pressed and let go, with the character `c` it types (none when 0), while
// Control is held or not.
void PressKey(HWND box, UINT key, wchar_t c, bool control = false) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_CONTROL] = control ? 0x80 : 0;
  SetKeyboardState(keys);
  const LPARAM down = 1 | static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
  SendMessageW(box, WM_KEYDOWN, key, down);
  if (c != 0) SendMessageW(box, WM_CHAR, c, down);
  SendMessageW(box, WM_KEYUP, key, down | LPARAM{3} << 30);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
}

// `text` on the clipboard, as another program puts it there.
void PutOnClipboard(std::wstring_view text) {
  if (!OpenClipboard(nullptr)) throw std::runtime_error("the clipboard would not open");
  EmptyClipboard();
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
  if (memory != nullptr) {
    auto* out = static_cast<wchar_t*>(GlobalLock(memory));
    std::memcpy(out, text.data(), text.size() * sizeof(wchar_t));
    out[text.size()] = L'\0';
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

// chart's window, its text box focused.
class BoxWindow {
 public:
  BoxWindow() = default;
  BoxWindow(const BoxWindow&) = delete;
  BoxWindow& operator=(const BoxWindow&) = delete;

  HWND Box() const { return static_cast<HWND>(WindowOf(*window_.Form().Memo1).Handle()); }
  ChartWindow& Window() { return window_; }

  // Milliseconds from the key until the window has painted what it changed.
  double TimedKey(UINT key, wchar_t c, bool control = false, bool paints = true) {
    const double start = Now();
    PressKey(Box(), key, c, control);
    // A key that left nothing to paint would time nothing.
    if (paints && !GetUpdateRect(Box(), nullptr, FALSE))
      throw std::runtime_error("the key changed nothing");
    PaintPending(window_.Handle());
    return MillisecondsSince(start);
  }

 private:
  ChartWindow window_;
};

// With `count` values listed and the caret at the end.
std::unique_ptr<BoxWindow> ListedWindow(long count) {
  auto window = std::make_unique<BoxWindow>();
  EnterFolderWithValues(count);
  window->Window().ClickBarChart();
  SetFocus(window->Box());
  POINT first{}, end{};
  GetCaretPos(&first);
  PressKey(window->Box(), VK_END, 0, true);
  GetCaretPos(&end);
  if (end.y <= first.y) throw std::runtime_error("Ctrl+End left the caret on the first line");
  PaintPending(window->Window().Handle());
  return window;
}

// One line of words, `length` characters long.
std::wstring LongLine(size_t length) {
  std::wstring line;
  line.reserve(length + 16);
  while (line.size() < length) line += L"value" + std::to_wstring(line.size() % 1000) + L" ";
  line.resize(length);
  return line;
}

// Holding only one line of `length` characters, pasted from another program, the caret at its
// end, or at its start after Ctrl+Home.
std::unique_ptr<BoxWindow> LongLineWindow(size_t length, bool at_start) {
  auto window = std::make_unique<BoxWindow>();
  PutOnClipboard(LongLine(length));
  SetFocus(window->Box());
  PressKey(window->Box(), 'A', 0, true);
  PressKey(window->Box(), 'V', 0, true);
  PaintPending(window->Window().Handle());
  const TMemoPlaces& text = WindowOf(*window->Window().Form().Memo1).Text();
  if (text.Count() != 1 || text.LineLength(0) != length || text.Caret().column != length)
    throw std::runtime_error("the long line was not pasted");
  if (at_start) {
    PressKey(window->Box(), VK_HOME, 0, true);
    PaintPending(window->Window().Handle());
    if (text.Caret().column != 0) throw std::runtime_error("Ctrl+Home left the caret");
  }
  return window;
}

// The runs of one benchmark share one window, freed once they are done.
std::unique_ptr<BoxWindow> shared_window;
std::string shared_window_of;

// The window named `of`, made by `make` unless the last run's was that one.
BoxWindow& SharedWindow(const std::string& of,
                        const std::function<std::unique_ptr<BoxWindow>()>& make) {
  if (!shared_window || shared_window_of != of) {
    shared_window.reset();
    shared_window = make();
    shared_window_of = of;
  }
  return *shared_window;
}

BoxWindow& WindowWith(long count) {
  return SharedWindow("list/" + std::to_string(count), [count] { return ListedWindow(count); });
}

BoxWindow& WindowWithLine(size_t length, bool at_start = false) {
  return SharedWindow((at_start ? "line-start/" : "line/") + std::to_string(length),
                      [length, at_start] { return LongLineWindow(length, at_start); });
}

void FreeWindow() {
  shared_window.reset();
}

// Each run leaves the text as it found it: a typed character is taken back, and the other way.
double TypeKey(BoxWindow& window) {
  const double ms = window.TimedKey('X', L'x');
  window.TimedKey(VK_BACK, L'\b');
  return ms;
}

double BackspaceKey(BoxWindow& window) {
  window.TimedKey('X', L'x');
  return window.TimedKey(VK_BACK, L'\b');
}

// Ctrl+A and Ctrl+V of the box's own copy (Ctrl+C, told apart); Ctrl+Z then takes the paste back
// and Ctrl+End puts the caret back at the end, untimed.
double PasteOverAll(const std::string& name, long count) {
  BoxWindow& window = WindowWith(count);
  const double select = window.TimedKey('A', 0, true);
  const double copy = window.TimedKey('C', 0, true, false);
  const double paste = window.TimedKey('V', 0, true);
  const double undo = window.TimedKey('Z', 0, true);
  window.TimedKey(VK_END, 0, true);
  SetCounter(name, "ctrl_a_ms", select);
  SetCounter(name, "ctrl_c_ms", copy);
  SetCounter(name, "ctrl_v_ms", paste);
  SetCounter(name, "undo_paste_ms", undo);
  return select + paste;
}

// Ctrl+C of the whole list, Ctrl+A before it untimed: what a copy costs until a program reads it.
double CopyAll(long count) {
  BoxWindow& window = WindowWith(count);
  window.TimedKey('A', 0, true);
  return window.TimedKey('C', 0, true, false);
}

const Registration registration([] {
  for (long count : {10L, 10'000'000L}) {
    const std::string n = "/" + std::to_string(count);
    const auto type = [count] { return TypeKey(WindowWith(count)); };
    const auto backspace = [count] { return BackspaceKey(WindowWith(count)); };
    RegisterBenchmark("TextBoxTypeKey" + n, 21, type, FreeWindow);
    RegisterBenchmark("TextBoxBackspace" + n, 21, backspace, FreeWindow);
    const std::string paste = "TextBoxPasteOverAll" + n;
    const auto paste_over_all = [paste, count] { return PasteOverAll(paste, count); };
    RegisterBenchmark(paste, 7, paste_over_all, FreeWindow);
    const auto copy_all = [count] { return CopyAll(count); };
    RegisterBenchmark("TextBoxCopyAll" + n, 7, copy_all, FreeWindow);
  }
  RegisterPair("TextBoxCopyAll/10000000", "TextBoxCopyAll/10");
  RegisterPair("TextBoxTypeKey/10000000", "TextBoxTypeKey/10");
  RegisterPair("TextBoxBackspace/10000000", "TextBoxBackspace/10");
  RegisterPair("TextBoxPasteOverAll/10000000", "TextBoxPasteOverAll/10");
  // A key at the end of one long line, against the same key at the end of a short one.
  for (size_t length : {100UL, 100'000UL, 1'000'000UL}) {
    const std::string n = "/" + std::to_string(length);
    const auto type = [length] { return TypeKey(WindowWithLine(length)); };
    const auto backspace = [length] { return BackspaceKey(WindowWithLine(length)); };
    RegisterBenchmark("TextBoxLongLineType" + n, 11, type, FreeWindow);
    RegisterBenchmark("TextBoxLongLineBackspace" + n, 11, backspace, FreeWindow);
  }
  RegisterPair("TextBoxLongLineType/1000000", "TextBoxLongLineType/100");
  RegisterPair("TextBoxLongLineBackspace/1000000", "TextBoxLongLineBackspace/100");
  // The same at the start of the line: what follows the change wraps as it did.
  for (size_t length : {100UL, 1'000'000UL}) {
    const std::string n = "/" + std::to_string(length);
    const auto type = [length] { return TypeKey(WindowWithLine(length, true)); };
    RegisterBenchmark("TextBoxLongLineTypeAtStart" + n, 11, type, FreeWindow);
  }
  RegisterPair("TextBoxLongLineTypeAtStart/1000000", "TextBoxLongLineTypeAtStart/100");
});

}  // namespace
