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

constexpr int kMinSplitBytes = 4;
constexpr int kMaxSplitBytes = 29;
constexpr int kMaxEditBytes = 30;

constexpr bool IsInitial(int b) {
  return b >= 0x82 && b <= 0x94;
}
constexpr bool IsVowel(int b) {
  return b >= 0xA3 && b <= 0xBD;
}
constexpr bool IsFinal(int b) {
  return b >= 0xC2 && b <= 0xDD;
}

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
  auto fail = [&]() {
    guard.Restore();
    return 0;
  };
  if (!HGMaOptSetDetNoun(o, 0) || !HGMaOptSetNoAux(o, 1) || !HGMaOptSetStrictDerivation(o, 1) ||
      !HGMaOptSetNominalAffixLimit(o, 1)) {
    return fail();
  }
  const uint32_t splitNoNounEnding = HGSpGetStrictSplit(ctx) == 1 ? 1 : HGSpGetSplitNounEnding(ctx) == 1 ? 0 : 1;
  if (!HGMaOptSetNoNounEnding(o, splitNoNounEnding) || !HGMaOptSetCompound(o, HGSpGetSplitCompound(ctx) == 1) ||
      !HGMaOptSetPrefix(o, HGSpGetSplitNoPrefix(ctx) == 1 ? 0 : 1)) {
    return fail();
  }
  if (!HGSpSuggestSplit(ctx, jaso)) return fail();
  if (!HGMaOptSetNoNounEnding(o, HGSpGetEditNounEnding(ctx) == 1 ? 0 : 1) ||
      !HGMaOptSetCompound(o, HGSpGetEditCompound(ctx) == 1) ||
      !HGMaOptSetPrefix(o, HGSpGetEditNoPrefix(ctx) == 1 ? 0 : 1)) {
    return fail();
  }
  const int edits = HGSpCharCandidates(ctx, jaso);
  return guard.Restore() && edits;
}

int HGSpSuggestSplit(HGSpContext* ctx, const HGByte* jaso) {
  if (!ctx || !jaso) return 0;
  const int len = HGStrLen(jaso);
  const int total = HGMorpSyllableCount(jaso);
  if (len < kMinSplitBytes || len > kMaxSplitBytes || HGJasoHasCompatJamo(jaso) || total < 1) return 1;
  int n = 0;
  for (int k = 2; k <= len - 2; ++k) {
    if (!IsInitial(jaso[k])) continue;
    HGByte* left = HGStrDupN(jaso, k);
    if (!left) return 0;
    HGMaResultList* ll = nullptr;
    HGMaResultList* rl = nullptr;
    int ok = 1;
    ++n;
    if (AnalysisCount(ctx, left, &ll) > 0 && AnalysisCount(ctx, jaso + k, &rl) > 0 &&
        HGSpSplitPairAccepted(ctx, ll, rl, n, total - n)) {
      const std::string pair =
          std::string(reinterpret_cast<const char*>(left)) + " " + reinterpret_cast<const char*>(jaso + k);
      ok = HGSpResultAppendText(&ctx->result, reinterpret_cast<const HGByte*>(pair.c_str()), SPMSG_SPACING);
    }
    HGMaResultListFree(&ll);
    HGMaResultListFree(&rl);
    HGMemFree(left);
    if (!ok) return 0;
  }
  return 1;
}

