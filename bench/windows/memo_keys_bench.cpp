// A key in the text box once the bar chart command has listed a value file in it: from the key's
// messages sent to the box as the system sends them (WM_KEYDOWN, WM_CHAR, WM_KEYUP) until its
// paint is done, at the end of the list, where Ctrl+End puts the caret. The baseline is the same
// key in the box holding 10 values.
#include <windows.h>

#include <memory>
#include <stdexcept>
#include <string>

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

// chart's window with `count` values listed, the text box focused and its caret at the end.
class ListedWindow {
 public:
  explicit ListedWindow(long count) : count_(count) {
    EnterFolderWithValues(count);
    window_.ClickBarChart();
    SetFocus(Box());
    POINT first{}, end{};
    GetCaretPos(&first);
    PressKey(Box(), VK_END, 0, true);
    GetCaretPos(&end);
    if (end.y <= first.y) throw std::runtime_error("Ctrl+End left the caret on the first line");
    PaintPending(window_.Handle());
  }
  long Count() const { return count_; }
  HWND Box() const { return static_cast<HWND>(WindowOf(*window_.Form().Memo1).Handle()); }

  // Milliseconds from the key until the window has painted what it changed.
  double TimedKey(UINT key, wchar_t c) {
    const double start = Now();
    PressKey(Box(), key, c);
    // A key that left nothing to paint would time nothing.
    if (!GetUpdateRect(Box(), nullptr, FALSE)) throw std::runtime_error("the key changed nothing");
    PaintPending(window_.Handle());
    return MillisecondsSince(start);
  }

 private:
  long count_;
  ChartWindow window_;
};

// The runs of one benchmark share one window, freed once they are done.
std::unique_ptr<ListedWindow> shared_window;

ListedWindow& WindowWith(long count) {
  if (!shared_window || shared_window->Count() != count) {
    shared_window.reset();
    shared_window = std::make_unique<ListedWindow>(count);
  }
  return *shared_window;
}

void FreeWindow() {
  shared_window.reset();
}

// Each run leaves the text as it found it: a typed character is taken back, and the other way.
double TypeKey(long count) {
  ListedWindow& window = WindowWith(count);
  const double ms = window.TimedKey('X', L'x');
  window.TimedKey(VK_BACK, L'\b');
  return ms;
}

double BackspaceKey(long count) {
  ListedWindow& window = WindowWith(count);
  window.TimedKey('X', L'x');
  return window.TimedKey(VK_BACK, L'\b');
}

const Registration registration([] {
  for (long count : {10L, 10'000'000L}) {
    const std::string n = "/" + std::to_string(count);
    const auto type = [count] { return TypeKey(count); };
    const auto backspace = [count] { return BackspaceKey(count); };
    RegisterBenchmark("TextBoxTypeKey" + n, 21, type, FreeWindow);
    RegisterBenchmark("TextBoxBackspace" + n, 21, backspace, FreeWindow);
  }
  RegisterPair("TextBoxTypeKey/10000000", "TextBoxTypeKey/10");
  RegisterPair("TextBoxBackspace/10000000", "TextBoxBackspace/10");
});

}  // namespace
