// The dictionary compiler: real morphemes from source lines to the feature bytes the analyser reads, through
// the writer and the reader; and the codings it refuses.
#include <map>

#include "dic/dictionary.h"
#include "dic/features.h"
#include "dic_fixture.h"
#include "dic_source.h"

namespace {

using namespace dictest;

// Only base stems are written here, each as a form, a class and optional features. The variants
// that kFreeCodings also expects, such as 도오 and 도우 from 돕 or 사 from 살, have to come out of the
// compiler. 살, 보 and 마시 name no irregular class, yet their expected byte 10 is not zero, so the
// compiler also works from the shape of the stem.
const char* kFree = R"(# stems and nouns
학교      noun
책        noun
공부      noun takes=하다 derived=verb
먹        verb
가        verb irregular=거라
보        verb
주        verb
하        verb
돕        verb irregular=ㅂ bieup=both
춥        adjective irregular=ㅂ
듣        verb irregular=ㄷ
짓        verb irregular=ㅅ
살        verb
모르      verb
쓰        verb
파랗      adjective irregular=ㅎ
그렇      adjective irregular=ㅎ fused=ㅐ
이르      verb irregular=러
되        verb
마시      verb
있        existential
)";

// One line can yield several records: 은 with shapes=으 also gives ㄴ, and 어 with shapes=어 also gives
// 아, ㅏ, ㅓ, ㅕ, ㅐ and a form with no vowel of its own, as in 요 from 어요. The underscore in _ㅂ니다 is
// not part of the stored form, which is looked up as ㅂ니다.
const char* kBound = R"(에서는    particle
을        particle after=consonant
를        particle after=vowel
아        particle after=consonant
이        predicate-suffix type=이다
하        predicate-suffix type=하다
해        predicate-suffix type=하다 variant
다        ending attach=all noun-drop takes-honorific
습니다    ending after=consonant attach=verb,adjective,었,겠,있,없 takes-honorific
는        ending attach=시,verb,있,없 takes-honorific
은        ending shapes=으 attach=시,verb,adjective,이다,있 takes-honorific
_ㅂ니다   ending alt=without-으 attach=시,verb,adjective,이다 noun-drop takes-honorific
어        ending shapes=어 attach=시,었,겠,이다,있,없 takes-honorific
어요      ending shapes=어 attach=시,었,겠,이다,있,없 takes-honorific
었        prefinal shapes=어 kind=었 attach=이다,있,없 noun-drop takes-honorific
으셨      prefinal shapes=으 kind=었 attach=verb,adjective,이다,있,없 honorific noun-drop takes-honorific
어보      auxiliary shapes=어 type=ㅗ
기        nominal-ending kind=기 takes-honorific
)";

// The expected feature bytes 8 to 11 of one record, found by form and class together. Byte 8 packs
// the class into its low five bits, 0x20 for a final consonant, 0x40 for a final vowel and 0x80
// for a variant stem. So 책 is 0x21 and 학교 0x41, 살 with its final ㄹ has both bits (0x67), and the
// variant 도오 is 0x80 + 0x40 + 7 = 0xC7.
struct Coding {
  const HGByte* form;
  int pos;
  int b8, b9, b10, b11;
};

