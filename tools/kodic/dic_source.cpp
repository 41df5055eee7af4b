/*
 * Compiles the text sources of the morpheme dictionaries and of the substitution table into binary
 * entries. Text is split into lines of a form, a class and features; ExpandForm multiplies out the
 * alternatives of a form, FormToJaso encodes it, and Compiler::Compile turns one line into
 * records, adding variant stems and ending shapes. CompileMorphSources walks the sources twice,
 * first for the amendment lines that start with '+', then for the lines they change.
 * CompileSubstSources takes finished entries to look up the replacements. Problems are collected
 * as SourceError values, so one run can report many.
 */
#include "dic_source.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "dic/features.h"
#include "dic/morph_record.h"
#include "dic/stem_variants.h"

namespace kodic {
namespace {

// ---- Text ----

bool IsVowel(unsigned char b) {
  // The value of a jaso byte alone tells its kind: vowels lie in 0xA0 to 0xBF, finals in 0xC0 to
  // 0xDF. That lets Last and DefaultIrregular read a stem from its end without decoding it from
  // the start.
  return b >= 0xA0 && b < 0xC0;
}
bool IsFinal(unsigned char b) {
  return b >= 0xC0 && b < 0xE0;
}

// The next UTF-8 character of s at i, as its bytes.
std::string NextChar(const std::string& s, size_t& i) {
  const unsigned char b = static_cast<unsigned char>(s[i]);
  // The lead byte gives the length: 0xED, the first byte of 학, gives 3. Near the end of s the
  // substring may be shorter while i still moves by n, so callers must loop on i < size and not on
  // equality.
  const size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  std::string c = s.substr(i, n);
  i += n;
  return c;
}

// Rebuilds the code point from the three bytes: ㄱ is E3 84 B1, which gives 0x3000 | 0x100 | 0x31 =
// 0x3131, the lower end of the range. 0x314E is ㅎ; the vowels come after it and are left out.
bool IsCompatConsonant(const std::string& c) {
  if (c.size() != 3) return false;
  const unsigned u = (unsigned(c[0] & 0x0F) << 12) | (unsigned(c[1] & 0x3F) << 6) | unsigned(c[2] & 0x3F);
  return u >= 0x3131 && u <= 0x314E;
}

// Turns the exception by which EncodeJaso refuses a character into an error text. The bytes are
// appended, so FormToJaso can call this for one character after another on the same string; on
// failure that string is unchanged.
bool EncodeChar(const std::string& c, Bytes* out, std::string* error) {
  try {
    unsigned char buf[16];
    const size_t n = hg_literals::EncodeJaso(c.data(), c.size(), buf);
    out->append(buf, n);
    return true;
  } catch (const char*) {
    *error = "'" + c + "' has no jaso form";
    return false;
  }
}

// ---- Named values ----

const std::map<std::string, int> kClasses = {
    {"noun", kPosNoun},
    {"dependent-noun", kPosDependentNoun},
    {"pronoun", kPosPronoun},
    {"numeral", kPosNumeral},
    {"determiner", kPosDeterminer},
    {"adverb", kPosAdverb},
    {"verb", kPosVerb},
    {"adjective", kPosAdjective},
    {"interjection", kPosInterjection},
    {"auxiliary", kPosAuxiliary},
    {"existential", kPosExistential},
    {"particle", kPosParticle},
    {"ending", kPosEnding},
    {"prefinal", kPosPrefinal},
    {"nominal-ending", kPosNominalEnding},
    {"nominal-suffix", kPosNominalSuffix},
    {"predicate-suffix", kPosPredicateSuffix},
    {"adverbial-suffix", kPosAdverbialSuffix},
    {"suffix-noun", kPosSuffixNoun},
    {"prefix", kPosPrefix},
    {"word", kPosWord},
    {"special", kPosSpecial},
};

const std::map<std::string, int> kIrregulars = {
    {"규칙", kRegular},        {"ㄷ", kIrregularDigeut},  {"ㄹ", kIrregularRieul},   {"ㅂ", kIrregularBieup},
    {"ㅅ", kIrregularSiot},    {"ㅎ", kIrregularHieut},   {"러", kIrregularReo},     {"르", kIrregularReu},
    {"거라", kIrregularGeora}, {"너라", kIrregularNeora}, {"우", kIrregularU},       {"여", kIrregularYeo},
    {"으", kIrregularEu},      {"이", kIrregularI},       {"기타", kIrregularOther},
};

const std::map<std::string, int> kOtherKinds = {
    {"아니", kOtherCopulaLike}, {"ㅏ", kOtherSwallowsA}, {"ㅐ", kOtherSwallowsAe},
    {"ㅗ", kOtherOU},           {"놓", kOtherNoh},       {"되", kOtherOe},
};

const std::map<std::string, int> kAfter = {
    {"none", kFinalNone}, {"consonant", kFinalConsonant}, {"vowel", kFinalVowel},
    {"any", kFinalAny},   {"rieul", kFinalRieul},
};

const std::map<std::string, int> kHarmonies = {
    {"none", kHarmonyNone}, {"bright", kHarmonyBright}, {"dark", kHarmonyDark}, {"yeo", kHarmonyYeo}};

const std::map<std::string, int> kAttach = {
    {"시", kAttachAfterSi},
    {"었", kAttachAfterPast},
    {"겠", kAttachAfterFuture},
    {"verb", kAttachVerb},
    {"adjective", kAttachAdjective},
    {"이다", kAttachCopula},
    {"있", kAttachIss},
    {"없", kAttachEops},
    {"all", 0xFF},
};
// 시 and the copula end in a vowel, the other four here in a consonant. Compile uses the two masks
// to split the attachments of a 으 pair: the shape with 으 loses the vowel group, the shape without
// it the consonant group. Verb and adjective are in neither mask and stay on both shapes.
constexpr int kAfterConsonantFlags = kAttachAfterPast | kAttachAfterFuture | kAttachIss | kAttachEops;
constexpr int kAfterVowelFlags = kAttachAfterSi | kAttachCopula;

const std::map<std::string, int> kContentFlags = {{"하다", kTakesHada},
                                                  {"되다", kTakesDoeda},
                                                  {"스럽다", kTakesSeureopda},
                                                  {"대다", kTakesDaeda},
                                                  {"거리다", kTakesDaeda}};

const std::map<std::string, int> kPronounKinds = {{"나", 0}, {"너", 2}, {"누구", 4}, {"저", 6}};
const std::map<std::string, int> kPrefinalKinds = {
    {"시", kPrefinalHonorific}, {"ㅅ", kPrefinalSiot}, {"었", kPrefinalPast}, {"겠", kPrefinalFuture}};
const std::map<std::string, int> kNominalKinds = {{"ㅁ", kNominalMieum}, {"음", kNominalEum}, {"기", kNominalGi}};
const std::map<std::string, int> kPredSuffixTypes = {
    {"하다", kSuffixHada},  {"되다", kSuffixDoeda},    {"스럽다", kSuffixSeureopda}, {"이다", kSuffixIda},
    {"답다", kSuffixDapda}, {"시키다", kSuffixSikida}, {"대다", kSuffixDaeda},       {"거리다", kSuffixGeorida},
    {"있다", kSuffixItda},  {"없다", kSuffixEopda},    {"당하다", kSuffixDanghada},  {"만하다", kSuffixManhada},
    {"받다", kSuffixBatda},
};
const std::map<std::string, int> kAuxTypes = {
    {"regular", kAuxRegular},
    {"하", kAuxHa},
    {"해", kAuxHae},
    {"ㅣ-variant", kAuxIVariant},
    {"ㄹ-variant", kAuxRieulVariant},
    {"ㅏ", kAuxSwallowsA},
    {"ㅐ", kAuxSwallowsAe},
    {"ㅗ", kAuxOU},
    {"있", kAuxIss},
    {"closed", kAuxClosed},
    {"ㄹ", kAuxRieulBase},
};
const std::map<std::string, int> kNomSuffixTypes = {
    {"쯤", 16},
    {"님", 32},
    {"끼리", 48},
    {"들", 64},
    {"적", 80},
    {"화", 96},
    {"율", 112},
    {"noun-only", 128},
    {"numeral", 144},
    {"before-copula", 160},
    {"two-syllables", 176},
};
const std::map<std::string, int> kAdvSuffixTypes = {{"any-noun", 16}, {"스레", 32}};
const std::map<std::string, int> kEndingTypes = {{"takes-copula", kEndingTakesCopula}, {"wants-느", kEndingWantsNeu}};
const std::map<std::string, int> kUseTypes = {
    {"spelling", 1}, {"agreement", 2}, {"harmony", 3}, {"으-harmony", 4}, {"refined", 5}};

// Flags without a value: the byte and bits they set, and the classes they are for (empty: any).
struct FlagFeature {
  int byte;
  int bits;
  std::set<int> classes;
};
const std::map<std::string, FlagFeature> kFlags = {
    {"nonstandard", {9, 0x01, {}}},
    {"after-adverb", {9, kParticleAfterAdverb, {kPosParticle}}},
    {"write-apart", {9, kParticleWriteApart, {kPosParticle}}},
    {"free-word", {9, kParticleAlsoFreeWord, {kPosParticle}}},
    {"strict-suffix", {9, 0x04, {kPosSuffixNoun}}},
    {"no-compound-tail", {12, 0x01, {kPosNoun}}},
    {"no-compound-head", {12, 0x02, {kPosNoun}}},
    {"adnominal", {11, 0x01, {kPosEnding}}},
    {"honorific", {14, 0x01, {kPosEnding, kPosPrefinal}}},
    {"honorific-stem", {15, kHonorificStem, {}}},
    // What the object rules of the style check read: a verb that takes one object, or none; both flags
    // together mark a verb that is used either way, which the rules pass over.
    {"transitive", {14, 0x80, {kPosVerb}}},
    {"intransitive", {14, 0x40, {kPosVerb}}},
    {"takes-honorific", {17, 0x01, {kPosEnding, kPosPrefinal, kPosNominalEnding}}},
};

// ---- One source line ----

struct Line {
  std::string file;
  int number = 0;
  std::string form;
  // Holds the class in a morpheme line but the replacement form in a substitution line, since
  // ParseLine fills it from the second field in both cases.
  std::string cls;
  std::vector<std::pair<std::string, std::string>> features;
};

class Compiler {
 public:
  explicit Compiler(std::vector<SourceError>* errors) : errors_(*errors) {}

