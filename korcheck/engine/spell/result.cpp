/*
 * Builds, fills and frees the result of a check, its suggestions with their help items, and the
 * substitution candidates. The AppendText, AppendKsText, AppendAnalysis and AppendHelp functions
 * build a suggestion and hand it to HGSpResultAppend, which drops a repeated text, lets the first
 * help item adjust the code and raises the error flag. Ownership moves with the pointer: an append
 * that takes an item clears the caller's pointer, so the caller can free that pointer afterwards
 * in every case. Init functions overwrite fields without freeing, while reset functions free first
 * and then initialise. Copies are deep and start outside any list.
 */
#include "spell/result.h"

#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"

namespace {

// Offset 0 is a real position, the start of the text, so "no position" needs a negative value.
constexpr int32_t kNoStart = -1;
// Help-item categories that decide a suggestion's message, and the marks of a help that is shown.
constexpr uint32_t kCategorySpacingFirst = 101, kCategorySpacingLast = 200;
constexpr uint32_t kCategoryArchaicFirst = 201, kCategoryArchaicLast = 300;
constexpr uint32_t kHelpShown = 1;
constexpr uint32_t kHelpKindNote = 4;

int FreeNode(HGSbRuleNode** node) {
  return HGSbRuleNodeFree(node);
}

HGSbRuleNode* CopyNode(const HGSbRuleNode* node) {
  return HGSbRuleNodeCopy(node);
}

// The list takes the copy or the copy is freed here; the caller's node is left alone in both
// cases.
int AddHelpCopy(HGSpListHead<HGSbRuleNode>* help, const HGSbRuleNode* node) {
  HGSbRuleNode* copy = HGSbRuleNodeCopy(node);
  if (!copy) return 0;
  if (!hgsp_list::Append(help, copy)) {
    HGSbRuleNodeFree(&copy);
    return 0;
  }
  return 1;
}

// Works as AddHelpCopy does, but wraps a bare rule in a new node, so the caller still has to free
// its rule.
int AddHelpRule(HGSpListHead<HGSbRuleNode>* help, const HGSbRule* rule) {
  HGSbRuleNode* node = HGSbRuleNodeFromRule(rule);
  if (!node) return 0;
  if (!hgsp_list::Append(help, node)) {
    HGSbRuleNodeFree(&node);
    return 0;
  }
  return 1;
}

}  // namespace

// ---- Result ----

HGSpResult* HGSpResultCreate() {
  auto* r = HGMemAllocArray<HGSpResult>();
  if (r) HGSpResultInit(r);
  return r;
}

// Overwrites the list head without freeing what hangs on it; on a used result HGSpResultClearList
// has to run first, as the two reset functions do.
int HGSpResultInitHead(HGSpResult* r) {
  if (!r) return 0;
  hgsp_list::Init(&r->list);
  r->errorFlag = 0;
  r->source = 1;
  r->start = kNoStart;
  r->length = 0;
  r->styleFlag = 0;
  return 1;
}

int HGSpResultInitAtoms(HGSpResult* r) {
  if (!r) return 0;
  r->firstAtom = nullptr;
  r->resumeAtom = nullptr;
  return 1;
}

int HGSpResultInit(HGSpResult* r) {
  return HGSpResultInitHead(r) && HGSpResultInitAtoms(r);
}

int HGSpResultFree(HGSpResult** r) {
  if (!r) return 0;
  if (!*r) return 1;
  HGSpResultClearList(*r);
  HGMemFree(*r);
  *r = nullptr;
  return 1;
}

int HGSpResultClearList(HGSpResult* r) {
  return r ? hgsp_list::FreeItems(&r->list, HGSpRecFree) : 0;
}

// Unlike HGSpResultResetKeepAtoms, this also forgets the first and resume atoms, so a walk that
// still needs its resume point has to use the other one.
int HGSpResultReset(HGSpResult* r) {
  return HGSpResultClearList(r) && HGSpResultInit(r);
}

int HGSpResultResetKeepAtoms(HGSpResult* r) {
  return HGSpResultClearList(r) && HGSpResultInitHead(r);
}

