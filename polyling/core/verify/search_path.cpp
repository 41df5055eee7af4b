/*
 * Keeps an ordered array of dictionary entries with the functions that answer queries on them, and
 * fills the record that carries a query word in 8-bit and UTF-16 form. spathadd goes through
 * spathappend for the bare entry, then copies the functions from the row for the dictionary's
 * type. spathrewind and spathnext walk the entries in the order they were added, using one cursor
 * kept in the path itself, so two walks over the same path disturb each other. spathinit, called
 * directly or through spathalloc, has to come first.
 */
#include "core/verify/search_path.h"

#include <cstring>

#include "core/base/os_layer.h"
#include "core/charset/code_pages.h"
#include "core/charset/languages.h"
#include "core/lexicon/lexicon.h"
#include "core/wordlists/block_list.h"
#include "core/wordlists/compact_list.h"
#include "core/wordlists/utf16_list.h"
#include "services/compounds/compound_engine.h"
#include "services/packed_trie/packed_trie.h"
#include "services/trie/trie_lexicon.h"

namespace pl {

namespace {

// The functions that answer each kind of query, by dictionary type. The compound check is installed
// only for languages that have compound rules.
struct SlotRow {
  u8 type;
  u8 kind;
  pl_wordcheck_fn wordcheck;
  pl_compound_fn compound;
  pl_phonetic_fn phonetic;
  pl_typing_fn typing;
  pl_wordcheck16_fn wordcheck16;
  pl_correct16_fn correct16;
};

// A null slot means the type has no function for that query. The UTF-16 list fills just the two
// 16-bit slots, so a caller has to test a slot before calling it.
constexpr SlotRow kSlots[] = {
    {PL_DICT_MEMORY_LIST, 0, secshwor, nullptr, nullptr, nullptr, nullptr, nullptr},
    {PL_DICT_COMPACT_LIST, 0, seclxwor, nullptr, nullptr, clxtypo, nullptr, nullptr},
    {PL_DICT_LEXICON, 1, lexword, lexcpdwo, lexcorr, nullptr, nullptr, nullptr},
    {PL_DICT_TRIE, 0, hspfetch, hspcpdwo, hspcorr, nullptr, nullptr, nullptr},
    {PL_DICT_PACKED_TRIE, 0, tspword, tspcpdword, se_tsp_p, se_tsp_t, nullptr, nullptr},
    {PL_DICT_BLOCK_LIST, 1, clamword, nullptr, clamcorr, nullptr, nullptr, nullptr},
    {PL_DICT_UTF16_LIST, 1, nullptr, nullptr, nullptr, nullptr, uniclamword, uniclamcorr},
};

const SlotRow* RowOf(u8 type) {
  for (const SlotRow& row : kSlots) {
    if (row.type == type) return &row;
  }
  return nullptr;
}

}  // namespace

void spathinit(spathentry* entries, u32 n, spath* path) {
  path->capacity = n;
  path->entries = path->end = path->cursor = entries;
}

spathentry* spathappend(dicthandle* h, u32 value, u32 usage, spath* path) {
  // With capacity 2 the third call finds end - entries == 2 and gets null, leaving the path
  // unchanged.
  if (!path || !h || static_cast<u32>(path->end - path->entries) >= path->capacity) return nullptr;
  spathentry* entry = path->end++;
  *entry = spathentry{};
  entry->handle = h;
  entry->type = h->type;
  entry->language = h->language;
  entry->value = value;
  entry->usage = usage;
  return entry;
}

void spathrewind(spath* path) {
  path->cursor = path->entries;
}

spathentry* spathnext(spath* path) {
  return path->cursor < path->end ? path->cursor++ : nullptr;
}

int veltstr_fm8(const u8* word, veltstr* rec, i32 language) {
  // Every query stores its word here: clear what a reader can see, not the whole record.
  std::memset(rec->text, 0, sizeof rec->text);
  rec->utf16[0] = 0;
  rec->textvalid = 0;
  rec->utf16valid = 0;
  const std::size_t n = std::strlen(reinterpret_cast<const char*>(word));
  if (n == 0) return kVeltEmpty;
  const std::size_t kept = n < sizeof rec->text ? n : sizeof rec->text - 1;
  std::memcpy(rec->text, word, kept);
  rec->text[kept] = 0;
  rec->textvalid = 1;
  // Most words are printable ASCII, which most sets hold as it stands: each byte widens to its code point.
  std::size_t i = 0;
  if (asciiasis(language))
    for (; i < kept && rec->text[i] >= ' ' && rec->text[i] <= '~'; ++i) rec->utf16[i] = static_cast<u16>(rec->text[i]);
  // If the loop stopped early, to_unicode is given the whole text from its first byte, not just
  // the rest. Sets that do not hold ASCII as it stands arrive here with i at 0.
  if (i == kept)
    rec->utf16[i] = 0;
  else
    to_unicode(rec->utf16, rec->text, language);
  rec->utf16valid = 1;
  return kept == n ? kVeltStored : kVeltTruncated;
}

int veltstr_fmuni(const u16* word, veltstr* rec, i32 language) {
  std::memset(rec, 0, sizeof *rec);
  u32 n = 0;
  for (; word[n] && n + 1 < sizeof rec->utf16 / sizeof rec->utf16[0]; ++n) rec->utf16[n] = word[n];
  rec->utf16[n] = 0;
  // Set before the language is looked up: an unknown language or an unclean conversion still
  // leaves the UTF-16 form readable while textvalid stays 0.
  rec->utf16valid = 1;
  if (!lang_cfg(static_cast<u32>(language))) return kVeltEmpty;
  // A word can take three bytes a character: convert in full, then see whether it fits.
  char text[3 * sizeof rec->utf16 / sizeof rec->utf16[0] + 1];
  const i32 unclean = fm_unicode(text, rec->utf16, language, nullptr);
  if (unclean) return kVeltUnclean;
  const std::size_t length = std::strlen(text);
  if (length == 0) return kVeltEmpty;
  if (length >= sizeof rec->text) {
    std::memcpy(rec->text, text, sizeof rec->text - 1);
    rec->text[sizeof rec->text - 1] = 0;
    rec->textvalid = 1;
    return kVeltTruncated;
  }
  std::memcpy(rec->text, text, length + 1);
  rec->textvalid = 1;
  return kVeltStored;
}

i32 secshwor(const char* word, dicthandle* h, u32* category, u32* accent) {
  *category = 0;
  *accent = 0;
  return cshisword(word, HandleOf<cshhandle>(h));
}

}  // namespace pl

