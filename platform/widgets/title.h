// The application title, made from the executable's path.
#pragma once

#include <string>
#include <string_view>

// The application title made from the executable's path (UTF-8): at most its first 255
// characters (not bytes), the part after the last of the system's separators ("/" on Linux, "\\"
// and ":" on Windows), cut before its last "." if it has one.
std::string TitleFromExecutablePath(std::string_view path, std::string_view separators = "/");