  // Records the problem and returns false, so a caller can return the result of Error directly. In
  // Compile the comma operator discards that false and returns the records made so far.
  bool Error(const Line& l, const std::string& message) {
    errors_.push_back({l.file, l.number, message});
    return false;
  }

  template <class Map>
  bool Lookup(const Line& l, const Map& map, const std::string& name, const std::string& what, int* value) {
    const auto it = map.find(name);
    if (it == map.end()) return Error(l, "unknown " + what + " '" + name + "'");
    *value = it->second;
    return true;
  }

  // Every value of a comma list ORed together.
  template <class Map>
  bool LookupList(const Line& l, const Map& map, const std::string& list, const std::string& what, int* value) {
    *value = 0;
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
      int v = 0;
      if (!Lookup(l, map, item, what, &v)) return false;
      *value |= v;
    }
    return true;
  }

  bool Number(const Line& l, const std::string& text, int low, int high, int* value) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The empty text needs its own test, because strtol then stops at the terminator and returns
    // 0. "12a" fails on the character left over, and a number too large for long comes back as
    // LONG_MAX, above the limits used here.
    if (text.empty() || *end != 0 || v < low || v > high) {
      return Error(l, "'" + text + "' is not a number from " + std::to_string(low) + " to " + std::to_string(high));
    }
    *value = static_cast<int>(v);
    return true;
  }

  std::vector<MorphEntry> Compile(const Line& l);

 private:
  std::vector<SourceError>& errors_;
};

// A scratch record through which the engine's own setters fill the feature bytes.
struct Scratch {
  Scratch() { rec = HGMrecCreate(); }
  ~Scratch() { HGMrecFree(&rec); }
  // rec is owned, so a member-wise copy would free one record twice. The copy gets a record of its
  // own; Compile relies on this to derive variants and shapes from base without changing it.
  Scratch(const Scratch& o) : Scratch() {
    rec->core = o.rec->core;
    HGMrecSetString(rec, o.rec->string);
  }
  Scratch& operator=(const Scratch&) = delete;
  void SetText(const Bytes& s) { HGMrecSetString(rec, s.c_str()); }
  Bytes Text() const { return rec->string ? Bytes(rec->string) : Bytes(); }
  // Feature bytes are numbered from 8, so Byte(9) is feature[1]; k must not be below 8.
  unsigned char& Byte(int k) { return rec->core.feature[k - 8]; }
  MorphEntry Entry() const {
    MorphEntry e;
    e.string = Text();
    std::copy(std::begin(rec->core.feature), std::end(rec->core.feature), e.feature.begin());
    return e;
  }
  HGMorphRec* rec;
};

// The vowel of the last syllable of a jaso string (the last vowel byte, or the pair of a compound vowel).
struct LastSyllable {
  Bytes vowel;              // empty when the string holds no vowel
  bool vowelFinal = false;  // the string ends in the vowel
  // Start of the vowel, so that a second call to Last with this as its end finds the syllable
  // before.
  size_t vowelAt = 0;
};

LastSyllable Last(const Bytes& s, size_t end) {
  LastSyllable last;
  // Walks back from end to the last vowel byte. For a stem ending in ㅚ, stored as AD BD, k stops
  // behind BD and start moves back to AD, so vowel holds both bytes. vowelFinal is true when
  // nothing was skipped on the way.
  size_t k = end;
  while (k > 0 && !IsVowel(s[k - 1])) --k;
  if (k == 0) return last;
  size_t start = k - 1;
  if (start > 0 && IsVowel(s[start - 1])) --start;
  last.vowel = s.substr(start, k - start);
  last.vowelFinal = k == end;
  last.vowelAt = start;
  return last;
}

