// Verification rules: hyphenated parts, elided prefixes and clitic suffixes, French inverted verbs, and the
// German and Russian retries with ß and ё written the usual way.
#include "core/verify/verification_rules.h"

#include <cstring>

#include "core/charset/languages.h"
#include "core/verify/word_verify.h"

namespace pl {
namespace {

// Marks run parallel to the word text, one byte a character. kMarkFailed is added to a mark
// instead of replacing it, so a refused split reads 3 + 128 = 131 and still shows what it was.
constexpr u8 kMarkSplit = 3;
constexpr u8 kMarkFailed = 128;
constexpr u8 kMarkElided = 2;
constexpr u8 kMarkAfterSuffix = 6;

u8* Text(iswctx* ctx) {
  return Bytes(ctx->word.text);
}
u8* MarksAt(iswctx* ctx, const u8* p) {
  return ctx->marks + (p - Text(ctx));
}

// Everything a language brings to verification, in one row.
struct LanguageRules {
  pl_rule_fn main;
  pl_rule_fn apostrophe;
  pl_rule_fn hyphen;
  pl_elision_finder_fn prefixfind;
  pl_elision_check_fn prefixcheck;
  pl_elision_finder_fn suffixfind;
  pl_elision_check_fn suffixcheck;
};

constexpr LanguageRules kEnglish{iswgeneric, iwengapos, iwenghyph, nullptr, nullptr, e_engsuf, e_engsufok};
constexpr LanguageRules kFrench{iswgeneric, iwfrnapos, iwfrnhyph, e_frnpref, e_frnprefok, nullptr, nullptr};
constexpr LanguageRules kItalian{iswgeneric, iwitlapos, iwitlhyph, e_itlpref, e_itlprefok, nullptr, nullptr};
constexpr LanguageRules kCatalan{iswgeneric, iwctlapos, iwctlhyph, e_ctlpref, e_ctlprefok, e_ctlsuf, e_ctlsufok};
constexpr LanguageRules kGerman{iwgrmloo, nullptr, iwgenhyph, nullptr, nullptr, nullptr, nullptr};
constexpr LanguageRules kRussian{iwrusloo, nullptr, iwgenhyph, nullptr, nullptr, nullptr, nullptr};
constexpr LanguageRules kOther{iswgeneric, nullptr, iwgenhyph, nullptr, nullptr, nullptr, nullptr};

const LanguageRules& RulesOf(i32 language) {
  switch (language) {
    case PL_LANG_ENGLISH:
    case PL_LANG_ENGLISH2:
    case PL_LANG_DANISH:
    case PL_LANG_DUTCH:
    case PL_LANG_ENGLISH3:
      return kEnglish;
    case PL_LANG_FRENCH:
    case PL_LANG_FRENCH2:
      return kFrench;
    case PL_LANG_ITALIAN:
      return kItalian;
    case PL_LANG_CATALAN:
      return kCatalan;
    case PL_LANG_GERMAN:
      return kGerman;
    case PL_LANG_RUSSIAN:
      return kRussian;
    default:
      return kOther;
  }
}

// Runs the part function on the whole word: accepted when it splits and nothing was bad.
i32 WholeWord(iswctx* ctx, iwpartfn part) {
  u32 bad = 0;
  return part(Text(ctx), ctx, &bad) == 1 && bad == 0;
}

// The German and Russian retry: under the accent option, when nothing answered, rewrite the word and try
// again. `rewrite` returns the number of replacements, or -1 when the word does not qualify.
template <typename Rewrite>
i32 Retry(iswctx* ctx, Rewrite rewrite) {
  const i32 r = iswgeneric(ctx);
  if (r || !(ctx->flags & PL_ISW_ACCENTS) || ctx->entry || ctx->word.text[0] == 0) return r;
  // Neither rewrite lengthens the word: SS shrinks to one byte and ё is swapped byte for byte. A
  // rewrite that added letters would need its own bound here.
  u8 word[64];
  const int n = rewrite(Text(ctx), word);
  if (n <= 0) return r;
  const i32 again = iswgenericword(word, ctx);
  // The retry clears the result flags first, so the flag is set once it has run.
  ctx->result |= PL_ISWR_ACCENT;
  return again;
}

}  // namespace

pl_rule_fn iwgetloo(i32 language) {
  return RulesOf(language).main;
}

void iwgetrul(i32 language, pl_rule_fn* apostrophe, pl_rule_fn* hyphen) {
  const LanguageRules& r = RulesOf(language);
  *apostrophe = r.apostrophe;
  *hyphen = r.hyphen;
}

int encfuncs(i32 language, pl_elision_finder_fn* prefixfind, pl_elision_check_fn* prefixcheck,
             pl_elision_finder_fn* suffixfind, pl_elision_check_fn* suffixcheck) {
  const LanguageRules& r = RulesOf(language);
  *prefixfind = r.prefixfind;
  *prefixcheck = r.prefixcheck;
  *suffixfind = r.suffixfind;
  *suffixcheck = r.suffixcheck;
  return r.prefixfind || r.suffixfind;
}

// Ends the part by writing a zero over its hyphen; the caller has to put the hyphen back through
// next[-1]. For "foo-" the result points at the closing zero and is not null, so an empty last
// part follows.
u8* iwnextpart(u8* part, iswctx* ctx) {
  u8* hyphen = Bytes(std::strchr(Chars(part), '-'));
  if (!hyphen) return nullptr;
  *hyphen = 0;
  *MarksAt(ctx, hyphen) = kMarkSplit;
  return hyphen + 1;
}

// The loop goes on after a failure so that the marks cover the whole word. In "a--b" the parts
// start at 0, 2 and 3; the one at 2 is empty, so the mark at index 1 becomes 131 and the word is
// refused.
i32 iwhyphparts(iswctx* ctx, iwpartfn partfn) {
  u8* text = Text(ctx);
  if (!std::strchr(Chars(text), '-')) return 0;
  ctx->result |= PL_ISWR_HYPHEN;
  u32 bad = 0;
  u8* part = text;
  for (;;) {
    // Has to come before the lookup: iswpath gets just an offset, and the zero written here is
    // what ends the part.
    u8* next = iwnextpart(part, ctx);
    const u32 offset = static_cast<u32>(part - text);
    if (*part == 0) {
      ctx->marks[offset == 0 ? 0 : offset - 1] += kMarkFailed;
      bad = 1;
    } else if (iswpath(offset, ctx)) {
    } else if ((ctx->flags & PL_ISW_APOSTROPHE) && partfn) {
      if (!partfn(part, ctx, &bad)) bad = 1;
    } else {
      bad = 1;
    }
    if (!next) break;
    next[-1] = '-';
    part = next;
  }
  return bad == 0;
}

// Returns 1 once a prefix is found, even if it is then refused through bad. With "l'amico" and k =
// 1, mark 0 becomes 2, mark 1 becomes 3 and rest becomes 2. The caller sets bad and rest to 0
// beforehand, as some paths leave them alone.
i32 iwprf(u8* word, iswctx* ctx, pl_elision_finder_fn find, pl_elision_check_fn check, u32* bad, u32* rest) {
  i32 k = 0;
  u32 kind = 0;
  if (!find(Chars(word), &k, &kind)) return 0;
  ctx->result |= PL_ISWR_APOSTROPHE;
  u8* m = MarksAt(ctx, word);
  std::memset(m, 0, k + 1);
  m[k] = kMarkSplit;
  if (k > 0) m[0] = kMarkElided;
  u8* after = word + k + 1;
  if (*after == '"') {
    ++after;
    m[k] = 0;
  }
  if (*after == 0) {
    *bad = 1;
    return 1;
  }
  if (!check(Chars(after), kind)) {
    m[k] += kMarkFailed;
    *bad = 1;
  }
  *rest = static_cast<u32>(after - Text(ctx));
  return 1;
}

// With "dog's" and k = 3, mark 3 becomes 3 and mark 4 becomes 6; check gets "g's", from the letter
// before the suffix, and iswpath sees "dog". A refusal by check does not stop the lookup, but
// either failure sets bad.
i32 iwsuf(u8* word, iswctx* ctx, pl_elision_finder_fn find, pl_elision_check_fn check, u32* bad) {
  i32 k = 0;
  u32 kind = 0;
  if (!find(Chars(word), &k, &kind)) return 0;
  ctx->result |= PL_ISWR_APOSTROPHE;
  u8* m = MarksAt(ctx, word);
  const size_t n = std::strlen(Chars(word));
  std::memset(m + k, 0, n - k);
  m[k] = kMarkSplit;
  if (word[k] != 0 && word[k + 1] != 0) m[k + 1] = kMarkAfterSuffix;
  // A suffix with no word before it; going on would read word[-1].
  if (k == 0) {
    *bad = 1;
    return 1;
  }
  if (!check(Chars(word + k - 1), kind)) {
    m[k] += kMarkFailed;
    *bad = 1;
  }
  const u8 cut = word[k];
  word[k] = 0;
  if (!iswpath(static_cast<u32>(word - Text(ctx)), ctx)) *bad = 1;
  word[k] = cut;
  return 1;
}

i32 iwengpart(u8* part, iswctx* ctx, u32* bad) {
  return iwsuf(part, ctx, e_engsuf, e_engsufok, bad);
}

namespace {

i32 PrefixPart(u8* part, iswctx* ctx, u32* bad, pl_elision_finder_fn find, pl_elision_check_fn check) {
  u32 rest = 0;
  // rest is at least 1 after a full split, so 0 here means that nothing follows the prefix; the
  // part then counts as not split.
  if (!iwprf(part, ctx, find, check, bad, &rest) || rest == 0) return 0;
  if (!iswpath(rest, ctx)) *bad = 1;
  return 1;
}

}  // namespace

i32 iwfrnpart(u8* part, iswctx* ctx, u32* bad) {
  return PrefixPart(part, ctx, bad, e_frnpref, e_frnprefok);
}
i32 iwitlpart(u8* part, iswctx* ctx, u32* bad) {
  return PrefixPart(part, ctx, bad, e_itlpref, e_itlprefok);
}

i32 iwengapos(iswctx* ctx) {
  return WholeWord(ctx, iwengpart);
}
i32 iwitlapos(iswctx* ctx) {
  return WholeWord(ctx, iwitlpart);
}

i32 iwfrnapos(iswctx* ctx) {
  u8* text = Text(ctx);
  u32 p = 0;
  u32 e = 0;
  // A word of this shape is decided by its verb and does not go on to the elision rule. For
  // "aime-t-il" e is 4: mark 4 becomes 3, mark 7, where the pronoun starts, becomes 6, and "aime"
  // is looked up. For "vend-il" e is also 4, but mark 5 gets the 6.
  if (frntword(text, &p, &e)) {
    ctx->result |= PL_ISWR_APOSTROPHE;
    if (p > 0) {
      std::memset(ctx->marks, 0, p);
      ctx->marks[0] = kMarkElided;
      ctx->marks[p - 1] = kMarkSplit;
    }
    std::memset(ctx->marks + e, 0, 3);
    ctx->marks[e] = kMarkSplit;
    if (text[e + 1] != 0 && text[e + 2] == '-')
      ctx->marks[e + 3] = kMarkAfterSuffix;
    else
      ctx->marks[e + 1] = kMarkAfterSuffix;
    const u8 cut = text[e];
    text[e] = 0;
    const i32 ok = iswpath(p, ctx);
    text[e] = cut;
    return ok;
  }
  return WholeWord(ctx, iwfrnpart);
}

i32 iwctlapos(iswctx* ctx) {
  u32 rest = 0;
  u32 bad = 0;
  const i32 prefixed = iwprf(Text(ctx), ctx, e_ctlpref, e_ctlprefok, &bad, &rest);
  if (prefixed && rest == 0) return 0;
  // Only a listed clitic attaches here; any other text after a hyphen is left to the hyphen rule.
  if (e_ctlclitic(Chars(Text(ctx) + rest)) && iwsuf(Text(ctx) + rest, ctx, e_ctlsuf, e_ctlsufok, &bad)) return bad == 0;
  if (!prefixed) return 0;
  return iswpath(rest, ctx) && bad == 0;
}

i32 iwgenhyph(iswctx* ctx) {
  return iwhyphparts(ctx, nullptr);
}
i32 iwenghyph(iswctx* ctx) {
  return iwhyphparts(ctx, iwengpart);
}
i32 iwfrnhyph(iswctx* ctx) {
  return iwhyphparts(ctx, iwfrnpart);
}
i32 iwitlhyph(iswctx* ctx) {
  return iwhyphparts(ctx, iwitlpart);
}

i32 iwctlhyph(iswctx* ctx) {
  // Relies on the apostrophe rule having run first on the same context. A hyphen marked 131 is a
  // clitic that rule refused, and the parts must not be accepted one by one after that.
  if (ctx->result & PL_ISWR_APOSTROPHE) {
    const u8* text = Text(ctx);
    for (u32 i = 0; text[i] != 0; ++i)
      if (text[i] == '-' && ctx->marks[i] == kMarkSplit + kMarkFailed) return 0;
  }
  return iwhyphparts(ctx, nullptr);
}

int frntword(const u8* word, u32* prefixlen, u32* verbend) {
  static constexpr const char* kPronouns[] = {"elle", "elles", "il", "ils", "on"};
  const u8* lower = t_lower(PL_LANG_FRENCH);
  const char* last = std::strrchr(Chars(word), '-');
  if (!last) return 0;
  const u32 h = static_cast<u32>(Bytes(last) - word);
  u8 tail[8];
  const size_t taillen = std::strlen(last + 1);
  if (taillen >= 6) return 0;
  for (size_t i = 0; i <= taillen; ++i) tail[i] = lower[Bytes(last)[1 + i]];
  bool pronoun = false;
  for (const char* p : kPronouns) pronoun = pronoun || std::strcmp(Chars(tail), p) == 0;
  if (!pronoun) return 0;
  const bool euphonic = h >= 2 && lower[word[h - 1]] == 't' && word[h - 2] == '-';
  const u32 end = euphonic ? h - 2 : h;
  // A hyphen ahead of the verb's end means the verb is itself hyphenated, which this form does not
  // cover. In "aime-t-il" the first hyphen and end are both 4, so it passes.
  const u32 first = static_cast<u32>(Bytes(std::strchr(Chars(word), '-')) - word);
  if (first < end) return 0;
  u32 p = 0;
  // The test for 0 matters because strchr also matches the terminator of its list.
  if (word[0] != 0 && word[1] == '\'' && std::strchr("lmnst", lower[word[0]])) {
    p = 2;
  } else if (word[0] != 0 && word[1] != 0 && word[2] == '\'' && lower[word[0]] == 'q' && lower[word[1]] == 'u') {
    p = 3;
  }
  // Also refuses a bare "-il", where end is 0 and word[end - 1] would lie before the word.
  if (end <= p) return 0;
  const u8 lastletter = lower[word[end - 1]];
  // With the -t- the verb must end in a or e, without it in d or t: "aime-t-il" and "vend-il"
  // pass, "aime-il" does not.
  if (euphonic ? (lastletter != 'a' && lastletter != 'e') : (lastletter != 'd' && lastletter != 't')) return 0;
  *prefixlen = p;
  *verbend = end;
  return 1;
}

i32 iwgrmloo(iswctx* ctx) {
  return Retry(ctx, [ctx](const u8* text, u8* out) {
    const u8* ctype = t_ctype(ctx->language);
    constexpr u8 kSharpS = 0xE1;
    int replaced = 0;
    size_t o = 0;
    // The first letter is copied untested, so pairs are sought from index 1. "STRASSE" becomes six
    // bytes with 0xE1 in place of SS and a count of 1. After the first letter, anything but a
    // capital or a closing full stop gives -1.
    out[o++] = text[0];
    for (size_t i = 1; text[i] != 0; ++i) {
      if (text[i] == 'S' && text[i + 1] == 'S') {
        out[o++] = kSharpS;
        ++i;
        ++replaced;
      } else if ((ctype[text[i]] & kClassUpper) || (text[i] == '.' && text[i + 1] == 0)) {
        out[o++] = text[i];
      } else {
        return -1;
      }
    }
    out[o] = 0;
    return replaced;
  });
}

i32 iwrusloo(iswctx* ctx) {
  return Retry(ctx, [](const u8* text, u8* out) {
    int replaced = 0;
    size_t i = 0;
    for (; text[i] != 0; ++i) {
      u8 c = text[i];
      if (c == 0xB8) c = 0xE5, ++replaced;  // ё -> е
      if (c == 0xA8) c = 0xC5, ++replaced;  // Ё -> Е
      out[i] = c;
    }
    out[i] = 0;
    return replaced;
  });
}

int e_infix(u8* word, i32 language, u32* start, u32* end) {
  pl_elision_finder_fn pf, sf;
  pl_elision_check_fn pc, sc;
  if (!encfuncs(language, &pf, &pc, &sf, &sc)) return 0;
  bool accepted = false;
  *start = 0;
  i32 k = 0;
  u32 kind = 0;
  if (pf && pf(Chars(word), &k, &kind)) {
    u32 after = static_cast<u32>(k) + 1;
    if (word[after] == '"') ++after;
    if (word[after] != 0 && pc(Chars(word + after), kind)) {
      *start = after;
      accepted = true;
    }
  }
  size_t n = std::strlen(Chars(word));
  *end = static_cast<u32>(n);
  if (sf) {
    // The suffix finder has to see the word without its closing full stop: "dog's." is searched as
    // "dog's" and, with k = 3, gives end 3. The stop is put back afterwards because the text is
    // the caller's.
    const bool stop = n > 0 && word[n - 1] == '.';
    if (stop) word[n - 1] = 0;
    if (sf(Chars(word), &k, &kind) && k > 0 && sc(Chars(word + k - 1), kind)) {
      *end = static_cast<u32>(k);
      accepted = true;
    } else if (stop) {
      *end = static_cast<u32>(n - 1);
    }
    if (stop) word[n - 1] = '.';
  }
  // Both searches cover the whole word, so prefix and suffix can meet or overlap; then no core is
  // left.
  return accepted && *end > *start;
}

}  // namespace pl
