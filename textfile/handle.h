// Plumbing shared by the handle's own files; the commands use text_file.h.
#pragma once

#include <string>

#include "platform/os/file.h"

// Both are defined in text_file.h.
struct TextFile;
enum class FileMode;

// Closed, with an empty buffer, whatever it was; raises nothing and reports nothing.
void Release(TextFile& file);

// Writes the buffered bytes out in one write and empties the buffer; a failed or short write makes
// the pending code 101.
void WriteBuffer(TextFile& file);

// Stores the code of a failed system call, given as its Windows number, as the pending code.
void SetInOutFromOsError(int os_error);

// Opens the bound file with `open` (closing it first if it is open) in `mode`, with an empty
// buffer; a refusal leaves it closed and raises its code.
void OpenTextFile(TextFile& file, OpenResult (*open)(const std::string&), FileMode mode);
