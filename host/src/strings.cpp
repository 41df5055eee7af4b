#include "host/strings.h"

#include <iconv.h>

#include <cerrno>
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
  std::vector<char> buffer(4 * size + 16);
  char* in = const_cast<char*>(data);
  std::size_t left = size;
  while (left > 0) {
    char* dst = buffer.data();
    std::size_t room = buffer.size();
    const std::size_t rc = iconv(cd, &in, &left, &dst, &room);
    out.append(buffer.data(), dst);
    if (rc != static_cast<std::size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // EILSEQ or EINVAL: one bad unit (or a truncated sequence at the end) becomes the replacement.
    out.append(replacement);
    const std::size_t skip = std::min(unit, left);
    in += skip;
    left -= skip;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  char* dst = buffer.data();
  std::size_t room = buffer.size();
  iconv(cd, nullptr, nullptr, &dst, &room);
  out.append(buffer.data(), dst);
  return out;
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
  const std::string utf16 =
      Convert(IconvName(encoding), kUtf16, bytes.data(), bytes.size(), 1, std::string_view("?\0", 2));
  std::u16string units(utf16.size() / 2, u'\0');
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
  std::string utf16;
  utf16.reserve(2 * size());
  for (char16_t u : str()) {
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
