/*
 * Builds corrections for a word given as jamo bytes and appends those the analyser accepts to the
 * context's result. Two sources run in turn, each under its own analyser options: cuts of the word
 * into two, then edits of its jamo. A cut needs an analysis of both parts and, in strict mode,
 * must pass rules on word classes and syllable counts. Edits come from pattern rules tried at each
 * byte position, followed by a table of confusable jamo. The analyser is shared through the
 * context, so its changed options have to be restored on the way out.
 */
#include "spell/suggest/suggest.h"

#include <string>

#include "analysis/lookup.h"
#include "analysis/word_analysis.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"
#include "spell/analyser_options.h"

namespace {

// Each part of a cut has at least 2 bytes, so 4 bytes is the shortest word that can be cut, and
// only at k = 2.
constexpr int kMinSplitBytes = 4;
constexpr int kMaxSplitBytes = 29;
constexpr int kMaxEditBytes = 30;

int AnalysisCount(HGSpContext* ctx, const HGByte* jaso, HGMaResultList** list) {
  return HGMaAnalyzeJaso(&ctx->analyser, jaso, list);
}

bool IsPredicateClass(int pos) {
  return pos == kPosVerb || pos == kPosAdjective || pos == kPosExistential;
}

// Some result of the list has a last stem of one of the classes (among the results without suffixes when
// bareOnly).
template <class Test>
bool SomeLastStem(const HGMaResultList* list, bool bareOnly, Test test) {
  for (const HGMaResult* r = list->head; r; r = r->next) {
    if (bareOnly && r->suffixes.head) continue;
    // A result without a usable last stem is passed over, not counted as a mismatch.
    if (const HGMorphRec* s = HGMaNodeRec(r->stems.tail); s && test(HGMrecGetPos(s))) return true;
  }
  return false;
}

}  // namespace

int HGSpSuggestKs(HGSpContext* ctx, const HGByte* ks) {
  if (!ctx || !ks) return 0;
  HGByte* jaso = HGJasoFromKs(ks);
  if (!jaso) return 0;
  const int ok = HGSpSuggest(ctx, jaso);
  HGMemFree(jaso);
  return ok;
}

int HGSpSuggest(HGSpContext* ctx, const HGByte* jaso) {
  if (!ctx || !jaso) return 0;
  if (HGSpGetNoSuggestions(ctx) == 1) return 1;
  HGSpAnalyserOptionsGuard guard(&ctx->analyser);
  HGMaOptions* o = &ctx->analyser.options;
  // Leaving after an option was changed goes through here, so that the analyser gets its settings
  // back on failure too.
  auto fail = [&]() {
    guard.Restore();
    return 0;
  };
  // These four settings hold for both passes; the three set after them differ between splits and
  // edits.
  if (!HGMaOptSetDetNoun(o, 0) || !HGMaOptSetNoAux(o, 1) || !HGMaOptSetStrictDerivation(o, 1) ||
      !HGMaOptSetNominalAffixLimit(o, 1)) {
    return fail();
  }
  // Strict splitting forces the value 1 whatever the noun ending option says. Without it, an
  // option of 1 gives 0 and any other value gives 1.
  const uint32_t splitNoNounEnding = HGSpGetStrictSplit(ctx) == 1 ? 1 : HGSpGetSplitNounEnding(ctx) == 1 ? 0 : 1;
  if (!HGMaOptSetNoNounEnding(o, splitNoNounEnding) || !HGMaOptSetCompound(o, HGSpGetSplitCompound(ctx) == 1) ||
      !HGMaOptSetPrefix(o, HGSpGetSplitNoPrefix(ctx) == 1 ? 0 : 1)) {
    return fail();
  }
  if (!HGSpSuggestSplit(ctx, jaso)) return fail();
  // The same three switches are set again from the edit options, so nothing of the split pass
  // carries over into the edits.
  if (!HGMaOptSetNoNounEnding(o, HGSpGetEditNounEnding(ctx) == 1 ? 0 : 1) ||
      !HGMaOptSetCompound(o, HGSpGetEditCompound(ctx) == 1) ||
      !HGMaOptSetPrefix(o, HGSpGetEditNoPrefix(ctx) == 1 ? 0 : 1)) {
    return fail();
  }
  const int edits = HGSpCharCandidates(ctx, jaso);
  // Restore stands first because && stops at a false left side: the options are put back even when
  // the edits failed. A failed restore counts as a failure as well.
  return guard.Restore() && edits;
}

