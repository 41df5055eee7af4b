// The rows of the conjugation, auxiliary and affix rules (the row format and its reading are in rule_table.h).
// A rule keeps its name as its row. Cells left out are refused.
#pragma once

#include "analysis/grammar/rule_table.h"

namespace hg_grammar {

// Cells that many rows share.
inline constexpr Cell kAttachAgree = Need(kAttach | kAgree);
// Leaves the decision to HGXFunEndingForm alone. Attachment is not asked, so a row that needs it
// has to spell out its own cell.
inline constexpr Cell kFormCell = Need(kForm);
// The k6 counterpart of kFormCell, with HGXFunEndingFormEx as its one test.
inline constexpr Cell kFormExCell = Need(kFormEx);
// Gives a follower that fails the form test a second chance through ConfusablePass. Only rows for
// endings use it; the pre-final and auxiliary rows take kFormExCell.
inline constexpr Cell kFormExOrConfusable = Need(kFormEx).OrConfusable();
// Either bit is enough, and attachment is not checked.
inline constexpr Cell kE3OrE4 = NeedOneOf(kE3 | kE4);
// The first argument lists the alternatives, the second what must hold besides: E3 without
// attachment fails, and so does attachment with neither bit.
inline constexpr Cell kE3OrE4Attach = NeedOneOf(kE3 | kE4, kAttach);

// ---- Regular stems (먹, 잡, 좋) ----

// 먹어 (k 2), 먹으면 (k 6), 먹고 (k 0). A 4-kind ending needs E3, or E4 with agreement.
inline constexpr ConjugationRule HGXNonTre{.follower = kEnding,
                                           .base = {.k0 = kAttachAgree,
                                                    .k2 = kFormCell,
                                                    .k4 = NeedOneOf(kE3 | kE4, kAttach | kAgreeUnlessE4Clear),
                                                    .k6 = kFormExOrConfusable}};
// There is no k4 cell because a regular stem swallows no vowel: 먹었 is read through k2, and a
// swallowed form is refused.
inline constexpr ConjugationRule HGXNonPte{.follower = kPrefinal,
                                           .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k6 = kFormExCell}};
// A plain auxiliary is taken without any test, unlike an ending or a pre-final ending, which must
// attach and agree.
inline constexpr ConjugationRule HGXNonAux{.follower = kAuxiliary,
                                           .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell}};
// _ㅁ after a vowel or ㄹ, 음 after a consonant, 기 after anything.
inline constexpr NominaliserRule HGXNonNme{
    .base = {.t16 = Need(kLeftVowelOrRieul), .t32 = Need(kLeftConsonant), .t64 = kAlways}};

// ---- Other irregular stems, by sub-code ----
// 2: 아니 (copula endings); 4: 가, 서, 켜 (아/어 swallowed); 6: 보내, 세; 8: 보, 주; 10: 놓 -> 노; 12: 되 -> 도.

inline constexpr NominaliserRule HGXEtcNme{
    .by = By::kLeftVariant,
    .base = {.t16 = Need(kLeftVowel), .t32 = Need(kLeftConsonant), .t64 = kAlways},
    .variant = {.refusalReturnsZero = true}};

// 고서 and 야 are let in by their first letters, so 아니고서 and 아니야 pass even when the ending lacks the
// copula flag or both E bits.
inline constexpr ConjugationRule HGXEtcTre2{.follower = kEnding,
                                            .base = {.k0 = NeedOneOf(kAttachCopulaFlag | kBeginsGoseo),
                                                     .k2 = kFormCell,
                                                     .k4 = NeedOneOf(kE3 | kE4 | kBeginsYa),
                                                     .k6 = kFormExCell}};
// The stem already contains the vowel, so a swallowed ending passes untested (가서), while the
// missing k2 refuses the doubled vowel of 가아.
inline constexpr ConjugationRule HGXEtcTre4{.follower = kEnding,
                                            .base = {.k0 = kAttachAgree, .k4 = kAlways, .k6 = kFormExOrConfusable}};
// Both k2 and k4 are open because the full and the swallowed vowel are each correct: 보내어서 and 보내서.
inline constexpr ConjugationRule HGXEtcTre6{
    .follower = kEnding, .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = kAlways, .k6 = kFormExOrConfusable}};
// Unlike sub-codes 4 and 6, a swallowed ending is not free here: it needs one of the E bits and
// must attach.
inline constexpr ConjugationRule HGXEtcTre8{
    .follower = kEnding, .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = kE3OrE4Attach, .k6 = kFormExOrConfusable}};
