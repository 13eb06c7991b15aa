// The text-file handle: a name bound to a byte stream with a 256-byte buffer, closed or open for
// reading or writing. Every operation ends with the outcome check, so a failure raises where it
// happened.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/file.h"

enum class FileMode { Closed, Input, Output };

// How the handle moves bytes through its open descriptor: the operating system's calls unless a
// caller puts others in their place.
struct FileSteps {
  TransferResult (*read)(NativeFile fd, void* buffer, size_t size) = ReadSome;
  TransferResult (*write)(NativeFile fd, const void* buffer, size_t size) = WriteOnce;
  // The descriptor is gone afterwards whatever it reports; returns the error number or 0.
  int (*close)(NativeFile fd) = CloseDescriptor;
};

struct TextFile {
  std::string name;
  FileMode mode = FileMode::Closed;
  FileDescriptor handle;
  FileSteps steps;
  std::array<uint8_t, 256> buffer{};
  size_t pos = 0;  // next unread byte (reading) or next free byte (writing)
  size_t end = 0;  // valid bytes in the buffer (reading)
  // Reading a regular file: its length at the open, and the bytes read since. -1 for other files.
  long long length_at_open = -1;
  long long bytes_read = 0;
  std::string_view line_break = "\r\n";
};

// Binds `name` (its first 255 bytes) and resets everything else, closing an open file unwritten.
void AssignFile(TextFile& file, std::string_view name);
// For reading: closes the file. For writing: writes the buffer out first (101 if it cannot all be
// written, or if the close itself fails), and closes the file in every case.
void CloseFile(TextFile& file);

// Opens the bound file for reading, allowing no other opener.
void Reset(TextFile& file);
// True at the end of the data: the file's end or a 0x1A byte. Consumes nothing. A regular file
// that ends before the length it had when it was opened (another program cut it meanwhile) raises
// 100 where its data ran out; one that grew is read to its new end.
bool Eof(TextFile& file);
// Reads the next value into `value` (its low 32 bits) and skips the rest of its line. A malformed
// word raises 106 and leaves `value` as it was.
void Readln(TextFile& file, int32_t& value);

// Creates the bound file, or truncates an existing one, for writing; no other opener is allowed.
void Rewrite(TextFile& file);
// A width larger than the text fills it with leading spaces. Bytes go into the buffer, which is
// written out when full and at CloseFile.
void Write(TextFile& file, std::string_view text, int width);
void Write(TextFile& file, int32_t value, int width);
void Writeln(TextFile& file);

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