int HGSpSuggestSplit(HGSpContext* ctx, const HGByte* jaso) {
  if (!ctx || !jaso) return 0;
  const int len = HGStrLen(jaso);
  const int total = HGMorpSyllableCount(jaso);
  // A word that cannot be cut is a success without proposals, not an error.
  if (len < kMinSplitBytes || len > kMaxSplitBytes || HGJasoHasCompatJamo(jaso) || total < 1) return 1;
  int n = 0;
  for (int k = 2; k <= len - 2; ++k) {
    // Cuts fall only before an initial consonant, that is at the start of a syllable.
    if (!HGJasoIsInitialByte(jaso[k])) continue;
    HGByte* left = HGStrDupN(jaso, k);
    if (!left) return 0;
    HGMaResultList* ll = nullptr;
    HGMaResultList* rl = nullptr;
    int ok = 1;
    // Counted before the parts are analysed, so n is the number of syllables on the left even
    // after rejected cuts. For three syllables of 2 bytes, k = 2 gives 1 and 2 syllables, k = 4
    // gives 2 and 1.
    ++n;
    // The right part is analysed only when the left one has a result, so rl may still be null when
    // the lists are freed below.
    if (AnalysisCount(ctx, left, &ll) > 0 && AnalysisCount(ctx, jaso + k, &rl) > 0 &&
        HGSpSplitPairAccepted(ctx, ll, rl, n, total - n)) {
      const std::string pair =
          std::string(reinterpret_cast<const char*>(left)) + " " + reinterpret_cast<const char*>(jaso + k);
      // A failed append is kept in ok until both lists and the left copy are released. The loop
      // goes on after a success, so one word can get several splits.
      ok = HGSpResultAppendText(&ctx->result, reinterpret_cast<const HGByte*>(pair.c_str()), SPMSG_SPACING);
    }
    HGMaResultListFree(&ll);
    HGMaResultListFree(&rl);
    HGMemFree(left);
    if (!ok) return 0;
  }
  return 1;
}

