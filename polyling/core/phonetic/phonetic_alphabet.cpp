/*
 * Loads one phonetic alphabet from a position in a file into a heap handle, and frees it again.
 * phonalloc checks a 36-byte header, reads the body in one go and cuts it, in file order, into
 * blocks that the handle owns. Only after the sizes have been checked against each other does it
 * build the derived tables: weights, pair index, rule starts and key comparison. A failure on the
 * way releases what was built so far and returns null with an error code.
 */
#include "core/phonetic/phonetic_alphabet.h"

#include <cstring>
#include <new>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/charset/languages.h"

namespace pl {

namespace {

constexpr u32 kHeaderSize = 36;
constexpr u32 kWeightTableSize = 512;

// Also takes a half-built handle from phonalloc. The entries of codestrings point into codeblock,
// so the array is freed but not the strings one by one.
void FreeHandle(phonhandle* ph) {
  if (!ph) return;
  osfree(ph->codestrings);
  osfree(ph->codeprefixes);
  osfree(ph->codeblock);
  osfree(ph->pairs);
  osfree(ph->prefixa);
  osfree(ph->suffixa);
  osfree(ph->prefixb);
  osfree(ph->suffixb);
  osfree(ph->rules1);
  osfree(ph->rules2);
  osfree(ph->rules3);
  osfree(ph->rules4);
  osfree(ph);
}

// A copy of the next n bytes of the reader in a block of its own (at least `minimum` bytes, zeroed).
u8* Take(ByteReader& in, u32 n, u32 minimum, u32* err) {
  const u8* bytes = in.Bytes(n);
  if (!bytes) {
    *err = PL_ERR_IO;
    return nullptr;
  }
  auto* block = static_cast<u8*>(osalloc(n > minimum ? n : minimum));
  if (!block) {
    *err = PL_ERR_MEMORY;
    return nullptr;
  }
  if (n) std::memcpy(block, bytes, n);
  return block;
}

// Weight tables shorter than half their size get the default weights of mark changes.
void FillUpperHalf(u8* table, u32 size, u8 diagonal_zero_other, u8 first_column) {
  // A table of more than 256 bytes brings its own upper half. Otherwise row 3, for example, starts
  // at 256 + 48 = 304 and gets first_column there, 0 at 307 and the other value in the remaining
  // 14 places; row 0 is left alone.
  if (size > 256) return;
  for (u32 r = 1; r <= 15; ++r) {
    for (u32 c = 0; c <= 15; ++c) table[256 + 16 * r + c] = c == 0 ? first_column : c == r ? 0 : diagonal_zero_other;
  }
}

void SplitWeights(u8* prefix, u8* suffix) {
  // The file packs two weights into a byte: 54 is 6 * 8 + 6, so both halves become 6. The suffix
  // has to be taken first because the prefix is masked in place, and a second run would find the
  // upper bits gone.
  for (u32 i = 0; i < kWeightTableSize; ++i) {
    suffix[i] = static_cast<u8>(prefix[i] >> 3);
    prefix[i] = static_cast<u8>(prefix[i] & 7);
  }
}

void BuildPairIndex(phonhandle* ph) {
  std::memset(ph->pairindex, static_cast<int>(ph->w4 & 0xFF), sizeof(ph->pairindex));
  // Counting down lets the lowest index win when a pair occurs twice, the same choice as the
  // linear search in phcomp, which handles the codes from 32 up.
  for (u32 i = ph->w1; i-- > 0;) {
    const u8 letter = ph->pairs[2 * i];
    const u8 code = ph->pairs[2 * i + 1];
    if (code < 32) ph->pairindex[letter][code] = static_cast<u8>(i);
  }
}

// The first step of the rule trie's walk, taken for every byte once (the walk itself is in the key encoder).
void FindRuleStarts(phonhandle* ph) {
  for (u32 b = 0; b < 256; ++b) {
    // The subtraction wraps in a byte: 'X' gives 0, 'Y' 1, 'Z' 2 and 'A' 233. This must match the
    // first round of LongestRule, since phencode does not call it for a byte marked false here.
    const u8 step = static_cast<u8>(b - 'X');
    const u32 base = ph->w5 ? ph->rules1[0] : 0;
    ph->rulestarts[b] = base != 0 && base + step < ph->w5 && ph->rules2[base + step] == step;
  }
  const u8* attr = lang_cty(ph->head.language);
  const u8* lower = t_lower(ph->head.language);
  const u8* unacc = t_unacc(ph->head.language);
  for (u32 b = 0; b < 256; ++b) {
    const u8 c = static_cast<u8>(b);
    ph->ruleletters[b] = (attr[c] & kAttrAlphabet) ? c : (attr[lower[c]] & kAttrAlphabet) ? lower[c] : unacc[c];
  }
}

// Refuses an alphabet whose header contradicts its tables, so that no lookup can leave them.
bool Consistent(const phonhandle* ph, u32 nstrings_found, const u32* sizes) {
  // phbinsearch starts from w0 - 1 and divides by w3 or else w1, so neither w0 nor w1 may be zero.
  if (ph->w0 == 0 || nstrings_found < ph->w0) return false;
  if (ph->w1 == 0 || ph->w1 > 256 || sizes[8] < 2 * ph->w1) return false;
  if (ph->w4 > 255) return false;
  if (ph->w3 == 0 && ph->w1 == 0) return false;
  if (sizes[10] > kWeightTableSize || sizes[11] > kWeightTableSize) return false;
  if (ph->w5 > 0 && (sizes[12] < ph->w5 || sizes[13] < ph->w5 || sizes[14] < ph->w5)) return false;
  // Replacement strings are NUL-terminated inside their block.
  if (sizes[15] > 0 && ph->rules4[sizes[15] - 1] != 0) return false;
  return true;
}

}  // namespace

const u8* phpair(u32 index, const phonhandle* ph) {
  return index < ph->w1 ? ph->pairs + 2 * index : nullptr;
}

void phsetlng(phonhandle* ph) {
  const u8 klass = lang_cfg(ph->head.language) ? lng2acma[ph->head.language] : 0;
  ph->compare = klass == kAccentClassAt ? phfrn : klass == kAccentClassP ? phdut : nullptr;
}

}  // namespace pl

