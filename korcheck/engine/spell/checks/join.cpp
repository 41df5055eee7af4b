/*
 * Decides whether two neighbouring words belong together and proposes the joined form.
 * HGSpScanFollowing turns the first word's attached analyses into flags, and HGSpShouldJoin weighs
 * the second word's analyses against them. The flags travel in one HGSpScanFlags that must be
 * cleared before the scan, because the scan only sets fields. HGSpSuggestJoin needs no flags: it
 * analyses the concatenated text itself and appends what it accepts to the context's result.
 */
#include "spell/checks/join.h"

#include <string>

#include "analysis/check.h"
#include "analysis/token_gate.h"
#include "analysis/word_analysis.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"
#include "spell/analyser_options.h"

namespace {

constexpr unsigned char kDae[] = {0x85, 0xA4};         // 대
constexpr unsigned char kGeoL[] = {0x82, 0xA7, 0x87};  // 거 and an initial ㄹ
constexpr unsigned char kI[] = {0x8D, 0xBD};           // 이

HGMaResultList* Attached(const HGTocAtm* atom) {
  return atom && atom->sig && atom->sig->kind == kGateResultList ? static_cast<HGMaResultList*>(atom->sig->payload)
                                                                 : nullptr;
}

bool StartsWith(const HGByte* s, const unsigned char* prefix, std::size_t n) {
  return s && static_cast<std::size_t>(HGStrLen(s)) >= n && HGMemCompare(s, prefix, n) == 0;
}

bool Equals(const HGByte* s, const unsigned char* text, std::size_t n) {
  return s && static_cast<std::size_t>(HGStrLen(s)) == n && HGMemCompare(s, text, n) == 0;
}

// a + b as one stem: a dictionary stem or a compound.
bool JoinedIsStem(HGSpContext* ctx, const HGMaResultList* la, const HGMaResultList* lb, bool* failed) {
  // Both lists must be non-null here. *failed is written only when the join cannot be allocated,
  // so that the caller can tell this from a plain "not a stem", which returns false as well.
  HGByte* joined = HGStrJoinNew(la->word, lb->word);
  HGMaNodeList nodes;
  HGMaNodeListInit(&nodes);
  if (!joined) {
    *failed = true;
    return false;
  }
  const bool found = HGMaLookupStem(&ctx->analyser, joined, &nodes, nullptr, 0) == 1;
  HGMaNodeListClear(&nodes);
  HGMemFree(joined);
  return found;
}

}  // namespace

int HGSpFlagsClear(HGSpScanFlags* flags) {
  if (!flags) return 0;
  *flags = HGSpScanFlags{};
  return 1;
}

// The first result that calls for a stop ends the scan, so endingB11 and harmony then reflect only
// the results up to that one.
int HGSpScanFollowing(HGTocAtm* a, HGSpScanFlags* flags) {
  const HGMaResultList* list = Attached(a);
  if (!list || !flags) return 0;
  bool adverb = false;
  for (const HGMaResult* r = list->head; r; r = r->next) {
    const HGMorphRec* stem = HGMaNodeRec(r->stems.tail);
    if (!stem) return 0;
    bool stop = false;
    if (const HGMorphRec* s = HGMaNodeRec(r->suffixes.tail)) {
      if (HGMrecIsEndingB11Bit0(s)) flags->endingB11 = 1;
      if (HGMrecIsAltKind2(s)) flags->harmony = 1;
      stop = Equals(HGMrecString(s), kI, sizeof kI);
    } else {
      const HGByte* text = HGMrecString(stem);
      switch (HGMrecGetPos(stem)) {
        case kPosDeterminer:
          stop = !HGMrecIsDetB9Bit2(stem);
          break;
        case kPosNumeral:
          stop = true;
          break;
        case kPosAdverb:
          // 대 must match as a whole word, while 거 with an initial ㄹ need only begin the adverb.
          if (Equals(text, kDae, sizeof kDae) || StartsWith(text, kGeoL, sizeof kGeoL)) {
            adverb = true;
          } else if (StartsWith(text, kDae, sizeof kDae)) {
            adverb = true;
            stop = true;
          } else {
            stop = true;
          }
          break;
        default:
          break;
      }
    }
    if (stop) {
      flags->stop = 1;
      return 1;
    }
  }
  // Reached only when no result asked for a stop, so one joining adverb among the analyses does
  // not outweigh another reading that forbids joining.
  if (adverb) flags->joiningAdverb = 1;
  return 1;
}

