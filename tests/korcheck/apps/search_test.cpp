// Find and replace by base form over real sentences, through the dictionaries of data/ko.
#include <gtest/gtest.h>

#include <string>

#include "apps/search/find_replace.h"
#include "apps_fixture.h"
#include "base/jaso/jaso.h"

namespace apps_test {
namespace {

class Search : public ::testing::Test {
 protected:
  Search() : ctx_(HGPhOpen(HGAsBytes((Shared().dir() + "kspprof.ini").c_str()))) { EXPECT_NE(ctx_, nullptr); }
  ~Search() override { HGPhContextDestroy(&ctx_); }
  HGPhContext* ctx_;
};

TEST_F(Search, ReplacesThePredicateByItsHonorificForm) {
  ASSERT_EQ(HGPhFindReplace("나는 밥을 먹었다."_ks, "먹다"_ks, ctx_), 1);
  EXPECT_EQ(HGPhStatus(ctx_), PHST_FOUND);
  EXPECT_EQ(HGPhPosition(ctx_), 10);
  EXPECT_EQ(HGPhLength(ctx_), 6);
  EXPECT_EQ(S(HGPhReplacement(ctx_)), S("드셨다"_jaso));
  // Nothing further in the rest of the text.
  EXPECT_EQ(HGPhReplaceNext("."_ks, ctx_), 0);
  EXPECT_EQ(HGPhStatus(ctx_), PHST_NOT_FOUND);
}

TEST_F(Search, DirectModePassesOverAWordRightAfterABracket) {
  ASSERT_EQ(HGPhFindReplace("(먹었다) 먹는다"_ks, "먹다"_ks, ctx_), 1);
  EXPECT_EQ(HGPhPosition(ctx_), 1);
  EXPECT_EQ(S(HGPhReplacement(ctx_)), S("드셨다"_jaso));
  HGPhSetMode(ctx_, 0);
  ASSERT_EQ(HGPhFindReplace("(먹었다) 먹는다"_ks, "먹다"_ks, ctx_), 1);
  EXPECT_EQ(HGPhPosition(ctx_), 9);
  EXPECT_EQ(S(HGPhReplacement(ctx_)), S("드신다"_jaso));
  // Passed over after the bracket is no verdict on the word: the same word further on is the hit.
  ASSERT_EQ(HGPhFindReplace("(먹었다) 먹었다"_ks, "먹다"_ks, ctx_), 1);
  EXPECT_EQ(HGPhPosition(ctx_), 9);
  EXPECT_EQ(S(HGPhReplacement(ctx_)), S("드셨다"_jaso));
}

TEST_F(Search, OneWalkOverManyLinesFindsTheLastWord) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += std::string(reinterpret_cast<const char*>("학교에서 공부를 했다.\n"_ks.data()));
  const int last = static_cast<int>(text.size());
  text += reinterpret_cast<const char*>("잡았다"_ks.data());
  for (const int mode : {1, 0}) {
    HGPhSetMode(ctx_, mode);
    ASSERT_EQ(HGPhFindReplace(HGAsBytes(text.c_str()), "잡다"_ks, ctx_), 1) << mode;
    EXPECT_EQ(HGPhPosition(ctx_), last);
    EXPECT_EQ(HGPhLength(ctx_), 6);
    EXPECT_EQ(S(HGPhReplacement(ctx_)), S("잡으셨다"_jaso));
    ASSERT_NE(HGPhFound(ctx_), nullptr);
    EXPECT_EQ(S(HGPhFound(ctx_)->first->text), S("잡다"_jaso));
  }
}

TEST_F(Search, PreparationStatuses) {
  struct Case {
    const HGByte* word;
    int status;
  } cases[] = {
      {"아름다운"_ks, PHST_CHOOSE_BASE_FORM},  // inflected: no candidate equals it
      {"아름답다."_ks, PHST_MANY_FIND_WORDS},
      {"아름답다 예쁘다"_ks, PHST_MANY_FIND_WORDS},
      {"computer"_ks, PHST_FIND_NO_BASE},  // nothing is guessed during a search
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HGPhFind("아름다운 꽃"_ks, c.word, ctx_), 0);
    EXPECT_EQ(HGPhStatus(ctx_), c.status) << Utf8(S(HGJasoFromKs(c.word)));
  }
  ASSERT_EQ(HGPhPrepareFindWord("아름답다"_ks, ctx_), 1);
  ASSERT_EQ(HGPhCandidates(ctx_)->count, 1);
  EXPECT_EQ(HGPhCandidates(ctx_)->first->info.pos, 8);
  EXPECT_EQ(HGPhCandidates(ctx_)->first->info.subcode, 48);
  EXPECT_EQ(HGPhReplaceNext("아름다운 꽃"_ks, ctx_), 1);
  EXPECT_EQ(S(HGPhReplacement(ctx_)), S("아름다우신"_jaso));
}

