#pragma once

#include <string>
#include <string_view>

// The application title made from the executable's path, decoded as file names are: at most its
// first 255 characters (not bytes), the part after the last "/", cut before its last "." if it
// has one.
std::string TitleFromExecutablePath(std::string_view path);
