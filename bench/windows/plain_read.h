#pragma once

#include <cstdint>
#include <string>

// The floor of reading a value file: the file read 256 bytes per ReadFile, its digits summed.
int64_t PlainReadLoop(const std::string& path);
