/* check_words: the smallest client of polyling. It opens the English alphabet and lexicon of a dictionary
 * folder, checks each word of the command line and proposes corrections for the wrong ones.
 *
 *   check_words /usr/local/share/polyling/en colour recieve
 *
 * Words are in the language's internal set, which holds ASCII as it stands. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "polyling.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s DICTIONARY-FOLDER WORD...\n", argv[0]);
    return 2;
  }
  char alphabetPath[4096];
  char lexiconPath[4096];
  snprintf(alphabetPath, sizeof alphabetPath, "%s/en.ph", argv[1]);
  snprintf(lexiconPath, sizeof lexiconPath, "%s/en.lex", argv[1]);

  uint32_t err = 0;
  pagecache* cache = memalloc(0, 0);
  phonhandle* alphabet = phonalloc(alphabetPath, 0, &err);
  lexhandle* lexicon = alphabet ? lexopen(lexiconPath, 0, cache, alphabet, &err) : NULL;
  if (lexicon == NULL) {
    fprintf(stderr, "%s: cannot open the dictionaries in %s (reason %u)\n", argv[0], argv[1], (unsigned)err);
    phonfree(alphabet);
    memfree(cache);
    return 1;
  }

  spath* path = spathalloc(1);
  spathadd((dicthandle*)lexicon, 0, PL_USE_WORDS | PL_USE_TYPING | PL_USE_PHONETIC, path);
  iswctx check;
  iswinit(path, PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &check);
  corrctx correction;
  corinit(path, PL_CORR_TYPING | PL_CORR_PHONETIC, PL_LANG_ENGLISH, &correction);
  corrsetmaxcands(5, &correction);

  for (int i = 2; i < argc; ++i) {
    uint32_t info = 0;
    if (isword(argv[i], &check, &info)) {
      printf("%s\tok\n", argv[i]);
      continue;
    }
    printf("%s\tbad", argv[i]);
    for (char** proposal = correct(argv[i], &correction, 0); proposal && *proposal; ++proposal) {
      printf("\t%s", *proposal);
    }
    printf("\n");
  }

  corfree(&correction);
  spathfree(path);
  lexfree(lexicon);
  phonfree(alphabet);
  memfree(cache);
  return 0;
}
