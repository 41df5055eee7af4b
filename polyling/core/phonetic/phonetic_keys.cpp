// Phonetic codes, bins, compression and keys, and the key comparisons of the accent classes.
#include <cstdio>
#include <cstring>

#include "core/charset/code_pages.h"
#include "core/charset/languages.h"
#include "core/phonetic/phonetic_alphabet.h"

namespace pl {

namespace {

constexpr u8 kNoRule = 127;
constexpr u8 kStartMark = 'Y';
constexpr u8 kEndMark = 'Z';
constexpr u32 kWorkSize = 256;

// Output of bounded length: once it would overflow, it stays failed.
class CodeWriter {
 public:
  CodeWriter(u8* out, u32 capacity) : out_(out), capacity_(capacity) {}
  void Put(u8 b) {
    if (n_ + 1 >= capacity_) {
      failed_ = true;
      return;
    }
    out_[n_++] = b;
  }
  void Unit(u8 letter, u8 code) {
    Put(letter);
    Put(code);
  }
  bool failed() const { return failed_; }
  u32 Finish() {
    if (failed_) {
      out_[0] = 0;
      return 0;
    }
    out_[n_] = 0;
    return n_;
  }

 private:
  u8* out_;
  u32 capacity_;
  u32 n_ = 0;
  bool failed_ = false;
};

// The longest rule that matches the work string at p: its length and node, length 0 when none.
struct Match {
  u32 length = 0;
  u32 node = 0;
};

// The rule trie's arrays, read once per word rather than after every code byte written.
struct RuleTrie {
  const u8* base;
  const u8* check;
  const u8* value;
  u32 size;
};

// The next node is the base of the current one plus the letter's step, and is valid only when its
// check byte equals that step. The walk goes on past a match, so a longer rule wins, and a dead
// end falls back to the last match seen.
Match LongestRule(const u8* work, const RuleTrie& t) {
  Match best;
  if (t.size == 0) return best;
  u32 node = 0;
  for (u32 k = 0; work[k]; ++k) {
    const u32 base = t.base[node];
    if (base == 0) break;
    const u8 step = static_cast<u8>(work[k] - 'X');
    const u32 next = base + step;
    if (next >= t.size || t.check[next] != step) break;
    node = next;
    if (t.value[node] != kNoRule) best = {k + 1, node};
  }
  return best;
}

}  // namespace

// Frames the rule letters with the two marks and rewrites them from left to right, taking the
// longest rule at each place. A rule yields one marked letter, a replacement copied as it is, or
// one code per matched letter. Up to 253 letters fit before the separator; a longer word gives an
// empty code.
u32 phencode(const u8* word, u8* code, const phonhandle* ph) {
  u8 work[kWorkSize];
  u32 n = 0;
  work[n++] = kStartMark;
  const u8* p = word;
  for (; *p && *p != kUnitSeparator; ++p) {
    if (n + 2 >= kWorkSize) {
      code[0] = 0;
      return 0;
    }
    work[n++] = ph->ruleletters[*p];
  }
  work[n++] = kEndMark;
  work[n] = 0;

  CodeWriter out(code, kPhonCodeSize);
  const RuleTrie trie{ph->rules1, ph->rules2, ph->rules3, ph->w5};
  for (u32 at = 0; work[at] && work[at] != kEndMark && !out.failed();) {
    const Match m = ph->rulestarts[work[at]] ? LongestRule(work + at, trie) : Match{};
    if (m.length == 0) {
      if (work[at] != kStartMark) out.Unit(work[at], kUnitPlain);
      ++at;
      continue;
    }
    const u32 value = trie.value[m.node];
    if (value < ph->codebase) {
      u32 length = m.length;
      if (work[at] == kStartMark) {
        ++at;
        --length;
      }
      // In a version 2 file, value 5 on a doubled letter gives (letter, 21) and then (9, 11). Just
      // these letters are used up; the rest of a longer match goes through the rules again.
      out.Unit(work[at], static_cast<u8>(kUnitMark + value));
      if (work[at]) ++at;
      // A two-letter rule with a plain value is a doubled letter.
      if (length == 2 && work[at] && work[at] != kEndMark) {
        out.Unit(kUnitRepeat, kUnitPlain);
        ++at;
      }
      continue;
    }
    // Matches of two bytes count their offset from the start of rules4, the others from w6: with
    // codebase 16, value 20 means 4 or w6 + 4. An offset past the block leaves s null, and the
    // letters get plain codes.
    const u32 offset = value - ph->codebase + (m.length != 2 ? ph->w6 : 0);
    const u8* s = offset < ph->rules4size ? ph->rules4 + offset : nullptr;
    if (s && s[0] >= 'A') {
      for (; *s; ++s) out.Put(*s);
      at += m.length;
      continue;
    }
    // One code byte per matched letter.
    for (u32 k = 0; k < m.length; ++k) {
      const u8 c = work[at];
      const u8 mark = s && *s ? *s : u8{kUnitPlain};
      // Skipped without using up a code, so the first code of the string belongs to the first
      // letter.
      if (c == kStartMark) {
        ++at;
        continue;
      }
      if (s && *s) ++s;
      if (c == kEndMark) {
        // The end mark adds a code without a letter, so a code can have an odd length; phbinmap
        // and phcomp therefore stop when either byte of a unit is 0.
        out.Put(mark);
        break;
      }
      out.Unit(c, mark);
      ++at;
    }
  }
  if (*p == kUnitSeparator) {
    out.Unit(kUnitSeparator, kUnitPlain);
    for (const u8* q = p + 1; *q; ++q) out.Put(*q);
  }
  return out.Finish();
}

void phbinmap(const u8* code, u8* out, const phonhandle* ph) {
  const u32 language = ph->head.language;
  static constexpr bool kReencode[40] = {false, false, false, true, true, true,  false, true, true,
                                         true,  true,  true,  true, true, false, true,  true, true};
  u8 again[kPhonCodeSize];
  // For these languages the word is rebuilt from its letters without accents and encoded again, so
  // the bin comes from the unaccented spelling.
  if (language < 40 && kReencode[language]) {
    const u8* unacc = t_unacc(static_cast<i32>(language));
    u8 word[kWorkSize];
    u32 n = 0;
    u8 previous = 0;
    for (const u8* u = code; u[0] && u[0] != kUnitSeparator && n + 1 < kWorkSize; u += 2) {
      u8 letter = u[0];
      if (letter == kUnitRepeat) letter = previous;
      if (u[0] != kUnitPlain && letter) {
        word[n++] = unacc[letter];
        previous = letter;
      }
      if (!u[1]) break;
    }
    word[n] = 0;
    phencode(word, again, ph);
    code = again;
  }
  const bool german = language == PL_LANG_GERMAN || language == PL_LANG_GERMAN2;
  u32 n = 0;
  u8 last_mark = kUnitMark;
  u8 last_letter = 0;
  for (const u8* u = code; u[0] && u[0] != kUnitSeparator && u[1]; u += 2) {
    if (u[0] != kUnitPlain && u[0] != kUnitRepeat) last_letter = u[0];
    const u8 m = u[1];
    if (m < 17 || m > 31) continue;
    // 25 is written every time and leaves last_mark alone: outside German, 18 25 18 gives 18 25.
    // The silent marks 24, 30 and 31 do change it, so 18 24 18 gives 18 18.
    if (m == 25) {
      out[n++] = m;
      continue;
    }
    if (m == last_mark) continue;
    last_mark = m;
    if (m == 24 || m == 30 || m == 31) continue;
    out[n++] = german ? last_letter : m;
  }
  out[n] = 0;
}

namespace {

// Whether string a sorts below string b, byte by byte (the code strings are short: no library call).
bool Below(const u8* a, const u8* b) {
  for (; *a == *b; ++a, ++b)
    if (*a == 0) return false;
  return *a < *b;
}

}  // namespace

// Finds the last code string that does not sort above the mapped one, or string 0 when all do; the
// strings must be in ascending order.
void phbinsearch(const u8* mapped, u8 bin[3], const phonhandle* ph) {
  u32 lo = 0;
  u32 hi = ph->w0 - 1;
  // The prefixes decide where they differ; equal ones without a NUL leave the rest to the strings.
  const std::uint64_t prefix = phprefix(mapped);
  while (lo < hi) {
    // Rounding up is needed because lo can be set to mid: with lo 3 and hi 4, rounding down would
    // give 3 again and the loop would not end.
    const u32 mid = (lo + hi + 1) / 2;
    const std::uint64_t stored = ph->codeprefixes[mid];
    // Equal prefixes with a nonzero last byte prove that both strings have at least eight bytes,
    // so + 8 stays inside them. A zero last byte means equal strings.
    const bool below =
        prefix != stored ? prefix < stored : (stored & 0xFF) != 0 && Below(mapped + 8, ph->codestrings[mid] + 8);
    if (below)
      hi = mid - 1;
    else
      lo = mid;
  }
  const u32 d = ph->w3 ? ph->w3 : ph->w1;
  // With w2 = 5, d = 30 and lo = 64 the bin is 5 + 2 = 7 and 5 + 4 = 9.
  bin[0] = static_cast<u8>(ph->w2 + lo / d);
  bin[1] = static_cast<u8>(ph->w2 + lo % d);
  bin[2] = 0;
}

void phbin(const u8* code, u8 bin[3], const phonhandle* ph) {
  u8 mapped[kPhonCodeSize];
  phbinmap(code, mapped, ph);
  phbinsearch(mapped, bin, ph);
}

// Works in place because two bytes are read for each one written, so out stays behind u. A single
// byte at the end is dropped; a raw tail is moved down unchanged.
void phcomp(u8* code, const phonhandle* ph) {
  u8* out = code;
  const u8* u = code;
  while (u[0] && u[1]) {
    const u8 letter = u[0];
    const u8 mark = u[1];
    u += 2;
    if (mark < 32) {
      *out++ = ph->pairindex[letter][mark];
    } else {
      u8 index = static_cast<u8>(ph->w4);
      for (u32 i = 0; i < ph->w1; ++i) {
        if (ph->pairs[2 * i] == letter && ph->pairs[2 * i + 1] == mark) {
          index = static_cast<u8>(i);
          break;
        }
      }
      *out++ = index;
    }
    if (letter == kUnitSeparator) {
      while ((*out++ = *u++) != 0) {
      }
      return;
    }
  }
  *out = 0;
}

u32 phfull(const u8* word, u8* key, u32 fixedbin, const phonhandle* ph) {
  u8 code[kPhonCodeSize];
  if (phencode(word, code, ph) == 0 && word[0]) {
    key[0] = 0;
    return 0;
  }
  u8 bin[3];
  if (fixedbin) {
    bin[0] = bin[1] = static_cast<u8>(ph->w2);
  } else {
    // Must come before phcomp, which overwrites the units that the bin is computed from.
    phbin(code, bin, ph);
  }
  phcomp(code, ph);
  const u32 length = static_cast<u32>(std::strlen(reinterpret_cast<const char*>(code)));
  // Units shrink to half, at most 511 bytes, but a raw tail does not, so the code can still
  // outgrow the 520-byte key.
  if (length + 3 > kPhonKeySize) {
    key[0] = 0;
    return 0;
  }
  key[0] = bin[0];
  key[1] = bin[1];
  std::memcpy(key + 2, code, length + 1);
  return length + 2;
}

// Gives back the letters without their codes. Fill units and bytes without a pair are dropped, and
// a repeat unit writes the last letter again.
void unphfull(const u8* key, u8* out, const phonhandle* ph) {
  if (!key[0] || !key[1]) {
    out[0] = 0;
    return;
  }
  u8 last = 0;
  for (const u8* b = key + 2; *b; ++b) {
    const u8* pair = phpair(*b, ph);
    if (!pair) continue;
    const u8 letter = pair[0];
    if (letter == kUnitPlain) continue;
    if (letter == kUnitRepeat) {
      if (last) *out++ = last;
      continue;
    }
    *out++ = letter;
    last = letter;
    if (letter == kUnitSeparator) {
      for (const u8* r = b + 1; (*out++ = *r++) != 0;) {
      }
      return;
    }
  }
  *out = 0;
}

namespace {

// Key comparison with accent tolerance. The first code bytes and the rest follow different rules; a
// tolerated difference counts as equal and marks the comparison as tolerant.
struct KeyCompare {
  const phonhandle* ph;
  const u8* attr;
  const u8* un;
  u32 flags;
  bool dutch;
  bool tolerant = false;

