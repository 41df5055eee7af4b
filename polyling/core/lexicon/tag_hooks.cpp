// Hooks of lexicons with a tag extension: entries store stems with a class, and a word is accepted as a
// stem plus a suffix (and ending) that the class allows; correction rebuilds the suffixed forms of stems
// near the misspelt word.
#include <algorithm>
#include <cstring>

#include "core/base/string_search.h"
#include "core/lexicon/lexicon.h"
#include "core/phonetic/phonetic_alphabet.h"

namespace pl {
namespace {

constexpr u32 kSplitClasses = PL_FORM_DOTTED | PL_FORM_SPECIAL;

// An empty category list with extra at 0 reads as "not found"; tagfetch relies on this when it
// tests categories[0] after a split.
void ClearCategories(lexhandle* lex) {
  lex->categories[0] = 0;
  lex->extra = 0;
}

// Index of the first (or, from `first` on, the next) item of a reversed-text list that ends `word`.
int FindFrom(const u8* word, const std::vector<u32>& offsets, const u8* base, u32 first) {
  // A list of k offsets counts as k - 1 items, so nothing is left to search once `first` reaches
  // the last offset. The index findsufi returns is relative to `first`, which is why it is added
  // back below.
  if (first + 1 >= offsets.size()) return -1;
  const i32 i = findsufi(word, offsets.data() + first, base, 0);
  return i < 0 ? -1 : static_cast<int>(first) + i;
}

// The text of a reversed list item, the right way round.
void Unreverse(const u8* reversed, u8* out) {
  const size_t n = std::strlen(Chars(reversed));
  for (size_t i = 0; i < n; ++i) out[i] = reversed[n - 1 - i];
  out[n] = 0;
}

}  // namespace

int tagwordok(const lexhandle* lex) {
  // An entry with extra 0 has no stem class and is a plain word; any other entry needs the flag to
  // stand without a suffix.
  return lex->extra == 0 || (lex->extra & kLexStemIsWord);
}

// On success the handle keeps the categories and extra of the stem's entry for the caller; on
// failure both are cleared, so a rejected stem leaves nothing behind.
int tagstemok(lexhandle* lex, const u8* stem, u32 wordclass, int suffix) {
  if (lexfetch(lex, stem, wordclass) && lex->extra != 0 && suffix >= 0 &&
      lex->tags->ClassTakes(lex->extra & kLexStemClassMask, static_cast<u32>(suffix)))
    return 1;
  ClearCategories(lex);
  return 0;
}

// Tries stem plus suffix on the word without its ending, then on the whole word. For "abcde" with
// ending "e" and suffix "cd", the first pass cuts to "abcd", leaves stem "ab" and looks up "abe".
// With suffix "de", the second pass looks up "abc".
int tagsplit(lexhandle* lex, const u8* word, u32 wordclass) {
  const lextagrec& t = *lex->tags;
  const u8* base = t.data.data();
  u8 text[64];
  const size_t n = std::strlen(Chars(word));
  if (n >= sizeof text) return 0;
  std::memcpy(text, word, n + 1);
  u8 ending[64] = {};
  size_t endlen = 0;
  const int e = FindFrom(text, t.endingtext, base, 0);
  if (e >= 0) {
    Unreverse(t.EndingText(e), ending);
    endlen = std::strlen(Chars(ending));
  }
  for (int pass = 0; pass < (e >= 0 ? 2 : 1); ++pass) {
    // The first pass works on the word without its ending and puts it back after the stem.
    const size_t len = pass == 0 ? n - endlen : n;
    const u8* tail = pass == 0 ? ending : Bytes("");
    u8 current[64];
    std::memcpy(current, word, len);
    current[len] = 0;
    for (int i = FindFrom(current, t.suffixtext, base, 0); i >= 0;
         i = FindFrom(current, t.suffixtext, base, static_cast<u32>(i) + 1)) {
      const size_t suflen = std::strlen(Chars(t.SuffixText(i)));
      // A stem must keep at least one byte; the first suffix that would use up the word ends this
      // pass.
      if (suflen >= len) break;
      u8 stem[128];
      std::memcpy(stem, current, len - suflen);
      stem[len - suflen] = 0;
      // This test has to come before the tail is appended, or the ending put back would itself be
      // found.
      if (FindFrom(stem, t.endingtext, base, 0) >= 0) continue;
      std::strcat(Chars(stem), Chars(tail));
      if (tagstemok(lex, stem, wordclass, i)) return 1;
    }
  }
  return 0;
}

int tagfetch(lexhandle* lex, const u8* word, u32 wordclass) {
  lex->split = 0;
  const int r = lexfetch(lex, word, wordclass);
  if (r) {
    // An entry found whole that is only a stem ends the lookup here, without trying a split.
    if (tagwordok(lex)) return r;
    ClearCategories(lex);
    return 0;
  }
  // tagsplit can return without touching the categories, so they are emptied first; the test on
  // them below then sees only what an accepted stem left.
  ClearCategories(lex);
  if (wordclass & kSplitClasses) return 0;
  lex->split = 1;
  tagsplit(lex, word, wordclass);
  return lex->categories[0] != 0 ? 1 : 0;
}

int tagsuffind(sufcorrec* rec, int first, u32* length, void* arg) {
  const lextagrec& t = *static_cast<const lextagrec*>(arg);
  // The index returned counts from the start of the list, not from `first`; length is written only
  // on a hit.
  const int i = FindFrom(rec->word, t.suffixtext, t.data.data(), static_cast<u32>(first));
  if (i >= 0) *length = static_cast<u32>(std::strlen(Chars(t.SuffixText(i))));
  return i;
}

int tagsimilar(const u8* wordcode, const u8* entrycode, u32 minlength, u32 threshold) {
  const size_t la = std::strlen(Chars(wordcode));
  const size_t lb = std::strlen(Chars(entrycode));
  // Entry codes shorter than minlength pass without comparison, whatever the length of the word's
  // code.
  if (lb < minlength) return 1;
  if (la > 255 || lb > 255) return 0;
  u8 work[257];
  return static_cast<u32>(seqlen(wordcode, entrycode, static_cast<i32>(la), static_cast<i32>(lb), work)) >= threshold;
}

// Builds in phonetic code what tagsplit takes apart in text: stem, suffix, then ending, one form
// for each suffix the entry's class allows. The two leading key bytes stay in place and are not
// part of the code that is scored.
void tagforms(lexhandle* lex) {
  const lextagrec& t = *lex->tags;
  const entrycursor& c = lex->cursor;
  // Work on a copy of the entry's key: the cursor's key must stay as stored.
  u8 key[kLexMaxKey + 1];
  std::memcpy(key, c.key, c.letters);
  key[c.letters] = 0;
  u8 letters[kPhonKeySize];
  unphfull(key, letters, lex->alphabet);
  const u8* endingcode = Bytes("");
  const int e = FindFrom(letters, t.endingtext, t.data.data(), 0);
  u8 code[kPhonCodeSize];
  size_t stemlen = c.letters;
  if (e >= 0) {
    letters[std::strlen(Chars(letters)) - std::strlen(Chars(t.EndingText(e)))] = 0;
    // The ending is cut from the letters and the rest coded again, because the endings are matched
    // as text and not as code.
    phencode(letters, code, lex->alphabet);
    phcomp(code, lex->alphabet);
    const size_t n = std::strlen(Chars(code));
    if (n + 2 > kLexMaxKey) return;
    std::memcpy(key + 2, code, n + 1);
    stemlen = n + 2;
    endingcode = t.EndingCode(e);
  }
  const u32 stemclass = lex->extra & kLexStemClassMask;
  for (u32 i = 0; i < t.nsuffixes; ++i) {
    if (!t.ClassTakes(stemclass, i)) continue;
    const u8* suffix = t.SuffixCode(i);
    const size_t a = std::strlen(Chars(suffix));
    const size_t b = std::strlen(Chars(endingcode));
    // Only this form is too long; a later, shorter suffix may still fit, so the loop goes on.
    if (stemlen + a + b > kLexMaxKey) continue;
    std::memcpy(key + stemlen, suffix, a);
    std::memcpy(key + stemlen + a, endingcode, b + 1);
    lexscorecode(lex, key + 2);
    key[stemlen] = 0;
  }
}

void tagentry(lexhandle* lex, sufcorrec* rec) {
  // A stem that is also a word is scored here as itself and may be scored again below in its
  // suffixed forms.
  if (tagwordok(lex)) lexscoreentry(lex);
  if (!rec || lex->extra == 0) return;
  const entrycursor& c = lex->cursor;
  u8 entrycode[kLexMaxKey + 1];
  const u32 n = c.letters > 2 ? c.letters - 2 : 0;
  std::memcpy(entrycode, c.key + 2, n);
  entrycode[n] = 0;
  if (tagsimilar(rec->word + 64, entrycode, lex->tags->minlength, rec->hookvalue)) tagforms(lex);
}

void tagcorr(const u8* word, u32 wordflags, const u8* querykey, lexhandle* lex) {
  if (wordflags & kSplitClasses) {
    const u8 key[3] = {querykey[0], querykey[1], 0};
    if (lexsearch(lex, key, 1) == 0) return;
    // Without splitting, the entries that share the first two key bytes are walked one by one and
    // scored whole.
    while (lex->cursor.keylen >= 2 && lex->cursor.key[0] == key[0] && lex->cursor.key[1] == key[1]) {
      if (lexstrip(lex)) tagentry(lex, nullptr);
      if (!lexnextentry(lex)) return;
    }
    return;
  }
  const lextagrec& t = *lex->tags;
  sufcorrec rec;
  // The record's word buffer holds two strings: the text in bytes 0 to 63 and its phonetic code
  // from byte 64, where tagentry reads it.
  const size_t n = std::min<size_t>(std::strlen(Chars(word)), 63);
  std::memcpy(rec.word, word, n);
  rec.word[n] = 0;
  u8 code[kPhonCodeSize];
  phencode(rec.word, code, lex->alphabet);
  phcomp(code, lex->alphabet);
  const size_t codelen = std::min<size_t>(std::strlen(Chars(code)), sizeof rec.word - 65);
  std::memcpy(rec.word + 64, code, codelen);
  rec.word[64 + codelen] = 0;
  rec.finder = tagsuffind;
  rec.finderarg = lex->tags.get();
  const int e = FindFrom(rec.word, t.endingtext, t.data.data(), 0);
  if (e >= 0) {
    u8 ending[64];
    Unreverse(t.EndingText(e), ending);
    const size_t el = std::strlen(Chars(ending));
    if (el < sizeof rec.ending && el < n) {
      std::memcpy(rec.ending, ending, el + 1);
      rec.endingindex = e;
      // The code at byte 64 was made before this cut and still covers the ending, as do the entry
      // codes it is compared with.
      rec.word[n - el] = 0;
    }
  }
  rec.entrytest = tagentry;
  rec.maxstrip = t.maxstrip;
  rec.maxbins = t.maxbins;
  // The threshold is `similarity` percent of the code length, rounded down: length 7 and
  // similarity 75 give 525, then 131, then 5.
  rec.hookvalue = static_cast<u32>((codelen * t.similarity / 4) / 25);
  lxsufcor(querykey, lex, &rec);
}

}  // namespace pl
