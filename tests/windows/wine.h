// Where the tests run under Wine rather than Windows, for the few places Wine behaves otherwise.
#pragma once

#include <windows.h>

#include <string>

// Wine's own library exports its version; Windows's has no such function.
inline bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Wine names the Windows user after the Unix user that runs it.
inline bool RunningUnderWineAsSuperuser() {
  wchar_t name[64] = {};
  const DWORD n = GetEnvironmentVariableW(L"USERNAME", name, 64);
  return RunningUnderWine() && std::wstring(name, n < 64 ? n : 0) == L"root";
}
