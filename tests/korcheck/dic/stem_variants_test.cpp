// Irregular stems: base to variant and back, and the records that have none.
#include "dic/stem_variants.h"
#include "base/support/memory.h"
#include "dic/features.h"
#include "dic_fixture.h"

namespace {

using namespace dictest;

// Checks that an irregular base stem and its variant can each be made from the other, and that
// unsuitable records give null. Stem builds a record whose part of speech, irregular class and
// variant flag steer the two conversions; Take turns a returned heap string into Bytes. The tests
// free what they create: records through HGMrecFree, converted strings through Take.
HGMorphRec* Stem(const Bytes& text, int pos, int irregular, bool variant = false) {
  HGMorphRec* r = HGMrecCreate();
  HGMrecSetString(r, text.c_str());
  HGMrecSetPos(r, pos);
  HGMrecSetIrregularClass(r, irregular);
  if (variant) HGMrecSetVariantStem(r, 1);
  return r;
}

// The bytes are copied before HGMemFree releases them. Null becomes empty Bytes, so a conversion
// that fails shows up as a failed comparison and not as a crash.
Bytes Take(HGByte* s) {
  Bytes b = s ? Bytes(s) : Bytes();
  HGMemFree(s);
  return b;
}

TEST(StemVariants, BaseToVariantAndBack) {
  struct Case {
    Bytes base;
    int irregular;
    int kind;
    Bytes variant;
    int other = 0;    // sub-code of the other-irregular class
    int harmony = 0;  // the record's own harmony
  };
  const Bytes kLoneRieul{0x87};
  const Case cases[] = {
      {B("듣"_jaso), kIrregularDigeut, 0, B("들"_jaso)},
      {B("살"_jaso), kIrregularRieul, 0, B("사"_jaso)},
      {B("돕"_jaso), kIrregularBieup, kHarmonyBright, B("도오"_jaso)},
      {B("춥"_jaso), kIrregularBieup, kHarmonyDark, B("추우"_jaso), 0, kHarmonyDark},
      {B("짓"_jaso), kIrregularSiot, 0, B("지"_jaso)},
      {B("이르"_jaso), kIrregularReo, 0, B("이르"_jaso) + kLoneRieul},
      {B("흐르"_jaso), kIrregularReu, 0, B("흘"_jaso) + kLoneRieul},
      {B("푸"_jaso), kIrregularU, 0, Bytes{0x93}},
      {B("하"_jaso), kIrregularYeo, 0, B("해"_jaso)},
      {B("쓰"_jaso), kIrregularEu, 0, Bytes{0x8C}},
      {B("마시"_jaso), kIrregularI, 0, B("마"_jaso) + Bytes{0x8B}},
      {B("놓"_jaso), kIrregularOther, 0, B("노"_jaso), kOtherNoh},
      {B("되"_jaso), kIrregularOther, 0, B("도"_jaso), kOtherOe},
  };
  for (const Case& c : cases) {
    HGMorphRec* base = Stem(c.base, kPosVerb, c.irregular);
    if (c.other) HGMrecSetOtherIrregularKind(base, c.other);
    if (c.harmony) HGMrecSetHarmony(base, c.harmony);
    EXPECT_EQ(HGMrecHasIrregularStem(base), 1);
    EXPECT_EQ(Take(HGMrecMakeIrregularStem(base, c.kind)), c.variant);
    HGMorphRec* variant = Stem(c.variant, kPosVerb, c.irregular, true);
    // The class alone does not fix the way back: 노 returns to 놓 and 도 to 되 under the same class,
    // so the variant needs the sub-code too. The harmony is not set on it, and 추우 still returns to
    // 춥.
    if (c.other) HGMrecSetOtherIrregularKind(variant, c.other);
    EXPECT_EQ(Take(HGMrecMakeBaseStem(variant)), c.base);
    EXPECT_EQ(HGMrecMakeIrregularStem(variant, c.kind), nullptr) << "a variant has no variant";
    EXPECT_EQ(HGMrecMakeBaseStem(base), nullptr) << "a base is no variant";
    HGMrecFree(&base);
    HGMrecFree(&variant);
  }
}

TEST(StemVariants, BieupAndHieutChoices) {
  HGMorphRec* dop = Stem(B("돕"_jaso), kPosVerb, kIrregularBieup);
  EXPECT_EQ(Take(HGMrecMakeIrregularStem(dop, kHarmonyDark)), B("도우"_jaso));
  // With no harmony on the record, the argument alone picked the vowel. Once the record says dark,
  // a bright request contradicts it and is refused with a message.
  HGMrecSetHarmony(dop, kHarmonyDark);
  std::string out = Console([&] { EXPECT_EQ(HGMrecMakeIrregularStem(dop, kHarmonyBright), nullptr); });
  EXPECT_NE(out.find(Ks("ㅂ변격에 모음조화 값을 잘못 지정하였습니다"_ks)), std::string::npos);
  // The record's own harmony does not fill in for a missing argument: it is still dark here, yet
  // kind 0 gives null.
  out = Console([&] { EXPECT_EQ(HGMrecMakeIrregularStem(dop, 0), nullptr); });
  EXPECT_NE(out.find(Ks("ㅂ변격에 모음조화 값이 없는 것이 있습니다."_ks)), std::string::npos);
  HGMrecFree(&dop);

  HGMorphRec* paran = Stem(B("파랗"_jaso), kPosAdjective, kIrregularHieut);
  // Kind 2 only drops the final consonant, kind 4 replaces the whole last syllable by one byte,
  // and kind 3 is refused.
  EXPECT_EQ(Take(HGMrecMakeIrregularStem(paran, 2)), B("파라"_jaso));
  EXPECT_EQ(Take(HGMrecMakeIrregularStem(paran, 4)), B("파"_jaso) + Bytes{0x87});
  out = Console([&] { EXPECT_EQ(HGMrecMakeIrregularStem(paran, 3), nullptr); });
  EXPECT_NE(out.find(Ks("ㅎ변격에 변이형 정보 지정이 잘못되었습니다"_ks)), std::string::npos);
  HGMrecFree(&paran);

  struct Case {
    Bytes variant;
    int cut;
    int vowel;
    Bytes base;
  };
  // After cut 4 the string no longer tells the lost vowel: the same byte 0x87 leads to 파랗 with
  // vowel 0 and to 누렇 with 32. Cut 2 kept the vowel, so 파라 only regains its final consonant.
  const Case cases[] = {
      {B("파"_jaso) + Bytes{0x87}, 4, 0, B("파랗"_jaso)},
      {B("누"_jaso) + Bytes{0x87}, 4, 32, B("누렇"_jaso)},
      {B("하"_jaso) + Bytes{0x8D}, 4, 64, B("하얗"_jaso)},
      {B("파라"_jaso), 2, 0, B("파랗"_jaso)},
  };
  for (const Case& c : cases) {
    HGMorphRec* v = Stem(c.variant, kPosAdjective, kIrregularHieut, true);
    HGMrecSetHieutVariant(v, c.cut);
    HGMrecSetHieutHarmony(v, c.vowel);
    EXPECT_EQ(Take(HGMrecMakeBaseStem(v)), c.base);
    HGMrecFree(&v);
  }
}

TEST(StemVariants, RecordsWithoutAVariant) {
  struct Case {
    int pos;
    int irregular;
    int other;
  };
  const Case cases[] = {{kPosVerb, kIrregularGeora, 0},
                        {kPosVerb, kIrregularNeora, 0},
                        {kPosVerb, kRegular, 0},
                        {kPosExistential, 0, 0},
                        {kPosNoun, 0, 0},
                        {kPosVerb, kIrregularOther, kOtherOU}};
  for (const Case& c : cases) {
    HGMorphRec* r = Stem(B("가"_jaso), c.pos, c.irregular);
    if (c.other) HGMrecSetOtherIrregularKind(r, c.other);
    EXPECT_EQ(HGMrecHasIrregularStem(r), 0);
    EXPECT_EQ(HGMrecMakeIrregularStem(r, kHarmonyBright), nullptr);
    // The flag is set so that the null below comes from the class or part of speech; an unflagged
    // record would give null anyway.
    HGMrecSetVariantStem(r, 1);
    EXPECT_EQ(HGMrecMakeBaseStem(r), nullptr);
    HGMrecFree(&r);
  }
  // Class and kind match the 듣 case that succeeds, so the null here is due to the string.
  HGMorphRec* tooShort = Stem(Bytes{0x85, 0xC8}, kPosVerb, kIrregularDigeut);
  EXPECT_EQ(HGMrecMakeIrregularStem(tooShort, 0), nullptr);
  HGMrecFree(&tooShort);
}

}  // namespace