const Bytes kA = Bytes{0xA3}, kEo = Bytes{0xA7}, kYa = Bytes{0xA5}, kYeo = Bytes{0xAB}, kO = Bytes{0xAD},
            kU = Bytes{0xB4}, kEu = Bytes{0xBB}, kI = Bytes{0xBD}, kAe = Bytes{0xA4}, kE = Bytes{0xAA},
            kOe = Bytes{0xAD, 0xBD}, kWa = Bytes{0xAD, 0xA3};

int HarmonyOfVowel(const Bytes& v) {
  if (v.empty()) return kHarmonyDark;
  return v[0] == 0xA3 || v[0] == 0xA5 || v[0] == 0xAD || v[0] == 0xB3 ? kHarmonyBright : kHarmonyDark;
}

// Whether a stem of two syllables or more ends in one of the one-syllable ㅡ verbs (본뜨, 손쓰, 싹트): such
// a compound conjugates as that verb does, with 어 (본떠, 손써), whatever vowel stands before it.
bool EndsInEuVerb(const Bytes& s) {
  static const Bytes kEuVerbs[] = {Bytes("뜨"_jaso), Bytes("쓰"_jaso), Bytes("끄"_jaso), Bytes("크"_jaso),
                                   Bytes("트"_jaso)};
  for (const Bytes& v : kEuVerbs) {
    // The stem must be longer than the verb: 쓰 itself is left to the general rule in StemHarmony,
    // which ends at dark because no vowel stands before the ㅡ.
    if (s.size() > v.size() && s.compare(s.size() - v.size(), v.size(), v) == 0) return true;
  }
  return false;
}

// The harmony of a stem: its last vowel, or for ㅡ-final stems of the 르 and 으 classes the vowel before.
int StemHarmony(const Bytes& s, int irregular) {
  LastSyllable last = Last(s, s.size());
  // This has to come before the general ㅡ rule: for 본뜨 that rule would take the ㅗ of 본 and answer
  // bright.
  if (irregular == kIrregularEu && EndsInEuVerb(s)) return kHarmonyDark;
  if ((irregular == kIrregularReu || irregular == kIrregularEu || irregular == kIrregularReo) && last.vowel == kEu) {
    // 고르 of the 르 class ends in ㅡ, so the search resumes before it, finds ㅗ and gives bright (골라).
    const LastSyllable before = Last(s, last.vowelAt);
    return before.vowel.empty() ? kHarmonyDark : HarmonyOfVowel(before.vowel);
  }
  if (irregular == kIrregularYeo) return kHarmonyYeo;
  return HarmonyOfVowel(last.vowel);
}

// The irregular class a stem's ending decides, or -1 when the source must say.
void DefaultIrregular(const Bytes& s, int* irregular, int* other) {
  *other = 0;
  const LastSyllable last = Last(s, s.size());
  const unsigned char end = s.back();
  // Of the consonant finals ㄹ alone fixes the class. For others the spelling does not tell, as 묻
  // is regular or irregular by meaning, so the stem counts as regular unless the line says
  // irregular=...
  if (IsFinal(end)) {
    *irregular = end == 0xC9 ? kIrregularRieul : kRegular;
    return;
  }
  if (!last.vowelFinal) {
    *irregular = kRegular;
    return;
  }
  const Bytes& v = last.vowel;
  // This test must stay ahead of the next one, which would put 하 among the stems that swallow ㅏ.
  if (v == kA && s.size() >= 2 && s[s.size() - 2] == 0x94) {
    *irregular = kIrregularYeo;  // every stem stored with 하
  } else if (v == kA || v == kEo || v == kYeo) {
    *irregular = kIrregularOther, *other = kOtherSwallowsA;
  } else if (v == kAe || v == kE) {
    *irregular = kIrregularOther, *other = kOtherSwallowsAe;
  } else if (v == kO || v == kU) {
    *irregular = kIrregularOther, *other = kOtherOU;
  } else if (v == kOe) {
    *irregular = kIrregularOther, *other = kOtherOe;
  } else if (v == kEu) {
    *irregular = s.size() >= 2 && s[s.size() - 2] == 0x87 ? kIrregularReu : kIrregularEu;
  } else if (v == kI) {
    *irregular = kIrregularI;
  } else {
    *irregular = kRegular;  // ㅟ, ㅢ and the rest
  }
}

// The ㅎ vowel code of the vowel before the final ㅎ: 0 ㅏ, 32 ㅓ, 64 ㅑ, 96 ㅕ.
int HieutVowel(const Bytes& s) {
  // The code goes into bits 0x60 of byte 11, where other stems keep their harmony. 그렇 has ㅓ and
  // gives 32; a vowel that is not listed gives the same 0 as ㅏ.
  const LastSyllable last = Last(s, s.size());
  if (last.vowel == kEo) return 32;
  if (last.vowel == kYa) return 64;
  if (last.vowel == kYeo) return 96;
  return 0;
}

// A verb made with the auxiliary 지다 after its connective (떨어지, 넘어지, 좋아지, 추워지, 깨끗해지): such a
// verb takes no object, whatever the verb before it took. Fused connectives (커지, 버려지) are not told
// apart from plain stems (가지), so only the written-out 아/어/여/워 and 해 count.
bool FormsWithJida(const Bytes& s) {
  static const Bytes kJi("지"_jaso);
  static const Bytes kConnectives[] = {Bytes("어"_jaso), Bytes("아"_jaso), Bytes("여"_jaso), Bytes("워"_jaso),
                                       Bytes("해"_jaso)};
  if (s.size() < kJi.size() || s.compare(s.size() - kJi.size(), kJi.size(), kJi) != 0) return false;
  const Bytes before = s.substr(0, s.size() - kJi.size());
  for (const Bytes& c : kConnectives) {
    // Something must stand before the connective: 떨어지 counts, 어지 alone does not.
    if (before.size() > c.size() && before.compare(before.size() - c.size(), c.size(), c) == 0) return true;
  }
  return false;
}

// Own last sound of an affix or auxiliary, as byte 11 bits 3-4 hold it: 8 consonant, 16 vowel, 24 ㄹ.
int OwnSound(const Bytes& s) {
  const int c = HGMorpFinalClass(s.c_str());
  return c == kFinalRieul ? 24 : c == kFinalVowel ? 16 : 8;
}

