#pragma once

#include <string>
#include <string_view>

// Text for the system's wide calls: UTF-8 as it is, anything else byte for byte (Latin-1).
std::wstring WideText(std::string_view text);
// Latin-1 text, byte for byte.
std::wstring WideLatin1(std::string_view text);