int32_t HGSpResultCount(const HGSpResult* r) {
  return r ? r->list.count : 0;
}
HGSpSuggestion* HGSpResultFirst(const HGSpResult* r) {
  return r ? r->list.first : nullptr;
}
HGSpSuggestion* HGSpResultLast(const HGSpResult* r) {
  return r ? r->list.last : nullptr;
}
int32_t HGSpResultErrorFlag(const HGSpResult* r) {
  return r ? r->errorFlag : 1;
}
int32_t HGSpResultSource(const HGSpResult* r) {
  return r ? r->source : 1;
}
int32_t HGSpResultOffset(const HGSpResult* r) {
  return r ? r->start : kNoStart;
}
int32_t HGSpResultLength(const HGSpResult* r) {
  return r ? r->length : 0;
}
int32_t HGSpResultStyleFlag(const HGSpResult* r) {
  return r ? r->styleFlag : 0;
}
// Walks from the first suggestion, so a loop over all indices costs quadratic time; HGSpRecNext is
// the cheaper way through the list.
HGSpSuggestion* HGSpResultAt(const HGSpResult* r, int i) {
  if (!r || i < 0 || i >= r->list.count) return nullptr;
  HGSpSuggestion* s = r->list.first;
  while (s && i-- > 0) s = s->next;
  return s;
}
// The flag is tested besides the count because an error can be reported with no suggestion to
// offer.
int HGSpResultHasError(const HGSpResult* r) {
  return r && (r->list.count > 0 || r->errorFlag == 1);
}

// There are three outcomes to tell apart. Taken: returns 1 and *s is null. Duplicate: returns 1,
// *duplicate is 1 and *s is still set. Refused: returns 0 and *s is still set. Freeing *s
// afterwards is therefore right in all three, and AppendBuilt and HGSpResultAppendCopy rely on
// this.
int HGSpResultAppend(HGSpResult* r, HGSpSuggestion** s, int* duplicate) {
  if (!r || !s || !duplicate) return 0;
  *duplicate = 0;
  if (!*s) return 0;
  HGSpSuggestion* item = *s;
  // Happens before the duplicate test, so the suggestion must not be in another list when it is
  // passed in; its neighbours there would still point to it.
  HGSpRecClearLinks(item);
  // A dropped duplicate leaves the function here, with its code and help items unchanged.
  if (HGSpResultFindText(r, item->text)) {
    *duplicate = 1;
    return 1;
  }
  // The first help item's category may say what the suggestion is; a numbered help is marked to be shown.
  if (HGSbRuleNode* h = item->help.first) {
    // The category outranks the caller's code: a first item of category 250 makes any suggestion
    // SPMSG_ARCHAIC, and one of 150 makes it SPMSG_SPACING. Only outside both ranges does the code
    // itself decide, in the branches below. Later help items have no say, so their order matters.
    if (h->rule.category >= kCategoryArchaicFirst && h->rule.category <= kCategoryArchaicLast) {
      item->code = SPMSG_ARCHAIC;
    } else if (h->rule.category >= kCategorySpacingFirst && h->rule.category <= kCategorySpacingLast) {
      // The number is stored unsigned and compared as signed, so 0xFFFFFFFF counts as -1 and does
      // not mark the help as shown.
      item->code = SPMSG_SPACING;
    } else if (item->code == SPMSG_CHECK_SENTENCE && static_cast<int32_t>(h->rule.helpNumber) > 0) {
      h->rule.useType = kHelpShown;
      // For SPMSG_CHECK_SENTENCE a kind already chosen is kept and only -1 is replaced; for
      // SPMSG_CONFUSABLE, below, the kind is always overwritten.
      if (static_cast<int32_t>(h->rule.helpKind) == -1) h->rule.helpKind = kHelpKindNote;
    } else if (item->code == SPMSG_CONFUSABLE && static_cast<int32_t>(h->rule.helpNumber) > 0) {
      h->rule.useType = kHelpShown;
      h->rule.helpKind = kHelpKindNote;
    }
  }
  if (!hgsp_list::Append(&r->list, item)) return 0;
  r->errorFlag = 1;
  *s = nullptr;
  return 1;
}