// Works in three stages: it reads the features into local variables or straight into the base
// record, checks and completes them for the class, then emits records from base or from copies of
// it. Content morphemes yield the stem and perhaps variants, functional ones yield shapes. After
// an error the caller gets the records made up to then, often none.
std::vector<MorphEntry> Compiler::Compile(const Line& l) {
  std::vector<MorphEntry> out;
  int pos = 0;
  if (!Lookup(l, kClasses, l.cls, "class", &pos)) return out;
  Bytes text;
  std::string why;
  if (!FormToJaso(l.form, &text, &why)) return Error(l, why), out;

  Scratch base;
  base.SetText(text);
  HGMrecSetPos(base.rec, pos);
  const bool functional = HGPosIsFunctional(pos);
  const bool predicate = pos == kPosVerb || pos == kPosAdjective;

  // Features of the line.
  int after = kFinalAny, attach = 0, irregular = -1, other = -1, harmony = -1, fused = -1;
  std::string shapes = "one";
  // afterSet is needed because after starts as kFinalAny, which a line may also ask for.
  bool bieupBoth = false, nounDrop = false, euBoth = false, variantFlag = false, afterSet = false;
  // -1 means that the line does not say. Zero cannot serve, because connective=0 is a legal value.
  int connective = -1, alt = kAltNone, code = -1, right = -1, exist = -1;
  for (const auto& [name, value] : l.features) {
    int v = 0;
    bool ok = true;
    // A flag matches only without a value, so transitive=yes falls through to the unknown-feature
    // error.
    if (const auto flag = kFlags.find(name); flag != kFlags.end() && value.empty()) {
      const FlagFeature& f = flag->second;
      if (!f.classes.empty() && !f.classes.count(pos))
        return Error(l, "'" + name + "' does not apply to " + l.cls), out;
      // ORed, since several flags share a byte: transitive and intransitive together leave 0xC0 in
      // byte 14.
      base.Byte(f.byte) |= static_cast<unsigned char>(f.bits);
    } else if (name == "after") {
      ok = Lookup(l, kAfter, value, "final sound", &after);
      afterSet = true;
    } else if (name == "attach") {
      ok = LookupList(l, kAttach, value, "attachment", &attach);
    } else if (name == "irregular") {
      ok = Lookup(l, kIrregulars, value, "irregular class", &irregular);
    } else if (name == "sub") {
      ok = Lookup(l, kOtherKinds, value, "other-irregular kind", &other);
    } else if (name == "harmony") {
      ok = Lookup(l, kHarmonies, value, "harmony", &harmony);
    } else if (name == "fused") {
      static const std::map<std::string, int> kFused = {{"ㅐ", 0}, {"ㅔ", 32}, {"ㅒ", 64}, {"ㅖ", 96}};
      ok = Lookup(l, kFused, value, "fused vowel", &fused);
    } else if (name == "bieup" && value == "both") {
      bieupBoth = true;
    } else if (name == "shapes") {
      if (value != "어" && value != "으" && value != "one") return Error(l, "shapes are 어, 으 or one"), out;
      shapes = value;
    } else if (name == "alt") {
      // with-으 and without-으 stand for one shape of a pair whose other shape is a record of its own.
      static const std::map<std::string, int> kAlts = {
          {"one", kAltNone}, {"swallowed", kAltSwallowed}, {"with-으", 32}, {"without-으", 64}};
      ok = Lookup(l, kAlts, value, "alternation", &alt);
    } else if (name == "noun-drop" && value.empty()) {
      nounDrop = true;
    } else if (name == "also-after-consonant" && value.empty()) {
      euBoth = true;
    } else if (name == "variant" && value.empty()) {
      variantFlag = true;
    } else if (name == "takes") {
      // The result of the setter is part of ok here and in later branches: a value that the map
      // knows but the setter refuses becomes a bad-value error.
      ok = LookupList(l, kContentFlags, value, "derivation", &v) && HGMrecSetContentFlags(base.rec, v, 1);
    } else if (name == "derived") {
      ok = value == "verb" || value == "adjective";
      if (ok) base.Byte(11) = static_cast<unsigned char>((base.Byte(11) & ~0x60) | (value == "verb" ? 32 : 64));
    } else if (name == "pronoun") {
      ok = Lookup(l, kPronounKinds, value, "pronoun kind", &v) && HGMrecSetPronounB9Kind(base.rec, v);
    } else if (name == "kind" && pos == kPosPrefinal) {
      ok = LookupList(l, kPrefinalKinds, value, "pre-final kind", &v) && HGMrecSetPrefinalFlags(base.rec, v, 1);
    } else if (name == "kind" && pos == kPosNominalEnding) {
      ok = Lookup(l, kNominalKinds, value, "nominaliser", &v) && HGMrecSetNomEndingType(base.rec, v);
    } else if (name == "type" && pos == kPosPredicateSuffix) {
      ok = Lookup(l, kPredSuffixTypes, value, "suffix type", &v) && HGMrecSetPredSuffixType(base.rec, v);
    } else if (name == "type" && pos == kPosAuxiliary) {
      ok = Lookup(l, kAuxTypes, value, "auxiliary type", &v) && HGMrecSetAuxType(base.rec, v);
    } else if (name == "type" && pos == kPosNominalSuffix) {
      ok = Lookup(l, kNomSuffixTypes, value, "suffix type", &v) && HGMrecSetNomSuffixType(base.rec, v);
    } else if (name == "type" && pos == kPosAdverbialSuffix) {
      ok = Lookup(l, kAdvSuffixTypes, value, "suffix type", &v) && HGMrecSetAdvSuffixType(base.rec, v);
    } else if (name == "type" && pos == kPosEnding) {
      ok = LookupList(l, kEndingTypes, value, "ending type", &v) && HGMrecSetEndingB9Type(base.rec, v, 1);
    } else if (name == "contracted-하") {
      ok = Number(l, value, 4, 6, &v) && HGMrecSetEndingB11Low(base.rec, v);
    } else if (name == "connective") {
      ok = Number(l, value, 0, 15, &connective);
    } else if (name == "right") {
      ok = Lookup(l, kHarmonies, value, "harmony", &right);
    } else if (name == "exist") {
      static const std::map<std::string, int> kExist = {{"있", 32}, {"없", 64}};
      ok = Lookup(l, kExist, value, "existential form", &exist);
    } else if (name == "split") {
      ok = Number(l, value, 1, 255, &v);
      base.Byte(16) = static_cast<unsigned char>(v);
    } else if (name == "code") {
      ok = Number(l, value, 1, 1 << 30, &code);
    } else if (name == "refined-admin" || name == "refined-everyday" || name == "refined-japanese") {
      // The refined-term mark of byte 13: one two-bit level for each of the three lists.
      const int shift = name == "refined-admin" ? 0 : name == "refined-everyday" ? 2 : 4;
      ok = Number(l, value, 1, 3, &v);
      // refined-everyday=2 has shift 2: the mask clears 0x0C and the level sets 0x08, while the
      // other two lists keep their bits.
      if (ok) base.Byte(13) = static_cast<unsigned char>((base.Byte(13) & ~(3 << shift)) | (v << shift));
    } else if (name == "particle-type") {
      ok = Number(l, value, 0, 144, &v) && HGMrecSetParticleB12Type(base.rec, v);
    } else {
      return Error(l, "unknown feature '" + name + (value.empty() ? "" : "=" + value) + "' for " + l.cls), out;
    }
    if (!ok) {
      // Lookup and Number have reported their own failures; a refusing setter has not, so a
      // message is added unless the last error already carries this line number.
      if (errors_.empty() || errors_.back().line != l.number) Error(l, "bad value for '" + name + "': " + value);
      return out;
    }
  }

  // Turns one scratch record into an entry. The code of the line goes to every record made from
  // it, variants and shapes included.
  auto finish = [&](Scratch& s) {
    MorphEntry e = s.Entry();
    if (code > 0) {
      e.hasSyn = true;
      e.synCode = static_cast<uint32_t>(code);
    }
    out.push_back(e);
  };

  // ---- Content morphemes ----
  if (!functional) {
    if (predicate) {
      int autoOther = 0, autoIrregular = 0;
      DefaultIrregular(text, &autoIrregular, &autoOther);
      // What the line says wins over the class read from the ending. The kind from
      // DefaultIrregular is used just when the class is the other-irregular one, and 0 there means
      // that the ending offers none.
      if (irregular < 0) irregular = autoIrregular;
      if (irregular == kIrregularOther && other < 0) other = autoOther;
      if (irregular == kIrregularOther && other <= 0) return Error(l, "the other-irregular class needs sub=..."), out;
      HGMrecSetIrregularClass(base.rec, irregular);
      if (other > 0) HGMrecSetOtherIrregularKind(base.rec, other);
      // The intransitive bit is filled in for 지다 compounds when the line gave neither object flag;
      // an explicit transitive is left as it is.
      if (pos == kPosVerb && (base.Byte(14) & 0xC0) == 0 && FormsWithJida(text)) base.Byte(14) |= 0x40;
      // For ㅎ-irregular stems these bits hold the vowel code in place of a harmony, so harmony=...
      // has no effect on them.
      const int h = irregular == kIrregularHieut ? HieutVowel(text)
                    : harmony >= 0               ? harmony
                                                 : StemHarmony(text, irregular);
      base.Byte(11) = static_cast<unsigned char>((base.Byte(11) & ~0x60) | h);
    } else if (pos == kPosExistential) {
      // 맛있 ends in the three bytes of 있 and gets 32; a text that ends otherwise gets 64. The size
      // test keeps substr from starting out of range.
      if (exist < 0) exist = text.size() >= 3 && text.substr(text.size() - 3) == Bytes("있"_jaso) ? 32 : 64;
      HGMrecSetExistB11(base.rec, exist);
    } else if (irregular >= 0 || harmony >= 0) {
      return Error(l, "irregular class and harmony are for verbs and adjectives"), out;
    }
    int finalClass = afterSet ? after : HGMorpFinalClass(text.c_str());
    if (finalClass == kFinalNone) return Error(l, "a content morpheme needs a final sound; give after=..."), out;
    HGMrecSetFinalClass(base.rec, finalClass);
    if (variantFlag) HGMrecSetVariantStem(base.rec, 1);
    finish(base);
    // A line marked variant describes a variant stem itself, so none is derived from it.
    if (!predicate || variantFlag || !HGMrecHasIrregularStem(base.rec)) return out;

    // The variant stems.
    std::vector<std::pair<int, int>> variants;  // (kind for the builder, harmony or ㅎ cut)
    // Each pair gives the argument for the stem builder and the value that the loop below works
    // with. ㅂ stems get the dark variant, and bieup=both puts a bright one before it; ㅎ stems get
    // two; the -1 of the other classes is never read.
    switch (irregular) {
      case kIrregularBieup:
        if (bieupBoth) variants.push_back({kHarmonyBright, kHarmonyBright});
        variants.push_back({kHarmonyDark, kHarmonyDark});
        break;
      case kIrregularHieut:
        variants = {{2, 2}, {4, 4}};
        break;
      default:
        variants.push_back({0, -1});
    }
    for (const auto& [kind, value] : variants) {
      // The builder hands over a buffer that must be freed, so the text is copied into v first.
      // Null means that no such variant could be made, which is reported against the line.
      HGByte* stem = HGMrecMakeIrregularStem(base.rec, kind);
      if (stem == nullptr) return Error(l, "no variant stem can be made of this stem"), out;
      // Copying base after its setters have run keeps its class and flags in the variant. The
      // derivations are then cleared, so they stay on the base stem alone.
      Scratch v(base);
      v.SetText(Bytes(stem));
      HGMemFree(stem);
      HGMrecClearContentFlags(v.rec);
      HGMrecSetVariantStem(v.rec, 1);
      HGMrecSetFinalClass(v.rec, HGMorpFinalClass(v.rec->string) ? HGMorpFinalClass(v.rec->string) : kFinalConsonant);
      // The later assignments win. The harmony comes from the original stem, is fixed for certain
      // classes, then yields to harmony=... of the line (except for ㅂ, where the pair decides),
      // and for ㅎ gives way to the vowel code.
      int h = StemHarmony(text, irregular);
      if (irregular == kIrregularBieup) h = value;
      // 노르 of the 러 class would come out bright through its ㅗ, yet it conjugates as 노르러, with 어.
      if (irregular == kIrregularReo || irregular == kIrregularU || irregular == kIrregularI) h = kHarmonyDark;
      // The first byte of ㅚ is that of ㅗ, so StemHarmony calls 되 bright, although it takes 어 (돼).
      if (irregular == kIrregularOther && other == kOtherOe) h = kHarmonyDark;
      if (harmony >= 0 && irregular != kIrregularBieup) h = harmony;
      if (irregular == kIrregularHieut) {
        HGMrecSetHieutVariant(v.rec, value);
        // 그렇 has ㅓ, code 32, but contracts to 그래: with fused=ㅐ the variant of value 4 gets 0 in
        // its place.
        h = value == 4 && fused >= 0 ? fused : HieutVowel(text);
      }
      v.Byte(11) = static_cast<unsigned char>((v.Byte(11) & ~0x60) | h);
      finish(v);
      // The ㅎ of an adjective may also drop before 네 (노랗네 and 노라네), which the grammar cannot compose
      // from the variant stem: those forms are whole words.
      if (irregular == kIrregularHieut && pos == kPosAdjective && value == 2) {
        // One call a tail: clang 14 crashes on these literals inside a braced list.
        const auto whole = [&](const Bytes& tail) {
          // A fresh record and not a copy of v, so the whole word does not inherit the features of
          // the stem.
          Scratch w;
          w.SetText(v.Text() + tail);
          HGMrecSetPos(w.rec, kPosWord);
          HGMrecSetFinalClass(w.rec, HGMorpFinalClass(w.rec->string));
          finish(w);
        };
        whole(Bytes("네"_jaso));
        whole(Bytes("네요"_jaso));
      }
    }
    return out;
  }

  // ---- Functional morphemes ----
  if (pos == kPosNominalEnding || pos == kPosNominalSuffix || pos == kPosPredicateSuffix) {
    HGMrecSetFunB11Mid(base.rec, OwnSound(text));
  }
  if (pos == kPosPredicateSuffix && !afterSet) after = HGMorpFinalClass(text.c_str());
  if (pos == kPosPredicateSuffix && right >= 0) base.Byte(11) |= right == kHarmonyBright ? 2 : 4;
  if (pos == kPosAuxiliary) {
    HGMrecSetFunB11Mid(base.rec, OwnSound(text));
    // 보 ends in ㅗ and gets 2, 주 ends in ㅜ and gets 4; right=... overrides the vowel.
    const int r = right >= 0 ? right : HarmonyOfVowel(Last(text, text.size()).vowel);
    HGMrecSetFunB11Low(base.rec, r == kHarmonyBright ? 2 : 4);
  }
  if (variantFlag) HGMrecSetVariantStem(base.rec, 1);
  const bool attachable = pos == kPosEnding || pos == kPosPrefinal;
  if (!attachable && attach) return Error(l, "attachment flags are for endings and pre-final endings"), out;

  // Captured by reference in shape: it must be set before the first 어 shape is made, or shape
  // would mark that family as following noun + 시.
  bool eoFamily = false;
  // One shape: kind, own final-sound demand, attachment, 이 dropped after a noun.
  auto shape = [&](const Bytes& s, int kind, int demand, int flags, int harmonyOrCond, bool variant, bool drop,
                   int connectiveLength, bool fusedShape) {
    Scratch r(base);
    r.SetText(s);
    HGMrecSetAltKind(r.rec, kind);
    if (kind == kAltHarmony) HGMrecSetHarmony(r.rec, harmonyOrCond);
    if (kind == kAltFinalCond) HGMrecSetFinalCond(r.rec, harmonyOrCond);
    if (fusedShape) {
      HGMrecSetFunB9Bit3(r.rec, 1);
      // A fused shape passes its vowel code, 0 to 96, through harmonyOrCond, into the same bits
      // that hold the code of HieutVowel in a stem.
      r.Byte(11) = static_cast<unsigned char>((r.Byte(11) & ~0x60) | harmonyOrCond);
    }
    HGMrecSetFinalClass(r.rec, demand);
    if (variant) HGMrecSetVariantStem(r.rec, 1);
    if (attachable) HGMrecSetEndingAttach(r.rec, flags, 1);
    if (drop) HGMrecSetEndingB11Bit7(r.rec, 1);
    // An ending that follows both 시 and the copula may follow noun + 시 too; in the 아/어 family only the
    // _ㅕ shape does (하셔서), which is marked below.
    if (pos == kPosEnding && !eoFamily &&
        (flags & (kAttachAfterSi | kAttachCopula)) == (kAttachAfterSi | kAttachCopula)) {
      HGMrecSetEndingB9Bit7(r.rec, 1);
    }
    if (pos == kPosAuxiliary && connectiveLength >= 0) HGMrecSetAuxB12Low(r.rec, connectiveLength);
    finish(r);
  };

  const Bytes kEoSyllable{0x8D, 0xA7};
  const Bytes kEuSyllable{0x8D, 0xBB};
  if (shapes == "어") {
    if (text.compare(0, 2, kEoSyllable) != 0) return Error(l, "shapes=어 needs a form that begins with 어"), out;
    // 어서 gives eleven records: 아서, 어서, 여서, the three with a bare vowel, 서 alone, and four with a
    // fused vowel. The form 어 gives ten, as its tail is empty.
    const Bytes tail = text.substr(2);
    eoFamily = true;
    const int bothGroups = attach;
    // The number near the end is the length in bytes of the connective: 2 for a syllable with its
    // initial, 1 for a bare vowel, 0 for the tail alone. shape stores it for auxiliaries, and
    // CompileMorphSources later compares it with the length of the string.
    shape(Bytes{0x8D, 0xA3} + tail, kAltHarmony, kFinalAny, 0, kHarmonyBright, false, false, 2, false);
    // The attachments go on the 어 shape alone, since 었 and 겠 are followed by 어, as in 었어요 and 겠어요.
    shape(text, kAltHarmony, kFinalAny, bothGroups, kHarmonyDark, false, false, 2, false);
    shape(Bytes{0x8D, 0xAB} + tail, kAltHarmony, kFinalAny, 0, kHarmonyYeo, false, nounDrop, 2, false);
    shape(kA + tail, kAltHarmony, kFinalAny, 0, kHarmonyBright, true, false, 1, false);
    shape(kEo + tail, kAltHarmony, kFinalAny, 0, kHarmonyDark, true, false, 1, false);
    // The _ㅕ shape follows 시 (마셔, 하셔서) and so a noun with 시 as well.
    shape(kYeo + tail, kAltHarmony, kFinalAny, 0, kHarmonyYeo, true, false, 1, false);
    // shape withholds this bit from the 어 family, so it is set here by hand; out.back() must still
    // be the ㅕ shape made just above.
    if (pos == kPosEnding && (attach & kAfterVowelFlags) == kAfterVowelFlags) {
      out.back().Byte(9) |= 0x80;
    }
    if (!tail.empty()) shape(tail, kAltSwallowed, kFinalAny, 0, 0, false, false, 0, false);
    const Bytes fusedVowels[] = {kAe, kE, Bytes{0xA6}, Bytes{0xAC}};
    for (int k = 0; k < 4; ++k) {
      // The codes 32 * k follow the values of fused=...: ㅐ 0, ㅔ 32, ㅒ 64, ㅖ 96. The shapes of a
      // particle are made without the code.
      shape(fusedVowels[k] + tail, kAltNone, kFinalNone, 0, 32 * k, true, false, 1, pos != kPosParticle);
    }
    return out;
  }
  if (shapes == "으") {
    // Two bytes are the syllable 으 itself; a third is needed because the second shape is what
    // follows them.
    if (text.compare(0, 2, kEuSyllable) != 0 || text.size() < 3) {
      return Error(l, "shapes=으 needs a form that begins with 으 and goes on"), out;
    }
    // For 으면 with attach=시,었,verb the shape 으면 keeps 었 and verb, and 면 keeps 시 and verb.
    const int consonantFlags = attach & ~kAfterVowelFlags;
    const int vowelFlags = attach & ~kAfterConsonantFlags;
    shape(text, kAltFinalCond, kFinalConsonant, consonantFlags, kFinalConsonant, false, false, connective, false);
    const size_t before = out.size();
    // The two bytes of 으 are gone, so the connective shrinks by two: 3 becomes 1. Values under 2,
    // with the -1 of a missing one, pass unchanged.
    shape(text.substr(2), kAltFinalCond, kFinalVowel, vowelFlags, kFinalVowel, false, nounDrop,
          connective >= 2 ? connective - 2 : connective, false);
    if (euBoth && out.size() > before) out.back().Byte(11) |= 0x08;
    return out;
  }
  if (alt == 32 || alt == 64) {
    // A shape that also follows consonants keeps every flag.
    const int flags = euBoth ? attach : attach & ~(alt == 32 ? kAfterVowelFlags : kAfterConsonantFlags);
    const size_t before = out.size();
    // alt is passed twice: as the final sound that the shape demands and as the condition that it
    // records.
    shape(text, kAltFinalCond, alt, flags, alt, false, nounDrop, connective, false);
    if (euBoth && out.size() > before) out.back().Byte(11) |= 0x08;
    return out;
  }
  shape(text, alt, after, attach, 0, false, nounDrop, connective, false);
  return out;
}

