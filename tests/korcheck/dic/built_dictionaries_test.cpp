// The dictionaries that the build compiles from data/ko open and hold the core paradigms.
#include <cstdlib>
#include <filesystem>

#include "dic/dictionary.h"
#include "dic/features.h"
#include "dic/substitution.h"
#include "dic_fixture.h"

namespace {

using namespace dictest;

// Yields an empty string when LINGU_BUILD_DIR is unset, which the test below takes as a reason to
// skip.
std::string Share(const std::string& name) {
  const char* build = std::getenv("LINGU_BUILD_DIR");
  return build ? std::string(build) + "/share/korcheck/" + name : std::string();
}

TEST(BuiltDictionaries, OpenAndHoldTheCore) {
  const std::string free = Share("free.dic"), bound = Share("bnd.dic"), subst = Share("sub.dic");
  // One variable feeds all three paths, so an empty first path stands for the others. A missing
  // dictionary skips the test; one that exists but does not open fails it.
  if (free.empty() || !std::filesystem::exists(free) || !std::filesystem::exists(bound) ||
      !std::filesystem::exists(subst)) {
    GTEST_SKIP() << "the dictionaries are not built";
  }
  HGDic* main = HGDicOpen(P(free));
  HGDic* bnd = HGDicOpen(P(bound));
  HGMsbDic* sub = HGMsbOpen(P(subst));
  ASSERT_NE(main, nullptr);
  ASSERT_NE(bnd, nullptr);
  ASSERT_NE(sub, nullptr);
  // 도오, 몰 with a second ㄹ and 해 are variant stems of 돕, 모르 and 하, so derived records are looked up
  // beside base forms.
  const HGByte* stems[] = {"학교"_jaso, "먹"_jaso, "도오"_jaso, "몰\u1105"_jaso, "해"_jaso};
  for (const HGByte* stem : stems) {
    EXPECT_NE(HGDicFind(main, stem), nullptr);
  }
  const HGByte* bounds[] = {"에서는"_jaso, "습니다"_jaso, "ㅏ요"_jaso, "ㅆ"_jaso, "었"_jaso, "어보"_jaso};
  for (const HGByte* b : bounds) {
    EXPECT_NE(HGDicFind(bnd, b), nullptr);
  }
  HGMsrec* entry = HGMsbLookup(sub, "메세지"_jaso, kUseSpelling);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->info.keyPos, kPosNoun);
  HGMsbFree(&sub);
  HGDicFree(&bnd);
  HGDicFree(&main);
}

}  // namespace
