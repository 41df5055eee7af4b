// Named values of the feature fields that the grammar reads and the record's accessors leave unnamed.
#pragma once

namespace hg_grammar {

// The own last sound of a functional morpheme (feature byte 11, bits 3-4), for the morpheme after it.
inline constexpr int kOwnConsonant = 8;
inline constexpr int kOwnVowel = 16;
inline constexpr int kOwnRieul = 24;

// The right end of an auxiliary or affix (feature byte 11, bits 1-2): which 아/어 forms follow it.
inline constexpr int kTakesA = 2;      // 아 only (보: 봐)
inline constexpr int kTakesAOrEo = 4;  // both (주: 줘, and 주아 is let through)

// Existential types (feature byte 11, bits 5-6): the endings an existential takes.
inline constexpr int kExistVerbLike = 0;
inline constexpr int kExistIss = 32;        // those of 있다
inline constexpr int kExistEops = 64;       // those of 없다
inline constexpr int kExistHonorific = 96;  // verb endings, with the forms of 계시

// Endings that stand for 하다 + ending after a noun (feature byte 11, bits 1-2).
inline constexpr int kContractedVoiceless = 4;  // 하 drops whole: 생각지, 생각건대
inline constexpr int kContractedSonorant = 6;   // its ㅎ stays: 연구토록, 간편케
// A noun of this variant code takes no contracted form.
inline constexpr int kVariantCodeNoContraction = 4;

// The two variants of a ㅎ stem are kHieutVariantPlain and kHieutVariantFused of dic/features.h.
// The ㅎ vowel of the fused forms after 되 -> 도 (돼, 됐다): ㅐ.
inline constexpr int kHieutVowelAe = 0;

// Adverbial affix types (feature byte 9, bits 4-5).
inline constexpr int kAdvSuffixAny = 16;    // follows any noun
inline constexpr int kAdvSuffixSeure = 32;  // 스레, where the stem allows it

// Nominal affix types (feature byte 9, bits 4-7), beside the two the record names.
inline constexpr int kNomSuffixJjeum = 16;      // 쯤, 씩
inline constexpr int kNomSuffixNim = 32;        // 님, 님들
inline constexpr int kNomSuffixKkiri = 48;      // 끼리, 들끼리
inline constexpr int kNomSuffixDeul = 64;       // 들
inline constexpr int kNomSuffixJeok = 80;       // 적
inline constexpr int kNomSuffixHwa = 96;        // 화
inline constexpr int kNomSuffixNounOnly = 128;  // after nouns only
inline constexpr int kNomSuffixNumeral = 144;   // also after numerals: 째, 짜리
inline constexpr int kNomSuffixLong = 176;      // only after two syllables

// Pronoun kinds (feature byte 9, bits 1-2): the pronoun's short form before 가 and 게.
inline constexpr int kPronounNa = 0;    // 나 / 내
inline constexpr int kPronounNeo = 2;   // 너 / 네
inline constexpr int kPronounNugu = 4;  // 누구 / 누가
inline constexpr int kPronounJeo = 6;   // 저 / 제

}  // namespace hg_grammar
