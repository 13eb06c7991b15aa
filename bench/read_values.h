// Reading a value file through the text-file handle, as the commands read it: for the reading
// benchmarks and for the text a listed file leaves in the text box.
#pragma once

#include <cstdint>
#include <string>

#include "textfile/text_file.h"

// Hands each value of the file at `path` to `each`, in order.
template <class Each>
void ForEachValue(const std::string& path, Each each) {
  TextFile file;
  int32_t value = 0;
  AssignFile(file, path);
  CloseOnExit release(file);
  Reset(file);
  while (!Eof(file)) {
    Readln(file, value);
    each(value);
  }
  CloseFile(file);
}

// The text the bar chart command leaves in the text box for the file at `path`: "Memo1" and a
// line per value, each ending in a line break.
std::string ListedText(const std::string& path);
