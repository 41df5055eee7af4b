// The thesaurus: a section of a main lexicon that holds, for words of the lexicon, their meanings, each
// with a part-of-speech class, a gloss and up to five lists of related words given by lexicon address.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/base/types.h"
#include "core/lexicon/bit_stream.h"
#include "core/lexicon/unflection_table.h"
#include "polyling.h"
#include "services/thesaurus/english_inflection.h"

namespace pl {

// The five lists of a meaning.
enum : i32 { kThesSynonyms = 0, kThesAntonyms = 1, kThesSimilar = 2, kThesBroader = 3, kThesNarrower = 4 };
inline constexpr u32 kThesLists = 5;
inline constexpr u32 kThesGlossBits = 10;  // bits that the gloss code table decodes at once
inline constexpr u32 kThesRecordSize = 200;

// Header flags (field f1).
enum : u32 { kThesGlosses = 0x200, kThesDoubleStage = 0x400, kThesEnglish = 0x800 };

// Class filter bits.
enum : u32 {
  kThesAllClasses = 0xFFFF,
  kThesListBits = 16,          // bit 16 + j builds list j
  kThesInflect = 1u << 26,     // put list words into the query's form
  kThesRecordsOnly = 1u << 27  // meanings stay records, not formatted lines
};
inline constexpr u32 kThesDefaultFilter = 0x4FFFFFF;

// The English description callback: the part-of-speech name of a meaning record, its description into
// `text` (128 bytes) and its extra text.
using thesdesc_fn = const char* (*)(const u8* query, const u8* record, char* text, const char** extra);

// Meaning reading shared by the query and the lists.
struct thesmeaning {
  u32 klass = 0;
  u32 counts[kThesLists] = {};
  std::string gloss;
  std::vector<u32> addresses;  // list by list
};
}  // namespace pl

struct theshandle {
  dicthandle head{PL_DICT_LEXICON, 0};
  pl::u16 f[16] = {};
  std::vector<std::string> pieces;
  pl::u32 maxmeanings = 50;
  lexhandle* lex = nullptr;
  pl::u32 language = 0;
  pagecache* cache = nullptr;
  std::vector<pl::u16> a, b, c, e;
  std::vector<pl::u32> codecounts;  // gloss code: codes of each length
  std::vector<pl::u8> symbols;
  // The gloss codes of up to pl::kThesGlossBits bits by those first bits: length << 8 | symbol, 0 for a longer
  // code or none.
  std::vector<pl::u16> glosscodes;
  pl::u32 groups = 0;     // first-stage groups
  pl::u32 groups2 = 0;    // second-stage groups
  pl::u32 datastart = 0;  // D
  pl::u32 stage2 = 0;     // base of the second stage
  pl::u32 filter = pl::kThesDefaultFilter;
  pl::u32 inuse = pl::kThesDefaultFilter;

  // The query.
  pl::u8 form[PL_LEXFORM_SIZE] = {};
  pl::u32 flags = 0;
  bool cached = false;
  pl::i32 address = -1;
  std::vector<std::uint64_t> positions;  // bit position (single stage) or reference (double stage) of each meaning
  std::vector<std::uint64_t> delivered;  // the positions of delivered meanings
  // Where each delivered meaning came from: 0 the query, else a base form of it (English).
  struct source {
    std::string base;
    const pl::engrow* record = nullptr;
    pl::i32 address = -1;
  };
  std::vector<source> sources;
  std::vector<pl::u8> deliveredsource;
  std::vector<const pl::engrow*> deliveredrecord;  // the inflection record of each meaning (null: direct)
  bool english = false;
  char query[64] = {};
  pl::i32 count = 0;  // meanings of the last query

  // The held meaning and its lists.
  pl::i32 held = 0;
  std::vector<char> pool;
  std::vector<char*> pointers;
  char** lists[pl::kThesLists] = {};

  // The meaning described last.
  pl::u8 record[pl::kThesRecordSize] = {};
  char description[128] = {};
  const char* extra = "";

  // The meaning decoded last, by its position, for the description and the lists that follow.
  std::uint64_t lastposition = ~std::uint64_t{0};
  std::unique_ptr<pl::thesmeaning> last;

  // Proposals of thescorr: a search path over the lexicon and a correction context, set up once.
  spath* corrpath = nullptr;
  corrctx* correction = nullptr;
  std::vector<char*> proposals;
  // UTF-16 results.
  std::vector<std::uint16_t> utf16;
  std::vector<std::uint16_t*> utf16list;

  pl::thesdesc_fn describe = nullptr;
  pl::unftable unflections;
  pl::bitstream in;
};

namespace pl {

// The address of a word of the lexicon (block x 512 + ordinal) from its lexicon form and flags, or -1.
i32 thesaddr(const u8* form, u32 flags, lexhandle* lex);
// The word at an address in its surface form; returns the entry's category, 0 when there is none. out
// holds 2 x 64 + 3 bytes.
u32 thesaddrword(u32 address, u8* out, lexhandle* lex);
// 1 when the lexicon holds the word with category 1 or 2.
i32 thesknown(const u8* form, u32 flags, lexhandle* lex);

// The query core: positions the query `word` on meaning i (1-based) and decodes up to n meanings into
// records (n x kThesRecordSize bytes). Returns the number decoded.
i32 thesword(const char* word, i32 i, i32 n, u8* records, theshandle* h);

// Builds the five lists of meaning i into `lists`; non-zero when built.
i32 thesinfo(i32 i, char*** lists, theshandle* h);

// The part-of-speech name of class `klass` in a language; null for classes 14 and 15.
const char* thposnam(u32 language, u32 klass);

// Decodes meaning k of the current query (0-based, among the delivered ones).
bool thesdecode(theshandle* h, std::uint64_t position, thesmeaning* m);
// Fills the handle's table of short gloss codes from its code lengths and symbols.
void thesglosscodes(theshandle* h);

// Byte offsets of first-stage group g and of second-stage group g.
u32 thesoffset1(const theshandle* h, u32 g);
u32 thesoffset2(const theshandle* h, u32 g);

// Corrections of `word` that have meanings, null-terminated; they belong to the handle until its next
// call. unithesquery and unithescorr take UTF-16 words; unithesmean and unitheslist give UTF-16 results
// (valid until the next call of the same kind).
char** thescorr(const char* word, theshandle* h);
i32 unithesquery(const u16* word, theshandle* h);
u16** unithescorr(const u16* word, theshandle* h);
void unithesmean(i32 i, const u16** name, const u16** text, const u16** extra, theshandle* h);
u16** unitheslist(i32 i, i32 list, theshandle* h);

// A numbered meaning line: "3) noun" padded to column 14, then the description and the extra text.
void dispunf(const u8* query, char* out, u32 number, const u8* record, thesdesc_fn describe, u32 language);

// English descriptions of meanings.
const char* engposdesc(const u8* query, const u8* record, char* text, const char** extra);

}  // namespace pl
