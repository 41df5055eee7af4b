// Correction set-up and the passes over the search path.
#include "services/correction/correction.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "core/base/os_layer.h"
#include "core/charset/languages.h"
#include "core/verify/search_path.h"
#include "core/verify/verification_rules.h"
#include "core/verify/word_forms.h"
#include "polyling.h"
#include "services/ordinals/ordinals.h"

namespace pl {

namespace {

constexpr int kDefaultLimit = 16;
constexpr int kRussianResult = 2;
constexpr int kNumberForms = 4;

// The entry that number forms are reported under when no dictionary entry is current. It is shared by
// every context, so correction with the number pass runs in one thread at a time.
spathentry g_numberEntry;

// Returned when a context has no storage, so a caller can walk the result as an empty list without
// testing for null.
char* g_noProposals[1] = {nullptr};

// Leaves the context with no candidate arrays and a limit of 0, freeing nothing.
void ForgetCandidates(corrctx* ctx) {
  ctx->candidates = nullptr;
  ctx->order = nullptr;
  ctx->proposals = nullptr;
  ctx->entries = nullptr;
  ctx->outputs = nullptr;
  ctx->limit = 0;
  ctx->count = 0;
}

// Clearing the pointers and the limit afterwards leaves nothing dangling and makes correct answer
// with the empty list.
void FreeCandidates(corrctx* ctx) {
  oshfree(ctx->candidates);
  oshfree(ctx->order);
  oshfree(ctx->proposals);
  oshfree(ctx->entries);
  oshfree(ctx->outputs);
  ForgetCandidates(ctx);
}

// Bytes for `count` items of `size`, or 0 when that does not fit the allocator's u32.
u32 ArrayBytes(std::size_t count, std::size_t size) {
  // Dividing first avoids an overflow in the product: with a size of 8, a count above 536870911
  // yields 0.
  if (count > std::numeric_limits<u32>::max() / size) return 0;
  return static_cast<u32>(count * size);
}

// The pointer arrays get one slot more than the limit, which leaves room for a closing null. On
// failure some arrays may already be allocated; the caller has to release them.
bool AllocateCandidates(corrctx* ctx, int n) {
  const auto count = static_cast<std::size_t>(n);
  const u32 records = ArrayBytes(count, sizeof(corrcand));
  const u32 order = ArrayBytes(count + 1, sizeof(u32));
  const u32 pointers = ArrayBytes(count + 1, sizeof(void*));
  if (records == 0 || order == 0 || pointers == 0) return false;
  ctx->candidates = static_cast<corrcand*>(oshalloc(records));
  ctx->order = static_cast<u32*>(oshalloc(order));
  ctx->proposals = static_cast<char**>(oshalloc(pointers));
  ctx->entries = static_cast<spathentry**>(oshalloc(pointers));
  ctx->outputs = static_cast<u16**>(oshalloc(pointers));
  return ctx->candidates && ctx->order && ctx->proposals && ctx->entries && ctx->outputs;
}

// A null in the first slot is what marks an empty list. The arrays must exist.
void EmptyResult(corrctx* ctx) {
  ctx->proposals[0] = nullptr;
  ctx->entries[0] = nullptr;
  ctx->outputs[0] = nullptr;
}

// Clears the per-word state; the set-up, the word and the candidate storage stay.
void ResetWord(corrctx* ctx) {
  ctx->truncated = 0;
  ctx->capitalise = 0;
  std::memset(ctx->prefix, 0, sizeof ctx->prefix);
  ctx->prefixinfo = 0;
  std::memset(ctx->suffix, 0, sizeof ctx->suffix);
  ctx->suffixinfo = 0;
  std::memset(ctx->core, 0, sizeof ctx->core);
  std::memset(ctx->lexform, 0, sizeof ctx->lexform);
  // Forgetting the language makes corrsetentry fold the new word instead of keeping the form of
  // the previous one.
  ctx->lexlanguage = 0;
  ctx->wordflags = 0;
  ctx->lexlength = 0;
  ctx->current = nullptr;
  ctx->count = 0;
  ctx->threshold = 0;
}

// Splits off an elided prefix and an elided or clitic suffix.
void SplitWord(corrctx* ctx) {
  char* word = ctx->word.text;
  const auto length = static_cast<i32>(std::strlen(word));
  i32 coreStart = 0;
  i32 coreEnd = length;
  i32 position = 0;
  u32 info = 0;
  if (ctx->prefixsplit && ctx->prefixsplit(word, &position, &info) && position >= 0 && position < length) {
    // The character at position belongs to the prefix: position 1 in "l'ami" gives the prefix "l'"
    // and the core "ami". A double quote right after it goes to the prefix as well.
    coreStart = position + 1;
    if (word[coreStart] == '"') ++coreStart;
    ctx->prefixinfo = info;
  }
  if (ctx->suffixsplit) {
    // A final full stop is hidden while the suffix is looked for, then put back. It ends up in the
    // suffix if one was found: position 4 in "John's." gives the core "John" and the suffix "'s.".
    // Otherwise it stays in the core.
    const bool stop = length > 0 && word[length - 1] == '.';
    if (stop) word[length - 1] = 0;
    position = 0;
    info = 0;
    const bool found = ctx->suffixsplit(word, &position, &info) && position >= 0 && position <= length;
    if (stop) word[length - 1] = '.';
    if (found) {
      coreEnd = position;
      ctx->suffixinfo = info;
    }
  }
  // If the two cuts meet or cross, no core is left, so both are dropped and the whole word is
  // corrected.
  if (coreEnd <= coreStart) {
    coreStart = 0;
    coreEnd = length;
    ctx->prefixinfo = 0;
    ctx->suffixinfo = 0;
  }
  // These copies write no terminators; they rely on ResetWord having zeroed the buffers.
  std::memcpy(ctx->prefix, word, static_cast<std::size_t>(coreStart));
  std::memcpy(ctx->suffix, word + coreEnd, static_cast<std::size_t>(length - coreEnd));
  std::memcpy(ctx->core, word + coreStart, static_cast<std::size_t>(coreEnd - coreStart));
  ctx->threshold = 0;
}

// Number forms: ordinals with their suffix corrected, reported under the first dictionary's language.
void NumberPass(corrctx* ctx) {
  const i32 language =
      ctx->path && ctx->path->entries != ctx->path->end ? ctx->path->entries[0].language : ctx->language;
  const u8* ctype = t_ctype(language);
  if (ctype == nullptr) return;
  // Cuts the word around its first run of digits: "12th" gives no letters, digits "12" and rest
  // "th". Empty letters or an empty rest are passed on as null, and a word without digits ends the
  // pass.
  const u8* word = Bytes(ctx->word.text);
  std::size_t first = 0;
  while (word[first] != 0 && (ctype[word[first]] & kClassDigit) == 0) ++first;
  if (word[first] == 0) return;
  std::size_t end = first;
  while (word[end] != 0 && (ctype[word[end]] & kClassDigit) != 0) ++end;
  u8 letters[64] = {};
  u8 digits[64] = {};
  std::memcpy(letters, word, first);
  std::memcpy(digits, word + first, end - first);
  const u8* rest = word[end] != 0 ? word + end : nullptr;
  u8 forms[kNumberForms * kOrdinalFormSize];
  u32 codes[kNumberForms];
  const int n = ordinalcorrect(language, first > 0 ? letters : nullptr, digits, rest, forms, kNumberForms, codes);
  if (n <= 0) return;
  // Candidates record the current entry, and none is set yet when this pass runs first after
  // ResetWord.
  if (ctx->current == nullptr) {
    g_numberEntry = spathentry{};
    g_numberEntry.language = static_cast<u8>(language);
    ctx->current = &g_numberEntry;
  }
  for (int i = 0; i < n; ++i)
    corraddcand(Chars(forms + i * kOrdinalFormSize), PL_FORM_LOWER, kMaxScore + 1 - codes[i], ctx);
}

// Asked after each dictionary's generator has returned, so this check does not interrupt one that
// is running. Without a callback the passes run to the end.
bool Stopped(corrctx* ctx) {
  return ctx->stop && ctx->stop(ctx->path) != 0;
}

// Returns false when the stop callback ended the passes.
bool TypingPass(corrctx* ctx) {
  if (!ctx->path) return true;
  for (spathentry* e = ctx->path->entries; e != ctx->path->end; ++e) {
    if ((e->usage & PL_USE_TYPING) == 0 || !e->typing) continue;
    // Must come before the generator call, because it prepares lexform in the language of this
    // dictionary.
    corrsetentry(ctx, e);
    e->typing(e->handle, ctx->lexform, corrtypocand, ctx);
    if (Stopped(ctx)) return false;
  }
  return true;
}

void PhoneticPass(corrctx* ctx) {
  if (!ctx->path) return;
  for (spathentry* e = ctx->path->entries; e != ctx->path->end; ++e) {
    if ((e->usage & PL_USE_PHONETIC) == 0 || !e->phonetic) continue;
    corrsetentry(ctx, e);
    // Phonetic generators report straight to corraddcand with scores of their own, while typing
    // ones go through corrtypocand, which derives the score from the typo class.
    e->phonetic(ctx->lexform, ctx->wordflags, e->handle, corraddcand, ctx);
    if (Stopped(ctx)) return;
  }
}

void RunPasses(corrctx* ctx) {
  if (ctx->mode & PL_CORR_NUMBERS) NumberPass(ctx);
  // A stop during typing skips both the rescoring and the phonetic pass.
  if ((ctx->mode & PL_CORR_TYPING) && !TypingPass(ctx)) return;
  // Candidates from keepcount on trade their scores for ones that depend on rank alone, before
  // phonetic candidates compete with them. With keepcount 2, places 0 and 1 keep theirs and places
  // 2 and 3 get kRescoreBase minus 2 and minus 3, so their relative order holds.
  for (int place = ctx->keepcount; place < ctx->count; ++place)
    ctx->candidates[ctx->order[place]].score = kRescoreBase - static_cast<u32>(place);
  if (ctx->mode & PL_CORR_PHONETIC) PhoneticPass(ctx);
}

// Runs the correction of the word already stored in the context.
char** Run(corrctx* ctx, int capitalise, int stored) {
  const bool keepWord = ctx->word.textvalid != 0;
  ResetWord(ctx);
  ctx->truncated = stored == kVeltTruncated;
  ctx->capitalise = capitalise;
  if (!keepWord || ctx->word.text[0] == 0) {
    EmptyResult(ctx);
    return ctx->proposals;
  }
  SplitWord(ctx);
  RunPasses(ctx);
  // Reached even after a stop, so the candidates gathered until then still count.
  corrfini(ctx);
  return ctx->proposals;
}

}  // namespace

// Folds the core only when the language changes: neighbouring entries of one language share the
// result, while languages A, B, A fold three times. Wordflags changes along with lexform, and
// corraddcand copies it into new records.
void corrsetentry(corrctx* ctx, spathentry* entry) {
  ctx->current = entry;
  if (entry->language == ctx->lexlanguage) return;
  ctx->lexlanguage = entry->language;
  u8 folded[2 * PL_LEXFORM_SIZE] = {};
  ctx->wordflags = doflags(Bytes(ctx->core), folded, entry->language);
  std::size_t length = 0;
  const std::size_t room = sizeof ctx->lexform - 1;
  while (folded[length] != 0 && length < room) {
    // A special form can hold two spellings joined by the separator; only the first becomes
    // lexform.
    if ((ctx->wordflags & PL_FORM_SPECIAL) && folded[length] == kPairSeparator) break;
    ++length;
  }
  std::memcpy(ctx->lexform, folded, length);
  ctx->lexform[length] = 0;
  ctx->lexlength = static_cast<i32>(length);
}

// Converts pairwise and stops at the first null on either side, or after n. Returns how many were
// converted.
int corrtounicode(u16** outputs, char** proposals, int n, i32 language) {
  if (!outputs || !proposals || !lang_cfg(static_cast<u32>(language)) || n < 1) return 0;
  int i = 0;
  while (i < n && outputs[i] && proposals[i]) {
    to_unicode(outputs[i], proposals[i], language);
    ++i;
  }
  return i;
}

u16** unicorrect(const u16* word, corrctx* ctx, int capitalise) {
  if (ctx->limit == 0 || !ctx->candidates) return reinterpret_cast<u16**>(g_noProposals);
  const int stored = veltstr_fmuni(word, &ctx->word, ctx->language);
  // Only a completely stored word is corrected here; any other outcome makes Run return an empty
  // list.
  if (stored != kVeltStored) ctx->word.textvalid = 0;
  Run(ctx, capitalise, stored);
  corrtounicode(ctx->outputs, ctx->proposals, ctx->limit, ctx->language);
  return ctx->outputs;
}

}  // namespace pl

