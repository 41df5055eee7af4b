// The sentence style check on real sentences, with the dictionaries compiled from data/ko: each of the five
// groups fires on a sentence of its own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/token_gate.h"
#include "base/support/literals.h"
#include "base/token/token.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"
#include "dic_source.h"
#include "dic_writer.h"
#include "spell/context.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/text_check.h"

namespace {

namespace fs = std::filesystem;
using Sources = std::vector<std::pair<std::string, std::string>>;

Sources Read(const std::string& folder) {
  Sources sources;
  // Found from this source file's own location, so the tests do not depend on the working
  // directory.
  const fs::path data = fs::path(__FILE__).parent_path() / "../../../data/ko";
  for (const auto& entry : fs::directory_iterator(data / folder)) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    sources.emplace_back(entry.path().string(), text.str());
  }
  // Directory order is unspecified; sorting by path gives the compiler the same input order on
  // each run.
  std::sort(sources.begin(), sources.end());
  return sources;
}

void Write(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::string error;
  ASSERT_TRUE(kodic::WriteFileAtomically(path, bytes, &error)) << error;
}

// A checker over data/ko, for the whole test program.
class StyleChecker {
 public:
  // Compiles the sources, writes the dictionaries and opens a context on them. If no folder can be
  // made, the context stays null, and the fixture's SetUp stops each test on that.
  StyleChecker() {
    std::string pattern = (fs::temp_directory_path() / "kstyle-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    dir_ = pattern + "/";
    const kodic::CompiledMorphs free = kodic::CompileMorphSources(Read("free"), false);
    const kodic::CompiledMorphs bound = kodic::CompileMorphSources(Read("bound"), true);
    // Substitutions are compiled against free and bound morphemes together, so both lists must be
    // ready first.
    std::vector<kodic::MorphEntry> all = free.entries;
    all.insert(all.end(), bound.entries.begin(), bound.entries.end());
    const kodic::CompiledSubsts subst = kodic::CompileSubstSources(Read("subst"), all);
    EXPECT_TRUE(free.errors.empty() && bound.errors.empty() && subst.errors.empty());
    std::vector<unsigned char> bytes;
    std::string error;
    EXPECT_TRUE(kodic::BuildMorphDictionary(free.entries, kodic::RecordFormat::kCompact, {}, &bytes, &error));
    Write(dir_ + "free.dic", bytes);
    EXPECT_TRUE(kodic::BuildMorphDictionary(bound.entries, kodic::RecordFormat::kCompact, {}, &bytes, &error));
    Write(dir_ + "bnd.dic", bytes);
    EXPECT_TRUE(kodic::BuildSubstDictionary(subst.entries, {}, &bytes, &error));
    Write(dir_ + "sub.dic", bytes);
    std::ofstream(dir_ + "kspprof.ini") << "[DICMAN]\nFREE=free.dic\nBND=bnd.dic\nSUB=sub.dic\n";
    ctx_ = HGSpOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), HGAsBytes(dir_.c_str()));
  }
  ~StyleChecker() {
    HGSpContextDestroy(&ctx_);
    if (!dir_.empty()) fs::remove_all(dir_);
  }
  HGSpContext* ctx() const { return ctx_; }

 private:
  std::string dir_;
  HGSpContext* ctx_ = nullptr;
};

// A copy of what one check reported, so it stays usable after the document is freed and the
// context's result is overwritten. The three vectors run in parallel, one element per suggestion.
// The start stays -1 when no error was flagged.
struct Finding {
  std::vector<std::string> proposals;  // jaso
  std::vector<int> codes;
  std::vector<int> helpNumbers;
  int start = -1, length = 0;
};

// The style check works on the document the text check has just analysed, so the order is fixed.
// The findings are copied out before the analyses and the document are released.
Finding CheckStyle(HGSpContext* ctx, const HGByte* ks) {
  Finding f;
  HGTocDoc* doc = HGSpCheckText(ctx, ks, 0, 1);
  EXPECT_NE(doc, nullptr);
  if (!doc) return f;
  EXPECT_EQ(HGSpCheckStyle(ctx, doc), 1);
  const HGSpResult* r = &ctx->result;
  EXPECT_EQ(r->styleFlag, 1);
  for (const HGSpSuggestion* s = r->list.first; s; s = s->next) {
    // A missing text or help item is recorded as an empty string or 0, which keeps the vectors the
    // same length.
    f.proposals.push_back(s->text ? reinterpret_cast<const char*>(s->text) : "");
    f.codes.push_back(s->code);
    f.helpNumbers.push_back(s->help.first ? static_cast<int>(s->help.first->rule.helpNumber) : 0);
  }
  if (r->errorFlag == 1) {
    f.start = r->start;
    f.length = r->length;
  }
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  return f;
}

std::string S(const HGByte* s) {
  return reinterpret_cast<const char*>(s);
}