// Codings worked out by hand for these morphemes, as the analyser must read them.
const Coding kFreeCodings[] = {
    {"학교"_jaso, kPosNoun, 0x41, 0x00, 0x00, 0x00},
    {"책"_jaso, kPosNoun, 0x21, 0x00, 0x00, 0x00},
    {"공부"_jaso, kPosNoun, 0x41, 0x80, 0x00, 0x20},
    {"먹"_jaso, kPosVerb, 0x27, 0x00, 0x00, 0x40},
    {"가"_jaso, kPosVerb, 0x47, 0x00, 0x80, 0x20},
    {"보"_jaso, kPosVerb, 0x47, 0x08, 0xE0, 0x20},
    {"주"_jaso, kPosVerb, 0x47, 0x08, 0xE0, 0x40},
    {"하"_jaso, kPosVerb, 0x47, 0x00, 0xB0, 0x60},
    {"해"_jaso, kPosVerb, 0xC7, 0x00, 0xB0, 0x60},
    {"돕"_jaso, kPosVerb, 0x27, 0x00, 0x30, 0x20},
    {"도오"_jaso, kPosVerb, 0xC7, 0x00, 0x30, 0x20},
    {"도우"_jaso, kPosVerb, 0xC7, 0x00, 0x30, 0x40},
    {"추우"_jaso, kPosAdjective, 0xC8, 0x00, 0x30, 0x40},
    {"들"_jaso, kPosVerb, 0xE7, 0x00, 0x10, 0x40},
    {"지"_jaso, kPosVerb, 0xC7, 0x00, 0x40, 0x40},
    {"살"_jaso, kPosVerb, 0x67, 0x00, 0x20, 0x20},
    {"사"_jaso, kPosVerb, 0xC7, 0x00, 0x20, 0x20},
    {"몰\u1105"_jaso, kPosVerb, 0xA7, 0x00, 0x70, 0x20},
    {"\u110A"_jaso, kPosVerb, 0xA7, 0x00, 0xC0, 0x40},
    {"파라"_jaso, kPosAdjective, 0xC8, 0x02, 0x50, 0x00},
    {"파\u1105"_jaso, kPosAdjective, 0xA8, 0x04, 0x50, 0x00},
    {"그\u1105"_jaso, kPosAdjective, 0xA8, 0x04, 0x50, 0x00},
    {"그러"_jaso, kPosAdjective, 0xC8, 0x02, 0x50, 0x20},
    {"이르\u1105"_jaso, kPosVerb, 0xA7, 0x00, 0x60, 0x40},
    {"도"_jaso, kPosVerb, 0xC7, 0x0C, 0xE0, 0x40},
    {"마\u1109"_jaso, kPosVerb, 0xA7, 0x00, 0xD0, 0x40},
    {"있"_jaso, kPosExistential, 0x2B, 0x00, 0x00, 0x20},
};

// For bound forms the 0x20 and 0x40 bits of byte 8 say what may stand before: 을 has 0x2C, 를 0x4C,
// and 에서는, which follows either, 0x6C. Byte 10 of an ending is the set of its attachments, divided
// among the shapes. The line of 은 lists 시, verb, adjective, 이다 and 있; the shape 은 keeps verb,
// adjective and 있 (0x08 + 0x10 + 0x40 = 0x58), while ㄴ keeps 시, verb, adjective and 이다 (0x01 +
// 0x08 + 0x10 + 0x20 = 0x39).
const Coding kBoundCodings[] = {
    {"에서는"_jaso, kPosParticle, 0x6C, 0x00, 0x00, 0x00},    {"을"_jaso, kPosParticle, 0x2C, 0x00, 0x00, 0x00},
    {"를"_jaso, kPosParticle, 0x4C, 0x00, 0x00, 0x00},        {"이"_jaso, kPosPredicateSuffix, 0x51, 0x40, 0x00, 0x10},
    {"하"_jaso, kPosPredicateSuffix, 0x51, 0x10, 0x00, 0x10}, {"해"_jaso, kPosPredicateSuffix, 0xD1, 0x10, 0x00, 0x10},
    {"다"_jaso, kPosEnding, 0x6D, 0x80, 0xFF, 0x80},          {"습니다"_jaso, kPosEnding, 0x2D, 0x00, 0xDE, 0x00},
    {"는"_jaso, kPosEnding, 0x6D, 0x00, 0xC9, 0x00},          {"은"_jaso, kPosEnding, 0x2D, 0x06, 0x58, 0x20},
    {"ㄴ"_jaso, kPosEnding, 0x4D, 0x86, 0x39, 0x40},          {"ㅂ니다"_jaso, kPosEnding, 0x4D, 0x86, 0x39, 0xC0},
    {"아"_jaso, kPosEnding, 0x6D, 0x02, 0x00, 0x20},          {"어"_jaso, kPosEnding, 0x6D, 0x02, 0xE7, 0x40},
    {"ㅏ"_jaso, kPosEnding, 0xED, 0x02, 0x00, 0x20},          {"ㅏ요"_jaso, kPosEnding, 0xED, 0x02, 0x00, 0x20},
    {"ㅓ"_jaso, kPosEnding, 0xED, 0x02, 0x00, 0x40},          {"ㅕ"_jaso, kPosEnding, 0xED, 0x82, 0x00, 0x60},
    {"ㅐ"_jaso, kPosEnding, 0x8D, 0x08, 0x00, 0x00},          {"요"_jaso, kPosEnding, 0x6D, 0x04, 0x00, 0x00},
    {"았"_jaso, kPosPrefinal, 0x6E, 0x42, 0x00, 0x20},        {"었"_jaso, kPosPrefinal, 0x6E, 0x42, 0xE0, 0x40},
    {"였"_jaso, kPosPrefinal, 0x6E, 0x42, 0x00, 0xE0},        {"ㅆ"_jaso, kPosPrefinal, 0x6E, 0x44, 0x00, 0x00},
    {"ㅓㅆ"_jaso, kPosPrefinal, 0xEE, 0x42, 0x00, 0x40},      {"ㅐㅆ"_jaso, kPosPrefinal, 0x8E, 0x48, 0x00, 0x00},
    {"셨"_jaso, kPosPrefinal, 0x4E, 0x46, 0x38, 0xC0},        {"으셨"_jaso, kPosPrefinal, 0x2E, 0x46, 0xD8, 0x20},
    {"어보"_jaso, kPosAuxiliary, 0x6A, 0x72, 0x00, 0x52},     {"기"_jaso, kPosNominalEnding, 0x6F, 0x40, 0x00, 0x10},
};

