// A place in the text box's text: a line and a column in it, between two characters.
#pragma once

#include <compare>
#include <cstddef>

struct TTextPlace {
  size_t line = 0;
  size_t column = 0;
  auto operator<=>(const TTextPlace&) const = default;
};