// Splits a line into its fields; false for an empty or comment line.
bool ParseLine(const std::string& raw, Line* line) {
  // Cut at the first '#', wherever it stands, so no field can contain one; without one, find gives
  // npos and the whole line stays.
  std::string text = raw.substr(0, raw.find('#'));
  std::stringstream in(text);
  std::string field;
  std::vector<std::string> fields;
  while (in >> field) fields.push_back(field);
  if (fields.empty()) return false;
  line->form = fields[0];
  // A missing class is let through as empty text; the callers report it, with a message that fits
  // their kind of line.
  line->cls = fields.size() > 1 ? fields[1] : "";
  line->features.clear();
  for (size_t k = 2; k < fields.size(); ++k) {
    const size_t eq = fields[k].find('=');
    if (eq == std::string::npos) {
      line->features.emplace_back(fields[k], "");
    } else {
      line->features.emplace_back(fields[k].substr(0, eq), fields[k].substr(eq + 1));
    }
  }
  return true;
}

// Every combination of the `{a|b}` groups of a form, in order.
bool ExpandForm(const std::string& form, std::vector<std::string>* forms, std::string* error) {
  *forms = {""};
  // forms starts with one empty text, to which characters and options are appended: {a|b}c{d|e}
  // grows through a, b and ac, bc to acd, ace, bcd, bce.
  for (size_t i = 0; i < form.size();) {
    if (form[i] == '{') {
      const size_t close = form.find('}', i);
      if (close == std::string::npos) return *error = "a '{' without its '}'", false;
      std::vector<std::string> options;
      std::stringstream in(form.substr(i + 1, close - i - 1));
      std::string option;
      while (std::getline(in, option, '|')) options.push_back(option);
      std::vector<std::string> next;
      for (const std::string& f : *forms) {
        for (const std::string& o : options) next.push_back(f + o);
      }
      *forms = next;
      i = close + 1;
    } else if (form[i] == '}' || form[i] == '|') {
      return *error = "a stray '" + std::string(1, form[i]) + "'", false;
    } else {
      // Adding single bytes keeps UTF-8 intact, since '{', '|' and '}' are ASCII and do not occur
      // inside a longer character.
      for (std::string& f : *forms) f += form[i];
      ++i;
    }
  }
  return true;
}

