// Value types of the component model: sequences, Any, exceptions, events and property values.
#pragma once

#include <cstdint>
#include <new>
#include <variant>
#include <vector>

#include "host/interface.h"
#include "host/strings.h"

namespace host {

template <class T>
using Sequence = std::vector<T>;

// One value of a few kinds: nothing, a flag, a number, a string or an interface reference.
class HOST_API Any {
 public:
  Any() = default;
  Any(bool value) : value_(value) {}                   // NOLINT(google-explicit-constructor)
  Any(std::int32_t value) : value_(value) {}           // NOLINT(google-explicit-constructor)
  Any(HostString value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  template <class T>
  Any(const Reference<T>& ref) : value_(Reference<XInterface>(ref)) {}  // NOLINT(google-explicit-constructor)

  bool hasValue() const { return !std::holds_alternative<std::monostate>(value_); }
  template <class T>
  const T* get() const {
    return std::get_if<T>(&value_);
  }
  // The held interface asked for T; empty when the value is no reference or the object lacks T.
  template <class T>
  Reference<T> query() const {
    const auto* ref = std::get_if<Reference<XInterface>>(&value_);
    return ref ? Reference<T>(*ref, kQuery) : Reference<T>();
  }

 private:
  std::variant<std::monostate, bool, std::int32_t, HostString, Reference<XInterface>> value_;
};

struct HOST_API Exception {
  HostString Message;
  Reference<XInterface> Context;
  virtual ~Exception() = default;
};
struct HOST_API RuntimeException : Exception {};
struct HOST_API IllegalArgumentException : Exception {};
struct HOST_API InvalidRegistryException : Exception {};
struct HOST_API ContentCreationException : Exception {};
// The runtime's out-of-memory exception is the standard one.
using OutOfMemory = std::bad_alloc;

struct HOST_API EventObject {
  Reference<XInterface> Source;
};

struct HOST_API PropertyValue {
  HostString Name;
  Any Value;
};

struct HOST_API Locale {
  HostString Language;
  HostString Country;
  HostString Variant;
};

// Language, country and variant each compared exactly, as 16-bit strings.
inline bool LocaleEquals(const Locale& a, const Locale& b) {
  return a.Language == b.Language && a.Country == b.Country && a.Variant == b.Variant;
}

}  // namespace host
