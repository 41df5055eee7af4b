#include "host/strings.h"

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <type_traits>
#include <vector>

namespace host {
namespace {

constexpr char kCp949[] = "CP949";
constexpr char kUtf8[] = "UTF-8";
constexpr char kUtf16[] = "UTF-16LE";

const char* IconvName(std::uint16_t encoding) {
  return encoding == kEncodingEucKr ? kCp949 : kUtf8;
}

// The conversion descriptors of one thread, opened once per direction: opening one costs more than a word's
// conversion. A descriptor is back in its initial state after every use.
class Converters {
 public:
  Converters() = default;
  Converters(const Converters&) = delete;
  Converters& operator=(const Converters&) = delete;
  ~Converters() {
    for (const Entry& e : entries_) iconv_close(e.cd);
  }
  iconv_t Get(const char* from, const char* to) {
    for (const Entry& e : entries_) {
      if (e.from == from && e.to == to) return e.cd;
    }
    iconv_t cd = iconv_open(to, from);
    if (cd != reinterpret_cast<iconv_t>(-1)) entries_.push_back({from, to, cd});
    return cd;
  }

 private:
  struct Entry {
    const char* from;  // the names are the literals of this file, so their addresses tell them apart
    const char* to;
    iconv_t cd;
  };
  std::vector<Entry> entries_;
};

// Converts with iconv, replacing every unit that cannot be converted (or decoded) by "?" in the target.
// `unit` is the width of one source unit, so that a bad unit is skipped whole.
std::string Convert(const char* from, const char* to, const char* data, std::size_t size, std::size_t unit,
                    std::string_view replacement) {
  thread_local Converters converters;
  std::string out;
  iconv_t cd = converters.Get(from, to);
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // The output grows in place; `used` is the part already written.
  std::size_t used = 0;
  out.resize(4 * size + 16);
  char* in = const_cast<char*>(data);
  std::size_t left = size;
  auto convert = [&](char** source, std::size_t* sourceLeft) {
    for (;;) {
      char* dst = out.data() + used;
      std::size_t room = out.size() - used;
      const std::size_t rc = iconv(cd, source, sourceLeft, &dst, &room);
      used = static_cast<std::size_t>(dst - out.data());
      if (rc != static_cast<std::size_t>(-1) || errno != E2BIG) return rc;
      out.resize(2 * out.size());
    }
  };
  while (left > 0) {
    if (convert(&in, &left) != static_cast<std::size_t>(-1)) break;
    // EILSEQ or EINVAL: one bad unit (or a truncated sequence at the end) becomes the replacement.
    out.resize(used);
    out.append(replacement);
    used = out.size();
    out.resize(used + 4 * left + 16);
    const std::size_t skip = std::min(unit, left);
    in += skip;
    left -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  convert(nullptr, nullptr);
  out.resize(used);
  return out;
}

// UTF-8 to UTF-16 without iconv for well-formed text: false (and `units` unspecified) at the first ill-formed
// sequence, which iconv then handles with its own rules for replacement.
bool DecodeUtf8(std::string_view bytes, std::u16string& units) {
  units.clear();
  units.reserve(bytes.size());
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const unsigned char* end = p + bytes.size();
  auto continuation = [&](std::size_t i) { return p + i < end && (p[i] & 0xC0) == 0x80; };
  while (p < end) {
    const unsigned lead = *p;
    if (lead < 0x80) {
      units.push_back(static_cast<char16_t>(lead));
      ++p;
      continue;
    }
    std::uint32_t code = 0;
    std::size_t length = 0;
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead < 0xE0) {
      code = lead & 0x1F;
      length = 2;
      least = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      code = lead & 0x0F;
      length = 3;
      least = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
      code = lead & 0x07;
      length = 4;
      least = 0x10000;
    } else {
      return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
      if (!continuation(i)) return false;
      code = code << 6 | (p[i] & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return false;
    if (code >= 0x10000) {
      code -= 0x10000;
      units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
      units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
    } else {
      units.push_back(static_cast<char16_t>(code));
    }
    p += length;
  }
  return true;
}

// UTF-16 to UTF-8 without iconv: false at the first unpaired surrogate, which iconv then replaces.
bool EncodeUtf8(std::u16string_view units, std::string& bytes) {
  bytes.clear();
  bytes.reserve(3 * units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::uint32_t code = units[i];
    if (code >= 0xD800 && code < 0xE000) {
      if (code >= 0xDC00 || i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] >= 0xE000) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00);
    }
    if (code < 0x80) {
      bytes.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      bytes.push_back(static_cast<char>(0xC0 | code >> 6));
      bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      bytes.push_back(static_cast<char>(0xE0 | code >> 12));
      bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      bytes.push_back(static_cast<char>(0xF0 | code >> 18));
      bytes.push_back(static_cast<char>(0x80 | (code >> 12 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
      bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return true;
}

// Whether every unit (bytes or UTF-16 units) is ASCII.
template <typename Text>
bool IsAscii(const Text& text) {
  for (auto u : text) {
    if (static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<decltype(u)>>(u)) >= 0x80) return false;
  }
  return true;
}

}  // namespace

const std::string& HostByteString::Empty() {
  static const std::string empty;
  return empty;
}

const std::u16string& HostString::Empty() {
  static const std::u16string empty;
  return empty;
}

HostString::HostString(std::string_view bytes, std::uint16_t encoding, std::uint32_t /*flags*/) {
  // UTF-8, and the ASCII part that code page 949 shares with it, decode without iconv.
  std::u16string units;
  if (encoding == kEncodingEucKr ? IsAscii(bytes) && DecodeUtf8(bytes, units) : DecodeUtf8(bytes, units)) {
    text_ = std::make_shared<const std::u16string>(std::move(units));
    return;
  }
  const std::string utf16 =
      Convert(IconvName(encoding), kUtf16, bytes.data(), bytes.size(), 1, std::string_view("?\0", 2));
  units.assign(utf16.size() / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(static_cast<unsigned char>(utf16[2 * i]) |
                                     static_cast<unsigned char>(utf16[2 * i + 1]) << 8);
  }
  text_ = std::make_shared<const std::u16string>(std::move(units));
}

HostString HostString::Ascii(std::string_view ascii) {
  return HostString(std::u16string(ascii.begin(), ascii.end()));
}

HostByteString HostString::ToBytes(std::uint16_t encoding, std::uint32_t /*flags*/) const {
  const std::u16string& units = str();
  std::string bytes;
  if (encoding == kEncodingEucKr ? IsAscii(units) && EncodeUtf8(units, bytes) : EncodeUtf8(units, bytes)) {
    return HostByteString(bytes);
  }
  if constexpr (std::endian::native == std::endian::little) {
    // The units in memory are already UTF-16LE.
    return HostByteString(
        Convert(kUtf16, IconvName(encoding), reinterpret_cast<const char*>(units.data()), 2 * units.size(), 2, "?"));
  }
  std::string utf16;
  utf16.reserve(2 * units.size());
  for (char16_t u : units) {
    utf16.push_back(static_cast<char>(u & 0xFF));
    utf16.push_back(static_cast<char>(u >> 8));
  }
  return HostByteString(Convert(kUtf16, IconvName(encoding), utf16.data(), utf16.size(), 2, "?"));
}

bool HostString::EqualsAscii(std::string_view ascii) const {
  const std::u16string& s = str();
  if (s.size() != ascii.size()) return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != static_cast<unsigned char>(ascii[i])) return false;
  }
  return true;
}

}  // namespace host
