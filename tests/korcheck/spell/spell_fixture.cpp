/*
 * Runs texts through a context opened on a temporary lexicon and reads the answers back as plain
 * strings and codes. Check keeps one document at a time and releases the previous one first.
 * Proposals and Codes read the context's result, so they describe the latest check. Options set by
 * IsValid and Spell stay set for later calls.
 */
#include "spell_fixture.h"

#include <filesystem>
#include <fstream>

#include "base/token/token.h"
#include "spell/text_check.h"

namespace spell_test {

namespace fs = std::filesystem;

Checker::Checker(const Lexicon& lexicon) {
  dir_ = MakeTempDir("kspell");
  if (dir_.empty()) {
    ADD_FAILURE() << "no temporary folder";
    return;
  }
  WriteLexicon(dir_, lexicon);
  ctx_ = HGSpOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), HGAsBytes(dir_.c_str()));
  EXPECT_NE(ctx_, nullptr) << "the fixture dictionaries did not open";
}

Checker::~Checker() {
  Release();
  HGSpContextDestroy(&ctx_);
  if (!dir_.empty()) fs::remove_all(dir_);
}

void Checker::Release() {
  if (!doc_) return;
  // The analyses are reached through the document, so they go first.
  HGSpReleaseAnalyses(doc_);
  HGTocDocFree(&doc_);
}

HGTocDoc* Checker::Check(const HGByte* ks, int32_t base, int32_t reset) {
  Release();
  doc_ = HGSpCheckText(ctx_, ks, base, reset);
  return doc_;
}

bool Checker::IsValid(const HGByte* ks) {
  HGSpSetAuxFlag(ctx_, 0);
  HGSpSetWantSuggestions(ctx_, 0);
  // A check that fails outright also counts as not valid.
  if (!Check(ks)) return false;
  return !HGSpResultHasError(HGSpGetResult(ctx_));
}

std::vector<std::string> Checker::Spell(const HGByte* ks) {
  HGSpSetAuxFlag(ctx_, 0);
  HGSpSetWantSuggestions(ctx_, 1);
  // Only takes effect after suggestions are wanted; before that, the 0 would be stored as 1.
  HGSpSetNoSuggestions(ctx_, 0);
  HGSpSetNoEditCandidates(ctx_, 0);
  if (!Check(ks)) return {"(check failed)"};
  return Proposals();
}

std::vector<std::string> Checker::Proposals() const {
  std::vector<std::string> out;
  for (const HGSpSuggestion* s = HGSpResultFirst(HGSpGetResult(ctx_)); s; s = HGSpRecNext(s)) {
    out.push_back(S(HGSpRecText(s)));
  }
  return out;
}

std::vector<int32_t> Checker::Codes() const {
  std::vector<int32_t> out;
  for (const HGSpSuggestion* s = HGSpResultFirst(HGSpGetResult(ctx_)); s; s = HGSpRecNext(s)) {
    out.push_back(HGSpRecCode(s));
  }
  return out;
}

}  // namespace spell_test