using namespace pl;

// Returns 2 for Russian whatever the path holds, 1 if the path has a trie dictionary, otherwise 0.
// Since old storage is not freed, a context that still owns arrays must go through corfree first,
// or they leak.
int32_t corinit(spath* path, uint32_t mode, int32_t language, corrctx* ctx) {
  if (!ctx) return 0;
  ctx->path = path;
  ctx->language = language;
  ctx->mode = mode;
  // The stop callback is cleared here, so a caller has to install its own after this call.
  ctx->stop = nullptr;
  ctx->keepcount = 2;
  ctx->verify = 0;
  int result = 0;
  if (language == PL_LANG_RUSSIAN) {
    ctx->notrie = 0;
    result = kRussianResult;
  } else {
    ctx->notrie = 1;
    for (spathentry* e = path ? path->entries : nullptr; e && e != path->end; ++e) {
      if (e->type == PL_DICT_TRIE) {
        ctx->notrie = 0;
        result = 1;
        break;
      }
    }
  }
  ctx->reattach = encfuncs(language, &ctx->prefixsplit, &ctx->prefixtest, &ctx->suffixsplit, &ctx->suffixtest) ? 1 : 0;
  // The context may hold anything, a former context included: nothing in it is freed or trusted.
  ForgetCandidates(ctx);
  ctx->word = veltstr{};
  // If this allocation fails the limit stays 0, and correct then returns the empty list.
  corrsetmaxcands(kDefaultLimit, ctx);
  return result;
}

