// The conjugation, auxiliary and affix rules as data: one row per rule, one interpreter for all.
//
// A rule decides whether the follower F (an ending, pre-final ending, auxiliary predicate or nominalising
// ending, just written into slot `depth`) may follow the left morpheme L (a verb or adjective stem, an
// auxiliary, an existential or a predicate-forming affix). It first picks a case, by the variant flag of L or of
// F where the rule says so, then the cell of that case for F's alternation kind (0, 2, 4, 6) or, for a
// nominalising ending, for F's nominalising type (16, 32, 64). A cell lists the tests that must all hold, and
// optionally tests of which one must hold; when they fail, a cell may still let an ending through as a
// confusable form for the spelling checker (path flag 1 on the stem list, while MAOPT_FLAG_CONFUSABLE is on).
// A follower that passes goes on in the continuation of its class.
//
//     constexpr ConjugationRule HGXTTre{.follower = kEnding, .by = kByLeftVariant,
//                                       .base = {.k0 = Need(kAttach | kAgree), ...},
//                                       .variant = {.k2 = Need(kForm), .k6 = Need(kFormEx)}};
//
// The rows are in analysis/grammar/rule_rows.h.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "analysis/result.h"
#include "dic/morph_record.h"

namespace hg_grammar {

// The tests a cell is made of. Each reads L, F and, for the attachment test, the last stem of the analysis.
enum Test : uint64_t {
  kAttach = 1ull << 0,                 // HGXFunAttachable (last stem, L, F)
  kAgree = 1ull << 1,                  // HGXFunFinalAgree (L, F)
  kForm = 1ull << 2,                   // HGXFunEndingForm (L, F)
  kFormEx = 1ull << 3,                 // HGXFunEndingFormEx (L, F)
  kE3 = 1ull << 4,                     // F's form flag E3
  kE4 = 1ull << 5,                     // F's form flag E4
  kAgreeUnlessE4Clear = 1ull << 6,     // agree when F has E4 (the regular 4-kind endings)
  kOwnVowelAndE4 = 1ull << 7,          // L's own final sound is a vowel and F has E4
  kAttachVerbOrAdjective = 1ull << 8,  // F has attachment flag 8 or 16
  kAttachByLeftClass = 1ull << 9,      // F has flag 8 after a verb, 16 after an adjective; any other L fails
  kAttachCopulaFlag = 1ull << 10,      // F has attachment flag 32
  kBeginsGoseo = 1ull << 11,           // F begins with 고서
  kBeginsYa = 1ull << 12,              // F begins with 야
  kBeginsNeora = 1ull << 13,           // F begins with 너라
  kAttachAndAgree = 1ull << 14,        // attach and agree together, as one alternative
  kFollowerPlain = 1ull << 15,         // F is not a variant form
  kFollowerVariant = 1ull << 16,       // F is a variant form
  kHieutMatch = 1ull << 17,            // the ㅎ vowel of L equals that of F (F must carry it)
  kNotNieunSiot = 1ull << 18,          // F begins with neither ㄴ nor ㅅ (the base of a ㄹ stem keeps its ㄹ)
  kRieulDropEnding = 1ull << 19,   // an ending that drops the ㄹ of a ㄹ stem (사는, 삽니다, not 산다 twice)
  kRieulDropOther = 1ull << 20,    // a pre-final ending or auxiliary that drops the ㄹ (also behind 어드)
  kHarmonyDarkF = 1ull << 22,      // F's vowel harmony is 64
  kHarmonyYeoF = 1ull << 23,       // F's vowel harmony is 96
  kCondVowel = 1ull << 24,         // F's final-sound condition is 64 (the form after a vowel)
  kCondConsonant = 1ull << 25,     // F's final-sound condition is 32 (the form after a consonant)
  kNotBeginsSiot = 1ull << 26,     // F does not begin with ㅅ
  kNotGoNeun = 1ull << 27,         // F begins with neither 고 nor 는
  kLeftVowelOrRieul = 1ull << 28,  // L's final-sound class is 64 or 96
  kLeftConsonant = 1ull << 29,     // L's final-sound class is 32
  kLeftVowel = 1ull << 30,         // L's final-sound class is 64
  kLeftOwnVowelOrRieul = 1ull << 31,    // L's own final sound is 16 or 24
  kLeftOwnConsonant = 1ull << 32,       // L's own final sound is 8
  kLeftOwnVowel = 1ull << 33,           // L's own final sound is 16
  kNoGooDooTail = 1ull << 34,           // L's text does not end in 고오 or 도오
  kNotBareNieunAfterNoun = 1ull << 35,  // not the lone ㄴ after 하 on a noun that does not take 하다
};

// What a cell may still do when its tests fail.
enum class Fallback : uint8_t {
  kNone,
  kConfusable,               // an ending of type 32 passes with path flag 1
  kConfusableAfterConsonant  // the same, only after a left whose final-sound class is 32
};

struct Cell {
  bool open = false;  // false: the follower is refused whatever the tests say
  uint64_t all = 0;   // every test must hold
  uint64_t any = 0;   // when not 0, at least one of these must hold too
  Fallback fallback = Fallback::kNone;