template <class F>
void ForEachLine(const std::vector<std::pair<std::string, std::string>>& sources, F each) {
  for (const auto& [path, text] : sources) {
    std::stringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
      // Blank and comment lines are counted too, so that the number in an error matches the
      // source.
      ++number;
      Line line;
      line.file = path;
      line.number = number;
      if (ParseLine(raw, &line)) each(line);
    }
  }
}

// The place of a class in the bound dictionary. Classes outside the table, such as suffix nouns
// and prefixes, share rank 8 and come last.
int BoundRank(int pos) {
  static const int kOrder[] = {kPosParticle,        kPosNominalSuffix, kPosAdverbialSuffix, kPosEnding,
                               kPosPredicateSuffix, kPosPrefinal,      kPosNominalEnding,   kPosAuxiliary};
  for (int k = 0; k < 8; ++k) {
    if (kOrder[k] == pos) return k;
  }
  return 8;
}

}  // namespace

// A '_' after a lone consonant asks for its initial form; elsewhere it is skipped, so _ㅕ encodes
// just the vowel. A consonant without it stays in the form that the encoder gives.
bool FormToJaso(const std::string& form, Bytes* jaso, std::string* error) {
  jaso->clear();
  for (size_t i = 0; i < form.size();) {
    if (form[i] == '_') {
      ++i;
      continue;
    }
    const std::string c = NextChar(form, i);
    if (IsCompatConsonant(c) && i < form.size() && form[i] == '_') {
      // A lone initial: the consonant's initial form.
      Bytes bytes;
      if (!EncodeChar(c, &bytes, error)) return false;
      // The encoder gives the final form, which is mapped to the initial one; 0 marks a consonant
      // that has none.
      const int initial = HGJasoFinalToInitial(bytes[0]);
      if (bytes.size() != 1 || initial == 0) return *error = "'" + c + "_' has no initial form", false;
      jaso->push_back(static_cast<unsigned char>(initial));
      ++i;
      continue;
    }
    if (!EncodeChar(c, jaso, error)) return false;
  }
  // A form made of '_' alone also ends here. DefaultIrregular reads the last byte of the text
  // without a check and depends on this refusal.
  if (jaso->empty()) return *error = "an empty form", false;
  return true;
}

