// The thesaurus's corrections that have meanings, its UTF-16 variants and the numbered meaning line.
#include <cstring>
#include <new>
#include <string>

#include "core/verify/search_path.h"
#include "services/thesaurus/thesaurus.h"

namespace pl {
namespace {

// Both a failed conversion and an empty word come back as an empty string, which the callers turn
// into 0 or null. Two limits apply: at most 63 UTF-16 units going in, and fewer than 64 bytes
// coming out.
std::string Internal(const u16* word, u32 language) {
  u32 n = 0;
  while (word[n] && n < 64) ++n;
  if (n >= 64) return "";
  char text[3 * 64 + 1];
  if (fm_unicode(text, word, static_cast<i32>(language), nullptr) != 0) return "";
  return std::strlen(text) < 64 ? text : "";
}

// Converts `words` into the handle's UTF-16 store: a null-terminated array of strings.
u16** ToUtf16(theshandle* h, char* const* words) {
  // A null `words` leaves the count at 0, and the result is then a list holding just its
  // terminator.
  std::size_t count = 0;
  std::size_t units = 0;
  for (; words && words[count]; ++count) units += std::strlen(words[count]) + 1;
  // One unit is set aside per byte, nulls included, so to_unicode must not write more units than
  // its input has bytes. "run" and "go" take 4 + 3 units, plus one spare. The store is shared by
  // the UTF-16 calls on a handle: a new result overwrites the previous one.
  h->utf16.assign(units + 1, 0);
  h->utf16list.assign(count + 1, nullptr);
  u16* at = h->utf16.data();
  for (std::size_t i = 0; i < count; ++i) {
    to_unicode(at, words[i], static_cast<i32>(h->language));
    h->utf16list[i] = at;
    while (*at) ++at;
    ++at;
  }
  return h->utf16list.data();
}

}  // namespace

// Keeps the corrector's proposals that deliver a meaning under the handle's filter. Null means bad
// arguments or a failed set-up; a list with only its terminator means no proposal had a meaning.
// The list holds the corrector's own string pointers, not copies.
char** thescorr(const char* word, theshandle* h) {
  if (!word || !h) return nullptr;
  if (!h->correction) {
    // The correction context is set up once and kept until thesfree.
    h->corrpath = spathalloc(1);
    h->correction = new (std::nothrow) corrctx{};
    if (!h->corrpath || !h->correction ||
        !spathadd(reinterpret_cast<dicthandle*>(h->lex), 0, PL_USE_TYPING | PL_USE_PHONETIC, h->corrpath)) {
      // corinit has not run yet, so the context is deleted without corfree. Both pointers go back
      // to null so that the next call tries the set-up again.
      delete h->correction;
      h->correction = nullptr;
      spathfree(h->corrpath);
      h->corrpath = nullptr;
      return nullptr;
    }
    // The result only says whether the path holds a trie lexicon.
    corinit(h->corrpath, PL_CORR_TYPING | PL_CORR_PHONETIC | PL_CORR_NUMBERS, static_cast<i32>(h->language),
            h->correction);
    // The meanings belong to the word: an elided article or a possessive split off is not put back.
    h->correction->reattach = 0;
  }
  char** proposals = correct(word, h->correction, 0);
  h->proposals.clear();
  u8 record[kThesRecordSize];
  for (; proposals && *proposals; ++proposals) {
    h->cached = false;
    // One decoded meaning is enough to keep a proposal; the record itself is dropped. Each test
    // replaces the form and meanings collected in the handle, so thesmean must collect those of
    // its own query again.
    if (thesword(*proposals, 1, 1, record, h) == 1) h->proposals.push_back(*proposals);
  }
  h->cached = false;
  h->proposals.push_back(nullptr);
  return h->proposals.data();
}

i32 unithesquery(const u16* word, theshandle* h) {
  if (!word || !h) return 0;
  const std::string text = Internal(word, h->language);
  return text.empty() ? 0 : thesquery(text.c_str(), h);
}

u16** unithescorr(const u16* word, theshandle* h) {
  if (!word || !h) return nullptr;
  const std::string text = Internal(word, h->language);
  if (text.empty()) return nullptr;
  char** proposals = thescorr(text.c_str(), h);
  return proposals ? ToUtf16(h, proposals) : nullptr;
}

// The outputs are cleared first, so they stay null on an early return.
void unithesmean(i32 i, const u16** name, const u16** text, const u16** extra, theshandle* h) {
  if (name) *name = nullptr;
  if (text) *text = nullptr;
  if (extra) *extra = nullptr;
  if (!h) return;
  const char* parts[3] = {};
  thesmean(i, &parts[0], &parts[1], &parts[2], h);
  if (!parts[0]) return;
  // ToUtf16 stops at the first null, so a missing text or extra is passed as an empty string to
  // keep out[1] and out[2] valid.
  char* words[4] = {const_cast<char*>(parts[0]), const_cast<char*>(parts[1] ? parts[1] : ""),
                    const_cast<char*>(parts[2] ? parts[2] : ""), nullptr};
  u16** out = ToUtf16(h, words);
  if (name) *name = out[0];
  if (text) *text = out[1];
  if (extra) *extra = out[2];
}

u16** unitheslist(i32 i, i32 list, theshandle* h) {
  char** words = h ? theslist(i, list, h) : nullptr;
  return words ? ToUtf16(h, words) : nullptr;
}

// Class names are padded so that the description starts at column 14: "3) noun" is 7 characters
// and gets 7 spaces. `out` must have room for the whole line and its null.
void dispunf(const u8* query, char* out, u32 number, const u8* record, thesdesc_fn describe, u32 language) {
  std::string line = std::to_string(number) + ") ";
  char text[128] = {};
  const char* extra = nullptr;
  // thesword stores the class plus one in byte 0, so class 5 arrives here as 6.
  const char* name = describe ? describe(query, record, text, &extra) : thposnam(language, record[0] - 1u);
  line += name ? name : "";
  while (line.size() < 14) line += ' ';
  if (describe) {
    line += text;
    if (extra && *extra) {
      if (text[0]) line += ": ";
      line += extra;
    }
  }
  std::memcpy(out, line.c_str(), line.size() + 1);
}

}  // namespace pl