int HGSpResultPosition(const HGSpResult* r, const HGSpSuggestion* s) {
  return r ? hgsp_list::Position(&r->list, s) : 0;
}
// The error flag stays as it is, so a result whose last suggestion is taken out still reports an
// error through HGSpResultHasError. The unlinked suggestion is the caller's to free.
int HGSpResultUnlink(HGSpResult* r, HGSpSuggestion* s) {
  return r ? hgsp_list::Unlink(&r->list, s) : 0;
}
int HGSpResultRemove(HGSpResult* r, HGSpSuggestion** s) {
  // The suggestion is freed only once it has left the list; otherwise *s stays untouched.
  if (!r || !s || !HGSpResultUnlink(r, *s)) return 0;
  return HGSpRecFree(s);
}

int HGSpResultAppendCopy(HGSpResult* r, const HGSpSuggestion* s) {
  if (!r || !s) return 0;
  HGSpSuggestion* copy = HGSpRecCopy(s);
  int duplicate = 0;
  if (!copy) return 0;
  const int ok = HGSpResultAppend(r, &copy, &duplicate);
  // After a successful append the pointer is null and this does nothing; it frees the copy of a
  // duplicate or of a refused suggestion.
  HGSpRecFree(&copy);
  return ok;
}

int HGSpResultAppendAll(HGSpResult* r, const HGSpResult* other) {
  if (!r || !other) return 0;
  for (const HGSpSuggestion* s = other->list.first; s; s = s->next) {
    // Stops at the first failure, and the copies appended before it remain in the result.
    if (!HGSpResultAppendCopy(r, s)) return 0;
  }
  return 1;
}

// Compares jaso strings, so EUC-KR text has to come through HGSpResultFindKsText. A null text
// matches nothing.
HGSpSuggestion* HGSpResultFindText(const HGSpResult* r, const HGByte* jaso) {
  if (!r || !jaso) return nullptr;
  for (HGSpSuggestion* s = r->list.first; s && s->text; s = s->next) {
    if (HGStrCmp(s->text, jaso) == 0) return s;
  }
  return nullptr;
}

HGSpSuggestion* HGSpResultFindKsText(const HGSpResult* r, const HGByte* ks) {
  HGByte* jaso = HGJasoFromKs(ks);
  HGSpSuggestion* s = HGSpResultFindText(r, jaso);
  HGMemFree(jaso);
  return s;
}

namespace {

// Appends a built suggestion: a duplicate is freed and counts as success, a refusal frees it and fails.
int AppendBuilt(HGSpResult* r, HGSpSuggestion* s) {
  // A builder that failed arrives here as null, which lets the callers pass its result on without
  // a test of their own.
  if (!s) return 0;
  int duplicate = 0;
  const int ok = HGSpResultAppend(r, &s, &duplicate);
  HGSpRecFree(&s);
  return ok;
}

}  // namespace

int HGSpResultAppendText(HGSpResult* r, const HGByte* jaso, int32_t code) {
  if (!r) return 0;
  HGSpSuggestion* s = HGSpRecFromText(jaso);
  // The code has to be set before the append, which may replace it according to the first help
  // item.
  if (s) s->code = code;
  return AppendBuilt(r, s);
}

int HGSpResultAppendKsText(HGSpResult* r, const HGByte* ks, int32_t code) {
  if (!r) return 0;
  HGSpSuggestion* s = HGSpRecFromKsText(ks);
  if (s) s->code = code;
  return AppendBuilt(r, s);
}

int HGSpResultAppendAnalysis(HGSpResult* r, const HGMaResult* analysis, int32_t code) {
  if (!r) return 0;
  HGSpSuggestion* s = HGSpRecFromAnalysis(analysis);
  if (s) s->code = code;
  return AppendBuilt(r, s);
}

