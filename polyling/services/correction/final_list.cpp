// The finishing step: from the ranked candidates to the proposals that correct returns.
#include <algorithm>
#include <cstring>

#include "core/base/string_search.h"
#include "core/charset/languages.h"
#include "core/verify/word_forms.h"
#include "polyling.h"
#include "services/correction/correction.h"

namespace pl {

namespace {

constexpr u8 kCapitalCedilla = 0x80;  // Ç of the Western set keeps its cedilla in capitals
constexpr u8 kSmallLigatureIJ = 0xC8;
constexpr u8 kCapitalLigatureIJ = 0xC9;
constexpr u32 kWorkSize = 256;

// Lower-cases, then unaccents, through the tables of `language`.
std::size_t Fold(const char* text, u8* out, i32 language) {
  const u8* lower = t_lower(language);
  const u8* unacc = t_unacc(language);
  std::size_t n = 0;
  // At most 255 bytes are folded and the rest is cut off, which leaves room for the NUL in a
  // buffer of kWorkSize. A null table leaves its step out.
  for (const u8* p = Bytes(text); *p != 0 && n < kWorkSize - 1; ++p) {
    u8 c = *p;
    if (lower) c = lower[c];
    if (unacc) c = unacc[c];
    out[n++] = c;
  }
  out[n] = 0;
  return n;
}

bool HasByte(const char* s, u8 b) {
  return std::strchr(s, static_cast<char>(b)) != nullptr;
}

// A candidate too weak to show where no trie lexicon searched: nothing in common with the query, or
// far below the best.
bool Weak(const corrctx* ctx, const corrcand& c, u32 best) {
  if (c.score == kMaxScore) return false;
  const auto score = static_cast<i32>(c.score);
  if (score == 0 && ctx->lexlength > 2) return true;
  // With lexlength 8 and best 7 the limits are 4 and 5, so a score of 5 stays and 4 goes. The
  // arithmetic is signed because an unsigned best of 0 or 1 would wrap and make every score here
  // look weak.
  return score < ctx->lexlength - 4 || score < static_cast<i32>(best) - 2;
}

}  // namespace

u32 corrrescore(corrctx* ctx, u8* work) {
  if (ctx->count == 0) return 0;
  if (ctx->lexlanguage == 0) {
    // Only the number pass ran: compare with the query folded for the context's language.
    spathentry entry{};
    entry.language = static_cast<u8>(ctx->language);
    // corrsetentry is called for its refolding alone. The entry is a local, so the earlier pointer
    // must be back in the context before this block ends.
    spathentry* current = ctx->current;
    corrsetentry(ctx, &entry);
    ctx->current = current;
  }
  const i32 language = ctx->lexlanguage;
  u8 query[kWorkSize];
  u8 folded[kWorkSize];
  const std::size_t queryLength = Fold(ctx->lexform, query, language);
  u32 best = 0;
  for (int i = 0; i < ctx->count; ++i) {
    corrcand& c = ctx->candidates[i];
    const std::size_t length = Fold(c.text, folded, language);
    const auto common =
        static_cast<u32>(seqlen(folded, query, static_cast<i32>(length), static_cast<i32>(queryLength), work));
    // A full score is kept, yet the common length of such a candidate still counts towards best
    // and so raises the bar that Weak sets for the others.
    if (c.score < kMaxScore) c.score = common;
    best = std::max(best, common);
  }
  return best;
}

int ucaccstr(i32 language, const char* word, char* proposal) {
  if (language != PL_LANG_FRENCH) return 0;
  const u8* ctype = t_ctype(language);
  const u8* unacc = t_unacc(language);
  const u8* attributes = lang_cty(language);
  if (!ctype || !unacc || !attributes) return 0;
  for (const u8* p = Bytes(word); *p != 0; ++p)
    if ((ctype[*p] & kClassUpper) && unacc[*p] != *p && *p != kCapitalCedilla) return 0;
  // The whole proposal is checked before the first write, so one byte outside the alphabet leaves
  // it untouched rather than half changed.
  for (const u8* p = Bytes(proposal); *p != 0; ++p)
    if ((attributes[*p] & kAttrAlphabet) == 0) return 0;
  for (u8* p = Bytes(proposal); *p != 0; ++p)
    if ((ctype[*p] & kClassUpper) && *p != kCapitalCedilla) *p = unacc[*p];
  return 1;
}

void corrrecase(const corrcand* cand, const char* word, int capitalise, const char* prefix, const char* core,
                char* out) {
  (void)prefix;
  const i32 language = cand->entry ? cand->entry->language : 0;
  const std::size_t coreLength = std::strlen(core);
  // One capital cannot tell a capitalised word from one all in capitals, so a core of one letter,
  // with or without a stop, passes on its capitalised bit alone.
  const bool single = coreLength == 1 || (coreLength == 2 && core[1] == '.');
  const u32 queryClass =
      single ? (cand->wordflags & PL_FORM_CAPITALISED) : (cand->wordflags & ~u32{PL_FORM_FINAL_STOP | PL_FORM_DOTTED});
  const u32 entryClass = cand->entryinfo & ~u32{PL_FORM_FINAL_STOP | PL_FORM_DOTTED};
  u32 klass = compatfl(queryClass, entryClass) ? queryClass : entryClass;
  const u8* ctype = t_ctype(language);
  const bool capitalFirst = ctype && (ctype[Bytes(core)[0]] & kClassUpper);
  // This equality can hold only while the stop bits are masked out, so it has to come before they
  // are put back below.
  if (klass == PL_FORM_LOWER && (capitalFirst || capitalise)) klass = PL_FORM_CAPITALISED;
  // Where either side is dotted, the stops follow the dictionary entry alone; otherwise a final
  // stop on either side is enough.
  if ((cand->wordflags | cand->entryinfo) & PL_FORM_DOTTED)
    klass |= cand->entryinfo & (PL_FORM_FINAL_STOP | PL_FORM_DOTTED);
  else
    klass |= (cand->wordflags | cand->entryinfo) & PL_FORM_FINAL_STOP;
  u32 target = static_cast<u32>(language);
  if (language == PL_LANG_DUTCH) {
    if (HasByte(word, kCapitalLigatureIJ))
      target |= kUndoLigatureLower | kUndoLigatureUpper;
    else if (HasByte(word, kSmallLigatureIJ))
      target |= kUndoLigatureLower;
  }
  undoflag(Bytes(cand->text), klass, Bytes(out), target);
  ucaccstr(language, word, out);
}

// Finishes each candidate inside its own record, so the proposals point into ctx->candidates and
// last only as long as that text does. With reattach set, a second run over the same list would
// add prefix and suffix twice.
void corrfini(corrctx* ctx) {
  u8 work[kWorkSize];
  const u32 best = ctx->notrie ? corrrescore(ctx, work) : 0;
  int n = 0;
  for (int place = 0; place < ctx->count; ++place) {
    corrcand& c = ctx->candidates[ctx->order[place]];
    if (ctx->notrie && Weak(ctx, c, best)) continue;
    char surface[4 * kWorkSize] = {};
    corrrecase(&c, ctx->word.text, ctx->capitalise, ctx->prefix, ctx->core, surface);
    if (ctx->verify) {
      u32 category = 0;
      u32 accent = 0;
      const spathentry* e = c.entry;
      const bool accepted = e && e->wordcheck && e->wordcheck(surface, e->handle, &category, &accent);
      if (!accepted) {
        // The rejected form stays in its record, without prefix and suffix, but gets no place in
        // the result arrays; n then falls behind place, which keeps the arrays free of gaps.
        if (std::strlen(surface) < sizeof c.text) std::strcpy(c.text, surface);
        c.rejected = 1;
        continue;
      }
    }
    const std::size_t prefixLength = ctx->reattach ? std::strlen(ctx->prefix) : 0;
    const std::size_t suffixLength = ctx->reattach ? std::strlen(ctx->suffix) : 0;
    const std::size_t surfaceLength = std::strlen(surface);
    // A proposal that does not fit its record is left out.
    if (prefixLength + surfaceLength + suffixLength >= sizeof c.text) continue;
    char* p = c.text;
    std::memcpy(p, ctx->prefix, prefixLength);
    std::memcpy(p + prefixLength, surface, surfaceLength);
    std::memcpy(p + prefixLength + surfaceLength, ctx->suffix, suffixLength);
    p[prefixLength + surfaceLength + suffixLength] = 0;
    ctx->proposals[n] = c.text;
    ctx->entries[n] = c.entry;
    ctx->outputs[n] = c.output;
    ++n;
  }
  // The closing nulls take one slot beyond the last proposal, so each array needs room for count +
  // 1. An entry may be null within the list too, so the end has to be read from proposals.
  ctx->proposals[n] = nullptr;
  ctx->entries[n] = nullptr;
  ctx->outputs[n] = nullptr;
}

}  // namespace pl
