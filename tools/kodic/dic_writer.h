// Writers of the Korean engine's dictionary files: the morpheme dictionary in its plain and compact record
// formats, and the morpheme substitution dictionary. The dictionary compiler and the tests share them.
//
// The writer builds the whole file in memory: header, decoding tables (compact format), the records sorted by
// their strings as unsigned bytes (a stable sort, so homographs keep the order they were given in), and the
// offset index. It needs only the engine's literal headers, not its code, so that reader and writer stay apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kodic {

using Bytes = std::basic_string<unsigned char>;

// One morpheme: its jaso string and its feature bytes 8 to 23 (feature[0] is byte 8).
struct MorphEntry {
  Bytes string;
  std::array<unsigned char, 16> feature{};
  bool hasSyn = false;
  uint32_t synCode = 0;
  std::array<unsigned char, 124> synRest{};  // plain format only; the compact format keeps the code alone
  bool hasSem = false;
  std::array<unsigned char, 128> sem{};  // plain format only

  unsigned char& Byte(int k) { return feature[k - 8]; }
  unsigned char Byte(int k) const { return feature[k - 8]; }
};

enum class RecordFormat { kPlain = 0, kCompact = 2 };

// Header values a writer may choose; the rest are those of a new dictionary.
struct HeaderOptions {
  unsigned char machineState = 'S';
  uint32_t buildMode = 0;
  std::string text0;  // free texts stored in the header's text fields (EUC-KR or ASCII)
};

// Builds a morpheme dictionary file into `out`. False, with a reason in `error`, for an entry the format
// cannot hold: an empty string, or in the compact format a string whose code does not fit in a record,
// feature byte 8 of 0, a semantic block, or all fifteen further feature bytes set.
bool BuildMorphDictionary(std::vector<MorphEntry> entries, RecordFormat format, const HeaderOptions& options,
                          std::vector<unsigned char>* out, std::string* error);

// One substitution entry.
struct SubstEntry {
  Bytes key;
  Bytes replacement;
  unsigned char keyPos = 0;            // part of speech the key's morpheme must have
  unsigned char sortB = 0;             // second ordering byte
  unsigned char replacementPos = 0;    // part of speech of the replacement's entry
  unsigned char replacementClass = 0;  // its irregular class
  std::array<uint32_t, 6> rule{};      // use type, help kind, help number, category, two carried words
};

bool BuildSubstDictionary(std::vector<SubstEntry> entries, const HeaderOptions& options,
                          std::vector<unsigned char>* out, std::string* error);

// Writes `bytes` to `path` through a temporary file in the same directory and a rename, so that a reader
// never sees half a file and a failed write leaves the old file in place.
bool WriteFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes, std::string* error);

}  // namespace kodic
