#include "platform/widgets/memo/chunk_block.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "platform/os/memory_region.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace {

constexpr size_t kRegionBytes = size_t{2} << 20;
constexpr size_t kBlockBytes = TChunkBlock::kBytes;
constexpr size_t kBlocks = kRegionBytes / kBlockBytes;
// The smallest page of both systems.
constexpr size_t kPageBytes = 4096;
// How far the warmer keeps ahead of a long list's blocks, and how many the list takes before it
// is woken again: a wake-up is a system call, a block's first touch a few page faults.
constexpr size_t kWarmAhead = 64;
constexpr size_t kWarmBatch = 32;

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

// A block never handed out holds zeros, so writing a zero into each of its pages changes nothing
// but who pays for the pages' first touch. It is out of bounds for the address checker.
__attribute__((no_sanitize_address)) void Touch(char* block) {
  for (size_t at = 0; at < kBlockBytes; at += kPageBytes)
    static_cast<volatile char*>(block)[at] = 0;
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

// Null when the system gives no region; `huge`: the system took the offer of huge pages.
Mapping TakeRegion(bool offer_huge, bool& huge) {
  const TMappedRegion region = MapRegion(kRegionBytes, offer_huge);
  if (region.base != nullptr) Forbid(region.base, kRegionBytes);
  huge = region.huge;
  return Mapping(region.base);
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
  // Blocks never handed out are taken in order: [0, handed) have been handed out, the rest are
  // fresh. [handed, warmed) have had their pages touched; `warming`: block `warmed` is being
  // touched.
  size_t handed = 0;
  size_t warmed = 0;
  bool warming = false;
};
static_assert(kBlocks <= 256, "a block's index fits a byte");

// A list of millions of lines fills a region every few tens of milliseconds, and in small pages
// each page costs a fault when first touched (under Wine on this virtual machine tens of
// microseconds: a quarter of a second for ten million values). So a thread of the arena's own
// touches the fresh blocks of a long list's region that the system gave no huge pages, a little
// ahead of the list; a block the list reaches first it touches itself. A short list stays in the
// first region, which is not touched ahead, so it costs what it uses.
class Arena {
 public:
  TChunkBlock::Slot* Take(char*& data) {
    std::unique_lock lock(mutex_);
    if (open_.empty()) {
      // The first region takes pages as they are used; the rest hold a long list.
      const bool long_list = !regions_.empty();
      bool huge = false;
      Mapping mapping = TakeRegion(long_list, huge);
      if (!mapping) throw std::bad_alloc();
      // Room in open_ for every region, so that giving a block back never allocates.
      open_.reserve(regions_.size() + 1);
      regions_.push_back(std::make_unique<Region>(std::move(mapping)));
      open_.push_back(regions_.back().get());
      // Huge pages are faulted in by the list at once, and a touch ahead from another processor
      // would only leave their lines in that processor's cache.
      if (long_list && !huge) {
        if (!warmer_.joinable()) warmer_ = std::thread([this] { Warm(); });
        warm_ = regions_.back().get();
      }
    }
    Region& r = *open_.back();
    const size_t i = r.free[--r.free_count];
    if (r.free_count == 0) open_.pop_back();
    if (i >= r.handed) HandFresh(r, i, lock);
    data = r.Block(i);
    Allow(data, kBlockBytes);
    r.slots[i].holders.store(1, std::memory_order_relaxed);
    return &r.slots[i];
  }

  void Give(TChunkBlock::Slot* slot) noexcept {
    std::unique_lock lock(mutex_);
    Region* r = slot->region;
    const size_t i = r->IndexOf(slot);
    Forbid(r->Block(i), kBlockBytes);
    if (r->free_count == 0) open_.push_back(r);
    r->free[r->free_count++] = static_cast<uint8_t>(i);
    if (r->free_count < kBlocks) return;
    // The region goes back to the system with its last block, once the warmer has left it.
    touched_.wait(lock, [r] { return !r->warming; });
    if (warm_ == r) warm_ = nullptr;
    open_.erase(std::find(open_.begin(), open_.end(), r));
    regions_.erase(std::find_if(regions_.begin(), regions_.end(),
                                [r](const std::unique_ptr<Region>& p) { return p.get() == r; }));
  }

 private:
  // Block `i` of `r` is handed out for the first time.
  void HandFresh(Region& r, size_t i, std::unique_lock<std::mutex>& lock) {
    touched_.wait(lock, [&r, i] { return !(r.warming && r.warmed == i); });
    r.handed = i + 1;
    r.warmed = std::max(r.warmed, r.handed);
    if (&r == warm_ && idle_ && r.warmed < kBlocks &&
        r.warmed - r.handed <= kWarmAhead - kWarmBatch)
      wake_.notify_one();
  }

  bool WarmingDone() const {
    return warm_ == nullptr || warm_->warmed >= std::min(kBlocks, warm_->handed + kWarmAhead);
  }

  [[noreturn]] void Warm() {
    std::unique_lock lock(mutex_);
    for (;;) {
      if (WarmingDone()) {
        idle_ = true;
        wake_.wait(lock, [this] { return !WarmingDone(); });
        idle_ = false;
      }
      Region& r = *warm_;
      const size_t b = r.warmed;
      r.warming = true;
      lock.unlock();
      Touch(r.Block(b));
      lock.lock();
      r.warming = false;
      r.warmed = b + 1;
      touched_.notify_all();
    }
  }

  std::mutex mutex_;
  std::vector<std::unique_ptr<Region>> regions_;
  std::vector<Region*> open_;  // the regions with a free block
  Region* warm_ = nullptr;  // the long list's region being filled, whose blocks are touched ahead
  std::condition_variable wake_;     // the warmer has blocks to touch
  std::condition_variable touched_;  // a block's touch is done
  bool idle_ = false;                // the warmer waits for wake_
  std::thread warmer_;               // never ends, as the arena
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
