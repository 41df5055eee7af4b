/* Every word of the word list that the build made a lexicon from is accepted by that lexicon, through the
 * shared library alone; words altered into no spelling of the list are refused. The same answers come with
 * a cache of one record and of 2,000.
 *
 *   polyling_scale_check ALPHABET LEXICON WORDLIST LANGUAGE */
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "polyling.h"

/* Loads the word list into two arrays, one as written and one in lower case and sorted, and opens
   the lexicon twice over one shared alphabet, with a small and a large cache. Each word is
   converted from UTF-8 to the lexicon's character set before it is asked for; some words are then
   altered, looked up in the sorted array and, if absent, expected to be refused. The counts decide
   the exit status. */
enum { kMaxWords = 1000000, kMaxLine = 256 };

static char* words[kMaxWords];
static char* lowered[kMaxWords];
static int nwords;

static char* Copy(const char* s) {
  char* c = malloc(strlen(s) + 1);
  if (c) strcpy(c, s);
  return c;
}

/* The arguments point to array elements that are themselves pointers, hence the double step.
   bsearch uses it too, so its key is passed as the address of a char pointer. */
static int Compare(const void* a, const void* b) {
  return strcmp(*(char* const*)a, *(char* const*)b);
}

/* UTF-8 to UTF-16 for the Basic Multilingual Plane; 0 for anything else. */
static int ToUtf16(const char* s, uint16_t* out, int room) {
  int n = 0;
  while (*s) {
    const unsigned char c = (unsigned char)*s;
    unsigned cp;
    if (c < 0x80) {
      cp = c, s += 1;
    } else if ((c & 0xE0) == 0xC0 && s[1]) {
      /* The bytes C3 A9 give 3 << 6 | 0x29 = 0xE9. Testing the following bytes for 0 first keeps a
         sequence cut short from moving s past the end of the string. */
      cp = ((c & 0x1Fu) << 6) | (s[1] & 0x3Fu), s += 2;
    } else if ((c & 0xF0) == 0xE0 && s[1] && s[2]) {
      cp = ((c & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu), s += 3;
    } else {
      return 0;
    }
    /* Keeps one unit free for the terminator: with room for 256, at most 255 units are written. */
    if (n + 1 >= room) return 0;
    out[n++] = (uint16_t)cp;
  }
  out[n] = 0;
  return 1;
}

/* Each member leans on those before it: the lexicon reads through the cache, the path refers to
   the lexicon and ctx is set up from the path. Close therefore frees them in reverse. */
struct Checker {
  pagecache* cache;
  lexhandle* lex;
  spath* path;
  iswctx ctx;
};

static int Open(struct Checker* c, phonhandle* alphabet, const char* lexicon, uint32_t records, int language) {
  uint32_t err = 0;
  c->cache = memalloc(records, records);
  c->lex = lexopen(lexicon, 0, c->cache, alphabet, &err);
  if (!c->lex) {
    fprintf(stderr, "%s: cannot be opened (reason %u)\n", lexicon, (unsigned)err);
    return 0;
  }
  c->path = spathalloc(1);
  spathadd((dicthandle*)c->lex, 0, PL_USE_WORDS, c->path);
  iswinit(c->path, 0, language, &c->ctx);
  return 1;
}

static void Close(struct Checker* c) {
  spathfree(c->path);
  lexfree(c->lex);
  memfree(c->cache);
}

static int Accepts(struct Checker* c, const char* text) {
  uint32_t info = 0;
  return isword(text, &c->ctx, &info) == 1;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: %s ALPHABET LEXICON WORDLIST LANGUAGE\n", argv[0]);
    return 2;
  }
  const int language = atoi(argv[4]);
  FILE* list = fopen(argv[3], "r");
  if (!list) {
    fprintf(stderr, "%s: cannot be read\n", argv[3]);
    return 2;
  }
  char line[kMaxLine];
  while (nwords < kMaxWords && fgets(line, sizeof line, list)) {
    /* Cuts at the first CR or LF, so files with either line ending work, as does a last line
       without one. */
    line[strcspn(line, "\r\n")] = 0;
    if (!line[0]) continue;
    words[nwords] = Copy(line);
    lowered[nwords] = Copy(line);
    if (!words[nwords] || !lowered[nwords]) return 2;
    /* The cast matters where char is signed: a byte of a UTF-8 sequence would be negative, which
       tolower does not allow. */
    for (char* p = lowered[nwords]; *p; ++p) *p = (char)tolower((unsigned char)*p);
    ++nwords;
  }
  fclose(list);
  /* Needed by bsearch below. From here on an index into lowered no longer belongs to the same word
     in words. */
  qsort(lowered, (size_t)nwords, sizeof lowered[0], Compare);

  uint32_t err = 0;
  phonhandle* alphabet = phonalloc(argv[1], 0, &err);
  if (!alphabet) {
    fprintf(stderr, "%s: cannot be opened (reason %u)\n", argv[1], (unsigned)err);
    return 1;
  }
  struct Checker one, many;
  if (!Open(&one, alphabet, argv[2], 1, language) || !Open(&many, alphabet, argv[2], 2000, language)) return 1;
  int checked = 0, refused = 0, altered = 0, wrongly = 0, differ = 0;
  srand(5);
  for (int i = 0; i < nwords; ++i) {
    uint16_t utf16[kMaxLine];
    char text[3 * kMaxLine + 1];
    /* Words that cannot be converted or exceed 63 bytes are passed over and not counted as
       refused. */
    if (!ToUtf16(words[i], utf16, kMaxLine) || fm_unicode(text, utf16, language, NULL) != 0 || strlen(text) > 63)
      continue;
    ++checked;
    const int a = Accepts(&many, text);
    if (!a && refused++ < 10) fprintf(stderr, "refused: %s\n", words[i]);
    if (i % 7 == 0 && Accepts(&one, text) != a) ++differ;
    /* An altered ASCII word that the list holds under no capitalisation. */
    char alt[kMaxLine];
    const size_t n = strlen(words[i]);
    /* Only pure a to z words are altered, so the result can be given to isword without conversion.
       The length test leaves room for one more letter and the terminator. */
    if (i % 13 != 0 || n < 3 || n + 2 >= sizeof alt || strspn(words[i], "abcdefghijklmnopqrstuvwxyz") != n) continue;
    memcpy(alt, words[i], n + 1);
    /* The new letter may equal the old one, but the appended letter still changes the word. From
       "cat" may come "cars", a real word, which is why the list is searched next. */
    alt[rand() % n] = (char)('a' + rand() % 26);
    alt[n] = (char)('a' + rand() % 26);
    alt[n + 1] = 0;
    const char* key = alt;
    if (bsearch(&key, lowered, (size_t)nwords, sizeof lowered[0], Compare)) continue;
    ++altered;
    if (Accepts(&many, alt) || Accepts(&one, alt)) {
      if (wrongly++ < 10) fprintf(stderr, "accepted: %s\n", alt);
    }
  }
  Close(&one);
  Close(&many);
  /* Both lexicons were opened with this alphabet, so it goes last. */
  phonfree(alphabet);
  printf("%s: %d words checked, %d refused; %d altered words, %d accepted; %d answers differ by cache\n", argv[3],
         checked, refused, altered, wrongly, differ);
  printf("%d passed, %d failed\n", checked + altered - refused - wrongly - differ, refused + wrongly + differ);
  /* The minimum counts keep a run from passing when nearly all words were skipped. */
  return refused == 0 && wrongly == 0 && differ == 0 && checked > 1000 && altered > 100 ? 0 : 1;
}
