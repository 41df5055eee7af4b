// The host's string types: HostString holds 16-bit units, HostByteString 8-bit text in a named encoding.
// Both are immutable values that share their buffer between copies.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/interface.h"

namespace host {

// The runtime's numbers for the two text encodings that this host converts.
inline constexpr std::uint16_t kEncodingUtf8 = 76;
inline constexpr std::uint16_t kEncodingEucKr = 79;  // converted as CP949, a superset that also holds 똠 and 됬

// Conversion flags: with either standard set, a character that the target cannot express becomes "?"
// (a lone surrogate or an undecodable byte likewise); a conversion never fails for bad input.
inline constexpr std::uint32_t kStandardToBytesFlags = 0x4566;
inline constexpr std::uint32_t kStandardToUnicodeFlags = 0x333;

class HOST_API HostByteString {
 public:
  HostByteString() = default;
  explicit HostByteString(std::string_view bytes) : text_(std::make_shared<const std::string>(bytes)) {}

  const std::string& str() const { return text_ ? *text_ : Empty(); }
  const char* c_str() const { return str().c_str(); }
  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }
  bool operator==(const HostByteString& other) const { return str() == other.str(); }

 private:
  static const std::string& Empty();
  std::shared_ptr<const std::string> text_;
};

class HOST_API HostString {
 public:
  HostString() = default;
  explicit HostString(std::u16string_view units) : text_(std::make_shared<const std::u16string>(units)) {}
  // Decodes `bytes` from `encoding`; undecodable input becomes "?".
  HostString(std::string_view bytes, std::uint16_t encoding, std::uint32_t flags = kStandardToUnicodeFlags);
  // An ASCII literal, as the runtime's string constants.
  static HostString Ascii(std::string_view ascii);

  // Encodes into `encoding`; what the encoding cannot express becomes "?".
  HostByteString ToBytes(std::uint16_t encoding, std::uint32_t flags = kStandardToBytesFlags) const;
  std::string ToUtf8() const { return ToBytes(kEncodingUtf8).str(); }

  const std::u16string& str() const { return text_ ? *text_ : Empty(); }
  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }
  // Equal lengths first, then every unit: the runtime's exact comparison.
  bool operator==(const HostString& other) const { return str() == other.str(); }
  // Compares with 8-bit ASCII text unit by unit, exactly and case-sensitively.
  bool EqualsAscii(std::string_view ascii) const;
  HostString operator+(const HostString& other) const { return HostString(str() + other.str()); }

 private:
  static const std::u16string& Empty();
  std::shared_ptr<const std::u16string> text_;
};

}  // namespace host
