// Whole words through the real analyser: the fixture's morphemes written as a main and a bound dictionary by
// the dictionary writer, opened as the analyser opens them, and every cut of the word tried.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "analysis/word_analysis.h"
#include "dic/dictionary.h"
#include "dic_writer.h"
#include "grammar_fixture.h"

namespace grammar_test {
namespace {

// Two dictionary files are written once for the suite and opened afresh by each test. A word then
// goes in uncut, so a refusal here is stronger than in the tests that run a prepared cut: no way
// of dividing the word may pass. A morpheme added to the shared codings can therefore turn a
// refused word into an accepted one.
class GrammarWords : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // mkdtemp overwrites the six X in place, so this has to be a writable array and not a pointer
    // to a literal.
    char dir[] = "/tmp/grammar_words_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    WriteDictionary(dir_ + "/free.dic", FreeCodings());
    WriteDictionary(dir_ + "/bound.dic", BoundCodings());
  }
  // rmdir removes only an empty directory, so both files go first. A further dictionary written in
  // the suite's set-up needs its own unlink here, or the directory stays behind.
  static void TearDownTestSuite() {
    unlink((dir_ + "/free.dic").c_str());
    unlink((dir_ + "/bound.dic").c_str());
    rmdir(dir_.c_str());
  }

  // Writes the same codings that the in-memory lexicon uses, in list order, with only feature
  // bytes 8 to 12 set. The ASSERT macros return from the enclosing function without a value, which
  // is why errors are reported here and not through a result.
  static void WriteDictionary(const std::string& path, const std::vector<Coding>& codings) {
    std::vector<kodic::MorphEntry> entries;
    for (const Coding& c : codings) {
      kodic::MorphEntry e;
      e.string = c.text;
      e.Byte(8) = static_cast<unsigned char>(c.b8);
      e.Byte(9) = static_cast<unsigned char>(c.b9);
      e.Byte(10) = static_cast<unsigned char>(c.b10);
      e.Byte(11) = static_cast<unsigned char>(c.b11);
      e.Byte(12) = static_cast<unsigned char>(c.b12);
      entries.push_back(e);
    }
    std::vector<unsigned char> bytes;
    std::string error;
    ASSERT_TRUE(kodic::BuildMorphDictionary(entries, kodic::RecordFormat::kPlain, {}, &bytes, &error)) << error;
    ASSERT_TRUE(kodic::WriteFileAtomically(path, bytes, &error)) << error;
  }

  // A new context for each test keeps an option set in one test from changing what the next one
  // accepts. Both dictionaries must open, since a missing one would make the refused words pass
  // for the wrong reason.
  void SetUp() override {
    ctx_ = HGMaCreate();
    ASSERT_NE(ctx_, nullptr);
    ctx_->dics.dic[kDicMain] = HGDicOpen(HGAsBytes((dir_ + "/free.dic").c_str()));
    ctx_->dics.dic[kDicBound] = HGDicOpen(HGAsBytes((dir_ + "/bound.dic").c_str()));
    ASSERT_NE(ctx_->dics.dic[kDicMain], nullptr);
    ASSERT_NE(ctx_->dics.dic[kDicBound], nullptr);
  }
  void TearDown() override { HGMaFree(&ctx_); }

  // Every analysis of the word, each as its morphemes joined by '+'.
  std::vector<std::string> Analyses(const HGByte* word) {
    std::vector<std::string> out;
    HGMaResultList* list = nullptr;
    HGMaAnalyzeJaso(ctx_, word, &list);
    // A list that is still null gives no analyses, so a refused word comes back as an empty
    // vector.
    for (HGMaResult* r = list ? list->head : nullptr; r; r = r->next) {
      std::string s;
      // Stems come before suffixes, which restores the order of the word: 갔다 gives 가+ㅆ+다, the form
      // in which the expected cuts are written.
      for (const HGMaNodeList* l : {&r->stems, &r->suffixes}) {
        for (HGMaNode* n = l->head; n; n = n->next) {
          if (!s.empty()) s += '+';
          s += reinterpret_cast<const char*>(HGMrecString(n->record));
        }
      }
      out.push_back(s);
    }
    // The strings in the vector are copies, so they outlive the list and its records.
    HGMaResultListFree(&list);
    return out;
  }

