/*
 * Measures how alike a query word and a candidate sound, with 65535 as the top score. Codes are
 * strings of two-byte pairs, a first byte and a mark, and both sides go through the same unit
 * builder so that their unit lists can be compared. phoncorrprep must fill the phonquery before
 * phoncorr is called; phoncorr then expands one candidate, drops it at the first check it fails,
 * and computes the weighted score last. The phonquery carries state from one candidate to the
 * next, because the sink's answers move the threshold.
 */
#include "core/phonetic/phonetic_scoring.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace pl {

namespace {

// Fractions of 65536: 0xA400 is about 0.64 and 0x8000 is one half. Query words of six bytes or
// more must meet the stricter one.
constexpr u32 kThresholdA = 0xA400;
constexpr u32 kThresholdB = 0x8000;
// The letter stage looks at this many bytes of each code.
constexpr i32 kLetterStageLength = 22;

bool Unmarked(u8 m) {
  return m == 24 || m == 30 || m == 31;
}

u32 Triangle(u32 k) {
  return k * (k + 1) / 2;
}

u32 Distance(u32 a, u32 b) {
  return a > b ? a - b : b - a;
}

}  // namespace

// Walks the pairs up to a NUL, a separator or a pair cut short. A pair can give its first byte, a
// unit from 256 to 511 for the step from the previous mark, and the mark itself. From mark 16 to
// mark 18 the step is 256 + 16 * 2 + 0 = 288.
u32 phoncorrunits(const u8* code, u16* units, u32* marks, u32* changes, u32 markmode) {
  u32 n = 0;
  u32 previous = 16;
  u32 last = 16;
  *marks = 0;
  *changes = 0;
  auto add = [&](u32 unit) {
    // The last slot stays free for the closing zero.
    if (n + 1 < kMaxUnits) units[n++] = static_cast<u16>(unit);
  };
  for (const u8* u = code; u[0] && u[0] != kUnitSeparator && u[1]; u += 2) {
    const u8 c = u[0];
    const u8 m = u[1];
    if (c != kUnitPlain) add(c);
    if (m < 16 || m > 31) continue;
    ++*marks;
    if (m == 16 || m == 25) {
      add(m);
      ++*changes;
    } else if (m == last) {
      // Takes back the count made above, so repeating one of these marks adds nothing to marks.
      if (Unmarked(m)) --*marks;
    } else {
      if (markmode == 1) {
        ++*changes;
        add(256 + 16 * (m - 16) + (previous - 16));
        previous = m;
      } else if (!Unmarked(m)) {
        ++*changes;
        // Unmarked marks set last but not previous here, so 18, 24, 18 counts a second change for
        // the last mark but adds no new step unit.
        if (m != previous) {
          add(256 + 16 * (m - 16) + (previous - 16));
          previous = m;
        }
      }
      last = m;
      add(m);
    }
  }
  units[n] = 0;
  return n;
}

u32 phthetachars(const u8* a, const u8* b, i32 lena, i32 lenb) {
  const u8* s = a;
  const u8* t = b;
  i32 ls = lena;
  i32 lt = lenb;
  if (ls > lt) {
    std::swap(s, t);
    std::swap(ls, lt);
  }
  const u32 m = static_cast<u32>(std::clamp(ls, 0, kLetterStageLength));
  const u32 n = static_cast<u32>(std::clamp(lt, 0, kLetterStageLength));
  int balance[256] = {};
  // The extra front bytes of the longer string go in first, which aligns the two at their ends. A
  // positive balance is a surplus from s, a negative one a surplus from t; a hit is a byte that
  // uses up the other side's surplus.
  for (u32 j = 0; j < n - m; ++j) --balance[t[j]];
  u32 hits = 0;
  u32 sum = 0;
  for (u32 i = 0; i < m; ++i) {
    if (++balance[s[i]] <= 0) ++hits;
    if (--balance[t[n - m + i]] >= 0) ++hits;
    sum += hits;
  }
  const u32 w = Triangle(m) + Triangle(n);
  // Only equal strings, two empty ones included, get here. For "ab" and "ac" sum is 2 and w is 6,
  // which gives 34 * 65536 / 36 = 61895.
  if (2 * sum == w) return 65535;
  return static_cast<u32>((std::uint64_t{2 * sum + 30} * 65536) / (w + 30));
}

u32 phtheta(const u16* a, const u16* b, i32 lena, i32 lenb, const u8* prefixweights, const u8* suffixweights) {
  const u16* s = a;
  const u16* t = b;
  i32 ls = lena < 0 ? 0 : lena;
  i32 lt = lenb < 0 ? 0 : lenb;
  if (ls > lt) {
    std::swap(s, t);
    std::swap(ls, lt);
  }
  const u32 m = static_cast<u32>(ls);
  const u32 n = static_cast<u32>(lt);
  static_assert(kMaxUnits >= 512);
  int balance[512] = {};
  std::uint64_t total = 0;
  std::uint64_t matched = 0;
  // Front pass.
  std::uint64_t run = 0;
  std::uint64_t matched_run = 0;
  for (u32 j = 0; j < n - m; ++j) {
    const u32 u = t[j] & 511;
    --balance[u];
    run += prefixweights[u];
    total += run;
  }
  for (u32 i = 0; i < m; ++i) {
    const u32 x = s[i] & 511;
    run += prefixweights[x];
    if (++balance[x] <= 0) matched_run += prefixweights[x];
    const u32 y = t[n - m + i] & 511;
    run += prefixweights[y];
    if (--balance[y] >= 0) matched_run += prefixweights[y];
    total += run;
    matched += matched_run;
  }
  // With less than half of the weight matched from the front, the back pass is skipped.
  if (total > 4 * matched) return 0;
  // Back pass.
  for (u32 i = 0; i < m; ++i) balance[s[i] & 511] = 0;
  // Units found only in t keep their negative balance. They cannot add a match, since only s
  // raises a balance.
  run = 0;
  matched_run = 0;
  for (u32 j = n; j-- > m;) {
    const u32 u = t[j] & 511;
    --balance[u];
    run += suffixweights[u];
    total += run;
  }
  for (u32 i = m; i-- > 0;) {
    const u32 x = s[i] & 511;
    run += suffixweights[x];
    if (++balance[x] <= 0) matched_run += suffixweights[x];
    const u32 y = t[i] & 511;
    run += suffixweights[y];
    if (--balance[y] >= 0) matched_run += suffixweights[y];
    total += run;
    matched += matched_run;
  }
  // This also catches a zero total, from empty lists or zero weights, before the division.
  if (2 * matched == total) return 65535;
  // Wide arithmetic: long words with heavy weights overflow 32 bits here.
  const std::uint64_t score = (matched * 131072) / total;
  return score > 65535 ? 65535 : static_cast<u32>(score);
}

