// What the program holds back for reporting a failure when memory or handles ran out: memory
// committed and never touched, and open handles, both given up for the report and taken
// again afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "platform/os/memory_reserve.h"
#include "platform/os/spare_descriptors.h"
#include "tests/support/descriptor_count.h"

namespace {

// The memory this process has committed for itself.
uint64_t CommittedBytes() {
  uint64_t total = 0;
  MEMORY_BASIC_INFORMATION m;
  for (auto* at = static_cast<char*>(nullptr);
       VirtualQuery(at, &m, sizeof m) == sizeof m && static_cast<char*>(m.BaseAddress) >= at;
       at = static_cast<char*>(m.BaseAddress) + m.RegionSize)
    if (m.State == MEM_COMMIT && m.Type == MEM_PRIVATE) total += m.RegionSize;
  return total;
}

TEST(Reserves, MemoryIsCommittedGivenUpAndTakenAgain) {
  constexpr uint64_t kBytes = uint64_t{32} << 20;
  const uint64_t before = CommittedBytes();
  MemoryReserve reserve(kBytes);
  EXPECT_GE(CommittedBytes(), before + kBytes);
  reserve.Release();
  EXPECT_LT(CommittedBytes(), before + kBytes);
  EXPECT_EQ(reserve.Held(), 0u);
  reserve.Take();
  EXPECT_GE(CommittedBytes(), before + kBytes);
  EXPECT_EQ(reserve.Held(), kBytes);
}

TEST(Reserves, SpareHandlesAreHeldGivenUpAndTakenAgain) {
  const int before = OpenDescriptorCount();
  SpareDescriptors spares;
  EXPECT_EQ(OpenDescriptorCount(), before + 8);
  spares.Release();
  EXPECT_EQ(OpenDescriptorCount(), before);
  spares.Take();
  spares.Take();  // only the missing ones
  EXPECT_EQ(OpenDescriptorCount(), before + 8);
}

}  // namespace