// Outside strict mode any pair with syllables on both sides passes. In strict mode the left
// analyses are taken in order and the first one that decides settles the pair, so their order
// matters; if none decides, the pair is rejected.
int HGSpSplitPairAccepted(HGSpContext* ctx, const HGMaResultList* left, const HGMaResultList* right, int nl, int nr) {
  if (!ctx || !left || !right || nl < 1 || nr < 1) return 0;
  if (HGSpGetStrictSplit(ctx) == 0) return 1;
  if (!left->head) return 0;
  auto rightPredicate = [&]() { return SomeLastStem(right, false, IsPredicateClass); };
  // Both parts of two syllables: the right one must be nominal throughout and no particle.
  auto finalTest = [&]() -> int {
    // Other syllable counts pass without a look at the right part.
    if (!(nl == 2 && nr == 2)) return 1;
    for (const HGMaResult* r = right->head; r; r = r->next) {
      const HGMorphRec* s = HGMaNodeRec(r->stems.tail);
      const int pos = HGMrecGetPos(s);
      if (!s || !(pos == kPosNoun || pos == kPosDependentNoun || pos == kPosSuffixNoun)) return 0;
      if (HGMaFindBoundByPosJaso(HGMaDicAt(&ctx->analyser, kDicBound), HGMrecString(s), kPosParticle)) return 0;
    }
    return 1;
  };
  enum { kNext = -1, kReject = 0, kAccept = 1 };
  for (const HGMaResult* l = left->head; l; l = l->next) {
    int verdict = kNext;
    // With suffixes present, the last suffix decides and the stem of the left part is not
    // examined.
    if (const HGMorphRec* s = HGMaNodeRec(l->suffixes.tail)) {
      if (HGMrecGetPos(s) != kPosEnding) {
        // A suffix that is no ending needs two or more syllables on the right; with one the pair
        // is rejected outright, and later analyses are not asked.
        verdict = nr != 1 ? kAccept : kReject;
      } else {
        const int kind = HGMrecGetEndingB12Bit23(s);
        if (kind == 8) {
          // This ending counts only while the result is empty. If the cut after syllable 1 was
          // already proposed, the cut after syllable 2 gets no support from it.
          verdict = HGSpResultCount(&ctx->result) > 0 ? kNext : finalTest();
        } else if (kind == 4) {
          verdict = finalTest();
        } else if (kind == 0) {
          // For this kind only the first stem of the first right analysis is looked at, not the
          // whole list. A class not named below leaves the verdict open.
          const HGMorphRec* r0 = right->head ? HGMaNodeRec(right->head->stems.head) : nullptr;
          const int pos = HGMrecGetPos(r0);
          if (pos == kPosNoun && HGMrecIsNounB10Bit6(r0)) {
            verdict = kAccept;
          } else if (pos == kPosNoun) {
            // A noun without the flag helps only when the right part is one syllable that can also
            // be read as a predicate.
            verdict = nr >= 2 ? kNext : rightPredicate() ? kAccept : kNext;
          } else if (pos == kPosDeterminer || pos == kPosAdverb || IsPredicateClass(pos)) {
            verdict = kAccept;
          }
        }
      }
    } else {
      const HGMorphRec* t = HGMaNodeRec(l->stems.tail);
      const int pos = HGMrecGetPos(t);
      switch (pos) {
        case kPosNoun:
        case kPosDependentNoun:
        case kPosPronoun:
        case kPosNumeral:
        case kPosInterjection:
        case kPosSuffixNoun:
          // A one-syllable left part stays undecided here unless it is a numeral. A longer one is
          // accepted before two or more syllables and undecided before one.
          if (nl >= 2) {
            verdict = nr >= 2 ? kAccept : kNext;
          } else if (pos == kPosNumeral) {
            // One syllable on each side: the right one must also be a noun or dependent noun
            // without suffixes, otherwise the pair is rejected at once. Before a longer right
            // part, a bare numeral is wanted and its absence only leaves the verdict open.
            if (nr < 2) {
              verdict = SomeLastStem(right, true, [](int p) { return p == kPosNoun || p == kPosDependentNoun; })
                            ? kAccept
                            : kReject;
            } else {
              verdict = SomeLastStem(right, true, [](int p) { return p == kPosNumeral; }) ? kAccept : kNext;
            }
          }
          break;
        case kPosAdverb:
          // The flag accepts the adverb at any length. Without it the adverb needs two syllables,
          // and a one-syllable right part must have a predicate reading.
          if (HGMrecIsAdverbB9Bit3(t)) {
            verdict = kAccept;
          } else if (nl < 2) {
            verdict = kNext;
          } else if (nr > 1) {
            verdict = kAccept;
          } else {
            verdict = rightPredicate() ? kAccept : kNext;
          }
          break;
        case kPosDeterminer:
          // An unflagged determiner is accepted only with two or more syllables on both sides.
          verdict = HGMrecIsDetB9Bit3(t) ? kAccept : (nl < 2 || nr < 2) ? kNext : kAccept;
          break;
        case kPosVerb:
        case kPosAdjective:
        case kPosExistential:
          // A predicate stem without any ending can stand only before another predicate, so there
          // is no undecided outcome here.
          verdict = rightPredicate() ? kAccept : kReject;
          break;
        case kPosSpecial:
          verdict = nr > 1 ? kNext : rightPredicate() ? kAccept : kNext;
          break;
        default:
          break;
      }
    }
    if (verdict != kNext) return verdict;
  }
  return 0;
}

// ---- Jamo edits ----

