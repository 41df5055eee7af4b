// The dictionaries that the build compiles, read through the checker as the service opens them: a table of
// right and wrong forms for each conjugation class, particle chain and ending family, and the proposals of
// the substitution dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/support/literals.h"
#include "base/support/types.h"
#include "base/token/token.h"
#include "spell/context.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/text_check.h"

namespace {

// Runs short Korean texts through one checker context and compares the verdict, and often the
// proposals, with tables of expectations. The context is opened once for the suite and shared by
// the tests, so a test that switches a setting also switches it back for those that follow. The
// tests reach the checker through Accepts, directly or by way of Proposes, which copies what it
// needs out of the result before it frees the document. Input is written in _ks literals and
// expected proposals in _jaso literals, because the two sides of the checker use different
// encodings.
class BuiltDictionary : public ::testing::Test {
 protected:
  // Runs once, before the first test. Both early returns leave ctx_ null, but they end differently
  // in SetUp: with no LINGU_BUILD_DIR the tests are skipped, while a directory that lacks
  // kspprof.ini or free.dic makes them fail. An incomplete build is thus reported instead of
  // passing unnoticed.
  static void SetUpTestSuite() {
    const char* build = std::getenv("LINGU_BUILD_DIR");
    if (!build) return;
    // The closing slash matters: file names are appended straight to dir_ below, and dir_ itself
    // is handed to HGSpOpen as the dictionary directory.
    dir_ = std::string(build) + "/share/korcheck/";
    if (!std::filesystem::exists(dir_ + "kspprof.ini") || !std::filesystem::exists(dir_ + "free.dic")) return;
    ctx_ = HGSpOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), HGAsBytes(dir_.c_str()));
  }
  // Destroys the one shared context after the last test of the suite, not after each test. The
  // function receives the address of ctx_, not its value.
  static void TearDownTestSuite() { HGSpContextDestroy(&ctx_); }
  // Runs before each test. Both the skip and the failed assertion return from here, and GoogleTest
  // then leaves out the test body, so the tests can use ctx_ without checking it for null. The
  // variable is tested first, since without it ctx_ is null as well and the tests would fail where
  // they should be skipped.
  void SetUp() override {
    if (!std::getenv("LINGU_BUILD_DIR")) GTEST_SKIP() << "LINGU_BUILD_DIR is not set";
    ASSERT_NE(ctx_, nullptr) << "the built dictionaries in " << dir_ << " do not open";
  }

  // Whether the checker accepts the word, and its proposals (jaso) when it does not.
  static bool Accepts(const HGByte* ks, std::vector<std::string>* proposals = nullptr,
                      std::vector<int32_t>* codes = nullptr) {
    // The switches are set anew on each call because the context outlives the call and would
    // otherwise carry over what an earlier one left. Suggestions are requested only when the
    // caller passes a vector for them. Settings not named here, such as strict splitting,
    // neighbour checks and the numbered options, keep the value the running test gave them.
    HGSpSetAuxFlag(ctx_, 0);
    HGSpSetWantSuggestions(ctx_, proposals ? 1 : 0);
    HGSpSetNoSuggestions(ctx_, 0);
    HGSpSetNoEditCandidates(ctx_, 0);
    HGTocDoc* doc = HGSpCheckText(ctx_, ks, 0, 1);
    // Without a document there is no result to read: the word counts as refused and the caller's
    // vectors stay as they were.
    if (!doc) return false;
    // The verdict is taken into a local before the document is released, so that nothing is read
    // from the result after the cleanup below.
    const bool ok = !HGSpResultHasError(HGSpGetResult(ctx_));
    if (proposals) {
      // Walks the records in the checker's order, so proposals[0] is the first proposal, which
      // several tests compare. Texts are appended as copies and the vectors are not cleared, so a
      // caller that reuses one must empty it. Codes are pushed in the same pass, hence codes[i]
      // belongs to proposals[i]; they are collected only if proposals is given too.
      for (const HGSpSuggestion* s = HGSpResultFirst(HGSpGetResult(ctx_)); s; s = HGSpRecNext(s)) {
        proposals->push_back(reinterpret_cast<const char*>(HGSpRecText(s)));
        if (codes) codes->push_back(s->code);
      }
    }
    // Releasing the analyses takes the document as its argument, so it has to come before the
    // document itself is freed.
    HGSpReleaseAnalyses(doc);
    HGTocDocFree(&doc);
    return ok;
  }

  // Whether the checker refuses the word and proposes `jaso` among its proposals.
  static bool Proposes(const HGByte* ks, const HGByte* jaso) {
    // Passing a vector is what makes Accepts ask for suggestions at all.
    std::vector<std::string> proposals;
    const bool refused = !Accepts(ks, &proposals);
    // Both conditions must hold: an accepted word gives false whatever was proposed. The match may
    // stand at any place in the list and is an exact comparison of the jaso bytes, so a proposal
    // that merely contains the expected text does not count.
    return refused &&
           std::find(proposals.begin(), proposals.end(), reinterpret_cast<const char*>(jaso)) != proposals.end();
  }

  // Shared by the whole suite, and static because SetUpTestSuite runs without a fixture object.
  // dir_ is kept after opening so that SetUp can name the directory in its failure message.
  static std::string dir_;
  static HGSpContext* ctx_;
};

