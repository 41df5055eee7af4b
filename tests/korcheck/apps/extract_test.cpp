// Index terms of real words and texts through the dictionaries of data/ko and the real analyser.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apps/extract/extract.h"
#include "apps/extract/word_terms.h"
#include "apps_fixture.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"

namespace apps_test {
namespace {

// A term as text, code, subcode, type and subtype.
struct T {
  std::string text;
  int pos, subcode, type, subtype;
  bool operator==(const T& o) const {
    return text == o.text && pos == o.pos && subcode == o.subcode && type == o.type && subtype == o.subtype;
  }
};

// GoogleTest finds this operator through the argument's namespace, so a failed comparison prints
// readable terms instead of raw jaso bytes.
std::ostream& operator<<(std::ostream& out, const T& t) {
  return out << Utf8(t.text) << " (" << t.pos << "," << t.subcode << "," << t.type << "," << t.subtype << ")";
}

// Copies the terms in list order, so the result outlives the list. A null list gives an empty
// vector.
std::vector<T> TermsOf(const HGPtTermList* list) {
  std::vector<T> terms;
  for (const HGPtTerm* t = list ? list->first : nullptr; t; t = t->next)
    terms.push_back({S(t->text), t->info.pos, t->info.subcode, t->info.type, t->info.subtype});
  return terms;
}

class Extractor {
 public:
  Extractor() : ctx_(HGPtOpen(HGAsBytes((Shared().dir() + "kspprof.ini").c_str()))), filter_(HGGmfCreate()) {
    // A constructor cannot hold a fatal assertion, so a failed open is reported here and the test
    // goes on.
    EXPECT_NE(ctx_, nullptr);
  }
  ~Extractor() {
    HGPtContextDestroy(&ctx_);
    HGGmfFree(&filter_);
  }
  HGPtContext* ctx() { return ctx_; }
  HGGmfOptions* filter() { return filter_; }

  std::vector<T> Terms(const HGByte* ks) {
    HGPtTermList* list = nullptr;
    const int count = HGPtAnalyseWord(ctx_, ks, filter_, &list);
    std::vector<T> terms = TermsOf(list);
    // The returned count must agree with the length of the linked list, whatever the word.
    EXPECT_EQ(count, static_cast<int>(terms.size()));
    HGPtTermListFree(&list);
    return terms;
  }

