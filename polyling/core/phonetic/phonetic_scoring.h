// Phonetic similarity of correction candidates: a scorer prepared once per query measures each
// candidate's compressed code in stages, cheapest first, and reports those that pass to a sink.
#pragma once

#include "core/base/types.h"
#include "core/phonetic/phonetic_alphabet.h"

namespace pl {

inline constexpr u32 kMaxUnits = 1024;

struct phonquery {
  const u8* prefixweights;
  const u8* suffixweights;
  const u8* pairs;
  u32 npairs;
  u32 markmode;  // 1 for German and Russian
  pl_sink_fn sink;
  void* arg;
  u32 initialthreshold;
  u32 threshold;
  u8 code[kPhonCodeSize];
  u32 codelength;
  u16 units[kMaxUnits];
  u32 nunits;
  u32 marks;
  u32 changes;
};

// Rejection stages of phoncorr.
enum : int {
  kPhonAccepted = 0,
  kPhonRejectLength = 1,
  kPhonRejectLetters = 2,
  kPhonRejectMarks = 3,
  kPhonRejectChanges = 4,
  kPhonRejectUnits = 5,
  kPhonRejectScore = 6,
};

void phoncorrprep(const u8* word, u32 fixedbin, const phonhandle* ph, pl_sink_fn sink, void* arg, phonquery* q,
                  u8 bin[3]);
int phoncorr(const u8* candidate, const u8* infos, phonquery* q);
// Units of a code into `units` (room for kMaxUnits; a longer code is cut there). Returns their count.
u32 phoncorrunits(const u8* code, u16* units, u32* marks, u32* changes, u32 markmode);
u32 phthetachars(const u8* a, const u8* b, i32 lena, i32 lenb);
u32 phtheta(const u16* a, const u16* b, i32 lena, i32 lenb, const u8* prefixweights, const u8* suffixweights);

}  // namespace pl