std::string BuiltDictionary::dir_;
HGSpContext* BuiltDictionary::ctx_ = nullptr;

// One row of a verdict table. The label is used only in the failure message, so labels may repeat;
// the word is what the checker sees.
struct Case {
  const char* what;
  const HGByte* word;
};

TEST_F(BuiltDictionary, AcceptsTheRightFormOfEachClass) {
  // The rows pair up forms that a single rule would confuse. 묻다 (ask) turns its ㄷ into ㄹ before a
  // vowel and gives 물으면, while its homograph 묻다 (bury) keeps it and gives 묻었다; both must be
  // accepted, so the stem needs both classes. In the same way 돕다 gives 도와서 with 와, but 춥다 gives
  // 추워서 with 워.
  const Case right[] = {
      {"regular verb, past", "먹었다"_ks},
      {"regular verb, future, formal", "먹겠습니다"_ks},
      {"regular verb, 으 connective", "먹으면서"_ks},
      {"regular verb, retrospective adnominal", "잡았던"_ks},
      {"regular verb, intention", "읽으려고"_ks},
      {"adjective, past", "좋았다"_ks},
      {"adjective, question in 은가", "높은가"_ks},
      {"adjective, 으니까", "작으니까"_ks},
      {"ㄷ irregular", "들었다"_ks},
      {"ㄷ irregular, 으 shape", "물으면"_ks},
      {"ㅂ irregular with 와", "도와서"_ks},
      {"ㅂ irregular with 워", "추워서"_ks},
      {"ㅂ irregular, adnominal", "가까운"_ks},
      {"ㅅ irregular", "지어서"_ks},
      {"ㅅ irregular, past", "나았다"_ks},
      {"ㅎ irregular, adnominal", "파란"_ks},
      {"ㅎ irregular, 어 shape", "빨개서"_ks},
      {"ㅎ irregular that fuses", "그래서"_ks},
      {"르 irregular", "몰라요"_ks},
      {"러 irregular", "푸르러"_ks},
      {"ㄹ stem before ㄴ", "사는"_ks},
      {"ㄹ stem, 으 connective", "알면서"_ks},
      {"noun + 하다, retrospective", "공부했던"_ks},
      {"copula, quotative after a vowel", "학교라고"_ks},
      {"copula, quotative adnominal", "학생이라는"_ks},
      {"copula, past after a vowel", "학교였다"_ks},
      {"existential, quotative adnominal", "있다는"_ks},
      {"existential compound", "재미있는"_ks},
      {"auxiliary with its connective", "먹어치웠다"_ks},
      {"honorific past", "가셨다"_ks},
      {"honorific past and future", "잡으셨겠다"_ks},
      {"verb quoted in the present", "먹는다고"_ks},
      {"adjective quoted", "좋다고"_ks},
      {"proposal quoted", "먹자고"_ks},
      {"command quoted", "먹으라고"_ks},
      {"question quoted", "먹느냐고"_ks},
      {"particle chain 에서부터", "학교에서부터"_ks},
      {"particle chain 한테서", "친구한테서"_ks},
      {"particle chain 로부터", "학교로부터"_ks},
      {"particle chain 만큼은", "사람만큼은"_ks},
      {"particle 라도 after a vowel", "친구라도"_ks},
      {"particle 이야말로 after a consonant", "학생이야말로"_ks},
      {"intention, adnominal", "하려는"_ks},
      {"conjecture quoted", "되리라고"_ks},
      {"question ending with a particle", "먹는가는"_ks},
      {"indirect question with a particle", "좋은지가"_ks},
      {"question in 느냐 with a particle", "먹느냐가"_ks},
      {"quotation with a connective", "먹는다거나"_ks},
      {"copula quoted with a particle", "학생이라고도"_ks},
      {"copula connective 이자", "학생이자"_ks},
      {"copula connective 이요", "학생이요"_ks},
      {"particle after an adverb", "아직까지"_ks},
      {"particle chain 에까지", "학교에까지"_ks},
      {"particle chain 로까지", "학교로까지"_ks},
      {"particle chain 서나 after a pronoun", "여기서나"_ks},
      {"suffix noun", "가족사"_ks},
      {"one-syllable noun", "힘으로"_ks},
      {"contraction with 는", "이젠"_ks},
      {"기 with its particle contracted", "먹긴"_ks},
      {"다는 contracted", "있단"_ks},
      {"formal command", "가시오"_ks},
      {"regular homograph of a ㄷ stem", "묻었다"_ks},
      {"regular homograph of a ㄷ stem, 어 shape", "걷어서"_ks},
      {"auxiliary after an adnominal ending", "먹을뻔했다"_ks},
      {"auxiliary after an adnominal ending, vowel stem", "올듯하다"_ks},
      {"honorific auxiliary, variant", "앉아계셨다"_ks},
      {"particle chain after an adverb", "아직까지도"_ks},
      {"particle chain 에서조차", "학교에서조차"_ks},
      {"particle with 는 contracted", "친구보단"_ks},
      {"particle with 는 contracted, 으 shape", "학생으론"_ks},
      {"하 (under) with its particle", "이름하에"_ks},
      {"humble 드리다 after a noun", "전화드릴게요"_ks},
      {"잖아 after a verb", "먹잖아"_ks},
      {"다니 after a verb", "먹다니"_ks},
      {"copula dropped before 니까", "학교니까"_ks},
      {"copula dropped before 지만", "학교지만"_ks},
      {"fused honorific 계세요", "계세요"_ks},
      {"particle 은 after an adverb", "아직은"_ks},
      {"particle 요 after an adverb", "빨리요"_ks},
      {"게 with a particle", "어떻게든"_ks},
      {"newer loanword", "스타트업의"_ks},
      {"native numeral of two parts", "스물다섯에"_ks},
      {"native numeral before a counter", "열두"_ks},
      {"Sino-Korean numeral of two parts", "삼십칠"_ks},
      {"suffix noun of honoured persons", "친구분들도"_ks},
      {"question quoted whole", "무엇인가라는"_ks},
      {"재미있다 contracted", "재밌는"_ks},
      {"말아 contracted", "마"_ks},
      {"하 fused before 기로", "추진키로"_ks},
  };
  // EXPECT lets the loop go on after a failure, so one run lists every class that broke, each by
  // its label.
  for (const Case& c : right) EXPECT_TRUE(Accepts(c.word)) << c.what;
}

