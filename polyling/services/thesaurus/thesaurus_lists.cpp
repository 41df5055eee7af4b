// The word lists of a meaning and the part-of-speech names.
#include <cstring>

#include "core/lexicon/lexicon.h"
#include "core/verify/word_forms.h"
#include "services/correction/correction.h"
#include "services/thesaurus/english_inflection.h"
#include "services/thesaurus/thesaurus.h"

namespace pl {
namespace {

// Part-of-speech names by class (0..13) for each language that has them; Western set.
struct PosNames {
  u32 languages[2];
  const char* names[14];
};
const PosNames kPosNames[] = {
    {{1, 6},
     {"adj", "adj", "adv", "conj", "interj", "noun", "noun", "noun", "prep", "pron", "verb", "verb", "verb", ""}},
    {{2, 14},
     {"Adj", "Adj", "Adv", "Konj", "Interj", "Subst", "Subst", "Subst", "Pr\x84p", "Pron", "Vb", "Vb", "Vb", ""}},
    {{3, 13}, {"adj", "adj", "adv", "conj", "interj", "n", "n", "n", "pr\x82p", "pron", "vb", "vb", "vb", ""}},
    {{4, 4}, {"adj", "adj", "adv", "conj", "interj", "n", "n", "n", "prep", "pron", "vb", "vb", "vb", ""}},
    {{5, 5}, {"a", "a", "avv", "cong", "intz", "s", "s", "s", "prep", "pron", "v", "v", "v", ""}},
    {{7, 7},
     {"adj/adv", "adj/adv", "adj/adv", "konj", "interj", "subst", "subst", "subst", "prep", "pron", "verb", "verb",
      "verb", ""}},
    {{8, 8},
     {"adj./adv.", "adj./adv.", "adj./adv.", "conj.", "interj.", "sb.", "sb.", "sb.", "pr\x91p./pron.",
      "pr\x91p./pron.", "vb.", "vb.", "vb.", ""}},
    {{9, 9},
     {"adj/adv", "adj/adv", "adj/adv", "conj", "interj", "subst", "subst", "subst", "prep", "pron", "verb", "verb",
      "verb", ""}},
    {{10, 10}, {"bn.", "bn.", "bw.", "vw.", "tw.", "zn.", "zn.", "zn.", "vz.", "vnw.", "ww.", "ww.", "ww.", ""}},
    {{16, 16}, {"a.", "a.", "adv.", "konj.", "interj.", "s.", "s.", "s.", "prep.", "pron.", "v.", "v.", "v.", ""}},
};

// Recases a lower-case form of a word whose entry has capitalisation class `w` like the query (class q).
void Recase(const std::string& lower, u32 w, u32 q, u32 language, std::string* out) {
  u32 flags = w;
  if ((q & 12) > (w & 12) || (q & 3) > (w & 3)) flags = q & ~(w & 4);
  u8 surface[2 * 64 + 3] = {};
  if (lower.size() > 63) return;
  undoflag(Bytes(lower.c_str()), flags, surface, language);
  *out += Chars(surface);
}

// The word at `address` in its surface form, inflected like the query when `record` is given, and
// cased like the query.
bool ListWord(theshandle* h, u32 address, const engrow* record, u32 target, std::string* out) {
  out->clear();
  u8 stored[PL_LEXFORM_SIZE] = {};
  const u32 category = lx_isadd(h->lex, static_cast<int>(address >> 9), static_cast<int>(address & 511), stored);
  if (category == 0) return false;
  u8* s = stored;
  if (u8* separator = static_cast<u8*>(std::memchr(stored, kPairSeparator, std::strlen(Chars(stored)))))
    s = separator + 1;
  const u32 q = h->flags & 7;
  std::string lower = Chars(s);
  u32 w = category;
  if (record) {
    // The inflection works on lower-case forms: a capitalised entry is folded first.
    u8 surface[2 * 64 + 3] = {};
    undoflag(s, category, surface, h->head.language);
    u8 form[PL_LEXFORM_SIZE];
    if (!doflags(surface, form, static_cast<i32>(h->language))) return false;
    std::string inflected;
    if (!enginfl(form, &inflected, target, record, h)) return false;
    lower = inflected;
    if ((category & 7) == 2 && record->label != 11 && record->label != 13) w = 2;
    // Alternatives: '/' stays, byte 16 reads " or ".
    std::string one;
    for (std::size_t i = 0; i <= lower.size(); ++i) {
      const char c = i < lower.size() ? lower[i] : 0;
      if (c == 0 || c == '/' || c == 16) {
        Recase(one, w, q, h->head.language, out);
        if (c == '/') *out += '/';
        if (c == 16) *out += " or ";
        one.clear();
      } else {
        one += c;
      }
    }
    return !out->empty();
  }
  Recase(lower, w, q, h->head.language, out);
  return !out->empty();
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
  const u8 source = h->deliveredsource[i - 1];
  const i32 own = h->sources[source].address;
  // Words of a base form's meaning are put into the query's form.
  const engrow* record = source != 0 && (h->filter & kThesInflect) ? h->deliveredrecord[i - 1] : nullptr;
  const u32 target = m.klass == 5 || m.klass == 7 ? 5 : m.klass == 10 || m.klass == 11 ? 10 : 14;
  // Addresses: the query's own dropped, and all beyond the first f11 + 1 of the meaning.
  const u32 keep = h->f[11] + 1u;
  std::vector<u32> addresses[kThesLists];
  u32 at = 0;
  u32 kept = 0;
  for (u32 j = 0; j < kThesLists; ++j) {
    for (u32 k = 0; k < m.counts[j] && at < m.addresses.size(); ++k, ++at) {
      const u32 a = m.addresses[at];
      if (static_cast<i32>(a) == own || kept >= keep) continue;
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
      std::string text;
      if (!ListWord(h, a, record, target, &text) || text.size() > 2 * PL_LEXFORM_SIZE) continue;
      u8 word[2 * PL_LEXFORM_SIZE + 3] = {};
      std::memcpy(word, text.c_str(), text.size() + 1);
      // French capitals lose their accents as the query's do.
      if (h->language == PL_LANG_FRENCH) ucaccstr(PL_LANG_FRENCH, h->query, Chars(word));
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
