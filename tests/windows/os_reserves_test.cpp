// What the program holds back for reporting a failure when memory or handles ran out: address
// space reserved and never touched, and open handles, both given up for the report and taken
// again afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "platform/os/memory_reserve.h"
#include "platform/os/spare_descriptors.h"
#include "tests/support/descriptor_count.h"

namespace {

// The address space of this process that is reserved and not committed.
uint64_t ReservedBytes() {
  uint64_t total = 0;
  MEMORY_BASIC_INFORMATION m;
  for (auto* at = static_cast<char*>(nullptr);
       VirtualQuery(at, &m, sizeof m) == sizeof m && static_cast<char*>(m.BaseAddress) >= at;
       at = static_cast<char*>(m.BaseAddress) + m.RegionSize)
    if (m.State == MEM_RESERVE) total += m.RegionSize;
  return total;
}

TEST(Reserves, AddressSpaceIsReservedGivenUpAndTakenAgain) {
  constexpr uint64_t kBytes = uint64_t{32} << 20;
  const uint64_t before = ReservedBytes();
  MemoryReserve reserve(kBytes);
  EXPECT_GE(ReservedBytes(), before + kBytes);
  reserve.Release();
  EXPECT_LT(ReservedBytes(), before + kBytes);
  reserve.Take();
  EXPECT_GE(ReservedBytes(), before + kBytes);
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