// A noun that, with a predicate-forming affix, spells a stored predicate (아름 + 답 for 아름답) gives that word
// no second, derived reading: the find word still has one candidate.
TEST(SearchBesideANoun, ADerivationThatRepeatsAStoredWordIsNoSecondCandidate) {
  const Engine e({.free = "아름 noun\n"});
  HGPhContext* ctx = HGPhOpen(HGAsBytes((e.dir() + "kspprof.ini").c_str()));
  ASSERT_NE(ctx, nullptr);
  ASSERT_EQ(HGPhPrepareFindWord("아름답다"_ks, ctx), 1) << HGPhStatus(ctx);
  ASSERT_EQ(HGPhCandidates(ctx)->count, 1);
  EXPECT_EQ(HGPhCandidates(ctx)->first->info.pos, 8);
  // The noun keeps its own forms, and derives what is not stored.
  HGMaResultList* list = e.Analyze("아름을"_ks);
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->count, 0);
  HGMaResultListFree(&list);
  list = e.Analyze("아름받았다"_ks);
  ASSERT_NE(list, nullptr);
  EXPECT_GT(list->count, 0);
  HGMaResultListFree(&list);
  HGPhContextDestroy(&ctx);
}

TEST_F(Search, ScanStopsAtTheFirstWordWithoutAForm) {
  ASSERT_EQ(HGPhScan("책을 읽었다"_ks, ctx_, 1), 1);
  EXPECT_EQ(HGPhStatus(ctx_), PHST_NO_FORM);
  EXPECT_EQ(HGPhPosition(ctx_), 0);
  EXPECT_EQ(HGPhReplacement(ctx_), nullptr);
  ASSERT_EQ(HGPhScan("책을 읽었다"_ks, ctx_, 0), 1);
  EXPECT_EQ(HGPhStatus(ctx_), PHST_FOUND);
  EXPECT_EQ(HGPhPosition(ctx_), 5);
  EXPECT_EQ(S(HGPhReplacement(ctx_)), S("읽으셨다"_jaso));
}

TEST_F(Search, ParticleAgreement) {
  struct Case {
    const HGByte* text;
    int split;
    const HGByte* replacement;  // null: it fits already
  } cases[] = {
      {"학교을"_ks, 4, "학교를"_jaso},   {"책와"_ks, 2, "책과"_jaso},     {"집로"_ks, 2, "집으로"_jaso},
      {"서울으로"_ks, 4, "서울로"_jaso}, {"서울는"_ks, 4, "서울은"_jaso}, {"PC을"_ks, 2, "PC를"_jaso},
      {"서울로"_ks, 4, nullptr},         {"서울은"_ks, 4, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HGPhAgreeParticle(c.text, c.split, ctx_), 1);
    if (c.replacement) {
      EXPECT_EQ(HGPhStatus(ctx_), PHST_FOUND);
      EXPECT_EQ(S(HGPhReplacement(ctx_)), S(c.replacement)) << Utf8(S(c.replacement));
    } else {
      EXPECT_EQ(HGPhStatus(ctx_), PHST_NOT_FOUND);
    }
  }
  EXPECT_EQ(HGPhAgreeParticle("학교"_ks, 4, ctx_), 0);
  EXPECT_EQ(HGPhStatus(ctx_), PHST_BAD_PARAM);
}

TEST_F(Search, MessageTable) {
  EXPECT_EQ(S(HGPhMsgText(262)), S("찾는 단어가 여럿입니다.\n한 단어만 입력하십시오."_ks));
  EXPECT_EQ(HGPhMsgText(1), nullptr);
  EXPECT_EQ(HGPhMsgCodeAt(18), 176);
  EXPECT_EQ(HGPhMsgCodeAt(19), 0);
}

}  // namespace
}  // namespace apps_test