  u8 Letter(u8 x) const {
    const u8* pair = phpair(x, ph);
    return pair ? pair[0] : 0;
  }
  bool Tolerant(u8 c) const { return attr[c] & kAttrAccentTolerant; }
  bool Optional(u8 c) const { return attr[c] & kAttrOptionalAccent; }

  // The first code bytes: is a difference tolerated?
  bool FirstTolerated(u8 p, u8 q) const {
    // p is the query's letter, q the stored one. Without dutch, a tolerant q is matched by its
    // unaccented form, not the other way round. p and q can be equal here, as differing bytes may
    // hold one letter with two codes.
    if (!dutch) return Tolerant(q) ? p == un[q] : p == q;
    if (p >= 128) return p == q || (Optional(p) && un[p] == q);
    if (flags & 2) return Tolerant(q) ? p == un[q] : p == q;
    return p == q;
  }
  bool LaterTolerated(u8 p, u8 q) const {
    if (!dutch) return p == q || (Tolerant(q) && p == un[q]);
    if (p >= 128) return p == q || (Optional(p) && un[p] == q);
    return (flags & 3) == 3 && Tolerant(q) && p == un[q];
  }
  i32 End(u8 x, u8 y) const {
    // After a tolerant step the result says only match or no match; before one, its sign orders
    // the keys.
    if (!tolerant) return i32{x} - i32{y};
    return x == y ? 0 : 1;
  }
  // Raw letters of special forms compare exactly.
  i32 Exact(const u8* a, const u8* b) const {
    for (; *a == *b; ++a, ++b) {
      if (!*a) return 0;
    }
    return End(*a, *b);
  }

