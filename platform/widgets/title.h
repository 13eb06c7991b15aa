#pragma once

#include <string>
#include <string_view>

// The application title made from the executable's path: at most its first 255 characters, the
// part after the last "/", cut before its last "." if it has one.
std::string TitleFromExecutablePath(std::string_view path);