// The classes that the spelling rules name beside the paradigms, each with the wrong form that stays refused.
TEST_F(BuiltDictionary, FormsOfTheSpellingRules) {
  struct Pair {
    const char* what;
    const HGByte* right;
    const HGByte* wrong;
  };
  // Each wrong form is what a neighbouring rule would produce. From 섭섭하지 the whole 하 drops after
  // the voiceless ㅂ, giving 섭섭지 and not 섭섭치; from 만만하지 the ㅎ survives after the sonorant ㄴ and
  // fuses with ㅈ, giving 만만치 and not 만만지. For 을는지 the stem decides: 잡 takes 을는지, 들 stands for 듣
  // before it, and 만들 takes 는지 with no 을.
  const Pair cases[] = {
      {"auxiliary after 스럽다", "평화스러울듯하다"_ks, "평화스럴듯하다"_ks},
      {"auxiliary after the copula", "선생인척했다"_ks, "선생을척했다"_ks},
      {"auxiliary after 답다", "어른다울뻔했다"_ks, "어른답을뻔했다"_ks},
      {"auxiliary after 이다, consonant demand", "의사인듯하다"_ks, "의사을듯하다"_ks},
      {"하 dropped after a voiceless final, root", "섭섭지"_ks, "섭섭치"_ks},
      {"하 dropped after a voiceless final, noun", "생각기"_ks, "생각키"_ks},
      {"하 dropped before 게", "깨끗게"_ks, "깨끗케"_ks},
      {"하 dropped before 도록", "넉넉도록"_ks, "넉넉토록"_ks},
      {"하 dropped before 기로", "생각기로"_ks, "생각키로"_ks},
      {"하 dropped before 지 with a particle", "섭섭지도"_ks, "섭섭치도"_ks},
      {"하 fused before 지 with a particle", "만만치는"_ks, "만만지는"_ks},
      {"하 fused after a sonorant, root", "만만치"_ks, "만만지"_ks},
      {"하 fused after a vowel", "청소케"_ks, "청소게"_ks},
      {"하 fused before 다", "정결타"_ks, "정결다"_ks},
      {"하 fused in a one-syllable root", "흔치"_ks, "흔지"_ks},
      {"하 fused before 고자", "사임코자"_ks, "사임고자"_ks},
      {"imperative 거라 after a verb", "자거라"_ks, "좋거라"_ks},
      {"imperative 거라 after 있", "있거라"_ks, "없거라"_ks},
      {"imperative 거라 after a 가다 compound", "올라가거라"_ks, "올라가너라"_ks},
      {"imperative 너라 after a 오다 compound", "들어오너라"_ks, "들어가너라"_ks},
      {"imperative 너라 after a 오다 compound of the word list", "건너오너라"_ks, "건너오어라"_ks},
      {"을는지 after a consonant", "잡을는지"_ks, "잡는는지"_ks},
      {"을는지 after a ㄷ stem", "들을는지"_ks, "듣을는지"_ks},
      {"을는지 after a ㅂ stem", "추울는지"_ks, "춥을는지"_ks},
      {"을는지 after a ㅅ stem", "나을는지"_ks, "낫을는지"_ks},
      {"을는지 after a ㄹ stem", "만들는지"_ks, "만들을는지"_ks},
      {"을는지 after a 르 stem", "흐를는지"_ks, "흘를는지"_ks},
      {"을는지 after a 여 stem", "공부할는지"_ks, "공부해는지"_ks},
      {"을는지 after the copula", "친구일는지"_ks, "친구을는지"_ks},
      {"command quoted with 니", "읽으라니"_ks, "읽라니"_ks},
      {"command quoted with 네, ㄹ stem", "놀라네"_ks, "놀으라네"_ks},
      {"command quoted after a ㄷ stem", "들으라니"_ks, "듣으라니"_ks},
      {"proposal quoted with 네", "놀자네"_ks, "놀자넨"_ks},
      {"question quoted with 니", "있냐니"_ks, "있냐닌"_ks},
      {"ㄹ세 after the copula", "자네일세"_ks, "자네을세"_ks},
      {"exclamation of the copula in 로", "선생이로구나"_ks, "잡로구나"_ks},
      {"exclamation in 구먼 after a verb", "잡는구먼"_ks, "높는구먼"_ks},
      {"exclamation in 도다", "높도다"_ks, "잡도다"_ks},
      {"statement quoted in 오", "잡는다오"_ks, "잡다오"_ks},
      {"statement among equals in 소", "잡았소"_ks, "잡았오"_ks},
      {"statement among equals in 오, copula", "선생이오"_ks, "선생이소"_ks},
      {"statement among equals in 으오", "잡으오"_ks, "잡오"_ks},
      {"proposal among equals, ㄹ stem", "만드세"_ks, "만들세"_ks},
      {"을세라 after an adjective", "높을세라"_ks, "높는세라"_ks},
      {"ㄹ세 after 아니다", "아닐세"_ks, "아니을세"_ks},
      {"Sino-Korean numeral of three places", "칠백오십삼"_ks, "칠백오십삼삼"_ks},
      {"Sino-Korean numeral of four places with a particle", "천구백팔십칠에"_ks, "천구백팔십칠를"_ks},
      {"Sino-Korean numeral with its unit of ten thousands", "사백오십만"_ks, "사백오십만십"_ks},
      {"native numeral with a particle", "서른일곱을"_ks, "서른일곱를"_ks},
      {"an unknown number of hundreds of ten thousands", "몇백만"_ks, "몇백만만만"_ks},
      {"ㅡ verb compound, past", "본떴다"_ks, "본땄다"_ks},
      {"ㅡ verb compound with a bright vowel before it", "손써서"_ks, "손싸서"_ks},
      {"ㅡ verb compound in 트다", "싹텄다"_ks, "싹탔다"_ks},
      {"ㅡ dropping 르 stem", "잇따랐다"_ks, "잇딸랐다"_ks},
      {"ㅡ dropping 르 stem, dark", "우러러서"_ks, "우럴러서"_ks},
      {"pronoun 네 before 게 and a particle", "네게도"_ks, "너게도"_ks},
      {"pronoun 제 before 게서", "제게서"_ks, "너게서"_ks},
      {"pronoun 내 before 게는 contracted", "내겐"_ks, "나겐"_ks},
      {"ㅎ dropped before 네", "까마네"_ks, "까매네"_ks},
      {"ㅎ dropped before 네요", "동그라네요"_ks, "동그래네요"_ks},
      {"pronoun with 는 contracted", "저흰"_ks, "저흰는"_ks},
      {"pronoun with 를 contracted", "그댈"_ks, "그댈를"_ks},
      {"ordinal past ten in 두째", "서른두째"_ks, "서른둘째째"_ks},
      {"ordinal past ten in 한째", "마흔한째"_ks, "마흔첫째"_ks},
  };
  // The two halves guard opposite mistakes: a dictionary that is too strict fails on the right
  // form, one that is too loose on the wrong form. A change that merely widens a class therefore
  // shows up here.
  for (const Pair& c : cases) {
    EXPECT_TRUE(Accepts(c.right)) << c.what;
    EXPECT_FALSE(Accepts(c.wrong)) << c.what << ": wrong form accepted";
  }
}