  i32 Run(const u8* a, const u8* b) {
    if (a[0] != b[0]) return i32{a[0]} - i32{b[0]};
    if (a[1] != b[1]) return i32{a[1]} - i32{b[1]};
    if (!a[0]) return 0;
    a += 2;
    b += 2;
    if (!a[0] || !b[0]) return End(a[0], b[0]);
    if (a[0] == kKeyRawStart || b[0] == kKeyRawStart) return Exact(a, b);
    {
      const u8 x = a[0];
      const u8 y = b[0];
      const u8 p = Letter(x);
      const u8 q = Letter(y);
      if (x == y) {
        // Equal bytes can set tolerant too, so a later mismatch of 30 against 40 gives 1 and not
        // -10.
        if (p < 128 && Tolerant(p) && (!dutch || (flags & 2))) tolerant = true;
      } else if (p && q && FirstTolerated(p, q)) {
        tolerant = true;
      } else {
        return i32{x} - i32{y};
      }
    }
    // Without dutch, low flag bits of exactly 2 allow a difference in the first byte only.
    const bool exact = !dutch && (flags & 3) == 2;
    u8 previous = a[0];
    for (u32 i = 1;; ++i) {
      u8 x = a[i];
      const u8 y = b[i];
      if (x == kKeyRawStart || y == kKeyRawStart) return Exact(a + i, b + i);
      if (x == kKeyRepeatLast) x = previous;
      previous = x;
      if (!x || !y) return End(x, y);
      const u8 p = Letter(x);
      const u8 q = Letter(y);
      if (x == y) {
        if (p < 128 && Tolerant(p) && (!dutch || (flags & 3) == 3)) tolerant = true;
        continue;
      }
      if (exact || !p || !q || !LaterTolerated(p, q)) return End(x, y);
      tolerant = true;
    }
  }
};

i32 CompareKeys(const u8* query, u32 flags, const u8* stored, const phonhandle* ph, bool dutch) {
  const u8* attr = lang_cty(ph->head.language);
  const u8* un = t_unacc(ph->head.language);
  if (!attr || !un) return std::strcmp(reinterpret_cast<const char*>(query), reinterpret_cast<const char*>(stored));
  KeyCompare compare{ph, attr, un, flags, dutch};
  return compare.Run(query, stored);
}

}  // namespace

i32 phfrn(const u8* querykey, u32 flags, const u8* storedkey, const phonhandle* ph) {
  return CompareKeys(querykey, flags, storedkey, ph, false);
}

i32 phdut(const u8* querykey, u32 flags, const u8* storedkey, const phonhandle* ph) {
  return CompareKeys(querykey, flags, storedkey, ph, true);
}

// Writes up to ten bytes for one code byte, as for the repeat unit, and knows no buffer size: out
// needs room for 10 * length + 1.
void phdumpcode(u8* out, const u8* code, i32 language) {
  u8 letter[2] = {0, 0};
  u8 ascii[8];
  for (const u8* u = code; *u; ++u) {
    const u8 c = *u;
    char* o = reinterpret_cast<char*>(out);
    if (c == kUnitPlain) {
      out += std::sprintf(o, "<E_FILL>");
    } else if (c == kUnitRepeat) {
      out += std::sprintf(o, "<E_REPEAT>");
    } else if (c >= 128) {
      letter[0] = c;
      if (to_ascii(ascii, letter, language) == 0 && ascii[0] && ascii[0] < 128) {
        out += std::sprintf(o, "%s", reinterpret_cast<const char*>(ascii));
      } else {
        out += std::sprintf(o, "\\x%02X", c);
      }
    } else if (c >= 32 && c < 127) {
      *out++ = c;
    } else {
      out += std::sprintf(o, "\\x%02X", c);
    }
  }
  *out = 0;
}

// start must not lie past the NUL. n bytes take 3 * n characters with the NUL, so "0A FF" needs
// six.
void phdumphex(const u8* s, i32 start, u8* out) {
  char* o = reinterpret_cast<char*>(out);
  *o = 0;
  for (const u8* p = s + start; *p; ++p) o += std::sprintf(o, p == s + start ? "%02X" : " %02X", *p);
}

}  // namespace pl