// E4 alone does not admit a swallowed ending to the base 놓. The variant 노 stands only before a k2
// ending, so 노고 is refused and 놓고 passes.
inline constexpr ConjugationRule HGXEtcTre10{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = Need(kE3 | kAttach), .k6 = kFormExOrConfusable},
    .variant = {.k2 = kFormCell}};
// The base 되 takes a 0-kind ending on attachment alone (되습니다 passes: agreement is not asked after 되).
inline constexpr ConjugationRule HGXEtcTre12{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = Need(kAttach), .k2 = kFormCell, .k4 = kE3OrE4, .k6 = kFormExOrConfusable},
    .variant = {.k0 = kFormCell}};

// Only the copula flag opens k0; the 고서 and 야 alternatives of the ending row have no counterpart
// here.
inline constexpr ConjugationRule HGXEtcPte2{
    .follower = kPrefinal, .base = {.k0 = Need(kAttachCopulaFlag), .k2 = kFormCell, .k6 = kFormExCell}};
// Reads 갔 through k4; 가았 would need k2, which is closed.
inline constexpr ConjugationRule HGXEtcPte4{.follower = kPrefinal,
                                            .base = {.k0 = kAttachAgree, .k4 = kAlways, .k6 = kFormExCell}};
// Accepts 보내었 through k2 and 보냈 through k4.
inline constexpr ConjugationRule HGXEtcPte6{
    .follower = kPrefinal, .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = kAlways, .k6 = kFormExCell}};
// With no k4 these are the cells of a regular stem, and the vowel of 보았 or 주었 is judged by the
// form test.
inline constexpr ConjugationRule HGXEtcPte8{.follower = kPrefinal,
                                            .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k6 = kFormExCell}};
// 놓겠 comes from the base. The variant has k2 alone, so 노겠 finds a closed cell.
inline constexpr ConjugationRule HGXEtcPte10{.follower = kPrefinal,
                                             .by = By::kLeftVariant,
                                             .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k6 = kFormExCell},
                                             .variant = {.k2 = kFormCell}};
// Sub-code 12 tests the follower's variant flag: the fused forms (_ㅐㅆ) follow the variant 도 (됐다); a plain
// follower needs the base 되, so 도겠다 is refused.
inline constexpr ConjugationRule HGXEtcPte12{.follower = kPrefinal,
                                             .by = By::kFollowerVariant,
                                             .base = {.k0 = Need(kAttach), .k2 = kFormCell, .k6 = kFormExCell},
                                             .variant = {.k0 = kFormCell}};

// The copula flag that the other two rows of this sub-code ask for is not required of an
// auxiliary.
inline constexpr ConjugationRule HGXEtcAux2{.follower = kAuxiliary,
                                            .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell}};
// This row looks at the left's variant flag, which the ending and pre-final rows of sub-code 4 do
// not, so a variant left never reaches the free k0 and k4 cells.
inline constexpr ConjugationRule HGXEtcAux4{.follower = kAuxiliary,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = kAlways, .k4 = kAlways, .k6 = kFormExCell},
                                            .variant = kAllRefusedZero};
// Has k2 besides the cells of sub-code 4, since 보내어 is as good as 보내 before an auxiliary.
inline constexpr ConjugationRule HGXEtcAux6{.follower = kAuxiliary,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = kAlways, .k2 = kFormCell, .k4 = kAlways, .k6 = kFormExCell},
                                            .variant = kAllRefusedZero};
// k4 stays closed, so an auxiliary with a swallowed vowel is refused after 보 and 주.
inline constexpr ConjugationRule HGXEtcAux8{.follower = kAuxiliary,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell},
                                            .variant = kAllRefusedZero};
// Here the variant column is not empty: 노 takes a k2 auxiliary, judged by the form test, and no
// other.
inline constexpr ConjugationRule HGXEtcAux10{.follower = kAuxiliary,
                                             .by = By::kLeftVariant,
                                             .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell},
                                             .variant = {.k2 = kFormCell}};
// The follower chooses the column. A plain auxiliary after the variant 도 matches neither and is
// dropped before a cell is read, so the untested k0 cannot let it in.
inline constexpr ConjugationRule HGXEtcAux12{.follower = kAuxiliary,
                                             .by = By::kFollowerVariant,
                                             .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell},
                                             .variant = {.k0 = kFormCell}};

// ---- ㅎ stems (파랗 -> 파라, 파ㄹ_) ----
// The variant of kind 2 (파라) takes the 으-less forms (파란); the variant of kind 4 (파ㄹ_) takes the fused
// vowel of its own ㅎ harmony (파래, 누레).