namespace {

using namespace hg_jamo;

// The jamo tried in place of each jamo, in the order tried.
struct ConfusableRow {
  HGByte jamo;
  // Five alternatives are the limit: unused places are filled with zeros, and a sixth entry would
  // leave no terminator for the loops that stop at 0.
  HGByte alternatives[6];  // zero-terminated
};
// The table is directional: initial ㄱ offers ㄷ, but ㄷ does not offer ㄱ. Two finals have an empty
// row, which gives a pointer to a zero, not null.
constexpr ConfusableRow kConfusable[] = {
    {kInitialGiyeok, {kInitialSsangGiyeok, kInitialDigeut, kInitialSiot, kInitialIeung}},
    {kInitialSsangGiyeok, {kInitialGiyeok, kInitialSsangSiot, kInitialSsangDigeut}},
    {kInitialNieun, {kInitialIeung, kInitialRieul}},
    {kInitialDigeut, {kInitialSsangDigeut, kInitialNieun, kInitialMieum, kInitialIeung, kInitialTieut}},
    {kInitialSsangDigeut, {kInitialDigeut, kInitialTieut, kInitialSsangJieut}},
    {kInitialRieul, {kInitialIeung, kInitialNieun, kInitialDigeut}},
    {kInitialMieum, {kInitialNieun, kInitialBieup, kInitialIeung, kInitialDigeut}},
    {kInitialBieup, {kInitialSsangBieup}},
    {kInitialSsangBieup, {kInitialBieup}},
    {kInitialSiot, {kInitialSsangSiot, kInitialGiyeok, kInitialIeung, kInitialJieut}},
    {kInitialSsangSiot, {kInitialSiot, kInitialSsangGiyeok, kInitialHieut}},
    {kInitialIeung, {kInitialNieun, kInitialRieul, kInitialHieut}},
    {kInitialJieut, {kInitialSsangJieut, kInitialChieut}},
    {kInitialSsangJieut, {kInitialJieut}},
    {kInitialChieut, {kInitialJieut, kInitialHieut}},
    {kInitialKieuk, {kInitialTieut, kInitialGiyeok}},
    {kInitialTieut, {kInitialKieuk, kInitialDigeut, kInitialHieut}},
    {kInitialPieup, {kInitialBieup, kInitialSsangBieup}},
    {kInitialHieut, {kInitialRieul, kInitialIeung}},
    {kVowelA, {kVowelEo, kVowelI, kVowelAe}},
    {kVowelAe, {kVowelYae, kVowelYe, kVowelA, kVowelE, kVowelYeo}},
    {kVowelYa, {kVowelA, kVowelYu}},
    {kVowelYae, {kVowelAe}},
    {kVowelEo, {kVowelA, kVowelYeo, kVowelEu}},
    {kVowelE, {kVowelYe, kVowelEo, kVowelAe}},
    {kVowelYeo, {kVowelEo, kVowelAe, kVowelE}},
    {kVowelYe, {kVowelE}},
    {kVowelO, {kVowelEo, kVowelU, kVowelYu, kVowelEu, kVowelYo}},
    {kVowelYo, {kVowelYeo, kVowelO, kVowelYu}},
    {kVowelU, {kVowelEu, kVowelO, kVowelYu, kVowelYo}},
    {kVowelYu, {kVowelU, kVowelYeo}},
    {kVowelEu, {kVowelU, kVowelEo, kVowelI}},
    {kVowelI, {kVowelA, kVowelEu, kVowelAe}},
    {kFinalGiyeokByte, {kFinalSsangGiyeokByte}},
    {kFinalSsangGiyeokByte, {kFinalGiyeokByte}},
    {kFinalNieunByte, {kFinalRieulByte, kFinalIeungByte}},
    {kFinalDigeutByte, {kFinalSiotByte, kFinalJieutByte, kFinalChieutByte, kFinalTieutByte}},
    {kFinalRieulByte, {kFinalHieutByte, kFinalNieunByte}},
    {kFinalMieumByte, {kFinalBieupByte}},
    {kFinalBieupByte, {kFinalMieumByte}},
    {kFinalSiotByte, {kFinalSsangSiotByte, kFinalJieutByte}},
    {kFinalSsangSiotByte, {kFinalSiotByte, kFinalJieutByte}},
    {kFinalIeungByte, {kFinalGiyeokByte, kFinalNieunByte}},
    {kFinalJieutByte, {}},
    {kFinalChieutByte, {kFinalJieutByte}},
    {kFinalKieukByte, {kFinalTieutByte}},
    {kFinalTieutByte, {kFinalKieukByte, kFinalJieutByte}},
    {kFinalPieupByte, {}},
    {kFinalHieutByte, {kFinalRieulByte, kFinalJieutByte, kFinalChieutByte}},
};

// What the compound rule allows in place of c after p; null when every alternative is tried.
const HGByte* CompoundRestriction(int c, int p) {
  // Compound vowels and double finals take two bytes, so a replaced second half must still combine
  // with the first. For ㅘ, with c = ㅏ after ㅗ, the table offers ㅓ, ㅣ and ㅐ; ㅓ is skipped, while ㅣ
  // and ㅐ give ㅚ and ㅙ.
  static constexpr HGByte kAfterEu[] = {kVowelI, 0};
  static constexpr HGByte kAfterO[] = {kVowelA, kVowelAe, kVowelI, 0};
  static constexpr HGByte kAfterU[] = {kVowelEo, kVowelE, kVowelI, 0};
  static constexpr HGByte kAfterGiyeokBieup[] = {kFinalSiotByte, 0};
  static constexpr HGByte kAfterNieun[] = {kFinalJieutByte, kFinalHieutByte, 0};
  static constexpr HGByte kAfterRieul[] = {kFinalGiyeokByte, kFinalMieumByte, kFinalBieupByte, kFinalSiotByte,
                                           kFinalTieutByte,  kFinalPieupByte, kFinalHieutByte, 0};
  if (HGJasoIsVowelByte(c)) {
    if (p == kVowelEu) return kAfterEu;
    if (p == kVowelO) return kAfterO;
    if (p == kVowelU) return kAfterU;
  } else if (HGJasoIsFinalByte(c)) {
    if (p == kFinalGiyeokByte || p == kFinalBieupByte) return kAfterGiyeokBieup;
    if (p == kFinalNieunByte) return kAfterNieun;
    if (p == kFinalRieulByte) return kAfterRieul;
  }
  return nullptr;
}

// The word as a byte string; a position outside the word reads as 0.
class Word {
 public:
  explicit Word(const HGByte* jaso) : bytes_(reinterpret_cast<const char*>(jaso)) {}
  // The cast keeps bytes above 127 positive where char is signed. Reading 0 outside the word lets
  // the rules look several places back and ahead without testing the range first.
  int At(int i) const { return i >= 0 && i < Size() ? static_cast<unsigned char>(bytes_[i]) : 0; }
  int Size() const { return static_cast<int>(bytes_.size()); }
  std::string Copy() const { return bytes_; }

