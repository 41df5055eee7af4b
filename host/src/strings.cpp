#include "host/strings.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace host {
namespace {

const char* IconvName(std::uint16_t encoding) {
  return encoding == kEncodingEucKr ? "CP949" : "UTF-8";
}

// Converts with iconv, replacing every unit that cannot be converted (or decoded) by "?" in the target.
// `unit` is the width of one source unit, so that a bad unit is skipped whole.
std::string Convert(const char* from, const char* to, const char* data, std::size_t size, std::size_t unit,
                    std::string_view replacement) {
  std::string out;
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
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
  iconv_close(cd);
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
      Convert(IconvName(encoding), "UTF-16LE", bytes.data(), bytes.size(), 1, std::string_view("?\0", 2));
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
  return HostByteString(Convert("UTF-16LE", IconvName(encoding), utf16.data(), utf16.size(), 2, "?"));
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