inline constexpr ConjugationRule HGXHTre{
    .follower = kEnding,
    .by = By::kHieutVariant,
    .base = {.k0 = kAttachAgree, .k4 = Need(kE3 | kAttach), .k6 = kFormExCell.OrConfusableAfterConsonant()},
    .variant = {.k6 = kFormExCell},
    .fused = AllCells(Need(kHieutMatch))};
// All kinds share one test in the fused column, so only the harmony counts: 파ㄹ_ takes the ㅐ of 파랬
// and refuses ㅔ. The base has no k4, unlike in the ending row.
inline constexpr ConjugationRule HGXHPte{.follower = kPrefinal,
                                         .by = By::kHieutVariant,
                                         .base = {.k0 = kAttachAgree, .k6 = kFormExCell},
                                         .variant = {.k6 = kFormExCell},
                                         .fused = AllCells(Need(kHieutMatch))};
// The base accepts any plain auxiliary except one beginning with 고 or 는, and does not ask for
// attachment.
inline constexpr ConjugationRule HGXHAux{.follower = kAuxiliary,
                                         .by = By::kHieutVariant,
                                         .base = {.k0 = Need(kNotGoNeun), .k6 = kFormExCell},
                                         .variant = {.k6 = kFormExCell},
                                         .fused = AllCells(Need(kHieutMatch))};
// 파랗 gives 파랗기 and the variant 파라 gives 파람. Neither column opens 음, so 파랗음 is refused.
inline constexpr NominaliserRule HGXHNme{.by = By::kLeftVariant, .base = {.t64 = kAlways}, .variant = {.t16 = kAlways}};

// ---- 여 stems (하 -> 해) ----

inline constexpr ConjugationRule HGXIyeTre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = Need(kAgree | kAttachByLeftClass), .k2 = kFormCell, .k4 = kE3OrE4, .k6 = kFormExOrConfusable},
    .variant = {.k4 = kAlways}};
// The base 하 has no k4 and the variant 해 has nothing else, so 했 can come only from 해, and 해겠 is
// refused.
inline constexpr ConjugationRule HGXIyePte{
    .follower = kPrefinal,
    .by = By::kLeftVariant,
    .base = {.k0 = Need(kAgree | kAttachByLeftClass), .k2 = kFormCell, .k6 = kFormExCell},
    .variant = {.k4 = kAlways}};
// Keeps the split of the pre-final row, but a plain auxiliary follows 하 without attachment or
// agreement.
inline constexpr ConjugationRule HGXIyeAux{.follower = kAuxiliary,
                                           .by = By::kLeftVariant,
                                           .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell},
                                           .variant = {.k4 = kAlways}};
// Only the base takes part: 함 and 하기. 음 is closed because 하 ends in a vowel, and the variant 해 has
// no cells at all.
inline constexpr NominaliserRule HGXIyeNme{.by = By::kLeftVariant, .base = {.t16 = kAlways, .t64 = kAlways}};

// ---- 이 stems (마시 -> 마ㅅ_), and the affixes 시키다 and 거리다 ----

inline constexpr ConjugationRule HGXITre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = kE3OrE4Attach, .k6 = kFormExOrConfusable},
    .variant = {.k2 = kFormCell}};
// k2 is open on both sides, since 마시었 stands on the base and 마셨 on 마ㅅ_. Everything else needs the
// base, as a stem cut to a lone onset cannot carry 겠.
inline constexpr ConjugationRule HGXIPte{.follower = kPrefinal,
                                         .by = By::kLeftVariant,
                                         .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k6 = kFormExCell},
                                         .variant = {.k2 = kFormCell}};
// A plain auxiliary follows the base untested. The closed k0 of the variant is what keeps it from
// following the bare onset of 마ㅅ_.
inline constexpr ConjugationRule HGXIAux{.follower = kAuxiliary,
                                         .by = By::kLeftVariant,
                                         .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell},
                                         .variant = {.k2 = kFormCell}};
// A copy of the 여 rule, so an edit there changes 이 stems too. It gives 마심 and 마시기 from the base
// and nothing from 마ㅅ_.
inline constexpr NominaliserRule HGXINme = HGXIyeNme;

// ---- 거라 stems (가) ----

inline constexpr ConjugationRule HGXKyerTre{.follower = kEnding,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = kAttachAgree, .k4 = kAlways, .k6 = kFormExOrConfusable},
                                            .variant = kAllRefusedZero};
// k2 is left out on purpose of the contraction: 갔 passes through k4 and 가았 is refused.
inline constexpr ConjugationRule HGXKyerPte{.follower = kPrefinal,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = kAttachAgree, .k4 = kAlways, .k6 = kFormExCell},
                                            .variant = kAllRefusedZero};
