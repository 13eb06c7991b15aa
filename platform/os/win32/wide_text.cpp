/*
 * Converts text between UTF-8 and UTF-16 in two passes: the first call measures the result and the
 * second fills a string of that size.
 */
#include "platform/os/win32/wide_text.h"

#include <windows.h>

std::optional<std::wstring> WideFromUtf8(std::string_view text) {
  // MultiByteToWideChar fails on a length of zero, so without this empty text would come back as
  // invalid.
  if (text.empty()) return std::wstring();
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
  if (n <= 0) return std::nullopt;
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), n);
  return wide;
}

std::string Utf8FromWide(std::wstring_view text) {
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  // With no error flag, an unpaired surrogate becomes U+FFFD instead of failing the call.
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string narrow(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), size, narrow.data(), n, nullptr, nullptr);
  return narrow;
}