 private:
  std::string bytes_;
};

// Works on its own copy, so calls can be nested to change several bytes while the source word
// stays as it was. The index must lie inside the string.
std::string Set(std::string s, int i, int b) {
  s[i] = static_cast<char>(b);
  return s;
}

// Holds the word unchanged and builds each candidate from a fresh copy, so edits do not pile up
// from one rule to the next. After a failed append ok_ stays false and further tries do nothing.
class Generator {
 public:
  Generator(HGSpContext* ctx, const HGByte* jaso) : ctx_(ctx), w_(jaso) {}

  // Proposes the candidate when the analyser accepts it; false when the append failed.
  bool Try(const std::string& cand, int32_t code) {
    if (!ok_) return false;
    const auto* text = reinterpret_cast<const HGByte*>(cand.c_str());
    // A candidate the analyser rejects is simply dropped; only a failed append counts as an error.
    if (HGMaHasAnalysisJaso(&ctx_->analyser, text) && !HGSpResultAppendText(&ctx_->result, text, code)) {
      ok_ = false;
    }
    return ok_;
  }
  bool ok() const { return ok_; }
  void Position(int i);

 private:
  HGSpContext* ctx_;
  Word w_;
  bool ok_ = true;
};

// Tries all rules that fit the byte at i, one after another, not just the first. Rules may build
// strings that are no proper words, since Try filters them through the analyser.
void Generator::Position(int i) {
  const int c = w_.At(i), p = w_.At(i - 1), len = w_.Size();
  const bool last = i == len - 1;
  const std::string word = w_.Copy();
  auto erase = [&](int at, int n = 1) { return std::string(word).erase(at, n); };
  auto insert = [&](int at, const std::string& s) { return std::string(word).insert(at, s); };
  auto bytes = [](std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
  };
  // 0 when c is no initial consonant or has no final counterpart, which switches off the rules
  // that need one.
  const int finalOfC = HGJasoIsInitialByte(c) ? HGJasoInitialToFinal(c) : 0;

  // dropped 사이시옷
  if (c == kFinalSiotByte) Try(erase(i), SPMSG_SAISIOT);
  // dropped final ㄹ
  if (c == kFinalRieulByte) Try(erase(i), SPMSG_UNKNOWN_WORD);
  // repeated 아 or 어
  if ((c == kVowelA || c == kVowelEo) && i >= 2 && p == kInitialIeung && w_.At(i - 2) == c) {
    // Removes the earlier vowel and the ㅇ: 가아 is ㄱㅏㅇㅏ, and at i = 3 bytes 1 and 2 go, leaving 가.
    Try(erase(i - 2, 2), SPMSG_UNKNOWN_WORD);
  }
  // final 이 to 히
  if (c == kVowelI && last && p == kInitialIeung) Try(Set(word, i - 1, kInitialHieut), SPMSG_I_HI);
  // final 히 to 이
  if (c == kVowelI && last && p == kInitialHieut) Try(Set(word, i - 1, kInitialIeung), SPMSG_I_HI);
  // the consonant moves into the syllable before
  if (finalOfC && HGJasoIsVowelByte(p)) {
    // The first try keeps the consonant and adds it as a final, 가가 to 각가; the second moves it and
    // leaves ㅇ, 가가 to 각아. For c = ㅇ both would give the same string, so the second is skipped.
    Try(insert(i, bytes({finalOfC})), SPMSG_KEYBOARD_TYPO);
    if (c != kInitialIeung) Try(std::string(word).replace(i, 1, bytes({finalOfC, kInitialIeung})), SPMSG_KEYBOARD_TYPO);
  }
  // a consonant typed twice
  if (HGJasoIsFinalByte(p) && HGJasoFinalToInitial(p) == c && c != 0) {
    // 각가 gives 가가 by dropping the final and 각아 by turning the second consonant into ㅇ.
    Try(erase(i - 1), SPMSG_KEYBOARD_TYPO);
    Try(Set(word, i, kInitialIeung), SPMSG_KEYBOARD_TYPO);
  }
  // ㅁ니 to ㅂ니
  if (p == kFinalMieumByte && c == kInitialNieun && w_.At(i + 1) == kVowelI) {
    Try(Set(word, i - 1, kFinalBieupByte), SPMSG_UNKNOWN_WORD);
  }
  // ㄹ..ㄴ to ㄴ..ㄹ
  if (i >= 2 && c == kFinalNieunByte && w_.At(i - 2) == kInitialRieul) {
    Try(Set(Set(word, i - 2, kInitialNieun), i, kFinalRieulByte), SPMSG_UNKNOWN_WORD);
  }
  // ㄴ..ㄹ to ㄹ..ㄴ
  if (i >= 2 && c == kFinalRieulByte && w_.At(i - 2) == kInitialNieun) {
    Try(Set(Set(word, i - 2, kInitialRieul), i, kFinalNieunByte), SPMSG_UNKNOWN_WORD);
  }
  // ㄴ..ㅇ to ㅇ..ㄴ
  if (i >= 2 && c == kFinalIeungByte && w_.At(i - 2) == kInitialNieun) {
    Try(Set(Set(word, i - 2, kInitialIeung), i, kFinalNieunByte), SPMSG_UNKNOWN_WORD);
  }
  // ㅘ to ㅏ or ㅝ
  if (c == kVowelA && p == kVowelO) {
    Try(erase(i - 1), SPMSG_UNKNOWN_WORD);
    Try(Set(Set(word, i - 1, kVowelU), i, kVowelEo), SPMSG_UNKNOWN_WORD);
  }
  // the final moves into the syllable after
  if (c == kInitialIeung && HGJasoIsFinalByte(p) && HGJasoFinalToInitial(p)) {
    // The reverse of the move above: 각아 becomes 가가, with the final rewritten as an initial and the
    // ㅇ removed.
    Try(Set(word, i - 1, HGJasoFinalToInitial(p)).erase(i, 1), SPMSG_KEYBOARD_TYPO);
  }
  // ㅢ to ㅓ, ㅜ or ㅔ
  if (c == kVowelI && p == kVowelEu) {
    // The first half is overwritten and the second erased, so the two-byte vowel shrinks to one
    // byte: 의 to 어, 우 and 에.
    for (int v : {kVowelEo, kVowelU, kVowelE}) Try(Set(word, i - 1, v).erase(i, 1), SPMSG_UNKNOWN_WORD);
  }
  // final 을 to 는
  if (c == kFinalRieulByte && p == kVowelEu && w_.At(i - 2) == kInitialIeung && last) {
    Try(Set(Set(word, i - 2, kInitialNieun), i, kFinalNieunByte), SPMSG_UNKNOWN_WORD);
  }
  // 이를 to 이든 or 의를
  if (c == kFinalRieulByte && p == kVowelEu && last && len >= 5 && w_.At(i - 4) == kInitialIeung &&
      w_.At(i - 3) == kVowelI && w_.At(i - 2) == kInitialRieul) {
    // The word ends in ㅇㅣㄹㅡㄹ with i on the last byte. Changing bytes i - 2 and i gives 이든; putting
    // ㅡ in front of the ㅣ at i - 3 gives 의를.
    Try(Set(Set(word, i - 2, kInitialDigeut), i, kFinalNieunByte), SPMSG_UNKNOWN_WORD);
    Try(insert(i - 3, bytes({kVowelEu})), SPMSG_UNKNOWN_WORD);
  }
  // 평 to 변
  if (c == kFinalIeungByte && p == kVowelYeo && w_.At(i - 2) == kInitialPieup) {
    Try(Set(Set(word, i - 2, kInitialBieup), i, kFinalNieunByte), SPMSG_UNKNOWN_WORD);
  }
  // 였다 to 렷다
  if (c == kVowelA && p == kInitialDigeut && last && len >= 5 && w_.At(i - 4) == kInitialIeung &&
      w_.At(i - 3) == kVowelYeo && w_.At(i - 2) == kFinalSsangSiotByte) {
    Try(Set(Set(word, i - 4, kInitialRieul), i - 2, kFinalSiotByte), SPMSG_UNKNOWN_WORD);
  }
  // ㅏ to ㅘ
  if (c == kVowelA) {
    // Only after these initials is ㅗ put in front of ㅏ, as in 가 to 과; after others no candidate is
    // built.
    switch (p) {
      case kInitialGiyeok:
      case kInitialSsangGiyeok:
      case kInitialBieup:
      case kInitialSsangBieup:
      case kInitialSsangSiot:
      case kInitialIeung:
      case kInitialJieut:
      case kInitialKieuk:
      case kInitialHieut:
        Try(insert(i, bytes({kVowelO})), SPMSG_UNKNOWN_WORD);
        break;
      default:
        break;
    }
  }
  // ㄹㄹ to ㄴㄹ
  if (c == kInitialRieul && p == kFinalRieulByte && HGJasoIsVowelByte(w_.At(i - 2))) {
    Try(Set(word, i - 1, kFinalNieunByte), SPMSG_UNKNOWN_WORD);
  }
  // 엇 to 였
  if (c == kFinalSiotByte && p == kVowelEo) {
    Try(Set(Set(word, i, kFinalSsangSiotByte), i - 1, kVowelYeo), SPMSG_UNKNOWN_WORD);
  }
  // 엿 to 었 or 려
  if (c == kFinalSiotByte && p == kVowelYeo && w_.At(i - 2) == kInitialIeung) {
    Try(Set(Set(word, i, kFinalSsangSiotByte), i - 1, kVowelEo), SPMSG_UNKNOWN_WORD);
    Try(Set(word, i - 2, kInitialRieul).erase(i, 1), SPMSG_UNKNOWN_WORD);
  }
  // ㅝ to ㅓ, ㅘ or ㅟ
  if (c == kVowelEo && p == kVowelU) {
    Try(erase(i - 1), SPMSG_UNKNOWN_WORD);
    Try(Set(Set(word, i - 1, kVowelO), i, kVowelA), SPMSG_UNKNOWN_WORD);
    Try(Set(word, i, kVowelI), SPMSG_UNKNOWN_WORD);
  }
  // 은 to 원
  if (c == kFinalNieunByte && p == kVowelEu) {
    // One vowel byte becomes two, so the word grows by a byte: ㅇㅡㄴ to ㅇㅜㅓㄴ.
    Try(std::string(word).replace(i - 1, 1, bytes({kVowelU, kVowelEo})), SPMSG_UNKNOWN_WORD);
  }
  // ㅚ to ㅖ or ㅔ
  if (c == kVowelI && p == kVowelO && (HGJasoIsInitialByte(w_.At(i + 1)) || last)) {
    Try(Set(word, i - 1, kVowelYe).erase(i, 1), SPMSG_UNKNOWN_WORD);
    Try(Set(word, i - 1, kVowelE).erase(i, 1), SPMSG_UNKNOWN_WORD);
  }
  // ㅡ to ㅢ
  if (c == kVowelEu && HGJasoIsInitialByte(p) && (HGJasoIsInitialByte(w_.At(i + 1)) || last)) {
    Try(insert(i + 1, bytes({kVowelI})), SPMSG_UNKNOWN_WORD);
  }
  // 일거 to 읽어
  if (c == kInitialGiyeok && p == kFinalRieulByte) {
    // The ㄱ joins the ㄹ as a double final and ㅇ takes its place as the initial.
    Try(std::string(word).replace(i, 1, bytes({kFinalGiyeokByte, kInitialIeung})), SPMSG_KEYBOARD_TYPO);
  }
  // a noun with 는/인 or 를/일
  if (last && (c == kFinalNieunByte || c == kFinalRieulByte) && HGJasoIsVowelByte(p)) {
    // The last byte is cut off and the rest looked up as a stem: 학굔 leaves 학교, which gives 학교는 and
    // 학교인.
    const std::string stem = word.substr(0, i);
    HGMaNodeList nodes;
    HGMaNodeListInit(&nodes);
    const uint32_t prefix = static_cast<uint32_t>(HGMaOptGetPrefix(&ctx_->analyser.options));
    if (HGMaLookupStem(&ctx_->analyser, reinterpret_cast<const HGByte*>(stem.c_str()), &nodes, nullptr, prefix) == 1 &&
        nodes.count > 0) {
      const int pos = HGMrecGetPos(HGMaNodeRec(nodes.head));
      // A range test that relies on the numeric order of the classes from noun to numeral. Only
      // the first node found is asked.
      if (pos >= kPosNoun && pos <= kPosNumeral) {
        if (c == kFinalNieunByte) {
          Try(stem + bytes({kInitialNieun, kVowelEu, kFinalNieunByte}), SPMSG_UNKNOWN_WORD);
          Try(stem + bytes({kInitialIeung, kVowelI, kFinalNieunByte}), SPMSG_UNKNOWN_WORD);
        } else {
          Try(stem + bytes({kInitialRieul, kVowelEu, kFinalRieulByte}), SPMSG_UNKNOWN_WORD);
          Try(stem + bytes({kInitialIeung, kVowelI, kFinalRieulByte}), SPMSG_UNKNOWN_WORD);
        }
      }
    }
    // The nodes are released whether or not the lookup found a noun.
    HGMaNodeListClear(&nodes);
  }
  // ㅟ to ㅣ
  if (c == kVowelI && p == kVowelU) Try(Set(word, i - 1, kVowelI).erase(i, 1), SPMSG_UNKNOWN_WORD);
  // a consonant with ㅇ after it
  if (i > 0 && finalOfC) {
    // Unlike the rule for a consonant after a vowel, this one also fires after a final, where it
    // builds a double final: 갑사 to 값아.
    Try(std::string(word).replace(i, 1, bytes({finalOfC, kInitialIeung})), SPMSG_KEYBOARD_TYPO);
  }
  // a confusable jamo
  const HGByte* alternatives = HGSpConfusableJamo(c);
  // A jamo may have no row, which gives null, or an empty row, which starts with 0; neither has
  // anything to try.
  if (alternatives && *alternatives) {
    const HGByte* allowed = CompoundRestriction(c, p);
    for (const HGByte* a = alternatives; *a; ++a) {
      if (allowed && !HGStrChr(allowed, *a)) continue;
      // A word-final 이/히 swap is reported as one.
      const bool iHi = i == len - 2 && w_.At(i + 1) == kVowelI &&
                       ((c == kInitialIeung && *a == kInitialHieut) || (c == kInitialHieut && *a == kInitialIeung));
      Try(Set(word, i, *a), iHi ? SPMSG_I_HI : SPMSG_UNKNOWN_WORD);
      // Combines the swap with the change of ㄹㄹ to ㄴㄹ in the same candidate, since a word with
      // both errors would not be reached by either edit alone.
      if (w_.At(i + 2) == kFinalRieulByte && w_.At(i + 3) == kInitialRieul)
        Try(Set(Set(word, i, *a), i + 2, kFinalNieunByte), SPMSG_UNKNOWN_WORD);
      // For a word ending in ㅅ the swap is also tried with that final dropped: 갓 gives 것 and then
      // 거.
      if (i + 2 == len && w_.At(i + 1) == kFinalSiotByte) Try(Set(word, i, *a).erase(i + 1, 1), SPMSG_UNKNOWN_WORD);
    }
  }
}

}  // namespace

