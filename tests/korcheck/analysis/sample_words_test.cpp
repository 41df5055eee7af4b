// Whole words through the whole analyser: the frame and the grammar together, on morphemes coded as the
// dictionaries code them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/word_analysis.h"
#include "analysis_fixture.h"

namespace analysis_test {
namespace {

using Cuts = std::vector<std::string>;

Lexicon Sample() {
  Lexicon s;
  s.free = {
      {"학교"_jaso, 0x41},
      {"책"_jaso, 0x21},
      {"공부"_jaso, 0x41, 0x80, 0x00, 0x20},  // 공부하다, a verb
      {"먹"_jaso, 0x27, 0x00, 0x00, 0x40},
      {"돕"_jaso, 0x27, 0x00, 0x30, 0x20},  // ㅂ class: 도오 before 아, 도우 before 어
      {"도오"_jaso, 0xC7, 0x00, 0x30, 0x20},
      {"도우"_jaso, 0xC7, 0x00, 0x30, 0x40},
      {"주"_jaso, 0x47, 0x08, 0xE0, 0x40},  // ㅗ ㅜ stem
  };
  s.bound = {
      {"에서는"_jaso, 0x6C},
      {"을"_jaso, 0x2C},
      {"를"_jaso, 0x4C},
      {"하"_jaso, 0x51, 0x10, 0x00, 0x10},  // 하다, predicate-forming
      {"해"_jaso, 0xD1, 0x10, 0x00, 0x10},  // its variant
      {"ㅆ"_jaso, 0x6E, 0x44, 0x00, 0x00},  // past, swallowed vowel
      {"았"_jaso, 0x6E, 0x42, 0x00, 0x20},
      {"었"_jaso, 0x6E, 0x42, 0xE0, 0x40},
      {"습니다"_jaso, 0x2D, 0x00, 0xDE, 0x00},
      {"다"_jaso, 0x6D, 0x80, 0xFF, 0x80},
      {"아"_jaso, 0x6D, 0x02, 0x00, 0x20},
      {"어"_jaso, 0x6D, 0x02, 0xE7, 0x40},
      {"ㅏ"_jaso, 0xED, 0x02, 0x00, 0x20},
      {"ㅓ"_jaso, 0xED, 0x02, 0x00, 0x40},
      {"ㅏ주"_jaso, 0xEA, 0x72, 0x00, 0x34, 0x01},  // auxiliary 주다 after a fused 아
      {"이"_jaso, 0x51, 0x40, 0x00, 0x10},          // the copula, predicate-forming
      {"였"_jaso, 0x6E, 0x42, 0x00, 0x60},          // past after a vowel; not attachable after 이
  };
  return s;
}

TEST(SampleWords, AcceptedWithTheirMorphemes) {
  Engine e(Sample());
  EXPECT_EQ(e.Analyze("학교에서는"_jaso), Cuts{S("학교+에서는"_jaso)});
  EXPECT_EQ(e.Analyze("공부했습니다"_jaso), Cuts{S("공부+해+ㅆ+습니다"_jaso)});
  EXPECT_EQ(e.Analyze("먹었습니다"_jaso), Cuts{S("먹+었+습니다"_jaso)});
  EXPECT_EQ(e.Analyze("도와"_jaso), Cuts{S("도오+ㅏ"_jaso)});
  EXPECT_EQ(e.Analyze("도와줘"_jaso), Cuts{S("도오+ㅏ주+ㅓ"_jaso)});
}

TEST(SampleWords, Refused) {
  Engine e(Sample());
  const HGByte* words[] = {"책를"_jaso, "먹았다"_jaso, "돕아"_jaso};
  for (const HGByte* word : words) {
    EXPECT_EQ(e.Analyze(word), Cuts{}) << S(word);
  }
}

TEST(SampleWords, ConfusableFormPassesMarked) {
  Engine e(Sample());
  HGMaResultList* list = nullptr;
  ASSERT_EQ(HGMaAnalyzeJaso(e.ctx(), "책이었다"_jaso, &list), 1);
  EXPECT_EQ(list->head->stems.flags, 0u);
  // 책이였다 for 책이었다: accepted with the path flag that makes the checker propose the right form.
  ASSERT_EQ(HGMaAnalyzeJaso(e.ctx(), "책이였다"_jaso, &list), 1);
  EXPECT_EQ(CutOf(list->head), S("책+이+였+다"_jaso));
  EXPECT_TRUE(HGMaNodeListTestFlag(&list->head->stems, kPathPrefinalWantsEo));
  e.Set(MAOPT_FLAG_CONFUSABLE, 0);
  EXPECT_EQ(HGMaAnalyzeJaso(e.ctx(), "책이였다"_jaso, &list), 0);
  HGMaResultListFree(&list);
}

}  // namespace
}  // namespace analysis_test