// Resets stop and joiningAdverb but reads endingB11 and harmony as the scan of a left them, so the
// scan has to come first. One result of b that speaks against joining decides for the whole list.
int HGSpShouldJoin(HGSpContext* ctx, HGTocAtm* a, HGTocAtm* b, HGSpScanFlags* flags) {
  if (!ctx || !a || !b || !flags) return 0;
  flags->stop = 0;
  flags->joiningAdverb = 0;
  const HGMaResultList* la = Attached(a);
  const HGMaResultList* lb = Attached(b);
  if (!la || !lb) return 0;
  const bool oneSyllable = b->length == 2;
  for (const HGMaResult* r = lb->head; r; r = r->next) {
    const HGMorphRec* lastStem = HGMaNodeRec(r->stems.tail);
    const HGMorphRec* lastSuffix = HGMaNodeRec(r->suffixes.tail);
    if (!lastStem) return 0;
    if (oneSyllable && lastSuffix && HGMrecIsEndingB11Bit0(lastSuffix)) {
      flags->stop = 1;
      return 1;
    }
    const int pos = HGMrecGetPos(lastStem);
    // These readings of b stay separate without a dictionary lookup: a one-syllable determiner, an
    // adverb of any length without suffix, and a one-syllable bare verb or adjective stem.
    bool stop = (pos == kPosDeterminer && oneSyllable) || (pos == kPosAdverb && !lastSuffix) ||
                ((pos == kPosVerb || pos == kPosAdjective) && oneSyllable && !lastSuffix);
    // n stays 0 for other parts of speech, which skips the lookups below and lets the result pass.
    // A noun counts the syllables of all its stems, a dependent noun those of the last stem only.
    int n = 0;
    if (pos == kPosNoun || pos == kPosSuffixNoun) {
      HGByte* stems = HGMaNodeListString(&r->stems, nullptr);
      n = HGMorpSyllableCount(stems);
      HGMemFree(stems);
    } else if (pos == kPosDependentNoun) {
      n = HGMorpSyllableCount(HGMrecString(lastStem));
    }
    bool failed = false;
    if (!stop) {
      // A joined stem is demanded only in these three cases; otherwise the result does not object.
      // With n = 3, no harmony flag and two analyses of a, the lookup runs; with one analysis on
      // each side it is skipped and joining stays allowed.
      if (n == 1 && flags->endingB11 && !lastSuffix) {
        stop = !JoinedIsStem(ctx, la, lb, &failed);
      } else if (n == 2 && a->length >= 3 && !flags->harmony) {
        stop = !JoinedIsStem(ctx, la, lb, &failed);
      } else if (n >= 3 && !flags->harmony && !(la->count == 1 && lb->count == 1)) {
        stop = !JoinedIsStem(ctx, la, lb, &failed);
      }
    }
    if (failed) return 0;
    if (stop) {
      flags->stop = 1;
      return 1;
    }
  }
  return 1;
}

int HGSpSuggestJoin(HGSpContext* ctx, HGTocAtm* a, HGTocAtm* b) {
  if (!ctx || !a || !b || !a->text || !b->text) return 0;
  HGSpAnalyserOptionsGuard guard(&ctx->analyser);
  HGMaOptions* o = &ctx->analyser.options;
  // The setters run in order and stop at the first failure, when some options have already
  // changed; hence the restore before returning.
  if (!HGMaOptSetGuess(o, 0) || !HGMaOptSetNoNounEnding(o, 0) || !HGMaOptSetFusedNounEnding(o, 0) ||
      !HGMaOptSetStrictDerivation(o, 1) || !HGMaOptSetNominalAffixLimit(o, 1) || !HGMaOptSetAdsf(o, 0) ||
      !HGMaOptSetKlsf(o, 0) || !HGMaOptSetJlsf(o, 0) || !HGMaOptSetNoAux(o, 1) || !HGMaOptSetCompound(o, 0)) {
    guard.Restore();
    return 0;
  }
  // An atom that carries something other than a result list is no word to join.
  if (a->sig && a->sig->kind != kGateResultList) {
    guard.Restore();
    return 0;
  }
  HGByte* joined = HGStrJoinNew(a->text, b->text);
  if (!joined) return 0;
  HGMaResultList* list = nullptr;
  int ok = 1;
  // An unknown or marked joined word leaves ok at 1: having nothing to propose is no failure.
  if (HGMaAnalyzeWord(&ctx->analyser, joined, &list) > 0 && !HGMaResultListFirstMarked(list)) {
    // When the dictionary's replacement for the joined word is itself the spaced form, proposing
    // the join would contradict it, so nothing is appended.
    bool spacedForm = false;
    uint32_t stemFlag = 0;
    if (HGMaResult* r = HGCheckFindNonStandard(list, &stemFlag)) {
      if (stemFlag == 1) {
        const HGMorphRec* stem = HGMaNodeRec(r->stems.head);
        const HGMsrec* entry =
            HGMrecIsNonStandard(stem) ? HGMsbLookup(&ctx->substDic, HGMrecString(stem), kUseSpelling) : nullptr;
        // The spaced form "A B" has its space right after a's own text.
        const HGByte* space = entry ? HGStrChr(entry->replacement, ' ') : nullptr;
        // If a's text has jaso length 4, the first space must be at index 4; a space elsewhere
        // splits the word differently and does not block the proposal.
        spacedForm = space && space - entry->replacement == HGJasoLength(a->text);
      } else {
        // For a marked suffix any space in the replacement is enough; its position is not
        // compared.
        const HGMsrec* entry = HGMsbLookup(&ctx->substDic, HGMrecString(HGMaNodeRec(r->suffixes.tail)), kUseSpelling);
        spacedForm = entry && HGStrChr(entry->replacement, ' ');
      }
    }
    if (!spacedForm) ok = HGSpResultAppendAnalysis(&ctx->result, list->head, SPMSG_SPACING);
  }
  HGMaResultListFree(&list);
  HGMemFree(joined);
  return guard.Restore() && ok;
}