// Plain and swallowed auxiliaries both pass untested; only a k6 one is put to the form test.
inline constexpr ConjugationRule HGXKyerAux{.follower = kAuxiliary,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = kAlways, .k4 = kAlways, .k6 = kFormExCell},
                                            .variant = kAllRefusedZero};
// Makes no difference between base and variant. 감 and 가기 pass, 가음 does not.
inline constexpr NominaliserRule HGXKyerNme{.base = {.t16 = kAlways, .t64 = kAlways}};

// ---- ㅂ stems (춥 -> 추우, 돕 -> 도오/도우), and the affixes 스럽다 and 답다 ----

inline constexpr ConjugationRule HGXPTre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k4 = Need(kE3 | kAttach), .k6 = kFormExOrConfusable},
    .variant = {.k2 = kFormCell, .k4 = Need(kE4 | kAttach), .k6 = kFormExCell}};
// The base 춥 takes consonant onsets only (춥겠). Vowel and 으 forms need the variant, as in 추웠, so 춥었
// is refused.
inline constexpr ConjugationRule HGXPPte{.follower = kPrefinal,
                                         .by = By::kLeftVariant,
                                         .base = {.k0 = kAttachAgree},
                                         .variant = {.k2 = kFormCell, .k6 = kFormExCell}};
// Splits the work like the pre-final row, without tests on a plain auxiliary after the base.
inline constexpr ConjugationRule HGXPAux{.follower = kAuxiliary,
                                         .by = By::kLeftVariant,
                                         .base = {.k0 = kAlways},
                                         .variant = {.k2 = kFormCell, .k6 = kFormExCell}};
// 기 follows the base (춥기) and ㅁ the variant (추움). The tail test keeps 도움, built on 도우, and refuses
// 도옴, built on 도오.
inline constexpr NominaliserRule HGXPNme{
    .by = By::kLeftVariant, .base = {.t64 = kAlways}, .variant = {.t16 = Need(kNoGooDooTail)}};

// ---- ㅅ stems (짓 -> 지) and ㄷ stems (듣 -> 들): one set of rules ----

inline constexpr ConjugationRule HGXSTre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k4 = Need(kE3 | kAttach), .k6 = kFormExOrConfusable},
    .variant = {.k2 = kFormCell, .k6 = kFormExCell}};
// The vowel of 지었 is taken by the variant alone. k6 is open in both columns, so the form test must
// tell 짓 from 지 there.
inline constexpr ConjugationRule HGXSPte{.follower = kPrefinal,
                                         .by = By::kLeftVariant,
                                         .base = {.k0 = kAttachAgree, .k6 = kFormExCell},
                                         .variant = {.k2 = kFormCell, .k6 = kFormExCell}};
// A plain auxiliary needs the ㅅ in place: it passes untested after 짓 and finds no cell after 지.
inline constexpr ConjugationRule HGXSAux{.follower = kAuxiliary,
                                         .by = By::kLeftVariant,
                                         .base = {.k0 = kAlways, .k6 = kFormExCell},
                                         .variant = {.k2 = kFormCell, .k6 = kFormExCell}};
// The variant takes 음 although 지 ends in a vowel, because the dropped ㅅ still counts: 지음, not 짐. A
// refusal in either column makes ApplyRule return 0.
inline constexpr NominaliserRule HGXSNme{.by = By::kLeftVariant,
                                         .base = {.t64 = kAlways, .refusalReturnsZero = true},
                                         .variant = {.t32 = kAlways, .refusalReturnsZero = true}};
// The three ㄷ rows are copies, so changing a ㅅ row changes ㄷ stems with it. If the classes must
// differ, give ㄷ a row of its own.
inline constexpr ConjugationRule HGXTTre = HGXSTre;
inline constexpr ConjugationRule HGXTPte = HGXSPte;
inline constexpr ConjugationRule HGXTAux = HGXSAux;
// Written out and not copied because a refusal returns 1 here and 0 in HGXSNme. The accepted forms
// match: 듣기 and 들음.
inline constexpr NominaliserRule HGXTNme{.by = By::kLeftVariant, .base = {.t64 = kAlways}, .variant = {.t32 = kAlways}};

// ---- ㄹ stems (살 -> 사) ----
// The base keeps its ㄹ before every onset but ㄴ and ㅅ; the variant stands before the onsets that drop it.

inline constexpr ConjugationRule HGXRTre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = Need(kNotNieunSiot | kAttach), .k2 = kFormCell, .k4 = kE3OrE4Attach, .k6 = kFormExCell},
    .variant = {.k0 = Need(kRieulDropEnding | kAttach), .k6 = kFormExCell}};
