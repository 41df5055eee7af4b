// Spacing consistency: a compound of two nouns, or a verb with its auxiliary, may be written together or apart,
// but not both ways in one text. Every pair met is remembered in the form it was written in; a pair is reported
// when the other form was met before.
#include <string>

#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "dic/dictionary.h"
#include "dic/features.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/style/style_walk.h"

using style::Payload;

namespace {

using Bytes = std::basic_string<HGByte>;

// Both kinds of pair share the two form dictionaries, so the class stored with a form keeps a
// compound from matching a verb and auxiliary made of the same bytes.
constexpr int kPairNoun = kPosNoun;
constexpr int kPairAuxiliary = kPosAuxiliary;
constexpr int32_t kMsgCompoundSpacing = SPMSG_SPACING_INCONSISTENT_FIRST + 1;
constexpr int32_t kMsgAuxSpacing = SPMSG_SPACING_INCONSISTENT_FIRST + 2;
constexpr std::size_t kTextLimit = 256;       // a remembered form stays below this many bytes
constexpr std::size_t kAuxSpacedLimit = 257;  // the spaced form of a verb and its auxiliary

// kBroken is a record of the right class whose left length is 0. The four pair rules return 0 on
// it, an internal failure, instead of taking the form as new.
enum class Lookup { kAbsent, kFound, kBroken };

// A remembered form: its text, the class of the pair and the length of its left part.
Lookup Find(const HGDic* forms, const Bytes& text, int cls, int split) {
  HGMorphRec* rec = HGDicTreeFind(forms, text.c_str());
  // Records of equal text are visited one after another, since one string can be remembered under
  // several classes and splits. Both must agree: an 8-byte form cut after byte 4 does not match
  // the same bytes cut after byte 2.
  for (; rec && HGStrCmp(HGMrecString(rec), text.c_str()) == 0; rec = HGMrecNext(rec)) {
    if (HGMrecGetPos(rec) != cls) continue;
    if (HGMrecGetMark(rec) == 0) return Lookup::kBroken;
    if (HGMrecGetMark(rec) == split) return Lookup::kFound;
  }
  return Lookup::kAbsent;
}

// Remembers a form once: a form already there is not added again, so a long text stays linear.
bool Remember(HGDic* forms, const Bytes& text, int cls, int split) {
  if (Find(forms, text, cls, split) == Lookup::kFound) return true;
  HGMorphRec* rec = HGMrecFromText(text.c_str());
  if (!rec) return false;
  HGMrecSetPos(rec, cls);
  HGMrecSetMark(rec, split);
  // After a successful insert the record stays with the dictionary; it is freed here only when the
  // insert fails.
  if (!HGDicInsert(forms, rec)) {
    HGMrecFree(&rec);
    return false;
  }
  return true;
}

// Returns 1 for a report made, the same value the rules give for finding nothing; callers learn of
// the report from the appended proposal and errorFlag. For a joined word both ends of the range
// are the same atom.
int ReportPair(HGSpContext* ctx, int32_t code, const HGTocAtm* from, const HGTocAtm* to) {
  if (!HGSpResultAppendKsText(&ctx->result, HGSpMsgText(SPMSG_NO_CORRECTION), code)) return 0;
  ctx->result.errorFlag = 1;
  ctx->result.start = HGTocAtmAbsOffset(from);
  ctx->result.length = HGTocDocSpanLength(from, to, 1);
  return 1;
}

Bytes Text(const HGMorphRec* rec) {
  const HGByte* s = HGMrecString(rec);
  return s ? Bytes(s) : Bytes();
}

// Suffixes are left out, so differently inflected forms of one stem give the same key.
Bytes StemTexts(const HGMaResult* r) {
  Bytes text;
  for (const HGMaNode* n = r->stems.head; n; n = n->next) text += Text(n->record);
  return text;
}

bool IsPredicate(const HGMorphRec* rec) {
  const int pos = HGMrecGetPos(rec);
  return pos == kPosVerb || pos == kPosAdjective || pos == kPosExistential;
}

int PosOf(const HGMaNode* n) {
  return n ? HGMrecGetPos(n->record) : 0;
}

// HGMaResultString hands over a buffer that has to be freed, so the text is copied out first.
Bytes ResultText(const HGMaResult* r) {
  HGByte* s = HGMaResultString(r);
  Bytes text = s ? Bytes(s) : Bytes();
  HGMemFree(s);
  return text;
}

const Bytes kBlank(reinterpret_cast<const HGByte*>(" "));

}  // namespace

