// Word numbers: with an enumeration index, every stored word form has a number (block's first number plus
// its ordinal in the block), and a number leads back to its word.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/os_layer.h"
#include "core/base/page_cache.h"
#include "core/lexicon/lexicon.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "core/verify/word_forms.h"

namespace pl {
int lex_enumload(lexhandle* lex, u32* err) {
  if (!(lex->header.flags & kLexEnumeration)) {
    *err = PL_ERR_MALFORMED;
    return 0;
  }
  const u32 block = lex->tagblock + (lex->tags ? lex->tags->blocks : 0);
  u8 head[8];
  if (osseek(static_cast<i32>(block * kLexBlockSize), lex->file) != 0 || osread(head, 8, lex->file) != 8) {
    *err = PL_ERR_IO;
    return 0;
  }
  const u32 n = static_cast<u32>(lex->header.nblocks);
  std::vector<u8> raw;
  try {
    raw.resize(4 * n);
    lex->firstwords.resize(n);
  } catch (const std::bad_alloc&) {
    *err = PL_ERR_MEMORY;
    return 0;
  }
  if (osseek(static_cast<i32>(block * kLexBlockSize + head[1]), lex->file) != 0 ||
      osread(raw.data(), 4 * n, lex->file) != 4 * n) {
    lex->firstwords.clear();
    *err = PL_ERR_IO;
    return 0;
  }
  ByteReader in(raw.data(), raw.size());
  for (auto& f : lex->firstwords) f = in.U32();
  lex->shift = static_cast<int8_t>(head[2]);
  lex->enumnumber = Le32(head + 4);
  lex->enumloaded = true;
  lex->readclass = 0;
  lex->cursor.blockindex = -1;  // blocks must be read again with their nibble tables
  return 1;
}

int lexnumblock(u32 number, const u32* firsts, int n) {
  int lo = 0;
  int hi = n - 1;
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (number < firsts[mid])
      hi = mid - 1;
    else
      lo = mid;
  }
  return hi < 0 ? 0 : hi;
}

int lex_wordnum(lexhandle* lex, const u8* word, u32* number) {
  if (!lex->enumloaded) return 0;
  u8 form[PL_LEXFORM_SIZE];
  const u32 wordclass = doflags(word, form, lex->head.language);
  if (wordclass == 0 || lx_iswor(lex, form, wordclass, 4) != 1) return 0;
  for (u32 i = 0; lex->categories[i] != 0; ++i) {
    if (lex->categories[i] == wordclass) {
      *number = lex->firstwords[lex->curblock] + lex->cursor.ordinal + i;
      return 1;
    }
  }
  return 0;
}

