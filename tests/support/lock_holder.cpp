#include "tests/support/lock_holder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

LockHolder::LockHolder(const std::string& path) {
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
    close(release[1]);
    const int fd = open(path.c_str(), O_RDWR);
    const char ok = (fd >= 0 && flock(fd, LOCK_EX) == 0) ? 'y' : 'n';
    [[maybe_unused]] ssize_t n = write(ready[1], &ok, 1);
    char c;
    n = read(release[0], &c, 1);
    _exit(0);
  }
  close(ready[1]);
  close(release[0]);
  release_ = release[1];
  char ok = 'n';
  if (pid_ > 0 && read(ready[0], &ok, 1) == 1) holding_ = ok == 'y';
  close(ready[0]);
}

LockHolder::~LockHolder() {
  if (release_ >= 0) close(release_);  // the child ends when its pipe closes
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

bool CanLockNow(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = flock(fd, LOCK_EX | LOCK_NB) == 0;
  close(fd);
  return ok;
}
