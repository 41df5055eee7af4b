// Honorific forms of real words through the dictionaries of data/ko and the real analyser. Forms are compared
// as jaso bytes: a broken syllable would read back as a shorter good one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apps/honorific/honorific.h"
#include "apps_fixture.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"

namespace apps_test {
namespace {

// Every distinct honorific form over the word's analyses, in the analyser's order.
std::vector<std::string> FormsOf(const Engine& e, const HGByte* ks) {
  std::vector<std::string> forms;
  HGMaResultList* list = e.Analyze(ks);
  for (HGMaResult* r = list ? list->head : nullptr; r; r = r->next) {
    HGByte out[kHGPhrFormSize];
    if (HGPhrHonorific(r, e.ctx(), out, sizeof out) != 1) continue;
    const std::string form = S(out);
    bool seen = false;
    for (const auto& f : forms) seen = seen || f == form;
    if (!seen) forms.push_back(form);
  }
  HGMaResultListFree(&list);
  return forms;
}

std::string Shown(const std::vector<std::string>& forms) {
  std::string text;
  for (const auto& f : forms) text += Utf8(f) + " ";
  return text.empty() ? "(none)" : text;
}

struct Case {
  const HGByte* word;  // EUC-KR
  const HGByte* form;  // jaso
};

template <std::size_t N>
void ExpectForms(const Case (&cases)[N], const Engine& e = Shared()) {
  for (const Case& c : cases) {
    const auto forms = FormsOf(e, c.word);
    if (forms.empty()) {
      ADD_FAILURE() << Utf8(S(c.form)) << ": no form";
      continue;
    }
    // A homograph may come first (들었다 is also 들다): the wanted form must be among them.
    EXPECT_NE(std::find(forms.begin(), forms.end(), S(c.form)), forms.end())
        << Utf8(S(c.form)) << " wanted, got " << Shown(forms);
    // A form is honorific already: it is never converted again.
    HGByte* ks = HGJasoToKsNew(c.form);
    EXPECT_TRUE(FormsOf(e, ks).empty()) << Utf8(S(c.form)) << " converted twice";
    HGMemFree(ks);
  }
}

TEST(Honorific, RegularStemsTakeTheMarkerBeforeTheirEndings) {
  const Case cases[] = {
      {"잡다"_ks, "잡으시다"_jaso},     {"잡아"_ks, "잡으셔"_jaso},         {"잡았다"_ks, "잡으셨다"_jaso},
      {"잡는다"_ks, "잡으신다"_jaso},   {"잡습니다"_ks, "잡으십니다"_jaso}, {"잡으니"_ks, "잡으시니"_jaso},
      {"잡은"_ks, "잡으신"_jaso},       {"잡음을"_ks, "잡으심을"_jaso},     {"잡겠다"_ks, "잡으시겠다"_jaso},
      {"잡기를"_ks, "잡으시기를"_jaso}, {"기다려"_ks, "기다리셔"_jaso},
  };
  ExpectForms(cases);
}

TEST(Honorific, NeuComesBeforeAnEndingThatWantsItAfterThePast) {
  // The 냐 of data/ko does not say that it wants 느; this one does.
  const Engine e(
      {.free = "",
       .bound = "냐  ending alt=without-으 also-after-consonant attach=all type=wants-느 takes-honorific\n"});
  const Case cases[] = {{"잡았냐"_ks, "잡으셨느냐"_jaso}};
  ExpectForms(cases, e);
}

TEST(Honorific, IrregularStemsTakeTheShapeTheMarkerFollows) {
  const Case cases[] = {
      {"들었다"_ks, "들으셨다"_jaso},     {"만든다"_ks, "만드신다"_jaso},   {"도왔다"_ks, "도우셨다"_jaso},
      {"아름다운"_ks, "아름다우신"_jaso}, {"지었다"_ks, "지으셨다"_jaso},   {"하얘서"_ks, "하야셔서"_jaso},
      {"그런"_ks, "그러신"_jaso},         {"이르렀다"_ks, "이르셨다"_jaso}, {"불렀다"_ks, "부르셨다"_jaso},
      {"갔다"_ks, "가셨다"_jaso},         {"왔다"_ks, "오셨다"_jaso},       {"했다"_ks, "하셨다"_jaso},
      {"썼다"_ks, "쓰셨다"_jaso},         {"놨다"_ks, "놓으셨다"_jaso},     {"됐다"_ks, "되셨다"_jaso},
  };
  ExpectForms(cases);
}

TEST(Honorific, MendedForms) {
  const Case cases[] = {
      {"펐다"_ks, "푸셨다"_jaso},              // the 우 class puts back ㅜ, not ㅡ
      {"파랬다"_ks, "파라셨다"_jaso},          // ㅏ where the dictionary holds 파랗다
      {"그랬다"_ks, "그러셨다"_jaso},          // ㅓ where it holds only 그렇다
      {"잡아서였다"_ks, "잡으셔서였다"_jaso},  // what follows the ending is kept
      {"공부해서였다"_ks, "공부하셔서였다"_jaso},
  };
  ExpectForms(cases);
}

TEST(Honorific, SpecialAndDerivedPredicates) {
  const Case cases[] = {
      {"먹습니다"_ks, "드십니다"_jaso},       {"먹음"_ks, "드심"_jaso},
      {"있었다"_ks, "계셨다"_jaso},           {"없습니다"_ks, "없으십니다"_jaso},
      {"재미있다"_ks, "재미있으시다"_jaso},   {"공부했다"_ks, "공부하셨다"_jaso},
      {"당선됐다"_ks, "당선되셨다"_jaso},     {"사랑스러워"_ks, "사랑스러우셔"_jaso},
      {"공부시켰다"_ks, "공부시키셨다"_jaso}, {"사랑받는다"_ks, "사랑받으신다"_jaso},
  };
  ExpectForms(cases);
}

TEST(Honorific, RefusedWords) {
  const Engine& e = Shared();
  const HGByte* const refused[] = {"잡으셨다"_ks, "가세요"_ks, "주무신다"_ks, "계신다"_ks,    "아니다"_ks,
                                   "해"_ks,       "가"_ks,     "공부해"_ks,   "먹어보았다"_ks};
  for (const HGByte* word : refused) {
    EXPECT_TRUE(FormsOf(e, word).empty()) << Utf8(S(HGJasoFromKs(word))) << " gave " << Shown(FormsOf(e, word));
  }
}

TEST(Honorific, SmallBufferRefusesInsteadOfOverrunning) {
  const Engine& e = Shared();
  HGMaResultList* list = e.Analyze("잡았다"_ks);
  ASSERT_NE(list, nullptr);
  HGByte out[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(HGPhrHonorific(list->head, e.ctx(), out, 6), 0);
  EXPECT_EQ(out[6], 1);
  EXPECT_EQ(HGPhrHonorific(nullptr, e.ctx(), out, 8), 0);
  EXPECT_EQ(HGPhrHonorific(list->head, nullptr, out, 8), 0);
  HGMaResultListFree(&list);
}

std::string NounForm(const HGByte* ks) {
  const Engine& e = Shared();
  HGMaResultList* list = e.Analyze(ks);
  std::string form;
  for (HGMaResult* r = list ? list->head : nullptr; r && form.empty(); r = r->next) {
    HGByte out[kHGPhrFormSize];
    if (r->stems.head && HGPhrSpcNoun(r, r->stems.head->record, e.ctx(), out, sizeof out) == 1) form = S(out);
  }
  HGMaResultListFree(&list);
  return form;
}

TEST(Honorific, RiceBecomesJinjiWithTheVowelShapeOfItsParticle) {
  EXPECT_EQ(NounForm("밥을"_ks), S("진지를"_jaso));
  EXPECT_EQ(NounForm("밥이"_ks), S("진지가"_jaso));
  EXPECT_EQ(NounForm("밥과"_ks), S("진지와"_jaso));
  EXPECT_EQ(NounForm("밥으로"_ks), S("진지로"_jaso));
  EXPECT_EQ(NounForm("밥도"_ks), S("진지도"_jaso));
  EXPECT_EQ(NounForm("책을"_ks), "");
}

}  // namespace
}  // namespace apps_test
