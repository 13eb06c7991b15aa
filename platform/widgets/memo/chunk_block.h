// The characters of a text box chunk that lines are appended to, in a block of 16 KiB. Blocks
// come from regions of 2 MiB taken from the system; from the second region on the system is asked
// to back a region with huge pages, since a page touched for the first time is dear (on a virtual
// machine about 9 microseconds) and a long list fills thousands of blocks; where the system does
// not take the offer, a thread of the arena's own touches those blocks ahead of the list, so that
// the list does not wait for the pages' faults. A short list stays in the first region, in pages
// as it uses them. A region goes back to the system with its last block. Copies share the block;
// the last one gives it back.
#pragma once

#include <cstddef>
#include <utility>

class TChunkBlock {
 public:
  static constexpr std::ptrdiff_t kBytes = 16 * 1024;

  // Throws std::bad_alloc when the system gives no region.
  static TChunkBlock Take();

  TChunkBlock() = default;
  TChunkBlock(const TChunkBlock& other) noexcept;
  TChunkBlock(TChunkBlock&& other) noexcept
      : slot_(std::exchange(other.slot_, nullptr)), data_(std::exchange(other.data_, nullptr)) {}
  TChunkBlock& operator=(TChunkBlock other) noexcept {
    std::swap(slot_, other.slot_);
    std::swap(data_, other.data_);
    return *this;
  }
  ~TChunkBlock();

  bool IsNull() const { return slot_ == nullptr; }
  // Held by another copy too, so not to be written.
  bool IsShared() const;
  char* Data() const { return data_; }

  // A block's count of holders, in its region.
  struct Slot;

 private:
  TChunkBlock(Slot* slot, char* data) : slot_(slot), data_(data) {}

  Slot* slot_ = nullptr;
  char* data_ = nullptr;
};
