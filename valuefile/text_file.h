// The text-file handle: a bound name, a 256-byte buffer, and the state of the open file.
// Every operation ends with the outcome check, so a failure raises where it happened.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/file.h"

enum class FileMode { Closed, Input, Output };

struct TextFile {
  std::string name;
  FileMode mode = FileMode::Closed;
  FileDescriptor handle;
  std::array<uint8_t, 256> buffer{};
  size_t pos = 0;  // next unread byte (reading) or next free byte (writing)
  size_t end = 0;  // valid bytes in the buffer (reading)
  std::string_view line_break = "\r\n";
};

void AssignFile(TextFile& file, std::string_view name);
// For reading: closes the file. For writing: writes the buffer out first (101 if it cannot all be
// written, or if the close itself fails), and closes the file in every case.
void CloseFile(TextFile& file);

// Writes the buffered bytes out in one write and empties the buffer; a failed or short write makes
// the pending code 101.
void WriteBuffer(TextFile& file);

// Stores the code of a failed system call as the pending code.
void SetInOutFromOsError(int os_error);

// Opens the bound file with `open` (closing it first if it is open) in `mode`, with an empty
// buffer; a refusal leaves it closed and raises its code.
void OpenTextFile(TextFile& file, OpenResult (*open)(const std::string&), FileMode mode);

// Closes the file if it is still open when the scope is left, as a failure leaves a command. It
// raises nothing: the failure that is leaving is the one to report.
class CloseOnExit {
 public:
  explicit CloseOnExit(TextFile& file) : file_(file) {}
  ~CloseOnExit();
  CloseOnExit(const CloseOnExit&) = delete;
  CloseOnExit& operator=(const CloseOnExit&) = delete;

 private:
  TextFile& file_;
};
