// Whole words through the checker as the service asks: isValid, then spell with suggestions on.
#include <gtest/gtest.h>

#include <iconv.h>

#include <optional>

#include "spell/suggest/suggest.h"
#include "spell_fixture.h"

namespace spell_test {
namespace {

// The EUC-KR (CP949) form of UTF-8 text.
std::optional<std::string> ToKs(const std::string& utf8) {
  iconv_t cd = iconv_open("CP949", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  char* dst = out.data();
  std::size_t left = utf8.size(), room = out.size();
  const bool ok = iconv(cd, &in, &left, &dst, &room) != static_cast<std::size_t>(-1);
  iconv_close(cd);
  if (!ok) return std::nullopt;
  out.resize(out.size() - room);
  return out;
}

struct Case {
  const HGByte* word;
  std::vector<std::string> proposals;
  std::vector<int32_t> codes;
};

TEST(SpellWords, ValidWordsPass) {
  Checker c;
  const HGByte* const valid[] = {"학생을"_ks, "학교"_ks, "먹어"_ks, "학교에"_ks, "abc"_ks, "안"_ks};
  for (const HGByte* word : valid) EXPECT_TRUE(c.IsValid(word)) << word;
}

TEST(SpellWords, ProposalsForWrongWords) {
  Checker c;
  const Case cases[] = {
      {"학생를"_ks, {S("학생을"_jaso), S("학생들"_jaso)}, {99, 99}},
      {"머거"_ks, {S("먹어"_jaso)}, {12}},
      {"학꾜"_ks, {S("학교"_jaso)}, {99}},
      {"함니다"_ks, {S("합니다"_jaso)}, {99}},
      {"갯수"_ks, {S("개수"_jaso)}, {6}},
      {"일거"_ks, {S("읽어"_jaso)}, {12}},
      {"학교에간다"_ks, {S("학교에 간다"_jaso)}, {1}},
      {"학생가"_ks, {S("학생 가"_jaso)}, {1}},  // 가 is also a verb here
      {"벤또를"_ks, {S("도시락을"_jaso)}, {2}},
      {"벤또였다"_ks, {S("도시락이었다"_jaso)}, {2}},
      {"가을무우를"_ks, {S("가을무를"_jaso)}, {2}},
  };
  for (const Case& k : cases) {
    EXPECT_FALSE(c.IsValid(k.word)) << k.word;
    EXPECT_EQ(c.Spell(k.word), k.proposals) << k.word;
    EXPECT_EQ(c.Codes(), k.codes) << k.word;
  }
}

// A word the dictionary marks non-standard is wrong even when no standard form of it can be built: the
// replacement is in no dictionary (곤색 -> 감색), or it cannot take the word's particle (a noun replaced by a verb).
TEST(SpellWords, NonStandardWithoutStandardFormStaysWrong) {
  constexpr int kNonStandard = 0x01;
  Lexicon lex = CommonLexicon();
  lex.free.push_back({"곤색"_jaso, 0x21, kNonStandard});
  lex.free.push_back({"삐까"_jaso, 0x41, kNonStandard});
  lex.subst.push_back({"곤색"_jaso, "감색"_jaso, 1, 1, {1, 0, 0, 0}});
  lex.subst.push_back({"삐까"_jaso, "먹"_jaso, 1, 7, {1, 0, 0, 0}});
  Checker c(lex);
  const HGByte* const words[] = {"곤색"_ks, "곤색을"_ks, "삐까를"_ks};
  for (const HGByte* word : words) {
    EXPECT_FALSE(c.IsValid(word)) << word;
    EXPECT_TRUE(c.Spell(word).empty()) << word;
  }
  EXPECT_EQ(c.Spell("벤또를"_ks), std::vector<std::string>{S("도시락을"_jaso)});
  EXPECT_TRUE(c.IsValid("학생을"_ks));
}

// One wrong form for each jamo-edit rule that a noun can show; the right noun is among the proposals with the
// rule's code. Each wrong form reaches its noun by that rule alone (고양히 also through the confusable jamo,
// which must give the same code).
TEST(SpellWords, JamoEditsByRule) {
  struct Noun {
    const HGByte* text;
    int classAndFinal;  // noun, with a consonant (0x21), vowel (0x41) or ㄹ (0x61) at its end
  };
  const Noun nouns[] = {
      {"바다"_jaso, 0x41}, {"고양이"_jaso, 0x41}, {"바나나"_jaso, 0x41}, {"거리"_jaso, 0x41}, {"변기"_jaso, 0x41},
      {"과자"_jaso, 0x41}, {"의자"_jaso, 0x41},   {"기차"_jaso, 0x41},   {"계란"_jaso, 0x21}, {"제안"_jaso, 0x21},
      {"가방"_jaso, 0x21}, {"공원"_jaso, 0x21},   {"게임"_jaso, 0x21},   {"날"_jaso, 0x61},   {"거울"_jaso, 0x61},
  };
  Lexicon lex = CommonLexicon();
  for (const Noun& n : nouns) lex.free.push_back({n.text, n.classAndFinal});
  Checker c(lex);
  struct Edit {
    const char* rule;
    const HGByte* word;
    const HGByte* proposal;
    int32_t code;
  };
  const Edit edits[] = {
      {"final ㄹ dropped", "바달"_ks, "바다"_jaso, 99},
      {"repeated 아 dropped", "바아다"_ks, "바다"_jaso, 99},
      {"final 히 read as 이, also by the confusable table", "고양히"_ks, "고양이"_jaso, 7},
      {"doubled consonant", "반나나"_ks, "바나나"_jaso, 12},
      {"ㄹ...ㄴ swapped", "란"_ks, "날"_jaso, 99},
      {"ㄴ...ㄹ swapped", "계날"_ks, "계란"_jaso, 99},
      {"ㄴ...ㅇ swapped", "제낭"_ks, "제안"_jaso, 99},
      {"ㅘ for ㅏ", "과방"_ks, "가방"_jaso, 99},
      {"final moved into ㅇ", "반아나"_ks, "바나나"_jaso, 12},
      {"ㅢ for ㅓ", "긔리"_ks, "거리"_jaso, 99},
      {"평 for 변", "평기"_ks, "변기"_jaso, 99},
      {"ㅏ for ㅘ", "가자"_ks, "과자"_jaso, 99},
      {"ㅝ for ㅓ", "궈울"_ks, "거울"_jaso, 99},
      {"은 for 원", "공은"_ks, "공원"_jaso, 99},
      {"ㅚ for ㅔ", "괴임"_ks, "게임"_jaso, 99},
      {"ㅡ for ㅢ", "으자"_ks, "의자"_jaso, 99},
      {"final ㄴ for 는", "학굔"_ks, "학교는"_jaso, 99},
      {"ㅟ for ㅣ", "귀차"_ks, "기차"_jaso, 99},
  };
  for (const Edit& e : edits) {
    EXPECT_FALSE(c.IsValid(e.word)) << e.rule;
    const std::vector<std::string> proposals = c.Spell(e.word);
    const std::vector<int32_t> codes = c.Codes();
    std::size_t at = 0;
    while (at < proposals.size() && proposals[at] != S(e.proposal)) ++at;
    if (at == proposals.size()) {
      ADD_FAILURE() << e.rule << ": not proposed";
      continue;
    }
    EXPECT_EQ(codes[at], e.code) << e.rule;
  }
}

// The jamo tried in place of a jamo, in the order tried; a lone initial is written as its syllable with ㅏ.
TEST(SpellWords, ConfusableJamo) {
  auto initials = [](const HGByte* syllables) {
    std::string out;
    for (const HGByte* p = syllables; *p; p += 2) out += static_cast<char>(*p);
    return out;
  };
  auto alternatives = [](int jamo) {
    const HGByte* a = HGSpConfusableJamo(jamo);
    return a ? S(a) : std::string("none");
  };
  EXPECT_EQ(alternatives("가"_jaso[0]), initials("까다사아"_jaso));
  EXPECT_EQ(alternatives("하"_jaso[0]), initials("라아"_jaso));
  EXPECT_EQ(alternatives("애"_jaso[1]), S("ㅒㅖㅏㅔㅕ"_jaso));
  EXPECT_EQ(alternatives("오"_jaso[1]), S("ㅓㅜㅠㅡㅛ"_jaso));
  EXPECT_EQ(alternatives("앋"_jaso[2]), S("ㅅㅈㅊㅌ"_jaso));
  EXPECT_EQ(alternatives("앚"_jaso[2]), "");
  EXPECT_EQ(alternatives('a'), "none");
}

TEST(SpellWords, EditedCompoundsOnlyWhenAsked) {
  Checker c;
  EXPECT_TRUE(c.Spell("학꾜공부"_ks).empty());
  EXPECT_EQ(HGSpSetEditCompound(c.ctx(), 1), 1);
  EXPECT_EQ(c.Spell("학꾜공부"_ks), std::vector<std::string>{S("학교공부"_jaso)});
  EXPECT_TRUE(c.IsValid("학교공부"_ks));
}

TEST(SpellWords, EveryShortWordIsAnsweredWithoutFailure) {
  // Syllables at the edges of the jamo rules: vowel-initial, final ㄹ, ㅅ, ㅇ, compound vowels and finals.
  const char* const syllables[] = {"아", "알", "앗", "잉", "의", "와", "닭", "값", "률", "히", "이", "ㅋ", "느", "였"};
  Checker c;
  for (const char* a : syllables) {
    for (const char* b : syllables) {
      const std::string word = std::string(a) + b;
      const std::optional<std::string> ks = ToKs(word);
      ASSERT_TRUE(ks) << word;
      EXPECT_NE(c.Spell(reinterpret_cast<const HGByte*>(ks->c_str())), std::vector<std::string>{"(check failed)"})
          << word;
    }
  }
}

TEST(SpellWords, TextWithoutHangulAndBareJamo) {
  Checker c;
  EXPECT_TRUE(c.IsValid("abc 123"_ks));
  EXPECT_FALSE(c.IsValid("ㅋㅋ"_ks));
  EXPECT_TRUE(c.Spell("ㅋㅋ"_ks).empty());
  EXPECT_EQ(HGSpResultErrorFlag(HGSpGetResult(c.ctx())), 1);
}

TEST(SpellWords, OnlyTheFirstSentenceIsChecked) {
  Checker c;
  EXPECT_TRUE(c.IsValid("학교! 학꾜"_ks));
  EXPECT_FALSE(c.IsValid("학꾜! 학교"_ks));
}

}  // namespace
}  // namespace spell_test