// Null means that the byte has no row; the alternatives are read up to the terminating 0 and
// belong to the static table.
const HGByte* HGSpConfusableJamo(int byte) {
  for (const ConfusableRow& row : kConfusable) {
    if (row.jamo == byte) return row.alternatives;
  }
  return nullptr;
}

int HGSpCharCandidates(HGSpContext* ctx, const HGByte* jaso) {
  if (!ctx || !jaso) return 0;
  const int len = HGStrLen(jaso);
  // Words that get no edits count as success. The limit is inclusive, so a 30-byte word is still
  // edited although it is too long to be split.
  if (HGSpGetNoEditCandidates(ctx) == 1 || len == 0 || len > kMaxEditBytes || HGJasoHasCompatJamo(jaso)) return 1;
  // This function can be called without HGSpSuggest, so it guards the options it changes itself.
  HGSpAnalyserOptionsGuard guard(&ctx->analyser);
  HGMaOptions* o = &ctx->analyser.options;
  if (!HGMaOptSetAdsf(o, 0) || !HGMaOptSetKlsf(o, 0) || !HGMaOptSetJlsf(o, 0)) {
    guard.Restore();
    return 0;
  }
  Generator gen(ctx, jaso);
  // Positions are bytes, not syllables. The loop stops at the first failed append, and proposals
  // appended before it stay in the result.
  for (int i = 0; i < len && gen.ok(); ++i) gen.Position(i);
  return guard.Restore() && gen.ok();
}
