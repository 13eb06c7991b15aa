/*
 * Lengths must match, then bytes, with A to Z lowered by 32: 'A' (65) equals 'a' (97).
 */
#include "platform/widgets/same_name.h"

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}
