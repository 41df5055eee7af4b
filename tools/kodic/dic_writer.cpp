/*
 * Serializes dictionary entries into a big-endian image in memory and saves such an image to disk.
 * Both builders check and sort their entries, write a fixed 1252-byte header, append the records
 * while noting where each starts, then append the index and patch its position into the header.
 * The compact format first makes a pass over the entries, because its codes depend on how often
 * units occur in all of them. The output vector's size doubles as the current file offset, so it
 * is cleared before the header goes in.
 */
#include "dic_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

#include "base/support/literals.h"

namespace kodic {
namespace {

constexpr int kHeaderSize = 1252;
constexpr int kBlockEntries = 16128;
constexpr int kSyllableSize = 5;
// At least one byte of each slot stays zero to end the pattern, so a pattern itself has at most 18
// bytes.
constexpr int kPatternSize = 19;
// 63, the largest length the record's six-bit field holds, less a two-byte id and a two-byte
// pattern number. A syntax code or a four-byte id lowers the real limit further.
constexpr int kMaxEncoded = 59;

class Out {
 public:
  explicit Out(std::vector<unsigned char>* bytes) : b_(*bytes) {}
  size_t size() const { return b_.size(); }
  void U8(unsigned v) { b_.push_back(static_cast<unsigned char>(v)); }
  // High byte first, whatever the host's byte order: U32(1252) appends 00 00 04 E4.
  void U16(unsigned v) {
    U8(v >> 8);
    U8(v);
  }
  void U32(uint32_t v) {
    U16(v >> 16);
    U16(v & 0xFFFF);
  }
  void Put(const unsigned char* p, size_t n) { b_.insert(b_.end(), p, p + n); }
  void Put(const Bytes& s) { Put(s.data(), s.size()); }
  void Zeros(size_t n) { b_.insert(b_.end(), n, 0); }
  // Overwrites four bytes already written; at + 4 must not exceed size().
  void SetU32(size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) b_[at + k] = static_cast<unsigned char>(v >> (24 - 8 * k));
  }

