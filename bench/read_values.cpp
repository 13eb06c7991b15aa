/*
 * Builds the listing in memory: 7 and -3 give "Memo1\n7\n-3\n".
 */
#include "bench/read_values.h"

std::string ListedText(const std::string& path) {
  std::string text = "Memo1\n";
  ForEachValue(path, [&text](int32_t value) { text += std::to_string(value) + "\n"; });
  return text;
}
