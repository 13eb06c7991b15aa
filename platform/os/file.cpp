#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/os_error.h"

namespace {

int injected_errno = 0;
int reads_before_injection = 0;
int injected_close_errno = 0;

int LastError() {
  return OsErrorFromErrno(errno);
}

// Allows no other opener: an exclusive lock, which every program that locks respects.
int LockExclusively(int fd) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? os_error::kSharingViolation : LastError();
  }
  return 0;
}

// One read or write, retried only when a signal interrupted it.
template <class Call>
TransferResult Transfer(Call call) {
  TransferResult r;
  ssize_t n;
  do {
    n = call();
  } while (n < 0 && errno == EINTR);
  if (n < 0)
    r.error = LastError();
  else
    r.count = static_cast<size_t>(n);
  return r;
}

OpenResult Fail(int error) {
  OpenResult r;
  r.error = error;
  return r;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

int FileDescriptor::Close() {
  if (fd_ < 0) return 0;
  const int fd = fd_;
  fd_ = -1;
  // The descriptor is gone whatever close reports, so it is never retried.
  const bool closed = ::close(fd) == 0 || errno == EINTR;
  if (injected_close_errno != 0) {
    errno = injected_close_errno;
    injected_close_errno = 0;
    return LastError();
  }
  return closed ? 0 : LastError();
}

OpenResult OpenExistingForReading(const std::string& name) {
  // Not blocking here keeps a FIFO from holding the program until a writer comes.
  OpenResult r;
  r.file = FileDescriptor(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!r.file.IsOpen()) return Fail(LastError());
  struct stat st;
  if (fstat(r.file.get(), &st) != 0) return Fail(LastError());
  if (S_ISDIR(st.st_mode)) return Fail(os_error::kAccessDenied);
  const int flags = fcntl(r.file.get(), F_GETFL);
  if (flags < 0 || fcntl(r.file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(LastError());
  if (const int error = LockExclusively(r.file.get())) return Fail(error);
  return r;
}

OpenResult CreateForWriting(const std::string& name) {
  struct stat st;
  if (stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
      (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return Fail(os_error::kAccessDenied);
  OpenResult r;
  // Not truncated at open: a file another program holds must keep its content.
  r.file = FileDescriptor(
      ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
  if (!r.file.IsOpen()) return Fail(LastError());
  if (fstat(r.file.get(), &st) != 0) return Fail(LastError());
  if (S_ISDIR(st.st_mode)) return Fail(os_error::kAccessDenied);
  if (const int error = LockExclusively(r.file.get())) return Fail(error);
  const int flags = fcntl(r.file.get(), F_GETFL);
  if (flags < 0 || fcntl(r.file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Fail(LastError());
  // Devices such as /dev/full are written to, never truncated.
  if (S_ISREG(st.st_mode) && ftruncate(r.file.get(), 0) != 0) return Fail(LastError());
  return r;
}

TransferResult ReadSome(int fd, void* buffer, size_t size) {
  TransferResult r;
  if (injected_errno != 0) {
    if (reads_before_injection == 0) {
      r.error = OsErrorFromErrno(injected_errno);
      return r;
    }
    --reads_before_injection;
  }
  return Transfer([&] { return ::read(fd, buffer, size); });
}

TransferResult WriteOnce(int fd, const void* buffer, size_t size) {
  return Transfer([&] { return ::write(fd, buffer, size); });
}

void InjectCloseFailureForTesting(int errno_value) {
  injected_close_errno = errno_value;
}

void InjectReadFailureForTesting(int errno_value, int after) {
  injected_errno = errno_value;
  reads_before_injection = after;
}
