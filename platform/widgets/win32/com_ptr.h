// One counted reference to a COM object, given back when it goes. Needs no system header: the
// object's own AddRef and Release do the counting.
#pragma once

#include <utility>

template <class T>
class TComPtr {
 public:
  TComPtr() = default;
  // Takes over a reference the caller already holds (as a call's out parameter gives one).
  static TComPtr Adopt(T* object) {
    TComPtr p;
    p.object_ = object;
    return p;
  }
  // Adds a reference of its own.
  static TComPtr Share(T* object) {
    if (object != nullptr) object->AddRef();
    return Adopt(object);
  }
  TComPtr(const TComPtr& other) : object_(other.object_) {
    if (object_ != nullptr) object_->AddRef();
  }
  TComPtr(TComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  TComPtr& operator=(TComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~TComPtr() { Reset(); }

  void Reset() {
    if (T* object = std::exchange(object_, nullptr)) object->Release();
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // For a call that gives a new reference through an out parameter: the old one goes first.
  T** Receive() {
    Reset();
    return &object_;
  }
  // Hands the reference to the caller (an out parameter of ours).
  T* Detach() { return std::exchange(object_, nullptr); }

 private:
  T* object_ = nullptr;
};
