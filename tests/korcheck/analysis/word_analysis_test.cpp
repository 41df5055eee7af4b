// Word analysis over real dictionary files: cuts, covers, compounds, fallbacks and their order.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analysis/compound_split.h"
#include "analysis/word_analysis.h"
#include "analysis_fixture.h"

namespace analysis_test {
namespace {

using Cuts = std::vector<std::string>;

// Codings as the dictionary holds them: b8 = class + final sound (32 consonant, 64 vowel, 96 ㄹ).
Lexicon Words() {
  Lexicon s;
  s.free = {
      {"학교"_jaso, 0x41},
      {"대학교"_jaso, 0x41},
      {"대학"_jaso, 0x21},
      {"생활"_jaso, 0x61},
      {"책"_jaso, 0x21},
      {"사과"_jaso, 0x41},
      {"도시"_jaso, 0x41},
      {"바다"_jaso, 0x41},
      {"바"_jaso, 0x42},                      // dependent noun: 바 + 다 reads "it is the way"
      {"새"_jaso, 0x45},                      // determiner
      {"깡충"_jaso, 0x26},                    // adverb
      {"데구루"_jaso, 0x46},                  // adverb
      {"공부"_jaso, 0x41, 0x80, 0x00, 0x20},  // 공부하다, a verb
      {"먹"_jaso, 0x27, 0x00, 0x00, 0x40},    // verb stem
  };
  s.bound = {
      {"에서는"_jaso, 0x6C},
      {"에서"_jaso, 0x6C},
      {"는"_jaso, 0x4C},
      {"을"_jaso, 0x2C},
      {"를"_jaso, 0x4C},
      {"교"_jaso, 0x53},                    // suffix noun
      {"대"_jaso, 0x54},                    // prefix
      {"다"_jaso, 0x6D, 0x80, 0xFF, 0x80},  // ending, also after a vowel-final noun
  };
  return s;
}

TEST(WordAnalysis, CutsFromTheLongestStemAndCoversWholeFirst) {
  Engine e(Words());
  ASSERT_NE(e.ctx(), nullptr);
  // 에서 + 는 is a cover too, but a particle is never followed.
  EXPECT_EQ(e.Analyze("학교에서는"_jaso), Cuts{S("학교+에서는"_jaso)});
  // The whole word first, then the shorter stem with its ending.
  EXPECT_EQ(e.Analyze("바다"_jaso), (Cuts{S("바다"_jaso), S("바+다"_jaso)}));
  EXPECT_EQ(e.Analyze("책을"_jaso), Cuts{S("책+을"_jaso)});
  EXPECT_EQ(e.Analyze("책를"_jaso), Cuts{});
}

TEST(WordAnalysis, CompoundSplitAndItsAlternative) {
  Engine e(Words());
  EXPECT_EQ(e.Analyze("대학교생활을"_jaso), (Cuts{S("대학교+생활+을"_jaso), S("대학+교+생활+을"_jaso)}));
  // A whole word found as a stem has its compound reading too.
  EXPECT_EQ(e.Analyze("대학교"_jaso), (Cuts{S("대학교"_jaso), S("대학+교"_jaso)}));
  // A prefix and a noun when no split of nouns is found.
  EXPECT_EQ(e.Analyze("대도시"_jaso), Cuts{S("대+도시"_jaso)});
  e.Set(MAOPT_COMPOUND, 0);
  EXPECT_EQ(e.Analyze("대학교생활을"_jaso), Cuts{});
  EXPECT_EQ(e.Analyze("대도시"_jaso), Cuts{});
}

// The parts of a direct split: first into A, a second into B.
std::pair<Cuts, Cuts> Split(Engine& e, const HGByte* word, bool withB = true) {
  HGMaNodeList a, b;
  HGMaNodeListInit(&a);
  HGMaNodeListInit(&b);
  HGMaSplitCompoundJaso(e.ctx(), word, &a, withB ? &b : nullptr, 1);
  auto parts = [](const HGMaNodeList& list) {
    Cuts out;
    for (const HGMaNode* n = list.head; n; n = n->next) out.push_back(S(n->record->string));
    return out;
  };
  std::pair<Cuts, Cuts> result{parts(a), parts(b)};
  HGMaNodeListClear(&a);
  HGMaNodeListClear(&b);
  return result;
}

TEST(CompoundSplit, PartsAndTheirFlags) {
  {
    Engine e(Words());
    const auto [a, b] = Split(e, "대학교생활"_jaso);
    EXPECT_EQ(a, (Cuts{S("대학교"_jaso), S("생활"_jaso)}));
    EXPECT_EQ(b, (Cuts{S("대학"_jaso), S("교"_jaso), S("생활"_jaso)}));
    EXPECT_EQ(Split(e, "대학교생활"_jaso, false).second, Cuts{});  // no B: the first split only
    EXPECT_EQ(Split(e, "대학교"_jaso).first, (Cuts{S("대학"_jaso), S("교"_jaso)}));
    // Without the suffix noun no split of nouns is left, and the prefix reading comes in.
    e.Set(MAOPT_SUFFIX_NOUN_STRICT, 1);
    EXPECT_EQ(Split(e, "대학교"_jaso).first, (Cuts{S("대"_jaso), S("학교"_jaso)}));
  }
  {
    Lexicon s = Words();
    s.free.push_back({"학생"_jaso, 0x21, 0, 0, 0, 2});  // never a head
    s.free.push_back({"회관"_jaso, 0x21, 0, 0, 0, 1});  // never a later part
    Engine e(s);
    EXPECT_EQ(Split(e, "학생생활"_jaso).first, Cuts{});
    EXPECT_EQ(Split(e, "생활학생"_jaso).first, (Cuts{S("생활"_jaso), S("학생"_jaso)}));
    EXPECT_EQ(Split(e, "학교회관"_jaso).first, Cuts{});
    EXPECT_EQ(Split(e, "회관학교"_jaso).first, (Cuts{S("회관"_jaso), S("학교"_jaso)}));
  }
}

TEST(WordAnalysis, CompoundLengthLimit) {
  Engine e(Words());
  std::string eleven, twelve;
  for (int i = 0; i < 11; ++i) eleven += S("학교"_jaso);
  twelve = eleven + S("학교"_jaso);
  const Cuts found = e.Analyze(HGAsBytes(eleven.c_str()));
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].size(), eleven.size() + 10);  // eleven parts, ten '+'
  EXPECT_EQ(e.Analyze(HGAsBytes(twelve.c_str())), Cuts{});
}

