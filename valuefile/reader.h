// The reading side of the text-file handle, and the value file's format: records of one value,
// each line's first word, blanks skipped, 0x1A ending the data.
#pragma once

#include <cstdint>

#include "valuefile/text_file.h"

// Opens the bound file for reading, allowing no other opener.
void Reset(TextFile& file);
// True at the end of the data: the file's end or a 0x1A byte. Consumes nothing.
bool Eof(TextFile& file);
// Reads the next value into `value` (its low 32 bits) and skips the rest of its line. A malformed
// word raises 106 and leaves `value` as it was.
void Readln(TextFile& file, int32_t& value);