// 살았 needs the base, since the variant has no k2. Before a pre-final ending the variant must pass
// the stricter reading of 는ㄷ.
inline constexpr ConjugationRule HGXRPte{
    .follower = kPrefinal,
    .by = By::kLeftVariant,
    .base = {.k0 = Need(kNotNieunSiot | kAttach), .k2 = kFormCell, .k6 = kFormExCell},
    .variant = {.k0 = Need(kRieulDropOther | kAttach), .k6 = kFormExCell}};
// The onset alone decides for a plain auxiliary: attachment is not asked in either column, unlike
// for endings.
inline constexpr ConjugationRule HGXRAux{.follower = kAuxiliary,
                                         .by = By::kLeftVariant,
                                         .base = {.k0 = Need(kNotNieunSiot), .k2 = kFormCell, .k6 = kFormExCell},
                                         .variant = {.k0 = Need(kRieulDropOther), .k6 = kFormExCell}};
// ㅁ joins the ㄹ directly, so the base gives 삶 and 살기. 음 is closed, and so is everything after the
// variant 사.
inline constexpr NominaliserRule HGXRNme{.by = By::kLeftVariant, .base = {.t16 = kAlways, .t64 = kAlways}};

// ---- 러 (이르 -> 이르ㄹ_), 르 (모르 -> 몰ㄹ_), 우 (푸 -> ㅍ_) and 으 (쓰 -> ㅆ_) stems: one set of rules ----
// The variant of a 러 stem is the base followed by a lone initial ㄹ, so that 이르러 is 이르ㄹ_ + _ㅓ.

inline constexpr ConjugationRule HGXRyeTre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = kE3OrE4Attach, .k6 = kFormExOrConfusable},
    .variant = {.k2 = kFormCell}};
// The variant takes k2 alone: 이르ㄹ_ gives 이르렀 and 몰ㄹ_ gives 몰랐, while 겠 needs the base 이르 or 모르.
inline constexpr ConjugationRule HGXRyePte{.follower = kPrefinal,
                                           .by = By::kLeftVariant,
                                           .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k6 = kFormExCell},
                                           .variant = {.k2 = kFormCell}};
// An untested k0 is possible because the variant's own k0 is closed; otherwise a plain auxiliary
// could follow a lone onset.
inline constexpr ConjugationRule HGXRyeAux{.follower = kAuxiliary,
                                           .by = By::kLeftVariant,
                                           .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = kFormExCell},
                                           .variant = {.k2 = kFormCell}};
// Only the full stem can be nominalised (모름, 모르기), so a left ending in a lone onset is refused.
inline constexpr NominaliserRule HGXRyeNme{.by = By::kLeftVariant, .base = {.t16 = kAlways, .t64 = kAlways}};
// The rows for 르, 우 and 으 stems are copies made when the program is built. An edit to a 러 row
// reaches all four classes, and one class can be changed alone only by giving its name a row of
// its own.
inline constexpr ConjugationRule HGXRyTre = HGXRyeTre;
inline constexpr ConjugationRule HGXRyPte = HGXRyePte;
inline constexpr ConjugationRule HGXRyAux = HGXRyeAux;
inline constexpr NominaliserRule HGXRyNme = HGXRyeNme;
// 퍼 is read as ㅍ_ followed by _ㅓ. As k2 is open for the base as well, the form test decides
// between 푸 and ㅍ_.
inline constexpr ConjugationRule HGXUTre = HGXRyeTre;
inline constexpr ConjugationRule HGXUPte = HGXRyePte;
inline constexpr ConjugationRule HGXUAux = HGXRyeAux;
inline constexpr NominaliserRule HGXUNme = HGXRyeNme;
// 써 is read as ㅆ_ followed by _ㅓ, while 쓰고 keeps the base.
inline constexpr ConjugationRule HGXYTre = HGXRyeTre;
inline constexpr ConjugationRule HGXYPte = HGXRyePte;
inline constexpr ConjugationRule HGXYAux = HGXRyeAux;
inline constexpr NominaliserRule HGXYNme = HGXRyeNme;

// ---- 너라 stems (오) ----
// A plain 0-kind ending beginning with 너라 follows the base without further tests (오너라).

inline constexpr ConjugationRule HGXNyerTre{.follower = kEnding,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = NeedOneOf(kAttachAndAgree | kBeginsNeora, kFollowerPlain),
                                                     .k2 = kFormCell,
                                                     .k4 = NeedOneOf(kE3 | kE4, kFollowerPlain | kAttach),
                                                     .k6 = kFormExOrConfusable},
                                            .variant = kAllRefusedZero};
