// The main lexicon's file format: header words, flags, byte classes of the block data and the category pairs.
// Shared by the reader and by the lexicon writer of the tools.
#pragma once

#include <cstdint>

namespace pl {

inline constexpr uint32_t kLexBlockSize = 1024;
inline constexpr uint32_t kLexNoticeSize = 256;
inline constexpr uint32_t kLexHeaderOffset = 256;  // eight 16-bit words after the notice
inline constexpr uint32_t kLexTablesOffset = 272;  // drop counts, digraphs, string area
inline constexpr int16_t kLexMinVersion = 0x0500;
inline constexpr uint32_t kLexMaxKey = 219;  // bytes of a decoded key, without its NUL
inline constexpr uint32_t kLexMaxCategories = 11;
inline constexpr uint32_t kLexSectionBytes = 7;  // offset bytes L0..L6

// Header flags (word w2).
inline constexpr uint32_t kLexFixedBin = 0x0002;
inline constexpr uint32_t kLexThesaurus = 0x0040;
inline constexpr uint32_t kLexEnumeration = 0x0100;
inline constexpr uint32_t kLexCategoryNibbles = 0x0200;
inline constexpr uint32_t kLexSectionFlags = 0x0400;
inline constexpr uint32_t kLexTagExtension = 0x0800;
inline constexpr uint32_t kLexDefaultCapitalised = 0x1000;

// Letter codes with a meaning of their own inside the data.
inline constexpr uint8_t kLexRawRun = 4;    // the separator unit: raw text follows up to the next escape
inline constexpr uint8_t kLexEscape = 255;  // escape pair: 255 and a category or extra value

// Capitalisation classes that the nibble mask's bits 0-11 select.
inline constexpr uint8_t kLexNibbleClasses[kLexMaxCategories] = {1, 2, 3, 5, 6, 7, 9, 10, 11, 16, 20};

// Extra value of an entry (second byte of 128 or more).
inline constexpr uint32_t kLexExtraFlag = 0x80;
inline constexpr uint32_t kLexStemIsWord = 0x40;
inline constexpr uint32_t kLexStemClassMask = 0x3F;

struct lexheader {
  uint8_t language = 0;  // low byte of w0
  int16_t version = 0;   // w1
  uint16_t flags = 0;    // w2
  int16_t bias = 0;      // w3: section bias and nominal words per section
  int16_t nfrag = 0;     // w4: F
  int16_t ndig = 0;      // w5: D
  int16_t nblocks = 0;   // w6: N
  uint16_t strsize = 0;  // w7: S
};

// How the bytes of a block's data are read, given the alphabet's number of pairs A and the header's F and D.
struct lexcodes {
  uint32_t pairs = 0;      // A: letter codes are 1 .. A-1
  uint32_t longdrop = 0;   // A + 15
  uint32_t fragfirst = 0;  // A + 16
  uint32_t digfirst = 0;   // A + 16 + F
  uint32_t digend = 0;     // A + 16 + F + D, at most 255

  // What each byte is in a block's letter part, from the counts above (Classify sets it): a scan then
  // reads a byte with one look-up.
  enum ByteKind : uint8_t { kEnd, kLetter, kRawRun, kStart, kEscape, kDigraph, kBad };
  uint8_t kind[256] = {};

  bool IsLetter(uint32_t b) const { return b != 0 && b < pairs; }
  bool IsStart(uint32_t b) const { return b >= pairs && b < digfirst; }
  bool IsDigraph(uint32_t b) const { return b >= digfirst && b < digend; }
  void Classify() {
    for (uint32_t b = 0; b < 256; ++b) {
      if (b == 0)
        kind[b] = kEnd;
      else if (b < pairs)
        kind[b] = b == kLexRawRun ? kRawRun : kLetter;
      else if (b < digfirst)
        kind[b] = kStart;
      else if (b == kLexEscape)
        kind[b] = kEscape;
      else
        kind[b] = b < digend ? kDigraph : kBad;
    }
  }
};

// First file block of the data: the first block boundary after the string area.
inline uint32_t LexFirstDataBlock(uint32_t block, uint32_t nfrag, uint32_t ndig, uint32_t strsize) {
  return (block * kLexBlockSize + kLexTablesOffset - 1 + nfrag + 2 * ndig + strsize) / kLexBlockSize + 1;
}

}  // namespace pl