// The rule is only a carrier for the kind and number: the suggestion gets its own node made from
// it, and the rule is freed at the end on both paths.
int HGSpResultAppendHelp(HGSpResult* r, const HGByte* jaso, int32_t code, int32_t helpKind, int32_t helpNumber) {
  if (!r) return 0;
  HGSbRule* rule = HGSbRuleCreate();
  if (!rule) return 0;
  // Kinds outside 0 to 5 become 0, so 7 and -1 both give 0.
  rule->helpKind = static_cast<uint32_t>(helpKind >= 0 && helpKind <= 5 ? helpKind : 0);
  rule->helpNumber = static_cast<uint32_t>(helpNumber);
  HGSpSuggestion* s = HGSpRecFromText(jaso);
  int ok = 0;
  if (s) {
    s->code = code;
    if (HGSpRecAddHelpCopy(s, rule)) {
      // The help item is already in place here, because the append looks at the first one to
      // settle the code.
      ok = AppendBuilt(r, s);
    } else {
      HGSpRecFree(&s);
    }
  }
  HGSbRuleFree(&rule);
  return ok;
}

int HGSpResultAppendHelpKs(HGSpResult* r, const HGByte* ks, int32_t code, int32_t helpKind, int32_t helpNumber) {
  HGByte* jaso = HGJasoFromKs(ks);
  const int ok = jaso ? HGSpResultAppendHelp(r, jaso, code, helpKind, helpNumber) : 0;
  HGMemFree(jaso);
  return ok;
}

int HGSpResultSetText(HGSpResult* r, const HGByte* jaso) {
  // The reset comes before the text is examined, so an empty text returns 0 but still leaves the
  // result empty with its error flag at 0. The text must not belong to a suggestion of this
  // result, since the reset frees those before it is copied.
  if (!r || !HGSpResultReset(r)) return 0;
  if (!jaso || !*jaso) return 0;
  return AppendBuilt(r, HGSpRecFromText(jaso));
}

int HGSpResultSetKsText(HGSpResult* r, const HGByte* ks) {
  if (!r || !HGSpResultReset(r)) return 0;
  if (!ks || !*ks) return 0;
  return AppendBuilt(r, HGSpRecFromKsText(ks));
}

HGSpResult* HGSpResultFromRec(const HGSpSuggestion* s) {
  if (!s) return nullptr;
  HGSpResult* r = HGSpResultCreate();
  // A failed copy frees the result and clears r, so the caller gets null and not an empty result.
  if (r && !HGSpResultAppendCopy(r, s)) HGSpResultFree(&r);
  return r;
}

// When other suggestions are dropped, `s` itself is freed and replaced by a copy, so the caller
// has to fetch the survivor with HGSpResultFirst.
int HGSpResultKeepOnly(HGSpResult* r, const HGSpSuggestion* s) {
  if (!r || !s || r->list.count < 1) return 0;
  // With a single suggestion nothing is touched, and `s` is not compared with it.
  if (r->list.count == 1) return 1;
  if (HGSpResultPosition(r, s) < 1) return 0;
  // The copy has to be made before the reset, which frees `s` together with the rest of the list.
  HGSpSuggestion* copy = HGSpRecCopy(s);
  if (!copy) return 0;
  // Offset, length, source, style flag and atoms also return to their initial values; a caller
  // that needs them has to save them first.
  HGSpResultReset(r);
  return AppendBuilt(r, copy);
}

// ---- Suggestions ----

HGSpSuggestion* HGSpRecCreate() {
  auto* s = HGMemAllocArray<HGSpSuggestion>();
  if (s) HGSpRecInit(s);
  return s;
}

// For fresh memory only: an owned text or help item would be lost, which is why HGSpRecReset frees
// both before calling this.
int HGSpRecInit(HGSpSuggestion* s) {
  if (!s) return 0;
  *s = HGSpSuggestion{};
  return 1;
}

int HGSpRecClearLinks(HGSpSuggestion* s) {
  if (!s) return 0;
  hgsp_list::ClearLinks(s);
  return 1;
}

// The links are cleared too, so a suggestion that is still in a list has to be unlinked first.
int HGSpRecReset(HGSpSuggestion* s) {
  if (!s) return 0;
  HGMemFree(s->text);
  HGSpRecFreeHelp(s);
  return HGSpRecInit(s);
}

