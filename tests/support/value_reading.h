// Reads a value file through the text-file handle, as both commands do, and tells what came of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "textfile/text_file.h"

struct ReadOutcome {
  std::vector<int32_t> values;
  int code = 0;          // the EInOutError code raised, 0 for none, -1 for another kind
  std::string message;   // of what was raised
  int32_t variable = 0;  // the variable read into, after the run
};

// `steps` stand in for the system's read, write and close.
ReadOutcome ReadValueFile(const std::string& path, int32_t variable_before = 12345,
                          const FileSteps& steps = {});
