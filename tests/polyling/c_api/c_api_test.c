/* A C client of polyling: everything it needs comes from polyling.h. */
#include <stdio.h>
#include <string.h>

#include "polyling.h"

static int failures = 0;

/* A failed check is counted and the run goes on, so one run reports several failures. The do-while
   makes the macro a single statement that takes a semicolon. */
#define CHECK(condition)                                                      \
  do {                                                                        \
    if (!(condition)) {                                                       \
      fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
      ++failures;                                                             \
    }                                                                         \
  } while (0)

static void conversions(void) {
  const uint16_t word[] = {'c', 'a', 'f', 0xE9, 0x20AC, 0};
  /* One UTF-16 unit can take up to three bytes here, as 0x20AC does, hence 3 * 5 and one for the
     NUL. */
  char text[3 * 5 + 1];
  uint8_t marks[3 * 5 + 1];
  uint16_t back[6];
  CHECK(fm_unicode(text, word, PL_LANG_FRENCH, marks) == 1);
  CHECK(strcmp(text, "caf\x82\x18\xE5\x1C") == 0);
  /* A character's first byte is marked 1 and its following bytes 0: 0xE9 fills byte 3, and 0x20AC
     fills bytes 4 to 6. */
  CHECK(marks[3] == 1 && marks[4] == 1 && marks[5] == 0 && marks[6] == 0);
  CHECK(to_unicode(back, text, PL_LANG_FRENCH) == 1);
  CHECK(back[3] == 0xE9 && back[4] == 0x20AC && back[5] == 0);
  CHECK(fm_unicode(text, word, PL_LANG_NONE, NULL) == 0);
}

static void alphabet(const char* path) {
  /* The odd starting value shows that a failed open writes err. The second call then has to
     replace that error with PL_ERR_NONE. */
  uint32_t err = 77;
  phonhandle* missing = phonalloc("/nonexistent/en.ph", 0, &err);
  CHECK(missing == NULL && err == PL_ERR_OPEN);
  phonhandle* en = phonalloc(path, 0, &err);
  CHECK(en != NULL && err == PL_ERR_NONE);
  if (en) {
    /* The phonetic handle starts with the common dictionary header, so it can be read through that
       type. */
    const dicthandle* head = (const dicthandle*)en;
    CHECK(head->type == PL_DICT_PHONETIC && head->language == PL_LANG_ENGLISH);
  }
  phonfree(en);
  phonfree(NULL);
}

static void verification(void) {
  pagecache* cache = memalloc(4, 16);
  cshhandle* list = cshalloc(1024, 0, PL_LANG_ENGLISH);
  spath* path = spathalloc(2);
  iswctx ctx;
  /* Starts at a nonzero value so that the zero checked below must come from isword. */
  uint32_t info = 5;
  const char* words[] = {"polyling", "lexicon", "Zurich"};
  size_t i;
  CHECK(cache != NULL && list != NULL && path != NULL);
  for (i = 0; i < sizeof words / sizeof words[0]; ++i) {
    /* Looking each word up before adding it shows that the add is what makes it found. */
    CHECK(cshisword(words[i], list) == 0);
    CHECK(cshaddword(words[i], list) == 1);
  }
  CHECK(spathadd((dicthandle*)list, 42, PL_USE_WORDS | PL_USE_MARKED, path) == 1);
  iswinit(path, 0, PL_LANG_ENGLISH, &ctx);
  CHECK(isword("lexicon", &ctx, &info) == 1);
  CHECK(info == 0);
  /* The context points into the path's own entry, where 42 is the value given to spathadd, so it
     must not be used after spathfree. */
  CHECK(ctx.entry == &path->entries[0] && ctx.entry->value == 42 && ctx.marked == 1);
  /* A listed word does not match a longer one that begins with it, and the empty word is not
     found. */
  CHECK(isword("lexicons", &ctx, &info) == 0);
  CHECK(isword("", &ctx, &info) == 0);
  spathfree(path);
  cshfree(list);
  CHECK(memfree(cache) == 1);
}

static void correction(void) {
  spath* path = spathalloc(1);
  corrctx ctx;
  char** proposals;
  memset(&ctx, 0xA5, sizeof ctx); /* memory that held anything before */
  corinit(path, PL_CORR_TYPING | PL_CORR_PHONETIC, PL_LANG_ENGLISH, &ctx);
  CHECK(ctx.limit == 16);
  CHECK(corrsetmaxcands(4, &ctx) == 4);
  proposals = correct("wrod", &ctx, 0);
  /* With no dictionary in the path the result is still a list, holding just its closing NULL. */
  CHECK(proposals != NULL && proposals[0] == NULL);
  corfree(&ctx);
  spathfree(path);
}

int main(int argc, char** argv) {
  if (argc < 2) {
    /* Exit code 2 means a missing argument, which keeps it apart from 1 for failed checks. */
    fprintf(stderr, "usage: %s alphabet-file\n", argv[0]);
    return 2;
  }
  conversions();
  alphabet(argv[1]);
  verification();
  correction();
  if (failures) fprintf(stderr, "%d checks failed\n", failures);
  return failures ? 1 : 0;
}
