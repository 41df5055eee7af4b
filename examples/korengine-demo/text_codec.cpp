/*
 * Both directions share one iconv loop, strict towards the engine and lenient on the way back.
 */
#include "text_codec.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace {

// Converts `in` from one code to another; `lenient` replaces what does not convert by '?'.
std::optional<std::string> Convert(const char* to, const char* from, const std::string& in, bool lenient) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  std::vector<char> buffer(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t left = in.size();
  bool ok = true;
  while (left > 0) {
    char* dst = buffer.data();
    size_t room = buffer.size();
    const size_t done = iconv(cd, &src, &left, &dst, &room);
    out.append(buffer.data(), static_cast<size_t>(dst - buffer.data()));
    if (done != static_cast<size_t>(-1)) continue;
    // iconv has moved src and left past what it converted, so the next round resumes there with
    // the buffer free again.
    if (errno == E2BIG) continue;
    if (!lenient) {
      ok = false;
      break;
    }
    // Skips a single byte per '?', so an ASCII byte after a bad lead byte still gets converted.
    out.push_back('?');
    ++src;
    --left;
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::string> ToEucKr(const std::string& utf8) {
  return Convert("CP949", "UTF-8", utf8, false);
}

std::string FromEucKr(const std::string& euckr) {
  // Lenient conversion yields nothing only when iconv_open fails; the text is then empty.
  return Convert("UTF-8", "CP949", euckr, true).value_or(std::string());
}
