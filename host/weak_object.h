// The implementation helpers: a reference count for objects that implement several interfaces.
#pragma once

#include <atomic>
#include <string>
#include <typeinfo>
#include <vector>

#include "host/interface.h"

namespace host {

// The runtime's weak object: a reference count, and the identity that weak references point at.
// The object deletes itself when the last reference goes.
class HOST_API WeakObject : public virtual XInterface {
 public:
  void acquire() noexcept override { count_.fetch_add(1, std::memory_order_relaxed); }
  void release() noexcept override {
    if (count_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  // An adapter through which a weak reference reaches the object; this runtime has no weak references,
  // so the object is its own adapter for as long as it lives.
  Reference<XInterface> queryAdapter() { return Reference<XInterface>(this); }
  std::int32_t ReferenceCount() const noexcept { return count_.load(std::memory_order_relaxed); }

 protected:
  ~WeakObject() override = default;

 private:
  std::atomic<std::int32_t> count_{0};
};

// Implements six interfaces on one weak object; `getTypes` names them, `getImplementationId` tells
// classes apart.
template <class I1, class I2, class I3, class I4, class I5, class I6>
class WeakImplHelper6 : public WeakObject, public I1, public I2, public I3, public I4, public I5, public I6 {
 public:
  std::vector<std::string> getTypes() const {
    return {typeid(I1).name(), typeid(I2).name(), typeid(I3).name(),
            typeid(I4).name(), typeid(I5).name(), typeid(I6).name()};
  }
  const void* getImplementationId() const { return &typeid(*this); }

  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }
};

}  // namespace host