TEST_F(BuiltDictionary, RefusesTheWrongFormOfEachClass) {
  // Mostly regular forms of irregular stems and endings or particles of the wrong kind. 듣다 must
  // become 들어서, so 듣어서 is refused; 살다 loses its ㄹ before ㄴ, so 사는 stands and 살는 does not; 책 ends
  // in a consonant and takes 을, so 책를 is refused.
  const Case wrong[] = {
      {"misspelt ending", "먹었따"_ks},
      {"ㄷ irregular left regular", "듣어서"_ks},
      {"ㅂ irregular left regular", "돕아서"_ks},
      {"ㅅ irregular left regular", "짓어서"_ks},
      {"ㅎ irregular left regular", "파랗아서"_ks},
      {"ㄹ kept before ㄴ", "살는"_ks},
      {"verb quoted without 는", "먹다는"_ks},
      {"adjective with the verb's 는다", "좋는다고"_ks},
      {"adjective with the verb's 는", "좋는"_ks},
      {"particle after the wrong final sound", "책를"_ks},
      {"particle after the wrong final sound", "학교을"_ks},
      {"chain after the wrong final sound", "친구처럼는"_ks},
      {"verb with the adjective's 은가", "먹은가"_ks},
      {"adjective with the verb's 는가", "좋는가"_ks},
      {"adjective with the verb's 느냐", "좋느냐가"_ks},
      {"adjective with the verb's 으려는", "작으려는"_ks},
      {"adjective with the verb's 는 before an auxiliary", "좋는듯하다"_ks},
  };
  for (const Case& c : wrong) EXPECT_FALSE(Accepts(c.word)) << c.what;
}