// One checker serves the whole suite, because compiling the dictionaries is the costly part. SetUp
// switches all style options on again, so a test that turns groups off does not affect the next.
// Anything else the context remembers carries over from test to test.
class Style : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { checker_ = new StyleChecker; }
  static void TearDownTestSuite() {
    delete checker_;
    checker_ = nullptr;
  }
  void SetUp() override {
    ASSERT_NE(checker_->ctx(), nullptr);
    HGSpSetAllStyleOptions(checker_->ctx(), 1);
  }
  HGSpContext* ctx() { return checker_->ctx(); }
  static StyleChecker* checker_;
};
StyleChecker* Style::checker_ = nullptr;

TEST_F(Style, CompoundWrittenBothWays) {
  // The joined form alone is consistent and only gets remembered. The check below is a separate
  // document, so its finding shows that the memory lives in the context.
  EXPECT_TRUE(CheckStyle(ctx(), "학교공부"_ks).codes.empty());
  const Finding f = CheckStyle(ctx(), "학교 공부"_ks);
  ASSERT_EQ(f.codes, std::vector<int>{602});
  EXPECT_EQ(f.proposals[0], S("(교정어 없습니다)"_jaso));
  EXPECT_EQ(f.start, 0);
  // Offsets and lengths count EUC-KR bytes, two for a syllable and one for a blank: 4 + 1 + 4 = 9.
  EXPECT_EQ(f.length, 9);
  // Written apart again: the pair is reported again, but written apart it is never added twice.
  EXPECT_EQ(CheckStyle(ctx(), "학교 공부"_ks).codes, std::vector<int>{602});
}

TEST_F(Style, AuxiliaryWrittenBothWays) {
  // Only the spacing group: the object rules would ask 보았다 for its object.
  HGSpSetAllStyleOptions(ctx(), 0);
  // The group comes before its member, as a member set while its group is off may not be kept.
  HGSpSetStyleSpacingGroup(ctx(), 1);
  HGSpSetAuxConsistency(ctx(), 1);
  EXPECT_TRUE(CheckStyle(ctx(), "먹어 보았다."_ks).codes.empty());
  const Finding f = CheckStyle(ctx(), "먹어보았다."_ks);
  ASSERT_EQ(f.codes, std::vector<int>{603});
  EXPECT_EQ(f.start, 0);
  // Five syllables of two bytes; the period is outside the span.
  EXPECT_EQ(f.length, 10);
}

TEST_F(Style, BracketsAndEllipses) {
  // The last three rows build on each other: one … asks for a second, two ask for a period after
  // them, and two with a period are accepted. Each row with a message expects exactly one finding.
  struct Case {
    const HGByte* text;
    const HGByte* message;  // null: nothing to report
    int help;
  } cases[] = {
      {"「학교에 간다."_ks, "문장부호 「 」가 짝을 이루지 않습니다."_jaso, 550004},
      {"「학교에 간다」."_ks, nullptr, 0},
      {"학교에 간다…"_ks, "문장부호 …는 연이어 두 개를 사용합니다."_jaso, 550007},
      {"학교에 간다……"_ks, "문장부호 줄임표(…) 다음에 마침표를(.)를 사용하지 않았습니다."_jaso, 550001},
      {"학교에 간다……."_ks, nullptr, 0},
  };
  for (const Case& c : cases) {
    const Finding f = CheckStyle(ctx(), c.text);
    if (!c.message) {
      EXPECT_TRUE(f.proposals.empty()) << f.proposals.size();
      continue;
    }
    ASSERT_EQ(f.proposals.size(), 1u);
    EXPECT_EQ(f.proposals[0], S(c.message));
    EXPECT_EQ(f.helpNumbers[0], c.help);
  }
}

TEST_F(Style, ConfusableWordConfirmedByItsNeighbour) {
  const Finding f = CheckStyle(ctx(), "거름이 느리다"_ks);
  ASSERT_EQ(f.codes, std::vector<int>{501});
  EXPECT_EQ(f.proposals[0], S("[거름] => [걸음]"_jaso));
  EXPECT_EQ(f.helpNumbers[0], 510002);
  EXPECT_EQ(f.start, 0);
  // The span covers both words, 6 + 1 + 6 bytes, because the neighbour is what confirms the
  // confusion.
  EXPECT_EQ(f.length, 13);
  // Two blanks: no neighbour (the missing period may still be reported).
  const Finding apart = CheckStyle(ctx(), "거름이  느리다"_ks);
  EXPECT_EQ(std::find(apart.proposals.begin(), apart.proposals.end(), S("[거름] => [걸음]"_jaso)),
            apart.proposals.end());
}

