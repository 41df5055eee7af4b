// The style check on the dictionaries that the build compiles: every style group fires on a sentence whose
// words the dictionary marks (confusable words and their neighbours, verbs that take an object or none, the
// mood of the closing ending, honoured persons and their particles), and stays quiet on the right sentence;
// the honorific generator leaves the stems that are honorific already as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/word_analysis.h"
#include "apps/honorific/honorific.h"
#include "base/support/literals.h"
#include "base/support/types.h"
#include "base/token/token.h"
#include "dic/features.h"
#include "dic_source.h"
#include "spell/context.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/text_check.h"

namespace {

HGSpContext* OpenBuilt() {
  const char* build = std::getenv("LINGU_BUILD_DIR");
  if (!build) return nullptr;
  const std::string dir = std::string(build) + "/share/korcheck/";
  if (!std::filesystem::exists(dir + "kspprof.ini") || !std::filesystem::exists(dir + "free.dic")) return nullptr;
  return HGSpOpen(HGAsBytes((dir + "kspprof.ini").c_str()), HGAsBytes(dir.c_str()));
}

// The first proposal of the style check (jaso), empty when nothing is reported.
std::string FirstStyleProposal(HGSpContext* ctx, const HGByte* ks) {
  HGTocDoc* doc = HGSpCheckText(ctx, ks, 0, 1);
  EXPECT_NE(doc, nullptr);
  if (!doc) return "?";
  std::string first;
  EXPECT_EQ(HGSpCheckStyle(ctx, doc), 1);
  const HGSpResult* r = HGSpGetResult(ctx);
  if (HGSpResultHasError(r) && HGSpResultFirst(r)) first = HGAsChars(HGSpRecText(HGSpResultFirst(r)));
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  return first;
}

class BuiltStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("LINGU_BUILD_DIR")) GTEST_SKIP() << "LINGU_BUILD_DIR is not set";
    ctx_ = OpenBuilt();
    ASSERT_NE(ctx_, nullptr) << "the built dictionaries do not open";
    HGSpSetAllStyleOptions(ctx_, 1);
  }
  void TearDown() override { HGSpContextDestroy(&ctx_); }
  HGSpContext* ctx_ = nullptr;
};

struct Case {
  const HGByte* text;
  const HGByte* proposal;  // the first proposal, jaso; null: nothing reported
};

void ExpectCases(HGSpContext* ctx, const Case* cases, size_t n) {
  for (size_t k = 0; k < n; ++k) {
    const std::string want = cases[k].proposal ? HGAsChars(cases[k].proposal) : "";
    EXPECT_EQ(FirstStyleProposal(ctx, cases[k].text), want) << "case " << k;
  }
}

TEST_F(BuiltStyle, ConfusableWordsByTheirNeighbours) {
  const Case cases[] = {
      {"거름이 느리다."_ks, "[거름] => [걸음]"_jaso},
      {"걸음이 느리다."_ks, nullptr},
      {"걸음을 주었다."_ks, "[걸음] => [거름]"_jaso},
      {"거름을 주었다."_ks, nullptr},
      {"북쪽을 가르쳤다."_ks, "[가르치다] => [가리키다]"_jaso},
      {"학생을 가르쳤다."_ks, nullptr},
      {"안개가 거쳤다."_ks, "[거치다] => [걷히다]로 바꾸십시오."_jaso},
      {"과정을 걷혔다."_ks, "[걷히다] => [거치다]로 바꾸십시오."_jaso},
      {"과정을 거쳤다."_ks, nullptr},
      {"실력을 겨누었다."_ks, "[겨누다] => [겨루다]로 바꾸십시오."_jaso},
      {"소총을 겨루었다."_ks, "[겨루다] => [겨누다]로 바꾸십시오."_jaso},
      {"실력을 겨루었다."_ks, nullptr},
      {"부지의 너비."_ks, "[너비] => [넓이]로 바꾸십시오."_jaso},
      {"부지의 넓이."_ks, nullptr},
      {"속도를 늘렸다."_ks, "[늘리다] => [느리다]로 바꾸십시오."_jaso},
      {"고무줄을 늘렸다."_ks, "[늘리다] => [늘이다]로 바꾸십시오."_jaso},
      {"재산을 늘였다."_ks, "[늘이다] => [늘리다]로 바꾸십시오."_jaso},
      {"재산을 느렸다."_ks, "[느리다] => [늘리다]로 바꾸십시오."_jaso},
      {"재산을 늘렸다."_ks, nullptr},
      {"한약을 다렸다."_ks, "[다리다] => [달이다]로 바꾸십시오."_jaso},
      {"바지를 달였다."_ks, "[달이다] => [다리다]로 바꾸십시오."_jaso},
      {"바지를 다렸다."_ks, nullptr},
      {"창문이 다쳤다."_ks, "[다치다] => [닫히다]로 바꾸십시오."_jaso},
      {"무릎이 닫혔다."_ks, "[닫히다] => [다치다]로 바꾸십시오."_jaso},
      {"무릎을 다쳤다."_ks, nullptr},
      {"연필로서 글을 썼다."_ks, "[-(으)로서<자격> => [-(으)로써<도구>]로 바꾸십시오."_jaso},
      {"학생으로써 공부했다."_ks, "[-(으)로써<도구> => [-(으)로서<자격>]로 바꾸십시오."_jaso},
      {"학생으로서 공부했다."_ks, nullptr},
      {"가던지 말던지 해라."_ks, "[~던지 ~던지 ] => [~던지], [~든지 ~든지]"_jaso},
      {"가든지 말든지 해라."_ks, nullptr},
  };
  ExpectCases(ctx_, cases, std::size(cases));
}

