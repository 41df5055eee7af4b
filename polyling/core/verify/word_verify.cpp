// Word verification: the dictionaries of the path in order, compounds, ordinal numbers, the language's
// apostrophe and hyphen rules, and whether a final full stop belongs to the word.
#include "core/verify/word_verify.h"

#include <cstring>

#include "core/verify/search_path.h"
#include "core/verify/verification_rules.h"
#include "core/verify/word_forms.h"
#include "services/ordinals/ordinals.h"

namespace pl {
namespace {

// iswpath puts one of these two values in the first mark of the part it checked; a compound check
// is handed the marks to fill itself.
constexpr u32 kMarkFound = 1;
constexpr u32 kMarkNotFound = 129;

u8* Text(iswctx* ctx) {
  return Bytes(ctx->word.text);
}

// An entry that reports no category leaves the one an earlier entry reported, which is why
// iswgeneric clears the field before it starts.
void Remember(iswctx* ctx, u32 category) {
  if (category != 0) ctx->category = category;
}

void Record(iswctx* ctx, spathentry* e) {
  ctx->entry = e;
  ctx->marked = (e->usage & PL_USE_MARKED) ? 1 : 0;
  ctx->kind = e->kind ? 1 : 0;
}

// Whether entry `e` settles the check: it found the text, or it holds the text under another
// capitalisation and the caller accepts that.
bool Settles(iswctx* ctx, spathentry* e, i32 found, u32 category) {
  // The category is kept even when the entry then refuses the word, so it can still be read after
  // a result of 0.
  Remember(ctx, category);
  if (!found && !((ctx->flags & PL_ISW_OTHER_CASE) && category != 0)) return false;
  if (!found) ctx->result |= PL_ISWR_OTHER_CASE;
  Record(ctx, e);
  return true;
}

}  // namespace

i32 iswpathword(const u8* word, iswctx* ctx) {
  spath* path = ctx->path;
  if (!path) return 0;
  for (spathentry* e = path->entries; e != path->end; ++e) {
    if (!(e->usage & (PL_USE_WORDS | PL_USE_ACCENT_TOLERANT))) continue;
    // The value goes both ways: non-zero going in asks the check for accent tolerance, which needs
    // the caller's flag and the entry's usage bit together; non-zero coming back sets
    // PL_ISWR_ACCENT.
    u32 accent = (ctx->flags & PL_ISW_ACCENTS) ? (e->usage & PL_USE_ACCENT_TOLERANT) : 0;
    u32 category = 0;
    i32 found = 0;
    if (e->wordcheck16 && (word || ctx->word.utf16valid)) {
      // The text being checked (a part, a stem, the word without its full stop), not the whole query.
      u16 text16[sizeof ctx->word.utf16 / sizeof ctx->word.utf16[0]];
      const u16* query = ctx->word.utf16;
      if (word) {
        if (std::strlen(Chars(word)) >= sizeof ctx->word.text) continue;
        text16[0] = 0;
        to_unicode(text16, Chars(word), ctx->language);
        if (text16[0]) query = text16;
      }
      found = e->wordcheck16(query, e->handle, &category, &accent);
    } else if (e->wordcheck && word)
      found = e->wordcheck(Chars(word), e->handle, &category, &accent);
    else
      continue;
    if (accent != 0) ctx->result |= PL_ISWR_ACCENT;
    if (Settles(ctx, e, found, category)) return 1;
  }
  return 0;
}

i32 iswpath(u32 offset, iswctx* ctx) {
  if (offset >= sizeof ctx->marks) return 0;
  u8* w = Text(ctx) + offset;
  u8* m = ctx->marks + offset;
  // Only marks inside the array are cleared: a part may start at its last bytes.
  for (u32 i = offset; i < offset + 4 && i < sizeof ctx->marks; ++i) ctx->marks[i] = 0;
  if (iswpathword(w, ctx)) {
    m[0] = kMarkFound;
    return 1;
  }
  if (ctx->flags & PL_ISW_COMPOUNDS) {
    for (spathentry* e = ctx->path->entries; e != ctx->path->end; ++e) {
      if (!(e->usage & PL_USE_COMPOUNDS) || !e->compound) continue;
      // Set before the call, so the bit also tells of compounds that were tried and refused.
      ctx->result |= PL_ISWR_COMPOUND_TRIED;
      u32 category = 0;
      const i32 accepted = e->compound(Chars(w), e->handle, &category, m);
      if (Settles(ctx, e, accepted, category)) return 1;
    }
  }
  m[0] = kMarkNotFound;
  return 0;
}

// Tries the path, ordinals and the apostrophe and hyphen rules on the text without its final full
// stop, and returns to the full text when these fail. For "etc." n is 4: text[3] becomes 0 and
// "etc" is checked; if nothing accepts it, "etc." is looked up and a hit sets info to 1.
i32 iswgeneric(iswctx* ctx) {
  ctx->info = 0;
  ctx->entry = nullptr;
  ctx->result = 0;
  ctx->category = 0;
  ctx->marked = 0;
  ctx->kind = 0;
  std::memset(ctx->marks, 0, sizeof ctx->marks);
  u8* text = Text(ctx);
  const size_t n = std::strlen(ctx->word.text);
  const bool stop = n > 0 && text[n - 1] == '.';
  if (!stop) {
    if (iswpath(0, ctx)) return 1;
  } else {
    // The stop is cut in the record itself because the language rules receive nothing but ctx.
    // Each return after this has to put it back first.
    text[n - 1] = 0;
    if (iswpath(0, ctx)) {
      if ((ctx->result & PL_ISWR_OTHER_CASE) && (ctx->category & (PL_FORM_FINAL_STOP | PL_FORM_DOTTED))) ctx->info = 1;
      text[n - 1] = '.';
      return 1;
    }
  }
  if (ordinalcheck(ctx->language, text)) {
    if (stop) text[n - 1] = '.';
    return 1;
  }
  if ((ctx->flags & PL_ISW_APOSTROPHE) && ctx->apostrophe && ctx->apostrophe(ctx)) {
    if (stop) text[n - 1] = '.';
    return 1;
  }
  if ((ctx->flags & PL_ISW_HYPHEN) && ctx->hyphen && ctx->hyphen(ctx)) {
    if (stop) text[n - 1] = '.';
    return 1;
  }
  if (!stop) return 0;
  text[n - 1] = '.';
  // This look-up leaves compounds out, so on a hit the marks of the failed attempts are wiped and
  // the first is set to found.
  if (iswpathword(text, ctx)) {
    std::memset(ctx->marks, 0, n < sizeof ctx->marks ? n : sizeof ctx->marks);
    ctx->marks[0] = kMarkFound;
    ctx->info = 1;
    return 1;
  }
  // Ordinals written as digits and a full stop ("3." in German) are only seen with the stop.
  if (ordinalcheck(ctx->language, text)) {
    ctx->info = 1;
    return 1;
  }
  return 0;
}

i32 iswgenericword(const u8* word, iswctx* ctx) {
  if (veltstr_fm8(word, &ctx->word, ctx->language) == kVeltEmpty) return 0;
  return iswgeneric(ctx);
}

i32 iswordcore(iswctx* ctx, u32* info) {
  if (!(ctx->flags & PL_ISW_CASE_SECOND_CHANCE)) {
    const i32 r = ctx->mainrule(ctx);
    *info = ctx->info;
    return r;
  }
  const u32 caller = ctx->flags;
  ctx->flags |= PL_ISW_OTHER_CASE;
  i32 r = ctx->mainrule(ctx);
  // A main rule can clear the second-chance flag while it runs; its result then stands and no
  // comparison follows.
  if (!(ctx->flags & PL_ISW_CASE_SECOND_CHANCE)) {
    *info = ctx->info;
    return r;
  }
  // Only the other-case bit goes back to the caller's setting; other changes the rule made to the
  // flags stay.
  ctx->flags = (ctx->flags & ~static_cast<u32>(PL_ISW_OTHER_CASE)) | (caller & PL_ISW_OTHER_CASE);
  if (r == 0) {
    *info = ctx->info;
    return 0;
  }
  if ((caller & PL_ISW_OTHER_CASE) && (ctx->category & 2)) {
    ctx->category &= ~2u;
    // This refusal is provisional: the comparison of the stop bits below can set r to 1 again.
    r = 0;
  }
  const i32 language = ctx->language != 0 ? ctx->language : (ctx->entry ? ctx->entry->language : 0);
  u8 form[PL_LEXFORM_SIZE];
  const u32 flags = doflags(Text(ctx), form, language);
  constexpr u32 kStops = PL_FORM_FINAL_STOP | PL_FORM_DOTTED;
  // Having neither bit on both sides also counts as agreement, since 0 equals 0; when the sides
  // differ, r keeps its value.
  if ((flags & kStops) == (ctx->category & kStops)) {
    r = 1;
    ctx->result |= PL_ISWR_CASE;
  }
  *info = ctx->info;
  return r;
}

i32 uniisword(const u16* word, iswctx* ctx, u32* info) {
  if (veltstr_fmuni(word, &ctx->word, ctx->language) == kVeltStored) return iswordcore(ctx, info);
  // The null word limits the walk to entries with a UTF-16 check, and the main rule with its full
  // stop handling is not run.
  return iswpathword(nullptr, ctx);
}

}  // namespace pl

using namespace pl;

extern "C" {

// Has to run before isword, which calls the main rule set here. The path is held by pointer and
// must outlive the context's use.
void iswinit(spath* path, uint32_t flags, int32_t language, iswctx* ctx) {
  ctx->path = path;
  ctx->flags = flags;
  ctx->language = language;
  ctx->mainrule = iwgetloo(language);
  iwgetrul(language, &ctx->apostrophe, &ctx->hyphen);
}

int32_t isword(const char* word, iswctx* ctx, uint32_t* info) {
  if (veltstr_fm8(Bytes(word), &ctx->word, ctx->language) != kVeltStored) return 0;
  return iswordcore(ctx, info);
}

}  // extern "C"