// Returns the limit in force, which is at least 2, or 0 on failure. A changed limit frees the old
// arrays, so results fetched earlier become invalid; an unchanged one leaves them alone.
int32_t corrsetmaxcands(int32_t n, corrctx* ctx) {
  if (!ctx) return 0;
  if (n < 2) n = 2;
  if (n == ctx->limit) return n;
  FreeCandidates(ctx);
  if (!AllocateCandidates(ctx, n)) {
    FreeCandidates(ctx);
    return 0;
  }
  ctx->limit = n;
  // The conversion to Unicode stops at a null output, so slots not yet filled must not hold
  // leftovers.
  for (int i = 0; i < n; ++i) ctx->outputs[i] = nullptr;
  EmptyResult(ctx);
  return n;
}

// The returned array belongs to the context: the next correction reuses it, and corfree releases
// it.
char** correct(const char* word, corrctx* ctx, int32_t capitalise) {
  if (!ctx || ctx->limit == 0 || !ctx->candidates) return g_noProposals;
  const int stored = word ? veltstr_fm8(Bytes(word), &ctx->word, ctx->language) : kVeltEmpty;
  return Run(ctx, capitalise, stored);
}

// Releases the arrays only; the context structure itself stays with the caller.
void corfree(corrctx* ctx) {
  if (ctx) FreeCandidates(ctx);
}