TEST_F(BuiltStyle, ObjectsOfTheLastVerb) {
  const Case cases[] = {
      {"책을 앉았다."_ks, "[목적어]를 지우거나 용언을 바꾸십시오."_jaso},
      {"의자에 앉았다."_ks, nullptr},
      {"먹었다."_ks, "[목적어]가 빠졌거나 용언을 바꾸십시오."_jaso},
      {"밥을 먹었다."_ks, nullptr},
      // Chains that end in the object particle mark an object too.
      {"책만을 읽었다."_ks, nullptr},
      {"언제 오는지를 물었다."_ks, nullptr},
      {"책만을 앉았다."_ks, "[목적어]를 지우거나 용언을 바꾸십시오."_jaso},
      {"밥을 책을 먹었다."_ks, "[목적어]를 하나만 사용하거나 연결어미로 바꾸십시오."_jaso},
      // 지 fused with the connective makes a verb that takes no object, whatever the main verb takes.
      {"만들어졌다."_ks, nullptr},
      {"책을 만들어졌다."_ks, "[목적어]를 지우거나 용언을 바꾸십시오."_jaso},
      // Other auxiliaries keep the main verb's object.
      {"먹어보았다."_ks, "[목적어]가 빠졌거나 용언을 바꾸십시오."_jaso},
      // Used either way: passed over.
      {"친구를 만났다."_ks, nullptr},
      {"만났다."_ks, nullptr},
  };
  ExpectCases(ctx_, cases, std::size(cases));
}

TEST_F(BuiltStyle, TheMarkThatTheClosingEndingWants) {
  const Case cases[] = {
      {"학교에 갔습니다"_ks, "문장부호 [.]이 생략되었습니다."_jaso},
      {"학교에 갔습니다 ."_ks, "문장부호을 붙여 사용하십시오."_jaso},
      {"학교에 갔습니다."_ks, nullptr},
      {"학교에 갔습니까."_ks, "문장부호를 [?]로 바꾸십시오."_jaso},
      {"학교에 갔습니까?"_ks, nullptr},
      {"정말 좋구나."_ks, "문장부호를 [!]로 바꾸십시오."_jaso},
      {"정말 좋구나!"_ks, nullptr},
      // Endings that also go on are given no mood.
      {"비가 올까 걱정이다."_ks, nullptr},
      {"죄송합니다만 늦었습니다."_ks, nullptr},
  };
  ExpectCases(ctx_, cases, std::size(cases));
}

TEST_F(BuiltStyle, HonouredPersonsAndTheirPredicates) {
  const Case cases[] = {
      {"할아버지가 오셨다."_ks, "할아버지께서"_jaso},
      {"할머니는 주무신다."_ks, "할머니께서는"_jaso},
      {"선생님에게 말했다."_ks, "선생님께"_jaso},
      {"선생님한테도 말했다."_ks, "선생님께도"_jaso},
      {"할아버지께서 학교에 왔다."_ks, "오셨다"_jaso},
      {"할아버지께서 오셨다."_ks, nullptr},
      // 가신다 is 가다 with the marker already, not a verb 가시다 to be made honorific again (가시신다).
      {"할아버지께서 가신다."_ks, nullptr},
      {"할아버지께서 간다."_ks, "가신다"_jaso},
      {"선생님께 말했다."_ks, nullptr},
      {"친구가 왔다."_ks, nullptr},
  };
  ExpectCases(ctx_, cases, std::size(cases));
}

