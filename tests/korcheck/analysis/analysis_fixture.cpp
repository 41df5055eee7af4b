/*
 * Builds a throwaway analyser on disk and turns its results into plain strings that tests can
 * compare. The constructor writes the dictionaries, then the user lists and the profile that names
 * them, and opens the context last, because opening reads those files. Analyses and guesses come
 * back as copied cuts, so the native result lists can be freed before the call returns.
 */
#include "analysis_fixture.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "analysis/guess.h"
#include "analysis/word_analysis.h"
#include "dic_writer.h"

namespace analysis_test {

namespace fs = std::filesystem;

void WriteDictionary(const std::string& path, const std::vector<Morph>& morphs) {
  std::vector<kodic::MorphEntry> entries;
  for (const Morph& m : morphs) {
    kodic::MorphEntry e;
    e.string = m.text;
    e.Byte(8) = static_cast<unsigned char>(m.b8);
    e.Byte(9) = static_cast<unsigned char>(m.b9);
    e.Byte(10) = static_cast<unsigned char>(m.b10);
    e.Byte(11) = static_cast<unsigned char>(m.b11);
    e.Byte(12) = static_cast<unsigned char>(m.b12);
    // These come after bytes 8 to 12, so a pair for one of those bytes replaces the value set
    // above.
    for (auto [byte, value] : m.more) e.Byte(byte) = static_cast<unsigned char>(value);
    entries.push_back(e);
  }
  std::vector<unsigned char> bytes;
  std::string error;
  ASSERT_TRUE(kodic::BuildMorphDictionary(entries, kodic::RecordFormat::kPlain, {}, &bytes, &error)) << error;
  ASSERT_TRUE(kodic::WriteFileAtomically(path, bytes, &error)) << error;
}

Engine::Engine(const Lexicon& setup) {
  std::string pattern = (fs::temp_directory_path() / "kanalysis-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
  if (!mkdtemp(pattern.data())) {
    ADD_FAILURE() << "no temporary folder";
    return;
  }
  dir_ = pattern + "/";
  WriteDictionary(dir_ + "free.dic", setup.free);
  WriteDictionary(dir_ + "bnd.dic", setup.bound);
  std::ofstream profile(dir_ + "kspprof.ini");
  profile << "[DICMAN]\nFREE=free.dic\nBND=bnd.dic\n";
  // USERNUM is left out when there are no lists, since a count of 0 makes a kind 2 context refuse
  // to open.
  if (!setup.userLists.empty()) {
    profile << "USERNUM=" << setup.userLists.size() << "\n";
    for (std::size_t i = 0; i < setup.userLists.size(); ++i) {
      const std::string name = "user" + std::to_string(i + 1) + ".txt";
      std::ofstream(dir_ + name) << setup.userLists[i];
      profile << "USER" << i + 1 << "=" << name << "\n";
    }
  }
  // The text must be in the file before HGMaOpen reads it; the stream might otherwise flush only
  // when the constructor ends.
  profile.close();
  ctx_ = HGMaOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), HGAsBytes(dir_.c_str()), setup.kind);
  EXPECT_NE(ctx_, nullptr) << "the fixture dictionaries did not open";
}

Engine::~Engine() {
  HGMaFree(&ctx_);
  if (!dir_.empty()) fs::remove_all(dir_);
}

std::string CutOf(const HGMaResult* result) {
  std::string cut = result->guessed ? "?" : "";
  bool first = true;
  for (const HGMaNodeList* list : {&result->stems, &result->suffixes}) {
    for (const HGMaNode* node = list->head; node; node = node->next) {
      // The flag spans both lists, so stem 학교 and suffix 를 give 학교+를, and no plus follows the
      // question mark of a guess.
      if (!first) cut += "+";
      cut += node->record ? reinterpret_cast<const char*>(node->record->string) : "(null)";
      first = false;
    }
  }
  return cut;
}

std::vector<std::string> CutsOf(const HGMaResultList* list) {
  std::vector<std::string> cuts;
  for (const HGMaResult* r = list ? list->head : nullptr; r; r = r->next) cuts.push_back(CutOf(r));
  return cuts;
}

std::vector<std::string> Engine::Analyze(const HGByte* word) {
  HGMaResultList* list = nullptr;
  HGMaAnalyzeJaso(ctx_, word, &list);
  std::vector<std::string> cuts = CutsOf(list);
  HGMaResultListFree(&list);
  return cuts;
}

std::vector<std::string> Engine::Guess(const HGByte* word) {
  HGMaResultList* list = nullptr;
  HGMaGuessJaso(ctx_, word, &list);
  std::vector<std::string> cuts = CutsOf(list);
  HGMaResultListFree(&list);
  return cuts;
}

}  // namespace analysis_test