using namespace pl;

extern "C" spath* spathalloc(u32 n) {
  auto* path = static_cast<spath*>(osalloc(sizeof(spath)));
  if (!path) return nullptr;
  auto* entries = static_cast<spathentry*>(osalloc(n * static_cast<u32>(sizeof(spathentry))));
  if (!entries) {
    osfree(path);
    return nullptr;
  }
  spathinit(entries, n, path);
  return path;
}

extern "C" i32 spathadd(dicthandle* h, u32 value, u32 usage, spath* path) {
  spathentry* entry = spathappend(h, value, usage, path);
  if (!entry) return 0;
  // A type without a row still counts as added: the entry stays without slots and the result is 1.
  if (const SlotRow* row = RowOf(entry->type)) {
    entry->kind = row->kind;
    entry->wordcheck = row->wordcheck;
    // Decided once, at the time of adding; a later change in the language's compound rules does
    // not reach entries already on the path.
    entry->compound = row->compound && cpdhasrules(entry->language) ? row->compound : nullptr;
    entry->phonetic = row->phonetic;
    entry->typing = row->typing;
    entry->wordcheck16 = row->wordcheck16;
    entry->correct16 = row->correct16;
  }
  return 1;
}

// Takes a path from spathalloc, as both blocks go back through osfree. The entries go first
// because their pointer lives in the path. The dictionary handles are not closed here.
extern "C" spath* spathfree(spath* path) {
  if (!path) return path;
  osfree(path->entries);
  osfree(path);
  return path;
}
