// Another process holding a file open with a lock, as another program would.
#pragma once

#include <sys/types.h>

#include <string>

// The lock families of the system: flock (exclusive or shared), and the record locks of fcntl,
// owned by the process or by the open file description (lockf takes fcntl's write lock over the
// whole file).
enum class LockKind { Flock, FlockShared, FcntlWrite, FcntlRead, Lockf, OfdWrite, OfdRead };

// Every kind a holder can take: shared and exclusive, of both families.
inline constexpr LockKind kEveryLockKind[] = {LockKind::FlockShared, LockKind::Flock,
                                              LockKind::FcntlRead,   LockKind::FcntlWrite,
                                              LockKind::OfdRead,     LockKind::OfdWrite};

const char* LockKindName(LockKind kind);

class LockHolder {
 public:
  explicit LockHolder(const std::string& path, LockKind kind = LockKind::Flock);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;
  bool holding() const { return holding_; }

 private:
  pid_t pid_ = -1;
  int release_ = -1;
  bool holding_ = false;
};

// Whether a lock of that kind on the whole file can be taken at once, through a fresh open (for
// the fcntl kinds, an open-file-description lock, which meets the locks of this process too).
bool CanLockNow(const std::string& path, LockKind kind = LockKind::Flock);