TEST(WordAnalysis, Fallbacks) {
  Engine e(Words());
  // A determiner and a noun that no cut explains.
  EXPECT_EQ(e.Analyze("새책"_jaso), Cuts{S("새+책"_jaso)});
  EXPECT_EQ(e.Analyze("새학교"_jaso), Cuts{}) << "only a word of two syllables";
  e.Set(MAOPT_DET_NOUN, 0);
  EXPECT_EQ(e.Analyze("새책"_jaso), Cuts{});
  // A repeated adverb must spell the adverb twice, in four syllables.
  EXPECT_EQ(e.Analyze("깡충깡충"_jaso), Cuts{S("깡충+깡충"_jaso)});
  EXPECT_EQ(e.Analyze("깡총깡충"_jaso), Cuts{});
  EXPECT_EQ(e.Analyze("데구루데구루"_jaso), Cuts{});
}

// The yes-or-no question stops at the first acceptance; it must agree with the full analysis wherever the first
// acceptance lies: the whole word, a later cut, a compound, a fallback, or nowhere.
TEST(WordAnalysis, HasAnalysisAgreesWithTheFullAnalysis) {
  Engine e(Words());
  const HGByte* words[] = {"학교에서는"_jaso, "바다"_jaso,     "책를"_jaso,     "대학교생활을"_jaso, "새책"_jaso,
                           "깡충깡충"_jaso,   "깡총깡충"_jaso, "학교A"_jaso,    "공부"_jaso,         "먹다"_jaso,
                           "학교학교를"_jaso, "생활교"_jaso,   "사과도시"_jaso, "바를"_jaso};
  for (const HGByte* word : words) {
    EXPECT_EQ(HGMaHasAnalysisJaso(e.ctx(), word), e.Analyze(word).empty() ? 0 : 1) << S(word);
  }
  e.Set(MAOPT_DET_NOUN, 0);
  EXPECT_EQ(HGMaHasAnalysisJaso(e.ctx(), "새책"_jaso), 0);
  EXPECT_EQ(HGMaHasAnalysisJaso(e.ctx(), nullptr), 0);
  EXPECT_EQ(HGMaHasAnalysisJaso(nullptr, "학교"_jaso), 0);
}

TEST(WordAnalysis, RestThatCannotBeCoveredEndsTheSearch) {
  Engine e(Words());
  EXPECT_EQ(e.Analyze("학교A"_jaso), Cuts{});
  // A rest of 80 bytes or more: nothing, although every piece is a particle.
  std::string word = S("학교"_jaso);
  for (int i = 0; i < 27; ++i) word += S("는"_jaso);  // 81 bytes of 는
  EXPECT_EQ(e.Analyze(HGAsBytes(word.c_str())), Cuts{});
  // Arguments: an empty word, a compatibility jamo.
  HGMaResultList* list = nullptr;
  EXPECT_EQ(HGMaAnalyzeJaso(e.ctx(), ""_jaso, &list), 0);
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(HGMaAnalyzeJaso(e.ctx(), "\u1100"_jaso, &list), 0);
  EXPECT_EQ(list, nullptr);
}

