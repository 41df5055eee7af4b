/*
 * Turns the bytes of plain, compact and substitution records into record objects, or into just a
 * key and an id. Each parser and its matching scanner share one head reader, which checks the
 * stated lengths against the bytes available before the rest is read. Compact records also need
 * the tables: ApplyPattern expands the pattern number into feature bytes and DecodeSyllables
 * expands the string codes. A parser fills a new record and hands it out when complete; on failure
 * it frees the record and leaves the output null.
 */
#include "dic/record_codec.h"

#include <initializer_list>

#include "base/support/memory.h"
#include "dic/dic_header.h"
#include "dic/dictionary.h"

namespace {

constexpr int kCoreSize = 36;
constexpr int kBlockSize = 128;

// The reads follow the file layout and must add up to kCoreSize, because ReadPlainHead and
// ScanPlainKey count on that size.
void ReadCore(ByteReader& in, HGMrcif* core) {
  core->tag = in.U8();
  in.CopyTo(core->zero, sizeof core->zero);
  core->id = in.I32();
  in.CopyTo(core->feature, sizeof core->feature);
  in.CopyTo(core->reserved, sizeof core->reserved);
  core->reservedWord = in.U32();
}

// The three leading words of a plain record, with the string length checked against what the file holds.
struct PlainHead {
  int32_t length;
  bool syn;
  bool sem;
};

bool ReadPlainHead(ByteReader& in, PlainHead* head) {
  head->length = in.I32();
  // The value 1 alone announces a block; with any other value the record is taken to have none.
  head->syn = in.I32() == 1;
  head->sem = in.I32() == 1;
  if (!in.ok() || head->length < 1) return false;
  // The sum is made in 64 bits so that a length near the int limit cannot wrap. A 5-byte string
  // with one block needs 5 + 36 + 128 = 169 bytes.
  const uint64_t body =
      uint64_t(head->length) + kCoreSize + (head->syn ? kBlockSize : 0) + (head->sem ? kBlockSize : 0);
  return in.CanRead(body);
}

// The fixed part of a compact record: head byte, code, id, pattern number and the string bytes.
struct CompactBody {
  bool hasCode;
  uint32_t code;
  int32_t id;
  int pattern;
  ByteSpan string;
};

bool ReadCompactBody(ByteReader& in, CompactBody* body) {
  const int head = in.U8();
  if (!in.ok()) return false;
  // The low six bits count the bytes after the head, 0x80 announces a 4-byte code and 0x40 a
  // 2-byte id. Head 0xC9 means n = 9, which leaves 9 - 4 - 2 - 2 = 1 string byte; one byte less
  // and the record is refused.
  const int n = head & 0x3F;
  body->hasCode = (head & 0x80) != 0;
  const bool shortId = (head & 0x40) != 0;
  const int s = n - (body->hasCode ? 4 : 0) - (shortId ? 2 : 4) - 2;
  if (n == 0 || s < 1) return false;
  // A reader of its own confines the fields to these n bytes, while the outer reader moves on past
  // the whole record.
  ByteReader rest(in.Bytes(n));
  if (!in.ok()) return false;
  body->code = body->hasCode ? rest.U32() : 0;
  body->id = shortId ? rest.U16() : rest.I32();
  body->pattern = rest.U16();
  body->string = rest.Bytes(s);
  return rest.ok() && rest.remaining() == 0;
}

struct SubstHead {
  uint32_t keyLength;
  uint32_t replacementLength;
};

bool ReadSubstHead(ByteReader& in, SubstHead* head) {
  head->keyLength = in.U32();
  head->replacementLength = in.U32();
  if (!in.ok() || head->keyLength < 1 || head->replacementLength < 1) return false;
  return in.CanRead(uint64_t(head->keyLength) + head->replacementLength + kMsrifSize);
}

HGByte* NewString(ByteSpan span) {
  HGByte* s = static_cast<HGByte*>(HGMemAlloc(span.size + 1));
  if (s != nullptr) HGMemCopy(s, span.data, span.size);
  return s;
}

}  // namespace