// The honorific forms of a word, over all its analyses (jaso), without repeats.
std::vector<std::string> HonorificForms(HGSpContext* ctx, const HGByte* ks) {
  HGMaContext* analyser = HGSpContextGetAnalyser(ctx);
  HGMaResultList* results = nullptr;
  const int count = HGMaAnalyzeWord(analyser, ks, &results);
  std::vector<std::string> forms;
  for (HGMaResult* r = count > 0 ? results->head : nullptr; r; r = r->next) {
    HGByte form[kHGPhrFormSize];
    if (HGPhrHonorific(r, analyser, form, sizeof form) != 1) continue;
    if (std::find(forms.begin(), forms.end(), HGAsChars(form)) == forms.end()) forms.push_back(HGAsChars(form));
  }
  HGMaResultListFree(&results);
  return forms;
}

TEST_F(BuiltStyle, StemsHonorificAlreadyAreLeftAsTheyAre) {
  for (const HGByte* word :
       {"잡수시다"_ks.data(), "돌아가시다"_ks.data(), "잡숫는다"_ks.data(), "주무시고"_ks.data()}) {
    EXPECT_TRUE(HonorificForms(ctx_, word).empty()) << HGAsChars(word);
  }
  EXPECT_EQ(HonorificForms(ctx_, "잡는다"_ks), std::vector<std::string>{HGAsChars("잡으신다"_jaso)});
}

std::string Hex(const kodic::Bytes& s) {
  std::string hex;
  for (unsigned char b : s) hex += " " + std::to_string(b);
  return hex;
}

// 시 may be put before every ending, pre-final ending and nominaliser, in all its shapes (the honorific
// generator and the base forms of the index terms rely on the mark), except before those that hold 시
// already, the endings of the copula, the endings with 하 contracted away, non-standard ones, and proposals,
// promises and plain commands, named here. A pre-final ending that holds 시 is marked as honorific.
TEST(BoundSources, MarksOfTheHonorificSi) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> sources;
  for (const auto& entry : fs::directory_iterator(fs::path(__FILE__).parent_path() / "../../../data/ko/bound")) {
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    sources.emplace_back(entry.path().string(), text.str());
  }
  const kodic::CompiledMorphs bound = kodic::CompileMorphSources(sources, true);
  ASSERT_TRUE(bound.errors.empty()) << bound.errors[0].Text();
  const kodic::CompiledMorphs exceptions = kodic::CompileMorphSources(
      {{"exceptions",
        "자{|고|는|며|면서|니까|더니|꾸나|고요|네} ending\n거라 ending\n세 ending\n읍시다 ending shapes=으\n"
        "을게{|요} ending shapes=으\n으{마|렴|려무나} ending shapes=으\n너라 ending\n"
        "어라{|요} ending shapes=어\n"}},
      true);
  ASSERT_TRUE(exceptions.errors.empty()) << exceptions.errors[0].Text();
  std::set<kodic::Bytes> excepted;
  for (const auto& e : exceptions.entries) excepted.insert(e.string);
  for (const auto& e : bound.entries) {
    const int pos = e.Byte(8) & 0x1F;
    if (pos == kPosPrefinal) {
      // A pre-final ending that holds 시 (시, 셨, 으시겠, 으ㅅ_) says so.
      const kodic::Bytes si("시"_jaso), seo("셔"_jaso);
      const bool withSi = e.string.find(si) != kodic::Bytes::npos || e.string.find(seo) != kodic::Bytes::npos ||
                          e.string.back() == si[0];
      EXPECT_EQ(withSi, (e.Byte(14) & 0x01) != 0) << "the pre-final of jaso" << Hex(e.string);
    }
    if (pos != kPosEnding && pos != kPosPrefinal && pos != kPosNominalEnding) continue;
    const bool takesSi = e.Byte(17) & 0x01, holdsSi = e.Byte(14) & 0x01, nonstandard = e.Byte(9) & 0x01;
    const bool contracted = pos == kPosEnding && (e.Byte(11) & 0x06) != 0;
    const bool copulaOnly = pos == kPosEnding && (e.Byte(10) & ~kAttachCopula) == 0;
    if (takesSi || holdsSi || contracted || nonstandard || copulaOnly || excepted.count(e.string)) continue;
    ADD_FAILURE() << "no takes-honorific on the record of jaso" << Hex(e.string);
  }
}

TEST_F(BuiltStyle, CompoundWrittenBothWays) {
  EXPECT_EQ(FirstStyleProposal(ctx_, "학교공부를 했다."_ks), "");
  EXPECT_EQ(FirstStyleProposal(ctx_, "학교 공부를 했다."_ks), HGAsChars("(교정어 없습니다)"_jaso));
}

}  // namespace
