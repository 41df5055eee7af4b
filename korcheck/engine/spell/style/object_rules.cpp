// Object arguments: a sentence-final predicate that takes no object should not follow an object phrase, and one
// that takes one object needs exactly one. An object phrase ends in the object particle.
#include "base/support/literals.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "dic/features.h"
#include "spell/checks/word_chain.h"
#include "spell/options.h"
#include "spell/style/style.h"
#include "spell/style/style_walk.h"

using style::Payload;

namespace {

constexpr int kTakesNoObject = 64;
constexpr int kTakesOneObject = 128;

bool IsPredicate(const HGMorphRec* rec) {
  const int pos = HGMrecGetPos(rec);
  return pos == kPosVerb || pos == kPosAdjective || pos == kPosExistential;
}

bool AnyObjectReading(const HGMaResultList* list) {
  for (const HGMaResult* r = list->head; r; r = r->next)
    if (style::LastSuffixCode(r) == style::kInfoObjectParticle) return true;
  return false;
}

// The transitivity of a predicate word: that of its last stem, unless 지 fused with the connective follows it
// (만들어지다, 느껴지다), which makes a predicate that takes no object.
int Transitivity(const HGMaResult* r, const HGMorphRec* stem) {
  for (const HGMaNode* n = r->suffixes.head; n; n = n->next)
    if (HGSpIsFusedJiAuxiliary(n->record)) return kTakesNoObject;
  return HGMrecGetPredB14Hi(stem);
}

}  // namespace

int HGStyleLetterFollows(const HGTocAtm* atom) {
  for (const HGTocAtm* a = atom; a; a = HGTocDocNextAtom(a))
    if (HGHccIsLetter(style::ClassOf(a))) return 1;
  return 0;
}

HGTocAtm* HGStylePrevObjectWord(const HGTocAtm* atom) {
  HGTocAtm* prev = style::PrevWord(atom);
  HGMaResultList* list = nullptr;
  if (style::PayloadOf(prev, &list) != Payload::kAnalysed) return nullptr;
  // A word without readings (a name the user accepted) is no object phrase.
  if (!list->head) return nullptr;
  for (const HGMaResult* r = list->head; r; r = r->next)
    if (style::LastSuffixCode(r) != style::kInfoObjectParticle) return nullptr;
  return prev;
}

int HGStyleNoObjectBefore(const HGTocAtm* atom) {
  for (const HGTocAtm* a = atom; a; a = HGTocDocPrevAtom(a)) {
    HGMaResultList* list = nullptr;
    switch (style::PayloadOf(a, &list)) {
      case Payload::kFail:
        return 0;
      case Payload::kNone:
        break;
      case Payload::kAnalysed:
        if (AnyObjectReading(list)) return 0;
        break;
    }
  }
  return 1;
}

int HGStyleObjectExtra(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* p) {
  if (!ctx || !list || !p) return 0;
  if (!HGSpGetObjectExtraRule(ctx) || HGStyleLetterFollows(HGTocDocNextAtom(p))) return 1;
  HGTocAtm* w = HGStylePrevObjectWord(p);
  if (!w) return 1;
  return HGStyleReport(ctx, "[목적어]를 지우거나 용언을 바꾸십시오."_ks, 0, w, p);
}

int HGStyleObjectMissing(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* p) {
  if (!ctx || !list || !p) return 0;
  if (!HGSpGetObjectMissingRule(ctx) || HGStyleLetterFollows(HGTocDocNextAtom(p))) return 1;
  if (HGStyleNoObjectBefore(p)) return HGStyleReport(ctx, "[목적어]가 빠졌거나 용언을 바꾸십시오."_ks, 0, p, p);
  HGTocAtm* w1 = HGStylePrevObjectWord(p);
  HGTocAtm* w2 = w1 ? HGStylePrevObjectWord(w1) : nullptr;
  if (!w2) return 1;
  return HGStyleReport(ctx, "[목적어]를 하나만 사용하거나 연결어미로 바꾸십시오."_ks, 0, w2, p);
}

int HGStyleObjectRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom) {
  if (!ctx || !list || !atom || list->count != 1) return 0;
  const HGMorphRec* stem = style::LastStem(list->head);
  if (!stem || !IsPredicate(stem)) return 1;
  switch (Transitivity(list->head, stem)) {
    case kTakesNoObject:
      return HGStyleObjectExtra(ctx, list, atom);
    case kTakesOneObject:
      return HGStyleObjectMissing(ctx, list, atom);
    default:
      return 1;
  }
}

int HGStyleObject(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  if (HGSpGetStyleObjectGroup(ctx) == 0) return 1;
  if (!HGTocDocFirstAtom(doc)) return 0;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    HGMaResultList* list = nullptr;
    const Payload p = style::PayloadOf(a, &list);
    if (p == Payload::kFail) return 0;
    if (p == Payload::kNone || list->count != 1) continue;
    if (!HGStyleObjectRule(ctx, list, a)) return 0;
    if (style::Reported(ctx)) return 1;
  }
  return 1;
}