  // Asks only whether at least one analysis exists, not which. EXPECT lets the loop go on, so one
  // run reports all the words that differ.
  void ExpectWords(const std::vector<std::pair<Cut, bool>>& words) {
    for (const auto& [word, accepted] : words)
      EXPECT_EQ(!Analyses(word.jaso).empty(), accepted) << word.text << (accepted ? " refused" : " accepted");
  }

  // The jaso bytes of a cut, with its '+' signs, compare directly with a string from Analyses; the
  // source text would not.
  static std::string Joined(Cut cut) { return reinterpret_cast<const char*>(cut.jaso); }

  // Static because the suite's set-up fills it before any test object exists; each test then reads
  // it to find the files.
  static inline std::string dir_;
  HGMaContext* ctx_ = nullptr;
};

// Compares the first analysis alone, so the order of the results matters here: a right cut in
// second place fails.
TEST_F(GrammarWords, TheCutsThatTheGrammarAccepts) {
  const std::pair<Cut, Cut> cases[] = {
      {"먹었습니다"_cut, "먹+었+습니다"_cut},
      {"갔다"_cut, "가+ㅆ+다"_cut},
      {"됐다"_cut, "도+ㅐㅆ+다"_cut},
      {"써"_cut, "\u110A+ㅓ"_cut},
      {"공부했습니다"_cut, "공부+해+ㅆ+습니다"_cut},
      {"도와줘"_cut, "도오+ㅏ주+ㅓ"_cut},
      {"학교에서는"_cut, "학교+에서는"_cut},
      {"이르러"_cut, "이르\u1105+ㅓ"_cut},
      {"파래"_cut, "파\u1105+ㅐ"_cut},
      {"삽니다"_cut, "사+ㅂ니다"_cut},
  };
  for (const auto& [word, cut] : cases) {
    const std::vector<std::string> found = Analyses(word.jaso);
    // Has to be an ASSERT, because front() on an empty vector is undefined. A refusal thus ends
    // the test and leaves the later rows untried.
    ASSERT_FALSE(found.empty()) << word.text << " refused";
    EXPECT_EQ(found.front(), Joined(cut)) << word.text;
  }
}

