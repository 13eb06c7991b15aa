// The taskbar entry as the application object makes it, read through the Windows API from inside
// the process (a window's menu and icons are read there under Wine): one window of the class
// "TApplication", hidden until Run, captioned with the application title, carrying the program
// icon in its large and small size, its window menu without Maximize, Size and Move, and owning
// the windows built after it. Linked with the program's resources, so the icon is the program's.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/widgets/application.h"
#include "platform/widgets/win32/form.h"

namespace {

BOOL CALLBACK CollectEntries(HWND window, LPARAM data) {
  wchar_t kind[32] = {};
  GetClassNameW(window, kind, 32);
  if (std::wstring(kind) == L"TApplication")
    reinterpret_cast<std::vector<HWND>*>(data)->push_back(window);
  return TRUE;
}

std::vector<HWND> Entries() {
  std::vector<HWND> entries;
  EnumThreadWindows(GetCurrentThreadId(), CollectEntries, reinterpret_cast<LPARAM>(&entries));
  return entries;
}

std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

int IconWidth(HICON icon) {
  ICONINFO info{};
  if (icon == nullptr || !GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

HICON ProgramIconAt(int size_metric) {
  const int size = GetSystemMetrics(size_metric);
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size, size, LR_SHARED));
}

bool HasCommand(HMENU menu, UINT command) {
  return GetMenuState(menu, command, MF_BYCOMMAND) != static_cast<UINT>(-1);
}

class TaskbarEntry : public testing::Test {
 protected:
  TApplication application;
};

TEST_F(TaskbarEntry, ExistsFromInitializeHiddenCaptionedWithTheTitle) {
  EXPECT_TRUE(Entries().empty());
  application.Initialize();
  const std::vector<HWND> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  const HWND entry = entries[0];
  EXPECT_FALSE(IsWindowVisible(entry));
  EXPECT_EQ(TextOf(entry), L"chart_taskbar_tests");
  EXPECT_EQ(application.Title(), "chart_taskbar_tests");
  // What makes a taskbar list it once shown: no owner, not a tool window.
  EXPECT_EQ(GetWindow(entry, GW_OWNER), nullptr);
  EXPECT_FALSE(GetWindowLongPtrW(entry, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  RECT r{};
  GetWindowRect(entry, &r);
  EXPECT_EQ(r.right - r.left, 0);
  EXPECT_EQ(r.bottom - r.top, 0);
}

TEST_F(TaskbarEntry, ShowsTheProgramIconLargeAndSmall) {
  application.Initialize();
  const HWND entry = Entries().at(0);
  const auto big = reinterpret_cast<HICON>(SendMessageW(entry, WM_GETICON, ICON_BIG, 0));
  const auto small = reinterpret_cast<HICON>(SendMessageW(entry, WM_GETICON, ICON_SMALL, 0));
  ASSERT_NE(ProgramIconAt(SM_CXICON), nullptr) << "the program's resources are not linked in";
  EXPECT_EQ(big, ProgramIconAt(SM_CXICON));
  EXPECT_EQ(small, ProgramIconAt(SM_CXSMICON));
  EXPECT_EQ(IconWidth(big), GetSystemMetrics(SM_CXICON));
  EXPECT_EQ(IconWidth(small), GetSystemMetrics(SM_CXSMICON));
}

TEST_F(TaskbarEntry, ItsWindowMenuOffersNoMaximizeSizeOrMove) {
  application.Initialize();
  const HMENU menu = GetSystemMenu(Entries().at(0), FALSE);
  ASSERT_NE(menu, nullptr);
  for (UINT gone : {SC_MAXIMIZE, SC_SIZE, SC_MOVE}) EXPECT_FALSE(HasCommand(menu, gone)) << gone;
  for (UINT kept : {SC_RESTORE, SC_MINIMIZE, SC_CLOSE}) EXPECT_TRUE(HasCommand(menu, kept)) << kept;
}

TEST_F(TaskbarEntry, OwnsTheWindowsBuiltAfterIt) {
  application.Initialize();
  const TForm form;
  const HWND window = static_cast<HWND>(form.Window().Handle());
  EXPECT_EQ(GetWindow(window, GW_OWNER), Entries().at(0));
}

}  // namespace
