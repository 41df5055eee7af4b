// The correction automaton: a language's letter-to-sound map, the rule program that rewrites a word
// into a sound form and a consonant skeleton, the letters a candidate may begin with, and the search
// over a trie lexicon that it drives.
#pragma once

#include "core/base/types.h"
#include "polyling.h"

struct hsphandle;

namespace pl {

inline constexpr u32 kFcaHeader = 32;
inline constexpr u32 kFcaCodes = 40;      // sound codes are 0..39
inline constexpr u32 kFcaPositions = 66;  // letter positions of the rewriting, sentinel and end included
inline constexpr u32 kFcaForm = 66;       // codes of a sound form or skeleton
inline constexpr u32 kFcaListSize = 10;
inline constexpr u8 kFcaAnyLetter = '$';
inline constexpr u8 kFcaListEnd = 0xFF;  // closes a rule list (no set holds a letter there)

// Option bits of the file.
enum : u8 { kFcaKeepRuns = 1, kFcaLengthPenalty = 2 };
// Rule flags.
enum : u8 {
  kRuleMark = 1,         // marks the position for the pruning of the sound pass
  kRuleMarkNext = 2,     // marks the next position (word-end rules apply)
  kRuleLonger = 4,       // a longer rule may follow: the running list goes on
  kRuleAlternative = 8,  // with 128: an alternative flags byte and a position follow
  kRuleReplace = 16,     // a replacement run follows
  kRuleFiller = 32,      // the position re-emits the filler code
  kRuleHasLength = 64,   // a length byte follows the header
  kRulePositional = 128  // a position byte follows: the rule holds only there
};
// Position flags.
enum : u8 { kPosMark = 1, kPosMarked = 2, kPosPending = 8, kPosFiller = 32 };
// Class bits of a sound code.
inline constexpr u16 kCodeSilent = 1;

// What a rule list gives for a letter: whether a rule holds, its flags, its replacement run (0 for none),
// where a longer rule's list goes on and the bytes to skip there.
struct FcaMatch {
  bool ok = false;
  u8 flags = 0;
  u32 run = 0;
  u32 after = 0;
  u32 skip = 0;
};
// Answers of rule lists kept by list position and letter, where the letter's position does not matter.
inline constexpr u32 kFcaMatchBits = 12;
inline constexpr u32 kFcaMatchSlots = 1u << kFcaMatchBits;

// One letter's step of the rewriting kept for a trie node, the same path every time it is met: what the
// step read and what it wrote. It is kept for a step that reruns no earlier position and replaces none.
struct FcaKeptStep {
  u32 before;   // read: the position's list, the letter before it and that letter's settled position
  u32 lengths;  // read: the sound and skeleton lengths, the last code and the last sound code
  u8 state;     // 0 nothing kept, else kKeptStep with the position's mark
  u8 flags;     // the position's flags after the step
  u8 next;      // the next position's flags
  u8 code;      // the code emitted
  u8 last;      // the last code after the step
  u8 grew;      // kKeptSound, kKeptSkeleton when the code was added to them, kKeptSettled when the step settled
  u16 saved;    // the next position's list
};
inline constexpr u8 kKeptStep = 1;
inline constexpr u8 kKeptSound = 1;
inline constexpr u8 kKeptSkeleton = 2;
inline constexpr u8 kKeptSettled = 4;

struct FcaCandidate {
  u8 similarity1;
  u8 similarity2;
  u8 letterscore;
  u8 value;
  u8 group;
  u8 entryinfo;
  char text[64];
};

}  // namespace pl

struct fcahandle {
  dicthandle head;
  pl::u16 classmask;
  pl::u8 options;
  pl::u8 filler;
  pl::u8 first;    // F: first letter with rules
  pl::u8 last;     // L
  pl::u8 highest;  // N: highest sound code
  const pl::u8* lettermap;
  const pl::u8* firstletters;
  pl::u32 firstlettersize;
  const pl::u8* firstpairs;
  pl::u32 firstpairsize;
  const pl::u8* inputmap;
  pl::u16 ruleindex[256];
  pl::u16 codeclass[pl::kFcaCodes];
  const pl::u8* rules;
  pl::u32 rulesize;
  const pl::u8* unacc;
  const pl::u8* lower;
  pl::u8 fold[256];  // lower case of the unaccented letter
  struct KeptMatch {
    pl::u32 key;  // 1 + list position * 256 + letter; 0 for an empty slot
    pl::FcaMatch match;
  };
  KeptMatch matches[pl::kFcaMatchSlots];

  // The rewriting of one word: position 0 is a sentinel, letters take 1, 2, ...
  struct Rewrite {
    pl::u8 input[pl::kFcaPositions + 1];
    pl::u8 flags[pl::kFcaPositions + 1];
    pl::u16 saved[pl::kFcaPositions + 1];
    pl::u8 soundlength[pl::kFcaPositions + 1];
    pl::u8 skeletonlength[pl::kFcaPositions + 1];
    pl::u8 lastcode[pl::kFcaPositions + 1];
    pl::u8 settled[pl::kFcaPositions + 1];
    pl::u8 emitted[pl::kFcaPositions + 1];  // the first code emitted at each position
    pl::u8 sound[pl::kFcaForm];
    pl::u8 skeleton[pl::kFcaForm];
    pl::u8 skeletonpos[pl::kFcaForm];
    pl::u32 current;
  } rw;