// When there are several analyses, each must have two or more stems and end in a noun or noun
// suffix; one other reading leaves the word alone. The pair is then taken from the first analysis,
// which must have exactly two stems.
int HGStyleCompoundJoined(HGSpContext* ctx, HGMaResultList* a, HGTocAtm* atomA) {
  if (!ctx || !a || !atomA) return 0;
  if (HGSpGetCompoundConsistency(ctx) == 0) return 1;
  if (a->count > 1) {
    for (const HGMaResult* r = a->head; r; r = r->next) {
      const int last = PosOf(r->stems.tail);
      if (r->stems.count < 2 || (last != kPosNoun && last != kPosSuffixNoun)) return 1;
    }
  }
  const HGMaResult* first = a->head;
  if (!first || first->stems.count != 2) return 1;
  const Bytes left = Text(first->stems.head->record);
  const Bytes right = Text(first->stems.tail->record);
  // The blank comes after the left part, so the split is the same in both written forms: stems of
  // 4 and 6 bytes give a joined key of 10 bytes and a spaced key of 11, both with split 4.
  const int split = static_cast<int>(left.size());
  if (!Remember(&ctx->joinedForms, left + right, kPairNoun, split)) return 0;
  // The word is already remembered here, but the search goes to the spaced forms, so it cannot
  // match itself.
  switch (Find(&ctx->spacedForms, left + kBlank + right, PosOf(first->stems.tail), split)) {
    case Lookup::kBroken:
      return 0;
    case Lookup::kFound:
      return ReportPair(ctx, kMsgCompoundSpacing, atomA, atomA);
    case Lookup::kAbsent:
      return 1;
  }
  return 1;
}

// The first word needs an analysis as one bare noun, while the second may carry suffixes, because
// only its stem enters the key. Its single-noun analyses are tried in turn until one turns out to
// have been met joined.
int HGStyleCompoundSpaced(HGSpContext* ctx, HGMaResultList* a, HGMaResultList* b, HGTocAtm* atomA, HGTocAtm* atomB) {
  if (!ctx || !a || !b || !atomA || !atomB) return 0;
  if (HGSpGetCompoundConsistency(ctx) == 0 || style::ClassOf(atomA) != HCCT_HNG) return 1;
  const HGMaResult* plain = a->head;
  while (plain && !(plain->stems.count == 1 && PosOf(plain->stems.head) == kPosNoun && plain->suffixes.count == 0))
    plain = plain->next;
  if (!plain) return 1;
  const Bytes t1 = ResultText(plain);
  const int split = static_cast<int>(t1.size());
  for (const HGMaResult* r = b->head; r; r = r->next) {
    if (r->stems.count != 1 || PosOf(r->stems.head) != kPosNoun) continue;
    const Bytes t2 = Text(r->stems.head->record);
    if (!Remember(&ctx->spacedForms, t1 + kBlank + t2, kPairNoun, split)) return 0;
    switch (Find(&ctx->joinedForms, t1 + t2, kPairNoun, split)) {
      case Lookup::kBroken:
        return 0;
      case Lookup::kFound:
        return ReportPair(ctx, kMsgCompoundSpacing, atomA, atomB);
      case Lookup::kAbsent:
        break;
    }
  }
  return 1;
}

int HGStyleAuxJoined(HGSpContext* ctx, HGMaResultList* a, HGTocAtm* atomA) {
  if (!ctx || !a || !atomA) return 0;
  if (HGSpGetAuxConsistency(ctx) == 0) return 1;
  const auto auxFirst = [](const HGMaResult* r) {
    return r->suffixes.count > 0 && PosOf(r->suffixes.head) == kPosAuxiliary;
  };
  const HGMaResult* r = a->head;
  // Analyses ahead of the first one with a leading auxiliary must end in a predicate stem; any
  // other reading there ends the rule without a report. Analyses after it are not tested for this.
  for (; r && !auxFirst(r); r = r->next)
    if (!IsPredicate(style::LastStem(r))) return 1;
  if (!r) return 1;
  for (r = a->head; r; r = r->next) {
    if (!auxFirst(r)) continue;
    const HGMorphRec* aux = r->suffixes.head->record;
    const Bytes auxText = Text(aux);
    // k counts the bytes of the auxiliary that stay with the verb when the two are written apart.
    // With a 4-byte stem, a 6-byte auxiliary and k = 2, left has 6 bytes, right has 4 and the
    // spaced form has 11.
    const std::size_t k = static_cast<std::size_t>(HGMrecGetAuxB12Low(aux));
    // The split offset comes from the dictionary: one beyond the auxiliary's text proposes nothing.
    if (k > auxText.size()) continue;
    // substr throws when its start lies beyond the string, so the test of k has to come first.
    const Bytes left = StemTexts(r) + auxText.substr(0, k);
    const Bytes right = auxText.substr(k);
    const Bytes spaced = left + kBlank + right;
    // An empty left part would be stored with split 0, which Find takes for a broken record.
    if (left.empty() || spaced.size() > kAuxSpacedLimit) return 0;
    const int split = static_cast<int>(left.size());
    switch (Find(&ctx->spacedForms, spaced, kPairAuxiliary, split)) {
      case Lookup::kBroken:
        return 0;
      case Lookup::kFound:
        return ReportPair(ctx, kMsgAuxSpacing, atomA, atomA);
      case Lookup::kAbsent:
        // The form is added only after the search found no spaced counterpart, so a reported word
        // is not remembered, unlike in the compound rules.
        if (!Remember(&ctx->joinedForms, left + right, kPairAuxiliary, split)) return 0;
        break;
    }
  }
  return 1;
}

