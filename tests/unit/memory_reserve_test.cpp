#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/resource.h>

#include <cstddef>
#include <fstream>
#include <string>

#include "platform/os/memory_reserve.h"

namespace {

constexpr size_t kMiB = size_t{1} << 20;

// The address space the process has mapped, from the system's own account.
size_t MappedNow() {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word;) {
    if (word == "VmSize:") {
      size_t kib = 0;
      status >> kib;
      return kib * 1024;
    }
  }
  return 0;
}

void* Map(size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

// Under an address-space limit that leaves room for 40 MiB more, 30 of them taken by something
// else: the reserve takes what is left, in part, and all of it once the room is back.
void TakesWhatIsThereAndTheRestLater() {
  const size_t limit = MappedNow() + 40 * kMiB;
  const rlimit as{limit, limit};
  if (setrlimit(RLIMIT_AS, &as) != 0) _exit(10);
  void* other = Map(30 * kMiB);
  if (other == nullptr) _exit(11);
  MemoryReserve reserve(32 * kMiB);
  if (reserve.Held() == 0 || reserve.Held() >= 10 * kMiB) _exit(12);
  reserve.Take();  // no room yet: what it holds stays
  if (reserve.Held() == 0) _exit(13);
  munmap(other, 30 * kMiB);
  reserve.Take();
  if (reserve.Held() != 32 * kMiB) _exit(14);
  reserve.Release();
  if (reserve.Held() != 0) _exit(15);
  _exit(0);
}

TEST(MemoryReserveDeathTest, TakesWhatIsThereAndTheRestAsSoonAsItIsBack) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer maps memory of its own at every step";
#endif
  EXPECT_EXIT(TakesWhatIsThereAndTheRestLater(), testing::ExitedWithCode(0), "");
}

}  // namespace