// Takes a source through the compiler, the compact writer and the reader, so the codings are
// checked as they are read back and not as the compiler holds them. Compile errors are recorded
// without stopping; the caller must check the returned dictionary for null and free it.
HGDic* Build(const TempDir& dir, const char* name, const char* source, bool bound) {
  const kodic::CompiledMorphs compiled = kodic::CompileMorphSources({{name, source}}, bound);
  for (const auto& e : compiled.errors) ADD_FAILURE() << e.Text();
  return HGDicOpen(P(dir.Write(name, MorphFile(compiled.entries, kodic::RecordFormat::kCompact))));
}

// Homographs lie next to each other, so the search starts at the first record of the form and
// steps on until the class fits. For the ending 아 it has to pass the particle 아 first.
void ExpectCodings(HGDic* dic, const Coding* codings, size_t n) {
  for (size_t k = 0; k < n; ++k) {
    const Coding& c = codings[k];
    HGMorphRec* rec = HGDicFind(dic, c.form);
    while (rec != nullptr && HGStrCmp(rec->string, c.form) == 0 && HGMrecGetPos(rec) != c.pos) rec = HGMrecNext(rec);
    // The walk can also stop on the record of another form or at the end, hence the second
    // comparison of the string. A failure here leaves only this function, so the remaining codings
    // go unchecked but the caller still frees the dictionary.
    ASSERT_TRUE(rec != nullptr && HGStrCmp(rec->string, c.form) == 0) << "no record " << k;
    const int bytes[4] = {c.b8, c.b9, c.b10, c.b11};
    for (int b = 0; b < 4; ++b)
      EXPECT_EQ(HGMrecGetFeatureByte(rec, 8 + b), bytes[b]) << "record " << k << " byte " << 8 + b;
  }
}

TEST(Compiler, WorkedCodingsOfStems) {
  TempDir dir;
  HGDic* dic = Build(dir, "free.txt", kFree, false);
  ASSERT_NE(dic, nullptr);
  ExpectCodings(dic, kFreeCodings, std::size(kFreeCodings));
  HGDicFree(&dic);
}

TEST(Compiler, WorkedCodingsOfBoundMorphemes) {
  TempDir dir;
  HGDic* dic = Build(dir, "bound.txt", kBound, true);
  ASSERT_NE(dic, nullptr);
  ExpectCodings(dic, kBoundCodings, std::size(kBoundCodings));
  // 셨 has no line of its own: it is the shape of 으셨 without 으, and must inherit the honorific mark
  // from that line.
  HGMorphRec* seot = HGDicFind(dic, "셨"_jaso);
  ASSERT_NE(seot, nullptr);
  EXPECT_EQ(HGMrecGetFeatureByte(seot, 14), 1) << "holds 시";
  HGMorphRec* eobo = HGDicFind(dic, "어보"_jaso);
  ASSERT_NE(eobo, nullptr);
  EXPECT_EQ(HGMrecGetAuxB12Low(eobo), 2) << "the connective 어";
  // 아 is a particle by its own line and an ending as a shape of 어. The lookup returns the first
  // homograph, so this fixes their order.
  HGMorphRec* a = HGDicFind(dic, "아"_jaso);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(HGMrecGetPos(a), kPosParticle) << "particles come first among homographs";
  HGDicFree(&dic);
}

TEST(Compiler, AlternativesGiveEveryChain) {
  const kodic::CompiledMorphs compiled =
      kodic::CompileMorphSources({{"p.txt", "{에서|까지}{는|도}  particle\n"}}, true);
  ASSERT_TRUE(compiled.errors.empty());
  std::vector<Bytes> forms;
  for (const auto& e : compiled.entries) forms.push_back(e.string);
  // Two groups of two give four chains. The comparison covers the order too: the last group varies
  // fastest, so both chains of 에서 come before those of 까지.
  EXPECT_EQ(forms, (std::vector<Bytes>{B("에서는"_jaso), B("에서도"_jaso), B("까지는"_jaso), B("까지도"_jaso)}));
}

