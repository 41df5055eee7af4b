/*
 * Converts the 1252-byte dictionary header between its file bytes and HGDicHeader, fills in the
 * values of a new header, and tests check strings and machine letters. Decoding and encoding run
 * one shared field walk with different codecs, so the two directions cannot drift apart. Decoding
 * validates nothing: the check string and the letter are tested by separate calls.
 */
#include "dic/dic_header.h"

#include "base/io/byte_reader.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"

const HGByte* const kMorphDicCheckString = "이것은 형태사전을 식별하기 위한 값입니다.\n"_ks;
const HGByte* const kSubstDicCheckString = "이것은 형태소 치환 사전을 식별하기 위한 값입니다.\n"_ks;

namespace {

// One walk over the fields in file order serves both directions.
struct Decoder {
  ByteReader in;
  void U32(uint32_t& v) { v = in.U32(); }
  void I32(int32_t& v) { v = in.I32(); }
  void U8(HGByte& v) { v = in.U8(); }
  void Bytes(void* p, int n) { in.CopyTo(p, n); }
};

struct Encoder {
  // Borrowed from the caller and written without a bounds test, so it needs room for
  // kDicHeaderSize bytes.
  HGByte* out;
  int at = 0;
  void U32(const uint32_t& v) {
    PutU32(out + at, v);
    at += 4;
  }
  void I32(const int32_t& v) { U32(static_cast<uint32_t>(v)); }
  void U8(const HGByte& v) { out[at++] = v; }
  void Bytes(const void* p, int n) {
    HGMemCopy(out + at, p, n);
    at += n;
  }
};

// The order of these calls is the file layout: a field moved or resized here shifts everything
// behind it. The fields up to text3 take 4 + 1 + 3 + 256 + 80 + 80 + 256 = 680 bytes, which puts
// reservedA at 680.
template <class Codec, class Header>
void WalkHeader(Codec& c, Header& h) {
  c.U32(h.headerSize);
  c.U8(h.machineState);
  c.Bytes(h.format, 3);
  c.Bytes(h.text0, sizeof h.text0);
  c.Bytes(h.text1, sizeof h.text1);
  c.Bytes(h.text2, sizeof h.text2);
  c.Bytes(h.text3, sizeof h.text3);
  c.U32(h.reservedA);
  c.I32(h.descriptor);
  c.I32(h.reservedB);
  c.I32(h.indexOffset);
  c.U32(h.reservedC);
  c.I32(h.recordCount);
  for (auto& w : h.runtime704) c.U32(w);
  c.Bytes(h.block720, sizeof h.block720);
  c.U32(h.status.word0);
  for (auto& w : h.status.words) c.U32(w);
  c.U32(h.status.openCounter);
  c.U32(h.status.word5);
  c.Bytes(h.status.date1, kDicDateSize);
  c.Bytes(h.status.date2, kDicDateSize);
  c.Bytes(h.status.reserved46, sizeof h.status.reserved46);
  c.Bytes(h.status.reserved48, sizeof h.status.reserved48);
  c.Bytes(h.checkString, kDicCheckStringSize);
  c.Bytes(h.traceSlot, sizeof h.traceSlot);
  c.Bytes(h.reserved996, 3);
  c.U8(h.reserved999);
  c.U32(h.reservedD);
  c.U32(h.buildMode);
  c.I32(h.recordFormat);
  c.I32(h.tableOffset);
  c.I32(h.syllableCount);
  c.I32(h.patternCount);
  for (auto& w : h.runtime1024) c.U32(w);
  c.Bytes(h.reserved1032, sizeof h.reserved1032);
}

void InitCommon(HGDicHeader* h, const HGByte* checkString) {
  *h = HGDicHeader{};
  h->headerSize = kDicHeaderSize;
  h->machineState = kMachineStateOwn;
  h->format[0] = 'n';
  h->format[1] = 2;
  h->format[2] = 1;
  h->descriptor = -1;
  // Below 0, so the new header announces no index to read.
  h->reservedB = -1;
  h->indexOffset = -1;
  HGDicStatusInitBlock(&h->status);
  HGStrCopyN(h->checkString, checkString, kDicCheckStringSize);
}

}  // namespace

void HGDicHeaderDecode(const HGByte* bytes, HGDicHeader* header) {
  Decoder d{ByteReader(bytes, kDicHeaderSize)};
  WalkHeader(d, *header);
}

void HGDicHeaderEncode(const HGDicHeader* header, HGByte* bytes) {
  Encoder e{bytes};
  WalkHeader(e, *header);
}

void HGDicStatusInitBlock(HGDicStatus* status) {
  *status = HGDicStatus{};
  status->date1[0] = 19;
  status->date2[0] = 19;
}

void HGDicHeaderInitMorph(HGDicHeader* h) {
  InitCommon(h, kMorphDicCheckString);
  // Neither plain (0) nor compact (2), so a new header cannot pass for one whose format was
  // chosen.
  h->recordFormat = kDicFormatUnset;
  h->tableOffset = -1;
}

void HGDicHeaderInitSubst(HGDicHeader* h) {
  InitCommon(h, kSubstDicCheckString);
  // Bytes 996 to 1251 are zero: no record format, no decoding tables.
}

int HGDicHeaderHasCheckString(const HGDicHeader* header, const HGByte* checkString) {
  const int n = HGStrLen(checkString);
  if (n > kDicCheckStringSize) return 0;
  if (HGMemCompare(header->checkString, checkString, n) != 0) return 0;
  // The rest of the field must be zero, or a longer stored text that merely begins with
  // checkString would match. The morpheme text has 42 bytes, so bytes 42 to 59 are tested; a text
  // of exactly 60 leaves none.
  for (int k = n; k < kDicCheckStringSize; ++k) {
    if (header->checkString[k] != 0) return 0;
  }
  return 1;
}

int HGDicMachineLetterOk(int letter) {
  return letter == 'H' || letter == 'S' ? 1 : 0;
}

int HGDicMachineLettersCompatible(int a, int b) {
  auto group = [](int c) {
    switch (c) {
      case 'H':
      case 'S':
        return 1;
      case 'D':
      case 'I':
      case 'L':
      case 'X':
        return 2;
      case '6':
        return 3;
      default:
        return 0;
    }
  };
  // Group 0 holds the unknown letters, which match nothing, not even themselves: 'D' and 'X' give
  // 1, 'H' and 'D' give 0, 'Z' and 'Z' give 0.
  return group(a) != 0 && group(a) == group(b) ? 1 : 0;
}