// A variant follower is refused in k0 even when it attaches and agrees; k2 and k6 leave this to
// the form tests.
inline constexpr ConjugationRule HGXNyerPte{
    .follower = kPrefinal,
    .by = By::kLeftVariant,
    .base = {.k0 = Need(kFollowerPlain | kAttach | kAgree), .k2 = kFormCell, .k6 = kFormExCell},
    .variant = kAllRefusedZero};
// Being plain is the one condition on a k0 auxiliary, where most other classes accept every k0
// auxiliary.
inline constexpr ConjugationRule HGXNyerAux{.follower = kAuxiliary,
                                            .by = By::kLeftVariant,
                                            .base = {.k0 = Need(kFollowerPlain), .k2 = kFormCell, .k6 = kFormExCell},
                                            .variant = kAllRefusedZero};
// 옴 and 오기 pass without a test; 오음 has no cell.
inline constexpr NominaliserRule HGXNyerNme{.base = {.t16 = kAlways, .t64 = kAlways}};

// ---- Behind an auxiliary predicate, by its type ----

inline constexpr ConjugationRule HGXAuxTre0{
    .follower = kEnding,
    .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = NeedOneOf(kE3 | kOwnVowelAndE4), .k6 = kFormExCell}};
// Agreement is still required, but attachment is checked against the verb and adjective flags
// without asking which class the left has, unlike in the 하 row.
inline constexpr ConjugationRule HGXAuxTre16{
    .follower = kEnding,
    .base = {.k0 = Need(kAgree | kAttachVerbOrAdjective), .k2 = kFormCell, .k4 = kE3OrE4, .k6 = kFormExCell}};
// Has the same single open cell as the variant 해: only endings with a swallowed vowel may follow.
inline constexpr ConjugationRule HGXAuxTre32{.follower = kEnding, .base = {.k4 = kAlways}};
// Like the variant of an 이 or 르 stem, it waits for a vowel, so a k0 ending such as 고 is refused.
inline constexpr ConjugationRule HGXAuxTre48{.follower = kEnding, .base = {.k2 = kFormCell}};
// Corresponds to a stem whose ㄹ has dropped: k0 depends on the onset, and k2 is closed because the
// ㄹ returns before a vowel.
inline constexpr ConjugationRule HGXAuxTre64{.follower = kEnding,
                                             .base = {.k0 = Need(kRieulDropOther | kAttach), .k6 = kFormExCell}};
// The follower's kind makes no difference here, since all cells hold the same attachment test.
inline constexpr ConjugationRule HGXAuxTre128{.follower = kEnding, .base = AllCells(Need(kAttach))};
// Has the same cells as the base of a ㄹ stem, so an onset ㄴ or ㅅ is refused in k0 however well the
// ending attaches.
inline constexpr ConjugationRule HGXAuxTre160{
    .follower = kEnding,
    .base = {.k0 = Need(kNotNieunSiot | kAttach), .k2 = kFormCell, .k4 = kE3OrE4Attach, .k6 = kFormExCell}};

// The three cells of a regular stem; a pre-final ending with a swallowed vowel is refused.
inline constexpr ConjugationRule HGXAuxPte0{.follower = kPrefinal,
                                            .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k6 = kFormExCell}};
// Asks the same of k0 as the ending row of this type, but has no k4 cell, so the E bits play no
// part.
inline constexpr ConjugationRule HGXAuxPte16{
    .follower = kPrefinal, .base = {.k0 = Need(kAgree | kAttachVerbOrAdjective), .k2 = kFormCell, .k6 = kFormExCell}};
// Accepts every swallowed pre-final ending and refuses all other kinds.
inline constexpr ConjugationRule HGXAuxPte32{.follower = kPrefinal, .base = {.k4 = kAlways}};
// Needs a vowel form, so 겠 cannot follow directly.
inline constexpr ConjugationRule HGXAuxPte48{.follower = kPrefinal, .base = {.k2 = kFormCell}};
// As 는ㄷ is excluded, 는 passes only before some other sound. A vowel form has no cell and must come
// through the type that keeps its ㄹ.
inline constexpr ConjugationRule HGXAuxPte64{.follower = kPrefinal,
                                             .base = {.k0 = Need(kRieulDropOther | kAttach), .k6 = kFormExCell}};