TEST(Compiler, RefusesWhatWouldFailSilently) {
  struct Case {
    const char* source;
    bool bound;
    const char* message;
  };
  const Case cases[] = {
      {"학교 noun\n학교 noun\n", false, "f.txt:2: a duplicate record"},
      {"… noun\n", false, "f.txt:1: a content morpheme needs a final sound"},
      {"드 verb irregular=ㄷ\n", false, "f.txt:1: no variant stem"},
      {"학교 thing\n", false, "f.txt:1: unknown class 'thing'"},
      {"학교 noun colour=blue\n", false, "f.txt:1: unknown feature 'colour=blue'"},
      {"\n\n먹 verb irregular=ㅋ\n", false, "f.txt:3: unknown irregular class"},
      {"서 ending shapes=어\n", true, "f.txt:1: shapes=어 needs a form that begins with 어"},
      {"다 ending attach=verb,뭐\n", true, "f.txt:1: unknown attachment '뭐'"},
      {"을 particle\n", false, "f.txt:1: a bound morpheme in the main dictionary"},
      {"학교\n", false, "f.txt:1: a line needs a form and a class"},
      {"{에서|까지 particle\n", true, "f.txt:1: a '{' without its '}'"},
  };
  for (const Case& c : cases) {
    const kodic::CompiledMorphs compiled = kodic::CompileMorphSources({{"f.txt", c.source}}, c.bound);
    ASSERT_FALSE(compiled.errors.empty()) << c.source;
    // rfind with position 0 can match only at the start, so this is a prefix test: the text may go
    // on after the expected message. Later errors are not looked at.
    EXPECT_EQ(compiled.errors[0].Text().rfind(c.message, 0), 0u) << compiled.errors[0].Text();
  }
}

// Feature bytes 14 and the info code of every record of one form, in order.
std::vector<std::pair<int, uint32_t>> UsageOf(const kodic::CompiledMorphs& compiled, const HGByte* form) {
  std::vector<std::pair<int, uint32_t>> out;
  for (const auto& e : compiled.entries) {
    // A record without an info code reports 0. Variant stems have strings of their own and must be
    // asked for separately.
    if (e.string == B(form)) out.emplace_back(e.Byte(14), e.hasSyn ? e.synCode : 0);
  }
  return out;
}

TEST(Compiler, AmendmentsAddFeaturesToTheRecordsOfAnotherSource) {
  // The amendments come first and name records of a later source, as the imported words are.
  const kodic::CompiledMorphs free = kodic::CompileMorphSources(
      {{"usage.txt", "+가르치 verb transitive code=2\n+앉 verb intransitive\n+닮 verb transitive intransitive\n"},
       {"words.txt", "가르치 verb\n앉 verb\n닮 verb\n먹 verb\n"}},
      false);
  for (const auto& e : free.errors) ADD_FAILURE() << e.Text();
  // An amendment that finds no record is listed in unmatched and not in errors, so both lists are
  // checked.
  EXPECT_TRUE(free.unmatched.empty());
  using Usage = std::vector<std::pair<int, uint32_t>>;
  // In byte 14, transitive is 128 and intransitive 64; a verb marked as both, like 닮 below, has
  // 128 + 64 = 192.
  EXPECT_EQ(UsageOf(free, "가르치"_jaso), (Usage{{128, 2}}));
  EXPECT_EQ(UsageOf(free, "가르\u110E"_jaso), (Usage{{128, 2}})) << "the variant stem too";
  EXPECT_EQ(UsageOf(free, "앉"_jaso), (Usage{{64, 0}}));
  EXPECT_EQ(UsageOf(free, "닮"_jaso), (Usage{{192, 0}}));
  EXPECT_EQ(UsageOf(free, "먹"_jaso), (Usage{{0, 0}}));

  // Every shape of an amended line, and each expanded chain on its own.
  const kodic::CompiledMorphs bound = kodic::CompileMorphSources(
      {{"p.txt", "으로{서|써} particle shapes=으\n"}, {"u.txt", "+으로서 particle code=101\n"}}, true);
  for (const auto& e : bound.errors) ADD_FAILURE() << e.Text();
  // Here the amendment follows the line it changes, so either order works. It names the full form
  // 으로서 and also reaches 로서, the shape without 으, but not 로써, which comes from the other
  // alternative of the same line.
  EXPECT_EQ(UsageOf(bound, "으로서"_jaso), (Usage{{0, 101}}));
  EXPECT_EQ(UsageOf(bound, "로서"_jaso), (Usage{{0, 101}}));
  EXPECT_EQ(UsageOf(bound, "로써"_jaso), (Usage{{0, 0}}));
}

