// The framework of the style rules (precheck, reports, dispatch) and the confusable-word rules, which the
// morpheme dictionary selects by the info codes it stores with each morpheme.
#include <initializer_list>

#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/token/token_walk.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/style/style_walk.h"

using style::Payload;

namespace {

int Report(HGSpContext* ctx, const HGByte* ks, int helpKind, int32_t helpNumber, const HGTocAtm* from,
           const HGTocAtm* to) {
  if (!HGSpResultAppendHelpKs(&ctx->result, ks, SPMSG_CHECK_SENTENCE, helpKind, helpNumber)) return 0;
  ctx->result.errorFlag = 1;
  ctx->result.start = HGTocAtmAbsOffset(from);
  ctx->result.length = HGTocDocSpanLength(from, to, 1);
  return 1;
}

// Both ends are inclusive, so a single code is written with equal ends, as in {10061, 10061}.
struct CodeRange {
  uint32_t lo, hi;
};

// Info codes that select a rule of their own, and the neighbours those rules look for.
constexpr uint32_t kInfoDeonji = 1;            // the ending 던지
constexpr uint32_t kInfoGeoleum = 4;           // the noun 걸음
// These two suffix ranges are used twice: on the word's suffix code to choose RuleRoseo, and again
// inside that rule to find the reading that really carries the particle.
constexpr CodeRange kInfoRoseo{101, 102};      // (으)로서 and its chains
constexpr CodeRange kInfoRosseo{103, 104};     // (으)로써 and its chains
constexpr CodeRange kInfoTools{10151, 10155};  // nouns of tools: a 로서 after them wants 로써
constexpr CodeRange kInfoRoles{10161, 10173};  // nouns of roles: a 로써 after them wants 로서

bool InRange(uint32_t code, CodeRange r) {
  return code >= r.lo && code <= r.hi;
}

bool InRanges(uint32_t code, std::initializer_list<CodeRange> ranges) {
  for (const CodeRange& r : ranges)
    if (code >= r.lo && code <= r.hi) return true;
  return false;
}

// Where a rule looks for the word that confirms the confusion.
enum class Where { kPrev, kNext, kPrevElseNext };

// One reading of a neighbour and the message it gives.
struct Alternative {
  // A reading needs at most two ranges. A range left out of the initializer is zero-filled, and
  // RangeHit skips it by its zero lower end.
  CodeRange ranges[2];
  // Null marks an unused alternative, which Confirmed passes over.
  const HGByte* message;
};

// The number is the info code of the word's own stem. HGStyleDispatch finds the row by it, and the
// ranges are then tested on the neighbour, not on the word itself.
struct NeighbourRule {
  int number;
  Where where;
  bool objectSuffix;  // the reading must also have the object particle as its first suffix
  Alternative alternatives[2];
  int32_t helpNumber;
  const HGByte* secondMessage;  // a second suggestion with the same span
};

// A new row also needs its number in IsStemRule, or HGStyleConfusables will not dispatch it. Gaps
// between ranges matter: rule 20 accepts 10144 and 10146 but not 10145. Where a row has two
// alternatives, they are tried in order for each reading of the neighbour, so rule 16 with code 4
// before the word proposes 느리다 and with 10110 proposes 늘이다.
const NeighbourRule kNeighbourRules[] = {
    {2,
     Where::kPrev,
     false,
     {{{{10001, 10008}}, "[가르치다] => [가리키다]"_ks}},
     510002,
     "[가르치다] => 교육 대상이나 내용을 목적어로 취한다"_ks},
    {3, Where::kNext, false, {{{{10031, 10033}}, "[거름] => [걸음]"_ks}}, 510002, nullptr},
    {10, Where::kPrevElseNext, false, {{{{10061, 10061}}, "[거치다] => [걷히다]로 바꾸십시오."_ks}}, 510002, nullptr},
    {11,
     Where::kPrev,
     true,
     {{{{10003, 10003}, {10062, 10076}}, "[걷히다] => [거치다]로 바꾸십시오."_ks}},
     510002,
     nullptr},
    {12, Where::kPrev, true, {{{{10080, 10082}}, "[겨누다] => [겨루다]로 바꾸십시오."_ks}}, 510002, nullptr},
    {13, Where::kPrev, true, {{{{10083, 10086}}, "[겨루다] => [겨누다]로 바꾸십시오."_ks}}, 510002, nullptr},
    {14, Where::kPrev, false, {{{{10091, 10094}}, "[너비] => [넓이]로 바꾸십시오."_ks}}, 510003, nullptr},
    {16,
     Where::kPrev,
     false,
     {{{{4, 4}, {10101, 10104}}, "[늘리다] => [느리다]로 바꾸십시오."_ks},
      {{{10110, 10111}}, "[늘리다] => [늘이다]로 바꾸십시오."_ks}},
     510003,
     nullptr},
    {17,
     Where::kPrev,
     false,
     {{{{4, 4}, {10101, 10104}}, "[늘이다] => [느리다]로 바꾸십시오."_ks},
      {{{10105, 10109}}, "[늘이다] => [늘리다]로 바꾸십시오."_ks}},
     510003,
     nullptr},
    {18, Where::kPrev, false, {{{{10120, 10122}}, "[다리다] => [달이다]로 바꾸십시오."_ks}}, 510004, nullptr},
    {19, Where::kPrev, false, {{{{10115, 10119}}, "[달이다] => [다리다]로 바꾸십시오."_ks}}, 510004, nullptr},
    {20,
     Where::kPrev,
     false,
     {{{{10141, 10144}, {10146, 10149}}, "[다치다] => [닫히다]로 바꾸십시오."_ks}},
     510004,
     nullptr},
    {21, Where::kPrev, false, {{{{10125, 10131}}, "[닫히다] => [다치다]로 바꾸십시오."_ks}}, 510004, nullptr},
    {10031,
     Where::kPrev,
     false,
     {{{{10105, 10109}}, "[느리다] => [늘리다]로 바꾸십시오."_ks},
      {{{10110, 10111}}, "[느리다] => [늘이다]로 바꾸십시오."_ks}},
     510003,
     nullptr},
};

// The test for a zero lower end keeps an unused {0, 0} range from matching a code of 0.
bool RangeHit(const CodeRange (&ranges)[2], uint32_t code) {
  for (const CodeRange& r : ranges)
    if (r.lo != 0 && code >= r.lo && code <= r.hi) return true;
  return false;
}

// The message of the first reading of `list` that confirms the rule; null when none does.
const HGByte* Confirmed(const NeighbourRule& rule, const HGMaResultList* list) {
  // One fitting reading is enough, even when the neighbour is ambiguous. Readings form the outer
  // loop, so the earliest fitting reading decides the message, not the earliest alternative. An
  // empty list gives null.
  for (const HGMaResult* r = list->head; r; r = r->next) {
    if (rule.objectSuffix && style::FirstSuffixCode(r) != style::kInfoObjectParticle) continue;
    const uint32_t code = style::LastStemCode(r);
    for (const Alternative& alt : rule.alternatives)
      if (alt.message && RangeHit(alt.ranges, code)) return alt.message;
  }
  return nullptr;
}

// 1 when the neighbour was examined (reported or not), 0 on a failure; `failed` tells a node list or mark.
int ExamineNeighbour(HGSpContext* ctx, const NeighbourRule& rule, HGTocAtm* atom, HGTocAtm* neighbour, bool before,
                     bool* failed) {
  *failed = false;
  // At the edge of the text there is nothing to confirm the rule, which counts as success without
  // a report.
  if (!neighbour) return 1;
  HGMaResultList* list = nullptr;
  const Payload p = style::PayloadOf(neighbour, &list);
  if (p == Payload::kFail) {
    *failed = true;
    return 0;
  }
  if (p == Payload::kNone) return 1;
  const HGByte* message = Confirmed(rule, list);
  if (!message) return 1;
  // The span must run in document order, so the neighbour comes first when it stands before the
  // word and last when it stands after it.
  const HGTocAtm* from = before ? neighbour : atom;
  const HGTocAtm* to = before ? atom : neighbour;
  if (!Report(ctx, message, style::kHelpKindNote, rule.helpNumber, from, to)) return 0;
  // The second suggestion is added only after Report has set the span, and it leaves start and
  // length as they are.
  if (rule.secondMessage && !HGSpResultAppendHelpKs(&ctx->result, rule.secondMessage, SPMSG_CHECK_SENTENCE,
                                                    style::kHelpKindNote, rule.helpNumber))
    return 0;
  return 1;
}

// Return values follow the rest of the rules: 0 stops the whole check as a failure, while 1 covers
// both a report and no finding. The caller tells those two apart with style::Reported.
int RunNeighbourRule(HGSpContext* ctx, const NeighbourRule& rule, HGTocAtm* atom) {
  bool failed = false;
  switch (rule.where) {
    case Where::kPrev:
      return ExamineNeighbour(ctx, rule, atom, style::PrevWord(atom), true, &failed);
    case Where::kNext:
      return ExamineNeighbour(ctx, rule, atom, style::NextWord(atom), false, &failed);
    case Where::kPrevElseNext:
      if (!ExamineNeighbour(ctx, rule, atom, style::PrevWord(atom), true, &failed)) return 0;
      // The following word is examined only when the preceding one gave no report. Otherwise rule
      // 10 could add a second suggestion and move the span of the first.
      if (style::Reported(ctx)) return 1;
      return ExamineNeighbour(ctx, rule, atom, style::NextWord(atom), false, &failed);
  }
  return 1;
}

// Rule 4: 걸음 with the object particle before one of the predicates that take 거름. The rule's number is also
// the info code of 걸음 itself.
constexpr uint32_t kStemGeoleum = 4;

int RuleGeoleum(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom) {
  bool self = false;
  // The stem and the object particle must belong to the same reading. A word with 걸음 in one
  // reading and the particle in another does not qualify.
  for (const HGMaResult* r = list->head; r && !self; r = r->next)
    self = style::LastStemCode(r) == kStemGeoleum && style::FirstSuffixCode(r) == style::kInfoObjectParticle;
  if (!self) return 1;
  HGTocAtm* next = style::NextWord(atom);
  if (!next) return 1;
  HGMaResultList* nextList = nullptr;
  const Payload p = style::PayloadOf(next, &nextList);
  if (p == Payload::kFail) return 0;
  if (p == Payload::kNone) return 1;
  // Any reading of the next word with code 10051 or 10052 confirms the confusion, and the span
  // then covers both words.
  for (const HGMaResult* r = nextList->head; r; r = r->next)
    if (InRanges(style::LastStemCode(r), {{10051, 10052}}))
      return Report(ctx, "[걸음] => [거름]"_ks, style::kHelpKindNote, 510002, atom, next);
  return 1;
}

// Rule 1: ~던지 used for a choice, confirmed by a later word with the same ending.
int RuleDeonji(HGSpContext* ctx, HGTocAtm* atom) {
  // The starting word was already chosen by its suffix code, so the search begins after it. Atoms
  // without an analysis, such as blanks, are passed over rather than ending the search. The first
  // later word with code 1 in any reading closes the span.
  for (HGTocAtm* later = style::NextAtom(atom); later; later = style::NextAtom(later)) {
    HGMaResultList* list = nullptr;
    const Payload p = style::PayloadOf(later, &list);
    if (p == Payload::kFail) return 0;
    if (p == Payload::kNone) continue;
    for (const HGMaResult* r = list->head; r; r = r->next)
      if (style::LastSuffixCode(r) == 1)
        return Report(ctx, "[~던지 ~던지 ] => [~던지], [~든지 ~든지]"_ks, style::kHelpKindNote, 510001, atom, later);
  }
  return 1;
}

// Takes the first nonzero code along the stem chain, so a noun is still recognised when stems
// without a code precede it. The result is 0 when no stem has one, and 0 lies outside both the
// tool and the role range.
uint32_t FirstStemCode(const HGMaResult* r) {
  for (const HGMaNode* n = r->stems.head; n; n = n->next)
    if (const uint32_t code = style::InfoCode(n->record)) return code;
  return 0;
}

// 로서 and 로써 by the noun before them.
int RuleRoseo(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom, int rule) {
  // The rule number is itself the suffix code: 101 or 102 means 로서 is under test, while 103 or 104
  // means 로써.
  const bool seo = InRange(static_cast<uint32_t>(rule), kInfoRoseo);
  // Particle and noun are compared within one reading. For example, suffix 101 with stem 10153
  // proposes 로써, and suffix 104 with stem 10165 proposes 로서. The reverse pairings are correct use
  // and pass.
  for (const HGMaResult* r = list->head; r; r = r->next) {
    const uint32_t suffix = style::LastSuffixCode(r);
    const uint32_t stem = FirstStemCode(r);
    if (seo && InRange(suffix, kInfoRoseo) && InRange(stem, kInfoTools))
      return Report(ctx, "[-(으)로서<자격> => [-(으)로써<도구>]로 바꾸십시오."_ks, style::kHelpKindRoseo, 100057, atom,
                    atom);
    if (!seo && InRange(suffix, kInfoRosseo) && InRange(stem, kInfoRoles))
      return Report(ctx, "[-(으)로써<도구> => [-(으)로서<자격>]로 바꾸십시오."_ks, style::kHelpKindRoseo, 100057, atom,
                    atom);
  }
  return 1;
}

// This list holds the numbers of kNeighbourRules plus 4, which has a function of its own. Code 1
// is left out on purpose of the stem side: only a suffix may start the 던지 rule.
bool IsStemRule(uint32_t s) {
  for (int n : {2, 3, 4, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 10031})
    if (s == static_cast<uint32_t>(n)) return true;
  return false;
}

// Kept apart from IsStemRule because HGStyleDispatch receives a bare number and cannot tell
// whether it came from a stem or a suffix.
bool IsSuffixRule(uint32_t x) {
  return x == kInfoDeonji || InRange(x, kInfoRoseo) || InRange(x, kInfoRosseo);
}

}  // namespace

