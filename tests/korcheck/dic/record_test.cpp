// The morpheme record: construction, strings, the feature accessors where their guards and value lists
// matter, compound parts and the counted list.
#include "base/support/memory.h"
#include "dic/features.h"
#include "dic/morph_record.h"
#include "dic_fixture.h"

namespace {

using namespace dictest;

// The tests build records straight from text, without a dictionary file, and check what the
// accessors return, refuse and leave alone. Rec makes a record from a text, gives it a word class
// and frees it at the end of the scope, so a test can stop at a failed assertion without leaking.
// The class matters to nearly every case, because it decides which feature fields apply. Setters
// return 1 when they accept a value and 0 when they refuse it.
struct Rec {
  explicit Rec(int pos, const HGByte* text = "가"_jaso) {
    r = HGMrecFromText(text);
    HGMrecSetPos(r, pos);
  }
  ~Rec() { HGMrecFree(&r); }
  // Owned by this object; tests pass it on but do not free it.
  HGMorphRec* r;
};

// A leading +, - or * states the final sound and is not stored. It wins over the text: +학교 is
// classed as ending in a consonant, with 5 bytes kept. Without a mark the last syllable decides. A
// mark with nothing after it gives no record, just like an empty text.
TEST(Record, FromTextTakesTheFinalSoundMark) {
  struct Case {
    const HGByte* text;
    int finalClass;
    int length;  // of the stored string; -1: no record
  };
  const Case cases[] = {
      {"+"_ks, 0, -1},
      {"+학교"_jaso, kFinalConsonant, 5},
      {"-책"_jaso, kFinalVowel, 3},
      {"*물"_jaso, kFinalRieul, 3},
      {"학교"_jaso, kFinalVowel, 5},
      {"책"_jaso, kFinalConsonant, 3},
      {""_ks, 0, -1},
  };
  for (const Case& c : cases) {
    HGMorphRec* r = HGMrecFromText(c.text);
    if (c.length < 0) {
      EXPECT_EQ(r, nullptr);
      continue;
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(HGStrLen(r->string), c.length);
    EXPECT_EQ(HGMrecGetFinalClass(r), c.finalClass);
    // The text says nothing about the word class, which stays 0 until it is set.
    EXPECT_EQ(HGMrecGetPos(r), 0);
    HGMrecFree(&r);
  }
}

TEST(Record, SetStringAcceptsItsOwnString) {
  Rec noun(kPosNoun, "학교"_jaso);
  // Source and destination are the same memory, so the old string must not be released before it
  // has been copied.
  ASSERT_EQ(HGMrecSetString(noun.r, noun.r->string), 1);
  EXPECT_EQ(Bytes(noun.r->string), B("학교"_jaso));
  // The empty string is refused, but the old string is gone all the same: after the 0 the record
  // has none.
  EXPECT_EQ(HGMrecSetString(noun.r, ""_ks), 0);
  EXPECT_EQ(noun.r->string, nullptr);
  EXPECT_EQ(HGMrecClone(noun.r), nullptr) << "a record without a string cannot be cloned";
}

TEST(Record, GuardsDecideWhatAByteMeans) {
  Rec adjective(kPosAdjective), noun(kPosNoun), ending(kPosEnding), aux(kPosAuxiliary);
  // The same byte in two classes: an irregular class for the adjective, nothing for the noun.
  HGMrecSetFeatureByte(adjective.r, 10, 0x35);
  HGMrecSetFeatureByte(noun.r, 10, 0x35);
  EXPECT_EQ(HGMrecGetIrregularClass(adjective.r), kIrregularBieup);
  EXPECT_EQ(HGMrecGetIrregularClass(noun.r), 0);
  HGMrecSetFeatureByte(adjective.r, 10, 0xF0);
  EXPECT_EQ(HGMrecIsIrregular(adjective.r), 0);

  // Set before the alternation kind on purpose: the byte alone means nothing for an ending until
  // the kind says harmony.
  HGMrecSetFeatureByte(ending.r, 11, 0x40);
  EXPECT_EQ(HGMrecGetHarmony(ending.r), 0) << "alternation kind 0";
  HGMrecSetAltKind(ending.r, kAltHarmony);
  EXPECT_EQ(HGMrecGetHarmony(ending.r), kHarmonyDark);

  // These failure values are mostly not zero and differ from getter to getter, so a caller cannot
  // treat the result as true or false without knowing that the field applies.
  EXPECT_EQ(HGMrecGetAuxFlagsHi(noun.r), 31) << "failure value of a field that does not apply";
  EXPECT_EQ(HGMrecGetAuxFlagsLo(noun.r), 243);
  EXPECT_EQ(HGMrecGetContentFlags(ending.r), 15);
  EXPECT_EQ(HGMrecGetHieutVariant(adjective.r), 249);
  EXPECT_EQ(HGMrecGetOtherIrregularKind(noun.r), -15);
  EXPECT_EQ(HGMrecGetExistB11(noun.r), -97);
  EXPECT_EQ(HGMrecGetHieutHarmony(noun.r), 159);
  EXPECT_EQ(HGMrecGetAuxType(noun.r), 0);

  EXPECT_EQ(HGMrecSetAuxType(aux.r, 48), 1);
  EXPECT_EQ(HGMrecGetAuxType(aux.r), 48) << "values read unshifted";
  EXPECT_EQ(HGMrecSetAuxType(aux.r, 176), 0) << "not in the list";
  EXPECT_EQ(HGMrecSetAuxType(aux.r, 8), 0) << "outside the field";
  // Both refusals above left the earlier value in place.
  EXPECT_EQ(HGMrecGetAuxType(aux.r), 48);
}

TEST(Record, SettersKeepTheRestOfTheByte) {
  Rec r(kPosVerb);
  HGMrecSetFinalClass(r.r, kFinalVowel);
  // The byte is now verb 7, 0x40 for the vowel ending and 0x80 for the variant stem: 0xC7.
  HGMrecSetFeatureByte(r.r, 8, HGMrecGetFeatureByte(r.r, 8) | kVariantStemBit);
  // The class has five bits and 0 is no class, so 0 and 32 are both refused, and neither changes
  // the byte.
  EXPECT_EQ(HGMrecSetPos(r.r, 0), 0);
  EXPECT_EQ(HGMrecSetPos(r.r, 32), 0);
  EXPECT_EQ(HGMrecGetFeatureByte(r.r, 8), 0xC7);
  EXPECT_EQ(HGMrecSetPos(r.r, kPosAdjective), 1);
  // Only the low five bits went from 7 to 8; the two high bits survive.
  EXPECT_EQ(HGMrecGetFeatureByte(r.r, 8), 0xC8);

  Rec noun(kPosNoun, "공부"_jaso);
  // Several flags can be given in one call; the last argument sets them with 1 and clears them
  // with 0.
  EXPECT_EQ(HGMrecSetContentFlags(noun.r, kTakesHada | kTakesDoeda, 1), 1);
  EXPECT_EQ(HGMrecSetContentFlags(noun.r, 0x01, 1), 0) << "outside the content flags";
  EXPECT_EQ(HGMrecTestContentFlag(noun.r, kTakesHada), 1);
  EXPECT_EQ(HGMrecTestContentFlag(noun.r, kTakesSeureopda), 0);
  EXPECT_EQ(HGMrecSetDerivedPos(noun.r, kPosVerb), 1);
  EXPECT_EQ(HGMrecGetDerivedPos(noun.r), kPosVerb);
  HGMrecSetFeatureByte(noun.r, 11, 0x60);
  EXPECT_EQ(HGMrecGetDerivedPos(noun.r), 0);
  // The flag goes first, so that the 0 below is owed to its absence and not to the value in byte
  // 11.
  HGMrecSetContentFlags(noun.r, kTakesHada, 0);
  HGMrecSetFeatureByte(noun.r, 11, 0x20);
  EXPECT_EQ(HGMrecGetDerivedPos(noun.r), 0) << "only with the flag for 하다";

  Rec adjective(kPosAdjective);
  EXPECT_EQ(HGMrecSetPredB14Hi(adjective.r, 128), 1);
  EXPECT_EQ(HGMrecGetPredB14Hi(adjective.r), 64);
  HGMrecSetFeatureByte(adjective.r, 14, 0);
  EXPECT_EQ(HGMrecGetPredB14Hi(adjective.r), 64);

  Rec ending(kPosEnding);
  EXPECT_EQ(HGMrecSetFinalCond(ending.r, kFinalVowel), 1);
  // Nobody set the kind here: setting the final condition does it as well.
  EXPECT_EQ(HGMrecGetAltKind(ending.r), kAltFinalCond);
  EXPECT_EQ(HGMrecSetEuB11Bit3(ending.r, 2), 1);
  EXPECT_EQ(HGMrecIsEuB11Bit3(ending.r), 0) << "only 1 sets";
  EXPECT_EQ(HGMrecSetEuB11Bit3(ending.r, 1), 1);
  EXPECT_EQ(HGMrecIsEuB11Bit3(ending.r), 1);
  EXPECT_EQ(HGMrecSetEndingAttach(ending.r, kAttachVerb | kAttachAdjective, 1), 1);
  EXPECT_EQ(HGMrecTestEndingAttach(ending.r, kAttachAdjective), 1);
  EXPECT_EQ(HGMrecTestEndingAttach(ending.r, kAttachCopula), 0);
}

TEST(Record, CompoundParts) {
  Rec noun(kPosNoun, "대학교생활"_jaso);
  // Parts are numbered 1 to 6 and a length is at most 63, so 0, 7 and 64 each break one limit.
  EXPECT_EQ(HGMrecSetCompoundPartLen(noun.r, 0, 3), 0);
  EXPECT_EQ(HGMrecSetCompoundPartLen(noun.r, 7, 3), 0);
  EXPECT_EQ(HGMrecSetCompoundPartLen(noun.r, 1, 64), 0);

  // The offset of a part is the sum of the lengths before it. For part 3 that is 40 + 30 = 70, too
  // large, and then 40 + 23 = 63, just allowed.
  HGMrecSetCompoundPartLen(noun.r, 1, 40);
  HGMrecSetCompoundPartLen(noun.r, 2, 30);
  EXPECT_EQ(HGMrecGetCompoundPartOffset(noun.r, 3), 0) << "70 passes 63";
  HGMrecSetCompoundPartLen(noun.r, 2, 23);
  EXPECT_EQ(HGMrecGetCompoundPartOffset(noun.r, 3), 63);

  struct Case {
    int lengths[6];
    int fixed;  // count after the fix; -1: the fix fails
  };
  // Lengths must follow one another without a gap: 4, 0, 6 cannot be counted, while 4, 6 gives 2.
  const Case cases[] = {{{4, 0, 6, 0, 0, 0}, -1}, {{4, 6, 0, 0, 0, 0}, 2}, {{4, 0, 0, 0, 0, 0}, 1}};
  for (const Case& c : cases) {
    // All six are written, so no length of the previous case is left behind.
    for (int part = 1; part <= 6; ++part) HGMrecSetCompoundPartLen(noun.r, part, c.lengths[part - 1]);
    // A wrong count to start from: a successful fix replaces it, and a failed one leaves the 5.
    HGMrecSetCompoundCount(noun.r, 5);
    EXPECT_EQ(HGMrecFixCompoundCount(noun.r), c.fixed >= 0 ? 1 : 0);
    EXPECT_EQ(HGMrecGetCompoundCount(noun.r), c.fixed >= 0 ? c.fixed : 5);
  }
  // Relies on the last case above, which leaves a count of 1. A compound has at least two parts,
  // or a count of 0 for none.
  EXPECT_EQ(HGMrecIsCompoundValid(noun.r), 0) << "a count of 1";

  // 대학교 + 생활.
  const int head = static_cast<int>("대학교"_jaso.size()), tail = static_cast<int>("생활"_jaso.size());
  for (int part = 1; part <= 6; ++part) HGMrecSetCompoundPartLen(noun.r, part, 0);
  HGMrecSetCompoundCount(noun.r, 0);
  EXPECT_EQ(HGMrecIsCompoundValid(noun.r), 1);
  HGMrecSetCompoundPartLen(noun.r, 1, head);
  HGMrecSetCompoundPartLen(noun.r, 2, tail);
  HGMrecSetCompoundCount(noun.r, 2);
  EXPECT_EQ(HGMrecIsCompoundValid(noun.r), 1);
  // Starts after the first part, at byte head. The result is a new string that the caller frees.
  HGByte* part = HGMrecPartString(noun.r, 2);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(Bytes(part), B("생활"_jaso));
  HGMemFree(part);
  HGByte* whole = HGMrecPartRange(noun.r, 1, 2);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(Bytes(whole), B("대학교생활"_jaso));
  HGMemFree(whole);
  // One byte more than the string has, so the part is refused rather than cut short.
  HGMrecSetCompoundPartLen(noun.r, 2, tail + 1);
  EXPECT_EQ(HGMrecPartString(noun.r, 2), nullptr) << "past the string";
}

TEST(Record, CompareOrdersHomographsByIdThenClass) {
  // All three carry the same text, so the order rests on id and class: c has the lower id, and a,
  // a noun, precedes the verb b at equal ids.
  Rec a(kPosNoun), b(kPosVerb), c(kPosNoun);
  HGMrecSetId(a.r, 3);
  HGMrecSetId(b.r, 3);
  HGMrecSetId(c.r, 2);
  EXPECT_LT(HGMrecCompare(c.r, a.r), 0);
  EXPECT_LT(HGMrecCompare(a.r, b.r), 0);
  EXPECT_EQ(HGMrecCompareString(a.r, b.r), 0);
}

TEST(Record, ListInsertLinksBothWays) {
  HGMrecList* list = HGMrecListCreate();
  HGMorphRec* recs[4];
  for (int i = 0; i < 4; ++i) {
    recs[i] = HGMrecCreate();
    HGMrecSetId(recs[i], i);
  }
  // Position -1 appends.
  for (int i : {0, 1, 2}) HGMrecListInsert(list, recs[i], -1);
  // Position 1 puts the record second, in front of the one that stood there.
  HGMrecListInsert(list, recs[3], 1);
  std::vector<int> forward, backward;
  for (HGMorphRec* r = list->first; r; r = r->next) forward.push_back(HGMrecGetId(r));
  // Walking back by prev checks the other half of the links, which a forward walk would not touch.
  for (HGMorphRec* r = list->last; r; r = r->prev) backward.push_back(HGMrecGetId(r));
  EXPECT_EQ(forward, (std::vector<int>{0, 3, 1, 2}));
  EXPECT_EQ(backward, (std::vector<int>{2, 1, 3, 0}));
  EXPECT_EQ(list->count, 4);
  // The list frees its records too, so the test frees none, and it clears the pointer.
  HGMrecListFree(&list);
  EXPECT_EQ(list, nullptr);
}

TEST(Record, CodeNames) {
  EXPECT_EQ(Ks(HGDicPosName(kPosNoun)), Ks("명사"_ks));
  EXPECT_EQ(HGDicPosCode("형용사"_ks), kPosAdjective);
  EXPECT_EQ(HGDicPosCode("없음"_ks), 0);
  EXPECT_EQ(Ks(HGDicIrregularName(kIrregularBieup)), Ks("ㅂ변격"_ks));
  EXPECT_EQ(HGDicPredSuffixCode("스럽다"_ks), kSuffixSeureopda);
  // The codes are not their indexes: index 5 holds 12. One past the end gives 0.
  EXPECT_EQ(HGDicLinkCodeAt(5), 12);
  EXPECT_EQ(HGDicLinkCodeAt(6), 0);
  Rec affix(kPosPredicateSuffix);
  HGMrecSetPredSuffixType(affix.r, kSuffixSeureopda);
  // The class of the word the suffix forms, not of the record itself, which is a predicate suffix.
  EXPECT_EQ(HGMrecPredSuffixPos(affix.r), kPosAdjective);
}

}  // namespace