TEST(Compiler, VerbsMadeWithJidaTakeNoObject) {
  const kodic::CompiledMorphs free = kodic::CompileMorphSources(
      {{"f.txt", "떨어지 verb\n추워지 verb\n가지 verb\n지 verb\n이루어지 verb transitive\n"}}, false);
  for (const auto& e : free.errors) ADD_FAILURE() << e.Text();
  // The mark is derived from the form: 지 after the connective 어, whether written out as in 떨어지 or
  // fused as in 추워지, gives intransitive, 64.
  EXPECT_EQ(UsageOf(free, "떨어지"_jaso)[0].first, 64);
  EXPECT_EQ(UsageOf(free, "추워지"_jaso)[0].first, 64);
  EXPECT_EQ(UsageOf(free, "가지"_jaso)[0].first, 0) << "a stem in 지 of its own";
  EXPECT_EQ(UsageOf(free, "지"_jaso)[0].first, 0);
  // The stated feature replaces the derived one; adding the two would give 192.
  EXPECT_EQ(UsageOf(free, "이루어지"_jaso)[0].first, 128) << "what the source says wins";
}

TEST(Compiler, RefusesAmendmentsThatDoNotFit) {
  struct Case {
    const char* source;
    const char* message;
  };
  // A code may not be set twice to different values, and the error stands at the amendment while
  // naming the earlier line. A feature must suit the class even when it arrives by amendment; the
  // prefix "amended:" tells that case from the same mistake on a plain line.
  const Case cases[] = {
      {"다 ending code=6\n+다 ending code=7\n", "f.txt:2: 'code' is set to another value by f.txt:1"},
      {"좋 adjective\n+좋 adjective transitive\n", "f.txt:2: amended: 'transitive' does not apply to adjective"},
      {"+좋 verb\n", "f.txt:1: an amendment needs features to add"},
      {"좋 adjective transitive\n", "f.txt:1: 'transitive' does not apply to adjective"},
  };
  for (const Case& c : cases) {
    const kodic::CompiledMorphs compiled = kodic::CompileMorphSources({{"f.txt", c.source}}, false);
    ASSERT_FALSE(compiled.errors.empty()) << c.source;
    EXPECT_EQ(compiled.errors[0].Text().rfind(c.message, 0), 0u) << compiled.errors[0].Text();
  }
  // A record that no source defines: the caller decides, once every source is read.
  const kodic::CompiledMorphs missing =
      kodic::CompileMorphSources({{"f.txt", "먹 verb\n\n+먹 adjective code=3\n"}}, false);
  // 먹 is defined, but as a verb: an amendment matches on form and class together, so this one for
  // an adjective stays unmatched without being an error.
  EXPECT_TRUE(missing.errors.empty());
  ASSERT_EQ(missing.unmatched.size(), 1u);
  EXPECT_EQ(missing.unmatched[0].Text().rfind("f.txt:3: no line defines the adjective '먹'", 0), 0u);
}

TEST(Compiler, SubstitutionsTakeTheirClassesFromTheDictionary) {
  const kodic::CompiledMorphs free =
      kodic::CompileMorphSources({{"f.txt", "메시지 noun\n돕 verb irregular=ㅂ\n"}}, false);
  // The second argument supplies the classes: each replacement is looked up among the compiled
  // records, since the substitution lines name no class themselves.
  const kodic::CompiledSubsts subst = kodic::CompileSubstSources(
      {{"s.txt", "메세지 메시지 use=spelling category=201\n돞 돕 use=spelling\n멧세지 멧시지 use=spelling\n"}},
      free.entries);
  ASSERT_EQ(subst.entries.size(), 2u);
  EXPECT_EQ(subst.entries[0].keyPos, kPosNoun);
  EXPECT_EQ(subst.entries[0].rule[3], 201u);
  // The irregular class of 돕 is carried over to the entry, although the substitution line does not
  // mention it.
  EXPECT_EQ(subst.entries[1].replacementClass, kIrregularBieup);
  ASSERT_EQ(subst.errors.size(), 1u);
  EXPECT_EQ(subst.errors[0].line, 3);
}

}  // namespace
