// The import of the open word classes from the system's flagged Korean word list. The list is read where
// the build reads it; without it the import cannot be shown and the tests are skipped.
#include "word_list_import.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

const char* const kList = "/usr/share/hunspell/ko.dic";

std::string ReadList() {
  std::ifstream in(kList, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool HasLine(const std::string& source, const std::string& line) {
  return ("\n" + source).find("\n" + line + "\n") != std::string::npos;
}

bool HasForm(const std::string& source, const std::string& form) {
  return ("\n" + source).find("\n" + form + " ") != std::string::npos;
}

// The list without the line of `word` (decomposed in the file, so compared after composition).
std::string Without(const std::string& list, const std::string& word) {
  std::stringstream in(list);
  std::string line, out;
  while (std::getline(in, line)) {
    if (kodic::ComposeHangul(line.substr(0, line.find('/'))) != word) out += line + "\n";
  }
  return out;
}

TEST(WordListImport, ComposesConjoiningJamo) {
  EXPECT_EQ(kodic::ComposeHangul("\u1100\u1161\u11A8\u1100\u1161"), "각가");
  EXPECT_EQ(kodic::ComposeHangul("a\u1112\u1161\u11AB/10"), "a한/10");
  EXPECT_EQ(kodic::ComposeHangul("\u1100"), "\u1100");  // a lone initial stays as it is
}

TEST(WordListImport, WritesEachSinoKoreanNumeralOnce) {
  const std::string numerals = kodic::SinoKoreanNumerals({{"hand.txt", "삼 numeral\n구천 noun\n"}});
  const char* const written[] = {"일",  "십일", "백",     "삼백이십오",       "이천이십육", "구천구백구십구",
                                 "만",  "일만", "십이억", "삼천사백오십육만", "칠조",       "구천",
                                 "천오"};
  for (const char* n : written) EXPECT_TRUE(HasLine(numerals, std::string(n) + " numeral")) << n;
  // No 일 before 십, 백 and 천, no empty place, no unit past 조, nothing the sources hold as a numeral.
  const char* const unwritten[] = {"일십", "일백이", "이십영", "삼경", "삼"};
  for (const char* n : unwritten) EXPECT_FALSE(HasForm(numerals, n)) << n;
  EXPECT_EQ(numerals.find("\n억 numeral\n"), numerals.rfind("\n억 numeral\n"));
}

class RealList : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kList)) GTEST_SKIP() << kList << " is not installed";
    list_ = ReadList();
  }
  std::string list_;
};

TEST_F(RealList, ImportsEachClassWithItsFeatures) {
  kodic::WordListImport out;
  std::string error;
  ASSERT_TRUE(kodic::ImportWordList(list_, {}, &out, &error)) << error;
  EXPECT_TRUE(HasForm(out.source, "가격 noun"));
  EXPECT_TRUE(HasLine(out.source, "가끔 adverb"));
  EXPECT_TRUE(HasLine(out.source, "가깝 adjective irregular=ㅂ"));
  EXPECT_TRUE(HasLine(out.source, "짓 verb irregular=ㅅ"));
  EXPECT_TRUE(HasLine(out.source, "깨닫 verb irregular=ㄷ"));
  EXPECT_TRUE(HasLine(out.source, "까맣 adjective irregular=ㅎ"));
  EXPECT_TRUE(HasLine(out.source, "그렇 adjective irregular=ㅎ fused=ㅐ"));
  EXPECT_TRUE(HasLine(out.source, "관계없 existential exist=없"));
  // X하다, X되다 and X스럽다 become flags on the noun X; the stem itself is not stored.
  EXPECT_TRUE(std::regex_search(out.source, std::regex("\n공부 noun takes=[^ ]*하다[^\n]* derived=verb\n")));
  EXPECT_FALSE(HasForm(out.source, "공부하"));
  EXPECT_TRUE(std::regex_search(out.source, std::regex("\n가결 noun takes=[^ ]*되다")));
  EXPECT_FALSE(HasForm(out.source, "가결되"));
  // An adjective in 하 whose X is no noun becomes a bound root that takes 하다; X of one syllable keeps its
  // stem, and so do the verbs (미워하다).
  EXPECT_TRUE(HasLine(out.source, "깨끗 adjective takes=하다"));
  EXPECT_FALSE(HasForm(out.source, "깨끗하"));
  EXPECT_TRUE(HasLine(out.source, "흔하 adjective"));
  EXPECT_TRUE(HasLine(out.source, "미워하 verb"));
  // A verb in 르 among the regular verbs drops its ㅡ unless it ends in a verb of the 르 group.
  EXPECT_TRUE(HasLine(out.source, "치르 verb irregular=으"));
  EXPECT_TRUE(HasLine(out.source, "뒤따르 verb irregular=으"));
  EXPECT_TRUE(HasLine(out.source, "기어오르 verb"));
  EXPECT_TRUE(HasLine(out.source, "건너오 verb irregular=너라"));
  // Inflected forms and the forbidden misspellings are left out.
  EXPECT_FALSE(HasForm(out.source, "깨끗히"));
  EXPECT_FALSE(HasForm(out.source, "몇일"));
  EXPECT_FALSE(HasForm(out.source, "가감하여"));
  EXPECT_FALSE(HasForm(out.source, "가감한"));
}