TEST_F(BuiltDictionary, ProposesTheStandardFormOfANonStandardWord) {
  // The message says why: a non-standard word, or a spelling that the rules have retired.
  struct Proposal {
    const char* what;
    const HGByte* word;
    const HGByte* first;
    int32_t code;
  };
  // The expected form must come first, not just somewhere in the list, and must carry the expected
  // code. 몇일에 shows that the correction keeps the particle: the proposal is 며칠에, not the bare
  // noun. 했읍니다 is told apart from the other rows by its code, SPMSG_ARCHAIC.
  const Proposal cases[] = {
      {"noun", "몇일"_ks, "며칠"_jaso, SPMSG_NONSTD_WORD},
      {"noun with its particle", "몇일에"_ks, "며칠에"_jaso, SPMSG_NONSTD_WORD},
      {"misspelt noun", "오랫만에"_ks, "오랜만에"_jaso, SPMSG_NONSTD_WORD},
      {"adverb in 히 for 이", "깨끗히"_ks, "깨끗이"_jaso, SPMSG_NONSTD_WORD},
      {"adverb in 이 for 히", "조용이"_ks, "조용히"_jaso, SPMSG_NONSTD_WORD},
      {"foreign word", "스케쥴"_ks, "스케줄"_jaso, SPMSG_NONSTD_WORD},
      {"retired spelling of an ending", "했읍니다"_ks, "했습니다"_jaso, SPMSG_ARCHAIC},
      {"ending spelt as it sounds", "잡을런지"_ks, "잡을는지"_jaso, SPMSG_NONSTD_WORD},
      {"ending spelt as it sounds, after a vowel", "줄런지"_ks, "줄는지"_jaso, SPMSG_NONSTD_WORD},
      {"loanword against its spelling rules", "화이팅"_ks, "파이팅"_jaso, SPMSG_NONSTD_WORD},
  };
  for (const Proposal& c : cases) {
    std::vector<std::string> proposals;
    std::vector<int32_t> codes;
    EXPECT_FALSE(Accepts(c.word, &proposals, &codes)) << c.what;
    // A fatal assertion, because the lines below index element 0, which is undefined on an empty
    // vector. It ends the test at once, so later rows are not run after such a failure. Checking
    // proposals is enough for codes too, as both are filled together.
    ASSERT_FALSE(proposals.empty()) << c.what;
    EXPECT_EQ(proposals[0], reinterpret_cast<const char*>(c.first)) << c.what;
    EXPECT_EQ(codes[0], c.code) << c.what;
  }
}

