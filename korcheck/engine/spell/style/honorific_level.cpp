// Honorific level: an honoured noun with a plain particle gets 께서 or 께 proposed, and the predicate of a subject
// marked by an honorific particle gets its honorific form proposed.
#include <string>

#include "analysis/lookup.h"
#include "apps/honorific/honorific.h"
#include "base/support/literals.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "dic/features.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/style/style_walk.h"

using style::Payload;

namespace {

using Bytes = std::basic_string<HGByte>;

constexpr int32_t kHelpHonorific = 520001;
constexpr uint32_t kStartsPredicateSearch = 41;
constexpr uint32_t kEndsGroup = 42;
constexpr uint32_t kReplaceableNoun = 10210;
// Info codes of the plain particles that have an honorific form.
constexpr uint32_t kSubjectFirst = 31, kSubjectLast = 32;  // 이, 가 and their kin
constexpr uint32_t kTopicFirst = 33, kTopicLast = 34;      // 은, 는 and their kin
constexpr uint32_t kAlso = 35;                             // 도
constexpr uint32_t kOnly = 36;                             // 만
// Particles whose honorific form is 께 and their own text after its first four or five bytes.
constexpr uint32_t kKkeAfter4First = 120, kKkeAfter4Last = 159;
constexpr uint32_t kKkeAfter5First = 220, kKkeAfter5Last = 259;

int Propose(HGSpContext* ctx, const HGByte* jaso, const HGTocAtm* atom) {
  if (!HGSpResultAppendHelp(&ctx->result, jaso, SPMSG_HONORIFIC, style::kHelpKindNote, kHelpHonorific)) return 0;
  ctx->result.errorFlag = 1;
  ctx->result.start = HGTocAtmAbsOffset(atom);
  ctx->result.length = atom->length;
  return 1;
}

bool IsSubject(uint32_t code) {
  return code >= kSubjectFirst && code <= kSubjectLast;
}

bool IsQuote(const HGTocAtm* a) {
  if (style::ClassOf(a) == HCCT_DQT) return true;
  if (a->length != 2 || !a->text) return false;
  const unsigned code = a->text[0] << 8 | a->text[1];
  return code == 0xA1B0 || code == 0xA1B1 || code == 0xA3A2;
}

bool EndsSentence(const HGTocAtm* a) {
  const int c = style::ClassOf(a);
  return c == HCCT_EXC || c == HCCT_QST || c == HCCT_PRD;
}

// The honorific particle for a plain one of the given info code; empty when it has none.
Bytes HonorificParticle(uint32_t code, const HGByte* text) {
  const Bytes plain = text ? Bytes(text) : Bytes();
  if (IsSubject(code)) return "께서"_jaso.data();
  if (code >= kTopicFirst && code <= kTopicLast) return "께서는"_jaso.data();
  if (code == kAlso) return "께서도"_jaso.data();
  if (code == kOnly) return "께서만"_jaso.data();
  // 께 and the particle's text after its own first syllable (에게서 -> 께서); a text too short has none.
  const std::size_t from = code >= kKkeAfter4First && code <= kKkeAfter4Last   ? 4
                           : code >= kKkeAfter5First && code <= kKkeAfter5Last ? 5
                                                                               : 0;
  if (from == 0 || plain.size() < from) return Bytes();
  return Bytes("께"_jaso.data()) + plain.substr(from);
}

}  // namespace

int HGStyleHonorificParticle(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom) {
  if (!ctx || !list || !atom) return 0;
  for (const HGMaResult* r = list->head; r; r = r->next) {
    const HGMorphRec* stem = style::LastStem(r);
    if (r->stems.count != 1 || HGMrecGetPos(stem) != kPosNoun || HGMrecGetB15Hi(stem) != kHonorificStem) continue;
    const HGMorphRec* particle = r->suffixes.count == 1 ? r->suffixes.head->record : nullptr;
    if (!particle || HGMrecGetPos(particle) != kPosParticle || !particle->syn) continue;
    const Bytes wanted = HonorificParticle(style::InfoCode(particle), HGMrecString(particle));
    if (wanted.empty()) continue;
    const HGMorphRec* found =
        HGMaFindBoundByPosJaso(HGMaDicAt(&ctx->analyser, kDicBound), wanted.c_str(), kPosParticle);
    if (!found) return 1;
    const Bytes proposal = Bytes(HGMrecString(stem)) + HGMrecString(found);
    return Propose(ctx, proposal.c_str(), atom);
  }
  return 1;
}

int HGStyleHonorificForm(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom) {
  if (!ctx || !list || !atom) return 0;
  HGTocAtm* end = nullptr;
  int quotes = 0;
  for (HGTocAtm* a = HGTocDocNextAtom(atom); a && !end; a = HGTocDocNextAtom(a)) {
    if (EndsSentence(a))
      end = a;
    else if (IsQuote(a))
      ++quotes;
  }
  if (!end || (quotes > 0 && quotes % 2 == 0)) return 1;
  HGByte form[kHGPhrFormSize];
  for (HGTocAtm* w = HGTocDocNextAtom(atom); w && w != end; w = HGTocDocNextAtom(w)) {
    HGMaResultList* words = nullptr;
    const Payload p = style::PayloadOf(w, &words);
    if (p == Payload::kFail) return 0;
    if (p == Payload::kNone) continue;
    for (HGMaResult* r = words->head; r; r = r->next) {
      const HGMaNode* last = r->suffixes.tail;
      if (last && HGMrecGetPos(last->record) == kPosParticle) {
        const HGMorphRec* stem = r->stems.count == 1 ? r->stems.head->record : nullptr;
        if (stem && stem->syn && style::InfoCode(stem) == kReplaceableNoun &&
            HGPhrSpcNoun(r, stem, &ctx->analyser, form, sizeof form) == 1)
          return Propose(ctx, form, w);
        const uint32_t code = style::InfoCode(last->record);
        // A new object or subject ends the search.
        if (!(stem && stem->syn) && (code == style::kInfoObjectParticle || IsSubject(code))) return 1;
      }
      if (HGPhrHonorific(r, &ctx->analyser, form, sizeof form) == 1) {
        if (HGStrLen(form) < 1 || HGStrLen(form) >= kHGPhrFormSize) return 0;
        return Propose(ctx, form, w);
      }
    }
  }
  return 1;
}

int HGStyleHonorific(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  if (HGSpGetStyleHonorificGroup(ctx) == 0) return 1;
  if (!HGTocDocFirstAtom(doc)) return 0;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    HGMaResultList* list = nullptr;
    const Payload p = style::PayloadOf(a, &list);
    if (p == Payload::kFail) return 0;
    if (p == Payload::kNone) continue;
    uint32_t s = 0, x = 0;
    if (!HGMaResultListInfoCodes(list, &s, &x)) return 0;
    // A word that closes the honorific context ends the group as clean.
    if (x == kEndsGroup) return 1;
    int ok = 1;
    int honoured = 0;
    if (x == kStartsPredicateSearch)
      ok = HGStyleHonorificForm(ctx, list, a);
    else if (HGMaResultListHasHonorStem(list, &honoured) && honoured)
      ok = HGStyleHonorificParticle(ctx, list, a);
    if (!ok) return 0;
    if (style::Reported(ctx)) return 1;
  }
  return 1;
}