namespace {

// How a data block's word numbers lead to its entries, in the block's side page of numbers:
//   byte 0: its lexsidestate; bytes 2-3: the number of points; bytes 4-5:
//   the numbers the block's entries cover; from byte 6, per section, the numbers before its first entry, or
//   kNoSection where the walk cannot reach the section; then per point (every few entries, as dense as the
//   page allows) where its letters end in the block (2 bytes), the numbers before it (2) and where its
//   decoded key lies in the page (2); then the keys, each with its NUL.
constexpr u32 kOrdinalSections = 6;
constexpr u32 kOrdinalHead = kOrdinalSections + 2 * (kLexSectionBytes + 1);
constexpr u32 kOrdinalPoint = 6;
constexpr u32 kNoSection = 0xFFFF;
constexpr u32 kOrdinalStrides[] = {4, 8, 16, 32, 64, 128, 256, 512};

u32 Get16(const u8* p) {
  return p[0] | (p[1] << 8);
}
void Put16(u8* p, u32 v) {
  p[0] = static_cast<u8>(v);
  p[1] = static_cast<u8>(v >> 8);
}

// The first key of each section, decoded from the section's start as the walk from a section does.
struct SectionStarts {
  u32 count = 0;  // sections 1 .. count have a start inside the block
  u32 ends[kLexSectionBytes] = {};
  u8 keys[kLexSectionBytes][kLexMaxKey + 1] = {};
};

bool FindSectionStarts(lexhandle* lex, SectionStarts* starts) {
  entrycursor& c = lex->cursor;
  u32 start = 0;
  for (u32 i = 0; i < kLexSectionBytes; ++i) {
    const u8 li = c.data[c.offsets + i];
    if (li == 0) break;
    start += lex->header.bias + li + ((c.sectionflags >> i) & 1 ? 256 : 0);
    if (c.offsets + start >= kLexBlockSize) break;  // the walk finds nothing here either
    c.pos = c.offsets + start;
    c.keylen = 0;
    c.key[0] = 0;
    lexphon(lex);
    if (!c.ok) return false;
    starts->ends[i] = c.pos;
    std::memcpy(starts->keys[i], c.key, c.keylen + 1);
    starts->count = i + 1;
  }
  return true;
}

// Walks the loaded block from its first entry to its end, giving `visit` each entry's number, the numbers
// before it and the cursor on it. False unless every entry decodes and each section's first entry, decoded
// from the section's start, is an entry of the whole block's walk with the same key; *before then holds per
// section the numbers before that entry, and *total the numbers of the block.
template <typename Visit>
bool WalkNumbers(lexhandle* lex, u32 before[kLexSectionBytes + 1], u32* total, Visit&& visit) {
  entrycursor& c = lex->cursor;
  SectionStarts starts;
  if (!FindSectionStarts(lex, &starts)) return false;
  for (u32 i = 0; i <= kLexSectionBytes; ++i) before[i] = kNoSection;
  before[0] = 0;
  const bool nibbles = lex->header.flags & kLexCategoryNibbles;
  c.SetKey(lex->blockkeys[lex->curblock]);
  c.pos = c.offsets + kLexSectionBytes;
  u32 count = 0;
  bool ok = c.ok;
  for (u32 n = 0; ok; ++n) {
    if (count > 0xFFFF) return false;
    visit(n, count, c);
    for (u32 i = 0; i < starts.count; ++i)
      if (starts.ends[i] == c.pos && std::strcmp(Chars(starts.keys[i]), Chars(c.key)) == 0) before[i + 1] = count;
    count += c.Step(nibbles);
    const u8 b = c.Peek();
    if (!c.ok) return false;
    if (b == 0) break;
    ok = lexnextentry(lex) == 1;
  }
  if (!ok || count > 0xFFFF) return false;
  for (u32 i = 0; i < starts.count; ++i)
    if (before[i + 1] == kNoSection) return false;
  *total = count;
  return true;
}

// Fills the side page with the loaded block's numbers: one walk measures each density, a second writes the
// densest that fits.
void BuildOrdinals(lexhandle* lex, u8* page) {
  page[0] = kLexSideUnusable;
  const u8 savedmode = lex->mode;
  lex->mode = static_cast<u8>(lex->mode & ~4u);
  constexpr u32 kStrides = sizeof kOrdinalStrides / sizeof kOrdinalStrides[0];
  u32 points[kStrides] = {};
  u32 size[kStrides];
  for (u32& s : size) s = kOrdinalHead;
  u32 before[kLexSectionBytes + 1];
  u32 total = 0;
  const bool usable = WalkNumbers(lex, before, &total, [&](u32 n, u32, const entrycursor& c) {
    for (u32 j = 0; j < kStrides; ++j) {
      if (n % kOrdinalStrides[j] != 0) continue;
      ++points[j];
      size[j] += kOrdinalPoint + c.keylen + 1;
    }
  });
  u32 j = 0;
  while (usable && j < kStrides && size[j] > kPageSize) ++j;
  if (usable && j < kStrides) {
    const u32 stride = kOrdinalStrides[j];
    u32 text = kOrdinalHead + points[j] * kOrdinalPoint;
    u32 point = 0;
    WalkNumbers(lex, before, &total, [&](u32 n, u32 count, const entrycursor& c) {
      if (n % stride != 0) return;
      u8* at = page + kOrdinalHead + point++ * kOrdinalPoint;
      Put16(at, c.pos);
      Put16(at + 2, count);
      Put16(at + 4, text);
      std::memcpy(page + text, c.key, c.keylen + 1);
      text += c.keylen + 1;
    });
    Put16(page + 2, points[j]);
    Put16(page + 4, total);
    for (u32 i = 0; i <= kLexSectionBytes; ++i) Put16(page + kOrdinalSections + 2 * i, before[i]);
    page[0] = kLexSideReady;
  }
  lex->mode = savedmode;
  lex->cursor.ok = true;
}

// The number index of the loaded block, built when its side page is new; null when the block has none. The
// page stays valid until the next call on the cache.
const u8* Ordinals(lexhandle* lex) {
  if (!lex->sidepages) return nullptr;
  u8* page = memsidehint(lex->cache, lex->file, kLexOrdinalPages + static_cast<u32>(lex->curblock), lex->readclass,
                         &lex->ordinalhints[lex->curblock]);
  if (!page) return nullptr;
  if (page[0] == kLexSideUnread) BuildOrdinals(lex, page);
  return page[0] == kLexSideReady ? page : nullptr;
}

// Puts the cursor on the entry that number `rest` of the section's walk reaches, as that walk would leave it;
// `rest` becomes the number's place among the entry's own. False where the walk runs off the block.
bool EnterOrdinal(lexhandle* lex, const u8* page, u32 section, u32* rest) {
  entrycursor& c = lex->cursor;
  const u32 base = Get16(page + kOrdinalSections + 2 * section);
  if (base == kNoSection) return false;
  const u32 target = base + *rest;
  if (target >= Get16(page + 4)) return false;
  // The last point not beyond the number.
  const u32 points = Get16(page + 2);
  u32 lo = 0;
  u32 hi = points - 1;
  while (lo < hi) {
    const u32 mid = (lo + hi + 1) / 2;
    if (target < Get16(page + kOrdinalHead + mid * kOrdinalPoint + 2))
      hi = mid - 1;
    else
      lo = mid;
  }
  const u8* at = page + kOrdinalHead + lo * kOrdinalPoint;
  const u8* key = page + Get16(at + 4);
  c.keylen = static_cast<u32>(std::strlen(Chars(key)));
  std::memcpy(c.key, key, c.keylen + 1);
  c.pos = Get16(at);
  c.ok = true;
  u32 count = Get16(at + 2);
  const bool nibbles = lex->header.flags & kLexCategoryNibbles;
  const u8 savedmode = lex->mode;
  lex->mode = static_cast<u8>(lex->mode & ~4u);
  bool ok = true;
  for (u32 step = c.Step(nibbles); ok && target >= count + step; step = c.Step(nibbles)) {
    count += step;
    ok = lexnextentry(lex) == 1;
  }
  lex->mode = savedmode;
  *rest = target - count;
  c.ordinal = (lex->mode & 4) ? count - base : 0;
  return ok;
}

}  // namespace

