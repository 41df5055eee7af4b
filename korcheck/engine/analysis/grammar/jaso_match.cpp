#include "analysis/grammar/jaso_match.h"

#include "base/support/strings.h"

namespace hg_grammar {

bool EndsWith(const HGByte* s, const HGByte* suffix) {
  if (!s || !suffix) return false;
  const int n = HGStrLen(s);
  const int m = HGStrLen(suffix);
  if (n < m) return false;
  for (int i = 0; i < m; ++i)
    if (s[n - m + i] != suffix[i]) return false;
  return true;
}

bool Equals(const HGByte* s, const HGByte* t) {
  return s && t && HGStrCmp(s, t) == 0;
}

bool EndsInHangul(const HGByte* s) {
  if (!s) return false;
  bool jamo = false;
  for (int i = 0; s[i];) {
    if (s[i] == 0xE0) {
      // An escaped character: its two code bytes may hold any value, the terminator aside.
      jamo = false;
      i += s[i + 1] ? (s[i + 2] ? 3 : 2) : 1;
    } else {
      jamo = s[i] >= 0x80;
      ++i;
    }
  }
  return jamo;
}

}  // namespace hg_grammar
