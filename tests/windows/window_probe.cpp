// What the end-to-end tests under Wine read through the Windows API, as an assistive tool would:
//   window_probe dialog TITLE   prints the message box titled TITLE: its text, whether it shows
//                               an icon, and its buttons with their captions, the default marked
//                               (exit 1 while there is no such box)
//   window_probe buttons TITLE prints the push buttons of the top-level window captioned TITLE,
//                               in the order of their windows: caption, whether its style makes
//                               it the default button, whether it has the focus (exit 1 while
//                               there is no such window)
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
//   window_probe clipboard      prints the clipboard's text (exit 1 while it has none)
//   window_probe put TEXT       puts TEXT on the clipboard, its \r and \n read as CR and LF
//   window_probe colour N       prints the system colour N as R,G,B
//   window_probe menu           prints where the open pop-up menu is on the screen: X Y W H
//                               (exit 1 while none is open)
//   window_probe accessible     prints what Active Accessibility gives of chart's window "Form1":
//                               its client object, each of its children, the text box's own
//                               object and its caret (exit 1 while there is no such window)
//   window_probe layout         prints chart's window "Form1" as the screen shows it: its client
//                               area's place and size, then each child window's class, place in
//                               the client area and size, in pixels of the screen
//                               (exit 1 while there is no such window)
//   window_probe frame          prints the frame of chart's text box: "themed" while a visual
//                               style is active, else "classic"; the widths of its border left,
//                               top, right and bottom; its client area's size (exit 1 while
//                               there is no such box)
//   window_probe caret          prints the caret of chart's text box, in the pixels of the
//                               screen: its place in the box's client area and its size
//                               (exit 1 while the box has no caret)
//   window_probe drag TEXT X Y  puts TEXT on the clipboard and shows a window of its own at X, Y
//                               of the screen (named "drag source"); a press in it drags the
//                               clipboard's text, as another program's drag comes; prints the
//                               effect the drop took ("moved", "copied", "none") and ends
//   window_probe version FILE KEY
//                               prints the text KEY of FILE's version resource, read the way
//                               Explorer's properties read it (exit 1 while it has none)
//   window_probe events         listens, out of context, to the events chart's process sends and
//                               prints each as it comes, with what the object then reads, until
//                               it is ended
// The text comes first, then the buttons in the order of their windows. Control characters of a
// text are written as \r, \n and \t, so that each item is one line.
#include <windows.h>
// after windows.h, which they need
#include <ole2.h>
#include <oleacc.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/widgets/win32/com_ptr.h"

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

int Buttons(const char* title) {
  const HWND window = FindTopLevel(Wide(title), nullptr);
  if (window == nullptr) return 1;
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
  std::vector<HWND> children;
  EnumChildWindows(window, Collect, reinterpret_cast<LPARAM>(&children));
  std::string out;
  for (HWND child : children) {
    if (_wcsicmp(ClassOf(child).c_str(), L"Button") != 0) continue;
    const LONG_PTR type = GetWindowLongPtrW(child, GWL_STYLE) & BS_TYPEMASK;
    out += Utf8(TextOf(child)) + (type == BS_DEFPUSHBUTTON ? ": default" : ": plain") +
           (child == thread.hwndFocus ? ", focused" : "") + "\n";
  }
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

// The drag goes on while the left button is held. Lives on the stack for the one drag.
class TDragSource final : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (id != __uuidof(IUnknown) && id != __uuidof(IDropSource)) return E_NOINTERFACE;
    *out = static_cast<IDropSource*>(this);
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return keys & MK_LBUTTON ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  ULONG references_ = 1;
};