 private:
  std::vector<unsigned char>& b_;
};

struct HeaderFields {
  const unsigned char* checkString;
  int32_t recordCount = 0;
  int32_t indexOffset = 0;
  bool morph = true;
  int32_t recordFormat = 0;
  // -1 stands for no decoding tables, as in the plain format; it is stored as 0xFFFFFFFF.
  int32_t tableOffset = -1;
  int32_t syllableCount = 0;
  int32_t patternCount = 0;
};

// The header of a new dictionary with the writer's values, field by field in file order.
void WriteHeader(Out& o, const HeaderFields& f, const HeaderOptions& options) {
  o.U32(kHeaderSize);
  o.U8(options.machineState);
  o.U8('n');
  o.U8(2);
  o.U8(1);
  unsigned char text[256] = {};
  // Copying at most 255 bytes keeps a terminating zero in the field; longer text is cut.
  std::memcpy(text, options.text0.data(), std::min<size_t>(options.text0.size(), 255));
  o.Put(text, 256);
  o.Zeros(80 + 80 + 256);  // text fields 1 to 3
  o.U32(0);                // reserved word A
  o.U32(0xFFFFFFFF);       // descriptor slot
  o.U32(0);                // reserved word B: the reader takes the index only when it is 0 or more
  o.U32(f.indexOffset);
  o.U32(0);  // reserved word C
  o.U32(f.recordCount);
  o.Zeros(16);  // run-time slots
  o.Zeros(80);  // reserved block
  // Status block: six words, two dates (century 19), reserved bytes.
  o.Zeros(24);
  for (int d = 0; d < 2; ++d) {
    o.U8(19);
    o.Zeros(10);
  }
  o.Zeros(2 + 64);
  unsigned char check[60] = {};
  // The copy length comes from the string alone, so a check string may have at most 60 bytes.
  std::memcpy(check, f.checkString, std::strlen(reinterpret_cast<const char*>(f.checkString)));
  o.Put(check, 60);
  o.Zeros(24);  // trace slot
  // 996 bytes are written by now. Both branches add 256 more, so records start at 1252 in either
  // kind of dictionary.
  if (!f.morph) {
    o.Zeros(kHeaderSize - 996);
    return;
  }
  o.Zeros(4);  // reserved bytes 996 to 999
  o.U32(0);    // reserved word D
  o.U32(options.buildMode);
  o.U32(static_cast<uint32_t>(f.recordFormat));
  o.U32(static_cast<uint32_t>(f.tableOffset));
  o.U32(static_cast<uint32_t>(f.syllableCount));
  o.U32(static_cast<uint32_t>(f.patternCount));
  o.Zeros(8 + 220);
}

// Pads the offsets to whole blocks, with 0xFFFFFFFF in the spare slots. For example, 20000 records
// take 2 blocks of 16128, which is 32256 slots, 12256 of them spare. With no records only the
// block count 0 is written.
void WriteIndex(Out& o, const std::vector<uint32_t>& offsets) {
  const uint32_t blocks = static_cast<uint32_t>((offsets.size() + kBlockEntries - 1) / kBlockEntries);
  o.U32(blocks);
  for (uint32_t k = 0; k < blocks * kBlockEntries; ++k) o.U32(k < offsets.size() ? offsets[k] : 0xFFFFFFFF);
}

// Cuts a jaso string into table units of at most five bytes: a syllable (an initial and the vowel and final
// bytes after it), an escaped character (three bytes) or a single other byte.
std::vector<Bytes> Units(const Bytes& s) {
  auto isVowel = [](unsigned char b) { return b >= 0xA0 && b < 0xC0; };
  auto isFinal = [](unsigned char b) { return b >= 0xC0 && b < 0xE0; };
  std::vector<Bytes> units;
  for (size_t k = 0; k < s.size();) {
    const unsigned char b = s[k];
    size_t n = 1;
    if (b == 0xE0) {
      n = std::min<size_t>(3, s.size() - k);
    } else if (b >= 0x80 && b < 0xC0) {
      // An initial or a vowel, with the vowel and final bytes that follow it.
      while (k + n < s.size() && n < kSyllableSize && (isVowel(s[k + n]) || isFinal(s[k + n]))) {
        // A vowel after a final opens a new unit: 82 A1 C3 A2 is cut into 82 A1 C3 and A2.
        if (isVowel(s[k + n]) && isFinal(s[k + n - 1])) break;
        ++n;
      }
    } else if (isFinal(b)) {
      while (k + n < s.size() && n < kSyllableSize && isFinal(s[k + n])) ++n;
    }
    units.push_back(s.substr(k, n));
    k += n;
  }
  return units;
}

// The top bit of the first byte tells the two code lengths apart: number 5 becomes 85, number 300
// (0x012C) becomes 01 2C. Numbers must therefore stay between 1 and 0x7FFF, and every unit must
// already be in the map, or at() throws.
Bytes EncodeUnits(const std::vector<Bytes>& units, const std::map<Bytes, int>& numbers) {
  Bytes code;
  for (const Bytes& u : units) {
    const int n = numbers.at(u);
    if (n < 128) {
      code.push_back(static_cast<unsigned char>(0x80 | n));
    } else {
      code.push_back(static_cast<unsigned char>(n >> 8));
      code.push_back(static_cast<unsigned char>(n & 0xFF));
    }
  }
  return code;
}

// The feature pattern of an entry (without its terminating zero), or empty when it cannot be written.
Bytes Pattern(const MorphEntry& e) {
  Bytes p{e.Byte(8)};
  unsigned mask1 = 0, mask2 = 0;
  Bytes present;
  for (int k = 9; k <= 23; ++k) {
    if (e.Byte(k) == 0) continue;
    present.push_back(e.Byte(k));
    if (k <= 16) {
      mask1 |= 1u << (k - 9);
    } else {
      mask2 |= 1u << (k - 17);
    }
  }
  if (mask1 == 0 && mask2 == 0) return p;
  p.push_back(static_cast<unsigned char>((mask1 ? 1 : 0) | (mask2 ? 2 : 0)));
  p += present;
  if (mask1) p.push_back(static_cast<unsigned char>(mask1));
  if (mask2) p.push_back(static_cast<unsigned char>(mask2));
  return p;
}

bool Fail(std::string* error, const std::string& why) {
  if (error != nullptr) *error = why;
  return false;
}

// Hex for error messages, since a jaso string is not readable text.
std::string Show(const Bytes& s) {
  std::string hex;
  char buf[4];
  for (unsigned char b : s) {
    std::snprintf(buf, sizeof buf, "%02X ", b);
    hex += buf;
  }
  if (!hex.empty()) hex.pop_back();
  return hex;
}

}  // namespace

