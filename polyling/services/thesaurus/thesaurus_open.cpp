// Opening a thesaurus: the lexicon, the section's header and index tables; word addresses.
#include <cstring>
#include <memory>
#include <new>

#include "core/lexicon/lexicon.h"
#include "core/lexicon/lexicon_format.h"
#include "core/verify/word_forms.h"
#include "services/thesaurus/thesaurus.h"

namespace pl {

namespace {

// Look-ups count ordinals; kAccentTolerant also lets a word typed without its accents find the accented
// one, as the lexicon's word check does.
constexpr u32 kCounting = 4;
constexpr u32 kAccentTolerant = kCounting | 2;

// An entry covers one ordinal, or one per category when its categories are nibble-coded; the word takes
// the first category its flags fit. *found is the look-up's result: 1 the word itself, 2 its accented form.
i32 CountedAddress(const u8* form, u32 flags, lexhandle* lex, u32 mode, int* found) {
  *found = lx_iswor(lex, form, flags, mode);
  if (*found != 1 && *found != 2) return -1;
  const bool perclass = lex->header.flags & kLexCategoryNibbles;
  for (u32 i = 0; lex->categories[i] != 0; ++i) {
    if (!compatfl(flags, lex->categories[i])) continue;
    // lx_iswor leaves the entry's categories and position in the lexicon handle. For an entry at
    // ordinal 40 whose third category fits, the result is 42 with nibble-coded categories and 40
    // otherwise.
    const u32 ordinal = lex->cursor.ordinal + (perclass ? i : 0);
    // The ordinal has nine bits of the address. Block 3, ordinal 40 gives 3 * 512 + 40 = 1576,
    // which thesaddrword splits back into 3 and 40; an ordinal of 512 would run into the next
    // block.
    if (ordinal >= 512) return -1;
    return static_cast<i32>(static_cast<u32>(lex->curblock) * 512 + ordinal);
  }
  return -1;
}

}  // namespace

// Returns -1 when the word has no address. Callers test for a negative value, since 0 is a
// possible address.
i32 thesaddr(const u8* form, u32 flags, lexhandle* lex) {
  int found = 0;
  const i32 address = CountedAddress(form, flags, lex, kAccentTolerant, &found);
  if (address < 0) return -1;
  // The address must lead back to the word: where the count and the walk to an address disagree, the
  // word has no address rather than another word's. A word found by its accented form is that form.
  u8 back[2 * PL_LEXFORM_SIZE + 3] = {};
  u8 again[PL_LEXFORM_SIZE] = {};
  if (!thesaddrword(static_cast<u32>(address), back, lex) || !doflags(back, again, lex->head.language)) return -1;
  if (found == 1) return std::strcmp(Chars(again), Chars(form)) == 0 ? address : -1;
  int exact = 0;
  // For a word matched by its accented form, that form is looked up again without the tolerance.
  // It must be found exactly and at the same address.
  return CountedAddress(again, flags, lex, kCounting, &exact) == address && exact == 1 ? address : -1;
}

// Returns the category of the entry, or 0 with `out` untouched when the address holds none. For a
// stored pair, the part after the separator is the word.
u32 thesaddrword(u32 address, u8* out, lexhandle* lex) {
  u8 stored[PL_LEXFORM_SIZE] = {};
  const u32 category = lx_isadd(lex, static_cast<int>(address >> 9), static_cast<int>(address & 511), stored);
  if (category == 0) return 0;
  const u8* s = stored;
  if (const void* separator = std::memchr(stored, kPairSeparator, std::strlen(reinterpret_cast<const char*>(stored))))
    s = static_cast<const u8*>(separator) + 1;
  undoflag(s, category, out, lex->head.language);
  return category;
}

// Says whether the word is found with category 1 or 2 among its categories; unlike thesaddr it
// does not need an address.
i32 thesknown(const u8* form, u32 flags, lexhandle* lex) {
  const int found = lx_iswor(lex, form, flags, kAccentTolerant);
  if (found != 1 && found != 2) return 0;
  for (u32 i = 0; lex->categories[i] != 0; ++i)
    if (lex->categories[i] == 1 || lex->categories[i] == 2) return 1;
  return 0;
}

namespace {

// Lets thesopen return at any point: a partly opened handle goes through thesfree, lexicon
// included.
struct Closer {
  void operator()(theshandle* h) const { thesfree(h); }
};

bool ReadArray(bitstream* in, std::vector<u16>* out, u32 n) {
  out->resize(n);
  for (u16& v : *out) v = static_cast<u16>(in->U16());
  return in->ok();
}

// `low` keeps 16 bits of each offset, and `high` lists in ascending order the groups from which
// another 65536 is added. With base 1000, low[5] = 20 and high = {3, 5, 9}, group 5 has two
// passes: 1000 + 20 + 131072 = 132092.
u32 Offset(u32 base, const std::vector<u16>& low, const std::vector<u16>& high, u32 g) {
  u32 passes = 0;
  while (passes < high.size() && high[passes] <= g) ++passes;
  return base + low[g] + 65536 * passes;
}

}  // namespace

// `g` may equal h->groups: the table has one entry more than there are groups, and that entry
// gives the end of the last one.
u32 thesoffset1(const theshandle* h, u32 g) {
  return Offset(h->datastart, h->a, h->b, g);
}
u32 thesoffset2(const theshandle* h, u32 g) {
  return Offset(h->stage2, h->c, h->e, g);
}

}  // namespace pl

using namespace pl;

