// The 1252-byte header shared by the morpheme dictionary file and the substitution dictionary file, decoded
// field by field (the files are big-endian whatever the machine), and its codec.
#pragma once

#include <cstdint>

#include "base/support/types.h"

inline constexpr int kDicHeaderSize = 1252;
inline constexpr int kDicCheckStringSize = 60;
inline constexpr int kDicDateSize = 11;

// The identification texts, EUC-KR, each ending in a line feed.
extern const HGByte* const kMorphDicCheckString;
extern const HGByte* const kSubstDicCheckString;

// Machine-state letters.
inline constexpr HGByte kMachineStateOwn = 'S';
inline constexpr HGByte kMachineStateAlt = 'H';

// Record formats (header word 1008).
inline constexpr int32_t kDicFormatPlain = 0;
inline constexpr int32_t kDicFormatCompact = 2;
inline constexpr int32_t kDicFormatUnset = -2;

// The status block at 800, carried and never interpreted, except that each open counts itself in memory.
struct HGDicStatus {
  uint32_t word0;
  uint32_t words[3];
  uint32_t openCounter;
  uint32_t word5;
  int8_t date1[kDicDateSize];  // date records: century, year, month, day, ... (century 19, rest 0 initially)
  int8_t date2[kDicDateSize];
  HGByte reserved46[2];
  HGByte reserved48[64];
};

struct HGDicHeader {
  uint32_t headerSize;                      // 0: must be 1252
  HGByte machineState;                      // 4: 'H' or 'S'
  HGByte format[3];                         // 5-7
  HGByte text0[256];                        // 8
  HGByte text1[80];                         // 264
  HGByte text2[80];                         // 344
  HGByte text3[256];                        // 424
  uint32_t reservedA;                       // 680
  int32_t descriptor;                       // 684: the open file in memory; -1 when none
  int32_t reservedB;                        // 688: the index is read only when it is 0 or more
  int32_t indexOffset;                      // 692: file offset of the offset index
  uint32_t reservedC;                       // 696
  int32_t recordCount;                      // 700
  uint32_t runtime704[4];                   // 704-719: run-time slots, written as stored, never read
  HGByte block720[80];                      // 720
  HGDicStatus status;                       // 800
  HGByte checkString[kDicCheckStringSize];  // 912
  HGByte traceSlot[24];                     // 972: run-time slot
  HGByte reserved996[3];                    // 996
  HGByte reserved999;                       // 999
  uint32_t reservedD;                       // 1000
  uint32_t buildMode;                       // 1004
  int32_t recordFormat;                     // 1008: 0 plain, 2 compact
  int32_t tableOffset;                      // 1012: file offset of the decoding tables
  int32_t syllableCount;                    // 1016
  int32_t patternCount;                     // 1020
  uint32_t runtime1024[2];                  // 1024-1031: run-time slots
  HGByte reserved1032[220];                 // 1032
};

// Decodes exactly kDicHeaderSize bytes.
void HGDicHeaderDecode(const HGByte* bytes, HGDicHeader* header);
// Encodes the header into kDicHeaderSize bytes.
void HGDicHeaderEncode(const HGDicHeader* header, HGByte* bytes);
// The values of a new morpheme dictionary (`checkString` the text to store), or of a substitution dictionary,
// whose bytes 996 to 1251 are zero.
void HGDicHeaderInitMorph(HGDicHeader* header);
void HGDicHeaderInitSubst(HGDicHeader* header);
// Status words zero, both dates set to the initial date, reserved bytes zero.
void HGDicStatusInitBlock(HGDicStatus* status);
// 1 when the header holds `checkString` exactly, then zero bytes to the end of its field.
int HGDicHeaderHasCheckString(const HGDicHeader* header, const HGByte* checkString);

// Machine-state letters: 1 for 'H' or 'S'; compatibility groups {'H','S'}, {'D','I','L','X'}, {'6'}.
int HGDicMachineLetterOk(int letter);
int HGDicMachineLettersCompatible(int a, int b);
