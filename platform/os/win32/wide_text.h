// The program's text is UTF-8; the system's wide calls take and give UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Nothing when `text` is not valid UTF-8.
std::optional<std::wstring> WideFromUtf8(std::string_view text);
std::string Utf8FromWide(std::wstring_view text);