int Drag(const char* escaped, int x, int y) {
  if (Put(escaped) != 0 || FAILED(OleInitialize(nullptr))) return 1;
  const char* effect = "none";
  {
    TComPtr<IDataObject> data;
    if (FAILED(OleGetClipboard(data.Receive()))) return 1;
    WNDCLASSW c{};
    c.lpfnWndProc = DefWindowProcW;
    c.hInstance = GetModuleHandleW(nullptr);
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    c.lpszClassName = L"ProbeDragSource";
    RegisterClassW(&c);
    const HWND window =
        CreateWindowExW(WS_EX_TOPMOST, c.lpszClassName, L"drag source", WS_POPUP | WS_VISIBLE, x, y,
                        160, 80, nullptr, nullptr, c.hInstance, nullptr);
    if (window == nullptr) return 1;
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      if (msg.message == WM_LBUTTONDOWN && msg.hwnd == window) {
        TDragSource source;
        DWORD done = DROPEFFECT_NONE;
        if (DoDragDrop(data.get(), &source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &done) ==
            DRAGDROP_S_DROP)
          effect = done & DROPEFFECT_MOVE ? "moved" : done & DROPEFFECT_COPY ? "copied" : "none";
        break;
      }
      DispatchMessageW(&msg);
    }
    DestroyWindow(window);
  }
  OleUninitialize();
  std::puts(effect);
  std::fflush(stdout);
  return 0;
}

// A menu of another process cannot be read under Wine, only its window found.
int Menu() {
  const HWND window = FindWindowW(L"#32768", nullptr);
  RECT r{};
  if (window == nullptr || !IsWindowVisible(window) || !GetWindowRect(window, &r)) return 1;
  std::printf("%ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return 0;
}

// A text a call gave, freed when it goes.
class TText {
 public:
  TText() = default;
  ~TText() { SysFreeString(text_); }
  TText(const TText&) = delete;
  TText& operator=(const TText&) = delete;
  BSTR* Receive() { return &text_; }
  std::string Utf8Text() const {
    return text_ == nullptr ? std::string() : Utf8(std::wstring(text_, SysStringLen(text_)));
  }

 private:
  BSTR text_ = nullptr;
};

VARIANT Child(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The roles and states by their names in the system's headers, the same on every system (the
// system's own texts differ between Windows and Wine).
std::string RoleName(LONG role) {
  switch (role) {
    case ROLE_SYSTEM_CARET:
      return "ROLE_SYSTEM_CARET";
    case ROLE_SYSTEM_WINDOW:
      return "ROLE_SYSTEM_WINDOW";
    case ROLE_SYSTEM_CLIENT:
      return "ROLE_SYSTEM_CLIENT";
    case ROLE_SYSTEM_GRAPHIC:
      return "ROLE_SYSTEM_GRAPHIC";
    case ROLE_SYSTEM_TEXT:
      return "ROLE_SYSTEM_TEXT";
    case ROLE_SYSTEM_PUSHBUTTON:
      return "ROLE_SYSTEM_PUSHBUTTON";
    default:
      return std::to_string(role);
  }
}

std::string RoleOf(IAccessible& object, LONG child) {
  VARIANT role;
  VariantInit(&role);
  if (object.get_accRole(Child(child), &role) != S_OK || role.vt != VT_I4) {
    VariantClear(&role);
    return "none";
  }
  return RoleName(role.lVal);
}

std::string StateOf(IAccessible& object, LONG child) {
  VARIANT state;
  VariantInit(&state);
  if (object.get_accState(Child(child), &state) != S_OK || state.vt != VT_I4) {
    VariantClear(&state);
    return "none";
  }
  static const struct {
    LONG bit;
    const char* name;
  } kStates[] = {{STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_FOCUSED, "focused"},
                 {STATE_SYSTEM_READONLY, "read-only"},      {STATE_SYSTEM_INVISIBLE, "invisible"},
                 {STATE_SYSTEM_FOCUSABLE, "focusable"},     {STATE_SYSTEM_DEFAULT, "default"}};
  std::string out;
  LONG rest = state.lVal;
  for (const auto& s : kStates) {
    if ((rest & s.bit) == 0) continue;
    out += (out.empty() ? "" : ", ") + std::string(s.name);
    rest &= ~s.bit;
  }
  if (rest != 0) out += (out.empty() ? "" : ", ") + std::to_string(rest);
  return out.empty() ? "normal" : out;
}

template <class Get>
std::string Read(Get get) {
  TText text;
  const HRESULT result = get(text.Receive());
  if (result != S_OK) return result == S_FALSE ? "none" : "failed";
  return Escaped(text.Utf8Text());
}

std::string LocationOf(IAccessible& object, LONG child) {
  LONG x = 0, y = 0, w = 0, h = 0;
  if (object.accLocation(&x, &y, &w, &h, Child(child)) != S_OK) return "none";
  return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
         std::to_string(h);
}

// One line a property, each "KEY: VALUE" after the object's own label.
void Describe(const std::string& label, IAccessible& object, LONG child = CHILDID_SELF) {
  const VARIANT self = Child(child);
  std::string out = label + " role: " + RoleOf(object, child) + "\n";
  out += label + " name: " + Read([&](BSTR* t) { return object.get_accName(self, t); }) + "\n";
  out += label + " value: " + Read([&](BSTR* t) { return object.get_accValue(self, t); }) + "\n";
  out += label +
         " description: " + Read([&](BSTR* t) { return object.get_accDescription(self, t); }) +
         "\n";
  out += label + " state: " + StateOf(object, child) + "\n";
  out += label + " location: " + LocationOf(object, child) + "\n";
  std::fputs(out.c_str(), stdout);
}

TComPtr<IAccessible> ObjectOf(HWND window, LONG id) {
  TComPtr<IAccessible> object;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(id), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(object.Receive()))))
    object.Reset();
  return object;
}