bool BuildMorphDictionary(std::vector<MorphEntry> entries, RecordFormat format, const HeaderOptions& options,
                          std::vector<unsigned char>* out, std::string* error) {
  out->clear();
  for (const MorphEntry& e : entries) {
    if (e.string.empty()) return Fail(error, "a record without a string");
    // Units are padded with zeros in the syllable table, so a zero inside a string could not be
    // told from padding.
    if (e.string.find(static_cast<unsigned char>(0)) != Bytes::npos) return Fail(error, "a string with a zero byte");
  }
  // The position after this sort becomes the record's id and its slot in the index, so it has to
  // come before both.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const MorphEntry& a, const MorphEntry& b) { return a.string < b.string; });
  Out o(out);
  HeaderFields f{"이것은 형태사전을 식별하기 위한 값입니다.\n"_ks};
  f.recordCount = static_cast<int32_t>(entries.size());
  f.recordFormat = static_cast<int32_t>(format);
  std::vector<uint32_t> offsets;
  offsets.reserve(entries.size());

  if (format == RecordFormat::kPlain) {
    WriteHeader(o, f, options);
    for (size_t i = 0; i < entries.size(); ++i) {
      const MorphEntry& e = entries[i];
      offsets.push_back(static_cast<uint32_t>(o.size()));
      // The lengths and flags come first because they fix the record's size: 48 bytes plus the
      // string, and 128 more for each block present. A six-byte string without blocks takes 54
      // bytes.
      o.U32(static_cast<uint32_t>(e.string.size()));
      o.U32(e.hasSyn ? 1 : 0);
      o.U32(e.hasSem ? 1 : 0);
      o.Put(e.string);
      o.U8('i');
      o.Zeros(3);
      o.U32(static_cast<uint32_t>(i));
      o.Put(e.feature.data(), e.feature.size());
      o.Zeros(8 + 4);
      if (e.hasSyn) {
        o.U32(e.synCode);
        o.Put(e.synRest.data(), e.synRest.size());
      }
      if (e.hasSem) o.Put(e.sem.data(), e.sem.size());
    }
  } else {
    // Syllable table, commonest unit first so that it gets a one-byte code; then the patterns.
    std::map<Bytes, long> uses;
    // The cut strings are kept for the record loop, since no code can be assigned until every
    // entry's units are counted.
    std::vector<std::vector<Bytes>> split(entries.size());
    std::map<Bytes, int> patternNumbers;
    std::vector<Bytes> patterns;
    std::vector<int> patternOf(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
      const MorphEntry& e = entries[i];
      if (e.hasSem) return Fail(error, "the compact format holds no semantic block: " + Show(e.string));
      // A pattern starting with zero would look empty, as zero ends it.
      if (e.Byte(8) == 0) return Fail(error, "the compact format needs feature byte 8: " + Show(e.string));
      if (e.string.size() > 1023) return Fail(error, "a string longer than 1023 bytes");
      split[i] = Units(e.string);
      for (const Bytes& u : split[i]) ++uses[u];
      const Bytes p = Pattern(e);
      // Only an entry with all of bytes 9 to 23 set gets here: 1 + 1 + 15 + 2 = 19 bytes, with no
      // room for the final zero.
      if (p.size() > kPatternSize - 1) return Fail(error, "a feature pattern too long: " + Show(e.string));
      // Equal patterns share one number, counted from 1; emplace leaves an existing number as it
      // is.
      auto [it, added] = patternNumbers.emplace(p, static_cast<int>(patterns.size()) + 1);
      if (added) patterns.push_back(p);
      patternOf[i] = it->second;
    }
    if (patterns.size() > 0xFFFF) return Fail(error, "more than 65535 feature patterns");
    std::vector<std::pair<long, Bytes>> byUse;
    // Counts are negated so that an ascending sort puts the commonest first. Ties keep the map's
    // byte order, which makes the output repeatable.
    for (const auto& [unit, n] : uses) byUse.emplace_back(-n, unit);
    std::stable_sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // A larger number would set the top bit of a two-byte code and read as a one-byte code.
    if (byUse.size() > 0x7FFF) return Fail(error, "more than 32767 syllables");
    std::map<Bytes, int> numbers;
    for (size_t k = 0; k < byUse.size(); ++k) numbers[byUse[k].second] = static_cast<int>(k) + 1;

    // The tables directly follow the header, and the pattern table has no offset of its own: it
    // starts at 1252 + 5 * syllableCount, so 300 syllables put it at 2752.
    f.tableOffset = kHeaderSize;
    f.syllableCount = static_cast<int32_t>(byUse.size());
    f.patternCount = static_cast<int32_t>(patterns.size());
    WriteHeader(o, f, options);
    for (const auto& [n, unit] : byUse) {
      o.Put(unit);
      o.Zeros(kSyllableSize - unit.size());
    }
    for (const Bytes& p : patterns) {
      o.Put(p);
      o.Zeros(kPatternSize - p.size());
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      const MorphEntry& e = entries[i];
      const Bytes code = EncodeUnits(split[i], numbers);
      const bool shortId = i < 0x10000;
      // The length leaves out the leading byte itself. A three-byte code with a syntax code and a
      // short id gives 3 + 4 + 2 + 2 = 11, and the leading byte is 0x0B | 0x80 | 0x40 = 0xCB.
      const size_t n = code.size() + (e.hasSyn ? 4 : 0) + (shortId ? 2 : 4) + 2;
      if (code.size() > kMaxEncoded || n > 63)
        return Fail(error, "a string too long for a compact record: " + Show(e.string));
      offsets.push_back(static_cast<uint32_t>(o.size()));
      o.U8(static_cast<unsigned>(n | (e.hasSyn ? 0x80 : 0) | (shortId ? 0x40 : 0)));
      if (e.hasSyn) o.U32(e.synCode);
      if (shortId) {
        o.U16(static_cast<unsigned>(i));
      } else {
        o.U32(static_cast<uint32_t>(i));
      }
      o.U16(static_cast<unsigned>(patternOf[i]));
      o.Put(code);
    }
  }
  const size_t indexAt = o.size();
  WriteIndex(o, offsets);
  // 692 is where WriteHeader puts indexOffset, still 0 until now because the index position
  // depends on the records. Any change to the size of an earlier header field moves it.
  o.SetU32(692, static_cast<uint32_t>(indexAt));
  return true;
}