int HGSpRecFree(HGSpSuggestion** s) {
  if (!s) return 0;
  if (!*s) return 1;
  HGSpRecReset(*s);
  HGMemFree(*s);
  *s = nullptr;
  return 1;
}

HGSpSuggestion* HGSpRecFromText(const HGByte* jaso) {
  if (!jaso || !*jaso) return nullptr;
  HGSpSuggestion* s = HGSpRecCreate();
  if (s && !HGSpRecSetText(s, jaso)) HGSpRecFree(&s);
  return s;
}

HGSpSuggestion* HGSpRecFromKsText(const HGByte* ks) {
  HGByte* jaso = HGJasoFromKs(ks);
  HGSpSuggestion* s = HGSpRecFromText(jaso);
  HGMemFree(jaso);
  return s;
}

HGSpSuggestion* HGSpRecFromAnalysis(const HGMaResult* analysis) {
  HGByte* text = HGMaResultString(analysis);
  HGSpSuggestion* s = HGSpRecFromText(text);
  HGMemFree(text);
  return s;
}

// Text, help items and code are copied, the links are not. A suggestion without text is copied as
// such, whereas HGSpRecFromText would refuse it.
HGSpSuggestion* HGSpRecCopy(const HGSpSuggestion* s) {
  if (!s) return nullptr;
  HGSpSuggestion* copy = HGSpRecCreate();
  if (!copy) return nullptr;
  if ((s->text && !HGSpRecSetText(copy, s->text)) || !HGSpRecCopyHelpFromRec(copy, s)) {
    HGSpRecFree(&copy);
    return nullptr;
  }
  copy->code = s->code;
  return copy;
}

int HGSpRecSetText(HGSpSuggestion* s, const HGByte* jaso) {
  if (!s) return 0;
  if (!jaso) {
    HGMemFree(s->text);
    s->text = nullptr;
    return 1;
  }
  // Duplicating before freeing keeps the old text when memory runs out, and allows `jaso` to be
  // the suggestion's own text.
  HGByte* copy = HGStrDup(jaso);
  if (!copy) return 0;
  HGMemFree(s->text);
  s->text = copy;
  return 1;
}

const HGByte* HGSpRecText(const HGSpSuggestion* s) {
  return s ? s->text : nullptr;
}
HGSpSuggestion* HGSpRecNext(const HGSpSuggestion* s) {
  return s ? s->next : nullptr;
}
int32_t HGSpRecCode(const HGSpSuggestion* s) {
  return s ? s->code : 0;
}

int HGSpRecInitHelp(HGSpSuggestion* s) {
  return s ? hgsp_list::Init(&s->help) : 0;
}
int HGSpRecFreeHelp(HGSpSuggestion* s) {
  return s ? hgsp_list::FreeItems(&s->help, FreeNode) : 0;
}
int HGSpRecAddHelp(HGSpSuggestion* s, HGSbRuleNode* node) {
  return s ? hgsp_list::Append(&s->help, node) : 0;
}
int HGSpRecHelpPosition(const HGSpSuggestion* s, const HGSbRuleNode* node) {
  return s ? hgsp_list::Position(&s->help, node) : 0;
}
int HGSpRecUnlinkHelp(HGSpSuggestion* s, HGSbRuleNode* node) {
  return s ? hgsp_list::Unlink(&s->help, node) : 0;
}
int HGSpRecRemoveHelp(HGSpSuggestion* s, HGSbRuleNode** node) {
  if (!node || !HGSpRecUnlinkHelp(s, *node)) return 0;
  return HGSbRuleNodeFree(node);
}
// Adds to the help items already there and does not replace them, so on a non-empty list the
// existing first item keeps deciding the code.
int HGSpRecCopyHelpFromRec(HGSpSuggestion* s, const HGSpSuggestion* other) {
  if (!s || !other) return 0;
  return hgsp_list::AppendAll(&s->help, &other->help, CopyNode, FreeNode);
}
int HGSpRecAddHelpNodeCopy(HGSpSuggestion* s, const HGSbRuleNode* node) {
  return s && node ? AddHelpCopy(&s->help, node) : 0;
}
int HGSpRecAddHelpCopy(HGSpSuggestion* s, const HGSbRule* rule) {
  return s && rule ? AddHelpRule(&s->help, rule) : 0;
}
// Carries the help of a substitution candidate over to the suggestion made from it. It belongs
// before HGSpResultAppend, as help added later no longer affects the code.
int HGSpRecCopyHelp(HGSpSuggestion* s, const HGSpSubstCandidate* c) {
  if (!s || !c) return 0;
  return hgsp_list::AppendAll(&s->help, &c->help, CopyNode, FreeNode);
}