// The decisions of the word check between words and inside them, each on a text where it changes the answer: when
// two words written apart are left apart, and which particles are held against the sound of what precedes them.
TEST_F(BuiltDictionary, SpacingAndParticleDecisions) {
  struct Decision {
    const char* what;
    const HGByte* text;
    const HGByte* first;  // the first proposal; null when the text stands
  };
  // A null third column means that the text must be accepted as it stands; otherwise it must be
  // refused with that text as the first proposal. Quotes change the outcome for the same particle
  // mismatch: '학교'을 stands, whereas ABC을 is refused in favour of ABC를.
  const Decision cases[] = {
      {"two words of one syllable stay apart", "제 일"_ks, nullptr},
      {"two words of one syllable stay apart", "나 는"_ks, nullptr},
      {"a particle that may stand as a word after a one-atom word", "학교 만"_ks, nullptr},
      {"a reading as a numeral stops the joining", "일 했다"_ks, nullptr},
      {"a determiner stops the joining", "여러 가지"_ks, nullptr},
      {"a determiner stops the joining", "새 사람"_ks, nullptr},
      {"a one-syllable word with an ending after a noun", "여기 서"_ks, nullptr},
      {"a one-syllable word with an ending after a noun", "학교 가"_ks, nullptr},
      {"a particle set off by quotes is not held against the word", "'학교'을"_ks, nullptr},
      {"a particle set off by quotes is not held against the word", "\"책\"를"_ks, nullptr},
      {"a particle after Latin letters", "ABC을"_ks, "ABC를"_jaso},
      {"a particle after Latin letters", "TV을"_ks, "TV를"_jaso},
      {"a particle after Hanja, by their reading", "漢字을"_ks, "漢字를"_jaso},
      {"a word repeated", "책 책"_ks, "책"_jaso},
      {"a noun of two syllables after a word of two is joined only into a stem", "학교 생활을"_ks, nullptr},
  };
  for (const Decision& c : cases) {
    std::vector<std::string> proposals;
    // One comparison serves both kinds of row. For "제 일" the third column is null, so Accepts must
    // return true; for "책 책" it is 책, so Accepts must return false and the first proposal is then
    // compared.
    EXPECT_EQ(Accepts(c.text, &proposals), c.first == nullptr) << c.what;
    if (c.first) {
      ASSERT_FALSE(proposals.empty()) << c.what;
      EXPECT_EQ(proposals[0], reinterpret_cast<const char*>(c.first)) << c.what;
    }
  }
  // A word that ends in 이 is never offered joined to what follows, even where the joined form would stand.
  std::vector<std::string> proposals;
  // The text must still be refused; only this one proposal is excluded. The whole list is
  // searched, since the joined form would be just as wrong in a later place.
  const HGByte* joined = "학생이었다"_jaso;
  EXPECT_FALSE(Accepts("학생이 었다"_ks, &proposals));
  EXPECT_EQ(std::find(proposals.begin(), proposals.end(), reinterpret_cast<const char*>(joined)), proposals.end());
  // Without the checks between neighbours a repeated word is two correct words.
  ASSERT_EQ(HGSpSetNeighbourChecks(ctx_, 0), 1);
  EXPECT_TRUE(Accepts("책 책"_ks));
  ASSERT_EQ(HGSpSetNeighbourChecks(ctx_, 1), 1);
}

