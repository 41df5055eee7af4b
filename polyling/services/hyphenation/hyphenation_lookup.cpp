// The break points of one word: word preparation, the pattern and exception passes and the finish.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/base/byte_reader.h"
#include "core/base/os_layer.h"
#include "core/charset/languages.h"
#include "core/verify/search_path.h"
#include "services/hyphenation/hyphenation.h"

namespace pl {

// Bounds must ascend within a group, since the scan stops at the first one above c2. With three
// blocks, the last two bounded by 'g' and 'p', a c2 of 'k' passes 'g', stops at 'p' and gives
// first + 1. A result of -1 means that the group has no blocks.
i32 hyselect(const hyset& set, u8 c1, u8 c2) {
  const u32 count = set.groupblocks[c1];
  if (count == 0) return -1;
  const u32 first = set.groupfirst[c1];
  const u8* bounds = set.index.data() + set.pairsize;
  // The first block of a group takes every second character, whatever its bound says.
  u32 chosen = first;
  for (u32 b = first + 1; b < first + count && bounds[b] <= c2; ++b) chosen = b;
  return static_cast<i32>(chosen);
}

i32 hycount(const u8* vector, u32 n) {
  i32 count = 0;
  for (u32 i = 0; i + 1 < n; ++i) count += vector[i] != 0;
  return count;
}

namespace {

using i64 = std::int64_t;

// Option bits of the word preparation.
enum : u32 { kApostropheSeparates = 1, kApostropheGenitive = 2, kApostropheInner = 4 };

// Tells Prepare how to treat an apostrophe. With no bit set, one inside a word counts as a
// character the patterns cannot judge, while one at the very end merely closes the segment.
u32 PreparationOptions(u32 language) {
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
      return kApostropheGenitive;
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
    case PL_LANG_ITALIAN:
    case PL_LANG_DANISH:
    case PL_LANG_CATALAN:
      return kApostropheSeparates;
    case PL_LANG_DUTCH:
      return kApostropheGenitive | kApostropheInner;
    default:
      return 0;
  }
}

// Status bits of one call.
enum : u32 { kHasHyphen = 1, kHasSeparator = 2 };

// The word in prepared form: boundary, one character per character of the word, boundary, NUL.
struct Prepared {
  // A word of kMaxWord characters fills this exactly, with two boundaries and the NUL on top.
  // Position k + 1 holds character k of the word, and the level array uses the same positions.
  u8 text[kMaxWord + 3] = {};
  u32 n = 0;  // characters of the word
  u32 status = 0;
};

// Writes one byte for each character, whatever it is, so positions stay aligned with the word.
// word[n] must be NUL because the lookahead reads it. With kApostropheSeparates, "l'homme" keeps
// "homme" while the lone "l" turns into a boundary.
void Prepare(const u8* word, u32 n, const sahyhandle& h, Prepared* out) {
  const u32 options = PreparationOptions(h.head.language);
  u8* p = out->text;
  p[0] = kHyBoundary;
  u32 pos = 1;
  u32 segment = 1;  // first prepared position of the current segment
  u32 letters = 0;
  auto mask = [&](bool always) {
    // A segment of fewer than four letters is overwritten with boundaries, so no suffix is looked
    // up in it; both halves of "x-ray" go this way.
    if (always || letters < 4)
      for (u32 k = segment; k < pos; ++k) p[k] = kHyBoundary;
  };
  auto begin = [&] {
    segment = pos;
    letters = 0;
  };
  auto is_letter = [&](u8 c) { return (h.ctype[c] & kClassLetter) != 0; };
  for (u32 i = 0; i <= n; ++i) {
    const u8 c = i < n ? word[i] : 0;
    if (c != 0 && is_letter(c)) {
      p[pos++] = h.lower[c];
      ++letters;
      continue;
    }
    p[pos++] = kHyBoundary;
    if (c == 0) {
      mask(false);
      break;
    }
    const u8 next = word[i + 1];
    bool other = false;
    if (c == '-') {
      out->status |= kHasHyphen;
      mask(false);
      begin();
    } else if (c == '\'') {
      const u8 after = next ? word[i + 2] : 0;
      const bool genitive = next == 0 || next == '-' || (h.lower[next] == 's' && (after == 0 || after == '-'));
      if ((options & kApostropheSeparates) || ((options & kApostropheGenitive) && genitive)) {
        out->status |= kHasSeparator;
        mask(false);
        begin();
      } else if ((options & kApostropheInner) && letters >= 4) {
        begin();
      } else if (next == 0) {
        begin();
      } else {
        other = true;
      }
    } else if (c == '.' && next == 0) {
      // No masking here, so a short word with a final full stop, such as "etc.", still reaches the
      // patterns.
      begin();
    } else {
      other = true;
    }
    if (other) {
      // A character the patterns cannot judge: the rest of the segment is passed over and masked.
      out->status |= kHasSeparator;
      while (i + 1 < n && word[i + 1] != '-') {
        ++i;
        p[pos++] = kHyBoundary;
      }
      mask(true);
      if (i + 1 >= n) {
        p[pos++] = kHyBoundary;
        break;
      }
    }
  }
  p[pos] = 0;
  out->n = n;
}

// Applies `each` to the patterns of block b; false when a page cannot be read.
template <typename Each>
bool ForEachPattern(sahyhandle* h, const hyset& set, u32 b, Each each) {
  if (!set.first.empty()) {
    for (u32 k = set.first[b]; k < set.first[b + 1]; ++k)
      if (!each(set.decoded[k])) break;
    return true;
  }
  const u32 offset = set.offsets[b];
  const u32 page = offset / h->pagesize;
  if (static_cast<i32>(page) != h->currentpage) {
    // The page is marked invalid before the read, so a failed seek or read cannot leave a damaged
    // buffer passing for the old page. The buffer belongs to the handle, and a lookup in the
    // exceptions can replace the page that the patterns left.
    h->currentpage = -1;
    const u32 base = h->version == 8 ? h->firstblock * h->pagesize : h->firstblock * 1024;
    if (osseek(static_cast<i32>(base + page * h->pagesize), h->file) != 0) return false;
    if (osread(h->page.data(), h->pagesize, h->file) != h->pagesize) return false;
    h->currentpage = static_cast<i32>(page);
  }
  const u32 at = offset % h->pagesize;
  hydecodeblock(*h, set, b, h->page.data() + at, h->pagesize - at, each);
  return true;
}

// -1, 0 or 1 as pattern p sorts before the suffix, is a prefix of it, or sorts after it.
int Compare(const hypattern& p, const u8* suffix) {
  for (u32 k = 0; k < p.length; ++k) {
    if (suffix[k] == 0 || p.chars[k] > suffix[k]) return 1;
    if (p.chars[k] < suffix[k]) return -1;
  }
  return 0;
}

// The suffix positions: every position followed by a letter. The pattern pass takes them in any order,
// as levels only rise; `boundaries` receives those that begin with the boundary, in ascending order of
// their suffixes, since exceptions overwrite.
u32 SuffixPositions(const Prepared& w, u8* positions, u8* boundaries, u32* nboundaries) {
  u32 count = 0;
  u32 b = 0;
  for (u32 s = 0; s <= w.n; ++s) {
    if (w.text[s + 1] == kHyBoundary || w.text[s + 1] == 0) continue;
    positions[count++] = static_cast<u8>(s);
    if (w.text[s] == kHyBoundary) boundaries[b++] = static_cast<u8>(s);
  }
  u32 gap = 1;
  while (gap * 2 <= b) gap *= 2;
  // Shell sort with halving gaps: five boundaries use 4, 2 and 1. No two suffixes compare equal,
  // since they differ in length.
  for (; gap >= 1; gap /= 2) {
    for (u32 i = gap; i < b; ++i) {
      const u8 s = boundaries[i];
      u32 j = i;
      while (j >= gap && std::strcmp(reinterpret_cast<const char*>(w.text + boundaries[j - gap]),
                                     reinterpret_cast<const char*>(w.text + s)) > 0) {
        boundaries[j] = boundaries[j - gap];
        j -= gap;
      }
      boundaries[j] = s;
    }
  }
  *nboundaries = b;
  return count;
}

// The level list of an edge, by its index.
u32 LevelList(const hytrie& t, const hyedge* e) {
  if (e->levels != kHyLevelsOverflow) return e->levels;
  const u32 at = static_cast<u32>(e - t.edges.data());
  // The search needs the overflow pairs sorted by edge index; hybuildgroup sorts them again after
  // each group it adds.
  const auto it = std::lower_bound(t.overflow.begin(), t.overflow.end(), std::pair<u32, u32>{at, 0});
  return it != t.overflow.end() && it->first == at ? it->second : 0;
}

// Memory mode: one walk of the trie along each suffix.
void TriePass(const sahyhandle& h, hyset* set, const Prepared& w, const u8* positions, u32 count, u8* levels) {
  const hytrie& t = set->trie;
  const u32 last = w.n + 1;
  const u32 stride = 4 + t.width;
  for (u32 k = 0; k < count; ++k) {
    const u32 s = positions[k];
    // This has to come before edges.data() is taken, since building a group appends to the edge
    // vector and can move it.
    if (t.pending[w.text[s]]) hybuildgroup(h, set, w.text[s]);
    const hyedge* edges = t.edges.data();
    const hyedge* up = &t.root;
    for (const u8* c = w.text + s; *c && up->count != 0; ++c) {
      const hyedge* e = nullptr;
      if (up->count > kHyLinearEdges) {
        const u8 code = t.code[*c];
        if (code == 0) break;
        // A row opens with the number of the node's first edge in four bytes. Its slots count from
        // 1, with 0 for no edge: first edge 120 and slot 3 give edge 122.
        const u8* row = t.rows.data() + static_cast<std::size_t>(up->next) * stride;
        const u8 slot = row[4 + code - 1];
        if (slot == 0) break;
        e = edges + Le32(row) + slot - 1;
      } else {
        e = edges + up->next;
        const hyedge* end = e + up->count;
        while (e != end && e->c < *c) ++e;
        if (e == end || e->c != *c) break;
      }
      if (const u32 list = e->levels != 0 ? LevelList(t, e) : 0) {
        for (u32 i = t.lists[list - 1]; i < t.lists[list]; ++i) {
          const u8 b = t.levels[i];
          // The upper five bits are a position counted from 1 at the start of the suffix, the
          // lower three a level: 27 is position 3 with level 3 and touches levels[s + 2].
          const u32 position = b >> 3;
          const u8 level = b & 7;
          if (position == 0 || s + position - 1 > last) continue;
          u8& at = levels[s + position - 1];
          if (level > at) at = level;
        }
      }
      up = e;
    }
  }
}

// Either way each level ends as the highest that a matching pattern asks for. Without a trie, a
// suffix is compared only with the block that hyselect names. On false the levels may be partly
// filled.
bool PatternPass(sahyhandle* h, const Prepared& w, const u8* positions, u32 count, u8* levels) {
  if (h->patterns.trie.built) {
    TriePass(*h, &h->patterns, w, positions, count, levels);
    return true;
  }
  const u32 last = w.n + 1;
  for (u32 k = 0; k < count; ++k) {
    const u32 s = positions[k];
    const u8* suffix = w.text + s;
    const i32 b = hyselect(h->patterns, suffix[0], suffix[1]);
    if (b < 0) continue;
    const bool read = ForEachPattern(h, h->patterns, static_cast<u32>(b), [&](const hypattern& p) {
      const int c = Compare(p, suffix);
      if (c > 0) return false;
      if (c < 0) return true;
      for (u32 i = 0; i < p.levelcount; ++i) {
        const u32 position = p.levels[i] >> 3;
        const u8 level = p.levels[i] & 7;
        if (position == 0 || s + position - 1 > last) continue;
        u8& at = levels[s + position - 1];
        if (level > at) at = level;
      }
      return true;
    });
    if (!read) return false;
  }
  return true;
}

// Has to run after the patterns, because it assigns levels instead of raising them. The lookup
// starts one character past the boundary. In a sorted block the longer of two matching exceptions
// comes later, so it has the last word.
bool ExceptionPass(sahyhandle* h, const Prepared& w, const u8* positions, u32 count, u8* levels) {
  const u32 last = w.n + 1;
  for (u32 k = 0; k < count; ++k) {
    const u32 s = positions[k];
    if (w.text[s] != kHyBoundary) break;
    const u8* suffix = w.text + s + 1;
    const i32 b = hyselect(h->exceptions, suffix[0], suffix[1]);
    if (b < 0) continue;
    const bool read = ForEachPattern(h, h->exceptions, static_cast<u32>(b), [&](const hypattern& p) {
      const int c = Compare(p, suffix);
      if (c > 0) return false;
      if (c < 0) return true;
      for (u32 i = 0; i < p.levelcount; ++i) {
        // The low five bits are a position and bit 32 forbids a break there: 2 sets a break after
        // the second letter past the boundary, 34 removes it. Bytes from 64 up are passed over.
        const u32 position = p.levels[i] & 31;
        if (p.levels[i] >= 64 || s + position > last) continue;
        levels[s + position] = (p.levels[i] & 32) ? 0 : 1;
      }
      return true;
    });
    if (!read) return false;
  }
  return true;
}

// levels[k] stands for the break after prepared position k, which is character k - 1, so it ends
// up in vector[k - 1]. Odd levels give a break, even ones none. The word must not be empty, as its
// last character is read.
void Finish(sahyhandle* h, const u8* word, const Prepared& w, u8* levels, u8* vector) {
  const u32 n = w.n;
  const u32 last = n + 1;
  auto clear = [&](i64 k) {
    if (k >= 0 && k <= static_cast<i64>(last)) levels[k] = 0;
  };
  // Neither the first nor the last character may stand alone, and a final full stop costs one more
  // break before it. For the word "." that index is -1, hence the signed argument of clear.
  clear(1);
  clear(static_cast<i64>(n) - 1);
  if (word[n - 1] == '.') clear(static_cast<i64>(n) - 2);
  if (w.status != 0) {
    for (u32 b = 2; b <= n;) {
      if (w.text[b] != kHyBoundary) {
        ++b;
        continue;
      }
      // In "north-western" the hyphen is at position 6, so levels 4 to 7 are cleared: the breaks
      // on both sides of the hyphen and those one letter away from it.
      u32 r = b;
      while (r <= last && w.text[r] == kHyBoundary) ++r;
      clear(static_cast<i64>(b) - 2);
      for (u32 k = b - 1; k < r; ++k) clear(k);
      clear(r);
      b = r + 2;
    }
  }
  for (u32 i = 0; i + 1 < n; ++i) vector[i] = (levels[i + 1] & 1) ? 4 : 0;

  u8 lower[kMaxWord + 1];
  for (u32 i = 0; i < n; ++i) lower[i] = h->lower[word[i]];
  lower[n] = 0;
  hylanguagepass(vector, lower, n, h);

  // Follows the language pass so that the breaks at hyphens are written over its result. In a run
  // of hyphens only the first is considered.
  if (w.status & kHasHyphen) {
    if (h->head.language != PL_LANG_POLISH) {
      for (u32 i = 1; i + 1 < n; ++i)
        if (word[i] == '-' && word[i - 1] != '-') vector[i] = hybreak(kChangeHyphen);
      return;
    }
    // Polish breaks before the hyphen, except in words written in capitals up to the hyphen.
    const u8* ctype = t_ctype(PL_LANG_POLISH);
    u32 hyphen = 0;
    while (hyphen < n && word[hyphen] != '-') ++hyphen;
    bool capitals_first = true;
    bool lower_after = true;
    bool capitals_only = true;
    for (u32 i = 0; i < n; ++i) {
      if (word[i] == '-') continue;
      const bool upper = (ctype[word[i]] & kClassUpper) != 0;
      const bool low = (ctype[word[i]] & kClassLower) != 0;
      if (i < hyphen && !upper) capitals_first = false;
      if (i > hyphen && !low) lower_after = false;
      if (!upper) capitals_only = false;
    }
    // No break is added when capitals before the first hyphen are followed by lower case alone, or
    // when all is in capitals. "polsko-czeski" gets past this and receives vector[5], the break
    // before its hyphen.
    if ((capitals_first && lower_after) || capitals_only) return;
    for (u32 i = 1; i + 1 < n; ++i)
      if (word[i] == '-' && word[i - 1] != '-') vector[i - 1] = 4;
  }
}

}  // namespace

}  // namespace pl