// ---- Substitution candidates ----

HGSpSubstCandidate* HGSpSubstCandCreate() {
  auto* c = HGMemAllocArray<HGSpSubstCandidate>();
  if (c) HGSpSubstCandInit(c);
  return c;
}
int HGSpSubstCandInit(HGSpSubstCandidate* c) {
  if (!c) return 0;
  *c = HGSpSubstCandidate{};
  return 1;
}
int HGSpSubstCandClearLinks(HGSpSubstCandidate* c) {
  if (!c) return 0;
  hgsp_list::ClearLinks(c);
  return 1;
}
// Frees the analysis and the help items, then clears the links as well, so the candidate has to be
// out of its list.
int HGSpSubstCandReset(HGSpSubstCandidate* c) {
  if (!c) return 0;
  HGMaResultFree(&c->analysis);
  HGSpSubstCandFreeHelp(c);
  return HGSpSubstCandInit(c);
}
int HGSpSubstCandFree(HGSpSubstCandidate** c) {
  if (!c) return 0;
  if (!*c) return 1;
  HGSpSubstCandReset(*c);
  HGMemFree(*c);
  *c = nullptr;
  return 1;
}
// The new candidate has the rule as its help item but no analysis; that is supplied by
// HGSpSubstCandSetAnalysis or HGSpSubstCandTakeAnalysis.
HGSpSubstCandidate* HGSpSubstCandFromRule(const HGSbRule* rule) {
  if (!rule) return nullptr;
  HGSpSubstCandidate* c = HGSpSubstCandCreate();
  if (c && !HGSpSubstCandAddHelpRule(c, rule)) HGSpSubstCandFree(&c);
  return c;
}
HGSpSubstCandidate* HGSpSubstCandCopy(const HGSpSubstCandidate* c) {
  if (!c) return nullptr;
  HGSpSubstCandidate* copy = HGSpSubstCandCreate();
  if (!copy) return nullptr;
  if ((c->analysis && !HGSpSubstCandSetAnalysis(copy, c->analysis)) || !HGSpSubstCandCopyHelp(copy, c)) {
    // Freeing also clears `copy`, so the return below gives null after a failure.
    HGSpSubstCandFree(&copy);
  }
  return copy;
}
int HGSpSubstCandSetAnalysis(HGSpSubstCandidate* c, const HGMaResult* analysis) {
  if (!c) return 0;
  HGMaResult* copy = nullptr;
  // The clone is made first, so a failure leaves the old analysis in place. A null analysis skips
  // the clone and simply empties the field.
  if (analysis && !(copy = HGMaResultClone(analysis))) return 0;
  HGMaResultFree(&c->analysis);
  c->analysis = copy;
  return 1;
}
// Moves the analysis instead of cloning it, so no memory is needed and the caller's pointer ends
// up null. It must not be the analysis the candidate already holds, which is freed first.
int HGSpSubstCandTakeAnalysis(HGSpSubstCandidate* c, HGMaResult** analysis) {
  if (!c || !analysis) return 0;
  HGMaResultFree(&c->analysis);
  c->analysis = *analysis;
  *analysis = nullptr;
  return 1;
}
int HGSpSubstCandInitHelp(HGSpSubstCandidate* c) {
  return c ? hgsp_list::Init(&c->help) : 0;
}
int HGSpSubstCandFreeHelp(HGSpSubstCandidate* c) {
  return c ? hgsp_list::FreeItems(&c->help, FreeNode) : 0;
}
int HGSpSubstCandAddHelp(HGSpSubstCandidate* c, HGSbRuleNode* node) {
  return c ? hgsp_list::Append(&c->help, node) : 0;
}
int HGSpSubstCandHelpPosition(const HGSpSubstCandidate* c, const HGSbRuleNode* node) {
  return c ? hgsp_list::Position(&c->help, node) : 0;
}
int HGSpSubstCandUnlinkHelp(HGSpSubstCandidate* c, HGSbRuleNode* node) {
  return c ? hgsp_list::Unlink(&c->help, node) : 0;
}
int HGSpSubstCandRemoveHelp(HGSpSubstCandidate* c, HGSbRuleNode** node) {
  if (!node || !HGSpSubstCandUnlinkHelp(c, *node)) return 0;
  return HGSbRuleNodeFree(node);
}
int HGSpSubstCandCopyHelp(HGSpSubstCandidate* c, const HGSpSubstCandidate* other) {
  if (!c || !other) return 0;
  return hgsp_list::AppendAll(&c->help, &other->help, CopyNode, FreeNode);
}
int HGSpSubstCandAddHelpCopy(HGSpSubstCandidate* c, const HGSbRuleNode* node) {
  return c && node ? AddHelpCopy(&c->help, node) : 0;
}
int HGSpSubstCandAddHelpRule(HGSpSubstCandidate* c, const HGSbRule* rule) {
  return c && rule ? AddHelpRule(&c->help, rule) : 0;
}