bool BuildSubstDictionary(std::vector<SubstEntry> entries, const HeaderOptions& options,
                          std::vector<unsigned char>* out, std::string* error) {
  out->clear();
  for (const SubstEntry& e : entries) {
    if (e.key.empty() || e.replacement.empty()) return Fail(error, "a substitution without key or replacement");
  }
  // Only keys are compared, so entries with equal keys stay in the caller's order; sortB is stored
  // but plays no part here.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SubstEntry& a, const SubstEntry& b) { return a.key < b.key; });
  Out o(out);
  HeaderFields f{"이것은 형태소 치환 사전을 식별하기 위한 값입니다.\n"_ks};
  f.morph = false;
  f.recordCount = static_cast<int32_t>(entries.size());
  WriteHeader(o, f, options);
  std::vector<uint32_t> offsets;
  for (size_t i = 0; i < entries.size(); ++i) {
    const SubstEntry& e = entries[i];
    offsets.push_back(static_cast<uint32_t>(o.size()));
    // Both lengths precede the strings, which are stored without padding. A record takes 60 bytes
    // plus the two strings.
    o.U32(static_cast<uint32_t>(e.key.size()));
    o.U32(static_cast<uint32_t>(e.replacement.size()));
    o.Put(e.key);
    o.Put(e.replacement);
    o.U8('i');
    o.Zeros(3);
    o.U32(static_cast<uint32_t>(i));
    o.U8(e.keyPos);
    o.U8(e.sortB);
    o.U8(e.replacementPos);
    o.U8(e.replacementClass);
    for (int k = 0; k < 16; ++k) o.U8(0xFF);
    for (uint32_t w : e.rule) o.U32(w);
  }
  const size_t indexAt = o.size();
  WriteIndex(o, offsets);
  o.SetU32(692, static_cast<uint32_t>(indexAt));
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::vector<unsigned char>& bytes, std::string* error) {
  std::string temp = path + ".XXXXXX";
  // mkstemp replaces the X's in place, so temp holds the real name afterwards.
  const int fd = mkstemp(temp.data());
  if (fd < 0) return Fail(error, path + ": " + std::strerror(errno));
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the data, so the loop continues from what was accepted.
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) {
      // Saved before the cleanup, because close and unlink can change errno.
      const std::string why = std::strerror(errno);
      close(fd);
      unlink(temp.c_str());
      return Fail(error, path + ": " + why);
    }
    done += static_cast<size_t>(n);
  }
  // mkstemp creates the file readable by its owner only, hence the chmod. The file is closed
  // before the rename, so an error reported by close still leaves the old file untouched.
  if (fchmod(fd, 0644) != 0 || close(fd) != 0 || rename(temp.c_str(), path.c_str()) != 0) {
    const std::string why = std::strerror(errno);
    unlink(temp.c_str());
    return Fail(error, path + ": " + why);
  }
  return true;
}

}  // namespace kodic