 private:
  HGPtContext* ctx_;
  HGGmfOptions* filter_;
};

TEST(Extract, CompoundNounsByTheCompoundOptions) {
  Extractor x;
  const HGByte* word = "정보검색기술을"_ks;
  // With the head option on, as it is at the start, only the first part of the compound is given.
  EXPECT_EQ(x.Terms(word), (std::vector<T>{{S("정보"_jaso), 1, 0, 1, 2}}));
  HGPtSetCompoundHead(x.ctx(), 0);
  // With the head option off the order is the whole (subtype 3), its three parts (subtype 2), then
  // the neighbouring pairs (subtype 4). The comparison is exact, so a change of order fails too.
  EXPECT_EQ(x.Terms(word), (std::vector<T>{{S("정보검색기술"_jaso), 1, 0, 1, 3},
                                           {S("정보"_jaso), 1, 0, 1, 2},
                                           {S("검색"_jaso), 1, 0, 1, 2},
                                           {S("기술"_jaso), 1, 0, 1, 2},
                                           {S("정보검색"_jaso), 1, 0, 1, 4},
                                           {S("검색기술"_jaso), 1, 0, 1, 4}}));
  // The options add up on the same extractor: with splitting off as well, only the whole compound
  // is left.
  HGPtSetCompound(x.ctx(), 0);
  EXPECT_EQ(x.Terms(word), (std::vector<T>{{S("정보검색기술"_jaso), 1, 0, 1, 3}}));
  HGPtSetPredicatesOnly(x.ctx(), 1);
  EXPECT_TRUE(x.Terms(word).empty());
}

TEST(Extract, BaseFormsOfPredicates) {
  Extractor x;
  struct Case {
    const HGByte* word;
    const HGByte* base;
    int subcode;
  };
  // Irregular stems and the mended ㅎ adjectives whose harmony leaves ㅏ and ㅓ open.
  const Case cases[] = {
      {"들었다"_ks, "듣다"_jaso, 16},      {"만든다"_ks, "만들다"_jaso, 32}, {"도왔다"_ks, "돕다"_jaso, 48},
      {"지었다"_ks, "짓다"_jaso, 64},      {"하얘서"_ks, "하얗다"_jaso, 80}, {"이르렀다"_ks, "이르다"_jaso, 96},
      {"불렀다"_ks, "부르다"_jaso, 112},   {"펐다"_ks, "푸다"_jaso, 160},    {"썼다"_ks, "쓰다"_jaso, 192},
      {"기다려"_ks, "기다리다"_jaso, 208}, {"파랬다"_ks, "파랗다"_jaso, 80}, {"그랬다"_ks, "그렇다"_jaso, 80},
      {"어때"_ks, "어떻다"_jaso, 80}};
  for (const Case& c : cases) {
    const auto terms = x.Terms(c.word);
    bool found = false;
    // A word may have other readings, so the base form only has to be among the terms. For 들었다 one
    // term must be 듣다 with subcode 16 and type 1; the pos is not compared.
    for (const T& t : terms) found = found || (t.text == S(c.base) && t.subcode == c.subcode && t.type == 1);
    EXPECT_TRUE(found) << Utf8(S(c.base)) << " missing; got " << ::testing::PrintToString(terms);
  }
}

TEST(Extract, DerivedPredicatesAndAuxiliaries) {
  Extractor x;
  // A noun with 하다 gives two terms, the noun itself and the derived predicate.
  EXPECT_EQ(x.Terms("공부했다"_ks), (std::vector<T>{{S("공부"_jaso), 1, 0, 1, 1}, {S("공부하다"_jaso), 17, 16, 1, 1}}));
  // The ending is attached without the 하 of the stem, and the base form has to put it back; no
  // separate noun term is expected here.
  EXPECT_EQ(x.Terms("깨끗지"_ks), (std::vector<T>{{S("깨끗하다"_jaso), 17, 16, 1, 1}}));
  // The main verb comes first, then the verb joined with its auxiliary as one base form.
  EXPECT_EQ(x.Terms("잡아주었다"_ks),
            (std::vector<T>{{S("잡다"_jaso), 7, 0, 1, 1}, {S("잡아주다"_jaso), 10, 112, 1, 1}}));
  // This drops only the noun 공부; the derived predicate stays.
  HGPtSetDerivedNoun(x.ctx(), 0);
  EXPECT_EQ(x.Terms("공부했다"_ks), (std::vector<T>{{S("공부하다"_jaso), 17, 16, 1, 1}}));
}

TEST(Extract, UnknownWordsAreGuessed) {
  Extractor x;
  // Type 2 marks the guesses: the word as written with subtype 1, then the word without its final
  // 은 with subtype 2.
  EXPECT_EQ(x.Terms("홍뚜식은"_ks), (std::vector<T>{{S("홍뚜식은"_jaso), 1, 0, 2, 1}, {S("홍뚜식"_jaso), 1, 0, 2, 2}}));
  // With the split on, the unsplit word is no longer given and only the shortened guess is left.
  HGPtSetInferenceSplit(x.ctx(), 1);
  EXPECT_EQ(x.Terms("홍뚜식은"_ks), (std::vector<T>{{S("홍뚜식"_jaso), 1, 0, 2, 2}}));
  HGPtSetInference(x.ctx(), 0);
  EXPECT_TRUE(x.Terms("홍뚜식은"_ks).empty());
}

TEST(Extract, HanjaAndHangulRunOfOneWord) {
  Extractor x;
  HGTocDoc* doc = HGPtExtract(x.ctx(), "大韓학교"_ks, x.filter(), 100);
  ASSERT_NE(doc, nullptr);
  HGTocAtm* hanja = HGTocDocFirstAtom(doc);
  ASSERT_NE(hanja, nullptr);
  HGTocAtm* hangul = HGTocDocNextAtom(hanja);
  ASSERT_NE(hangul, nullptr);
  EXPECT_EQ(HGTocAtmAbsOffset(hanja), 100);
  // The document starts at offset 100 and the two Hanja take two bytes each, so the Hangul begins
  // at 100 + 4 = 104.
  EXPECT_EQ(HGTocAtmAbsOffset(hangul), 104);
  // The Hanja text itself is kept in the jaso form of its characters.
  HGByte* hanjaJaso = HGJasoFromKs("大韓"_ks);
  // The Hanja atom gives its own text first and then its Hangul reading, both as guesses.
  EXPECT_EQ(TermsOf(HGPtAtomTerms(hanja)), (std::vector<T>{{S(hanjaJaso), 1, 0, 2, 1}, {S("대한"_jaso), 1, 0, 2, 1}}));
  EXPECT_EQ(TermsOf(HGPtAtomTerms(hangul)), (std::vector<T>{{S("학교"_jaso), 1, 0, 1, 1}}));
  HGByte* runJaso = HGJasoFromKs("大韓학교"_ks);
  // These terms belong to the whole word, not to one atom: the full mixed run, then 대한 as an
  // analysed part (type 1, subtype 2).
  EXPECT_EQ(TermsOf(HGPtWordTerms(hangul->word)),
            (std::vector<T>{{S(runJaso), 1, 0, 2, 1}, {S("대한"_jaso), 1, 0, 1, 2}}));
  HGMemFree(hanjaJaso);
  HGMemFree(runJaso);
  // The terms are released before the document that carries them, and the atom's pointer must then
  // read as null instead of dangling.
  EXPECT_EQ(HGPtFreeTerms(doc), 1);
  EXPECT_EQ(HGPtAtomTerms(hanja), nullptr);
  HGTocDocFree(&doc);
}

// Each occurrence of a word that the text repeats carries a list of its own, equal, analyses included, to the
// list of the word extracted alone.
TEST(Extract, RepeatedWordsGetTheirOwnEqualLists) {
  Extractor x;
  // With the head option off a compound gives six terms instead of one, so the lists compared
  // below are longer.
  HGPtSetCompoundHead(x.ctx(), 0);
  const HGByte* text =
      "정보검색기술을 공부했다. 홍길동은 도와주었다.\n홍길동은 정보검색기술을 공부했다, 공부했다!\n"
      "大韓민국 민국 하늘이 파랬다. 도와주었다 PC를 민국\n"_ks;
  HGTocDoc* doc = HGPtExtract(x.ctx(), text, x.filter(), 0);
  ASSERT_NE(doc, nullptr);
  // Turns an analysis into strings of number, guessed flag and text, so that two analyses held at
  // different addresses can be compared by content.
  const auto readings = [](const HGMaResultList* analysis) {
    std::vector<std::string> out;
    for (const HGMaResult* r = analysis ? analysis->head : nullptr; r; r = r->next) {
      HGByte* s = HGMaResultString(r);
      out.push_back(std::to_string(r->number) + ":" + std::to_string(r->guessed) + ":" + (s ? S(s) : ""));
      HGMemFree(s);
    }
    return out;
  };
  std::vector<const HGPtTermList*> lists;
  int hangul = 0;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    // The class is in the low 16 bits; the atoms of other classes, such as Hanja and Latin
    // letters, are passed over.
    if ((a->classWord & 0xFFFF) != HCCT_HNG) continue;
    ++hangul;
    HGPtTermList* alone = nullptr;
    HGPtAnalyseWord(x.ctx(), a->text, x.filter(), &alone);
    const HGPtTermList* got = HGPtAtomTerms(a);
    EXPECT_EQ(TermsOf(got), TermsOf(alone)) << Utf8(S(a->text));
    EXPECT_EQ(readings(got ? got->analysis : nullptr), readings(alone ? alone->analysis : nullptr));
    std::vector<int> numbers, aloneNumbers;
    // Each term carries the number of an analysis, which must match as well, although TermsOf
    // leaves it out.
    for (const HGPtTerm* t = got ? got->first : nullptr; t; t = t->next) numbers.push_back(t->analysis);
    for (const HGPtTerm* t = alone ? alone->first : nullptr; t; t = t->next) aloneNumbers.push_back(t->analysis);
    EXPECT_EQ(numbers, aloneNumbers);
    // Null lists are left out, since two of them would look like one shared list in the comparison
    // below.
    if (got) lists.push_back(got);
    HGPtTermListFree(&alone);
  }
  // Guards against a loop that checks nothing. The lines hold 4, 4 and 7 Hangul atoms; in the
  // last, 민국 after the Hanja and 를 after PC count as atoms of their own.
  EXPECT_EQ(hangul, 15);
  for (std::size_t i = 0; i < lists.size(); ++i)
    for (std::size_t j = i + 1; j < lists.size(); ++j) EXPECT_NE(lists[i], lists[j]);
  // Each list is freed once: a shared one would be freed twice here.
  EXPECT_EQ(HGPtFreeTerms(doc), 1);
  HGTocDocFree(&doc);
}

TEST(Extract, OptionsAreGatedAndPushed) {
  Extractor x;
  HGPtContext* ctx = x.ctx();
  HGPtSetPredicatesOnly(ctx, 1);
  // While only predicates are wanted, the getters of these noun and guessing options read 0.
  for (auto get : {HGPtGetCompound, HGPtGetInference, HGPtGetNoNounEnding, HGPtGetPrefix, HGPtGetCompoundHead,
                   HGPtGetSuffixNounParts, HGPtGetPrefixParts, HGPtGetInferenceSplit})
    EXPECT_EQ(get(ctx), 0);
  HGPtSetPredicatesOnly(ctx, 0);
  // The mode hides the stored values and does not clear them: they read 1 again once it is off.
  EXPECT_EQ(HGPtGetCompound(ctx), 1);
  EXPECT_EQ(HGPtGetCompoundHead(ctx), 1);
  HGPtSetInference(ctx, 2);  // on for the extractor, off for the analyser
  EXPECT_EQ(HGPtGetInference(ctx), 2);
  EXPECT_EQ(HGMaOptGetGuess(&ctx->analyser.options), 0);
  // The value 0 is accepted and reads back as 1, while 4 is refused and leaves the setting as it
  // was.
  EXPECT_EQ(HGPtSetCharCode(ctx, 0), 1);
  EXPECT_EQ(HGPtGetCharCode(ctx), 1);
  EXPECT_EQ(HGPtSetCharCode(ctx, 4), 0);
  EXPECT_EQ(HGPtGetCharCode(ctx), 1);
  HGGmfOptions* f = x.filter();
  EXPECT_EQ(HGGmfGetB14Type96(f), 0);
  HGGmfSetB14Type96(f, 1);
  // The value just set stays hidden until accept-all is turned off.
  EXPECT_EQ(HGGmfGetB14Type96(f), 0);
  HGGmfSetAcceptAll(f, 0);
  EXPECT_EQ(HGGmfGetB14Type96(f), 1);
  EXPECT_EQ(HGGmfGetB14TypeGroupB(f), 1);
}

TEST(Extract, MissingStopListRefusesTheProfile) {
  const std::string profile = Shared().dir() + "stop.ini";
  // The files go into the shared engine's own folder and are removed with it. Nothing here creates
  // none.txt, so opening must fail and not go on without the list.
  std::ofstream(profile) << "[DICMAN]\nPATH=" << Shared().dir() << "\nFREE=free.dic\nBND=bnd.dic\nPRESTOP=none.txt\n";
  EXPECT_EQ(HGPtOpen(HGAsBytes(profile.c_str())), nullptr);
  std::ofstream(Shared().dir() + "stop.txt") << "그리고\n";
  // Opening the same path again truncates it, so the PRESTOP line is gone and only the second list
  // is named.
  std::ofstream(profile) << "[DICMAN]\nPATH=" << Shared().dir() << "\nFREE=free.dic\nBND=bnd.dic\nPOSTSTOP=stop.txt\n";
  HGPtContext* ctx = HGPtOpen(HGAsBytes(profile.c_str()));
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(HGPtHasPreStop(ctx), 0);
  EXPECT_EQ(HGPtHasPostStop(ctx), 1);
  HGPtContextDestroy(&ctx);
}

TEST(Terms, ListOperations) {
  HGPtTermList* list = HGPtTermListCreate();
  const HGByte* const texts[] = {"ab"_jaso, "a"_jaso, "cd"_jaso, "abc"_jaso};
  for (const HGByte* text : texts) {
    HGPtTerm* t = HGPtTermFromJaso(text);
    ASSERT_EQ(HGPtTermListInsertByLength(list, t), 1);
  }
  std::vector<std::string> order;
  for (HGPtTerm* t = list->first; t; t = t->next) order.push_back(S(t->text));
  // The shortest come first, and equal lengths keep their order of insertion: ab went in before cd
  // and stays before it.
  EXPECT_EQ(order, (std::vector<std::string>{"a", "ab", "cd", "abc"}));
  HGPtTerm* stranger = HGPtTermFromJaso("zz"_jaso);
  // A term outside the list is refused and nothing is removed.
  EXPECT_EQ(HGPtTermListKeepOnly(list, stranger), 0);
  EXPECT_EQ(list->count, 4);
  // Positions count from zero, so 2 is cd in a, ab, cd, abc.
  EXPECT_EQ(HGPtTermListKeepOnly(list, HGPtTermListAt(list, 2)), 1);
  ASSERT_EQ(list->count, 1);
  EXPECT_EQ(S(list->first->text), "cd");
  // With one term left the call returns 1 even for a term that is not in the list.
  EXPECT_EQ(HGPtTermListKeepOnly(list, stranger), 1);
  HGPtTerm* only = list->first;
  EXPECT_EQ(HGPtTermListRemove(list, &only), 1);
  EXPECT_EQ(list->count, 0);
  EXPECT_EQ(list->first, nullptr);
  EXPECT_EQ(list->last, nullptr);
  // This term never joined the list, so freeing the list does not cover it.
  HGPtTermFree(&stranger);
  HGPtTermListFree(&list);

  HGPtTermInfo info;
  HGPtTermInfoInit(&info);
  HGPtTermInfoSetType(&info, 2);
  // The type decides which subtypes are allowed, so it is set first: type 2 refuses 4, which type
  // 1 uses for pairs in a compound.
  EXPECT_EQ(HGPtTermInfoSetSubtype(&info, 4), 0);
  HGByte name[64];
  HGPtTermInfoSetType(&info, 1);
  HGPtTermInfoSetSubtype(&info, 3);
  EXPECT_EQ(HGPtKindName(&info, name), 1);
  // The name is in the KS encoding, not in jaso like the term texts.
  EXPECT_EQ(S(name), S("분석어-복합-단어"_ks));
}

}  // namespace
}  // namespace apps_test