int DecodeSyllables(const CompactTables& t, const HGByte* bytes, int n, HGByte* out, int* length) {
  *length = 0;
  if (bytes == nullptr || n < 1 || n > 62 || t.syllables == nullptr || t.syllableCount < 1) return 0;
  int at = 0;
  for (int k = 0; k < n;) {
    int code = bytes[k];
    if (code >= 0x80) {
      // A set high bit marks a one-byte code: 0x85 is code 5, whose entry starts at byte 20.
      // Otherwise two bytes form the code: 0x01 0x2C is 300, at byte 1495.
      code &= 0x7F;
      k += 1;
    } else {
      if (k + 1 >= n) return 0;  // a two-byte code must lie wholly inside the string
      code = code << 8 | bytes[k + 1];
      k += 2;
    }
    if (code < 1 || code > t.syllableCount) return 0;
    const HGByte* entry = t.syllables + (code - 1) * kDicSyllableSize;
    int size = 0;
    while (size < kDicSyllableSize && entry[size] != 0) ++size;
    // An empty table entry makes the string undecodable. The length limit keeps one byte of the
    // output free for the closing zero.
    if (size == 0 || at + size > kMaxDecodedLength) return 0;
    HGMemCopy(out + at, entry, size);
    at += size;
  }
  out[at] = 0;
  *length = at;
  return at >= 1 ? 1 : 0;
}

// A slot holds the first feature byte, a kind, the values present, then one or two mask bytes
// saying where the values go. Take kind 3, values a b c and masks 0x05 0x81: a and b go to
// feature[1] and feature[3], c to feature[9], and the length must be 2 + 3 + 2 = 7.
int ApplyPattern(const CompactTables& t, int k, HGMrcif* core) {
  if (t.patterns == nullptr || k < 1 || k > t.patternCount) return 0;
  const HGByte* p = t.patterns + (k - 1) * kDicPatternSize;
  int length = 0;
  while (length < kDicPatternSize && p[length] != 0) ++length;
  if (length == kDicPatternSize || length == 0) return 0;  // a slot without its terminating zero byte
  if (length == 1) {
    core->feature[0] = p[0];
    return 1;
  }
  const int kind = p[1];
  if (kind < 1 || kind > 3) return 0;
  const int masks = kind == 3 ? 2 : 1;
  const int mask1 = kind & 1 ? p[length - masks] : 0;
  // Bit 0x80 selects no feature. When set, it keeps an otherwise empty mask from being zero, which
  // would end the slot early.
  const int mask2 = kind & 2 ? p[length - 1] & 0x7F : 0;
  const int present = __builtin_popcount(mask1) + __builtin_popcount(mask2);
  // This ties the number of values to the mask bits, so the cursor below cannot run into the
  // masks. The core is untouched until this test has passed.
  if (length != 2 + present + masks) return 0;
  core->feature[0] = p[0];
  int cursor = 2;
  for (int bit = 0; bit < 8; ++bit) {
    if (mask1 >> bit & 1) core->feature[1 + bit] = p[cursor++];
  }
  for (int bit = 0; bit < 7; ++bit) {
    if (mask2 >> bit & 1) core->feature[9 + bit] = p[cursor++];
  }
  return 1;
}

RecordStatus ParsePlainRecord(ByteReader& in, HGMorphRec** out) {
  *out = nullptr;
  PlainHead head;
  if (!ReadPlainHead(in, &head)) return RecordStatus::kMalformed;
  HGMorphRec* rec = HGMrecCreate();
  if (rec == nullptr) return RecordStatus::kNoMemory;
  rec->string = NewString(in.Bytes(head.length));
  ReadCore(in, &rec->core);
  bool ok = rec->string != nullptr;
  if (ok && head.syn) {
    rec->syn = HGSynifCreate();
    ok = rec->syn != nullptr;
    if (ok) {
      rec->syn->code = in.U32();
      in.CopyTo(rec->syn->rest, sizeof rec->syn->rest);
    }
  }
  if (ok && head.sem) {
    const ByteSpan image = in.Bytes(kBlockSize);
    ok = (rec->sem = HGSemifClone(image.data)) != nullptr;
  }
  if (!ok || !in.ok()) {
    HGMrecFree(&rec);
    // A false ok comes from a failed allocation; if ok still holds, it was the reader that ran
    // short.
    return ok ? RecordStatus::kMalformed : RecordStatus::kNoMemory;
  }
  *out = rec;
  return RecordStatus::kOk;
}

RecordStatus ScanPlainKey(ByteReader& in, HGByte* key, int* length, int32_t* id) {
  PlainHead head;
  if (!ReadPlainHead(in, &head)) return RecordStatus::kMalformed;
  if (head.length > kMaxDecodedLength) return RecordStatus::kNotDecodable;
  in.CopyTo(key, head.length);
  key[head.length] = 0;
  *length = head.length;
  // Skips the four bytes before the id; the later skip covers the other 28 bytes of the core and
  // the blocks, so the reader ends behind the record.
  in.Skip(4);
  *id = in.I32();
  in.Skip(kCoreSize - 8 + (head.syn ? kBlockSize : 0) + (head.sem ? kBlockSize : 0));
  return in.ok() ? RecordStatus::kOk : RecordStatus::kMalformed;
}

