// UTF-16 texts for the tests of the text box's core, as its store holds them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

inline std::u16string Repeated(std::u16string_view text, int times) {
  std::u16string all;
  all.reserve(text.size() * static_cast<size_t>(times));
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Bytes read as Latin-1 characters.
inline std::u16string Latin1(std::string_view text) {
  std::u16string wide;
  for (const char c : text) wide += static_cast<char16_t>(static_cast<unsigned char>(c));
  return wide;
}

inline std::ptrdiff_t BreaksIn(std::u16string_view text) {
  return std::count(text.begin(), text.end(), u'\n');
}
