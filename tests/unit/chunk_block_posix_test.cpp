#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/widgets/memo/chunk_block.h"

namespace {

constexpr size_t kRegion = size_t{2} << 20;
constexpr size_t kPerRegion = kRegion / TChunkBlock::kBytes;

// Whether the page holding `p` is mapped at all: msync fails with ENOMEM for an address that
// nothing maps.
bool Mapped(const char* p) {
  const uintptr_t page = reinterpret_cast<uintptr_t>(p) & ~uintptr_t(getpagesize() - 1);
  return msync(reinterpret_cast<void*>(page), 1, MS_ASYNC) == 0 || errno != ENOMEM;
}

// The kernel's flags of the mapping that holds `p`, as /proc/self/smaps lists them.
std::string MappingFlags(const char* p) {
  std::ifstream smaps("/proc/self/smaps");
  const uintptr_t at = reinterpret_cast<uintptr_t>(p);
  bool inside = false;
  for (std::string line; std::getline(smaps, line);) {
    uintptr_t start = 0, end = 0;
    char dash = 0;
    if (std::istringstream(line) >> std::hex >> start >> dash >> end && dash == '-')
      inside = start <= at && at < end;
    else if (inside && line.rfind("VmFlags:", 0) == 0)
      return line.substr(8) + " ";
  }
  return "";
}

bool AdvisedHuge(const char* p) {
  return MappingFlags(p).find(" hg ") != std::string::npos;
}

// A short text's blocks take ordinary pages; the regions after the first are offered huge pages;
// each region goes back to the system with its last block.
TEST(ChunkBlock, RegionsAfterTheFirstAreForHugePagesAndAllGoBack) {
  std::vector<TChunkBlock> blocks;
  for (size_t i = 0; i < 3 * kPerRegion; ++i) {
    blocks.push_back(TChunkBlock::Take());
    blocks.back().Data()[0] = 1;
  }
  const char* first = blocks.front().Data();
  const char* last = blocks.back().Data();
  EXPECT_NE(reinterpret_cast<uintptr_t>(first) / kRegion,
            reinterpret_cast<uintptr_t>(last) / kRegion);
  if (std::filesystem::exists("/sys/kernel/mm/transparent_hugepage")) {
    EXPECT_FALSE(AdvisedHuge(first)) << MappingFlags(first);
    EXPECT_TRUE(AdvisedHuge(last)) << MappingFlags(last);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(blocks[2 * kPerRegion].Data()) % kRegion, 0u)
        << "a region lies where huge pages can back all of it";
  }
  // Giving back all but one block of the last region keeps that region.
  blocks.erase(blocks.end() - static_cast<std::ptrdiff_t>(kPerRegion), blocks.end() - 1);
  EXPECT_TRUE(Mapped(last));
  blocks.clear();
  EXPECT_FALSE(Mapped(first));
  EXPECT_FALSE(Mapped(last));
}

}  // namespace
