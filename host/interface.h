// The component model's base: reference-counted interfaces and the smart reference that holds them.
//
// Interfaces derive virtually from XInterface, so an object that implements several of them has one
// reference count and one identity. Asking an object for another interface is a checked cast.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

#define HOST_API __attribute__((visibility("default")))

namespace host {

class HOST_API XInterface {
 public:
  virtual void acquire() noexcept = 0;
  virtual void release() noexcept = 0;

 protected:
  virtual ~XInterface() = default;
};

// Marks a constructor argument: take over a reference that the callee already acquired.
enum NoAcquire { kNoAcquire };
// Marks a constructor argument: query the source for the interface; empty when it lacks it.
enum Query { kQuery };

// Holds one reference to an interface; empty when it holds none.
template <class T>
class Reference {
 public:
  Reference() = default;
  Reference(T* p) : p_(p) {  // NOLINT(google-explicit-constructor): references convert like pointers
    if (p_) p_->acquire();
  }
  Reference(T* p, NoAcquire) : p_(p) {}
  template <class U>
  Reference(const Reference<U>& other, Query) : Reference(dynamic_cast<T*>(other.get())) {}
  Reference(const Reference& other) : Reference(other.p_) {}
  Reference(Reference&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  template <class U>
  Reference(const Reference<U>& other) : Reference(static_cast<T*>(other.get())) {}  // NOLINT: upcast
  ~Reference() { clear(); }

  Reference& operator=(Reference other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }

  void clear() noexcept {
    if (T* p = std::exchange(p_, nullptr)) p->release();
  }
  // Gives the reference up without releasing it; the caller owns one count.
  T* detach() noexcept { return std::exchange(p_, nullptr); }

  T* get() const noexcept { return p_; }
  T* operator->() const noexcept { return p_; }
  T& operator*() const noexcept { return *p_; }
  bool is() const noexcept { return p_ != nullptr; }
  explicit operator bool() const noexcept { return is(); }

 private:
  T* p_ = nullptr;
};

// Two references name the same object when their interfaces share one XInterface base.
template <class A, class B>
bool SameObject(const Reference<A>& a, const Reference<B>& b) {
  return static_cast<XInterface*>(a.get()) == static_cast<XInterface*>(b.get());
}

}  // namespace host