  constexpr Cell OrConfusable() const { return {open, all, any, Fallback::kConfusable}; }
  constexpr Cell OrConfusableAfterConsonant() const { return {open, all, any, Fallback::kConfusableAfterConsonant}; }
};

inline constexpr Cell kRefused{};
inline constexpr Cell kAlways{.open = true};
constexpr Cell Need(uint64_t all) {
  return {.open = true, .all = all};
}
constexpr Cell NeedOneOf(uint64_t any, uint64_t all = 0) {
  return {.open = true, .all = all, .any = any};
}

// The cells of one case by the follower's alternation kind. refusalReturnsZero marks the cases that the rule
// tables write "refused (0)": a refusal there returns 0 instead of 1.
struct Forms {
  Cell k0{}, k2{}, k4{}, k6{};
  bool refusalReturnsZero = false;
};
inline constexpr Forms kAllRefusedZero{.refusalReturnsZero = true};
constexpr Forms AllCells(Cell c) {
  return {c, c, c, c, false};
}

// The cells of one case by the follower's nominalising type; any other type is refused.
struct NominalTypes {
  Cell t16{}, t32{}, t64{};
  bool refusalReturnsZero = false;
};

// How a rule picks its case.
enum class By : uint8_t {
  kSingle,           // base only
  kLeftVariant,      // variant when L is a variant form, else base
  kFollowerVariant,  // variant when F is a variant form; else refused after a variant L; else base
  kHieutVariant,     // variant when L is a variant form of ㅎ kind 2, fused for another variant, else base
};

// The class of follower the rule handles, which names the continuation that a passing follower goes on in.
enum Follower : uint8_t { kEnding, kPrefinal, kAuxiliary };

struct ConjugationRule {
  Follower follower = kEnding;
  By by = By::kSingle;
  Forms base{};
  Forms variant{};
  Forms fused{};
  uint64_t thenNeed = 0;  // tested after a cell let the follower through
};

struct NominaliserRule {
  By by = By::kSingle;
  NominalTypes base{};
  NominalTypes variant{};
};

// The rules of one conjugation class: what the verb head and the affix and auxiliary continuations call.
struct ConjugationModule {
  const ConjugationRule* ending;
  const ConjugationRule* prefinal;
  const ConjugationRule* auxiliary;
  const NominaliserRule* nominaliser;
};

// Applies `rule` to the follower F in slot `depth` behind L. Returns 0 for a null argument or a negative
// depth, and for a refusal that the rule marks so; otherwise 1, whether F went through or not.
int ApplyRule(const ConjugationRule& rule, HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
              HGMorphRec* left, HGMorphRec* follower, int depth);
int ApplyRule(const NominaliserRule& rule, HGMaContext* ctx, HGMaResultList* results, HGMaResult* work,
              HGMorphRec* left, HGMorphRec* follower, int depth);

// Whether one cell lets F through behind L (the tests only: no fallback, no continuation). For the tests.
bool CellHolds(const Cell& cell, HGMaResult* work, const HGMorphRec* left, const HGMorphRec* follower);

// The confusable pass: while MAOPT_FLAG_CONFUSABLE is on, an ending of ending type 32 passes with path flag 1
// on the stem list of the working result; false when the option is off, F is another morpheme, or the flag
// cannot be set.
bool ConfusablePass(HGMaContext* ctx, HGMaResult* work, const HGMorphRec* follower);

// The record of the last stem node of the working result, or null.
HGMorphRec* LastStem(HGMaResult* work);

// Whether a stem is a nominal: a noun, dependent noun, pronoun, numeral or suffix noun (false for null).
bool IsNominalStem(const HGMorphRec* stem);

// The content flag a stem needs before a predicate-forming affix of type `type`, or 0 when none will do.
int FlagForAffix(int type);

}  // namespace hg_grammar