HWND ChartWindow() {
  return FindWindowW(L"TForm", L"Form1");
}

int Accessible() {
  const HWND form = ChartWindow();
  if (form == nullptr) return 1;
  TComPtr<IAccessible> client;
  const HRESULT found =
      AccessibleObjectFromWindow(form, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                 reinterpret_cast<void**>(client.Receive()));
  if (FAILED(found) || !client) {
    std::printf("no client object: %08lx\n", static_cast<unsigned long>(found));
    return 1;
  }
  Describe("form", *client);
  // As a tool walks the children: AccessibleChildren, each one as an object or an element.
  LONG count = 0;
  client->get_accChildCount(&count);
  std::vector<VARIANT> children(static_cast<size_t>(count));
  LONG got = 0;
  const HRESULT listed = AccessibleChildren(client.get(), 0, count, children.data(), &got);
  std::printf("form children: %ld (%s)\n", got, SUCCEEDED(listed) ? "listed" : "failed");
  for (LONG i = 0; i < got; ++i) {
    VARIANT& child = children[static_cast<size_t>(i)];
    const std::string label = "child " + std::to_string(i + 1);
    if (child.vt == VT_DISPATCH && child.pdispVal != nullptr) {
      TComPtr<IAccessible> object;
      child.pdispVal->QueryInterface(__uuidof(IAccessible),
                                     reinterpret_cast<void**>(object.Receive()));
      HWND window = nullptr;
      if (object) WindowFromAccessibleObject(object.get(), &window);
      if (object && window != form && window != nullptr) {
        // A control's window: what a tool reads is its client object.
        std::printf("%s window: %s\n", label.c_str(), Utf8(ClassOf(window)).c_str());
        const TComPtr<IAccessible> inner = ObjectOf(window, OBJID_CLIENT);
        if (inner) Describe(label, *inner);
      } else if (object) {
        std::printf("%s window: none\n", label.c_str());
        Describe(label, *object);
      }
    } else if (child.vt == VT_I4) {
      std::printf("%s element: %ld\n", label.c_str(), child.lVal);
      Describe(label, *client, child.lVal);
    }
    VariantClear(&child);
  }
  const HWND memo = FindWindowExW(form, nullptr, L"TMemo", nullptr);
  if (memo != nullptr) {
    if (const TComPtr<IAccessible> caret = ObjectOf(memo, OBJID_CARET))
      Describe("caret", *caret);
    else
      std::puts("caret: no object");
  }
  std::fflush(stdout);
  return 0;
}