using namespace pl;

// The vector needs one byte per character. An empty or overlong word returns 0 and leaves it
// untouched; an unreadable page returns 0 with the word's bytes cleared.
int32_t sahycalc(const char* word, uint8_t* vector, sahyhandle* h) {
  if (!word || !vector || !h) return 0;
  const u32 language = h->head.language;
  if (language == PL_LANG_ARABIC || language == PL_LANG_THAI || language == PL_LANG_VIETNAMESE)
    std::fputs("Arabic, Thai and Vietnamese do not hyphenate\n", stderr);
  // The word must be held whole, as the word record of the search path would hold it.
  const u32 n = static_cast<u32>(strnlen(word, kMaxWord + 1));
  if (n == 0 || n > kMaxWord) return 0;
  const u8* text = Bytes(word);
  Prepared w;
  Prepare(text, n, *h, &w);
  std::memset(vector, 0, n);
  u8 levels[kMaxWord + 3] = {};
  u8 positions[kMaxWord + 2];
  u8 boundaries[kMaxWord + 2];
  u32 nboundaries = 0;
  const u32 count = SuffixPositions(w, positions, boundaries, &nboundaries);
  // A word with all its segments masked skips both passes but still goes through Finish, where
  // "x-ray" can get the break at its hyphen.
  if (count != 0) {
    if (!PatternPass(h, w, positions, count, levels)) return 0;
    if (h->exceptions.blockcount != 0 && !ExceptionPass(h, w, boundaries, nboundaries, levels)) return 0;
  }
  Finish(h, text, w, levels, vector);
  return hycount(vector, n);
}
