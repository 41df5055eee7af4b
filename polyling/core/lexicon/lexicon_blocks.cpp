// Reading the front-coded data blocks of a main lexicon: block loads, entry decoding, the section search, the
// restart points that shorten it, and the category pairs. Every byte of a block is read through the handle's entry
// cursor; a block that breaks the format (a drop longer than the key, a raw run or block without an end, a code beyond
// its table, a section offset past the block) reads like a failed read.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/base/page_cache.h"
#include "core/lexicon/lexicon.h"

namespace pl {
namespace {

bool Bad(entrycursor& c) {
  return c.ok = false;
}

// Walks the letter part at the cursor (letter codes, raw runs after the code 4, digraphs and escape pairs)
// up to the next start code or the block's end, giving each byte of the decoded key to `emit`, which
// returns false to stop early. Returns kWalked, kStopped (the cursor then lies inside the entry) or
// kMalformed (the cursor turns bad).
enum Walk { kMalformed, kWalked, kStopped };

Walk Malformed(entrycursor& c) {
  c.ok = false;
  return kMalformed;
}

template <typename Emit>
Walk WalkLetters(lexhandle* lex, Emit&& emit) {
  entrycursor& c = lex->cursor;
  if (!c.ok) return kMalformed;
  const lexcodes& k = lex->codes;
  const u8* p = c.data + c.pos;
  const u8* const end = c.data + kLexBlockSize;
  for (;; ++p) {
    if (p == end) return Malformed(c);  // a block without an end
    const u8 b = *p;
    switch (k.kind[b]) {
      case lexcodes::kLetter:
        if (!emit(b)) break;
        continue;
      case lexcodes::kEnd:
      case lexcodes::kStart:  // the next entry's start code
        c.pos = static_cast<u32>(p - c.data);
        return kWalked;
      case lexcodes::kDigraph: {
        const u8* d = lex->digraphs.data() + 2 * (b - k.digfirst);
        if (!emit(d[0]) || !emit(d[1])) break;
        continue;
      }
      case lexcodes::kEscape:
        if (end - p < 2 || p[1] == 0) return Malformed(c);
        ++p;
        if (!emit(b) || !emit(*p)) break;
        continue;
      case lexcodes::kRawRun:
        if (!emit(b)) break;
        // Raw bytes up to the escape pair that ends the run.
        for (; p + 1 != end && p[1] != kLexEscape; ++p) {
          if (p[1] == 0) return Malformed(c);
          if (!emit(p[1])) break;
        }
        if (p + 1 != end && p[1] != kLexEscape) {
          ++p;
          break;
        }
        continue;
      default:
        return Malformed(c);
    }
    // Emit stopped the walk inside the entry.
    c.pos = static_cast<u32>(p + 1 - c.data);
    return kStopped;
  }
}

// Decodes the letter part at the cursor onto the key, up to the next start code or the block's end; it
// accepts what WalkLetters accepts, reading each byte by its kind. A key that would grow past its limit, like
// a malformed part, turns the cursor bad.
bool DecodeLetters(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  if (!c.ok) return false;
  const lexcodes& k = lex->codes;
  const u8* p = c.data + c.pos;
  const u8* const end = c.data + kLexBlockSize;
  u8* const key = c.key;
  u32 n = c.keylen;
  const auto fail = [&] {
    c.keylen = n;
    key[n] = 0;
    return Bad(c);
  };
  for (;; ++p) {
    if (p == end) return fail();
    const u8 b = *p;
    switch (k.kind[b]) {
      case lexcodes::kLetter:
        if (n >= kLexMaxKey) return fail();
        key[n++] = b;
        // The rest of a run of letter codes, as far as the key has room.
        while (p + 1 != end && k.kind[p[1]] == lexcodes::kLetter && n < kLexMaxKey) key[n++] = *++p;
        continue;
      case lexcodes::kEnd:
      case lexcodes::kStart:
        c.pos = static_cast<u32>(p - c.data);
        c.keylen = n;
        key[n] = 0;
        return true;
      case lexcodes::kDigraph: {
        if (n + 2 > kLexMaxKey) return fail();
        const u8* d = lex->digraphs.data() + 2 * (b - k.digfirst);
        key[n++] = d[0];
        key[n++] = d[1];
        continue;
      }
      case lexcodes::kEscape:
        if (end - p < 2 || p[1] == 0 || n + 2 > kLexMaxKey) return fail();
        key[n++] = b;
        key[n++] = *++p;
        continue;
      case lexcodes::kRawRun:
        if (n >= kLexMaxKey) return fail();
        key[n++] = b;
        // Raw bytes up to the escape pair that ends the run.
        for (; p + 1 != end && p[1] != kLexEscape; ++p) {
          if (p[1] == 0 || n >= kLexMaxKey) return fail();
          key[n++] = p[1];
        }
        continue;
      default:
        return fail();
    }
  }
}

// Counts the decoded length of the letter part at `p` without writing it, and moves `p` to the byte after
// it. The scan skips most entries this way, so it reads the bytes directly; it accepts exactly what
// WalkLetters accepts. False for a malformed part.
bool SkipLetters(const lexcodes& k, const u8* end, const u8** at, u32* length) {
  const u8* p = *at;
  u32 n = 0;
  for (;; ++p) {
    // Runs of letter codes are by far the most common part.
    const u8* const letters = p;
    while (p != end && k.kind[*p] == lexcodes::kLetter) ++p;
    n += static_cast<u32>(p - letters);
    if (p == end) return false;
    switch (k.kind[*p]) {
      case lexcodes::kDigraph:
        n += 2;
        continue;
      case lexcodes::kEnd:
      case lexcodes::kStart:
        *at = p;
        *length = n;
        return true;
      case lexcodes::kEscape:
        if (end - p < 2 || p[1] == 0) return false;
        ++p;
        n += 2;
        continue;
      case lexcodes::kRawRun:
        ++n;
        // Raw bytes up to the escape pair that ends the run.
        for (; p + 1 != end && p[1] != kLexEscape; ++p, ++n)
          if (p[1] == 0) return false;
        continue;
      default:
        return false;
    }
  }
}

// Reads the start code at the cursor: how many codes it drops and the fragment it appends (or null).
bool ReadStart(lexhandle* lex, u32* drop, const u8** fragment) {
  entrycursor& c = lex->cursor;
  const lexcodes& k = lex->codes;
  const u8 b = c.Next();
  if (!c.ok || !k.IsStart(b)) return Bad(c);
  *fragment = nullptr;
  if (b < k.longdrop) {
    *drop = b - k.pairs;
  } else if (b == k.longdrop) {
    const u8 extra = c.Next();
    if (!c.ok || extra < k.pairs) return Bad(c);
    *drop = 15 + (extra - k.pairs);
  } else {
    const u32 f = b - k.fragfirst;
    *drop = lex->dropcounts[f];
    *fragment = lex->fragments[f];
  }
  return true;
}

// The number of word numbers an entry covers: one, or with category nibbles the count of its categories.
u32 EntryStep(const lexhandle* lex) {
  return lex->cursor.Step(lex->header.flags & kLexCategoryNibbles);
}

// How far section i + 1 of the loaded block starts after section i (section 0 starts at the first offset
// byte), when its offset byte is not 0. The starts are sums of these, so a loop over the sections adds them up.
u32 SectionLength(const lexhandle* lex, u32 i) {
  const entrycursor& c = lex->cursor;
  return lex->header.bias + c.data[c.offsets + i] + ((c.sectionflags >> i) & 1 ? 256 : 0);
}

// Compares the query with the first key of the section that starts `start` bytes after the first offset
// byte, as lexcmp does, decoding only up to the first difference. *ok turns false for a malformed section.
int CompareSection(lexhandle* lex, u32 start, const u8* query, bool* ok) {
  entrycursor& c = lex->cursor;
  *ok = false;
  if (start == 0 || c.offsets + start >= kLexBlockSize) return Bad(c);
  c.pos = c.offsets + start;
  u32 i = 0;
  int cmp = 0;
  bool decided = false;
  const Walk w = WalkLetters(lex, [&](u8 b) {
    const u8 q = query[i];
    if (b == kLexEscape || b != q) {
      cmp = b == kLexEscape ? q : static_cast<int>(q) - static_cast<int>(b);
      decided = true;
      return false;
    }
    ++i;
    return true;
  });
  if (w == kMalformed || (w == kWalked && i < 2 && !decided)) return Bad(c);
  *ok = true;
  return decided ? cmp : query[i];
}

// Puts the key to the loaded block's first key, the cursor after the offset bytes.
bool EnterBlock(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  c.SetKey(lex->blockkeys[lex->curblock]);
  c.pos = c.offsets + kLexSectionBytes;
  return c.ok;
}

// Puts the key to the first key of the section that starts `start` bytes after the first offset byte,
// the cursor after its letters.
bool EnterSection(lexhandle* lex, u32 start) {
  entrycursor& c = lex->cursor;
  if (start == 0 || c.offsets + start >= kLexBlockSize) return Bad(c);
  c.pos = c.offsets + start;
  c.keylen = 0;
  c.key[0] = 0;
  // A section's first key is complete: at least its two bin bytes.
  return DecodeLetters(lex) && (c.keylen >= 2 || Bad(c));
}

// Restart points: every few entries of a block, with its decoded key, kept in the block's side page:
//   byte 0: its lexsidestate; bytes 2-3: the number of points;
//   from byte 4: per point its key's lexprefix (8 bytes), where its letters end in the block (2) and where
//   its key lies in the page (2); the keys, each with its NUL, fill the page from its end.
// The points are as dense as the page allows: every 4th entry, else every 8th, and so on.
constexpr u32 kRestartHead = 4;
constexpr u32 kRestartPoint = 12;
constexpr u32 kRestartStrides[] = {4, 8, 16, 32, 64, 128, 256, 512};

u16 Get16(const u8* p) {
  return static_cast<u16>(p[0] | (p[1] << 8));
}
void Put16(u8* p, u32 v) {
  p[0] = static_cast<u8>(v);
  p[1] = static_cast<u8>(v >> 8);
}

// The letters of a key: its bytes up to the first escape pair.
u32 LetterLength(const u8* key, u32 length) {
  u32 n = 0;
  while (n < length && key[n] != kLexEscape) ++n;
  return n;
}

// Whether the letters of key a sort strictly below those of key b.
bool LettersBelow(const u8* a, u32 alength, const u8* b, u32 blength) {
  const u32 an = LetterLength(a, alength);
  const u32 bn = LetterLength(b, blength);
  const int cmp = std::memcmp(a, b, an < bn ? an : bn);
  return cmp < 0 || (cmp == 0 && an < bn);
}

// Decodes the loaded block from its first entry to its end, giving `visit` each entry's number and the
// cursor on it. A search from a restart point finds what the search from a section start finds, so the walk
// succeeds only when that holds: every entry decodes, the letters of the entries rise, and each section
// starts at an entry that drops the whole key. Otherwise the block is searched by its sections, as it
// always can be.
template <typename Visit>
bool WalkBlock(lexhandle* lex, Visit&& visit) {
  entrycursor& c = lex->cursor;
  // The letter starts of the entries that drop the whole key: the only legal section starts.
  bool fresh[kLexBlockSize] = {};
  if (!EnterBlock(lex)) return false;
  u8 previous[kLexMaxKey + 1];
  u32 previouslength = 0;
  for (u32 n = 0;; ++n) {
    if (n > 0 && !LettersBelow(previous, previouslength, c.key, c.keylen)) return false;
    visit(n, c);
    std::memcpy(previous, c.key, c.keylen);
    previouslength = c.keylen;
    const u8 b = c.Peek();
    if (!c.ok) return false;
    if (b == 0) break;
    u32 drop = 0;
    const u8* fragment = nullptr;
    if (!ReadStart(lex, &drop, &fragment) || !c.Drop(drop)) return false;
    const u32 letters = c.pos;
    const bool whole = c.keylen == 0 && !fragment;
    if (fragment && !c.AppendText(fragment)) return false;
    if (!DecodeLetters(lex)) return false;
    if (whole && c.keylen >= 2) fresh[letters] = true;
  }
  u32 start = 0;
  for (u32 i = 0; i < kLexSectionBytes && c.data[c.offsets + i] != 0; ++i) {
    start += SectionLength(lex, i);
    if (start == 0 || c.offsets + start >= kLexBlockSize) return false;
    if (!fresh[c.offsets + start]) return false;
  }
  return true;
}

// Writes the restart points of one density into the side page, as a walk visits the entries; `fits` turns
// false once they would not fit.
struct RestartWriter {
  u8* page;
  u32 stride;
  u32 points = 0;
  u32 text = kPageSize;  // where the last key written starts
  bool fits = true;
  void Visit(u32 n, const entrycursor& c) {
    if (n % stride != 0 || !fits) return;
    const u32 at = kRestartHead + points * kRestartPoint;
    if (at + kRestartPoint + c.keylen + 1 > text) {
      fits = false;
      return;
    }
    text -= c.keylen + 1;
    const uint64_t prefix = lexprefix(c.key);
    std::memcpy(page + at, &prefix, sizeof prefix);
    Put16(page + at + 8, c.pos);
    Put16(page + at + 10, text);
    std::memcpy(page + text, c.key, c.keylen + 1);
    ++points;
  }
};

// Fills the side page with the loaded block's restart points, of the densest kind that fits: one walk measures
// each kind while it writes the kind that the last block took, which blocks mostly share; when that is not
// the one, a second walk writes it.
void BuildRestarts(lexhandle* lex, u8* page) {
  page[0] = kLexSideUnusable;
  constexpr u32 kStrides = sizeof kRestartStrides / sizeof kRestartStrides[0];
  u32 size[kStrides];
  for (u32& s : size) s = kRestartHead;
  const u32 guess = lex->restartstride < kStrides ? lex->restartstride : 0;
  RestartWriter written{page, kRestartStrides[guess]};
  const bool usable = WalkBlock(lex, [&](u32 n, const entrycursor& c) {
    written.Visit(n, c);
    for (u32 j = 0; j < kStrides; ++j) {
      if (n % kRestartStrides[j] != 0) continue;
      size[j] += kRestartPoint + c.keylen + 1;
    }
  });
  if (!usable) return;
  u32 j = 0;
  while (j < kStrides && size[j] > kPageSize) ++j;
  if (j == kStrides) return;
  lex->restartstride = static_cast<u8>(j);
  if (j != guess || !written.fits) {
    written = RestartWriter{page, kRestartStrides[j]};
    WalkBlock(lex, [&](u32 n, const entrycursor& c) { written.Visit(n, c); });
    if (!written.fits) return;
  }
  Put16(page + 2, written.points);
  page[0] = kLexSideReady;
}

// The restart points of the loaded block, built when its side page is new; null when the block has none.
// The page stays valid until the next call on the cache.
const u8* Restarts(lexhandle* lex) {
  if (!lex->sidepages) return nullptr;
  u8* page = memsidehint(lex->cache, lex->file, kLexRestartPages + static_cast<u32>(lex->curblock), lex->readclass,
                         &lex->restarthints[lex->curblock]);
  if (!page) return nullptr;
  if (page[0] == kLexSideUnread) BuildRestarts(lex, page);
  return page[0] == kLexSideReady ? page : nullptr;
}

// Puts the cursor on the last restart point whose letters are not above the query (the block's first
// entry when none is).
void EnterRestart(lexhandle* lex, const u8* page, const u8* query) {
  entrycursor& c = lex->cursor;
  const u32 points = Get16(page + 2);
  uint64_t prefix = 0;
  const bool prefixed = lexqueryprefix(query, &prefix);
  u32 lo = 0;
  u32 hi = points - 1;
  while (lo < hi) {
    const u32 mid = (lo + hi + 1) / 2;
    const u8* at = page + kRestartHead + mid * kRestartPoint;
    const u8* key = page + Get16(at + 10);
    uint64_t stored = 0;
    std::memcpy(&stored, at, sizeof stored);
    if (prefixed ? lexbelow(query, prefix, key, stored) : lexcmp(query, key) < 0)
      hi = mid - 1;
    else
      lo = mid;
  }
  const u8* at = page + kRestartHead + lo * kRestartPoint;
  const u8* key = page + Get16(at + 10);
  c.keylen = static_cast<u32>(std::strlen(reinterpret_cast<const char*>(key)));
  std::memcpy(c.key, key, c.keylen + 1);
  c.pos = Get16(at + 8);
  c.ok = true;
}

}  // namespace

namespace {

// Whether the cursor reads a cache page that no longer holds its block.
bool BorrowedLost(const lexhandle* lex) {
  const entrycursor& c = lex->cursor;
  return c.data != c.block && c.blockindex >= 0 &&
         memheld(lex->blockhints[c.blockindex], lex->file, lex->firstblock + c.blockindex) != c.data;
}

}  // namespace

void lexletgo(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  if (c.data == c.block) return;
  c.data = c.block;
  c.blockindex = -1;
  c.ok = false;
}

int lexread(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  c.ok = true;
  if (lex->curblock < 0 || lex->curblock >= lex->header.nblocks) return 0;
  if (c.blockindex != lex->curblock || BorrowedLost(lex)) {
    const u8* page = memreadhint(lex->cache, lex->firstblock + lex->curblock, lex->file, lex->readclass | kPageRead,
                                 &lex->blockhints[lex->curblock]);
    if (!page) {
      c.data = c.block;
      c.blockindex = -1;
      ++lex->readfailures;
      return 0;
    }
    // A word check reads the page where it lies: the lookup makes it the cache's front record, which
    // the cache gives up only when no other record can be had, and which the check sees (BorrowedLost).
    if (lex->borrow) {
      c.data = page;
    } else {
      std::memcpy(c.block, page, kLexBlockSize);
      c.data = c.block;
    }
    c.blockindex = lex->curblock;
  }
  c.pos = 0;
  c.sectionflags = 0;
  std::memset(c.nibbles, 0, sizeof c.nibbles);
  if (lex->header.flags & kLexSectionFlags) {
    c.sectionflags = c.Next();
    if (c.sectionflags & 0x80) {
      // The nibble table is always consumed, so that the offset bytes are found with or without the index.
      const u8 mask = c.Next();
      u32 n = 0;
      u8 byte = 0;
      for (u32 i = 0; i < kLexSectionBytes; ++i) {
        if (!(mask & (1u << i))) continue;
        if (n % 2 == 0) byte = c.Next();
        const u8 nibble = n % 2 == 0 ? byte & 15 : byte >> 4;
        if (lex->enumloaded) c.nibbles[i] = nibble;
        ++n;
      }
    }
  }
  c.offsets = c.pos;
  c.pos += kLexSectionBytes;
  if (c.pos >= kLexBlockSize) {
    c.blockindex = -1;
    return Bad(c);
  }
  c.ordinal = 0;
  return 1;
}

void lexphon(lexhandle* lex) {
  DecodeLetters(lex);
}

int lexnextentry(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  if (!c.ok) return 0;
  const u8 b = c.Peek();
  if (!c.ok) return 0;
  if (b == 0) return lexnextblock(lex);
  if (lex->mode & 4) c.ordinal += EntryStep(lex);
  u32 drop = 0;
  const u8* fragment = nullptr;
  if (!ReadStart(lex, &drop, &fragment) || !c.Drop(drop)) return 0;
  if (fragment && !c.AppendText(fragment)) return 0;
  return DecodeLetters(lex) ? 1 : 0;
}

int lexnextblock(lexhandle* lex) {
  if (lex->curblock + 1 >= lex->header.nblocks) return 0;
  ++lex->curblock;
  if (!lexread(lex)) return 0;
  return EnterBlock(lex) ? 1 : 0;
}

int lexscan(lexhandle* lex, const u8* query) {
  entrycursor& c = lex->cursor;
  const lexcodes& k = lex->codes;
  const u8* const blockend = c.data + kLexBlockSize;
  u32 p = 0;
  for (;;) {
    if (!c.ok) return 0;
    u32 i = p;
    for (;; ++i) {
      const u8 s = i < c.keylen ? c.key[i] : 0;
      const u8 q = query[i];
      if (s == kLexEscape || s == 0) {
        if (q == 0) return 1;
        break;  // the stored letters end here: the entry is below the query
      }
      if (s != q) {
        if (s > q) return 2;
        break;
      }
    }
    const u32 m = i;
    // The entries that keep the smaller byte at m are skipped: only their key length matters, so the
    // loop reads their bytes straight from the block.
    const u8* at = c.data + c.pos;
    u32 keylen = c.keylen;
    for (;;) {
      if (at == blockend) return Bad(c);
      const u8 b = *at;
      if (b == 0) {
        c.pos = static_cast<u32>(at - c.data);
        c.keylen = keylen;
        return 0;
      }
      if (k.kind[b] != lexcodes::kStart) return Bad(c);
      u32 drop = 0;
      const u8* fragment = nullptr;
      if (b < k.longdrop) {
        drop = b - k.pairs;
        ++at;
      } else if (b == k.longdrop) {
        if (blockend - at < 2 || at[1] < k.pairs) return Bad(c);
        drop = 15 + (at[1] - k.pairs);
        at += 2;
      } else {
        const u32 f = b - k.fragfirst;
        drop = lex->dropcounts[f];
        fragment = lex->fragments[f];
        ++at;
      }
      if (drop > keylen) return Bad(c);
      const u32 kept = keylen - drop;
      if (kept <= m) {
        c.pos = static_cast<u32>(at - c.data);
        c.keylen = keylen;
        c.Drop(drop);
        if (fragment && !c.AppendText(fragment)) return 0;
        if (!DecodeLetters(lex)) return 0;
        p = kept;
        break;
      }
      keylen = kept;
      if (fragment) keylen += static_cast<u32>(std::strlen(reinterpret_cast<const char*>(fragment)));
      u32 length = 0;
      if (keylen > kLexMaxKey || !SkipLetters(k, blockend, &at, &length)) return Bad(c);
      keylen += length;
      if (keylen > kLexMaxKey) return Bad(c);
    }
  }
}

namespace {

// Scans on from the cursor, into the following blocks while the query lies beyond a block's end.
int ScanOn(lexhandle* lex, const u8* query) {
  for (;;) {
    const int r = lexscan(lex, query);
    if (r != 0) return r;
    if (!lex->cursor.ok || !lexnextblock(lex)) return 0;
  }
}

}  // namespace

int lexsearch(lexhandle* lex, const u8* query, int mode) {
  entrycursor& c = lex->cursor;
  lexblockfind(lex, query);
  const bool counting = lex->mode & 4;
  if (lexcmp(query, lex->blockkeys[lex->curblock]) == 0) {
    c.ok = true;
    c.SetKey(lex->blockkeys[lex->curblock]);
    c.ordinal = 0;
    if (mode == 1 || counting) {
      if (!lexread(lex)) return 0;
      c.pos = c.offsets + kLexSectionBytes;
    }
    return 1;
  }
  if (!lexread(lex)) return 0;
  const u8* restarts = counting ? nullptr : Restarts(lex);
  if (BorrowedLost(lex)) {
    // The restart page took the block's record: the block is read again, and searched by its sections.
    restarts = nullptr;
    c.blockindex = -1;
    lex->borrow = false;
    const int read = lexread(lex);
    lex->borrow = true;
    if (!read) return 0;
  }
  if (restarts) {
    EnterRestart(lex, restarts, query);
    return ScanOn(lex, query);
  }
  // The last section whose first key is not above the query, and its start; none: the block's first key.
  bool insection = false;
  u32 start = 0;
  u32 entered = 0;
  for (u32 i = 0; i < kLexSectionBytes; ++i) {
    if (c.data[c.offsets + i] == 0) break;
    start += SectionLength(lex, i);
    bool ok = false;
    const int cmp = CompareSection(lex, start, query, &ok);
    if (!ok) return 0;
    if (cmp < 0) break;
    if (counting) c.ordinal += lex->header.bias + c.nibbles[i];
    if (cmp == 0) return EnterSection(lex, start) ? 1 : 0;
    insection = true;
    entered = start;
  }
  if (!(insection ? EnterSection(lex, entered) : EnterBlock(lex))) return 0;
  if (counting) {
    for (;;) {
      const int cmp = lexcmp(query, c.key);
      if (cmp == 0) return 1;
      if (cmp < 0) return 2;
      if (c.Peek() == 0 || !lexnextentry(lex)) return 0;
    }
  }
  return ScanOn(lex, query);
}

int lexstrip(lexhandle* lex) {
  entrycursor& c = lex->cursor;
  u32 n = 0;
  lex->extra = 0;
  bool extraset = false;
  u32 end = c.keylen;
  bool ok = true;
  auto add = [&](u32 category) {
    if (n >= kLexMaxCategories) return ok = false;
    lex->categories[n++] = static_cast<u8>(category);
    return true;
  };
  if ((lex->header.flags & kLexCategoryNibbles) && end >= 4 && c.key[end - 2] == kLexEscape) {
    const u8 x = c.key[end - 1];
    const u32 count = x & 15;
    u32 mask = x >> 4;
    end -= 2;
    if (end >= 4 && c.key[end - 2] == kLexEscape &&
        !(count != 0 && static_cast<u32>(__builtin_popcount(mask)) >= count)) {
      mask |= u32{c.key[end - 1]} << 4;
      end -= 2;
    }
    for (u32 j = 0; j < 12 && ok; ++j) {
      if (!(mask & (1u << j))) continue;
      if (j >= kLexMaxCategories || (count != 0 && n >= count)) break;
      add(kLexNibbleClasses[j]);
    }
  }
  // Two bin bytes always come first, so a pair never starts before them.
  while (ok && end >= 4 && c.key[end - 2] == kLexEscape) {
    const u8 x = c.key[end - 1];
    end -= 2;
    if (x < kLexExtraFlag) {
      add(x);
    } else if (!extraset) {
      lex->extra = x;
      extraset = true;
    }
  }
  c.letters = end;
  if (!ok) {
    n = 0;
    lex->extra = 0;
    lex->categories[0] = 0;
    return 0;
  }
  if (n == 0) lex->categories[n++] = (lex->header.flags & kLexDefaultCapitalised) ? 2 : 1;
  lex->categories[n] = 0;
  return 1;
}

}  // namespace pl