// Strict splitting proposes a run-together word split in two only where the parts fit the rules: a one-syllable
// right part after a particle, a predicate before what is no predicate, a noun after an ending, and a part that
// needs an ending straight after a noun (사과다) are no split; nor is a numeral before what is no noun.
TEST_F(BuiltDictionary, StrictSplittingRefusesPartsThatDoNotFit) {
  struct Split {
    const HGByte* word;
    const HGByte* refused;  // a split that must not be proposed
    const HGByte* kept;     // one that must, or null
  };
  // In 학교가다 both splits are possible on paper: 학교가 다 leaves the one-syllable 다 after a particle
  // and must not appear, while 학교 가다 must. The second column is checked in every row, so the rules
  // cannot pass by refusing all splits only thanks to the first row, which also demands one.
  const Split cases[] = {
      {"학교가다"_ks, "학교가 다"_jaso, "학교 가다"_jaso},
      {"새학교"_ks, "새 학교"_jaso, nullptr},
      {"한사람"_ks, "한 사람"_jaso, nullptr},
      {"할수없다"_ks, "할 수없다"_jaso, nullptr},
      {"그건사과다"_ks, "그건 사과다"_jaso, nullptr},
      {"둘다"_ks, "둘 다"_jaso, nullptr},
  };
  // Strict splitting is on only for this loop and is switched off after it. The loop uses EXPECT
  // alone for that reason: an ASSERT would return from the test before the setting is put back and
  // change the proposals seen by later tests.
  ASSERT_EQ(HGSpSetStrictSplit(ctx_, 1), 1);
  for (const Split& c : cases) {
    std::vector<std::string> proposals;
    // The verdict is dropped on purpose: the rows speak only of which splits are offered. The
    // vector is declared inside the loop, so no proposal of one word is searched for the next.
    Accepts(c.word, &proposals);
    const auto has = [&](const HGByte* p) {
      return std::find(proposals.begin(), proposals.end(), reinterpret_cast<const char*>(p)) != proposals.end();
    };
    EXPECT_FALSE(has(c.refused)) << reinterpret_cast<const char*>(c.refused);
    if (c.kept) {
      EXPECT_TRUE(has(c.kept)) << reinterpret_cast<const char*>(c.kept);
    }
  }
  ASSERT_EQ(HGSpSetStrictSplit(ctx_, 0), 1);
}

// Jamo edits of real misspellings, each the work of one edit rule: the proposal is among those made. A particle
// fused into a final (하난 for 하나는) is written out for nouns, pronouns and numerals alike.
TEST_F(BuiltDictionary, JamoEditsOfRealMisspellings) {
  struct Edit {
    const char* rule;
    const HGByte* word;
    const HGByte* expected;
  };
  // A word may stand in two rows when its spelling has two readings, and then both must be
  // proposed: 하난 is 하나 with either 는 or 인 fused into the final, 하날 is 하나 with 를 or 일. In 갑시 the ㅅ
  // of the double final ㅄ has been typed as the next initial; moving it back gives 값이.
  const Edit cases[] = {
      {"a final typed as the next initial", "노라"_ks, "놀라"_jaso},
      {"을 at the end for 는", "우리을"_ks, "우리는"_jaso},
      {"엇 for 였", "다첫다"_ks, "다쳤다"_jaso},
      {"엇 for 였", "지컷다"_ks, "지켰다"_jaso},
      {"엿 for 었", "있엿다"_ks, "있었다"_jaso},
      {"the second consonant of a double final typed as the next initial", "갑시"_ks, "값이"_jaso},
      {"the second consonant of a double final typed as the next initial", "널버"_ks, "넓어"_jaso},
      {"a particle fused into a numeral", "하난"_ks, "하나는"_jaso},
      {"a particle fused into a numeral", "하난"_ks, "하나인"_jaso},
      {"a particle fused into a numeral", "하날"_ks, "하나를"_jaso},
      {"a particle fused into a numeral", "하날"_ks, "하나일"_jaso},
  };
  // Uses Proposes, so each word must also be refused, but the expected form may stand at any place
  // in the list; an edit rule is not required to rank first.
  for (const Edit& c : cases) EXPECT_TRUE(Proposes(c.word, c.expected)) << c.rule;
}