int HGStyleAuxSpaced(HGSpContext* ctx, HGMaResultList* a, HGMaResultList* b, HGTocAtm* atomA, HGTocAtm* atomB) {
  if (!ctx || !a || !b || !atomA || !atomB) return 0;
  if (HGSpGetAuxConsistency(ctx) == 0 || style::ClassOf(atomA) != HCCT_HNG) return 1;
  const HGMaResult* r = a->head;
  for (; r && !(r->suffixes.count == 1 && PosOf(r->suffixes.head) == kPosEnding); r = r->next)
    if (!IsPredicate(style::LastStem(r))) return 1;
  if (!r || !b->head) return 1;
  // One reading of the second word that is no predicate, or that already starts its suffixes with
  // an auxiliary, is enough to leave the pair alone.
  for (const HGMaResult* q = b->head; q; q = q->next)
    if (!IsPredicate(style::LastStem(q)) || PosOf(q->suffixes.head) == kPosAuxiliary) return 1;
  const Bytes t1 = ResultText(a->head);
  const int split = static_cast<int>(t1.size());
  for (const HGMaResult* q = b->head; q; q = q->next) {
    if (!IsPredicate(style::LastStem(q)) || q->suffixes.count == 0) continue;
    // The first word enters with its ending, the second by its stems only. A 6-byte first word and
    // a 4-byte stem give 10 joined bytes with split 6, the kind of key HGStyleAuxJoined stores.
    const Bytes joined = t1 + StemTexts(q);
    if (joined.empty() || joined.size() >= kTextLimit) return 0;
    switch (Find(&ctx->joinedForms, joined, kPairAuxiliary, split)) {
      case Lookup::kBroken:
        return 0;
      case Lookup::kFound:
        return ReportPair(ctx, kMsgAuxSpacing, atomA, atomB);
      case Lookup::kAbsent:
        if (!Remember(&ctx->spacedForms, t1 + kBlank + StemTexts(q), kPairAuxiliary, split)) return 0;
        break;
    }
  }
  return 1;
}

// The remembered forms live in the context and are not cleared here, so pairs from earlier calls
// count for as long as the context keeps them. The walk ends at the first report.
int HGStyleSpacingConsistency(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  if (HGSpGetStyleSpacingGroup(ctx) == 0 || (HGSpGetCompoundConsistency(ctx) == 0 && HGSpGetAuxConsistency(ctx) == 0))
    return 1;
  if (!HGTocDocFirstAtom(doc)) return 0;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    HGMaResultList* listA = nullptr;
    const Payload p = style::PayloadOf(a, &listA);
    if (p == Payload::kFail) return 0;
    if (p == Payload::kNone) continue;
    if (!HGStyleCompoundJoined(ctx, listA, a)) return 0;
    // The rules return 1 with or without a finding, so the result is asked after each one;
    // otherwise a later rule could overwrite the reported range.
    if (style::Reported(ctx)) return 1;
    if (!HGStyleAuxJoined(ctx, listA, a)) return 0;
    if (style::Reported(ctx)) return 1;
    HGTocAtm* b = style::NextWord(a);
    HGMaResultList* listB = nullptr;
    // A word with no analysed neighbour across a single blank gets only the two joined checks.
    const Payload q = b ? style::PayloadOf(b, &listB) : Payload::kNone;
    if (q == Payload::kFail) return 0;
    if (q == Payload::kNone) continue;
    if (!HGStyleCompoundSpaced(ctx, listA, listB, a, b)) return 0;
    if (style::Reported(ctx)) return 1;
    if (!HGStyleAuxSpaced(ctx, listA, listB, a, b)) return 0;
    if (style::Reported(ctx)) return 1;
  }
  return 1;
}