RecordStatus ParseCompactRecord(ByteReader& in, const CompactTables& tables, HGMorphRec** out) {
  *out = nullptr;
  CompactBody body;
  if (!ReadCompactBody(in, &body)) return RecordStatus::kMalformed;
  HGMorphRec* rec = HGMrecCreate();
  if (rec == nullptr) return RecordStatus::kNoMemory;
  rec->core.id = body.id;
  if (body.hasCode) {
    rec->syn = HGSynifCreate();
    if (rec->syn == nullptr) {
      HGMrecFree(&rec);
      return RecordStatus::kNoMemory;
    }
    rec->syn->code = body.code;
  }
  // The pattern is tested before the string, so a record with both bad counts as malformed and not
  // as undecodable.
  if (!ApplyPattern(tables, body.pattern, &rec->core)) {
    HGMrecFree(&rec);
    return RecordStatus::kMalformed;
  }
  HGByte text[kMaxDecodedLength + 1];
  int length = 0;
  if (!DecodeSyllables(tables, body.string.data, static_cast<int>(body.string.size), text, &length)) {
    HGMrecFree(&rec);
    return RecordStatus::kNotDecodable;
  }
  rec->string = NewString(ByteSpan{text, static_cast<size_t>(length)});
  if (rec->string == nullptr) {
    HGMrecFree(&rec);
    return RecordStatus::kNoMemory;
  }
  *out = rec;
  return RecordStatus::kOk;
}

RecordStatus ScanCompactKey(ByteReader& in, const CompactTables& tables, HGByte* key, int* length, int32_t* id) {
  CompactBody body;
  if (!ReadCompactBody(in, &body)) return RecordStatus::kMalformed;
  // A scratch core, thrown away afterwards: the pattern is applied just to refuse the records that
  // ParseCompactRecord refuses for it.
  HGMrcif core{};
  if (!ApplyPattern(tables, body.pattern, &core)) return RecordStatus::kMalformed;
  if (!DecodeSyllables(tables, body.string.data, static_cast<int>(body.string.size), key, length)) {
    return RecordStatus::kNotDecodable;
  }
  *id = body.id;
  return RecordStatus::kOk;
}

namespace {

void ReadInfo(ByteReader& in, HGMsrif* info) {
  info->tag = in.U8();
  in.CopyTo(info->zero, sizeof info->zero);
  info->id = in.I32();
  info->keyPos = in.U8();
  info->sortB = in.U8();
  info->replacementPos = in.U8();
  info->replacementClass = in.U8();
  in.CopyTo(info->reserved, sizeof info->reserved);
  HGSbRule& r = info->rule;
  for (uint32_t* w : {&r.useType, &r.helpKind, &r.helpNumber, &r.category, &r.word4, &r.word5}) *w = in.U32();
}

}  // namespace

RecordStatus ParseSubstRecord(ByteReader& in, HGMsrec** out) {
  *out = nullptr;
  SubstHead head;
  if (!ReadSubstHead(in, &head)) return RecordStatus::kMalformed;
  HGMsrec* rec = HGMsrecCreate();
  if (rec == nullptr) return RecordStatus::kNoMemory;
  rec->key = NewString(in.Bytes(head.keyLength));
  rec->replacement = NewString(in.Bytes(head.replacementLength));
  ReadInfo(in, &rec->info);
  if (rec->key == nullptr || rec->replacement == nullptr || !in.ok()) {
    // If the reader is still good, a missing string can only mean that memory ran out.
    const bool memory = in.ok();
    HGMsrecFree(&rec);
    return memory ? RecordStatus::kNoMemory : RecordStatus::kMalformed;
  }
  *out = rec;
  return RecordStatus::kOk;
}

RecordStatus ScanSubstKey(ByteReader& in, HGByte* key, int* length, int32_t* id) {
  SubstHead head;
  if (!ReadSubstHead(in, &head)) return RecordStatus::kMalformed;
  if (head.keyLength > kMaxDecodedLength) return RecordStatus::kNotDecodable;
  in.CopyTo(key, head.keyLength);
  key[head.keyLength] = 0;
  *length = static_cast<int>(head.keyLength);
  // Passes the replacement and the four info bytes before the id.
  in.Skip(head.replacementLength + 4);
  *id = in.I32();
  in.Skip(kMsrifSize - 8);
  return in.ok() ? RecordStatus::kOk : RecordStatus::kMalformed;
}