// Attachment alone decides for every kind, and agreement is never asked.
inline constexpr ConjugationRule HGXAuxPte128{.follower = kPrefinal, .base = AllCells(Need(kAttach))};
// Completes the ㄹ-dropping type: the onsets ㄴ and ㅅ are refused here, and the vowel forms refused
// there are open.
inline constexpr ConjugationRule HGXAuxPte160{
    .follower = kPrefinal, .base = {.k0 = Need(kNotNieunSiot | kAttach), .k2 = kFormCell, .k6 = kFormExCell}};

// The nominalising ending behind an auxiliary that follows its own final sound, and behind the ㄹ-base type.
inline constexpr NominaliserRule kAuxNmeBySound{
    .base = {.t16 = Need(kLeftOwnVowelOrRieul), .t32 = Need(kLeftOwnConsonant), .t64 = kAlways}};
// No sound test is needed, as ㅁ may stand straight after ㄹ; 음 is closed.
inline constexpr NominaliserRule kAuxNmeRieulBase{.base = {.t16 = kAlways, .t64 = kAlways}};

// ---- Existentials (있, 없; type 96 as 계시) ----

inline constexpr ConjugationRule HGXExistPte96{
    .follower = kPrefinal,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k2 = Need(kHarmonyDarkF), .k6 = Need(kCondVowel | kNotBeginsSiot)},
    .variant = {.k2 = Need(kFollowerVariant | kHarmonyYeoF)}};
// Tests the follower only. The stems 있 and 없 both want a dark vowel and end in a consonant, so
// comparing with the left would add nothing: 있어 passes and 있아 does not.
inline constexpr ConjugationRule HGXExistAux32{
    .follower = kAuxiliary, .base = {.k0 = kAlways, .k2 = Need(kHarmonyDarkF), .k6 = Need(kCondConsonant)}};
// A copy, so both types change together.
inline constexpr ConjugationRule HGXExistAux64 = HGXExistAux32;
// 계시 ends in a vowel, so k6 asks for the opposite condition to the rows above. The variant takes a
// follower in 여 that is itself a variant form, as in 계셔.
inline constexpr ConjugationRule HGXExistAux96{
    .follower = kAuxiliary,
    .by = By::kLeftVariant,
    .base = {.k0 = kAlways, .k2 = Need(kHarmonyDarkF), .k6 = Need(kCondVowel)},
    .variant = {.k2 = Need(kFollowerVariant | kHarmonyYeoF)}};

// ---- Behind the predicate-forming affixes 되다 and 하다 (also 당하다, 만하다) ----

// After 되 no agreement is asked (되습니다 passes); the variant 도 takes the fused ㅐ forms only.
inline constexpr ConjugationRule HGXVsfDoeTre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = Need(kAttach), .k2 = kFormCell, .k4 = kE3OrE4, .k6 = Need(kCondVowel | kAttach).OrConfusable()},
    .variant = {.k0 = kFormCell}};
// As after the verb 되: the fused forms follow the variant 도 (사용됐다), plain ones the base (사용되겠다).
inline constexpr ConjugationRule HGXVsfDoePte{
    .follower = kPrefinal,
    .by = By::kFollowerVariant,
    .base = {.k0 = Need(kAttach), .k2 = kFormCell, .k6 = Need(kCondVowel | kAttach)},
    .variant = {.k0 = kFormCell}};
// The follower chooses the column, so a plain auxiliary cannot follow the variant 도, though k0 of
// the base is untested.
inline constexpr ConjugationRule HGXVsfDoeAux{.follower = kAuxiliary,
                                              .by = By::kFollowerVariant,
                                              .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = Need(kCondVowel)},
                                              .variant = {.k0 = kFormCell}};

// The variant 해 takes the swallowed forms (해서, 했다); the base 하 the rest. 공부한 needs a noun that takes 하다.
inline constexpr ConjugationRule HGXVsfHaTre{
    .follower = kEnding,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k4 = kE3OrE4, .k6 = Need(kCondVowel | kAttach).OrConfusable()},
    .variant = {.k4 = kAlways},
    .thenNeed = kNotBareNieunAfterNoun};
// Has no thenNeed: that test concerns the lone ㄴ, which reaches the ending row, so the noun is not
// asked about 하다 here.
inline constexpr ConjugationRule HGXVsfHaPte{
    .follower = kPrefinal,
    .by = By::kLeftVariant,
    .base = {.k0 = kAttachAgree, .k2 = kFormCell, .k6 = Need(kCondVowel | kAttach)},
    .variant = {.k4 = kAlways}};
