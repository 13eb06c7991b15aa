// What the end-to-end tests under Wine read through the Windows API, as an assistive tool would:
//   window_probe dialog TITLE   prints the message box titled TITLE: its text, whether it shows
//                               an icon, and its buttons with their captions, the default marked
//                               (exit 1 while there is no such box)
//   window_probe hold PATH      opens PATH allowing no other opener, prints "held", and keeps it
//                               open until it is ended
//   window_probe clipboard      prints the clipboard's text (exit 1 while it has none)
//   window_probe put TEXT       puts TEXT on the clipboard, its \r and \n read as CR and LF
//   window_probe colour N       prints the system colour N as R,G,B
//   window_probe menu           prints where the open pop-up menu is on the screen: X Y W H
//                               (exit 1 while none is open)
// The text comes first, then the buttons in the order of their windows. Control characters of a
// text are written as \r, \n and \t, so that each item is one line.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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

int Clipboard() {
  if (!OpenClipboard(nullptr)) return 1;
  const HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* text = data != nullptr ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (text != nullptr) {
    std::puts(Escaped(Utf8(text)).c_str());
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text != nullptr ? 0 : 1;
}

int Put(const char* escaped) {
  std::string text;
  for (const char* c = escaped; *c != '\0'; ++c) {
    if (c[0] == '\\' && (c[1] == 'r' || c[1] == 'n')) {
      text += *++c == 'r' ? '\r' : '\n';
    } else {
      text += *c;
    }
  }
  const std::wstring wide = Wide(text.c_str());
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (memory == nullptr) return 1;
  std::copy(wide.c_str(), wide.c_str() + wide.size() + 1,
            static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) return 1;
  EmptyClipboard();
  const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  return put ? 0 : 1;
}

// A menu of another process cannot be read under Wine, only its window found.
int Menu() {
  const HWND window = FindWindowW(L"#32768", nullptr);
  RECT r{};
  if (window == nullptr || !IsWindowVisible(window) || !GetWindowRect(window, &r)) return 1;
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines end in LF, as the shell reading them expects.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc == 3 && std::string(argv[1]) == "dialog") return Dialog(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "hold") return Hold(argv[2]);
  if (argc == 2 && std::string(argv[1]) == "clipboard") return Clipboard();
  if (argc == 3 && std::string(argv[1]) == "put") return Put(argv[2]);
  if (argc == 2 && std::string(argv[1]) == "menu") return Menu();
  if (argc == 3 && std::string(argv[1]) == "colour") {
    const COLORREF c = GetSysColor(std::atoi(argv[2]));
    std::printf("%d,%d,%d\n", GetRValue(c), GetGValue(c), GetBValue(c));
    return 0;
  }
  std::fputs(
      "usage: window_probe dialog TITLE | hold PATH | clipboard | put TEXT | menu | colour N\n",
      stderr);
  return 2;
}