std::string EventName(DWORD event) {
  switch (event) {
    case EVENT_OBJECT_VALUECHANGE:
      return "value change";
    case EVENT_OBJECT_FOCUS:
      return "focus";
    case EVENT_OBJECT_LOCATIONCHANGE:
      return "location change";
    case EVENT_OBJECT_DESCRIPTIONCHANGE:
      return "description change";
    case EVENT_OBJECT_NAMECHANGE:
      return "name change";
    case EVENT_OBJECT_CREATE:
      return "create";
    case EVENT_OBJECT_SHOW:
      return "show";
    case EVENT_OBJECT_HIDE:
      return "hide";
    case EVENT_OBJECT_DESTROY:
      return "destroy";
    default:
      return "";
  }
}

std::string ObjectName(LONG id) {
  switch (id) {
    case OBJID_CLIENT:
      return "client";
    case OBJID_CARET:
      return "caret";
    case OBJID_WINDOW:
      return "window";
    default:
      return std::to_string(id);
  }
}

// What the object an event names reads as it comes: its name, and the property the event is
// about.
void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                    DWORD) {
  const std::string name = EventName(event);
  if (name.empty() || window == nullptr) return;
  std::string out =
      name + ": " + Utf8(ClassOf(window)) + " " + ObjectName(object) + " " + std::to_string(child);
  TComPtr<IAccessible> source;
  VARIANT which;
  VariantInit(&which);
  if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                          static_cast<DWORD>(child), source.Receive(), &which)) &&
      source) {
    const LONG id = which.vt == VT_I4 ? which.lVal : CHILDID_SELF;
    out += " name: " + Read([&](BSTR* t) { return source->get_accName(Child(id), t); });
    if (event == EVENT_OBJECT_VALUECHANGE)
      out += " value: " + Read([&](BSTR* t) { return source->get_accValue(Child(id), t); });
    if (event == EVENT_OBJECT_DESCRIPTIONCHANGE)
      out += " description: " +
             Read([&](BSTR* t) { return source->get_accDescription(Child(id), t); });
    if (event == EVENT_OBJECT_LOCATIONCHANGE) out += " location: " + LocationOf(*source, id);
  }
  VariantClear(&which);
  out += "\n";
  std::fputs(out.c_str(), stdout);
  std::fflush(stdout);
}

int Events() {
  HWND form = nullptr;
  while ((form = ChartWindow()) == nullptr) Sleep(100);
  DWORD process = 0;
  GetWindowThreadProcessId(form, &process);
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_MIN, EVENT_MAX, nullptr, Heard, process, 0, WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) {
    std::printf("no hook: %lu\n", GetLastError());
    return 1;
  }
  std::puts("listening");
  std::fflush(stdout);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  UnhookWinEvent(hook);
  return 0;
}

