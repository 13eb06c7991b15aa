#include <gtest/gtest.h>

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

}  // namespace
