// The English description of a meaning: its part-of-speech name, and for a meaning found through a base
// form the form it stands in ("past of run").
#include <cstring>
#include <string>

#include "services/thesaurus/english_inflection.h"
#include "services/thesaurus/thesaurus.h"

namespace pl {
namespace {

// Classes count from 0 here, one less than the record's first byte. Labels 9 and 15 fail even for
// verb classes, because an adjective or noun made from a verb is no form of that verb.
bool LabelFits(u32 klass, u32 label) {
  if (klass <= 1) return label == 11 || label == 13;
  if (klass == 5 || klass == 7) return label == 7 || label == 27;
  if (klass == 10 || klass == 11) return label != 9 && label != 15;
  return false;
}

// Cuts at 127 bytes so that the terminator still fits the 128-byte buffer.
void Put(char* text, const std::string& s) {
  const std::size_t n = s.size() < 127 ? s.size() : 127;
  std::memcpy(text, s.data(), n);
  text[n] = 0;
}

}  // namespace

const char* engposdesc(const u8* query, const u8* record, char* text, const char** extra) {
  const u32 klass = record[0] - 1u;
  const u32 label = record[1];
  const char* name = thposnam(1, klass);
  text[0] = 0;
  // Without a label there is no base string, so the extra text starts at byte 2; otherwise it
  // follows the base's terminator.
  if (label == 0) {
    *extra = reinterpret_cast<const char*>(record + 2);
    return name;
  }
  const char* base = reinterpret_cast<const char*>(record + 2);
  *extra = base + std::strlen(base) + 1;
  if (!LabelFits(klass, label)) {
    const std::string classname = name && *name ? std::string(name) : "unknown part of speech ";
    Put(text, std::string(" of ") + base + ", (" + classname + ") ");
    return englabeltext(label);
  }
  // An s-form can carry the plural label on a verb meaning too.
  if (label == 7 && (klass == 10 || klass == 11)) {
    Put(text, std::string("present 3rd person sing. of ") + base);
    return name;
  }
  // A plural spelled like its base reads just "plural".
  const bool same = std::strcmp(reinterpret_cast<const char*>(query), base) == 0 && (label == 7 || label == 27);
  Put(text, std::string(englabeltext(label)) + (same ? "" : std::string(" of ") + base));
  return name;
}

}  // namespace pl
