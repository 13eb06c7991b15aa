// Files as the program uses them: opened allowing no other opener, read and written in plain
// system calls, every failure told as a Windows error number (os_error.h).
#pragma once

#include <cstddef>
#include <string>

// Owns one descriptor; closes it when destroyed.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { Close(); }

  int get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Closes the descriptor (always); returns the error number of a close that reported a failure.
  int Close();

 private:
  int fd_ = -1;
};

struct OpenResult {
  FileDescriptor file;
  int error = 0;
};

struct TransferResult {
  size_t count = 0;
  int error = 0;
};

// An existing file, for reading only. A directory is refused; so is a file another opener holds.
OpenResult OpenExistingForReading(const std::string& name);
// A file for writing only, created if missing; an existing regular file is truncated to length 0
// once no other opener holds it. A file without any write permission bit is refused, for every
// user: it is read-only.
OpenResult CreateForWriting(const std::string& name);

// One read of up to `size` bytes; 0 bytes at the end of the file.
TransferResult ReadSome(int fd, void* buffer, size_t size);
// One write of `size` bytes (a short write reports the bytes written and no error).
TransferResult WriteOnce(int fd, const void* buffer, size_t size);

// Tests make the next reads fail as a vanished network volume or a broken pipe would:
// `errno_value` for every read from the `after`-th on (0: the next). 0 turns it off.
void InjectReadFailureForTesting(int errno_value, int after = 0);
// Tests make the next close report `errno_value`, as a delayed write error would. 0 turns it off.
void InjectCloseFailureForTesting(int errno_value);