void phoncorrprep(const u8* word, u32 fixedbin, const phonhandle* ph, pl_sink_fn sink, void* arg, phonquery* q,
                  u8 bin[3]) {
  const u32 language = ph->head.language;
  q->markmode = language == PL_LANG_GERMAN || language == PL_LANG_GERMAN2 || language == PL_LANG_RUSSIAN;
  phencode(word, q->code, ph);
  if (fixedbin) {
    bin[0] = bin[1] = static_cast<u8>(ph->w2);
    bin[2] = 0;
  } else {
    phbin(q->code, bin, ph);
  }
  q->codelength = static_cast<u32>(std::strlen(reinterpret_cast<const char*>(q->code)));
  q->nunits = phoncorrunits(q->code, q->units, &q->marks, &q->changes, q->markmode);
  const bool long_word = std::strlen(reinterpret_cast<const char*>(word)) >= 6;
  q->prefixweights = long_word ? ph->prefixa : ph->prefixb;
  q->suffixweights = long_word ? ph->suffixa : ph->suffixb;
  q->initialthreshold = q->threshold = long_word ? kThresholdA : kThresholdB;
  // q points into tables reached through ph, so these must stay valid as long as q is used.
  q->pairs = ph->pairs;
  q->npairs = ph->w1;
  q->sink = sink;
  q->arg = arg;
}

int phoncorr(const u8* candidate, const u8* infos, phonquery* q) {
  u8 code[kPhonCodeSize];
  u32 length = 0;
  const u8* raw = nullptr;
  for (const u8* c = candidate; *c; ++c) {
    if (*c == kKeyRawStart) {
      raw = c + 1;
      break;
    }
    // A byte without a pair, or a code longer than any query's, cannot be near the query.
    if (*c >= q->npairs || length + 3 > kPhonCodeSize) return kPhonRejectLength;
    code[length++] = q->pairs[2 * *c];
    code[length++] = q->pairs[2 * *c + 1];
  }
  code[length] = 0;
  if (raw && (infos[0] & 16)) {
    const u8* r = raw;
    // Raw letter k belongs to pair k, so r advances even when a pair is left as it is.
    for (u32 i = 0; i < length && *r; i += 2, ++r) {
      if (code[i] == kUnitPlain && code[i + 1] == kUnitPlain) code[i] = *r;
    }
  }
  if (Distance(length, q->codelength) > 6) return kPhonRejectLength;
  // Uses the starting threshold, not the one the sink may have raised; that one applies to the
  // final score.
  if (phthetachars(q->code, code, static_cast<i32>(q->codelength), static_cast<i32>(length)) < q->initialthreshold)
    return kPhonRejectLetters;
  u16 units[kMaxUnits];
  u32 marks = 0;
  u32 changes = 0;
  const u32 nunits = phoncorrunits(code, units, &marks, &changes, q->markmode);
  if (Distance(marks, q->marks) > 2) return kPhonRejectMarks;
  if (Distance(changes, q->changes) > 1) return kPhonRejectChanges;
  if (Distance(nunits, q->nunits) > 6) return kPhonRejectUnits;
  const u32 score = phtheta(q->units, units, static_cast<i32>(q->nunits), static_cast<i32>(nunits), q->prefixweights,
                            q->suffixweights);
  if (score < q->threshold) return kPhonRejectScore;
  u8 text[kPhonCodeSize];
  if (raw) {
    std::strncpy(reinterpret_cast<char*>(text), reinterpret_cast<const char*>(raw), sizeof text - 1);
    text[sizeof text - 1] = 0;
  } else {
    u32 n = 0;
    u8 previous = 0;
    for (u32 i = 0; i < length; i += 2) {
      u8 letter = code[i];
      if (letter == kUnitPlain) continue;
      if (letter == kUnitRepeat) letter = previous;
      if (letter) text[n++] = letter;
      previous = letter;
    }
    text[n] = 0;
  }
  // The sink is called once per info byte. A nonzero answer becomes the new threshold, which can
  // end this loop and also binds later candidates; zero restores the starting one.
  for (const u8* info = infos; *info && score >= q->threshold; ++info) {
    const u32 next = q->sink(reinterpret_cast<const char*>(text), *info, score, q->arg);
    q->threshold = next ? next : q->initialthreshold;
  }
  return kPhonAccepted;
}

}  // namespace pl
