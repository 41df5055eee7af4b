// The word lists of a meaning and the part-of-speech names.
#include <cstring>

#include "core/lexicon/lexicon.h"
#include "core/verify/word_forms.h"
#include "services/thesaurus/thesaurus.h"

namespace pl {
namespace {

// Part-of-speech names by class (0..13) for each language that has them; Western set.
struct PosNames {
  u32 languages[2];
  const char* names[14];
};
const PosNames kPosNames[] = {
    {{1, 6}, {"adj", "adj", "adv", "conj", "interj", "noun", "noun", "noun", "prep", "pron", "verb", "verb", "verb", ""}},
    {{2, 14}, {"Adj", "Adj", "Adv", "Konj", "Interj", "Subst", "Subst", "Subst", "Pr\x84p", "Pron", "Vb", "Vb", "Vb", ""}},
    {{3, 13}, {"adj", "adj", "adv", "conj", "interj", "n", "n", "n", "pr\x82p", "pron", "vb", "vb", "vb", ""}},
    {{4, 4}, {"adj", "adj", "adv", "conj", "interj", "n", "n", "n", "prep", "pron", "vb", "vb", "vb", ""}},
    {{5, 5}, {"a", "a", "avv", "cong", "intz", "s", "s", "s", "prep", "pron", "v", "v", "v", ""}},
    {{7, 7},
     {"adj/adv", "adj/adv", "adj/adv", "konj", "interj", "subst", "subst", "subst", "prep", "pron", "verb", "verb", "verb",
      ""}},
    {{8, 8},
     {"adj./adv.", "adj./adv.", "adj./adv.", "conj.", "interj.", "sb.", "sb.", "sb.", "pr\x91p./pron.", "pr\x91p./pron.",
      "vb.", "vb.", "vb.", ""}},
    {{9, 9},
     {"adj/adv", "adj/adv", "adj/adv", "conj", "interj", "subst", "subst", "subst", "prep", "pron", "verb", "verb", "verb",
      ""}},
    {{10, 10}, {"bn.", "bn.", "bw.", "vw.", "tw.", "zn.", "zn.", "zn.", "vz.", "vnw.", "ww.", "ww.", "ww.", ""}},
    {{16, 16}, {"a.", "a.", "adv.", "konj.", "interj.", "s.", "s.", "s.", "prep.", "pron.", "v.", "v.", "v.", ""}},
};

// The word at `address` restored to its surface form and cased like the query.
bool ListWord(theshandle* h, u32 address, u8* out) {
  u8 stored[PL_LEXFORM_SIZE] = {};
  const u32 category = lx_isadd(h->lex, static_cast<int>(address >> 9), static_cast<int>(address & 511), stored);
  if (category == 0) return false;
  const u8* s = stored;
  if (const void* separator = std::memchr(stored, kPairSeparator, std::strlen(Chars(stored))))
    s = static_cast<const u8*>(separator) + 1;
  const u32 q = h->flags & 7;
  const u32 w = category;
  u32 flags = w;
  if ((q & 12) > (w & 12) || (q & 3) > (w & 3)) flags = q & ~(w & 4);
  undoflag(s, flags, out, h->head.language);
  return out[0] != 0;
}

}  // namespace

const char* thposnam(u32 language, u32 klass) {
  if (klass >= 14) return nullptr;
  for (const PosNames& row : kPosNames)
    if (row.languages[0] == language || row.languages[1] == language) return row.names[klass];
  return "";
}

i32 thesinfo(i32 i, char*** lists, theshandle* h) {
  if (!h || i < 1 || i > static_cast<i32>(h->delivered.size())) return 0;
  thesmeaning m;
  if (!thesdecode(h, h->delivered[i - 1], &m)) return 0;
  // Addresses: the query's own dropped, and all beyond the first f11 + 1 of the meaning.
  const u32 keep = h->f[11] + 1u;
  std::vector<u32> addresses[kThesLists];
  u32 at = 0;
  u32 kept = 0;
  for (u32 j = 0; j < kThesLists; ++j) {
    for (u32 k = 0; k < m.counts[j] && at < m.addresses.size(); ++k, ++at) {
      const u32 a = m.addresses[at];
      if (static_cast<i32>(a) == h->address || kept >= keep) continue;
      addresses[j].push_back(a);
      ++kept;
    }
  }
  char* pool = h->pool.data();
  char* const poolend = pool + h->pool.size();
  char** pointer = h->pointers.data();
  char** const pointerend = pointer + h->pointers.size();
  bool full = false;
  for (u32 j = 0; j < kThesLists; ++j) {
    lists[j] = nullptr;
    if (full || !(h->inuse & (1u << (kThesListBits + j)))) continue;
    if (pointer == pointerend) break;
    lists[j] = pointer;
    for (const u32 a : addresses[j]) {
      u8 word[2 * PL_LEXFORM_SIZE + 3] = {};
      if (!ListWord(h, a, word)) continue;
      const std::size_t n = std::strlen(Chars(word)) + 1;
      if (pool + n > poolend || pointer + 1 >= pointerend) {
        full = true;
        break;
      }
      std::memcpy(pool, word, n);
      *pointer++ = pool;
      pool += n;
    }
    *pointer++ = nullptr;
  }
  return 1;
}

}  // namespace pl

using namespace pl;

char** theslist(int32_t i, int32_t list, theshandle* h) {
  if (!h || i < 1 || i > h->count || list < 0 || list >= static_cast<i32>(kThesLists)) return nullptr;
  if (h->held == i) return h->lists[list];
  char** built[kThesLists] = {};
  // The meaning is held only once its lists are built, so a failure leaves no stale lists behind.
  h->held = 0;
  if (!thesinfo(i, built, h)) return nullptr;
  std::memcpy(h->lists, built, sizeof built);
  h->held = i;
  return h->lists[list];
}
