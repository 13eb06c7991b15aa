#include "platform/os/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/os_error.h"
#include "platform/os/posix/errno_error.h"

namespace {

int LastError() {
  return OsErrorFromErrno(errno);
}

long long RegularLength(const struct stat& st) {
  return S_ISREG(st.st_mode) ? static_cast<long long>(st.st_size) : -1;
}

OpenResult Fail(int error) {
  OpenResult r;
  r.error = error;
  return r;
}

// Opens without blocking, which keeps a FIFO from holding the program until its other end comes,
// and refuses a directory, which a plain open would take.
OpenResult OpenNonBlocking(const std::string& name, int flags, struct stat& st) {
  OpenResult r;
  r.file = FileDescriptor(::open(name.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
  if (!r.file.IsOpen()) return Fail(LastError());
  if (fstat(r.file.get(), &st) != 0) return Fail(LastError());
  if (S_ISDIR(st.st_mode)) return Fail(os_error::kAccessDenied);
  r.length = RegularLength(st);
  return r;
}

// From here on reads and writes wait for their data as usual.
int MakeBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return LastError();
  return 0;
}

// Whether another opener holds a lock of the record family anywhere in the file, shared or not:
// asked as for a write lock, which every other lock would stand against. A file open for reading
// cannot take a write lock, but it can ask.
bool OthersHoldRecordLock(int fd) {
  struct flock whole = {};
  whole.l_type = F_WRLCK;
  whole.l_whence = SEEK_SET;
  return fcntl(fd, F_OFD_GETLK, &whole) == 0 && whole.l_type != F_UNLCK;
}

// Allows no other opener, in both lock families of the system: an exclusive flock, and an
// open-file-description lock over the whole file, which programs locking with fcntl or lockf
// meet. `type` is F_WRLCK for a file written and F_RDLCK for a file read; a file read cannot
// refuse another reader's shared lock taken later, but one held already makes it refused, as any
// lock does for the result file.
int LockExclusively(int fd, short type) {
  while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? os_error::kSharingViolation : LastError();
  }
  struct flock whole = {};
  whole.l_type = type;
  whole.l_whence = SEEK_SET;  // from the first byte, length 0: to the end, however it grows
  while (fcntl(fd, F_OFD_SETLK, &whole) != 0) {
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EACCES ? os_error::kSharingViolation : LastError();
  }
  if (type == F_RDLCK && OthersHoldRecordLock(fd)) return os_error::kSharingViolation;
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

}  // namespace

int CloseDescriptor(NativeFile fd) {
  if (fd < 0) return 0;
  return ::close(static_cast<int>(fd)) == 0 || errno == EINTR ? 0 : LastError();
}

OpenResult OpenExistingForReading(const std::string& name) {
  struct stat st;
  OpenResult r = OpenNonBlocking(name, O_RDONLY, st);
  if (r.error != 0) return r;
  if (const int error = MakeBlocking(r.file.get())) return Fail(error);
  if (const int error = LockExclusively(r.file.get(), F_RDLCK)) return Fail(error);
  return r;
}

OpenResult CreateForWriting(const std::string& name) {
  struct stat st;
  if (stat(name.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) &&
      (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
    return Fail(os_error::kAccessDenied);
  // Not truncated at open: a file another program holds must keep its content.
  OpenResult r = OpenNonBlocking(name, O_WRONLY | O_CREAT, st);
  if (r.error != 0) return r;
  if (const int error = LockExclusively(r.file.get(), F_WRLCK)) return Fail(error);
  if (const int error = MakeBlocking(r.file.get())) return Fail(error);
  // Devices such as /dev/full are written to, never truncated.
  if (S_ISREG(st.st_mode) && ftruncate(r.file.get(), 0) != 0) return Fail(LastError());
  return r;
}

long long LengthNow(NativeFile fd) {
  struct stat st;
  return fstat(static_cast<int>(fd), &st) == 0 ? RegularLength(st) : -1;
}

TransferResult ReadSome(NativeFile fd, void* buffer, size_t size) {
  return Transfer([&] { return ::read(static_cast<int>(fd), buffer, size); });
}

TransferResult WriteOnce(NativeFile fd, const void* buffer, size_t size) {
  return Transfer([&] { return ::write(static_cast<int>(fd), buffer, size); });
}
