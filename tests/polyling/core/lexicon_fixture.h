// Small files written out byte by byte for the lexicon tests, so that reader and writer cannot share a
// mistake: a rule-free English alphabet (a-z = codes 10-35) and a one-block lexicon over it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fixture {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A folder of this process's own: test programs that run at the same time must not share files.
inline const std::string& Folder() {
  static const std::string folder = [] {
    const std::string f = testing::TempDir() + "/pllex-" + std::to_string(getpid());
    mkdir(f.c_str(), 0700);
    return f;
  }();
  return folder;
}

inline std::string Write(const std::string& name, const Bytes& bytes) {
  const std::string path = Folder() + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

// An alphabet without rules: one empty code string (every key has bin 8 8), pairs 0-9 for the markers,
// separator, repeat, apostrophe, hyphen, full stop and fill, then one pair per letter of `letters` (in the
// language's internal set) from code 10 on, accented letters right after their base letter.
inline Bytes Alphabet(std::uint8_t language, const std::string& letters) {
  Bytes pairs = {0, 0, 4, 11, 5, 11, 6, 11, 8, 11, 9, 11, '\'', 11, '-', 11, '.', 11, 11, 11};
  for (char c : letters) pairs.insert(pairs.end(), {static_cast<std::uint8_t>(c), 11});
  Bytes b = {2, language, 'P', 'H'};
  const unsigned npairs = static_cast<unsigned>(pairs.size() / 2);
  const unsigned words[16] = {1, npairs, 8, 1, 9, 1, 0, 1, static_cast<unsigned>(pairs.size()), 0, 0, 0, 1, 1, 1, 0};
  for (unsigned w : words) Put16(b, w);
  b.push_back(0);  // the empty code string
  b.insert(b.end(), pairs.begin(), pairs.end());
  b.insert(b.end(), {0, 0, 127});  // node 0: no children, no rule
  return b;
}

// The English alphabet of the hand-made lexicon: a-z = codes 10-35.
inline Bytes EnglishAlphabet(std::uint8_t language = 1) {
  return Alphabet(language, "abcdefghijklmnopqrstuvwxyz");
}

// Header words 1, 0x0500, 0, 32, 0, 0, 1, 6; the string area holds the block-first key of "cat"; the block
// holds cats, Cod (category 2) and the special form McD (category 16).
inline Bytes EnglishLexicon(unsigned version = 0x0500, unsigned language = 1) {
  Bytes b(256, 0);
  const char notice[] = "hand-made";
  std::copy(notice, notice + sizeof notice, b.begin());
  for (unsigned w : {language, version, 0u, 32u, 0u, 0u, 1u, 6u}) Put16(b, w);
  b.insert(b.end(), {0x08, 0x08, 0x0C, 0x0A, 0x1D, 0x00});
  b.resize(1024, 0);
  Bytes block = {0,    0,    0,    0,    0,    0,    0,    0x24, 0x1C, 0x27, 0x18, 0x0D, 0xFF,
                 0x02, 0x29, 0x16, 0x0C, 0x0D, 0x04, 0x4D, 0x63, 0x44, 0xFF, 0x10, 0x00};
  block.resize(1024, 0);
  b.insert(b.end(), block.begin(), block.end());
  return b;
}

}  // namespace fixture