// Runs with the options as the context was created. 학교하다 is accepted for that reason and is
// refused once strict derivation is on.
TEST_F(GrammarWords, WordsOfEveryClass) {
  ExpectWords({
      {"책을"_cut, true},
      {"물로"_cut, true},
      {"책으로"_cut, true},
      {"학교로"_cut, true},
      {"책를"_cut, false},
      {"물를"_cut, false},
      {"물으로"_cut, false},
      {"책로"_cut, false},
      {"학교을"_cut, false},
      {"책이다"_cut, true},
      {"학교다"_cut, true},
      {"학교였다"_cut, true},
      {"책이었다"_cut, true},
      {"학교예요"_cut, true},
      {"책이에요"_cut, true},
      {"아니에요"_cut, true},
      {"책다"_cut, false},
      {"책였다"_cut, false},
      {"학교에요"_cut, false},
      {"책예요"_cut, false},
      {"먹는다"_cut, true},
      {"먹으면"_cut, true},
      {"먹으셨다"_cut, true},
      {"먹기를"_cut, true},
      {"먹았다"_cut, false},
      {"먹면"_cut, false},
      {"먹셨다"_cut, false},
      {"먹었"_cut, false},
      {"좋는다"_cut, false},
      {"가"_cut, true},
      {"와"_cut, true},
      {"봐요"_cut, true},
      {"줬다"_cut, true},
      {"놨다"_cut, true},
      {"마셔"_cut, true},
      {"했다"_cut, true},
      {"하여"_cut, true},
      {"가았다"_cut, false},
      {"오아"_cut, false},
      {"하어"_cut, false},
      {"해다"_cut, false},
      {"마시여"_cut, false},
      {"돼"_cut, true},
      {"돼서"_cut, true},
      {"되어"_cut, true},
      {"된다"_cut, true},
      {"사용됐다"_cut, true},
      {"됬다"_cut, false},
      {"되요"_cut, false},
      {"되서"_cut, false},
      {"됀다"_cut, false},
      {"도겠다"_cut, false},
      {"사용도겠다"_cut, false},
      {"도와"_cut, true},
      {"도운"_cut, true},
      {"추워"_cut, true},
      {"추운데"_cut, true},
      {"들어"_cut, true},
      {"듣습니다"_cut, true},
      {"지어"_cut, true},
      {"돕아"_cut, false},
      {"도워"_cut, false},
      {"도온"_cut, false},
      {"도운다"_cut, false},
      {"듣어"_cut, false},
      {"들습니다"_cut, false},
      {"짓어"_cut, false},
      {"사는"_cut, true},
      {"산다"_cut, true},
      {"살면"_cut, true},
      {"삶"_cut, true},
      {"사세요"_cut, true},
      {"살는"_cut, false},
      {"살습니다"_cut, false},
      {"살니까"_cut, false},
      {"사는다"_cut, false},
      {"몰라"_cut, true},
      {"아파"_cut, true},
      {"퍼"_cut, true},
      {"푸르렀다"_cut, true},
      {"모르어"_cut, false},
      {"몰러"_cut, false},
      {"쓰어"_cut, false},
      {"아퍼"_cut, false},
      {"이르러어"_cut, false},
      {"파란"_cut, true},
      {"파랬다"_cut, true},
      {"그래"_cut, true},
      {"하얘"_cut, true},
      {"누레"_cut, true},
      {"파랗아"_cut, false},
      {"파랗은"_cut, false},
      {"파라고"_cut, false},
      {"공부한"_cut, true},
      {"공부해"_cut, true},
      {"깨끗한"_cut, true},
      {"생각지"_cut, true},
      {"연구토록"_cut, true},
      {"학교한"_cut, false},
      {"깨끗"_cut, false},
      {"깨끗한다"_cut, false},
      {"생각치"_cut, false},
      {"학교하다"_cut, true},
      {"자연스러운데"_cut, true},
      {"사랑스러운"_cut, true},
      {"사람다운"_cut, true},
      {"자연스러운다"_cut, false},
      {"먹어보다"_cut, true},
      {"먹어봤다"_cut, true},
      {"만들어졌다"_cut, true},
      {"좋아해"_cut, true},
      {"먹을만하다"_cut, true},
      {"먹아보다"_cut, false},
      {"먹어보어"_cut, false},
      {"있는"_cut, true},
      {"없음"_cut, true},
      {"있었다"_cut, true},
      {"하셨다"_cut, true},
      {"어머니시다"_cut, true},
      {"있"_cut, false},
      {"있는다"_cut, false},
      {"있아"_cut, false},
      {"없은"_cut, false},
      {"어머니신다"_cut, false},
      {"내가"_cut, true},
      {"내게"_cut, true},
      {"제가"_cut, true},
      {"나는"_cut, true},
      {"누구를"_cut, true},
      {"내는"_cut, false},
      {"누구가"_cut, false},
      {"학교게"_cut, false},
  });
}

TEST_F(GrammarWords, MarkedNounRefusesAParticleThatIsAlsoAnEnding) {
  // 값 is marked suffix-blocking; 은 is a particle and an ending in the bound dictionary, 을 only a particle.
  EXPECT_FALSE(Analyses("값은"_jaso).empty());
  // The word passed just before with the same dictionaries, so its refusal after this call comes
  // from the option and not from a missing morpheme. 값을 still passing shows that the noun itself
  // is not shut out.
  HGMaOptSet(&ctx_->options, MAOPT_NO_SUFFIX_MARKED, 1);
  EXPECT_TRUE(Analyses("값은"_jaso).empty());
  EXPECT_FALSE(Analyses("값을"_jaso).empty());
}

TEST_F(GrammarWords, OptionsThatCloseAPath) {
  HGMaOptSet(&ctx_->options, MAOPT_STRICT_DERIVATION, 1);
  EXPECT_TRUE(Analyses("학교하다"_jaso).empty());
  // 공부하다 stays while 학교하다 drops out: the option narrows which nouns take 하다 and does not close the
  // derivation altogether.
  EXPECT_FALSE(Analyses("공부하다"_jaso).empty());
  // Strict derivation remains on from here, as options add up within a test. The words below are
  // accepted in the tests above under the initial options.
  HGMaOptSet(&ctx_->options, MAOPT_NO_AUX, 1);
  for (Cut word : {"먹어보다"_cut, "먹어봤다"_cut, "도와줘"_cut, "만들어졌다"_cut, "좋아해"_cut, "먹을만하다"_cut})
    EXPECT_TRUE(Analyses(word.jaso).empty()) << word.text;
}

}  // namespace
}  // namespace grammar_test