u32 lx_isadd(lexhandle* lex, int block, int ordinal, u8* out) {
  if (block < 0 || block >= lex->header.nblocks || ordinal < 0) return 0;
  lex->curblock = block;
  if (!lexread(lex)) return 0;
  entrycursor& c = lex->cursor;
  u32 rest = static_cast<u32>(ordinal);
  u32 section = 0;
  u32 start = 0;
  for (; section < kLexSectionBytes; ++section) {
    const u8 li = c.data[c.offsets + section];
    const u32 count = lex->header.bias + c.nibbles[section];
    if (li == 0 || rest < count) break;
    rest -= count;
    start += lex->header.bias + li + ((c.sectionflags >> section) & 1 ? 256 : 0);
  }
  if (section > 0 && c.offsets + start >= kLexBlockSize) return 0;
  if (const u8* index = Ordinals(lex)) {
    if (!EnterOrdinal(lex, index, section, &rest)) return 0;
  } else {
    if (section == 0) {
      c.SetKey(lex->blockkeys[block]);
      c.pos = c.offsets + kLexSectionBytes;
    } else {
      c.pos = c.offsets + start;
      c.keylen = 0;
      c.key[0] = 0;
      lexphon(lex);
      if (!c.ok) return 0;
    }
    for (;;) {
      const u32 step = c.Step(lex->header.flags & kLexCategoryNibbles);
      if (rest < step) break;
      rest -= step;
      if (c.Peek() == 0 || !lexnextentry(lex)) return 0;
    }
  }
  if (!lexstrip(lex)) return 0;
  u8 key[kLexMaxKey + 1];
  std::memcpy(key, c.key, c.letters);
  key[c.letters] = 0;
  unphfull(key, out, lex->alphabet);
  u32 n = 0;
  while (lex->categories[n] != 0) ++n;
  return rest < n ? lex->categories[rest] : (rest == 0 ? lex->categories[0] : 0);
}

int lex_numword(lexhandle* lex, int number, u8* out) {
  if (!lex->enumloaded || number < 0) return 0;
  const int block = lexnumblock(static_cast<u32>(number), lex->firstwords.data(), lex->header.nblocks);
  u8 stored[kPhonKeySize];
  const u32 category = lx_isadd(lex, block, number - static_cast<int>(lex->firstwords[block]), stored);
  if (category == 0) return 0;
  undoflag(stored, category, out, static_cast<u32>(lex->head.language));
  return 1;
}

}  // namespace pl
