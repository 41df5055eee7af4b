// Which vowel a ㅎ stem had before its ㅎ when the dictionary's harmony value leaves it open (파래 from 파랗,
// 그래 from 그렇): the main dictionary is asked for the stem with ㅏㅎ, then with ㅓㅎ.
#pragma once

#include "analysis/context.h"
#include "base/support/types.h"

namespace honorific {

// The vowel before the ㅎ of a fused ㅎ-class variant stem, as its harmony field stores it; kHieutOpen leaves ㅏ
// and ㅓ open, and HieutStemVowel decides.
inline constexpr int kHieutOpen = 0, kHieutEo = 32, kHieutYa = 64, kHieutYeo = 96;

enum HieutStem { kHieutStemNone, kHieutStemA, kHieutStemEo };

// For the text of a variant stem without its vowel (파ㄹ_, 그ㄹ_): kHieutStemA when the main dictionary holds
// text + ㅏㅎ, else kHieutStemEo when it holds text + ㅓㅎ, else kHieutStemNone.
HieutStem HieutStemVowel(HGMaContext* ctx, const HGByte* text);

}  // namespace honorific
