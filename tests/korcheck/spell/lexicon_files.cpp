/*
 * Turns a lexicon held in memory into the three dictionary files and the profile that a checker
 * opens. The morpheme lists pass through Entries into the dictionary writer, substitutions are
 * converted in place, and each finished byte buffer is saved before the next is built.
 * CommonLexicon supplies the default data, and MakeTempDir a folder to write to. Failures are
 * reported as googletest assertions, which return from the function they stand in and not from its
 * caller.
 */
#include "lexicon_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "dic_writer.h"

namespace spell_test {

namespace fs = std::filesystem;

namespace {

std::vector<kodic::MorphEntry> Entries(const std::vector<Morph>& morphs) {
  std::vector<kodic::MorphEntry> entries;
  for (const Morph& m : morphs) {
    kodic::MorphEntry e;
    e.string = m.text;
    e.Byte(8) = static_cast<unsigned char>(m.b8);
    e.Byte(9) = static_cast<unsigned char>(m.b9);
    e.Byte(10) = static_cast<unsigned char>(m.b10);
    e.Byte(11) = static_cast<unsigned char>(m.b11);
    e.Byte(12) = static_cast<unsigned char>(m.b12);
    // Applied after the five fixed bytes, so a pair naming one of bytes 8 to 12 replaces the value
    // set above.
    for (auto [byte, value] : m.more) e.Byte(byte) = static_cast<unsigned char>(value);
    entries.push_back(e);
  }
  return entries;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return.
void Write(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::string error;
  ASSERT_TRUE(kodic::WriteFileAtomically(path, bytes, &error)) << error;
}

}  // namespace

std::string MakeTempDir(const char* stem) {
  std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer,
  // and `pattern` afterwards holds the real name.
  if (!mkdtemp(pattern.data())) return {};
  return pattern + "/";
}

void WriteLexicon(const std::string& dir, const Lexicon& lexicon) {
  std::string error;
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(kodic::BuildMorphDictionary(Entries(lexicon.free), kodic::RecordFormat::kPlain, {}, &bytes, &error))
      << error;
  Write(dir + "free.dic", bytes);
  ASSERT_TRUE(kodic::BuildMorphDictionary(Entries(lexicon.bound), kodic::RecordFormat::kPlain, {}, &bytes, &error))
      << error;
  Write(dir + "bnd.dic", bytes);
  std::vector<kodic::SubstEntry> subst;
  for (const Subst& s : lexicon.subst) {
    kodic::SubstEntry e;
    e.key = s.key;
    e.replacement = s.replacement;
    e.keyPos = static_cast<unsigned char>(s.keyPos);
    e.replacementPos = static_cast<unsigned char>(s.replacementPos);
    // Copies up to the shorter of the two lengths: surplus words are ignored, and missing ones
    // keep the value a new entry has.
    for (std::size_t i = 0; i < s.rule.size() && i < e.rule.size(); ++i) e.rule[i] = s.rule[i];
    subst.push_back(e);
  }
  ASSERT_TRUE(kodic::BuildSubstDictionary(subst, {}, &bytes, &error)) << error;
  Write(dir + "sub.dic", bytes);
  // The profile has bare file names and no PATH, so whoever opens it passes the folder as an
  // argument. The temporary stream closes at the end of the statement, which puts the text on disk
  // before the function returns.
  std::ofstream(dir + "kspprof.ini") << "[DICMAN]\nFREE=free.dic\nBND=bnd.dic\nSUB=sub.dic\n";
}

Lexicon CommonLexicon() {
  constexpr int kNonStandard = 0x01;  // feature byte 9 bit 0
  Lexicon lex;
  // A noun's byte 8 follows its last sound: 0x21 after a consonant (학생), 0x41 after a vowel (학교),
  // 0x61 after ㄹ (가을). A wrong value here changes which particles the word accepts.
  lex.free = {
      {"학생"_jaso, 0x21},
      {"학교"_jaso, 0x41},
      {"개수"_jaso, 0x41},
      {"도시락"_jaso, 0x21},
      {"벤또"_jaso, 0x41, kNonStandard},
      {"무"_jaso, 0x41},
      {"무우"_jaso, 0x41, kNonStandard},
      {"가을"_jaso, 0x61},
      {"공부"_jaso, 0x41, 0x80, 0x00, 0x20},
      {"사과"_jaso, 0x41},
      {"먹"_jaso, 0x27, 0x00, 0x00, 0x40},
      {"읽"_jaso, 0x27, 0x00, 0x00, 0x40},
      {"하"_jaso, 0x47, 0x00, 0xB0, 0x60},
      {"해"_jaso, 0xC7, 0x00, 0xB0, 0x60},
      {"가"_jaso, 0x47, 0x00, 0x80, 0x20},
      {"안"_jaso, 0x26},
  };
  // Particles that alternate come in pairs, 을 with 0x2C and 를 with 0x4C, so that 학생을 passes and
  // 학생를 is an error. 에 has 0x6C, the bits of both.
  lex.bound = {
      {"을"_jaso, 0x2C},
      {"를"_jaso, 0x4C},
      {"은"_jaso, 0x2C},
      {"는"_jaso, 0x4C},
      {"이"_jaso, 0x2C},
      {"가"_jaso, 0x4C},
      {"에"_jaso, 0x6C},
      {"으로"_jaso, 0x2C, 0x06, 0x00, 0x20},
      {"로"_jaso, 0x4C, 0x06, 0x00, 0x40},
      {"들"_jaso, 0x70, 0x40, 0x00, 0x18},
      {"다"_jaso, 0x6D, 0x80, 0xFF, 0x80},
      {"습니다"_jaso, 0x2D, 0x00, 0xDE, 0x00},
      {"는다"_jaso, 0x2D, 0x00, 0x08, 0x00},
      {"ㄴ다"_jaso, 0x4D, 0x06, 0x09, 0x40},
      {"ㅂ니다"_jaso, 0x4D, 0x86, 0x39, 0xC0},
      {"아"_jaso, 0x6D, 0x02, 0x00, 0x20},
      {"어"_jaso, 0x6D, 0x02, 0xE7, 0x40},
      {"여"_jaso, 0x6D, 0x02, 0x00, 0x60},
      {"었"_jaso, 0x6E, 0x42, 0xE0, 0x40},
      {"았"_jaso, 0x6E, 0x42, 0x00, 0x20},
      {"였"_jaso, 0x6E, 0x42, 0x00, 0xE0},
      {"이"_jaso, 0x51, 0x40, 0x00, 0x10},
      {"하"_jaso, 0x51, 0x10, 0x00, 0x10},
      {"해"_jaso, 0xD1, 0x10, 0x00, 0x10},
  };
  // Each key is also in the free list, marked non-standard, and each replacement is there
  // unmarked. Both sides have class 1, so 벤또를 can be rebuilt as 도시락을.
  lex.subst = {
      {"벤또"_jaso, "도시락"_jaso, 1, 1, {1, 0, 0, 0}},
      {"무우"_jaso, "무"_jaso, 1, 1, {1, 0, 0, 0}},
  };
  return lex;
}

}  // namespace spell_test
