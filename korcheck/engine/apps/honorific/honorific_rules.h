// The honorific rules as one table. A row is a rule module of the generator: how the stem is turned into the
// shape that the marker follows, which prefix comes before the marker, and how the module's ending rule treats
// the stem's part of speech, endings of shape kind 4 and plain endings of shape kind 0. Every module has the same
// three rules (ending, pre-final, nominal ending) and the same walk over the later suffixes; the rows differ only
// in these properties.
#pragma once

#include <cstdint>

#include "analysis/context.h"
#include "analysis/result.h"
#include "apps/honorific/form_writer.h"
#include "dic/morph_record.h"

namespace honorific {

// How the stem text becomes the stem form. "Variant" is an alternated stem record of an irregular predicate.
enum class StemEdit : uint8_t {
  kKeep,         // unchanged
  kDigeut,       // plain: the final ㄷ becomes ㄹ (들으시)
  kDropFinal,    // plain: the last jamo goes (사시, 지으시)
  kBieup,        // plain: the final ㅂ becomes 우; variant: its last jamo becomes ㅜ (도우시)
  kHieut,        // plain: the final ㅎ goes; variant: the vowel of its harmony is put back (파라시)
  kReo,          // variant: the last jamo goes (이르시)
  kReu,          // variant: the last two jamo become 르 (부르시)
  kAppendU,      // variant: ㅜ appended (푸시)
  kAppendEu,     // variant: ㅡ appended (쓰시)
  kYeo,          // variant: the last vowel becomes ㅏ (하시)
  kAppendI,      // variant: ㅣ appended (기다리시, 되시)
  kAppendHieut,  // variant: the final ㅎ appended
  kEat,          // 드 in place of the stem (드시다)
  kStay,         // 계 in place of the stem (계시다)
};

enum class Prefix : uint8_t {
  kSi,            // 시
  kEuSi,          // 으시
  kByFinalSound,  // 으시 after a consonant, 시 after a vowel, nothing else
  kNone,          // no marker at all
};

enum class StemCheck : uint8_t { kAny, kNotAdjective, kAdjectiveOnly };
// Endings of shape kind 4: refined by their two bits, or taken whole after ㅣ.
enum class Kind4 : uint8_t { kRefined, kWhole };
// Plain endings of shape kind 0: the attach test with the consonant-ending fallback, the test alone, or none.
enum class Kind0 : uint8_t { kTestAndFallback, kTestOnly, kNoTest };

struct Rule {
  const char* name;
  StemEdit stem;
  Prefix prefix;
  StemCheck check = StemCheck::kAny;
  Kind4 kind4 = Kind4::kWhole;
  Kind0 kind0 = Kind0::kTestOnly;
  bool neu = true;  // the later-suffix walk puts 느 before some endings
};

inline constexpr Rule HGPhrNon{"HGPhrNon",      StemEdit::kKeep, Prefix::kByFinalSound,
                               StemCheck::kAny, Kind4::kRefined, Kind0::kTestAndFallback};
inline constexpr Rule HGPhrSpcVerb{"HGPhrSpcVerb",  StemEdit::kEat,  Prefix::kSi,
                                   StemCheck::kAny, Kind4::kRefined, Kind0::kTestAndFallback};
inline constexpr Rule HGPhrT{"HGPhrT",      StemEdit::kDigeut,      Prefix::kEuSi, StemCheck::kNotAdjective,
                             Kind4::kWhole, Kind0::kTestAndFallback};
inline constexpr Rule HGPhrR{"HGPhrR",        StemEdit::kDropFinal, Prefix::kSi,
                             StemCheck::kAny, Kind4::kWhole,        Kind0::kNoTest};
inline constexpr Rule HGPhrP{"HGPhrP",        StemEdit::kBieup, Prefix::kSi,
                             StemCheck::kAny, Kind4::kWhole,    Kind0::kTestAndFallback};
inline constexpr Rule HGPhrS{"HGPhrS",        StemEdit::kDropFinal, Prefix::kEuSi,
                             StemCheck::kAny, Kind4::kWhole,        Kind0::kTestAndFallback};
inline constexpr Rule HGPhrH{"HGPhrH",      StemEdit::kHieut,       Prefix::kSi, StemCheck::kAdjectiveOnly,
                             Kind4::kWhole, Kind0::kTestAndFallback};
inline constexpr Rule HGPhrRye{"HGPhrRye", StemEdit::kReo, Prefix::kSi};
inline constexpr Rule HGPhrRy{"HGPhrRy", StemEdit::kReu, Prefix::kSi};
inline constexpr Rule HGPhrKye{"HGPhrKye", StemEdit::kKeep, Prefix::kSi, StemCheck::kNotAdjective, Kind4::kRefined};
inline constexpr Rule HGPhrNye{"HGPhrNye", StemEdit::kKeep, Prefix::kSi, StemCheck::kNotAdjective};
// The 우 class puts back ㅜ (푸셨다), the 으 class ㅡ (쓰셨다).
inline constexpr Rule HGPhrYU{"HGPhrY", StemEdit::kAppendU, Prefix::kSi};
inline constexpr Rule HGPhrY{"HGPhrY", StemEdit::kAppendEu, Prefix::kSi};
inline constexpr Rule HGPhrIye{"HGPhrIye", StemEdit::kYeo, Prefix::kSi, StemCheck::kAny, Kind4::kRefined};
inline constexpr Rule HGPhrI{"HGPhrI", StemEdit::kAppendI, Prefix::kSi};
inline constexpr Rule HGPhrEtc4{"HGPhrEtc4", StemEdit::kKeep, Prefix::kSi, StemCheck::kAny, Kind4::kRefined};
inline constexpr Rule HGPhrEtc10{"HGPhrEtc10",    StemEdit::kAppendHieut, Prefix::kEuSi,
                                 StemCheck::kAny, Kind4::kRefined,        Kind0::kTestAndFallback};
inline constexpr Rule HGPhrEtc12{"HGPhrEtc12", StemEdit::kAppendI, Prefix::kSi, StemCheck::kAny, Kind4::kRefined};
inline constexpr Rule HGPhrExt{"HGPhrExt",      StemEdit::kStay, Prefix::kSi,
                               StemCheck::kAny, Kind4::kRefined, Kind0::kTestAndFallback};
inline constexpr Rule HGPhrExt64{"HGPhrExt64",    StemEdit::kKeep, Prefix::kEuSi,
                                 StemCheck::kAny, Kind4::kRefined, Kind0::kTestAndFallback};
// Never reached from the entry: it writes no marker at all.
inline constexpr Rule HGPhrExt96{"HGPhrExt96",    StemEdit::kKeep, Prefix::kNone, StemCheck::kAny,
                                 Kind4::kRefined, Kind0::kNoTest,  false};

// The rule row of a verb or adjective stem by its irregular class (and the sub-kind of the other class); null
// when the class has no rules.
const Rule* RuleForStem(const HGMorphRec* stem);

// The three rules: each writes `out` from its start. `prefix` overrides the row's prefix when not null.
bool EndingRule(const Rule& rule, HGMaContext* ctx, const HGMorphRec* ending, const HGMorphRec* stem, FormWriter& out);
bool PrefinalRule(const Rule& rule, HGMaContext* ctx, const HGMorphRec* prefinal, const HGMorphRec* stem,
                  FormWriter& out);
bool NominalRule(const Rule& rule, HGMaContext* ctx, const HGMorphRec* nominal, const HGMorphRec* stem, FormWriter& out,
                 const Prefix* prefix = nullptr);

// Appends the texts of the suffixes from `node` on, putting 느 before an ending of type 32 when `previous` is a
// pre-final ending with flags 64 or 128 and the row allows it.
bool AppendRest(const Rule& rule, const HGMaNode* node, const HGMorphRec* previous, FormWriter& out);

// A class module: the first suffix decides which rule writes the form; the later suffixes follow unchanged.
bool RunModule(const Rule& rule, HGMaResult* analysis, const HGMorphRec* stem, HGMaContext* ctx, FormWriter& out);

}  // namespace honorific
