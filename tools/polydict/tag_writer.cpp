// The tag extension of a main lexicon: stem classes and the suffixes and endings they take, read from a
// small source and written after the lexicon's data blocks.
#include "tag_writer.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/base/byte_reader.h"
#include "core/lexicon/lexicon_format.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "lexicon_writer.h"
#include "polyling.h"

namespace polydict {
namespace {

using pl::u8;

// Text of a suffix or ending in the language's set; false when the set cannot hold it.
bool Internal(const std::string& utf8, int language, std::string* out) {
  std::vector<std::uint16_t> utf16;
  if (!Utf8ToUtf16(utf8, &utf16)) return false;
  // Room for three bytes for each UTF-16 unit and the closing zero.
  std::vector<char> text(3 * utf16.size() + 1);
  if (fm_unicode(text.data(), utf16.data(), language, nullptr) != 0) return false;
  *out = text.data();
  // An empty result counts as failure too, so a stored text has 1 to 15 bytes.
  return !out->empty() && out->size() < 16;
}

std::string Reversed(std::string s) {
  std::reverse(s.begin(), s.end());
  return s;
}

}  // namespace

// Builds a 16-byte header, one row of suffix bits for each class, then suffixes and endings,
// padded with zeros. `out` is assigned only after all checks, so a failure leaves it unchanged.
bool BuildTags(const TagSource& t, int language, const phonhandle* alphabet, std::vector<std::uint8_t>* out,
               std::string* error) {
  auto sorted = [&](const std::vector<std::string>& texts, std::vector<std::string>* internal) {
    for (const std::string& s : texts) {
      std::string text;
      if (!Internal(s, language, &text)) {
        *error = "the suffix or ending \"" + s + "\" cannot be stored";
        return false;
      }
      internal->push_back(text);
    }
    // The suffix search wants the reversed texts in byte order.
    std::sort(internal->begin(), internal->end(),
              [](const std::string& a, const std::string& b) { return Reversed(a) < Reversed(b); });
    // Equal texts are neighbours after the sort, so every duplicate goes, even when two source
    // spellings share one stored text. The bit numbers below rely on one position for each text.
    internal->erase(std::unique(internal->begin(), internal->end()), internal->end());
    return true;
  };
  std::vector<std::string> suffixes, endings;
  if (!sorted(t.suffixes, &suffixes) || !sorted(t.endings, &endings)) return false;
  // 64 matches the class values 0 to 63; the two counts must fit the header's two-byte fields.
  if (t.classes.size() > 64 || suffixes.size() > 0xFFFF || endings.size() > 0xFFFF) {
    *error = "the tag source has more classes, suffixes or endings than a lexicon holds";
    return false;
  }
  // One bit for each suffix, rounded up to bytes: 9 suffixes make rows of 2 bytes.
  const size_t rowsize = (suffixes.size() + 7) / 8;
  std::vector<u8> data(t.classes.size() * rowsize, 0);
  for (size_t c = 0; c < t.classes.size(); ++c) {
    for (const std::string& s : t.classes[c]) {
      std::string text;
      // A text that cannot be stored and one that was never declared both end at end() and give
      // the same error.
      const auto it = Internal(s, language, &text) ? std::find(suffixes.begin(), suffixes.end(), text) : suffixes.end();
      if (it == suffixes.end()) {
        *error = "class " + std::to_string(c) + " takes \"" + s + "\", which is no suffix";
        return false;
      }
      const size_t i = static_cast<size_t>(it - suffixes.begin());
      // Lowest bit first: with rows of 2 bytes, suffix 10 of class 2 is bit 2 of byte 5.
      data[c * rowsize + i / 8] |= static_cast<u8>(1u << (i % 8));
    }
  }
  // Appends all texts reversed, then all codes in the same order, each closed by a zero, so the
  // nth code belongs to the nth text.
  auto lists = [&](const std::vector<std::string>& texts) {
    for (const std::string& s : texts) {
      const std::string r = Reversed(s);
      data.insert(data.end(), r.begin(), r.end());
      data.push_back(0);
    }
    for (const std::string& s : texts) {
      u8 code[pl::kPhonCodeSize];
      pl::phencode(pl::Bytes(s.c_str()), code, alphabet);
      pl::phcomp(code, alphabet);
      // Measured after phcomp, which rewrites the code in place; an earlier length could be wrong.
      const size_t n = std::strlen(reinterpret_cast<const char*>(code));
      data.insert(data.end(), code, code + n);
      data.push_back(0);
    }
  };
  lists(suffixes);
  lists(endings);
  // Header and data rounded up to whole blocks: 2000 bytes of data need 2 blocks of 1024.
  const size_t blocks = (16 + data.size() + pl::kLexBlockSize - 1) / pl::kLexBlockSize;
  // The data size is stored in two bytes and the block count in one.
  if (data.size() > 0xFFFF || blocks > 255) {
    *error = "the tag extension is larger than a lexicon holds";
    return false;
  }
  // Clears old contents; bytes 12 and 13 are not set below and stay 0.
  out->assign(16, 0);
  (*out)[0] = static_cast<u8>(blocks);
  (*out)[1] = 16;
  pl::PutLe16(out->data() + 2, static_cast<unsigned>(data.size()));
  pl::PutLe16(out->data() + 4, static_cast<unsigned>(suffixes.size()));
  pl::PutLe16(out->data() + 6, static_cast<unsigned>(endings.size()));
  (*out)[8] = static_cast<u8>(t.classes.size());
  (*out)[9] = static_cast<u8>(rowsize);
  (*out)[10] = static_cast<u8>(t.maxbins);
  (*out)[11] = static_cast<u8>(t.maxstrip);
  (*out)[14] = static_cast<u8>(t.similarity);
  (*out)[15] = static_cast<u8>(t.minlength);
  out->insert(out->end(), data.begin(), data.end());
  out->resize(blocks * pl::kLexBlockSize, 0);
  return true;
}

// Parses line by line and stops at the first error, when `tags` may already hold the lines before
// it.
bool ReadTagSource(const std::string& path, TagSource* tags, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  // Set before parsing, so a source of nothing but comments still counts as present.
  tags->present = true;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = path + ":" + std::to_string(number) + ": ";
    // Cuts at the first '#' wherever it stands, so no suffix or ending can contain one.
    if (const size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string directive;
    if (!(words >> directive)) continue;
    std::vector<std::string> args;
    for (std::string a; words >> a;) args.push_back(a);
    // Accepts plain digits only, five at most, so std::stoi can neither throw nor overflow; a sign
    // is refused.
    auto numeric = [&](size_t i, int most, int* value) {
      if (i >= args.size() || args[i].empty() || args[i].size() > 5 ||
          args[i].find_first_not_of("0123456789") != std::string::npos || std::stoi(args[i]) > most) {
        *error = where + directive + " needs a number up to " + std::to_string(most);
        return false;
      }
      *value = std::stoi(args[i]);
      return true;
    };
    if ((directive == "suffix" || directive == "ending") && args.size() == 1) {
      (directive == "suffix" ? tags->suffixes : tags->endings).push_back(args[0]);
    } else if (directive == "class" && args.size() >= 2) {
      int c = 0;
      if (!numeric(0, 63, &c)) return false;
      // Classes may come in any order: class 5 alone makes six rows, the first five empty. A
      // repeated class line adds to its suffixes.
      if (tags->classes.size() <= static_cast<size_t>(c)) tags->classes.resize(c + 1);
      tags->classes[c].insert(tags->classes[c].end(), args.begin() + 1, args.end());
    } else if (args.size() == 1 && (directive == "maxbins" || directive == "maxstrip" || directive == "similarity" ||
                                    directive == "minlength")) {
      int* field = directive == "maxbins"      ? &tags->maxbins
                   : directive == "maxstrip"   ? &tags->maxstrip
                   : directive == "similarity" ? &tags->similarity
                                               : &tags->minlength;
      // Each of these values is written to a single header byte, hence the limit of 255.
      if (!numeric(0, 255, field)) return false;
    } else {
      *error = where + "unknown or incomplete directive \"" + directive + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace polydict