int HGSpSplitPairAccepted(HGSpContext* ctx, const HGMaResultList* left, const HGMaResultList* right, int nl, int nr) {
  if (!ctx || !left || !right || nl < 1 || nr < 1) return 0;
  if (HGSpGetStrictSplit(ctx) == 0) return 1;
  if (!left->head) return 0;
  auto rightPredicate = [&]() { return SomeLastStem(right, false, IsPredicateClass); };
  // Both parts of two syllables: the right one must be nominal throughout and no particle.
  auto finalTest = [&]() -> int {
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
    if (const HGMorphRec* s = HGMaNodeRec(l->suffixes.tail)) {
      if (HGMrecGetPos(s) != kPosEnding) {
        verdict = nr != 1 ? kAccept : kReject;
      } else {
        const int kind = HGMrecGetEndingB12Bit23(s);
        if (kind == 8) {
          verdict = HGSpResultCount(&ctx->result) > 0 ? kNext : finalTest();
        } else if (kind == 4) {
          verdict = finalTest();
        } else if (kind == 0) {
          const HGMorphRec* r0 = right->head ? HGMaNodeRec(right->head->stems.head) : nullptr;
          const int pos = HGMrecGetPos(r0);
          if (pos == kPosNoun && HGMrecIsNounB10Bit6(r0)) {
            verdict = kAccept;
          } else if (pos == kPosNoun) {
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
          if (nl >= 2) {
            verdict = nr >= 2 ? kAccept : kNext;
          } else if (pos == kPosNumeral) {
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
          verdict = HGMrecIsDetB9Bit3(t) ? kAccept : (nl < 2 || nr < 2) ? kNext : kAccept;
          break;
        case kPosVerb:
        case kPosAdjective:
        case kPosExistential:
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

// Bytes tried in place of each jamo, indexed from the first initial.
const char* const kConfusable[] = {
    // initials 82-94
    "\x83\x85\x8B\x8D",
    "\x82\x8C\x86",
    "\x8D\x87",
    "\x86\x84\x88\x8D\x92",
    "\x85\x92\x8F",
    "\x8D\x84\x85",
    "\x84\x89\x8D\x85",
    "\x8A",
    "\x89",
    "\x8C\x82\x8D\x8E",
    "\x8B\x83\x94",
    "\x84\x87\x94",
    "\x8F\x90",
    "\x8E",
    "\x8E\x94",
    "\x92\x82",
    "\x91\x85\x94",
    "\x89\x8A",
    "\x87\x8D"};
struct VowelRow {
  int byte;
  const char* alternatives;
};
constexpr VowelRow kConfusableVowels[] = {
    {0xA3, "\xA7\xBD\xA4"},
    {0xA4, "\xA6\xAC\xA3\xAA\xAB"},
    {0xA5, "\xA3\xBA"},
    {0xA6, "\xA4"},
    {0xA7, "\xA3\xAB\xBB"},
    {0xAA, "\xAC\xA7\xA4"},
    {0xAB, "\xA7\xA4\xAA"},
    {0xAC, "\xAA"},
    {0xAD, "\xA7\xB4\xBA\xBB\xB3"},
    {0xB3, "\xAB\xAD\xBA"},
    {0xB4, "\xBB\xAD\xBA\xB3"},
    {0xBA, "\xB4\xAB"},
    {0xBB, "\xB4\xA7\xBD"},
    {0xBD, "\xA3\xBB\xA4"},
    // finals
    {0xC2, "\xC3"},
    {0xC3, "\xC2"},
    {0xC5, "\xC9\xD7"},
    {0xC8, "\xD5\xD8\xD9\xDB"},
    {0xC9, "\xDD\xC5"},
    {0xD1, "\xD3"},
    {0xD3, "\xD1"},
    {0xD5, "\xD6\xD8"},
    {0xD6, "\xD5\xD8"},
    {0xD7, "\xC2\xC5"},
    {0xD8, ""},
    {0xD9, "\xD8"},
    {0xDA, "\xDB"},
    {0xDB, "\xDA\xD8"},
    {0xDC, ""},
    {0xDD, "\xC9\xD8\xD9"},
};

// What the compound rule allows in place of c after p; null when every alternative is tried.
const char* CompoundRestriction(int c, int p) {
  if (IsVowel(c)) {
    if (p == 0xBB) return "\xBD";
    if (p == 0xAD) return "\xA3\xA4\xBD";
    if (p == 0xB4) return "\xA7\xAA\xBD";
  } else if (IsFinal(c)) {
    if (p == 0xC2 || p == 0xD3) return "\xD5";
    if (p == 0xC5) return "\xD8\xDD";
    if (p == 0xC9) return "\xC2\xD1\xD3\xD5\xDB\xDC\xDD";
  }
  return nullptr;
}

// The word as a byte string; a position outside the word reads as 0.
class Word {
 public:
  explicit Word(const HGByte* jaso) : bytes_(reinterpret_cast<const char*>(jaso)) {}
  int At(int i) const { return i >= 0 && i < Size() ? static_cast<unsigned char>(bytes_[i]) : 0; }
  int Size() const { return static_cast<int>(bytes_.size()); }
  std::string Copy() const { return bytes_; }

 private:
  std::string bytes_;
};

std::string Set(std::string s, int i, int b) {
  s[i] = static_cast<char>(b);
  return s;
}

class Generator {
 public:
  Generator(HGSpContext* ctx, const HGByte* jaso) : ctx_(ctx), w_(jaso) {}

  // Proposes the candidate when the analyser accepts it; false when the append failed.
  bool Try(const std::string& cand, int32_t code) {
    if (!ok_) return false;
    const auto* text = reinterpret_cast<const HGByte*>(cand.c_str());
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
  const int finalOfC = IsInitial(c) ? HGJasoInitialToFinal(c) : 0;

  if (c == 0xD5) Try(erase(i), SPMSG_SAISIOT);                                                         // 1
  if (c == 0xC9) Try(erase(i), SPMSG_UNKNOWN_WORD);                                                    // 2
  if ((c == 0xA3 || c == 0xA7) && i >= 2 && p == 0x8D && w_.At(i - 2) == c) Try(erase(i - 2, 2), 99);  // 3
  if (c == 0xBD && last && p == 0x8D) Try(Set(word, i - 1, 0x94), SPMSG_I_HI);                         // 4
  if (c == 0xBD && last && p == 0x94) Try(Set(word, i - 1, 0x8D), SPMSG_I_HI);                         // 5
  if (finalOfC && IsVowel(p)) {                                                                        // 6
    Try(insert(i, bytes({finalOfC})), SPMSG_KEYBOARD_TYPO);
    if (c != 0x8D) Try(std::string(word).replace(i, 1, bytes({finalOfC, 0x8D})), SPMSG_KEYBOARD_TYPO);
  }
  if (IsFinal(p) && HGJasoFinalToInitial(p) == c && c != 0) {  // 7
    Try(erase(i - 1), SPMSG_KEYBOARD_TYPO);
    Try(Set(word, i, 0x8D), SPMSG_KEYBOARD_TYPO);
  }
  if (p == 0xD1 && c == 0x84 && w_.At(i + 1) == 0xBD) Try(Set(word, i - 1, 0xD3), 99);             // 8
  if (i >= 2 && c == 0xC5 && w_.At(i - 2) == 0x87) Try(Set(Set(word, i - 2, 0x84), i, 0xC9), 99);  // 9
  if (i >= 2 && c == 0xC9 && w_.At(i - 2) == 0x84) Try(Set(Set(word, i - 2, 0x87), i, 0xC5), 99);  // 10
  if (i >= 2 && c == 0xD7 && w_.At(i - 2) == 0x84) Try(Set(Set(word, i - 2, 0x8D), i, 0xC5), 99);  // 11
  if (c == 0xA3 && p == 0xAD) {                                                                    // 12
    Try(erase(i - 1), 99);
    Try(Set(Set(word, i - 1, 0xB4), i, 0xA7), 99);
  }
  if (c == 0x8D && IsFinal(p) && HGJasoFinalToInitial(p)) {  // 13
    Try(Set(word, i - 1, HGJasoFinalToInitial(p)).erase(i, 1), SPMSG_KEYBOARD_TYPO);
  }
  if (c == 0xBD && p == 0xBB) {  // 14
    for (int v : {0xA7, 0xB4, 0xAA}) Try(Set(word, i - 1, v).erase(i, 1), 99);
  }
  if (c == 0xC9 && p == 0xBB && w_.At(i - 2) == 0x8D && last) Try(Set(Set(word, i - 2, 0x84), i, 0xC5), 99);  // 15
  if (c == 0xC9 && p == 0xBB && last && len >= 5 && w_.At(i - 4) == 0x8D && w_.At(i - 3) == 0xBD &&
      w_.At(i - 2) == 0x87) {  // 16
    Try(Set(Set(word, i - 2, 0x85), i, 0xC5), 99);
    Try(insert(i - 3, bytes({0xBB})), 99);
  }
  if (c == 0xD7 && p == 0xAB && w_.At(i - 2) == 0x93) Try(Set(Set(word, i - 2, 0x89), i, 0xC5), 99);  // 17
  if (c == 0xA3 && p == 0x85 && last && len >= 5 && w_.At(i - 4) == 0x8D && w_.At(i - 3) == 0xAB &&
      w_.At(i - 2) == 0xD6) {  // 18
    Try(Set(Set(word, i - 4, 0x87), i - 2, 0xD5), 99);
  }
  if (c == 0xA3) {  // 19
    switch (p) {
      case 0x82:
      case 0x83:
      case 0x89:
      case 0x8A:
      case 0x8C:
      case 0x8D:
      case 0x8E:
      case 0x91:
      case 0x94:
        Try(insert(i, bytes({0xAD})), 99);
        break;
      default:
        break;
    }
  }
  if (c == 0x87 && p == 0xC9 && IsVowel(w_.At(i - 2))) Try(Set(word, i - 1, 0xC5), 99);  // 20
  if (c == 0xD5 && p == 0xA7) Try(Set(Set(word, i, 0xD6), i - 1, 0xAB), 99);             // 21
  if (c == 0xD5 && p == 0xAB && w_.At(i - 2) == 0x8D) {                                  // 22
    Try(Set(Set(word, i, 0xD6), i - 1, 0xA7), 99);
    Try(Set(word, i - 2, 0x87).erase(i, 1), 99);
  }
  if (c == 0xA7 && p == 0xB4) {  // 23
    Try(erase(i - 1), 99);
    Try(Set(Set(word, i - 1, 0xAD), i, 0xA3), 99);
    Try(Set(word, i, 0xBD), 99);
  }
  if (c == 0xC5 && p == 0xBB) Try(std::string(word).replace(i - 1, 1, bytes({0xB4, 0xA7})), 99);  // 24
  if (c == 0xBD && p == 0xAD && (IsInitial(w_.At(i + 1)) || last)) {                              // 25
    Try(Set(word, i - 1, 0xAC).erase(i, 1), 99);
    Try(Set(word, i - 1, 0xAA).erase(i, 1), 99);
  }
  if (c == 0xBB && IsInitial(p) && (IsInitial(w_.At(i + 1)) || last)) Try(insert(i + 1, bytes({0xBD})), 99);   // 26
  if (c == 0x82 && p == 0xC9) Try(std::string(word).replace(i, 1, bytes({0xC2, 0x8D})), SPMSG_KEYBOARD_TYPO);  // 27
  if (last && (c == 0xC5 || c == 0xC9) && IsVowel(p)) {                                                        // 28
    const std::string stem = word.substr(0, i);
    HGMaNodeList nodes;
    HGMaNodeListInit(&nodes);
    const uint32_t prefix = static_cast<uint32_t>(HGMaOptGetPrefix(&ctx_->analyser.options));
    if (HGMaLookupStem(&ctx_->analyser, reinterpret_cast<const HGByte*>(stem.c_str()), &nodes, nullptr, prefix) == 1 &&
        nodes.count > 0) {
      const int pos = HGMrecGetPos(HGMaNodeRec(nodes.head));
      if (pos >= kPosNoun && pos <= kPosNumeral) {
        if (c == 0xC5) {
          Try(stem + bytes({0x84, 0xBB, 0xC5}), 99);
          Try(stem + bytes({0x8D, 0xBD, 0xC5}), 99);
        } else {
          Try(stem + bytes({0x87, 0xBB, 0xC9}), 99);
          Try(stem + bytes({0x8D, 0xBD, 0xC9}), 99);
        }
      }
    }
    HGMaNodeListClear(&nodes);
  }
  if (c == 0xBD && p == 0xB4) Try(Set(word, i - 1, 0xBD).erase(i, 1), 99);                                    // 29
  if (i > 0 && finalOfC) Try(std::string(word).replace(i, 1, bytes({finalOfC, 0x8D})), SPMSG_KEYBOARD_TYPO);  // 30
  const HGByte* alternatives = HGSpConfusableJamo(c);                                                         // 31
  if (alternatives && *alternatives) {
    const char* allowed = CompoundRestriction(c, p);
    for (const HGByte* a = alternatives; *a; ++a) {
      if (allowed && !HGStrChr(reinterpret_cast<const HGByte*>(allowed), *a)) continue;
      // The 이/히 text of a word-final syllable is the one that rules 4 and 5 name.
      const bool iHi = i == len - 2 && w_.At(i + 1) == 0xBD && ((c == 0x8D && *a == 0x94) || (c == 0x94 && *a == 0x8D));
      Try(Set(word, i, *a), iHi ? SPMSG_I_HI : SPMSG_UNKNOWN_WORD);
      if (w_.At(i + 2) == 0xC9 && w_.At(i + 3) == 0x87) Try(Set(Set(word, i, *a), i + 2, 0xC5), 99);
      if (i + 2 == len && w_.At(i + 1) == 0xD5) Try(Set(word, i, *a).erase(i + 1, 1), 99);
    }
  }
}

}  // namespace

const HGByte* HGSpConfusableJamo(int byte) {
  if (IsInitial(byte)) return reinterpret_cast<const HGByte*>(kConfusable[byte - 0x82]);
  for (const VowelRow& row : kConfusableVowels) {
    if (row.byte == byte) return reinterpret_cast<const HGByte*>(row.alternatives);
  }
  return nullptr;
}

int HGSpCharCandidates(HGSpContext* ctx, const HGByte* jaso) {
  if (!ctx || !jaso) return 0;
  const int len = HGStrLen(jaso);
  if (HGSpGetNoEditCandidates(ctx) == 1 || len == 0 || len > kMaxEditBytes || HGJasoHasCompatJamo(jaso)) return 1;
  HGSpAnalyserOptionsGuard guard(&ctx->analyser);
  HGMaOptions* o = &ctx->analyser.options;
  if (!HGMaOptSetAdsf(o, 0) || !HGMaOptSetKlsf(o, 0) || !HGMaOptSetJlsf(o, 0)) {
    guard.Restore();
    return 0;
  }
  Generator gen(ctx, jaso);
  for (int i = 0; i < len && gen.ok(); ++i) gen.Position(i);
  return guard.Restore() && gen.ok();
}