TEST_F(RealList, LeavesHandWrittenWordsToTheirSources) {
  const std::vector<std::pair<std::string, std::string>> hand = {
      {"hand.txt", "가격 noun\n공부 noun takes=하다 derived=verb\n사랑 noun\n"}};
  kodic::WordListImport out;
  std::string error;
  ASSERT_TRUE(kodic::ImportWordList(list_, hand, &out, &error)) << error;
  EXPECT_FALSE(HasForm(out.source, "가격"));
  EXPECT_FALSE(HasForm(out.source, "공부"));
  EXPECT_FALSE(HasForm(out.source, "공부하"));
  // A hand-written noun that does not say what it takes gets the list's derivations on its own line.
  EXPECT_FALSE(HasForm(out.source, "사랑"));
  const auto amended = kodic::AddHandNounFeatures(hand, out);
  EXPECT_TRUE(std::regex_search(amended[0].second, std::regex("\n사랑 noun takes=[^ ]*하다[^\n]* derived=verb\n")))
      << amended[0].second;
  EXPECT_NE(amended[0].second.find("공부 noun takes=하다 derived=verb\n"), std::string::npos);
}

TEST_F(RealList, LeavesOutOneSyllableWordsAndBarsParticleLikeCompoundTails) {
  kodic::WordListImport out;
  std::string error;
  ASSERT_TRUE(kodic::ImportWordList(list_, {}, &out, &error)) << error;
  // One-syllable nouns, pronouns and adverbs come from the hand-written sources only; predicates,
  // counters and numerals of one syllable stay.
  for (const char* form : {"룰", "토", "꽥", "옹"}) EXPECT_FALSE(HasForm(out.source, form)) << form;
  EXPECT_GT(out.counts["one syllable left out"], 400);
  EXPECT_TRUE(std::regex_search(out.source, std::regex("\n칠 numeral")));
  // Nor the rare verbs whose stem is the copula, a particle or an ending (이다 "carry", 에다, 고다).
  for (const char* form : {"이", "에", "고"}) {
    EXPECT_FALSE(std::regex_search(out.source, std::regex("\n" + std::string(form) + " verb"))) << form;
  }
  EXPECT_TRUE(std::regex_search(out.source, std::regex("\n갚 verb")));
  // Nor 가시다, whose forms are those of 가다 with the honorific marker; the noun 가시 stays.
  EXPECT_FALSE(std::regex_search(out.source, std::regex("\n가시 verb")));
  EXPECT_TRUE(std::regex_search(out.source, std::regex("\n가시 noun")));
  // A two-syllable noun in 이, 의, 하, 해, 까 or 여 may not end a compound; other nouns may.
  EXPECT_TRUE(std::regex_search(out.source, std::regex("\n이론 noun[^\n]* no-compound-tail\n")));
  EXPECT_TRUE(std::regex_search(out.source, std::regex("\n해부 noun[^\n]* no-compound-tail\n")));
  // Nor a noun that spells a predicate-forming affix with its ending (아름 + 다운 is 아름다운).
  for (const char* form : {"다운", "답지", "당해"}) {
    EXPECT_TRUE(std::regex_search(out.source, std::regex("\n" + std::string(form) + " noun[^\n]* no-compound-tail\n")))
        << form;
  }
  for (const char* form : {"가격", "이데올로기", "다리"}) {
    EXPECT_TRUE(HasForm(out.source, form)) << form;
    EXPECT_FALSE(std::regex_search(out.source, std::regex("\n" + std::string(form) + " noun[^\n]* no-compound-tail")))
        << form;
  }
}

TEST_F(RealList, GivesHandWrittenDependentNounsTheirDerivations) {
  const std::vector<std::pair<std::string, std::string>> hand = {
      {"hand.txt", "듯 dependent-noun\n척 dependent-noun\n"}};
  kodic::WordListImport out;
  std::string error;
  ASSERT_TRUE(kodic::ImportWordList(list_, hand, &out, &error)) << error;
  EXPECT_FALSE(HasForm(out.source, "듯하"));
  const auto amended = kodic::AddHandNounFeatures(hand, out);
  EXPECT_TRUE(std::regex_search(amended[0].second,
                                std::regex("(^|\n)듯 dependent-noun takes=[^ ]*하다[^\n]* derived=adjective\n")))
      << amended[0].second;
  EXPECT_TRUE(
      std::regex_search(amended[0].second, std::regex("\n척 dependent-noun takes=[^ ]*하다[^\n]* derived=verb\n")))
      << amended[0].second;
}

TEST_F(RealList, FailsClearlyWhenTheListIsNotAsExpected) {
  kodic::WordListImport out;
  std::string error;
  EXPECT_FALSE(kodic::ImportWordList(Without(list_, "가깝다"), {}, &out, &error));
  EXPECT_NE(error.find("가깝다"), std::string::npos) << error;
  EXPECT_FALSE(kodic::ImportWordList("word/1\n", {}, &out, &error));
  EXPECT_NE(error.find("count"), std::string::npos) << error;
  EXPECT_FALSE(kodic::ImportWordList("500\n가/1\n", {}, &out, &error));
  EXPECT_NE(error.find("declares 500"), std::string::npos) << error;
}

}  // namespace