// An EUC-KR word that holds a bare jamo is refused, even where its jaso form would read as a syllable.
// The determiner and noun of two syllables take a dependent noun as well.
TEST(WordAnalysis, DeterminerBeforeADependentNoun) {
  Lexicon s = Words();
  s.free.push_back({"것"_jaso, 0x22});
  Engine e(s);
  EXPECT_EQ(e.Analyze("새것"_jaso), Cuts{S("새+것"_jaso)});
}

TEST(WordAnalysis, EucKrWordWithABareJamo) {
  Lexicon s = Words();
  s.bound.push_back({"ㄴ"_jaso, 0x4C});  // 는 after a vowel, contracted
  Engine e(s);
  HGMaResultList* list = nullptr;
  EXPECT_EQ(HGMaAnalyzeWord(e.ctx(), "학굔"_ks, &list), 1);
  EXPECT_EQ(HGMaAnalyzeWord(e.ctx(), "학교ㄴ"_ks, &list), 0);
  EXPECT_EQ(list, nullptr);
}

TEST(WordAnalysis, EucKrEntryKeepsNoEmptyList) {
  Engine e(Words());
  HGMaResultList* list = nullptr;
  EXPECT_EQ(HGMaAnalyzeWord(e.ctx(), "학교에서는"_ks, &list), 1);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(S(list->word), S("학교에서는"_jaso));
  EXPECT_EQ(HGMaAnalyzeWord(e.ctx(), "책를"_ks, &list), 0);  // frees the previous list first
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(HGMaAnalyzeJaso(e.ctx(), "책를"_jaso, &list), 0);  // the jaso entry hands out the empty list
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->count, 0);
  HGMaResultListFree(&list);
}

TEST(WordAnalysis, WholeWordPreference) {
  Lexicon s = Words();
  s.free.push_back({"바다"_jaso, 0x5E});  // the same string as a whole-word record
  Engine e(s);
  EXPECT_EQ(e.Analyze("바다"_jaso), (Cuts{S("바다"_jaso), S("바다"_jaso), S("바+다"_jaso)}));
  e.Set(MAOPT_PREFER_WORD, 1);
  const Cuts preferred = e.Analyze("바다"_jaso);
  ASSERT_EQ(preferred.size(), 1u);
  HGMaResultList* list = nullptr;
  HGMaAnalyzeJaso(e.ctx(), "바다"_jaso, &list);
  EXPECT_EQ(HGMrecGetPos(HGMaNodeListRecAt(&list->head->stems, 0)), kPosWord);
  HGMaResultListFree(&list);
}

// Under the whole-word preference a stem found as a whole word gets no compound reading beside it, nor its other
// readings: the whole word takes no particle, and 대학+교+를 is not tried.
TEST(WordAnalysis, WholeWordPreferenceSplitsNoWord) {
  Lexicon s = Words();
  s.free.push_back({"대학교"_jaso, 0x5E});
  Engine e(s);
  EXPECT_EQ(e.Analyze("대학교를"_jaso), (Cuts{S("대학교+를"_jaso), S("대학+교+를"_jaso)}));
  e.Set(MAOPT_PREFER_WORD, 1);
  EXPECT_EQ(e.Analyze("대학교를"_jaso), Cuts{});
}

TEST(WordAnalysis, UserWordsComeFirst) {
  Lexicon s = Words();
  s.userLists = {S("컴퓨터"_ks) + "\n"};
  Engine e(s);
  EXPECT_EQ(e.Analyze("컴퓨터를"_jaso), Cuts{S("컴퓨터+를"_jaso)});
  e.Set(MAOPT_USER_DIC, 0);
  EXPECT_EQ(e.Analyze("컴퓨터를"_jaso), Cuts{});
}