// bound tells which dictionary is being built; records of the other kind are refused. Entries that
// pass the checks are returned even when errors holds something, so a caller has to look at errors
// as well.
CompiledMorphs CompileMorphSources(const std::vector<std::pair<std::string, std::string>>& sources, bool bound) {
  CompiledMorphs result;
  Compiler compiler(&result.errors);

  // The amendment lines first: they may name records of any source, also of one that comes later.
  struct Amendment {
    Line line;
    bool used = false;
  };
  std::vector<Amendment> amendments;
  ForEachLine(sources, [&](const Line& line) {
    if (line.form[0] != '+') return;
    std::vector<std::string> forms;
    std::string why;
    if (line.cls.empty()) return (void)compiler.Error(line, "an amendment needs a form and a class");
    if (line.features.empty()) return (void)compiler.Error(line, "an amendment needs features to add");
    if (!ExpandForm(line.form.substr(1), &forms, &why)) return (void)compiler.Error(line, why);
    for (const std::string& form : forms) {
      Amendment a{line};
      a.line.form = form;
      amendments.push_back(a);
    }
  });
  std::map<std::pair<std::string, std::string>, std::vector<size_t>> amendmentsOf;
  for (size_t k = 0; k < amendments.size(); ++k) {
    // The key is the form as written, not its jaso bytes: an amendment must spell the form as the
    // line does after expansion. Several amendments may share a key and apply in source order.
    amendmentsOf[{amendments[k].line.form, amendments[k].line.cls}].push_back(k);
  }
  // The line with the features of its amendments added; false (with an error at the amendment) for a
  // feature that the line already sets to another value.
  auto amend = [&](Line* one, const std::vector<size_t>& which) {
    const Line plain = *one;
    for (size_t k : which) {
      Amendment& a = amendments[k];
      // Set before a conflict can be found, so that an amendment refused below is not listed as
      // unmatched as well.
      a.used = true;
      for (const auto& feature : a.line.features) {
        const auto same = std::find_if(one->features.begin(), one->features.end(),
                                       [&](const auto& f) { return f.first == feature.first; });
        if (same == one->features.end()) {
          one->features.push_back(feature);
        } else if (same->second != feature.second) {
          return compiler.Error(a.line, "'" + feature.first + "' is set to another value by " + plain.file + ":" +
                                            std::to_string(plain.number));
        }
      }
    }
    return true;
  };

  // Text and all 16 feature bytes form the identity of a record, so homonyms that differ in class
  // or flags pass. The code is not part of it.
  std::set<std::pair<Bytes, std::array<unsigned char, 16>>> seen;
  ForEachLine(sources, [&](const Line& line) {
    if (line.form[0] == '+') return;
    std::vector<std::string> forms;
    std::string why;
    if (line.cls.empty()) return (void)compiler.Error(line, "a line needs a form and a class");
    if (!ExpandForm(line.form, &forms, &why)) return (void)compiler.Error(line, why);
    for (const std::string& form : forms) {
      Line one = line;
      one.form = form;
      std::vector<MorphEntry> compiled;
      const auto amended = amendmentsOf.find({form, line.cls});
      if (amended == amendmentsOf.end()) {
        compiled = compiler.Compile(one);
      } else {
        const Line plain = one;
        if (!amend(&one, amended->second)) continue;
        std::vector<SourceError> errors;
        // The amended line is compiled with a private error list, because who is to blame is known
        // only after a second run without the amendment. The records of that second run are
        // dropped.
        Compiler trial(&errors);
        compiled = trial.Compile(one);
        if (!errors.empty()) {
          // Blame the amendment when the line compiles without it.
          std::vector<SourceError> plainErrors;
          Compiler(&plainErrors).Compile(plain);
          const Line& blamed = plainErrors.empty() ? amendments[amended->second.front()].line : plain;
          for (const SourceError& e : errors)
            compiler.Error(blamed, (plainErrors.empty() ? "amended: " : "") + e.message);
          continue;
        }
      }
      for (MorphEntry& e : compiled) {
        const size_t splitAt = e.Byte(16);
        // The low half of byte 12 is read as a connective length in auxiliaries alone; in a noun
        // the same bits hold the compound flags. An offset equal to the length still passes.
        const size_t connective = (e.Byte(8) & 0x1F) == kPosAuxiliary ? (e.Byte(12) & 0x0F) : 0;
        if (splitAt > e.string.size() || connective > e.string.size()) {
          compiler.Error(line, "an offset lies outside the form: " + form);
          continue;
        }
        if (!seen.insert({e.string, e.feature}).second) {
          compiler.Error(line, "a duplicate record: " + form);
          continue;
        }
        const int pos = e.Byte(8) & 0x1F;
        const bool boundClass = HGPosIsFunctional(pos) || pos == kPosSuffixNoun || pos == kPosPrefix;
        if (bound != boundClass) {
          compiler.Error(line, std::string("a ") + (bound ? "content" : "bound") + " morpheme in the " +
                                   (bound ? "bound-morpheme" : "main") + " dictionary");
          continue;
        }
        result.entries.push_back(e);
      }
    }
  });
  for (const Amendment& a : amendments) {
    if (!a.used) {
      // Kept apart from errors, so the caller can decide whether an amendment without a target
      // matters.
      result.unmatched.push_back(
          {a.line.file, a.line.number,
           "no line defines the " + a.line.cls + " '" + a.line.form + "' that this line amends"});
    }
  }
  if (bound) {
    // The sort is stable, so records of one class keep the source order; the main dictionary is
    // not sorted.
    std::stable_sort(result.entries.begin(), result.entries.end(), [](const MorphEntry& a, const MorphEntry& b) {
      return BoundRank(a.Byte(8) & 0x1F) < BoundRank(b.Byte(8) & 0x1F);
    });
  }
  return result;
}