TEST_F(Style, QuestionEndingFollowedByAPeriod) {
  // One error yields two list items: the correction, then a remark that a period may be
  // acceptable. Their order is part of the expectation.
  const Finding f = CheckStyle(ctx(), "가느냐."_ks);
  ASSERT_EQ(f.proposals.size(), 2u);
  EXPECT_EQ(f.proposals[0], S("문장부호를 [?]로 바꾸십시오."_jaso));
  EXPECT_EQ(f.proposals[1], S("의문의 정도가 약할 때에는 온점을 사용할 수도 있습니다."_jaso));
  EXPECT_EQ(f.helpNumbers[0], 550002);
  EXPECT_TRUE(CheckStyle(ctx(), "가느냐?"_ks).codes.empty());
}

TEST_F(Style, DeclarativeEndingWithoutAPeriod) {
  const Finding f = CheckStyle(ctx(), "학교에 간다"_ks);
  ASSERT_EQ(f.proposals.size(), 1u);
  EXPECT_EQ(f.proposals[0], S("문장부호 [.]이 생략되었습니다."_jaso));
  // The span starts at the last word: 학교에 takes 6 bytes and the blank 1.
  EXPECT_EQ(f.start, 7);
}

TEST_F(Style, AdjectiveAfterAnObjectPhrase) {
  const Finding f = CheckStyle(ctx(), "꽃을 예쁘다."_ks);
  ASSERT_EQ(f.proposals.size(), 1u);
  EXPECT_EQ(f.proposals[0], S("[목적어]를 지우거나 용언을 바꾸십시오."_jaso));
  EXPECT_EQ(f.start, 0);
  // Object phrase, blank and predicate, 4 + 1 + 6 bytes, without the period.
  EXPECT_EQ(f.length, 11);
  // A subject is no object phrase.
  EXPECT_TRUE(CheckStyle(ctx(), "꽃이 예쁘다."_ks).proposals.empty());
  // Nor is a word without readings (a name the user accepted), even when it ends as an object particle does.
  HGTocDoc* doc = HGTocDocFromString("뾰뾱을 예쁘다."_ks, 0);
  ASSERT_NE(doc, nullptr);
  HGTocAtm* name = HGTocDocFirstAtom(doc);
  // Two steps, because the blank between the words is an atom of its own.
  HGTocAtm* predicate = HGTocDocNextAtom(HGTocDocNextAtom(name));
  // An empty result list attached to the atom makes it a word that was analysed but has no
  // readings. The search for an object must then return null instead of judging by the spelling 을.
  HGMaResultList* none = HGMaResultListCreateFor(name->text);
  ASSERT_EQ(HGMaGateAttach(name, none, kGateResultList), 1u);
  EXPECT_EQ(HGStylePrevObjectWord(predicate), nullptr);
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
}

TEST_F(Style, HonoredSubjectAndItsPredicate) {
  Finding f = CheckStyle(ctx(), "선생님이 간다."_ks);
  ASSERT_EQ(f.codes, std::vector<int>{502});
  EXPECT_EQ(f.proposals[0], S("선생님께서"_jaso));
  EXPECT_EQ(f.start, 0);
  // Only the subject, four syllables, is marked, since the proposal replaces that word alone.
  EXPECT_EQ(f.length, 8);
  f = CheckStyle(ctx(), "선생님께서 학교에 간다."_ks);
  ASSERT_EQ(f.codes, std::vector<int>{502});
  EXPECT_EQ(f.proposals[0], S("가신다"_jaso));
  // The subject already has its honorific particle, so the predicate is marked instead: 10 + 1 + 6
  // + 1 = 18.
  EXPECT_EQ(f.start, 18);
  // No sentence end: no proposal.
  const Finding open = CheckStyle(ctx(), "선생님께서 간다"_ks);
  EXPECT_EQ(std::find(open.codes.begin(), open.codes.end(), 502), open.codes.end());
}

TEST_F(Style, HonorificSearchStopsAtQuotesAndObjects) {
  // 밥 as the object becomes 진지; another object phrase ends the search; so does a quotation.
  const Finding rice = CheckStyle(ctx(), "선생님께서 밥을 먹는다."_ks);
  ASSERT_EQ(rice.codes, std::vector<int>{502});
  EXPECT_EQ(rice.proposals[0], S("진지를"_jaso));
  for (const HGByte* text : {"선생님께서 책을 읽는다."_ks.data(), "선생님께서 \"학교에 간다\" 말했다."_ks.data()}) {
    const Finding f = CheckStyle(ctx(), text);
    // Looks for the honorific code alone, as other groups are on and may report something of their
    // own.
    EXPECT_EQ(std::find(f.codes.begin(), f.codes.end(), 502), f.codes.end());
  }
}

TEST_F(Style, GroupsOffDoNothing) {
  // The same sentence gives code 501 with the options on, so an empty list here is the effect of
  // the switches.
  HGSpSetAllStyleOptions(ctx(), 0);
  EXPECT_TRUE(CheckStyle(ctx(), "거름이 느리다"_ks).codes.empty());
}

}  // namespace
