#pragma once

#include <string_view>

// Names of properties, classes, fields and methods match without regard to ASCII letter case.
bool SameName(std::string_view a, std::string_view b);
