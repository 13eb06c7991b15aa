// Linked into a test program in place of the system's message box: one that cannot be shown, as
// when no memory or handle is left to make it.
#include <windows.h>

namespace {

int WINAPI NoMessageBox(HWND, LPCWSTR, LPCWSTR, UINT) {
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return 0;
}

}  // namespace

// The entry the program's calls go through, taken before the import library's.
extern "C" {
decltype(&MessageBoxW) __imp_MessageBoxW = NoMessageBox;
}