CompiledSubsts CompileSubstSources(const std::vector<std::pair<std::string, std::string>>& sources,
                                   const std::vector<MorphEntry>& dictionary) {
  CompiledSubsts result;
  Compiler compiler(&result.errors);
  // Pointers into dictionary, used within this call only. emplace ignores a repeated key, so the
  // first record of a text decides the class of a replacement.
  std::map<Bytes, const MorphEntry*> firstOf;
  for (const MorphEntry& e : dictionary) firstOf.emplace(e.string, &e);
  ForEachLine(sources, [&](const Line& line) {
    SubstEntry s;
    std::string why;
    if (line.cls.empty()) return (void)compiler.Error(line, "a substitution needs a key and a replacement");
    if (!FormToJaso(line.form, &s.key, &why) || !FormToJaso(line.cls, &s.replacement, &why)) {
      return (void)compiler.Error(line, why);
    }
    int use = 0, keyPos = -1, replacementPos = -1;
    for (const auto& [name, value] : line.features) {
      int v = 0;
      bool ok = true;
      if (name == "use") {
        ok = compiler.Lookup(line, kUseTypes, value, "use", &use);
      } else if (name == "pos") {
        ok = compiler.Lookup(line, kClasses, value, "class", &keyPos);
      } else if (name == "replacement-pos") {
        ok = compiler.Lookup(line, kClasses, value, "class", &replacementPos);
      } else if (name == "help-kind") {
        ok = compiler.Number(line, value, 0, 5, &v);
        s.rule[1] = static_cast<uint32_t>(v);
      } else if (name == "help") {
        ok = compiler.Number(line, value, 0, 1 << 30, &v);
        s.rule[2] = static_cast<uint32_t>(v);
      } else if (name == "category") {
        ok = compiler.Number(line, value, 0, 1 << 30, &v);
        s.rule[3] = static_cast<uint32_t>(v);
      } else {
        return (void)compiler.Error(line, "unknown feature '" + name + "' of a substitution");
      }
      if (!ok) return;
    }
    if (use == 0) return (void)compiler.Error(line, "a substitution needs use=...");
    // With an empty dictionary the lookup cannot succeed and its failure is not an error; pos=...
    // must then supply the class unless replacement-pos=... does.
    const auto found = firstOf.find(s.replacement);
    if (found != firstOf.end()) {
      const int pos = found->second->Byte(8) & 0x1F;
      if (replacementPos < 0) replacementPos = pos;
      if (HGPosIsPredicate(pos)) s.replacementClass = found->second->Byte(10) & 0xF0;
    } else if (!dictionary.empty() && replacementPos < 0) {
      return (void)compiler.Error(line, "the replacement is in no dictionary; give replacement-pos=...");
    }
    // The classes fill each other in: a key without pos=... takes that of its replacement. The
    // reverse, below, happens just with an empty dictionary, as otherwise the replacement has its
    // class by now.
    if (keyPos < 0) keyPos = replacementPos;
    if (keyPos < 0) return (void)compiler.Error(line, "a substitution needs pos=...");
    s.keyPos = static_cast<unsigned char>(keyPos);
    s.replacementPos = static_cast<unsigned char>(replacementPos < 0 ? keyPos : replacementPos);
    s.rule[0] = static_cast<uint32_t>(use);
    result.entries.push_back(s);
  });
  // A non-standard record without an entry that proposes its replacement would be reported with no proposal.
  std::set<Bytes> proposed;
  for (const SubstEntry& s : result.entries) {
    if (s.rule[0] == 1 || s.rule[0] == 5) proposed.insert(s.key);
  }
  std::set<Bytes> reported;
  for (const MorphEntry& e : dictionary) {
    // insert comes last in the chain, so a text is marked as reported just when it is, and
    // homonyms give one message.
    if ((e.Byte(9) & 0x01) == 0 || proposed.count(e.string) != 0 || !reported.insert(e.string).second) continue;
    std::string hex;
    for (unsigned char b : e.string) {
      static const char kDigits[] = "0123456789ABCDEF";
      hex += std::string(hex.empty() ? "" : " ") + kDigits[b >> 4] + kDigits[b & 15];
    }
    // The check concerns a finished record and not a source line, hence the number 0.
    result.errors.push_back({"substitutions", 0,
                             "a non-standard record (jaso " + hex +
                                 ") has no substitution that proposes its "
                                 "replacement (use=spelling or use=refined)"});
  }
  return result;
}

}  // namespace kodic