HGSpSubstList* HGSpSubstListCreate() {
  return hgsp_list::Create<HGSpSubstList>();
}
int HGSpSubstListInit(HGSpSubstList* list) {
  return hgsp_list::Init(list);
}
int HGSpSubstListFreeItems(HGSpSubstList* list) {
  return hgsp_list::FreeItems(list, HGSpSubstCandFree);
}
int HGSpSubstListClear(HGSpSubstList* list) {
  return HGSpSubstListFreeItems(list) && HGSpSubstListInit(list);
}
int HGSpSubstListFree(HGSpSubstList** list) {
  return hgsp_list::Free(list, HGSpSubstCandFree);
}
// The candidate itself goes into the list, not a copy; a caller that wants to keep its own uses
// HGSpSubstListAppendCopy.
int HGSpSubstListAppend(HGSpSubstList* list, HGSpSubstCandidate* c) {
  return hgsp_list::Append(list, c);
}
int HGSpSubstListPosition(const HGSpSubstList* list, const HGSpSubstCandidate* c) {
  return hgsp_list::Position(list, c);
}
int HGSpSubstListUnlink(HGSpSubstList* list, HGSpSubstCandidate* c) {
  return hgsp_list::Unlink(list, c);
}
int HGSpSubstListRemove(HGSpSubstList* list, HGSpSubstCandidate** c) {
  return hgsp_list::Remove(list, c, HGSpSubstCandFree);
}
int HGSpSubstListAppendAll(HGSpSubstList* list, const HGSpSubstList* other) {
  return hgsp_list::AppendAll(list, other, HGSpSubstCandCopy, HGSpSubstCandFree);
}
int HGSpSubstListAppendCopy(HGSpSubstList* list, const HGSpSubstCandidate* c) {
  return hgsp_list::AppendCopy(list, c, HGSpSubstCandCopy, HGSpSubstCandFree);
}
// A failed copy frees the new list, so the result is either a list holding the copy or null.
HGSpSubstList* HGSpSubstListFromCand(const HGSpSubstCandidate* c) {
  HGSpSubstList* list = HGSpSubstListCreate();
  if (list && !HGSpSubstListAppendCopy(list, c)) HGSpSubstListFree(&list);
  return list;
}
HGSpSubstList* HGSpSubstListCopy(const HGSpSubstList* other) {
  if (!other) return nullptr;
  HGSpSubstList* list = HGSpSubstListCreate();
  if (list && !HGSpSubstListAppendAll(list, other)) HGSpSubstListFree(&list);
  return list;
}
