#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/widgets/memo/chunk_block.h"

namespace {

// Blocks are distinct and writable over their whole size; a copy shares its block, and writing
// is for a block that only one holds.
TEST(ChunkBlock, CopiesShareABlockUntilOneAloneHoldsIt) {
  std::vector<TChunkBlock> blocks;
  for (int i = 0; i < 3; ++i) {
    blocks.push_back(TChunkBlock::Take());
    std::memset(blocks.back().Data(), 'a' + i, TChunkBlock::kBytes);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(blocks[i].Data()[0], 'a' + i);
    EXPECT_EQ(blocks[i].Data()[TChunkBlock::kBytes - 1], 'a' + i);
    EXPECT_FALSE(blocks[i].IsShared());
  }
  TChunkBlock copy = blocks[1];
  EXPECT_EQ(copy.Data(), blocks[1].Data());
  EXPECT_TRUE(copy.IsShared());
  EXPECT_TRUE(blocks[1].IsShared());
  blocks[1] = TChunkBlock();
  EXPECT_TRUE(blocks[1].IsNull());
  EXPECT_FALSE(copy.IsShared()) << "the other holder gave it up";
  EXPECT_EQ(copy.Data()[5], 'b');
  TChunkBlock moved = std::move(copy);
  EXPECT_TRUE(copy.IsNull());
  EXPECT_FALSE(moved.IsShared());
}

// A long list's blocks, filled as soon as they are taken while the fresh blocks of their region
// are touched ahead of the list, keep what was written in them: nothing else writes into a block
// once it is handed out. Blocks given back and taken again, and regions given back and mapped
// again, behave the same.
TEST(ChunkBlock, BlocksOfALongListKeepWhatIsWrittenInThem) {
  constexpr size_t kPerRegion = (size_t{2} << 20) / TChunkBlock::kBytes;
  const auto fill = [](size_t n) { return static_cast<char>('A' + n % 50); };
  for (int round = 0; round < 3; ++round) {
    std::vector<TChunkBlock> blocks;
    for (size_t n = 0; n < 4 * kPerRegion + 7; ++n) {
      TChunkBlock block = TChunkBlock::Take();
      std::memset(block.Data(), fill(n), TChunkBlock::kBytes);
      blocks.push_back(std::move(block));
      // Some blocks go back at once and are taken again.
      if (n % 5 == 3) blocks.back() = TChunkBlock();
    }
    for (size_t n = 0; n < blocks.size(); ++n) {
      if (blocks[n].IsNull()) continue;
      const char* data = blocks[n].Data();
      const std::ptrdiff_t kept = std::count(data, data + TChunkBlock::kBytes, fill(n));
      ASSERT_EQ(kept, TChunkBlock::kBytes) << "block " << n << " of round " << round;
    }
  }
}

}  // namespace
