/*
 * Puts an accepted word through the spelling checks and rebuilds it as a proposal. HGSpCheckChain
 * calls the checks in order on one context and one analysis list. Each check walks the stem and
 * suffix nodes, joins their record texts into a string with spaces added or letters changed, and
 * appends that string to ctx->result. The count of this result is what tells the chain to stop, so
 * a check with nothing to say returns 1 and leaves the result alone. Texts are handled as jaso
 * bytes, one per letter, so offsets and letter swaps work on single bytes.
 */
#include "spell/checks/word_chain.h"

#include <cstring>
#include <string>

#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"
#include "spell/checks/nonstandard.h"

namespace {

constexpr std::size_t kTextLimit = 256;       // a rebuilt word stays below this many bytes
constexpr std::size_t kAuxSuffixLimit = 257;  // the rebuilt suffix text of the auxiliary spacing
constexpr int kHelpKindNote = 4;
constexpr int32_t kHelpNeu = 510003;
constexpr int32_t kHelpHarmony = 510008;
constexpr int kFixedEoHarmony = 96;  // vowel-harmony value of an ending: always ㅓ

// Copies the record's text. A record without text gives an empty string, so the loops below can
// concatenate without testing for null.
std::string Text(const HGMorphRec* rec) {
  const HGByte* s = HGMrecString(rec);
  return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

// Borrows the string's buffer: the pointer is good only while the string lives and stays
// unchanged.
const HGByte* Bytes(const std::string& s) {
  return reinterpret_cast<const HGByte*>(s.c_str());
}

// The record's text split by a space after its first m bytes; the plain text for an offset past its end.
std::string SplitAt(const std::string& text, int m, bool* inserted) {
  // An offset equal to the length still splits: "abc" with m = 3 becomes "abc ", the space parting
  // it from the next node. *inserted is set but never cleared, so one flag can collect the outcome
  // of many calls.
  if (m <= 0 || static_cast<std::size_t>(m) > text.size()) return text;
  *inserted = true;
  return text.substr(0, m) + " " + text.substr(m);
}

std::string Concat(const HGMaNodeList& list) {
  std::string out;
  for (const HGMaNode* n = list.head; n; n = n->next) out += Text(n->record);
  return out;
}

// The flag may sit on a stem as well as on a suffix, while the callers rewrite suffixes only;
// hence their separate `changed` test.
bool Flagged(HGMaResult* r, uint32_t flag) {
  return HGMaNodeListTestFlag(&r->stems, flag) || HGMaNodeListTestFlag(&r->suffixes, flag);
}

bool IsSpacedSuffixNoun(const HGMorphRec* rec) {
  return HGMrecGetPos(rec) == kPosSuffixNoun && HGMrecIsSuffixNounB9Bit2(rec);
}

// Whether SplitAt splits the record's text at its mark.
bool SplitsAtMark(const HGMorphRec* rec) {
  // Repeats the range test of SplitAt on the raw record without building a string; the two have to
  // stay in step.
  const int m = HGMrecGetMark(rec);
  const HGByte* s = HGMrecString(rec);
  return m > 0 && s && static_cast<std::size_t>(m) <= std::strlen(reinterpret_cast<const char*>(s));
}

// Whether the spacing proposal of the result puts a space anywhere; most results have none to build.
bool SpacesSomewhere(const HGMaResult* r) {
  // These conditions mirror the ones HGSpSuggestSpacing builds with. A spacing case added there
  // but not here would be lost to its early return.
  for (const HGMaNode* n = r->stems.head; n; n = n->next) {
    if (IsSpacedSuffixNoun(n->record) || SplitsAtMark(n->record)) return true;
  }
  for (const HGMaNode* n = r->suffixes.head; n; n = n->next) {
    if (HGMrecGetPos(n->record) == kPosParticle && HGMrecIsParticleB9Bit6(n->record)) return true;
    if (SplitsAtMark(n->record)) return true;
  }
  return false;
}

}  // namespace

int HGSpCheckChain(HGSpContext* ctx, HGMaResultList* list) {
  if (!ctx || !list) return 0;
  using Check = int (*)(HGSpContext*, HGMaResultList*);
  // The order matters, since the first check to leave a suggestion hides the later ones. The
  // lambda captures nothing, so it converts to a plain function pointer while supplying the null
  // tail.
  static constexpr Check kChecks[] = {
      HGSpSuggestSpacing,
      HGSpCheckConfusable,
      [](HGSpContext* c, HGMaResultList* l) { return HGSpSuggestCompoundSpacing(c, l, nullptr); },
      HGSpSuggestAuxSpacing,
      HGSpCheckRefined,
  };
  for (Check check : kChecks) {
    if (!check(ctx, list)) return 0;
    // The count covers the whole result, so the result has to be empty when the chain starts;
    // entries from an earlier word would end it after the first check.
    if (HGSpResultCount(&ctx->result) > 0) return 1;
  }
  return HGSpCheckNonStandard(ctx, list);
}

int HGSpSuggestSpacing(HGSpContext* ctx, HGMaResultList* list) {
  if (!ctx || !list) return 0;
  HGMaResult* r = HGMaResultListHead(list);
  if (!r || !SpacesSomewhere(r)) return 1;
  // k counts the stems that bring a space or a mark. From two on, a split stem is also set apart
  // from the stem before it: "abcd" and "efgh", both with mark 2, give "ab cd ef gh". With k = 1,
  // an unmarked "abcd" before that "efgh" gives "abcdef gh".
  int k = 0;
  for (const HGMaNode* n = r->stems.head; n; n = n->next) {
    if (IsSpacedSuffixNoun(n->record) || HGMrecGetMark(n->record) > 0) ++k;
  }
  bool inserted = false;
  std::string out;
  for (const HGMaNode* n = r->stems.head; n; n = n->next) {
    const std::string text = Text(n->record);
    const int m = HGMrecGetMark(n->record);
    if (IsSpacedSuffixNoun(n->record)) {
      out += ' ';
      out += text;
      inserted = true;
    } else if (m > 0) {
      bool split = false;
      const std::string piece = SplitAt(text, m, &split);
      if (split && k >= 2 && n != r->stems.head) out += " ";
      out += piece;
      inserted = inserted || split;
    } else {
      out += text;
    }
  }
  for (const HGMaNode* n = r->suffixes.head; n; n = n->next) {
    const std::string text = Text(n->record);
    const int m = HGMrecGetMark(n->record);
    // A particle with this bit gets a space in front and may also be split at its own mark.
    if (HGMrecGetPos(n->record) == kPosParticle && HGMrecIsParticleB9Bit6(n->record)) {
      out += ' ';
      out += SplitAt(text, m, &inserted);
      inserted = true;
    } else {
      out += SplitAt(text, m, &inserted);
    }
  }
  if (!inserted) return 1;
  // 255 bytes is the longest text accepted. A longer one is a failure, which ends the chain, and
  // not a word without a proposal.
  if (out.size() >= kTextLimit) return 0;
  return HGSpResultAppendText(&ctx->result, Bytes(out), SPMSG_SPACING);
}

int HGSpCheckConfusable(HGSpContext* ctx, HGMaResultList* list) {
  if (!ctx || !list) return 0;
  HGMaResult* r = HGMaResultListHead(list);
  if (!r) return 1;
  // The flags are tried in turn below, and the first block that really changes a suffix returns. A
  // flag without a matching suffix falls through to the next block and in the end to 1.
  if (!Flagged(r, kPathEndingWantsNeu) && !Flagged(r, kPathPrefinalWantsEo) && !Flagged(r, kPathAffixWrongInitial)) {
    return 1;
  }
  const std::string stems = Concat(r->stems);
  if (Flagged(r, kPathEndingWantsNeu)) {
    std::string text = stems;
    bool changed = false;
    for (const HGMaNode* n = r->suffixes.head; n; n = n->next) {
      if (HGMrecTestEndingB9Type(n->record, kEndingWantsNeu)) {
        text += reinterpret_cast<const char*>(static_cast<const HGByte*>("느"_jaso));
        changed = true;
      }
      text += Text(n->record);
    }
    if (changed) {
      if (stems.empty() || text.size() >= kTextLimit) return 0;
      return HGSpResultAppendHelp(&ctx->result, Bytes(text), SPMSG_CONFUSABLE, kHelpKindNote, kHelpNeu);
    }
  }
  if (Flagged(r, kPathPrefinalWantsEo)) {
    std::string text = stems;
    bool changed = false;
    for (const HGMaNode* n = r->suffixes.head; n; n = n->next) {
      std::string piece = Text(n->record);
      // Byte 0 is the initial and byte 1 the vowel, so a shorter text has no vowel to replace. A
      // piece ㅇㅏㅆ would become ㅇㅓㅆ.
      if (HGMrecGetHarmony(n->record) == kFixedEoHarmony && piece.size() >= 2) {
        piece[1] = static_cast<char>(hg_jamo::kVowelEo);
        changed = true;
      }
      text += piece;
    }
    if (changed) {
      if (text.size() >= kTextLimit) return 0;
      return HGSpResultAppendHelp(&ctx->result, Bytes(text), SPMSG_CONFUSABLE, kHelpKindNote, kHelpHarmony);
    }
  }
  if (Flagged(r, kPathAffixWrongInitial)) {
    std::string text = stems;
    bool changed = false;
    for (const HGMaNode* n = r->suffixes.head; n; n = n->next) {
      std::string piece = Text(n->record);
      if (HGMrecGetNomSuffixType(n->record) == kNomSuffixRate && !piece.empty()) {
        const auto first = static_cast<unsigned char>(piece[0]);
        // The flag says the initial is the wrong one, so it is swapped for the other: 율 becomes 률
        // and 률 becomes 율. Any other initial does not fit this suffix type and is a failure.
        if (first == hg_jamo::kInitialIeung) {
          piece[0] = static_cast<char>(hg_jamo::kInitialRieul);
        } else if (first == hg_jamo::kInitialRieul) {
          piece[0] = static_cast<char>(hg_jamo::kInitialIeung);
        } else {
          return 0;
        }
        changed = true;
      }
      text += piece;
    }
    if (changed) {
      if (text.size() >= kTextLimit) return 0;
      return HGSpResultAppendHelp(&ctx->result, Bytes(text), SPMSG_YUL_RYUL, kHelpKindNote, kHelpHarmony);
    }
  }
  return 1;
}

int HGSpSuggestCompoundSpacing(HGSpContext* ctx, HGMaResultList* list, const HGByte* tail) {
  if (!ctx || !list) return 0;
  HGMaResult* r = HGMaResultListHead(list);
  if (!r) return 1;
  auto isNounLike = [](const HGMorphRec* rec) {
    const int pos = HGMrecGetPos(rec);
    return pos == kPosNoun || pos == kPosSuffixNoun;
  };
  // With the option off, a proposal is still possible for two or more stems whose first suffix is
  // a predicate suffix other than kSuffixIda, or a nominal suffix beginning with 적.
  if (!HGSpGetSpaceCompounds(ctx)) {
    const HGMorphRec* first = HGMaNodeRec(r->suffixes.head);
    if (r->stems.count < 2 || !first) return 1;
    const int pos = HGMrecGetPos(first);
    const bool derives = pos == kPosPredicateSuffix && !HGMrecTestPredSuffixType(first, kSuffixIda);
    const bool jeok = pos == kPosNominalSuffix &&
                      Text(first).rfind(reinterpret_cast<const char*>(static_cast<const HGByte*>("적"_jaso)), 0) == 0;
    if (!derives && !jeok) return 1;
  }
  if (list->count > 1) {
    // Every analysis has to read the word as a compound ending in a noun or suffix noun; one
    // reading that does not withdraws the proposal.
    for (const HGMaResult* other = list->head; other; other = other->next) {
      if (other->stems.count < 2 || !isNounLike(HGMaNodeRec(other->stems.tail))) return 1;
    }
  }
  if (r->stems.count < 2 || !isNounLike(HGMaNodeRec(r->stems.tail))) return 1;
  std::string out = Text(r->stems.head->record);
  bool inserted = false;
  for (const HGMaNode* n = r->stems.head->next; n; n = n->next) {
    // A noun gets a space before it unless a prefix precedes it, and a suffix noun stays attached.
    // Noun A, suffix noun B and noun C give "AB C"; prefix P, noun A and noun C give "PA C".
    if (HGMrecGetPos(n->record) == kPosNoun && HGMrecGetPos(n->prev->record) != kPosPrefix) {
      out += " ";
      inserted = true;
    }
    out += Text(n->record);
  }
  if (!inserted) return 1;
  if (tail) out += reinterpret_cast<const char*>(tail);
  out += Concat(r->suffixes);
  if (out.size() >= kTextLimit) return 0;
  return HGSpResultAppendText(&ctx->result, Bytes(out), SPMSG_SPACING);
}

namespace {

// The vowels of 아, 애, 얘, 어, 에, 여 and 예: the connective that an auxiliary 지 fuses with.
bool IsJiVowel(unsigned char b) {
  using namespace hg_jamo;
  switch (b) {
    case kVowelA:
    case kVowelAe:
    case kVowelYae:
    case kVowelEo:
    case kVowelE:
    case kVowelYeo:
    case kVowelYe:
      return true;
    default:
      return false;
  }
}

// 지 fused with the connective (-아지, -어지, ...): never spaced.
bool IsFusedJi(const std::string& t) {
  using hg_jamo::kInitialIeung, hg_jamo::kInitialJieut, hg_jamo::kVowelI;
  // Accepts ㅈ or ㅈㅣ only at the very end of the text. For ㅇㅓㅈㅣ the last test calls it with at = 2:
  // byte 2 is ㅈ, 2 + 2 equals the size and byte 3 is ㅣ. One more letter, as in ㅇㅓㅈㅣㄴ, makes it
  // false.
  auto jiTail = [&](std::size_t at) {
    return at < t.size() && static_cast<unsigned char>(t[at]) == kInitialJieut &&
           (at + 1 == t.size() || (at + 2 == t.size() && static_cast<unsigned char>(t[at + 1]) == kVowelI));
  };
  if (jiTail(0)) return true;
  if (!t.empty() && IsJiVowel(static_cast<unsigned char>(t[0])) && jiTail(1)) return true;
  return t.size() >= 2 && static_cast<unsigned char>(t[0]) == kInitialIeung &&
         IsJiVowel(static_cast<unsigned char>(t[1])) && jiTail(2);
}

}  // namespace

bool HGSpIsFusedJiAuxiliary(const HGMorphRec* rec) {
  return rec && HGMrecGetPos(rec) == kPosAuxiliary && IsFusedJi(Text(rec));
}

int HGSpSuggestAuxSpacing(HGSpContext* ctx, HGMaResultList* list) {
  if (!ctx || !list) return 0;
  if (!HGSpGetAuxSpacing(ctx) || list->count >= 2) return 1;
  HGMaResult* r = list->head;
  while (r && !(r->suffixes.head && HGMrecGetPos(r->suffixes.head->record) == kPosAuxiliary)) r = r->next;
  if (!r) return 1;
  if (IsFusedJi(Text(r->suffixes.head->record))) return 1;
  std::string tail;
  for (const HGMaNode* n = r->suffixes.head; n; n = n->next) {
    const std::string text = Text(n->record);
    if (HGMrecGetPos(n->record) == kPosAuxiliary) {
      // k is the offset of the space within the auxiliary's text: for "abcd", 0 gives " abcd" and
      // 1 gives "a bcd". A negative k turns into a huge size_t and fails the range test too. Past
      // that test SplitAt is sure to split, so `split` is not read.
      const int k = HGMrecGetAuxB12Low(n->record);
      // An offset past the record's text comes from a damaged record: no proposal from it.
      if (static_cast<std::size_t>(k) > text.size()) return 1;
      bool split = false;
      tail += k == 0 ? " " + text : SplitAt(text, k, &split);
    } else {
      tail += text;
    }
  }
  if (tail.empty() || tail.size() > kAuxSuffixLimit) return 0;
  HGByte* text = HGMaNodeListString(&r->stems, Bytes(tail));
  if (!text) return 0;
  int ok = 1;
  // The limit is 256 + 257 = 513, so up to 512 bytes pass here. Too long a text sets ok instead of
  // returning, because the block must still reach HGMemFree.
  if (static_cast<std::size_t>(HGStrLen(text)) >= kTextLimit + kAuxSuffixLimit) {
    ok = 0;
  } else {
    ok = HGSpResultAppendText(&ctx->result, text, SPMSG_AUX_SPACING);
  }
  HGMemFree(text);
  return ok;
}
