#include "platform/os/executable.h"

#include <windows.h>

#include <string>

#include "platform/os/win32/wide_text.h"

// The path as the system gives it: a drive and "\" between folders, "C:\Programs\chart.exe".
std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A path that fills the buffer may have been cut: try again with room for it.
    if (n < path.size()) {
      path.resize(n);
      return Utf8FromWide(path);
    }
    if (path.size() >= 32768) return {};
    path.resize(path.size() * 2);
  }
}
