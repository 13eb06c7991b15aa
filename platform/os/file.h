// Files as the program uses them: opened allowing no other opener, read and written in plain
// system calls, every failure told as a Windows error number (os_error.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The system's handle of an open file, held as a number wide enough for any system's kind:
// negative for none.
using NativeFile = std::intptr_t;

// Closes `fd`; the descriptor is gone whatever it reports, so it is never retried. Returns the
// error number of a close that reported a failure, or 0.
int CloseDescriptor(NativeFile fd);

// Owns one descriptor; closes it when destroyed.
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(NativeFile fd) : fd_(fd) {}
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
      CloseDescriptor(Release());
      fd_ = other.Release();
    }
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() { CloseDescriptor(Release()); }

  NativeFile get() const { return fd_; }
  bool IsOpen() const { return fd_ >= 0; }
  // Gives the descriptor up to the caller, who closes it.
  NativeFile Release() {
    const NativeFile fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  NativeFile fd_ = -1;
};

struct OpenResult {
  FileDescriptor file;
  int error = 0;
  // A regular file's length when it was opened; -1 for a pipe, a device and the like.
  long long length = -1;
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
TransferResult ReadSome(NativeFile fd, void* buffer, size_t size);
// One write of `size` bytes (a short write reports the bytes written and no error).
TransferResult WriteOnce(NativeFile fd, const void* buffer, size_t size);
