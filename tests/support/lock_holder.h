// Another process holding a file open with an exclusive lock, as another program would.
#pragma once

#include <sys/types.h>

#include <string>

class LockHolder {
 public:
  explicit LockHolder(const std::string& path);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool holding() const { return holding_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

// Whether this process can take the file's exclusive lock at once (through a fresh open).
bool CanLockNow(const std::string& path);