int Layout() {
  // In the screen's own pixels, as a tool that is aware of the monitor's scale reads them.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const HWND form = ChartWindow();
  if (form == nullptr || !IsWindowVisible(form)) return 1;
  RECT client{};
  GetClientRect(form, &client);
  POINT corner{0, 0};
  ClientToScreen(form, &corner);
  std::printf("client %ld,%ld %ld x %ld\n", corner.x, corner.y, client.right, client.bottom);
  for (HWND child = GetWindow(form, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(HWND_DESKTOP, form, reinterpret_cast<POINT*>(&r), 2);
    std::printf("%s %ld,%ld %ld x %ld\n", Utf8(ClassOf(child)).c_str(), r.left, r.top,
                r.right - r.left, r.bottom - r.top);
  }
  return 0;
}

int Frame() {
  const HWND form = ChartWindow();
  const HWND memo = form != nullptr ? FindWindowExW(form, nullptr, L"TMemo", nullptr) : nullptr;
  if (memo == nullptr || !IsWindowVisible(memo)) return 1;
  RECT outer{}, client{};
  GetWindowRect(memo, &outer);
  GetClientRect(memo, &client);
  POINT origin{0, 0};
  ClientToScreen(memo, &origin);
  std::printf("%s\nborder %ld %ld %ld %ld\nclient %ld x %ld\n",
              IsThemeActive() ? "themed" : "classic", origin.x - outer.left, origin.y - outer.top,
              outer.right - origin.x - client.right, outer.bottom - origin.y - client.bottom,
              client.right, client.bottom);
  // The colour the style gives an edit box's border, where it names one.
  if (const HTHEME theme = OpenThemeData(memo, L"EDIT")) {
    COLORREF c = 0;
    if (SUCCEEDED(GetThemeColor(theme, EP_EDITTEXT, ETS_NORMAL, TMT_BORDERCOLOR, &c)))
      std::printf("style border %d,%d,%d\n", GetRValue(c), GetGValue(c), GetBValue(c));
    CloseThemeData(theme);
  }
  return 0;
}

int Caret() {
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  const HWND form = ChartWindow();
  const HWND memo = form != nullptr ? FindWindowExW(form, nullptr, L"TMemo", nullptr) : nullptr;
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (memo == nullptr || !GetGUIThreadInfo(GetWindowThreadProcessId(memo, nullptr), &info) ||
      info.hwndCaret != memo)
    return 1;
  const RECT& r = info.rcCaret;
  std::printf("caret %ld,%ld %ld x %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
  return 0;
}

int Version(const char* file, const char* key) {
  const std::wstring path(file, file + std::strlen(file));
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  std::vector<char> info(size);
  if (size == 0 || !GetFileVersionInfoW(path.c_str(), 0, size, info.data())) return 1;
  // The language and code page of the first table the resource lists.
  struct Language {
    WORD language;
    WORD code_page;
  };
  Language* languages = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(info.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&languages), &length) ||
      length < sizeof(Language))
    return 1;
  wchar_t table[16];
  swprintf(table, 16, L"%04x%04x", languages->language, languages->code_page);
  const std::wstring name = L"\\StringFileInfo\\" + std::wstring(table) + L"\\" +
                            std::wstring(key, key + std::strlen(key));
  wchar_t* text = nullptr;
  if (!VerQueryValueW(info.data(), name.c_str(), reinterpret_cast<void**>(&text), &length) ||
      length == 0)
    return 1;
  std::printf("%s\n", Utf8(text).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Lines end in LF, as the shell reading them expects.
  _setmode(_fileno(stdout), _O_BINARY);
  if (argc == 3 && std::string(argv[1]) == "dialog") return Dialog(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "hold") return Hold(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "buttons") return Buttons(argv[2]);
  // Single-threaded, as a tool's window thread: the events come with its messages.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (argc == 3 && std::string(argv[1]) == "taskbar") return Taskbar(argv[2]);
  if (argc == 5 && std::string(argv[1]) == "post") return Post(argv[2], argv[3], argv[4]);
  if (argc == 2 && std::string(argv[1]) == "clipboard") return Clipboard();
  if (argc == 3 && std::string(argv[1]) == "put") return Put(argv[2]);
  if (argc == 2 && std::string(argv[1]) == "menu") return Menu();
  if (argc == 5 && std::string(argv[1]) == "drag")
    return Drag(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  if (argc == 3 && std::string(argv[1]) == "colour") {
    const COLORREF c = GetSysColor(std::atoi(argv[2]));
    std::printf("%d,%d,%d\n", GetRValue(c), GetGValue(c), GetBValue(c));
    return 0;
  }
  if (argc == 2 && std::string(argv[1]) == "accessible") return Accessible();
  if (argc == 2 && std::string(argv[1]) == "events") return Events();
  if (argc == 2 && std::string(argv[1]) == "layout") return Layout();
  if (argc == 2 && std::string(argv[1]) == "caret") return Caret();
  if (argc == 2 && std::string(argv[1]) == "frame") return Frame();
  if (argc == 4 && std::string(argv[1]) == "version") return Version(argv[2], argv[3]);
  std::fputs(
      "usage: window_probe dialog TITLE | buttons TITLE | hold PATH | taskbar TITLE | post TITLE "
      "CLASS COMMAND |\n"
      "       clipboard | put TEXT | menu | colour N | accessible | events | layout |\n"
      "       caret | frame | drag TEXT X Y | version FILE KEY\n",
      stderr);
  return 2;
}
