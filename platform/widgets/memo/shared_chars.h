// An array of characters whose copies share it until one of them changes it: a copy costs a count
// of holders, a change of a shared array copies it first. The count and the characters are one
// allocation. It is for a text box's chunks, which hold tens of thousands of characters: its
// sizes are kept in 32 bits, so that each chunk costs the store no more than it must.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

template <class Char>
class TSharedChars {
 public:
  TSharedChars() = default;
  // Made at its size, with no room to grow.
  TSharedChars(const Char* text, std::ptrdiff_t n) {
    if (n == 0) return;
    Allocate(n);
    Copy(data_.get(), text, n);
    size_ = static_cast<std::uint32_t>(n);
  }

  std::ptrdiff_t Size() const { return size_; }
  std::ptrdiff_t Capacity() const { return capacity_; }
  const Char* Data() const { return data_.get(); }

  // Room for `n` characters in all.
  void Reserve(std::ptrdiff_t n) {
    if (n > Capacity() || IsShared()) Reallocate(std::max(n, Size()));
  }
  // `n` characters of `text` at `at`.
  void Insert(std::ptrdiff_t at, const Char* text, std::ptrdiff_t n) {
    if (n == 0) return;
    Char* gap = Open(at, n);
    Copy(gap, text, n);
  }
  // Room for `n` characters at `at`, which the caller writes.
  Char* Open(std::ptrdiff_t at, std::ptrdiff_t n) {
    if (n == 0) return data_.get() + at;
    if (Size() + n > Capacity() || IsShared()) Reallocate(Grown(Size() + n));
    Char* p = data_.get();
    std::memmove(p + at + n, p + at, static_cast<size_t>(Size() - at) * sizeof(Char));
    size_ += static_cast<std::uint32_t>(n);
    return p + at;
  }
  void Append(const Char* text, std::ptrdiff_t n) { Insert(Size(), text, n); }
  void Remove(std::ptrdiff_t from, std::ptrdiff_t n) {
    if (n == 0) return;
    if (IsShared()) Reallocate(Size());
    Char* p = data_.get();
    std::memmove(p + from, p + from + n, static_cast<size_t>(Size() - from - n) * sizeof(Char));
    size_ -= static_cast<std::uint32_t>(n);
  }
  // Keeps the first `n` characters, in an array of their size.
  void Truncate(std::ptrdiff_t n) {
    size_ = static_cast<std::uint32_t>(std::min(n, Size()));
    if (size_ == 0) {
      *this = TSharedChars();
    } else if (capacity_ != size_) {
      Reallocate(size_);
    }
  }

 private:
  bool IsShared() const { return data_ != nullptr && data_.use_count() > 1; }
  // Appending one character at a time costs a constant per character.
  std::ptrdiff_t Grown(std::ptrdiff_t n) const { return std::max(n, Size() + Size() / 2); }
  static void Copy(Char* to, const Char* from, std::ptrdiff_t n) {
    std::memcpy(to, from, static_cast<size_t>(n) * sizeof(Char));
  }
  void Allocate(std::ptrdiff_t n) {
    data_ = std::make_shared_for_overwrite<Char[]>(static_cast<size_t>(n));
    capacity_ = static_cast<std::uint32_t>(n);
  }
  void Reallocate(std::ptrdiff_t n) {
    std::shared_ptr<Char[]> old = std::move(data_);
    Allocate(n);
    if (size_ > 0) Copy(data_.get(), old.get(), Size());
  }

  std::shared_ptr<Char[]> data_;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};