  // The search.
  pl::u8 query[64];
  pl::u32 querylength;
  pl::u8 querysound[pl::kFcaForm];
  pl::u32 querysoundlength;
  pl::u8 queryskeleton[pl::kFcaForm];
  pl::u32 queryskeletonlength;
  // The sound pass's skeleton comparison as it stood when each candidate code was reached (query position
  // and budget), for the codes it compared: a candidate that begins with the same codes goes on from there.
  pl::u8 compared[pl::kFcaForm];
  pl::u8 comparedat[pl::kFcaForm + 1];
  pl::i32 comparedbudget[pl::kFcaForm + 1];
  pl::u32 comparedcount;
  pl::u8 letters[64];  // the current trie path, raw
  pl::u8 folded[64];   // and folded
  const pl::u8* firstset;
  pl::u32 firstsetsize;
  const pl::u8* pairset;
  pl::u32 pairsetsize;
  pl::FcaCandidate sounds[pl::kFcaListSize];
  pl::u32 soundcount;
  pl::FcaCandidate typos[pl::kFcaListSize];
  pl::u32 typocount;
  pl::u8 groupcount[7];
  pl::u8 valuesused[16];

  pl::u32 size;  // bytes of the file that follow
  pl::u8* data;  // the file from its start
};

namespace pl {

// Builds an automaton from the bytes of a whole file (copied); the loader behind fcaalloc.
fcahandle* fcaload(const u8* file, u32 size, u32* err);

inline u8 fcafold(const fcahandle* h, u32 c) {
  return c < 256 ? h->fold[c] : 0;
}
u32 fcafoldstr(const fcahandle* h, u8* out, const u8* word);
// Rewrites a whole word; the result is in h->rw (fcasound, fcaskeleton).
void fcarewrite(fcahandle* h, const u8* word);
// Adds the (raw) letter c at position p, 1-based; the terminating 0 ends the word.
void fcastep(fcahandle* h, u32 p, u8 c);
// Takes the step and keeps it in `kept`, which `read` gives what it reads (see fcastepkept).
void fcastepkeep(fcahandle* h, u32 p, u8 c, FcaKeptStep* kept, const FcaKeptStep& read);

// fcastep through the step kept in `kept` (may be null) for the same letter at the same position: when the
// step would read what it read then, it writes what it wrote then; else it is taken and kept again.
inline void fcastepkept(fcahandle* h, u32 p, u8 c, FcaKeptStep* kept) {
  auto& w = h->rw;
  if (!kept || p < 1 || p + 1 >= kFcaPositions || (w.flags[p] & kPosPending)) {
    fcastep(h, p, c);
    return;
  }
  const u8 sound = w.soundlength[p];
  const u8 skeleton = w.skeletonlength[p];
  FcaKeptStep read{};
  read.before = w.saved[p] | static_cast<u32>(w.input[p - 1]) << 16 | static_cast<u32>(w.settled[p - 1]) << 24;
  read.lengths = sound | static_cast<u32>(skeleton) << 8 | static_cast<u32>(w.lastcode[p]) << 16 |
                 static_cast<u32>(sound > 0 ? w.sound[sound - 1] : 0) << 24;
  read.state = kKeptStep | (w.flags[p] & kPosMarked);
  if (kept->state != read.state || kept->before != read.before || kept->lengths != read.lengths) {
    fcastepkeep(h, p, c, kept, read);
    return;
  }
  w.input[p] = fcafold(h, c);
  w.current = p;
  w.flags[p] = kept->flags;
  w.flags[p + 1] = kept->next;
  w.saved[p + 1] = kept->saved;
  w.settled[p] = (kept->grew & kKeptSettled) ? static_cast<u8>(p) : w.settled[p - 1];
  w.emitted[p] = kept->code;
  if (kept->grew & kKeptSound) w.sound[sound] = kept->code;
  if (kept->grew & kKeptSkeleton) {
    w.skeleton[skeleton] = kept->code;
    w.skeletonpos[skeleton] = static_cast<u8>(p);
  }
  w.soundlength[p + 1] = static_cast<u8>(sound + ((kept->grew & kKeptSound) ? 1 : 0));
  w.skeletonlength[p + 1] = static_cast<u8>(skeleton + ((kept->grew & kKeptSkeleton) ? 1 : 0));
  w.lastcode[p + 1] = kept->last;
}
// Lengths of the sound form and skeleton as they stand after position p.
inline u32 fcasoundlength(const fcahandle* h, u32 p) {
  return h->rw.soundlength[p + 1 < kFcaPositions ? p + 1 : kFcaPositions];
}
inline u32 fcaskeletonlength(const fcahandle* h, u32 p) {
  return h->rw.skeletonlength[p + 1 < kFcaPositions ? p + 1 : kFcaPositions];
}

u32 fcasoundsim(const fcahandle* h, const u8* a, const u8* b, u32 lena, u32 lenb);
u32 fcalettersim(const fcahandle* h, const u8* a, const u8* b, u32 lena, u32 lenb);

inline bool fcaclasscode(const fcahandle* h, u8 code) {
  return code < kFcaCodes && (h->codeclass[code] & h->classmask) != 0;
}
inline bool fcaclassletter(const fcahandle* h, u8 letter) {
  return fcaclasscode(h, h->lettermap[letter]);
}
inline bool fcasilent(const fcahandle* h, u8 code) {
  return code < kFcaCodes && (h->codeclass[code] & kCodeSilent) != 0;
}
void fcapattern(const fcahandle* h, u8* out, const u8* word, u32 length);

// The letters that may begin a candidate for a query beginning with `letter`; null when none.
const u8* fcafirstset(const fcahandle* h, u8 letter, u32* size);
const u8* fcapairset(const fcahandle* h, u8 code, u32* size);

// The phonetic-pass search of a trie lexicon; returns the number of candidates reported.
u32 fcamatch(fcahandle* fca, hsphandle* trie, pl_sink_fn sink, const char* word, void* ctx);

}  // namespace pl
