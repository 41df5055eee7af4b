// Opening a main lexicon: the header, the code tables and string area, the tag extension. Everything the
// header says is checked against what the file and the alphabet allow before a block is ever read.
#include <cstring>
#include <new>

#include "core/base/byte_reader.h"
#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/base/page_cache.h"
#include "core/lexicon/lexicon.h"
#include "core/phonetic/phonetic_alphabet.h"

namespace pl {
namespace {

// A short read counts as failure, like a failed seek. On success the position is left just behind
// the n bytes, and Open depends on that when it reads the code tables straight after the header.
bool ReadAt(Stream file, u32 offset, void* buf, u32 n) {
  return osseek(static_cast<i32>(offset), file) == 0 && osread(buf, n, file) == n;
}

// Reads the eight header words at the lexicon's block.
bool ReadHeader(Stream file, u32 block, lexheader* h) {
  u8 raw[16];
  if (!ReadAt(file, block * kLexBlockSize + kLexHeaderOffset, raw, sizeof raw)) return false;
  ByteReader in(raw, sizeof raw);
  // Each U16 moves the reader on two bytes, so these statements must stay in file order. nblocks,
  // the seventh word, sits at byte 12, the offset lexblockcount uses.
  h->language = static_cast<u8>(in.U16());
  h->version = static_cast<int16_t>(in.U16());
  h->flags = in.U16();
  h->bias = static_cast<int16_t>(in.U16());
  h->nfrag = static_cast<int16_t>(in.U16());
  h->ndig = static_cast<int16_t>(in.U16());
  h->nblocks = static_cast<int16_t>(in.U16());
  h->strsize = in.U16();
  return in.ok();
}

// Checks the counts of the header against the alphabet's codes and sets up the byte classes of the data.
bool CheckCounts(lexhandle* lex) {
  const lexheader& h = lex->header;
  const u32 pairs = lex->alphabet->w1;
  // Negative counts must be refused first: the sum in the next check is unsigned, so an nfrag of
  // -1 would wrap and slip under 255.
  if (h.nblocks < 1 || h.nfrag < 0 || h.ndig < 0 || pairs < 6) return false;
  if (pairs + 16 + h.nfrag + h.ndig > 255) return false;
  lexcodes& k = lex->codes;
  // With 40 pairs, 100 fragments and 50 digraphs, longdrop is 55, the fragments take 56 to 155,
  // the digraphs 156 to 205, and digend, the exclusive end, is 206.
  k.pairs = pairs;
  k.longdrop = pairs + 15;
  k.fragfirst = pairs + 16;
  k.digfirst = pairs + 16 + h.nfrag;
  k.digend = k.digfirst + h.ndig;
  k.Classify();
  return true;
}

// Splits the string area into the fragment strings and the block-first keys, and checks the tables.
bool IndexStrings(lexhandle* lex) {
  const lexheader& h = lex->header;
  // The reader gets strsize bytes, without the extra zero Open puts behind them. The pointers it
  // returns go into lex->strings, so that buffer must not be resized afterwards.
  ByteReader in(lex->strings.data(), h.strsize);
  lex->fragments.resize(h.nfrag);
  for (auto& f : lex->fragments) {
    std::size_t n = 0;
    f = in.String(&n);
    if (!f || n > kLexMaxKey) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (!lex->codes.IsLetter(f[i])) return false;
  }
  lex->blockkeys.resize(h.nblocks);
  for (auto& key : lex->blockkeys) {
    std::size_t n = 0;
    key = in.String(&n);
    // The first two bytes of a key are its bin, so a shorter key is refused.
    if (!key || n < 2 || n > kLexMaxKey) return false;
  }
  lex->blockprefixes.resize(h.nblocks);
  for (std::size_t i = 0; i < lex->blockkeys.size(); ++i) lex->blockprefixes[i] = lexprefix(lex->blockkeys[i]);
  std::uint32_t counts[256] = {};
  for (const u8* key : lex->blockkeys) ++counts[key[0]];
  // keysbelow[v] becomes the number of blocks whose first key byte is below v. First bytes 3, 3, 5
  // give 0 at 3, 2 at 4 and 5, and 3 from 6 on, so with sorted keys the blocks for v run from
  // keysbelow[v] up to, not including, keysbelow[v + 1].
  lex->keysbelow[0] = 0;
  for (u32 v = 0; v < 256; ++v) lex->keysbelow[v + 1] = static_cast<uint16_t>(lex->keysbelow[v] + counts[v]);
  for (const u8 d : lex->dropcounts)
    if (d > kLexMaxKey) return false;
  // Zero ends a key string, so it cannot stand as half of a digraph.
  for (const u8 d : lex->digraphs)
    if (d == 0) return false;
  return true;
}

// Reads the list of n NUL-terminated items, each after `tagbytes` tag bytes, recording where each text starts.
bool ReadList(ByteReader& in, const u8* base, u32 n, u32 tagbytes, std::vector<u32>* offsets) {
  offsets->clear();
  for (u32 i = 0; i < n; ++i) {
    if (!in.Skip(tagbytes)) return false;
    const u8* s = in.String();
    if (!s) return false;
    offsets->push_back(static_cast<u32>(s - base));
  }
  // The vector ends up with n + 1 entries; the last 0 belongs to no item.
  offsets->push_back(0);
  return true;
}

// Loads the tag extension. Returns 0 or the reason code.
u32 lextagload(lexhandle* lex) {
  u8 raw[16];
  const u32 start = lex->tagblock * kLexBlockSize;
  if (osseek(static_cast<i32>(start), lex->file) != 0) return PL_ERR_IO;
  if (osread(raw, sizeof raw, lex->file) != sizeof raw) return PL_ERR_IO;
  auto tags = std::unique_ptr<lextagrec>(new (std::nothrow) lextagrec);
  if (!tags) return PL_ERR_MEMORY;
  const u32 offset = raw[1];
  const u32 size = Le16(raw + 2);
  tags->nsuffixes = Le16(raw + 4);
  tags->nendings = Le16(raw + 6);
  tags->nclasses = raw[8];
  tags->rowsize = raw[9];
  tags->maxbins = raw[10];
  tags->maxstrip = raw[11];
  tags->tagbytes1 = raw[12];
  tags->tagbytes3 = raw[13];
  tags->similarity = raw[14];
  tags->minlength = raw[15];
  tags->blocks = raw[0];
  try {
    tags->data.assign(size + 1, 0);  // a NUL of our own after the data
  } catch (const std::bad_alloc&) {
    return PL_ERR_MEMORY;
  }
  // The data offset counts from the start of the tag block, and one below 16 would point back into
  // the header just read.
  if (offset < sizeof raw || osseek(static_cast<i32>(start + offset), lex->file) != 0) return PL_ERR_IO;
  if (osread(tags->data.data(), size, lex->file) != size) return PL_ERR_IO;
  const u8* base = tags->data.data();
  ByteReader in(base, size);
  // The data opens with the bit rows that ClassTakes reads, nclasses rows of rowsize bytes;
  // skipping them also checks that they fit in size.
  if (!in.Skip(tags->nclasses * tags->rowsize)) return PL_ERR_MALFORMED;
  if (!ReadList(in, base, tags->nsuffixes, tags->tagbytes1, &tags->suffixtext) ||
      !ReadList(in, base, tags->nsuffixes, 0, &tags->suffixcode) ||
      !ReadList(in, base, tags->nendings, tags->tagbytes3, &tags->endingtext) ||
      !ReadList(in, base, tags->nendings, 0, &tags->endingcode))
    return PL_ERR_MALFORMED;
  // Ownership passes to the handle once all four lists have parsed, so a failed load leaves no
  // half-filled tags there.
  lex->tags = std::move(tags);
  return 0;
}

void Close(lexhandle* lex) {
  if (lex->file) {
    // The cache is asked to drop pages by file, so this must happen while the handle is still
    // open. The cache itself and the alphabet are not released here.
    if (lex->cache) memflush(lex->cache, lex->file);
    osclose(lex->file);
    lex->file = nullptr;
  }
  delete lex;
}

// A failure returns at once and leaves the handle part filled; lexopen then has Close release it.
u32 Open(lexhandle* lex, const char* path, u32 block, pagecache* cache, phonhandle* alphabet) {
  lex->file = cfg_open(path, kOpenRead);
  if (!lex->file) return PL_ERR_OPEN;
  if (!ReadHeader(lex->file, block, &lex->header)) return PL_ERR_IO;
  if (!alphabet || alphabet->head.type != PL_DICT_PHONETIC) return PL_ERR_MALFORMED;
  if (lex->header.language != alphabet->head.language) return PL_ERR_LANGUAGE;
  if (lex->header.version < kLexMinVersion) return PL_ERR_VERSION;
  lex->alphabet = alphabet;
  lex->head.language = lex->header.language;
  // This has to come after lex->alphabet is set and before the counts size the vectors. It also
  // classifies the codes that IndexStrings tests.
  if (!CheckCounts(lex)) return PL_ERR_MALFORMED;
  const lexheader& h = lex->header;
  try {
    lex->dropcounts.assign(h.nfrag, 0);
    lex->digraphs.assign(2 * h.ndig, 0);
    lex->strings.assign(h.strsize + 1u, 0);
  } catch (const std::bad_alloc&) {
    return PL_ERR_MEMORY;
  }
  // The tables follow the header in the file with no gap, so these three reads need no seek and
  // must keep their order.
  if (h.nfrag > 0 && osread(lex->dropcounts.data(), h.nfrag, lex->file) != static_cast<u32>(h.nfrag)) return PL_ERR_IO;
  if (h.ndig > 0 && osread(lex->digraphs.data(), 2 * h.ndig, lex->file) != 2u * h.ndig) return PL_ERR_IO;
  if (osread(lex->strings.data(), h.strsize, lex->file) != h.strsize) return PL_ERR_IO;
  if (!IndexStrings(lex)) return PL_ERR_MALFORMED;
  lex->firstblock = LexFirstDataBlock(block, h.nfrag, h.ndig, h.strsize);
  lex->tagblock = lex->firstblock + h.nblocks;
  lex->cache = cache;
  // Recent answers may take up to a quarter of the cache; the blocks and their restart points share the rest
  // with the other handles.
  const u32 records = cache ? memstats(cache).records : 0;
  lex->sidepages = records >= kLexSideMinRecords;
  lex->verdictpages = lex->sidepages ? records / kLexVerdictShare : 0;
  try {
    lex->blockhints.assign(h.nblocks, nullptr);
    lex->restarthints.assign(h.nblocks, nullptr);
    lex->ordinalhints.assign(h.nblocks, nullptr);
    lex->verdicthints.assign(lex->verdictpages, nullptr);
  } catch (const std::bad_alloc&) {
    return PL_ERR_MEMORY;
  }
  lex->readclass = 2;
  lex->mode = 2;
  // The extension comes last, since it needs tagblock and moves the file position.
  if (h.flags & kLexTagExtension) return lextagload(lex);
  return 0;
}

}  // namespace

// Suffix 10 of class 3 with a rowsize of 2 is byte 3 * 2 + 1 = 7, bit 2. A class or suffix outside
// the table is simply not taken.
bool lextagrec::ClassTakes(u32 stemclass, u32 suffix) const {
  if (stemclass >= nclasses || suffix >= 8 * rowsize) return false;
  return (data[stemclass * rowsize + suffix / 8] >> (suffix % 8)) & 1;
}

int lexblockcount(const char* path, u32 block, u32* err) {
  *err = 0;
  Stream file = cfg_open(path, kOpenRead);
  if (!file) {
    *err = PL_ERR_OPEN;
    return -1;
  }
  u8 raw[2];
  const bool ok = ReadAt(file, block * kLexBlockSize + kLexHeaderOffset + 12, raw, 2);
  osclose(file);
  if (!ok) {
    *err = PL_ERR_IO;
    return -1;
  }
  return static_cast<int16_t>(Le16(raw));
}

// Stops at the first block that cannot be read and returns 0. An n above nblocks is cut down to
// it; zero or less reads nothing and returns 1.
int lexload(lexhandle* lex, int n) {
  const int count = n < lex->header.nblocks ? n : lex->header.nblocks;
  for (int i = 0; i < count; ++i)
    if (!memread(lex->cache, lex->firstblock + i, lex->file, lex->readclass | kPageRead)) return 0;
  return 1;
}

}  // namespace pl

