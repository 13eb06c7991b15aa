#include "platform/widgets/memo/chunk_block.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "platform/os/memory_region.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr size_t kRegionBytes = size_t{2} << 20;
constexpr size_t kBlockBytes = TChunkBlock::kBytes;
constexpr size_t kBlocks = kRegionBytes / kBlockBytes;

// A block not handed out is out of bounds for the address checker, as freed memory is.
void Forbid([[maybe_unused]] char* p, [[maybe_unused]] size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_POISON_MEMORY_REGION(p, n);
#endif
}
void Allow([[maybe_unused]] char* p, [[maybe_unused]] size_t n) {
#if defined(__SANITIZE_ADDRESS__)
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#endif
}

struct Region;

}  // namespace

struct TChunkBlock::Slot {
  Region* region = nullptr;
  std::atomic<int> holders{0};
};

namespace {

struct Unmap {
  void operator()(char* base) const {
    // The next mapping at this address may be anyone's.
    Allow(base, kRegionBytes);
    UnmapRegion(base, kRegionBytes);
  }
};
using Mapping = std::unique_ptr<char, Unmap>;

// Null when the system gives no region.
Mapping TakeRegion(bool huge) {
  char* base = MapRegion(kRegionBytes, huge);
  if (base != nullptr) Forbid(base, kRegionBytes);
  return Mapping(base);
}

struct Region {
  explicit Region(Mapping m) : mapping(std::move(m)) {
    for (size_t i = 0; i < kBlocks; ++i) {
      slots[i].region = this;
      // A stack: the lowest address is taken first, so a list fills its memory in order.
      free[i] = static_cast<uint8_t>(kBlocks - 1 - i);
    }
  }
  size_t IndexOf(const TChunkBlock::Slot* slot) const {
    return static_cast<size_t>(slot - slots.data());
  }

  char* Block(size_t i) const { return mapping.get() + i * kBlockBytes; }

  Mapping mapping;
  std::array<TChunkBlock::Slot, kBlocks> slots;
  std::array<uint8_t, kBlocks> free;
  size_t free_count = kBlocks;
};
static_assert(kBlocks <= 256, "a block's index fits a byte");

class Arena {
 public:
  TChunkBlock::Slot* Take(char*& data) {
    const std::lock_guard lock(mutex_);
    if (open_.empty()) {
      // The first region takes pages as they are used; the rest hold a long list.
      Mapping mapping = TakeRegion(!regions_.empty());
      if (!mapping) throw std::bad_alloc();
      // Room in open_ for every region, so that giving a block back never allocates.
      open_.reserve(regions_.size() + 1);
      regions_.push_back(std::make_unique<Region>(std::move(mapping)));
      open_.push_back(regions_.back().get());
    }
    Region& r = *open_.back();
    const size_t i = r.free[--r.free_count];
    if (r.free_count == 0) open_.pop_back();
    data = r.Block(i);
    Allow(data, kBlockBytes);
    r.slots[i].holders.store(1, std::memory_order_relaxed);
    return &r.slots[i];
  }

  void Give(TChunkBlock::Slot* slot) noexcept {
    const std::lock_guard lock(mutex_);
    Region* r = slot->region;
    const size_t i = r->IndexOf(slot);
    Forbid(r->Block(i), kBlockBytes);
    if (r->free_count == 0) open_.push_back(r);
    r->free[r->free_count++] = static_cast<uint8_t>(i);
    if (r->free_count < kBlocks) return;
    // The region goes back to the system with its last block.
    open_.erase(std::find(open_.begin(), open_.end(), r));
    regions_.erase(std::find_if(regions_.begin(), regions_.end(),
                                [r](const std::unique_ptr<Region>& p) { return p.get() == r; }));
  }

 private:
  std::mutex mutex_;
  std::vector<std::unique_ptr<Region>> regions_;
  std::vector<Region*> open_;  // the regions with a free block
};

Arena& TheArena() {
  // Never destroyed: a block may be given back while the program ends.
  alignas(Arena) static unsigned char storage[sizeof(Arena)];
  static Arena* const arena = ::new (storage) Arena;
  return *arena;
}

}  // namespace

TChunkBlock TChunkBlock::Take() {
  char* data = nullptr;
  Slot* slot = TheArena().Take(data);
  return TChunkBlock(slot, data);
}

TChunkBlock::TChunkBlock(const TChunkBlock& other) noexcept
    : slot_(other.slot_), data_(other.data_) {
  if (slot_ != nullptr) slot_->holders.fetch_add(1, std::memory_order_relaxed);
}

TChunkBlock::~TChunkBlock() {
  if (slot_ != nullptr && slot_->holders.fetch_sub(1, std::memory_order_acq_rel) == 1)
    TheArena().Give(slot_);
}

bool TChunkBlock::IsShared() const {
  return slot_ != nullptr && slot_->holders.load(std::memory_order_acquire) > 1;
}
