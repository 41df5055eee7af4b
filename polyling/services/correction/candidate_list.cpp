// The ranked candidate list: one sink that every generator reports into.
#include <cstring>

#include "polyling.h"
#include "services/correction/correction.h"
#include "services/correction/typo_compare.h"

namespace pl {

namespace {

// Once a prefix or suffix has been split off the typed word, only plain lower-case or capitalised
// entries qualify. They must pass whichever join tests are set, and must not split themselves, or
// the result would carry two affixes. The prefix test gets the start of the candidate, the suffix
// test its last byte.
bool ElisionsFit(const corrctx* ctx, const char* candidate, u32 entryinfo) {
  const bool plainEntry = entryinfo == PL_FORM_LOWER || entryinfo == PL_FORM_CAPITALISED;
  i32 position = 0;
  u32 kind = 0;
  if (ctx->prefix[0] != 0) {
    if (!plainEntry) return false;
    if (ctx->prefixtest && !ctx->prefixtest(candidate, ctx->prefixinfo)) return false;
    if (ctx->prefixsplit && ctx->prefixsplit(candidate, &position, &kind)) return false;
  }
  if (ctx->suffix[0] != 0) {
    if (!plainEntry) return false;
    const std::size_t length = std::strlen(candidate);
    if (length == 0) return false;
    if (ctx->suffixtest && !ctx->suffixtest(candidate + length - 1, ctx->suffixinfo)) return false;
    if (ctx->suffixsplit && ctx->suffixsplit(candidate, &position, &kind)) return false;
  }
  return true;
}

bool Same(const corrcand& c, const char* text, u32 entryinfo) {
  return c.entryinfo == entryinfo && std::strcmp(c.text, text) == 0;
}

}  // namespace

// Sorts by moving indices in order, highest score first; the records themselves stay in place.
// Refused candidates also get the current threshold back.
u32 corraddcand(const char* candidate, u32 entryinfo, u32 score, void* context) {
  auto* ctx = static_cast<corrctx*>(context);
  if (!candidate || ctx->limit < 1 || !ctx->candidates) return ctx->threshold;
  // A candidate that does not fit a text field cannot become a proposal.
  if (std::strlen(candidate) >= sizeof(corrcand::text)) return ctx->threshold;
  if (score > kMaxScore) score = kMaxScore;
  // Masked before any comparison, so that Same compares against the value a record can hold.
  entryinfo &= 0xFF;  // the record keeps one byte
  if (!ElisionsFit(ctx, candidate, entryinfo)) return ctx->threshold;

  int place = 0;
  for (; place < ctx->count; ++place) {
    const corrcand& c = ctx->candidates[ctx->order[place]];
    // Only a strictly lower score gives way, so a tie ranks behind the candidates already listed.
    if (c.score < score) break;
    if (Same(c, candidate, entryinfo)) return ctx->threshold;
  }
  if (place == ctx->limit) return ctx->threshold;

  // A duplicate from here on has a lower score and is moved up instead of being listed twice. With
  // order 4, 7, 9, place 0 and same 2, the order becomes 9, 4, 7.
  int same = -1;
  for (int i = place; i < ctx->count; ++i) {
    if (Same(ctx->candidates[ctx->order[i]], candidate, entryinfo)) {
      same = i;
      break;
    }
  }
  if (same >= 0) {
    const u32 record = ctx->order[same];
    std::memmove(ctx->order + place + 1, ctx->order + place, sizeof(u32) * static_cast<std::size_t>(same - place));
    ctx->order[place] = record;
    ctx->candidates[record].score = score;
  } else {
    u32 record;
    if (ctx->count < ctx->limit) {
      record = static_cast<u32>(ctx->count++);
    } else {
      // A full list recycles its last record. With limit 3 and scores 90, 70, 50, a new 80
      // overwrites the record of the 50 and takes place 1.
      record = ctx->order[ctx->count - 1];
    }
    std::memmove(ctx->order + place + 1, ctx->order + place,
                 sizeof(u32) * static_cast<std::size_t>(ctx->count - 1 - place));
    ctx->order[place] = record;
    corrcand& c = ctx->candidates[record];
    std::strcpy(c.text, candidate);
    c.score = score;
    c.entryinfo = static_cast<u8>(entryinfo);
    c.entry = ctx->current;
    c.wordflags = static_cast<u8>(ctx->wordflags);
    c.rejected = 0;
  }
  // Ties lose against a full list, so a last score of 50 makes the threshold 51.
  if (place == ctx->limit - 1) ctx->threshold = score < kMaxScore ? score + 1 : kMaxScore;
  return ctx->threshold;
}

void corrtypocand(void* ctx, const char* candidate, u32 entryinfo, u32 typoclass, u32 minor) {
  if (typoclass > kTypoReplacedFirst) return;
  const u32 base = kTypoBaseScore[typoclass];
  // Each minor point costs two. The comparison below stops the unsigned subtraction from wrapping:
  // a base of 100 with minor 3 gives 94, with minor 60 it gives 0.
  const u32 penalty = 2 * minor;
  corraddcand(candidate, entryinfo, penalty < base ? base - penalty : 0, ctx);
}

}  // namespace pl