// A null argument gives 0, the same value as a failed append.
int HGStyleReport(HGSpContext* ctx, const HGByte* ks, int32_t helpNumber, const HGTocAtm* from, const HGTocAtm* to) {
  return ctx && ks && from && to ? Report(ctx, ks, style::kHelpKindNote, helpNumber, from, to) : 0;
}

int HGStyleReportJaso(HGSpContext* ctx, const HGByte* jaso, int32_t helpNumber, const HGTocAtm* from,
                      const HGTocAtm* to) {
  if (!ctx || !jaso || !from || !to) return 0;
  // The converted text belongs to this function and must live until Report has returned. A failed
  // conversion gives 0 and leaves the result untouched.
  HGByte* ks = HGJasoToKsNew(jaso);
  const int ok = ks ? Report(ctx, ks, style::kHelpKindNote, helpNumber, from, to) : 0;
  HGMemFree(ks);
  return ok;
}

// Returns 1 only when at least one atom is analysed and none fails. The walk does not stop at the
// first analysed atom, because a failure further on must still give 0. A document with no analysed
// atom gives 0 as well.
int HGStylePrecheck(const HGTocDoc* doc) {
  bool analysed = false;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    HGMaResultList* list = nullptr;
    switch (style::PayloadOf(a, &list)) {
      case Payload::kFail:
        return 0;
      case Payload::kAnalysed:
        analysed = true;
        break;
      case Payload::kNone:
        break;
    }
  }
  return analysed ? 1 : 0;
}