using namespace pl;

extern "C" phonhandle* phonalloc(const char* path, u32 offset, u32* err) {
  u32 ignored = 0;
  if (!err) err = &ignored;
  *err = PL_ERR_NONE;
  Stream file = cfg_open(path, kOpenRead);
  if (!file) {
    *err = PL_ERR_OPEN;
    return nullptr;
  }
  phonhandle* ph = nullptr;
  auto fail = [&](u32 reason) -> phonhandle* {
    osclose(file);
    FreeHandle(ph);
    *err = reason;
    return nullptr;
  };
  u8 head[kHeaderSize];
  if (offset > 0x7FFFFFFF || osseek(static_cast<i32>(offset), file) != 0 || !bytread(head, 4, file))
    return fail(PL_ERR_IO);
  ByteReader in(head, sizeof head);
  const u8 version = in.U8();
  const u8 language = in.U8();
  const u8 magic1 = in.U8();
  const u8 magic2 = in.U8();
  if (magic1 != 'P' || magic2 != 'H') return fail(PL_ERR_MALFORMED);
  if (version != 1 && version != 2) return fail(PL_ERR_VERSION);
  if (!lang_cfg(language)) return fail(PL_ERR_LANGUAGE);
  ph = static_cast<phonhandle*>(osalloc(sizeof(phonhandle)));
  if (!ph) return fail(PL_ERR_MEMORY);
  ph->head = {PL_DICT_PHONETIC, language};
  ph->codebase = version == 2 ? 16 : 10;
  if (!bytread(head + 4, kHeaderSize - 4, file)) return fail(PL_ERR_IO);
  u32 w[16];
  for (u32& word : w) word = in.U16();
  ph->w0 = w[0];
  ph->w1 = w[1];
  ph->w2 = w[2];
  ph->w3 = w[3];
  ph->w4 = w[4];
  ph->w5 = w[5];
  ph->w6 = w[6];
  // Weight tables have room for 512 bytes.
  if (w[10] > kWeightTableSize || w[11] > kWeightTableSize) return fail(PL_ERR_MALFORMED);
  u32 body_size = 0;
  // Nine 16-bit sizes add up to 589815 at most, so neither the sum nor the cast to i32 can
  // overflow.
  for (u32 i = 7; i < 16; ++i) body_size += w[i];
  std::vector<u8> body;
  try {
    body.resize(body_size);
  } catch (const std::bad_alloc&) {
    return fail(PL_ERR_MEMORY);
  }
  if (body_size && !bytread(body.data(), static_cast<i32>(body_size), file)) return fail(PL_ERR_IO);
  osclose(file);
  // Keeps a later fail from closing the same stream a second time.
  file = nullptr;
  ByteReader b(body.data(), body.size());

  ph->codeblocksize = w[7];
  if (!(ph->codeblock = Take(b, w[7], w[7] + 1, err))) return fail(*err);
  ph->codestrings = static_cast<const u8**>(osalloc((w[0] ? w[0] : 1) * static_cast<u32>(sizeof(u8*))));
  if (!ph->codestrings) return fail(PL_ERR_MEMORY);
  ph->codeprefixes = static_cast<std::uint64_t*>(osalloc((w[0] ? w[0] : 1) * static_cast<u32>(sizeof(std::uint64_t))));
  if (!ph->codeprefixes) return fail(PL_ERR_MEMORY);
  u32 found = 0;
  for (u32 at = 0; at < w[7] && found < w[0]; ++found) {
    ph->codestrings[found] = ph->codeblock + at;
    ph->codeprefixes[found] = phprefix(ph->codeblock + at);
    const void* nul = std::memchr(ph->codeblock + at, 0, w[7] - at);
    // An unterminated last string is not counted. With w[0] = 2 and the bytes A, 0, B, found stays
    // 1 and Consistent refuses the file.
    if (!nul) break;
    at = static_cast<u32>(static_cast<const u8*>(nul) - ph->codeblock) + 1;
  }
  if (!(ph->pairs = Take(b, w[8], 2 * 256, err))) return fail(*err);
  if (!b.Skip(w[9])) return fail(PL_ERR_IO);
  if (!(ph->prefixa = Take(b, w[10], kWeightTableSize, err))) return fail(*err);
  if (!(ph->prefixb = Take(b, w[11], kWeightTableSize, err))) return fail(*err);
  if (!(ph->rules1 = Take(b, w[12], 1, err)) || !(ph->rules2 = Take(b, w[13], 1, err)) ||
      !(ph->rules3 = Take(b, w[14], 1, err)) || !(ph->rules4 = Take(b, w[15], 1, err)))
    return fail(*err);
  ph->rules1size = w[12];
  ph->rules2size = w[13];
  ph->rules3size = w[14];
  ph->rules4size = w[15];
  // Has to come before the derived tables, which are built from w1 and w5 without comparing them
  // with the block sizes.
  if (!Consistent(ph, found, w)) return fail(PL_ERR_MALFORMED);
  FillUpperHalf(ph->prefixa, w[10], 36, 54);
  FillUpperHalf(ph->prefixb, w[11], 27, 45);
  ph->suffixa = static_cast<u8*>(osalloc(kWeightTableSize));
  ph->suffixb = static_cast<u8*>(osalloc(kWeightTableSize));
  if (!ph->suffixa || !ph->suffixb) return fail(PL_ERR_MEMORY);
  SplitWeights(ph->prefixa, ph->suffixa);
  SplitWeights(ph->prefixb, ph->suffixb);
  BuildPairIndex(ph);
  FindRuleStarts(ph);
  phsetlng(ph);
  return ph;
}

extern "C" void phonfree(phonhandle* ph) {
  FreeHandle(ph);
}
