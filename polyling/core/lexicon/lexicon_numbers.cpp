// Word numbers: with an enumeration index, every stored word form has a number (block's first number plus
// its ordinal in the block), and a number leads back to its word.
#include <cstring>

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
  if (section == 0) {
    c.SetKey(lex->blockkeys[block]);
    c.pos = c.offsets + kLexSectionBytes;
  } else {
    if (c.offsets + start >= kLexBlockSize) return 0;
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
