/*
 * Widening tries UTF-8 first and falls back to one wide character per byte, so text that is not
 * UTF-8 still converts.
 */
#include "platform/widgets/win32/window_text.h"

#include "platform/os/win32/wide_text.h"

std::wstring WideLatin1(std::string_view text) {
  std::wstring wide(text.size(), L'\0');
  // Going through unsigned char stops bytes from 0x80 up being sign-extended: 0xE9 becomes U+00E9.
  for (size_t i = 0; i < text.size(); ++i) wide[i] = static_cast<unsigned char>(text[i]);
  return wide;
}

std::wstring WideText(std::string_view text) {
  if (std::optional<std::wstring> wide = WideFromUtf8(text)) return *wide;
  return WideLatin1(text);
}