TEST(WordAnalysis, BarePredicateStems) {
  Lexicon s;
  s.free = {
      {"먹"_jaso, 0x27, 0x00, 0x00, 0x40},    // regular: never bare
      {"가"_jaso, 0x47, 0x00, 0x80, 0x20},    // 거라 class
      {"하"_jaso, 0x47, 0x00, 0xB0, 0x60},    // 여 class, base
      {"해"_jaso, 0xC7, 0x00, 0xB0, 0x60},    // 여 class, variant
      {"서"_jaso, 0x47, 0x04, 0xE0, 0x40},    // swallows 어
      {"세"_jaso, 0x47, 0x06, 0xE0, 0x40},    // 어 optional
      {"보"_jaso, 0x47, 0x08, 0xE0, 0x20},    // 보아 and 봐
      {"깨끗"_jaso, 0x28, 0x80, 0x00, 0x40},  // a bound root
  };
  s.bound = {{"다"_jaso, 0x6D, 0x80, 0xFF, 0x80}};
  Engine e(s);
  const struct {
    const HGByte* word;
    bool stands;
  } cases[] = {{"먹"_jaso, false}, {"가"_jaso, true}, {"하"_jaso, false}, {"해"_jaso, true},
               {"서"_jaso, true},  {"세"_jaso, true}, {"보"_jaso, false}, {"깨끗"_jaso, false}};
  for (const auto& c : cases) EXPECT_EQ(e.Analyze(c.word).size(), c.stands ? 1u : 0u) << S(c.word);
}

// Stems of the classes that stand without a suffix, and one that does not.
TEST(WordAnalysis, StemsThatStandAlone) {
  Lexicon s;
  s.free = {
      {"아이고"_jaso, 0x49},  // interjection
      {"※"_jaso, 0x1F},       // special sign
      {"새"_jaso, 0x45},      // determiner
      {"것"_jaso, 0x22},      // dependent noun
      {"깨끗"_jaso, 0x28, 0x80, 0x00, 0x40},
  };
  s.bound = {{"다"_jaso, 0x6D, 0x80, 0xFF, 0x80}};
  Engine e(s);
  const HGByte* const standing[] = {"아이고"_jaso, "※"_jaso, "새"_jaso, "것"_jaso};
  for (const HGByte* word : standing) EXPECT_EQ(e.Analyze(word).size(), 1u) << S(word);
  EXPECT_EQ(e.Analyze("깨끗"_jaso), Cuts{});
}

// After an interjection a predicate-forming affix stands only when the interjection's flags allow it: 끙 takes
// 대다 and 거리다, not 하다.
TEST(WordAnalysis, InterjectionTakesOnlyTheAffixesItAllows) {
  Lexicon s;
  s.free = {{"끙"_jaso, 0x29, 0x10}};  // interjection that takes 대다 (and so 거리다)
  s.bound = {
      {"거리"_jaso, 0x51, 0x80},            // 거리다
      {"대"_jaso, 0x51, 0x70},              // 대다
      {"하"_jaso, 0x51, 0x10},              // 하다
      {"다"_jaso, 0x6D, 0x80, 0xFF, 0x80},  // ending
  };
  Engine e(s);
  EXPECT_EQ(e.Analyze("끙거리다"_jaso), Cuts{S("끙+거리+다"_jaso)});
  EXPECT_EQ(e.Analyze("끙대다"_jaso), Cuts{S("끙+대+다"_jaso)});
  EXPECT_EQ(e.Analyze("끙하다"_jaso), Cuts{});
}

TEST(Guessing, NoCutInsideASyllable) {
  Lexicon s = Words();
  s.bound.push_back({"ㄹ랑"_jaso, 0x4C});  // 일랑 after a vowel, contracted: 날랑
  Engine e(s);
  EXPECT_EQ(e.Analyze("컴퓨털랑"_jaso), Cuts{});
  EXPECT_EQ(e.Guess("컴퓨털랑"_jaso), Cuts{S("?컴퓨털랑"_jaso)});
}

TEST(Guessing, UnknownNounAndItsParticles) {
  Engine e(Words());
  EXPECT_EQ(e.Guess("컴퓨터를"_jaso), (Cuts{S("?컴퓨터를"_jaso), S("?컴퓨터+를"_jaso)}));
  // Cuts fall only at syllable starts.
  EXPECT_EQ(e.Guess("책을"_jaso), (Cuts{S("?책을"_jaso), S("?책+을"_jaso)}));
  // Words of 2 to 60 jaso bytes are guessed.
  std::string sixty;
  for (int i = 0; i < 30; ++i) sixty += S("가"_jaso);
  EXPECT_EQ(e.Guess(HGAsBytes(sixty.c_str())).size(), 1u);
  EXPECT_EQ(e.Guess(HGAsBytes((sixty + S("가"_jaso)).c_str())), Cuts{});
  e.Set(MAOPT_GUESS, 0);
  EXPECT_EQ(e.Guess("컴퓨터를"_jaso), Cuts{});
}

}  // namespace
}  // namespace analysis_test
