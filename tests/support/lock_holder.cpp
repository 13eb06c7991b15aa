/*
 * Holds a file lock in a forked child and probes locks from the calling process. Two pipes tie
 * parent and child together: the child reports on the first whether it got the lock, then blocks
 * on the second until the parent's end closes. The destructor closes that end and waits for the
 * child, whose exit drops the lock.
 */
#include "tests/support/lock_holder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Waits until the lock is granted; false means that the call itself failed.
bool TakeLock(int fd, LockKind kind) {
  // Zeroed l_start and l_len with SEEK_SET cover the whole file, however far it grows.
  struct flock whole = {};
  whole.l_whence = SEEK_SET;
  switch (kind) {
    case LockKind::Flock:
      return flock(fd, LOCK_EX) == 0;
    case LockKind::FlockShared:
      return flock(fd, LOCK_SH) == 0;
    case LockKind::FcntlWrite:
    case LockKind::FcntlRead:
      whole.l_type = kind == LockKind::FcntlWrite ? F_WRLCK : F_RDLCK;
      return fcntl(fd, F_SETLKW, &whole) == 0;
    case LockKind::OfdWrite:
    case LockKind::OfdRead:
      whole.l_type = kind == LockKind::OfdWrite ? F_WRLCK : F_RDLCK;
      return fcntl(fd, F_OFD_SETLKW, &whole) == 0;
    case LockKind::Lockf:
      // lockf counts from the current offset, which is 0 on the freshly opened descriptor, and
      // length 0 reaches to the end and beyond.
      return lockf(fd, F_LOCK, 0) == 0;
  }
  return false;
}

}  // namespace

const char* LockKindName(LockKind kind) {
  switch (kind) {
    case LockKind::Flock:
      return "flock";
    case LockKind::FlockShared:
      return "shared flock";
    case LockKind::FcntlWrite:
      return "fcntl write lock";
    case LockKind::FcntlRead:
      return "fcntl read lock";
    case LockKind::Lockf:
      return "lockf";
    case LockKind::OfdWrite:
      return "open-file-description write lock";
    case LockKind::OfdRead:
      return "open-file-description read lock";
  }
  return "?";
}

LockHolder::LockHolder(const std::string& path, LockKind kind) {
  int ready[2], release[2];
  if (pipe(ready) != 0) return;
  if (pipe(release) != 0) {
    close(ready[0]);
    close(ready[1]);
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    // Without this the child would hold a write end of its own pipe, never see its end, and leave
    // the destructor waiting forever.
    close(release[1]);
    // Opened after the fork, so the child alone owns the open file description and any
    // process-owned lock.
    const int fd = open(path.c_str(), O_RDWR);
    const char ok = (fd >= 0 && TakeLock(fd, kind)) ? 'y' : 'n';
    [[maybe_unused]] ssize_t n = write(ready[1], &ok, 1);
    char c;
    n = read(release[0], &c, 1);
    // _exit skips the exit handlers and stdio buffers inherited from the test process.
    _exit(0);
  }
  // With the parent's write end closed, a child that dies early makes the read below return 0
  // instead of blocking.
  close(ready[1]);
  close(release[0]);
  release_ = release[1];
  char ok = 'n';
  // Blocks until the child has its answer, so the lock is already in place when the constructor
  // returns with holding() true.
  if (pid_ > 0 && read(ready[0], &ok, 1) == 1) holding_ = ok == 'y';
  close(ready[0]);
}

LockHolder::~LockHolder() {
  if (release_ >= 0) close(release_);  // the child ends when its pipe closes
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

bool CanLockNow(const std::string& path, LockKind kind) {
  const bool flock_family = kind == LockKind::Flock || kind == LockKind::FlockShared;
  // A record write lock needs a descriptor open for writing; flock works on a read-only one.
  const int fd = open(path.c_str(), (flock_family ? O_RDONLY : O_RDWR) | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok;
  if (flock_family) {
    ok = flock(fd, (kind == LockKind::Flock ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
  } else {
    struct flock whole = {};
    whole.l_type = kind == LockKind::FcntlRead || kind == LockKind::OfdRead ? F_RDLCK : F_WRLCK;
    whole.l_whence = SEEK_SET;
    ok = fcntl(fd, F_OFD_SETLK, &whole) == 0;
  }
  close(fd);  // and with it the lock
  return ok;
}
