// Word numbers: with an enumeration index, every stored word form has a number (block's first number plus
// its ordinal in the block), and a number leads back to its word.
#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/os_layer.h"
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

// Every kOrdinalEvery-th entry of a block keeps its decoded key.
constexpr u32 kOrdinalEvery = 4;

// Decodes the loaded block from its first entry to its end. The index is kept only when every entry decodes and
// each section's first entry, decoded from the section's start as the walk from a section does, is an entry of
// the whole block's walk with the same key; otherwise numbers are reached by that walk, as they always can be.
bool BuildOrdinals(lexhandle* lex, lexordinals* index) {
  entrycursor& c = lex->cursor;
  const bool nibbles = lex->header.flags & kLexCategoryNibbles;
  const u8 savedmode = lex->mode;
  lex->mode = static_cast<u8>(lex->mode & ~4u);
  index->before.clear();
  index->positions.clear();
  index->keys.clear();
  index->text.clear();
  std::vector<u16> ends;  // where each entry's letters end
  std::vector<u32> keyat;
  std::vector<u8> keys;
  c.SetKey(lex->blockkeys[lex->curblock]);
  c.pos = c.offsets + kLexSectionBytes;
  u32 count = 0;
  bool ok = c.ok;
  for (u32 n = 0; ok; ++n) {
    if (count > 0xFFFF || n > 0xFFFF) {
      ok = false;
      break;
    }
    index->before.push_back(static_cast<u16>(count));
    ends.push_back(static_cast<u16>(c.pos));
    keyat.push_back(static_cast<u32>(keys.size()));
    keys.insert(keys.end(), c.key, c.key + c.keylen + 1);
    if (n % kOrdinalEvery == 0) {
      index->positions.push_back(static_cast<u16>(c.pos));
      index->keys.push_back(static_cast<u32>(index->text.size()));
      index->text.insert(index->text.end(), c.key, c.key + c.keylen + 1);
    }
    count += c.Step(nibbles);
    const u8 b = c.Peek();
    if (!c.ok) ok = false;
    if (!ok || b == 0) break;
    ok = lexnextentry(lex) == 1;
  }
  if (ok && count <= 0xFFFF)
    index->before.push_back(static_cast<u16>(count));
  else
    ok = false;
  index->sections[0] = 0;
  u32 start = 0;
  for (u32 i = 0; ok && i < kLexSectionBytes; ++i) {
    const u8 li = c.block[c.offsets + i];
    if (li == 0) break;
    start += lex->header.bias + li + ((c.sectionflags >> i) & 1 ? 256 : 0);
    if (c.offsets + start >= kLexBlockSize) break;  // the walk finds nothing here either
    c.pos = c.offsets + start;
    c.keylen = 0;
    c.key[0] = 0;
    lexphon(lex);
    const auto at = std::lower_bound(ends.begin(), ends.end(), static_cast<u16>(c.pos));
    const std::size_t e = static_cast<std::size_t>(at - ends.begin());
    if (!c.ok || at == ends.end() || *at != c.pos || std::strcmp(Chars(keys.data() + keyat[e]), Chars(c.key)) != 0)
      ok = false;
    else
      index->sections[i + 1] = static_cast<u16>(e);
  }
  lex->mode = savedmode;
  c.ok = true;
  return ok;
}

// The number index of the loaded block, built on first use; null when the block has none.
const lexordinals* Ordinals(lexhandle* lex) {
  try {
    if (lex->ordinals.size() != static_cast<std::size_t>(lex->header.nblocks)) {
      lex->ordinals.clear();
      lex->ordinals.resize(lex->header.nblocks);
    }
    lexordinals& index = lex->ordinals[lex->curblock];
    if (index.state == lexordinals::kUnread) {
      index.state = lexordinals::kUnusable;
      if (BuildOrdinals(lex, &index)) {
        index.state = lexordinals::kReady;
        // Kept for as long as the lexicon is open: no room to spare.
        index.before.shrink_to_fit();
        index.positions.shrink_to_fit();
        index.keys.shrink_to_fit();
        index.text.shrink_to_fit();
      } else {
        index.before.clear();
        index.positions.clear();
        index.keys.clear();
        index.text.clear();
      }
    }
    return index.state == lexordinals::kReady ? &index : nullptr;
  } catch (const std::bad_alloc&) {
    lex->ordinals.clear();
    return nullptr;
  }
}

// Puts the cursor on the entry that number `rest` of the section's walk reaches, as that walk would leave it;
// `rest` becomes the number's place among the entry's own. False where the walk runs off the block.
bool EnterOrdinal(lexhandle* lex, const lexordinals& index, u32 section, u32* rest) {
  entrycursor& c = lex->cursor;
  const u32 base = index.sections[section];
  const u32 target = index.before[base] + *rest;
  const auto next = std::upper_bound(index.before.begin() + base, index.before.end(), target);
  const std::size_t e = static_cast<std::size_t>(next - index.before.begin()) - 1;
  if (e + 1 >= index.before.size()) return false;
  *rest = target - index.before[e];
  const std::size_t kept = e / kOrdinalEvery;
  const std::size_t end = kept + 1 < index.keys.size() ? index.keys[kept + 1] : index.text.size();
  c.keylen = static_cast<u32>(end - index.keys[kept] - 1);
  std::memcpy(c.key, index.text.data() + index.keys[kept], c.keylen + 1);
  c.pos = index.positions[kept];
  c.ok = true;
  const u8 savedmode = lex->mode;
  lex->mode = static_cast<u8>(lex->mode & ~4u);
  bool ok = true;
  for (std::size_t i = kept * kOrdinalEvery; ok && i < e; ++i) ok = lexnextentry(lex) == 1;
  lex->mode = savedmode;
  c.ordinal = (lex->mode & 4) ? index.before[e] - index.before[base] : 0;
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
    const u8 li = c.block[c.offsets + section];
    const u32 count = lex->header.bias + c.nibbles[section];
    if (li == 0 || rest < count) break;
    rest -= count;
    start += lex->header.bias + li + ((c.sectionflags >> section) & 1 ? 256 : 0);
  }
  if (section > 0 && c.offsets + start >= kLexBlockSize) return 0;
  if (const lexordinals* index = Ordinals(lex)) {
    if (!EnterOrdinal(lex, *index, section, &rest)) return 0;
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