// Cases that rest on the words imported from the system's word list.
TEST_F(BuiltDictionary, ImportedWordsWithTheirHandWrittenCorrections) {
  // Only the presence of the word list is tested, at the time the test runs; the file is not read
  // here. The skip returns from the body, so neither the accepted words nor the proposals below
  // are checked on a system without it.
  if (!std::filesystem::exists("/usr/share/hunspell/ko.dic")) GTEST_SKIP() << "the word list is not installed";
  const Case right[] = {
      {"dependent noun + 하다", "듯한"_ks},
      {"suffix noun of persons", "인문주의자"_ks},
      {"suffix noun of qualities", "정신성"_ks},
      {"place name + suffix noun", "대전역"_ks},
      {"predicate in two conjugation groups", "구워서"_ks},
      {"nominal suffix 째", "며칠째"_ks},
      {"nominal suffix 여 after a numeral", "십여"_ks},
      {"nominal suffix 여 after a compound numeral", "수십여"_ks},
      {"noun that the list has among its counters only", "최종단계"_ks},
  };
  for (const Case& c : right) EXPECT_TRUE(Accepts(c.word)) << c.what;
  // A noun in 이 does not end a compound: the copula with a mistyped ending is no word.
  EXPECT_FALSE(Accepts("경우이타"_ks));
  // Unlike the table for non-standard words above, this one has no message code: only the first
  // proposal is compared. The order still matters, as with 학교룰, where a split placed before 학교를
  // would fail the row.
  struct Proposal {
    const char* what;
    const HGByte* word;
    const HGByte* first;
  };
  const Proposal cases[] = {
      // No rare one-syllable noun (룰) puts a split before the edit.
      {"mistyped particle", "학교룰"_ks, "학교를"_jaso},
      {"non-standard 하다 stem", "넓직한"_ks, "널찍한"_jaso},
      {"non-standard stem, variant", "땡겨서"_ks, "당겨서"_jaso},
      {"non-standard 으 stem, variant", "무릎썼다"_ks, "무릅썼다"_jaso},
      {"non-standard existential", "어의없다"_ks, "어이없다"_jaso},
      {"non-standard noun", "쌍동이"_ks, "쌍둥이"_jaso},
  };
  for (const Proposal& c : cases) {
    std::vector<std::string> proposals;
    EXPECT_FALSE(Accepts(c.word, &proposals)) << c.what;
    ASSERT_FALSE(proposals.empty()) << c.what;
    EXPECT_EQ(proposals[0], reinterpret_cast<const char*>(c.first)) << c.what;
  }
}

TEST_F(BuiltDictionary, ProposesRefinedTermsOnlyWhenTheirListIsOn) {
  struct Refined {
    const char* what;
    int option;
    const HGByte* word;
    const HGByte* first;
  };
  // Each row gives the option number that switches its list on, a word of that list and the
  // refined term. The option is on only while its own row is checked, so a proposal cannot come
  // from the list of another row.
  const Refined cases[] = {
      {"administrative", 15, "익일"_ks, "이튿날"_jaso},
      {"everyday", 16, "네티즌"_ks, "누리꾼"_jaso},
      {"from Japanese", 17, "와사비"_ks, "고추냉이"_jaso},
  };
  for (const Refined& c : cases) {
    std::vector<std::string> proposals;
    ASSERT_TRUE(HGSpSetOption(ctx_, c.option, 1)) << c.what;
    EXPECT_FALSE(Accepts(c.word, &proposals)) << c.what;
    ASSERT_FALSE(proposals.empty()) << c.what;
    EXPECT_EQ(proposals[0], reinterpret_cast<const char*>(c.first)) << c.what;
    ASSERT_TRUE(HGSpSetOption(ctx_, c.option, 0)) << c.what;
    // Needed because Accepts appends: without it the term found while the list was on would still
    // be in the vector, and the check below would fail.
    proposals.clear();
    // With the list off only the absence of the refined term is required, at any place in the
    // proposals. Whether the word itself is then accepted is left open, so the verdict is not
    // used.
    Accepts(c.word, &proposals);
    EXPECT_TRUE(std::find(proposals.begin(), proposals.end(), reinterpret_cast<const char*>(c.first)) ==
                proposals.end())
        << c.what << ": proposed with its list off";
  }
}

}  // namespace
