/*
 * Breaks a text down token by token and reports which checks apply to each token. Split divides a
 * token into a core with leading and trailing parts, counts its characters and gives it a kind;
 * parsetoken then runs the enabled checks for that kind and collects their bits in `fired`. The
 * context carries the previous token, the sentence state and the running counts, so tokens must
 * arrive in text order. parseinit has to come first, because it wipes the whole context, including
 * options already set.
 */
#include "core/parser/text_parser.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/charset/languages.h"
#include "core/verify/verification_rules.h"

namespace pl {

namespace {

constexpr u32 kWordKinds = kTokenLetters | kTokenMixed | kTokenDigits | kTokenClassed;
constexpr u32 kCasedKinds = kTokenLetters | kTokenMixed | kTokenClassed;

// Class bits of the client's character classes.
enum : u8 { kPassOne = 1, kPassTwo = 2, kOwnFour = 4, kOwnEight = 8 };

std::string CoreWithoutStop(const parsetoken_rec& t) {
  std::string core = Chars(t.text);
  if (!core.empty() && core.back() == '.') core.pop_back();
  return core;
}

// Either a mark stood in the previous token's trailing part, or its core ended in a stop.
// parseinit sets sentenceend to 1, so the first token also counts as following an end.
bool PreviousEnded(const parsectx* ctx) {
  return ctx->prev.hasmark || ctx->prevsentenceend;
}

int HasClass4(parsectx* ctx) {
  return ctx->cur.class4 > 0;
}
int HasClass8(parsectx* ctx) {
  return ctx->cur.class8 > 0;
}
int HasClass1(parsectx* ctx) {
  return ctx->cur.class1 > 0;
}
int HasClass2(parsectx* ctx) {
  return ctx->cur.class2 > 0;
}
int SingleLetter(parsectx* ctx) {
  const parsetoken_rec& t = ctx->cur;
  const std::size_t n = std::strlen(Chars(t.text));
  // Accepts "A" as well as "A.", since Split keeps a single stop after a letter in the core.
  return t.letters == 1 && (n == 1 || (n == 2 && t.text[1] == '.'));
}
int OnlyCapitals(parsectx* ctx) {
  return ctx->cur.capitals > 0 && ctx->cur.capitals == ctx->cur.letters;
}
int Roman(parsectx* ctx) {
  const std::string core = CoreWithoutStop(ctx->cur);
  return !core.empty() && is_roman(Bytes(core.c_str()), ctx->language);
}
int NumberForm(parsectx* ctx) {
  const std::string core = CoreWithoutStop(ctx->cur);
  if (alnum_mi(Bytes(core.c_str()), ctx->language)) return 1;
  const std::size_t n = std::strlen(Chars(ctx->cur.text));
  // Only the form with its stop matches here, so the stop belongs to the number and does not end
  // the sentence. parsetoken must therefore set sentenceend before it runs the checks.
  if (n > core.size() && alnum_mi(ctx->cur.text, ctx->language)) {
    ctx->sentenceend = 0;
    return 1;
  }
  return 0;
}
int SentenceStart(parsectx* ctx) {
  return PreviousEnded(ctx);
}
int LowerAtStart(parsectx* ctx) {
  return ctx->cur.lowerfirst && PreviousEnded(ctx);
}
int Repeated(parsectx* ctx) {
  // The state becomes 2 only after the first token. A kind of 0 marks a previous token that did
  // not fit its record, which leaves nothing to compare.
  if (ctx->state != 2 || ctx->prev.kind == 0 || !ctx->prev.text[0]) return 0;
  if (ctx->prev.kind == ctx->cur.kind && std::strcmp(Chars(ctx->prev.text), Chars(ctx->cur.text)) == 0) return 1;
  // Compared without a final stop, so "end" after "end." is a repetition.
  return CoreWithoutStop(ctx->prev) == CoreWithoutStop(ctx->cur);
}
// Updates the running counts as a side effect, so tokens seen while the check is off are missing
// from them. It fires once there are at least 100 words and 5 sentences.
int Statistics(parsectx* ctx) {
  const parsetoken_rec& t = ctx->cur;
  const bool longword = t.letters >= ctx->longlimit;
  if (ctx->state == 1 || ctx->sentences == 0) {
    ctx->sentences = 1;
    ++ctx->words;
    if (longword) ++ctx->longwords;
  } else if (PreviousEnded(ctx)) {
    ++ctx->sentences;
    ++ctx->words;
    if (longword) ++ctx->longwords;
  } else {
    if (ctx->prev.trailing) {
      // Colons and semicolons are counted one token late, when it is known that the sentence went
      // on. In Greek ';' is a sentence mark, so it leads to the branch above instead.
      for (const u8* p = ctx->prev.text + ctx->prev.trailing; *p; ++p) ctx->colons += *p == ':' || *p == ';';
    }
    // Inside a sentence, words with capitals go to capwords and not to words; at a sentence start
    // they count as ordinary words.
    if (t.capitals) {
      ++ctx->capwords;
      if (longword) ++ctx->longcapwords;
    } else {
      ++ctx->words;
      if (longword) ++ctx->longwords;
    }
  }
  return ctx->words >= 100 && ctx->sentences > 4;
}

// A check's place in this table is its bit number in registered, enabled and fired, so entries
// must not be reordered. Without a test function, the token's kind alone makes the check fire.
constexpr parsecheck kDefaultChecks[kParseChecks] = {
    {kWordKinds, nullptr},      {kTokenNoWord, nullptr},       {kTokenClassed, HasClass4},
    {kTokenClassed, HasClass8}, {kWordKinds, HasClass1},       {kWordKinds, HasClass2},
    {kTokenLetters, nullptr},   {kTokenLetters, SingleLetter}, {kTokenLetters, OnlyCapitals},
    {kTokenLetters, Roman},     {kTokenMixed, nullptr},        {kTokenMixed, NumberForm},
    {kTokenDigits, nullptr},    {kWordKinds, SentenceStart},   {kCasedKinds, LowerAtStart},
    {kCasedKinds, Repeated},    {kWordKinds, Statistics},
};

u8 ClassOfCheck(u32 check) {
  switch (check) {
    case kCheckClass1:
      return kPassOne;
    case kCheckClass2:
      return kPassTwo;
    case kCheckClass4:
      return kOwnFour;
    case kCheckClass8:
      return kOwnEight;
    default:
      return 0;
  }
}

bool IsWordChar(const parsectx* ctx, u8 c) {
  // The two pass classes do not make a word character by themselves, so such characters are cut
  // off at the edges of a token unless ctype calls them letters or digits.
  return (ctx->classes[c] & (kOwnFour | kOwnEight)) || (ctx->ctype && (ctx->ctype[c] & (kClassLetter | kClassDigit)));
}

// Splits the token into the current record; false when it does not fit the record.
bool Split(const u8* text, std::size_t n, parsectx* ctx) {
  // With brackets as non-word characters, "(end.)" gives corestart 1 and corelength 4, and the
  // record's text holds "end.", "(" and ")", each with its NUL, at offsets 0, 5 and 7.
  parsetoken_rec& t = ctx->cur;
  std::size_t s = 0;
  while (s < n && !IsWordChar(ctx, text[s])) ++s;
  std::string core;
  std::size_t e = n;
  const bool noword = s == n;
  if (noword) {
    if (n >= kParseText) return false;
    core.assign(Chars(text), n);
    s = 0;
    t.others = static_cast<u32>(n);
  } else {
    e = n;
    while (e > s && !IsWordChar(ctx, text[e - 1])) --e;
    for (std::size_t i = s; i < e; ++i) {
      const u8 c = text[i];
      const u8 cls = ctx->classes[c];
      // Pass characters are counted but left out of the core, so the core can be shorter than
      // corelength, which measures the original text.
      if (cls & kPassOne) {
        ++t.class1;
        continue;
      }
      if (cls & kPassTwo) {
        ++t.class2;
        continue;
      }
      // The client's classes come before ctype: a letter placed in one of them is not counted
      // among the letters.
      if (cls & kOwnFour) {
        ++t.class4;
      } else if (cls & kOwnEight) {
        ++t.class8;
      } else if (ctx->ctype && (ctx->ctype[c] & kClassLetter)) {
        ++t.letters;
        if (ctx->ctype[c] & kClassUpper) ++t.capitals;
      } else if (ctx->ctype && (ctx->ctype[c] & kClassDigit)) {
        ++t.digits;
      } else {
        ++t.others;
      }
      core.push_back(static_cast<char>(c));
    }
    if (e < n && text[e] == '.') {
      std::size_t dots = 0;
      while (e + dots < n && text[e + dots] == '.') ++dots;
      const u8 last = text[e - 1];
      const bool letterlike =
          (ctx->classes[last] & (kOwnFour | kOwnEight)) || (ctx->ctype && (ctx->ctype[last] & kClassLetter));
      // A single stop after a letter, as in "etc.", joins the core. Several stops, or a stop after
      // a digit as in "1990.", stay in the trailing part and count there as a sentence mark.
      if (dots == 1 && letterlike) {
        core.push_back('.');
        ++t.others;
        ++e;
      }
    }
  }
  t.corestart = static_cast<u32>(s);
  t.corelength = static_cast<u32>(e - s);
  for (std::size_t i = e; i < n; ++i) {
    const u8 c = text[i];
    if (c == '.' || c == '!' || c == ctx->question) {
      t.hasmark = true;
      t.sentencemark = static_cast<u32>(i);
      break;
    }
  }
  // This equals the core's length; class1 and class2 are missing because their characters were not
  // copied.
  t.total = t.letters + t.digits + t.others + t.class4 + t.class8;
  if (t.total >= kParseText) return false;
  const std::size_t lead = s, trail = n - e;
  // The core, the leading and the trailing part each with their NUL must fit the record.
  if (core.size() + 1 + (lead ? lead + 1 : 0) + (trail ? trail + 1 : 0) > kParseText) return false;
  std::size_t p = 0;
  std::memcpy(t.text, core.data(), core.size());
  p = core.size();
  t.text[p++] = 0;
  if (lead) {
    // Offset 0 is always the core, so 0 in leading or trailing means there is no such part.
    t.leading = static_cast<u32>(p);
    std::memcpy(t.text + p, text, lead);
    p += lead;
    t.text[p++] = 0;
  }
  if (trail) {
    t.trailing = static_cast<u32>(p);
    std::memcpy(t.text + p, text + e, trail);
    p += trail;
    t.text[p++] = 0;
  }
  if (t.class4 || t.class8)
    t.kind = kTokenClassed;
  else if (noword)
    t.kind = kTokenNoWord;
  else if (t.letters && t.digits)
    t.kind = kTokenMixed;
  else if (t.letters)
    t.kind = kTokenLetters;
  else if (t.digits)
    t.kind = kTokenDigits;
  else
    t.kind = kTokenMixed;
  t.lowerfirst = ctx->ctype && !core.empty() && (ctx->ctype[static_cast<u8>(core[0])] & kClassLower);
  return true;
}

}  // namespace

void parseinit(i32 language, parsectx* ctx) {
  std::memset(ctx, 0, sizeof *ctx);
  ctx->language = language;
  // Greek writes its question mark as ';'.
  ctx->question = language == PL_LANG_GREEK ? ';' : '?';
  ctx->ctype = t_ctype(language);
  for (u32 i = 0; i < kParseChecks; ++i) {
    ctx->checks[i] = kDefaultChecks[i];
    ctx->registered |= 1u << i;
  }
  ctx->nchecks = kParseChecks;
  ctx->state = 1;
  ctx->sentenceend = 1;
  ctx->longlimit = 10;
}

void parseopton(u32 check, const char* characters, parsectx* ctx) {
  ctx->enabled |= check;
  // Characters are assigned only when `check` is exactly one of the four class checks. A mask of
  // several checks enables them all but assigns none. Repeated calls add to the characters already
  // set.
  const u8 cls = ClassOfCheck(check);
  if (!cls || !characters) return;
  for (const u8* p = Bytes(characters); *p; ++p) ctx->classes[*p] |= cls;
}

void parseoptonuni(u32 check, const u16* characters, parsectx* ctx) {
  if (!characters) {
    parseopton(check, nullptr, ctx);
    return;
  }
  std::size_t n = 0;
  while (characters[n]) ++n;
  // Room for three bytes per 16-bit unit and the NUL. If the conversion fails, the check is not
  // enabled either.
  std::vector<char> text(3 * n + 1, 0);
  if (fm_unicode(text.data(), characters, ctx->language, nullptr) != 0) return;
  parseopton(check, text.data(), ctx);
}

void parseoptoff(u32 check, parsectx* ctx) {
  ctx->enabled &= ~check;
  const u8 cls = ClassOfCheck(check);
  if (!cls) return;
  // The check's characters are forgotten too and must be given again when it is turned back on.
  for (u8& c : ctx->classes) c = static_cast<u8>(c & ~cls);
}

void parsetoken(const char* text, parsectx* ctx) {
  if (ctx->state == 1)
    std::memset(&ctx->prev, 0, sizeof ctx->prev);
  else
    ctx->prev = ctx->cur;
  // Saved before sentenceend is set anew for this token; PreviousEnded depends on it.
  ctx->prevsentenceend = ctx->sentenceend;
  std::memset(&ctx->cur, 0, sizeof ctx->cur);
  ctx->fired = 0;
  if (!Split(Bytes(text), std::strlen(text), ctx)) {
    // A token that does not fit leaves the record incomplete: no kind, so no check applies.
    std::memset(&ctx->cur, 0, sizeof ctx->cur);
    ctx->sentenceend = 0;
    ctx->state = 2;
    return;
  }
  const char* core = Chars(ctx->cur.text);
  const std::size_t n = std::strlen(core);
  const char* trailing = ctx->cur.trailing ? Chars(ctx->cur.text + ctx->cur.trailing) : "";
  // A stop followed by a comma, as in "etc.,", marks an abbreviation and not the end of a
  // sentence.
  ctx->sentenceend = n > 0 && core[n - 1] == '.' && trailing[0] != ',';
  for (u32 i = 0; i < ctx->nchecks; ++i) {
    const u32 bit = 1u << i;
    const parsecheck& c = ctx->checks[i];
    if (!(ctx->registered & bit) || !(ctx->enabled & bit) || !(c.kinds & ctx->cur.kind)) continue;
    // Tests may change the context, so they run only for checks that are registered, enabled and
    // meant for this kind.
    if (!c.test || c.test(ctx)) ctx->fired |= bit;
  }
  ctx->state = 2;
}

void parsetokenuni(const u16* text, parsectx* ctx) {
  std::size_t n = 0;
  while (text[n]) ++n;
  std::vector<char> converted(3 * n + 1, 0);
  // A failed conversion skips the token: the records and `fired` stay as the token before left
  // them.
  if (fm_unicode(converted.data(), text, ctx->language, nullptr) != 0) return;
  parsetoken(converted.data(), ctx);
}

}  // namespace pl