int HGStyleDispatch(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom, int32_t rule) {
  // Rejecting zero and negative numbers here keeps the cast below from turning them into large
  // codes.
  if (!ctx || !list || !atom || rule <= 0) return 0;
  const auto code = static_cast<uint32_t>(rule);
  if (code == kInfoDeonji) return RuleDeonji(ctx, atom);
  if (code == kInfoGeoleum) return RuleGeoleum(ctx, list, atom);
  if (InRange(code, kInfoRoseo) || InRange(code, kInfoRosseo)) return RuleRoseo(ctx, list, atom, rule);
  for (const NeighbourRule& r : kNeighbourRules)
    if (r.number == rule) return RunNeighbourRule(ctx, r, atom);
  // A positive number without a rule is no error; the word simply passes.
  return 1;
}

int HGStyleConfusables(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  // A group that is switched off succeeds before the document is looked at, so even an empty
  // document gives 1 here and 0 only when the group is on.
  if (HGSpGetStyleConfusableGroup(ctx) == 0) return 1;
  if (!HGTocDocFirstAtom(doc)) return 0;
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = HGTocDocNextAtom(a)) {
    HGMaResultList* list = nullptr;
    const Payload p = style::PayloadOf(a, &list);
    if (p == Payload::kFail) return 0;
    if (p == Payload::kNone) continue;
    // Zero selects neither kind of rule, so a word without codes falls through both tests.
    uint32_t s = 0, x = 0;
    HGMaResultListInfoCodes(list, &s, &x);
    if (IsStemRule(s)) {
      if (!HGStyleDispatch(ctx, list, a, static_cast<int32_t>(s))) return 0;
      // The walk ends at the first report because the result holds one start and one length, which
      // a later report would overwrite. The stem rule therefore takes precedence over the suffix
      // rule of the same word.
      if (style::Reported(ctx)) return 1;
    }
    if (IsSuffixRule(x)) {
      if (!HGStyleDispatch(ctx, list, a, static_cast<int32_t>(x))) return 0;
      if (style::Reported(ctx)) return 1;
    }
  }
  return 1;
}
