// The phonetic alphabet of a language ("PH" file) and the keys that order every lexicon: a rule-driven
// rewrite of a word into (letter, code) units, a two-byte bin that groups similar sounds and a
// compression of the units into one byte each.
#pragma once

#include "core/base/types.h"

namespace pl {

// Letters and codes of phonetic units.
enum : u8 {
  kUnitSeparator = 8,  // letter: the raw rest of the word follows
  kUnitRepeat = 9,     // letter: the previous letter again
  kUnitPlain = 11,     // code: a letter without mark; as a letter, a fill unit
  kUnitMark = 16,      // codes 16..31 are marks (16 + rule value)
};

// Compressed bytes with a fixed meaning in keys.
enum : u8 {
  kKeyRawStart = 4,    // the separator unit; raw letters follow
  kKeyRepeatLast = 5,  // the repeat unit
};

// Size of a phonetic code buffer for a word under 64 bytes, however the rules expand it.
inline constexpr u32 kPhonCodeSize = 1024;
// Size of a key buffer.
inline constexpr u32 kPhonKeySize = kPhonCodeSize / 2 + 8;

using phoncmpfn = i32 (*)(const u8* querykey, u32 flags, const u8* storedkey, const phonhandle* ph);

}  // namespace pl

struct phonhandle {
  dicthandle head;   // type 0
  pl::u32 codebase;  // 16 for version 2 files, 10 for version 1
  pl::u32 w0, w1, w2, w3, w4;
  const pl::u8** codestrings;  // w0 strings in ascending byte order
  // The first eight bytes of each, zero-padded, as one number that sorts as the strings do.
  std::uint64_t* codeprefixes;
  pl::u8* codeblock;
  pl::u32 codeblocksize;
  pl::u8* pairs;    // w1 pairs (letter, code)
  pl::u8* prefixa;  // four 512-byte weight tables
  pl::u8* suffixa;
  pl::u8* prefixb;
  pl::u8* suffixb;
  pl::u32 w5, w6;
  pl::u8* rules1;  // trie base bytes
  pl::u8* rules2;  // trie check bytes
  pl::u8* rules3;  // trie value bytes
  pl::u8* rules4;  // replacement strings
  pl::u32 rules1size, rules2size, rules3size, rules4size;
  pl::phoncmpfn compare;  // key comparison by accent class, or null
  // The pair index of each (letter, code), so that compression is one lookup; w4 when absent.
  pl::u8 pairindex[256][32];
  // Whether any rule starts with the byte: most letters of a word start none, and are coded at one look.
  bool rulestarts[256];
  // The letter that the rules see for each byte of a word: itself when the alphabet has it, else its lower
  // case when the alphabet has that, else the byte without its accent.
  pl::u8 ruleletters[256];
};

namespace pl {

// Installs the key comparison by the language's accent class.
void phsetlng(phonhandle* ph);
// The first eight bytes of a string, zero-padded, as one number: two strings whose numbers differ sort as
// the numbers do.
inline std::uint64_t phprefix(const u8* s) {
  std::uint64_t prefix = 0;
  for (u32 i = 0; i < 8 && s[i] != 0; ++i) prefix |= std::uint64_t{s[i]} << (56 - 8 * i);
  return prefix;
}
// Encodes a word into a phonetic code of kPhonCodeSize bytes at most; a word whose code would not fit
// gives an empty code and 0. Returns the code length in bytes (without the NUL).
u32 phencode(const u8* word, u8* code, const phonhandle* ph);
// The bin of a code (bin[2] = 0).
void phbin(const u8* code, u8 bin[3], const phonhandle* ph);
void phbinmap(const u8* code, u8* out, const phonhandle* ph);
void phbinsearch(const u8* mapped, u8 bin[3], const phonhandle* ph);
// Compresses a code in place.
void phcomp(u8* code, const phonhandle* ph);
// Builds the key of a word into key (kPhonKeySize bytes); with fixedbin both bin bytes are the low
// byte of w2. Returns the key length, 0 when the word cannot be keyed.
u32 phfull(const u8* word, u8* key, u32 fixedbin, const phonhandle* ph);
// Turns a key back into letters (out: kPhonKeySize bytes).
void unphfull(const u8* key, u8* out, const phonhandle* ph);
// The pair of a compressed byte, null when it has none.
const u8* phpair(u32 index, const phonhandle* ph);

// Key comparisons of the accent classes: 0 when the query key matches the stored key.
i32 phfrn(const u8* querykey, u32 flags, const u8* storedkey, const phonhandle* ph);
i32 phdut(const u8* querykey, u32 flags, const u8* storedkey, const phonhandle* ph);

// Diagnostic forms.
void phdumpcode(u8* out, const u8* code, i32 language);
void phdumphex(const u8* s, i32 start, u8* out);

}  // namespace pl