// After 해 only a swallowed auxiliary passes. The base 하 takes plain ones untested and asks a k6
// one for its vowel form without checking attachment.
inline constexpr ConjugationRule HGXVsfHaAux{.follower = kAuxiliary,
                                             .by = By::kLeftVariant,
                                             .base = {.k0 = kAlways, .k2 = kFormCell, .k6 = Need(kCondVowel)},
                                             .variant = {.k4 = kAlways}};

// The nominalising ending behind an affix that is not ㅂ-like: by the affix's own final sound.
inline constexpr NominaliserRule kVsfNmeBySound{
    .by = By::kLeftVariant, .base = {.t16 = Need(kLeftOwnVowel), .t32 = Need(kLeftOwnConsonant), .t64 = kAlways}};

// ---- The conjugation modules by irregular class ----

inline constexpr ConjugationModule kRegularModule{&HGXNonTre, &HGXNonPte, &HGXNonAux, &HGXNonNme};
// The order is ending, pre-final ending, auxiliary, nominaliser. The first three are of one type,
// so the compiler will not notice if two are swapped; keep the order in each module.
inline constexpr ConjugationModule kDigeutModule{&HGXTTre, &HGXTPte, &HGXTAux, &HGXTNme};
inline constexpr ConjugationModule kRieulModule{&HGXRTre, &HGXRPte, &HGXRAux, &HGXRNme};
inline constexpr ConjugationModule kBieupModule{&HGXPTre, &HGXPPte, &HGXPAux, &HGXPNme};
// Behaves like the ㄷ module except for the value returned when a nominalising ending is refused.
inline constexpr ConjugationModule kSiotModule{&HGXSTre, &HGXSPte, &HGXSAux, &HGXSNme};
inline constexpr ConjugationModule kHieutModule{&HGXHTre, &HGXHPte, &HGXHAux, &HGXHNme};
inline constexpr ConjugationModule kReoModule{&HGXRyeTre, &HGXRyePte, &HGXRyeAux, &HGXRyeNme};
// The four names are copies of the 러 rows, but they have addresses of their own, so this module
// can be given separate rules without touching kReoModule.
inline constexpr ConjugationModule kReuModule{&HGXRyTre, &HGXRyPte, &HGXRyAux, &HGXRyNme};
inline constexpr ConjugationModule kGeoraModule{&HGXKyerTre, &HGXKyerPte, &HGXKyerAux, &HGXKyerNme};
inline constexpr ConjugationModule kNeoraModule{&HGXNyerTre, &HGXNyerPte, &HGXNyerAux, &HGXNyerNme};
inline constexpr ConjugationModule kUModule{&HGXUTre, &HGXUPte, &HGXUAux, &HGXUNme};
inline constexpr ConjugationModule kYeoModule{&HGXIyeTre, &HGXIyePte, &HGXIyeAux, &HGXIyeNme};
inline constexpr ConjugationModule kEuModule{&HGXYTre, &HGXYPte, &HGXYAux, &HGXYNme};
inline constexpr ConjugationModule kIModule{&HGXITre, &HGXIPte, &HGXIAux, &HGXINme};
// The other-irregular class, one module per sub-code; they share the nominalising rule.
inline constexpr ConjugationModule kOtherModule2{&HGXEtcTre2, &HGXEtcPte2, &HGXEtcAux2, &HGXEtcNme};
// Treats 가 and similar stems like kGeoraModule for endings, but its shared nominaliser tests the
// final sound and returns 0 after a variant.
inline constexpr ConjugationModule kOtherModule4{&HGXEtcTre4, &HGXEtcPte4, &HGXEtcAux4, &HGXEtcNme};
inline constexpr ConjugationModule kOtherModule6{&HGXEtcTre6, &HGXEtcPte6, &HGXEtcAux6, &HGXEtcNme};
inline constexpr ConjugationModule kOtherModule8{&HGXEtcTre8, &HGXEtcPte8, &HGXEtcAux8, &HGXEtcNme};
inline constexpr ConjugationModule kOtherModule10{&HGXEtcTre10, &HGXEtcPte10, &HGXEtcAux10, &HGXEtcNme};
// The pre-final and auxiliary rows choose their column by the follower and the ending row by the
// left, so a change to how 도 is flagged affects them differently.
inline constexpr ConjugationModule kOtherModule12{&HGXEtcTre12, &HGXEtcPte12, &HGXEtcAux12, &HGXEtcNme};
// A sub-code without rules (0, 14): only the nominalising rule applies.
inline constexpr ConjugationModule kOtherModuleNone{nullptr, nullptr, nullptr, &HGXEtcNme};

// The module of a predicate's irregular class (and sub-code), or null for a class outside the fifteen.
const ConjugationModule* ModuleOf(const HGMorphRec* predicate);

}  // namespace hg_grammar
