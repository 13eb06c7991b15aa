// What the end-to-end tests under Wine read through the Windows API, as an assistive tool would:
//   window_probe dialog TITLE   prints the message box titled TITLE: its text, whether it shows
//                               an icon, and its buttons with their captions, the default marked
//                               (exit 1 while there is no such box)
//   window_probe hold PATH      opens PATH allowing no other opener, prints "held", and keeps it
//                               open until it is ended
//   window_probe taskbar TITLE  prints what a taskbar lists of the process whose top-level window
//                               is captioned TITLE: each window it lists (visible, unowned, not a
//                               tool window, or an application window) with its window menu's
//                               commands, and then the window TITLE itself: shown or hidden, its
//                               owner, whether it is active (exit 1 while there is no such window)
//   window_probe post TITLE CLASS COMMAND
//                               posts the window menu's COMMAND (close, minimize, restore,
//                               maximize) to the top-level window captioned TITLE of class CLASS,
//                               as the taskbar does (exit 1 while there is no such window)
// The text comes first, then the buttons in the order of their windows. Control characters of a
// text are written as \r, \n and \t, so that each item is one line.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

std::wstring Wide(const char* text) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), size);
  out.resize(out.size() - 1);
  return out;
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  GetClassNameW(window, name, 256);
  return name;
}

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\t')
      out += "\\t";
    else
      out += c;
  }
  return out;
}

struct Search {
  std::wstring title;
  HWND found = nullptr;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<Search*>(data);
  if (IsWindowVisible(window) && ClassOf(window) == L"#32770" && TextOf(window) == search->title) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK Collect(HWND window, LPARAM data) {
  reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
  return TRUE;
}

int Dialog(const char* title) {
  Search search{Wide(title)};
  EnumWindows(MatchDialog, reinterpret_cast<LPARAM>(&search));
  if (search.found == nullptr) return 1;
  std::vector<HWND> children;
  EnumChildWindows(search.found, Collect, reinterpret_cast<LPARAM>(&children));
  const LRESULT default_id = SendMessageW(search.found, DM_GETDEFID, 0, 0);
  const int default_button = HIWORD(default_id) == DC_HASDEFID ? LOWORD(default_id) : -1;
  bool icon = false;
  std::string text, buttons;
  for (HWND child : children) {
    const std::wstring kind = ClassOf(child);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
      if ((style & SS_TYPEMASK) == SS_ICON) {
        icon = icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
      } else if (!TextOf(child).empty()) {
        text += "text: " + Escaped(Utf8(TextOf(child))) + "\n";
      }
    } else if (_wcsicmp(kind.c_str(), L"Button") == 0 && (style & WS_VISIBLE)) {
      const int id = GetDlgCtrlID(child);
      buttons += "button " + std::to_string(id) + ": " + Escaped(Utf8(TextOf(child))) +
                 (id == default_button ? " (default)" : "") + "\n";
    }
  }
  const std::string out = text + buttons + (icon ? "icon: shown\n" : "icon: none\n");
  std::fputs(out.c_str(), stdout);
  return 0;
}

std::vector<HWND> TopLevelWindows() {
  std::vector<HWND> windows;
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
  return windows;
}

HWND FindTopLevel(const std::wstring& title, const wchar_t* kind) {
  for (HWND window : TopLevelWindows())
    if (TextOf(window) == title && (kind == nullptr || ClassOf(window) == kind)) return window;
  return nullptr;
}

// What a taskbar lists: shown, owned by no one, and not a tool window unless it asks to be listed.
bool Listed(HWND window) {
  const LONG_PTR ex_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (!IsWindowVisible(window)) return false;
  if (ex_style & WS_EX_APPWINDOW) return true;
  return GetWindow(window, GW_OWNER) == nullptr && !(ex_style & WS_EX_TOOLWINDOW);
}

// A taskbar button shows the window's icons, or its class's.
std::string Icons(HWND window) {
  const auto icon = [window](WPARAM which, int class_index) {
    return SendMessageW(window, WM_GETICON, which, 0) != 0 ||
           GetClassLongPtrW(window, class_index) != 0;
  };
  std::string out;
  if (icon(ICON_BIG, GCLP_HICON)) out += " large icon";
  if (icon(ICON_SMALL, GCLP_HICONSM)) out += " small icon";
  return out.empty() ? " no icon" : out;
}

// The commands of the window's menu, by what they do; "unreadable" where the system does not
// show another process's menu.
std::string MenuCommands(HWND window) {
  const HMENU menu = GetSystemMenu(window, FALSE);
  const int count = menu == nullptr ? -1 : GetMenuItemCount(menu);
  if (count < 0) return " unreadable";
  const struct {
    UINT id;
    const char* name;
  } kCommands[] = {{SC_RESTORE, "restore"},   {SC_MOVE, "move"},         {SC_SIZE, "size"},
                   {SC_MINIMIZE, "minimize"}, {SC_MAXIMIZE, "maximize"}, {SC_CLOSE, "close"}};
  std::string out;
  for (int i = 0; i < count; ++i) {
    const UINT id = GetMenuItemID(menu, i);
    for (const auto& command : kCommands)
      if (id == command.id) out += std::string(" ") + command.name;
  }
  return out;
}

std::string Quoted(HWND window) {
  return window == nullptr ? "none" : "\"" + Utf8(TextOf(window)) + "\"";
}

int Taskbar(const char* title) {
  const HWND main = FindTopLevel(Wide(title), nullptr);
  if (main == nullptr) return 1;
  DWORD process = 0;
  GetWindowThreadProcessId(main, &process);
  std::string out;
  for (HWND window : TopLevelWindows()) {
    DWORD owner_process = 0;
    GetWindowThreadProcessId(window, &owner_process);
    if (owner_process != process || !Listed(window)) continue;
    out += "listed: " + Quoted(window) +
           (IsIconic(window)   ? " minimised,"
            : IsZoomed(window) ? " maximised,"
                               : " normal,") +
           Icons(window) + "\n";
    out += "menu:" + MenuCommands(window) + "\n";
  }
  out += "window: " + Quoted(main) + (IsWindowVisible(main) ? " shown" : " hidden") + ", owner " +
         Quoted(GetWindow(main, GW_OWNER)) +
         (GetForegroundWindow() == main ? ", active" : ", inactive") + "\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

int Post(const char* title, const char* kind, const std::string& command) {
  const HWND window = FindTopLevel(Wide(title), Wide(kind).c_str());
  if (window == nullptr) return 1;
  WPARAM code = 0;
  if (command == "close")
    code = SC_CLOSE;
  else if (command == "minimize")
    code = SC_MINIMIZE;
  else if (command == "restore")
    code = SC_RESTORE;
  else if (command == "maximize")
    code = SC_MAXIMIZE;
  else
    return 2;
  return PostMessageW(window, WM_SYSCOMMAND, code, 0) ? 0 : 1;
}

int Hold(const char* path) {
  const HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::printf("not held: %lu\n", GetLastError());
    return 1;
  }
  std::puts("held");
  std::fflush(stdout);
  for (;;) Sleep(INFINITE);
}

}  // namespace

int main(int argc, char** argv) {
  // Lines end in LF, as the shell reading them expects.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc == 3 && std::string(argv[1]) == "dialog") return Dialog(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "hold") return Hold(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "taskbar") return Taskbar(argv[2]);
  if (argc == 5 && std::string(argv[1]) == "post") return Post(argv[2], argv[3], argv[4]);
  std::fputs(
      "usage: window_probe dialog TITLE | hold PATH | taskbar TITLE | post TITLE CLASS COMMAND\n",
      stderr);
  return 2;
}