// Reads the section strictly in file order, as each table's size comes from the header fields
// before it. `err` is written only on failure.
theshandle* thesopen(const char* path, uint32_t block, pagecache* cache, phonhandle* alphabet, uint32_t* err) try {
  auto fail = [err](u32 reason) -> theshandle* {
    if (err) *err = reason;
    return nullptr;
  };
  std::unique_ptr<theshandle, Closer> h(new (std::nothrow) theshandle);
  if (!h) return fail(PL_ERR_MEMORY);
  u32 lexerr = 0;
  h->lex = lexopen(path, block, cache, alphabet, &lexerr);
  if (!h->lex) return fail(lexerr);
  lexhandle* lex = h->lex;
  h->language = lex->head.language;
  h->head.language = lex->head.language;
  h->cache = cache;
  if (!(lex->header.flags & kLexThesaurus)) return fail(PL_ERR_MALFORMED);
  // The thesaurus section follows the lexicon's last block; blocks are counted in units of 1024
  // bytes.
  const u32 start = (lex->firstblock + static_cast<u32>(lex->header.nblocks)) * 1024;
  h->in = bitstream(cache, lex->file, 3);
  bitstream& in = h->in;
  if (!in.Seek(start)) return fail(PL_ERR_IO);
  const u32 unflength = unf_read(&in, &h->unflections);
  if (unflength == 0) return fail(PL_ERR_MEMORY);
  const u32 length = in.U16();
  // The length includes its own two bytes; the fields up to f[15] take the other 32.
  if (length < 34) return fail(PL_ERR_VERSION);
  for (u16& f : h->f) f = static_cast<u16>(in.U16());
  if ((h->f[0] & 0x300) == 0) return fail(PL_ERR_VERSION);
  h->maxmeanings = (h->f[0] & 255) ? (h->f[0] & 255) : 50;
  // A longer header is accepted and its additional bytes are passed over: a length of 40 skips
  // six.
  for (u32 i = 34; i < length; ++i) in.U8();
  if (!ReadArray(&in, &h->a, h->f[2]) || !ReadArray(&in, &h->b, h->f[3]) || !ReadArray(&in, &h->c, h->f[4]) ||
      !ReadArray(&in, &h->e, h->f[5]))
    return fail(PL_ERR_IO);
  u32 piecebytes = 0;
  if (h->f[1] & kThesGlosses) {
    h->codecounts.resize(h->f[6]);
    for (u32& n : h->codecounts) n = in.U8();
    if (!h->codecounts.empty()) h->codecounts.back() += 1;
    h->symbols.resize(h->f[7]);
    for (u8& s : h->symbols) s = static_cast<u8>(in.U8());
    // The table is built from the code counts and symbols, so both must be complete here,
    // including the addition to the last count.
    thesglosscodes(h.get());
    std::string piece;
    while (h->pieces.size() < h->f[8] && piecebytes < h->f[9] && in.ok()) {
      const u8 c = static_cast<u8>(in.U8());
      ++piecebytes;
      if (c == 10) {
        h->pieces.push_back(piece);
        piece.clear();
      } else {
        piece += static_cast<char>(c);
      }
    }
    // The loop may stop at the piece count before the byte count is used up. The data start needs
    // the full size of the piece area, not the part that was read.
    piecebytes = h->f[9];
  }
  if (!in.ok()) return fail(PL_ERR_IO);
  h->datastart =
      start + unflength + length + 2 * (h->f[2] + h->f[3] + h->f[4] + h->f[5]) + h->f[6] + h->f[7] + piecebytes;
  // The last entry is an end mark, so an empty table would make the subtraction below wrap around.
  if (h->f[2] == 0) return fail(PL_ERR_MALFORMED);
  h->groups = h->f[2] - 1u;
  if (h->f[1] & kThesDoubleStage) {
    if (h->f[4] == 0) return fail(PL_ERR_MALFORMED);
    h->groups2 = h->f[4] - 1u;
    // The second stage begins where the last group of the first one ends, so this needs datastart
    // and the first pair of tables.
    h->stage2 = thesoffset1(h.get(), h->groups);
  }
  // A meaning's header needs 8 bits, four for the class and four for the list mask. A reference
  // needs at least 2, as its top bit marks the last one of an address.
  if (h->f[12] == 0 || h->f[12] > 32 || h->f[13] < 8 || h->f[13] > 32 ||
      ((h->f[1] & kThesDoubleStage) && (h->f[14] < 2 || h->f[14] > 32)))
    return fail(PL_ERR_MALFORMED);
  h->pool.assign(std::size_t{h->f[10]} + h->f[15] + 64, 0);
  // thesinfo keeps up to f[11] + 1 words of a meaning; the remaining pointers are for the nulls
  // that end the lists.
  h->pointers.assign(std::size_t{h->f[11]} + 6, nullptr);
  h->filter = kThesDefaultFilter;
  lex->shift = 9;
  lex->readclass = 0;
  if (h->language == PL_LANG_ENGLISH || h->language == PL_LANG_ENGLISH2 || h->language == PL_LANG_ENGLISH3) {
    // Without `describe`, the class names come from thposnam. `english` also makes a query deliver
    // the meanings of its base forms.
    h->describe = engposdesc;
    h->english = true;
    h->f[1] |= kThesEnglish;
  }
  return h.release();
} catch (const std::bad_alloc&) {
  // The handle has already been freed by its unique_ptr when this handler runs.
  if (err) *err = PL_ERR_MEMORY;
  return nullptr;
}

void thesfree(theshandle* h) {
  if (!h) return;
  // thescorr leaves a context here only after corinit, so corfree gets an initialised one. The
  // path goes after the context that was set up with it, and the lexicon after the path it was
  // added to.
  if (h->correction) corfree(h->correction);
  delete h->correction;
  spathfree(h->corrpath);
  lexfree(h->lex);
  delete h;
}