using namespace pl;

extern "C" {

// *err is written on failure alone, so the returned pointer is what tells success.
lexhandle* lexopen(const char* path, uint32_t block, pagecache* cache, phonhandle* alphabet, uint32_t* err) {
  lexhandle* lex = new (std::nothrow) lexhandle;
  if (!lex) {
    *err = PL_ERR_MEMORY;
    return nullptr;
  }
  u32 reason = PL_ERR_MEMORY;
  // Some vectors in the helpers grow without a handler of their own, as in IndexStrings and
  // ReadList. Their bad_alloc is caught here because it must not cross the C interface.
  try {
    reason = Open(lex, path, block, cache, alphabet);
  } catch (const std::bad_alloc&) {
    reason = PL_ERR_MEMORY;
  }
  if (reason != 0) {
    *err = reason;
    Close(lex);
    return nullptr;
  }
  return lex;
}

void lexfree(lexhandle* lexicon) {
  if (lexicon) Close(lexicon);
}

// Returns the number of newlines in the notice and blanks carriage returns and bytes of value 26
// in buf: "A\r\nB\n" gives 2. A notice without a newline also returns 0, so *err tells it from a
// failure.
int32_t lex_copyright(const char* path, uint32_t block, char buf[256], uint32_t* err) {
  Stream file = cfg_open(path, kOpenRead);
  if (!file) {
    *err = PL_ERR_OPEN;
    return 0;
  }
  const bool ok = ReadAt(file, block * kLexBlockSize, buf, kLexNoticeSize);
  osclose(file);
  if (!ok) {
    *err = PL_ERR_IO;
    return 0;
  }
  *err = 0;
  // The loop below stops at a zero byte, so one must lie inside the notice.
  if (!std::memchr(buf, 0, kLexNoticeSize)) {
    *err = PL_ERR_MALFORMED;
    return 0;
  }
  int32_t lines = 0;
  for (char* p = buf; *p != 0; ++p) {
    if (*p == '\r' || *p == 26) *p = ' ';
    if (*p == '\n') ++lines;
  }
  return lines;
}

}  // extern "C"
