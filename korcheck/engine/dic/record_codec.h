// Parsing of the dictionary records from file bytes (private to the dictionary code). Each parser reads one
// record straight down from a ByteReader positioned at it and reports how it went; the callers print the
// messages and own the records.
#pragma once

#include "base/io/byte_reader.h"
#include "base/support/types.h"
#include "dic/morph_record.h"
#include "dic/substitution.h"

enum class RecordStatus {
  kOk,
  kMalformed,     // short, too long, bad length, bad pattern: the caller reports a read error
  kNotDecodable,  // a compact string that the syllable table cannot decode: failure without a message
  kNoMemory,      // the allocator has reported it already
};

inline constexpr int kMaxDecodedLength = 1023;

// The decoding tables of a compact dictionary.
struct CompactTables {
  const HGByte* syllables;  // syllableCount entries of 5 bytes
  int syllableCount;
  const HGByte* patterns;  // patternCount slots of 19 bytes
  int patternCount;
};

// A plain record; `out` receives a new record on kOk.
RecordStatus ParsePlainRecord(ByteReader& in, HGMorphRec** out);
// A compact record.
RecordStatus ParseCompactRecord(ByteReader& in, const CompactTables& tables, HGMorphRec** out);
// A substitution record.
RecordStatus ParseSubstRecord(ByteReader& in, HGMsrec** out);

// The key and id of a record, without building it; `key` holds kMaxDecodedLength + 1 bytes and receives the
// string, `length` its length. A record that the full parser would refuse is refused here too.
RecordStatus ScanPlainKey(ByteReader& in, HGByte* key, int* length, int32_t* id);
RecordStatus ScanCompactKey(ByteReader& in, const CompactTables& tables, HGByte* key, int* length, int32_t* id);
RecordStatus ScanSubstKey(ByteReader& in, HGByte* key, int* length, int32_t* id);

// Syllable codes to jaso bytes into `out` (kMaxDecodedLength + 1 bytes); 1 on success.
int DecodeSyllables(const CompactTables& tables, const HGByte* bytes, int n, HGByte* out, int* length);
// Pattern k (1-based) into feature bytes 8 to 23 of `core` (the others untouched); 1 on success.
int ApplyPattern(const CompactTables& tables, int k, HGMrcif* core);
