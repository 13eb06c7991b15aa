// The writing side of the text-file handle: everything goes into its 256-byte buffer, which is
// written out when full and when the file is closed (CloseFile).
#pragma once

#include <cstdint>
#include <string_view>

#include "valuefile/text_file.h"

// Creates the bound file, or truncates an existing one, for writing; no other opener is allowed.
void Rewrite(TextFile& file);
// A width larger than the text fills it with leading spaces.
void Write(TextFile& file, std::string_view text, int width);
void Write(TextFile& file, int32_t value, int width);
void Writeln(TextFile& file);
