/* polyling: a lexicon engine for 39 languages behind a flat C interface.
 *
 * A client creates a page cache (memalloc), opens the phonetic alphabet of a language (phonalloc),
 * opens its dictionaries into handles (lexopen, clxalloc, cshalloc, fcaalloc, hspopen, sahyalloc,
 * thesopen), collects them in a search path (spathalloc, then spathadd for each dictionary: the order
 * of adding is the search order), runs its queries (iswinit and isword, corinit and correct, thesquery
 * before thesmean and theslist, sahycalc and sahycut) and frees everything in reverse order, the page
 * cache last.
 *
 * Text. Every word handed to or returned by the library is in the language's internal 8-bit character
 * set (see the language table below), NUL-terminated; fm_unicode and to_unicode convert between that set
 * and UTF-16. Words of 64 bytes or more are refused by the word queries.
 *
 * Results. 1 or a pointer means success, 0 or a null pointer failure. Every opener writes a reason code
 * (dicterr) through its err argument.
 *
 * Threads. The library starts no thread and takes no lock: a page cache, every handle that reads through
 * it, a search path and every context are used from one thread at a time.
 *
 * The header is valid C99 and C++. */
#ifndef POLYLING_H
#define POLYLING_H

#include <stddef.h>
#include <stdint.h>

#if defined(__GNUC__) || defined(__clang__)
#define PL_API __attribute__((visibility("default")))
#else
#define PL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------------------------------
 * Languages
 *
 * Each language selects one of ten internal 8-bit character sets: 1 Western, 2 Cyrillic, 3 Central
 * European, 4 Greek, 5 Turkish, 6 Arabic, 7 Hebrew, 8 Thai, 9 Vietnamese, 10 Baltic. Variants of one
 * language share its tables and differ only in a few rules. 0 means no language. */
typedef enum langnum {
  PL_LANG_NONE = 0,
  PL_LANG_ENGLISH = 1,      /* set 1 */
  PL_LANG_GERMAN = 2,       /* set 1 */
  PL_LANG_FRENCH = 3,       /* set 1 */
  PL_LANG_SPANISH = 4,      /* set 1 */
  PL_LANG_ITALIAN = 5,      /* set 1 */
  PL_LANG_ENGLISH2 = 6,     /* set 1, second English variant */
  PL_LANG_SWEDISH = 7,      /* set 1 */
  PL_LANG_DANISH = 8,       /* set 1 */
  PL_LANG_NORWEGIAN = 9,    /* set 1 */
  PL_LANG_DUTCH = 10,       /* set 1 */
  PL_LANG_PORTUGUESE = 11,  /* set 1 */
  PL_LANG_PORTUGUESE2 = 12, /* set 1, second Portuguese variant */
  PL_LANG_FRENCH2 = 13,     /* set 1, second French variant */
  PL_LANG_GERMAN2 = 14,     /* set 1, second German variant (Ae, Oe, Ue written for umlauts) */
  PL_LANG_NORWEGIAN2 = 15,  /* set 1, second Norwegian variant */
  PL_LANG_FINNISH = 16,     /* set 1 */
  PL_LANG_CATALAN = 17,     /* set 1 */
  PL_LANG_RUSSIAN = 18,     /* set 2 */
  PL_LANG_UKRAINIAN = 19,   /* set 2 */
  PL_LANG_BULGARIAN = 20,   /* set 2 */
  PL_LANG_SERBIAN = 21,     /* set 2, Cyrillic script */
  PL_LANG_CZECH = 22,       /* set 3 */
  PL_LANG_POLISH = 23,      /* set 3 */
  PL_LANG_ROMANIAN = 24,    /* set 3 */
  PL_LANG_GREEK = 25,       /* set 4 */
  PL_LANG_TURKISH = 26,     /* set 5 */
  PL_LANG_ICELANDIC = 27,   /* set 1 */
  PL_LANG_HUNGARIAN = 28,   /* set 3 */
  PL_LANG_ENGLISH3 = 29,    /* set 1, third English variant */
  PL_LANG_CZECH2 = 30,      /* set 3, second Czech variant */
  PL_LANG_ARABIC = 31,      /* set 6 */
  PL_LANG_CROATIAN = 32,    /* set 3 */
  PL_LANG_ESTONIAN = 33,    /* set 10 */
  PL_LANG_HEBREW = 34,      /* set 7 */
  PL_LANG_LATVIAN = 35,     /* set 10 */
  PL_LANG_LITHUANIAN = 36,  /* set 10 */
  PL_LANG_SLOVENIAN = 37,   /* set 3 */
  PL_LANG_THAI = 38,        /* set 8 */
  PL_LANG_VIETNAMESE = 39   /* set 9 */
} langnum;

enum { PL_LANG_COUNT = 39 };

/* ------------------------------------------------------------------------------------------------
 * Handles and reason codes
 *
 * Every handle that the library creates begins with these two bytes, so that a client may read the
 * kind and language of any handle and pass it to spathadd as a dicthandle*. The rest of every handle is
 * private. */
typedef struct dicthandle {
  uint8_t type;     /* dicttype */
  uint8_t language; /* langnum */
} dicthandle;

typedef enum dicttype {
  PL_DICT_PHONETIC = 0,     /* phonetic alphabet (phonhandle) */
  PL_DICT_MEMORY_LIST = 1,  /* in-memory word list (cshhandle) */
  PL_DICT_COMPACT_LIST = 2, /* compact word list (clxhandle) */
  PL_DICT_LEXICON = 3,      /* main lexicon (lexhandle) */
  PL_DICT_BLOCK_LIST = 4,   /* block-file word list */
  PL_DICT_HYPHENATION = 5,  /* hyphenation patterns (sahyhandle) */
  PL_DICT_PACKED_TRIE = 7,  /* packed-trie dictionary */
  PL_DICT_TRIE = 8,         /* trie lexicon (hsphandle) */
  PL_DICT_AUTOMATON = 9,    /* correction automaton (fcahandle) */
  PL_DICT_UTF16_LIST = 12   /* UTF-16 word list */
} dicttype;

/* The reason code that every opener writes through its uint32_t* err argument. */
typedef enum dicterr {
  PL_ERR_NONE = 0,
  PL_ERR_MEMORY = 1,    /* out of memory */
  PL_ERR_OPEN = 2,      /* the file cannot be opened */
  PL_ERR_IO = 3,        /* seek, read or write error, or a file shorter than its header says */
  PL_ERR_MALFORMED = 4, /* wrong companion handle, missing feature or malformed content */
  PL_ERR_VERSION = 5,   /* bad version or magic */
  PL_ERR_LANGUAGE = 6   /* invalid language number or language mismatch */
} dicterr;

typedef struct pagecache pagecache;   /* shared cache of 1024-byte file pages */
typedef struct phonhandle phonhandle; /* phonetic alphabet of one language */
typedef struct lexhandle lexhandle;   /* main lexicon */
typedef struct cshhandle cshhandle;   /* in-memory word list */
typedef struct clxhandle clxhandle;   /* compact word list */
typedef struct fcahandle fcahandle;   /* correction automaton */
typedef struct hsphandle hsphandle;   /* trie lexicon */
typedef struct sahyhandle sahyhandle; /* hyphenation patterns */
typedef struct theshandle theshandle; /* thesaurus */

/* ------------------------------------------------------------------------------------------------
 * Word forms
 *
 * Dictionaries store words in lower case with a capitalisation class beside them; the class and flags
 * below are what a dictionary reports as the category of an entry (iswctx.category, corrcand.entryinfo). */
enum {
  PL_FORM_LOWER = 1,       /* lower case, or no cased letter */
  PL_FORM_CAPITALISED = 2, /* the first letter is the only capital */
  PL_FORM_CAPITALS = 3,    /* all capitals */
  PL_FORM_FINAL_STOP = 4,  /* added: a final full stop belongs to the word */
  PL_FORM_DOTTED = 8,      /* added: dotted abbreviation, letters and full stops alternate */
  PL_FORM_SPECIAL = 16,    /* mixed case or letters outside the alphabet: matched by exact text */
  PL_FORM_CLASS_MASK = 31
};

/* Size of a buffer that can hold the lexicon form of any word under 64 bytes, also of a pair of two. */
enum { PL_LEXFORM_SIZE = 256 };

/* ------------------------------------------------------------------------------------------------
 * The word record
 *
 * A word held both in the language's internal set and in UTF-16, so that 8-bit and UTF-16 dictionaries
 * can be asked alike. It lives inside the contexts that use it and is overwritten by every query. */
typedef struct veltstr {
  char text[64];       /* the word in the internal set, at most 63 bytes */
  int32_t textvalid;   /* 1 when text holds the word */
  uint16_t utf16[260]; /* the word in UTF-16, at most 259 units */
  int32_t utf16valid;  /* 1 when utf16 holds the word */
} veltstr;

/* ------------------------------------------------------------------------------------------------
 * Search path
 *
 * Function slots that spathadd fills by the dictionary's type. Clients do not call them; they are
 * listed so that the entries are complete records. The category is the stored capitalisation class and
 * flags of the entry found (PL_FORM_*), or 0. */
typedef int32_t (*pl_wordcheck_fn)(const char* word, dicthandle* dict, uint32_t* category, uint32_t* accent);
typedef int32_t (*pl_compound_fn)(const char* word, dicthandle* dict, uint32_t* category, uint8_t* marks);
/* Receives one correction candidate and its score (0..65535, higher is better); returns the score
 * that later candidates must reach. */
typedef uint32_t (*pl_sink_fn)(const char* candidate, uint32_t info, uint32_t score, void* ctx);
/* Receives one candidate that differs from the query by a typing error of the given class (0..5) with
 * `minor` differences that the letter classes treat as equal. */
typedef void (*pl_typo_fn)(void* ctx, const char* candidate, uint32_t entryinfo, uint32_t typoclass, uint32_t minor);
typedef void (*pl_phonetic_fn)(const char* word, uint32_t wordflags, dicthandle* dict, pl_sink_fn sink, void* ctx);
typedef void (*pl_typing_fn)(dicthandle* dict, const char* word, pl_typo_fn typo, void* ctx);
typedef int32_t (*pl_wordcheck16_fn)(const uint16_t* word, dicthandle* dict, uint32_t* category, uint32_t* accent);
typedef uint32_t (*pl_sink16_fn)(const uint16_t* candidate, uint32_t info, uint32_t score, void* ctx);
typedef void (*pl_correct16_fn)(const uint16_t* word, uint32_t wordflags, dicthandle* dict, pl_sink16_fn sink,
                                void* ctx);

/* Usage bits given to spathadd: what a dictionary is asked for. */
enum {
  PL_USE_WORDS = 1,           /* word checks */
  PL_USE_ACCENT_TOLERANT = 2, /* word checks; an accent-tolerant match is acceptable when asked for */
  PL_USE_COMPOUNDS = 4,       /* compound checks */
  PL_USE_TYPING = 8,          /* typing-error pass of correction */
  PL_USE_PHONETIC = 16,       /* phonetic pass of correction */
  PL_USE_MARKED = 32          /* word verification reports a match from this entry (iswctx.marked) */
};

typedef struct spathentry {
  dicthandle* handle;
  uint8_t kind;     /* 1 for main lexicons, block-file and UTF-16 word lists (iswctx.kind) */
  uint8_t type;     /* the handle's dicttype */
  uint8_t language; /* the handle's langnum */
  uint32_t value;   /* the caller's value given to spathadd */
  uint32_t usage;   /* PL_USE_* */
  pl_wordcheck_fn wordcheck;
  pl_compound_fn compound;
  pl_phonetic_fn phonetic;
  pl_typing_fn typing;
  pl_wordcheck16_fn wordcheck16;
  pl_correct16_fn correct16;
} spathentry;

typedef struct spath {
  uint32_t capacity;   /* entries the array can hold */
  spathentry* entries; /* the entries in the order of adding */
  spathentry* end;     /* the next free entry */
  spathentry* cursor;  /* the next entry a walk returns */
} spath;

/* Returns an empty path with room for n dictionaries, or null when memory runs out. Free it with
 * spathfree. */
PL_API spath* spathalloc(uint32_t n);

/* Adds a dictionary at the end of the path and installs the functions that answer its queries. `usage`
 * holds PL_USE_* bits; `value` is the caller's own value, kept in the entry. Returns 1, or 0 when the path
 * is full (nothing is added). A handle of a type that answers no query (hyphenation patterns) is added
 * and never asked. The path does not own the dictionary: it must stay open while the path is queried. */
PL_API int32_t spathadd(dicthandle* dict, uint32_t value, uint32_t usage, spath* path);

/* Frees the path, not its dictionaries; returns `path` (then dangling). Null is ignored. */
PL_API spath* spathfree(spath* path);

/* ------------------------------------------------------------------------------------------------
 * Page cache
 *
 * Every lexicon and thesaurus is read in 1024-byte pages through one cache, shared by all handles that
 * are given it. Create it first and free it after every handle that uses it. What a lexicon derives from
 * its pages to search faster (indexes over its blocks, recent word-check answers, up to half of the
 * records) is kept in pages of the same cache, so the records bound all of it and mempurge releases it
 * with the rest. */

/* Returns a cache of `nrecords` page records (0 means 100), of which `nbuffers` get their buffer at once
 * (0 means 1; the others get theirs when first needed); null when memory runs out. */
PL_API pagecache* memalloc(uint32_t nbuffers, uint32_t nrecords);

/* Writes back every changed page and frees the cache with all its buffers; it closes no file. Returns 1
 * (also for null), or 0 when a write-back failed, in which case those changes are lost. */
PL_API uint32_t memfree(pagecache* cache);

/* Releases up to `max` buffers (max <= 0: all it can) of the least recently used pages, writing changed
 * pages back first; the most recent page and one permanent buffer always stay. Returns the number
 * released; *err is 0, or 1 when a write-back failed (the release stops there). */
PL_API int32_t mempurge(pagecache* cache, int32_t max, uint32_t* err);

/* ------------------------------------------------------------------------------------------------
 * Phonetic alphabet
 *
 * A lexicon is ordered by phonetic keys; its language's alphabet must be open before it and freed after
 * it. */

/* Opens the alphabet file at byte `offset` of `path`. Returns the handle, or null with *err set:
 * PL_ERR_MEMORY, PL_ERR_OPEN, PL_ERR_IO (also a header whose sizes exceed the file), PL_ERR_MALFORMED
 * (wrong magic, or tables that contradict the header), PL_ERR_VERSION, PL_ERR_LANGUAGE. *err is 0 on
 * success. */
PL_API phonhandle* phonalloc(const char* path, uint32_t offset, uint32_t* err);

/* Frees the alphabet; null is ignored. Every lexicon, thesaurus and context that uses it must be freed
 * first. */
PL_API void phonfree(phonhandle* alphabet);

/* ------------------------------------------------------------------------------------------------
 * UTF-16 conversion */

/* Converts the NUL-terminated UTF-16 `src` into the internal set of `language`, NUL-terminated, into
 * `dst`, which must hold 3 * n + 1 bytes for n units: a code point that the set cannot hold is written as
 * a three-byte escape that to_unicode turns back into it. `marks` (or null; same size as dst) receives 1
 * at the first byte of each character and 0 at the further bytes of an escape. Returns the number of
 * characters not converted cleanly (escaped, or held by no letter of the set). A language without a
 * character set gives 0 and writes nothing. */
PL_API int32_t fm_unicode(char* dst, const uint16_t* src, int32_t language, uint8_t* marks);

/* Converts the NUL-terminated internal-set `src` into UTF-16 in `dst`, which must hold n + 1 units for n
 * bytes. Returns the number of characters not converted cleanly. A language without a character set
 * gives 0 and writes nothing. */
PL_API int32_t to_unicode(uint16_t* dst, const char* src, int32_t language);

/* ------------------------------------------------------------------------------------------------
 * Main lexicon */

/* Opens the lexicon that starts at 1024-byte block `block` of `path`, reading through `cache` with the
 * alphabet of its language. Returns the handle, or null with *err set (PL_ERR_MALFORMED also for an
 * alphabet of the wrong kind, PL_ERR_LANGUAGE for one of another language); on success *err is left
 * as it was. The file stays open until lexfree. */
PL_API lexhandle* lexopen(const char* path, uint32_t block, pagecache* cache, phonhandle* alphabet, uint32_t* err);

/* Drops the lexicon's pages from the cache, closes its file and frees it; null is ignored. */
PL_API void lexfree(lexhandle* lexicon);

/* Reads the 256-byte notice at block `block` of `path` into `buf`, with carriage returns and Ctrl-Z
 * turned into blanks. Returns the number of line feeds in it and sets *err to 0; on failure returns 0
 * with *err PL_ERR_OPEN, PL_ERR_IO or PL_ERR_MALFORMED (no NUL in the 256 bytes). */
PL_API int32_t lex_copyright(const char* path, uint32_t block, char buf[256], uint32_t* err);

/* ------------------------------------------------------------------------------------------------
 * In-memory word list
 *
 * A sorted, case-sensitive list in one buffer of `size` bytes that never grows: each word takes
 * ntags + length + 1 bytes. */

/* Returns an empty list, or null when memory runs out. The language is stored as given. */
PL_API cshhandle* cshalloc(uint32_t size, uint32_t ntags, int32_t language);

/* Returns 1 when `word` is in the list (exact bytes), else 0. Either way the list remembers the place of
 * the word, where cshaddword inserts. */
PL_API int32_t cshisword(const char* word, cshhandle* list);

/* Inserts `word` at the place that the last cshisword on this list remembered (call cshisword with the
 * same word just before: any other query of the list, also an isword over a path that holds it, moves
 * that place). Returns 1, or 0 when the buffer is full (the list is unchanged). */
PL_API int32_t cshaddword(const char* word, cshhandle* list);

/* Frees the list; null is ignored. Returns its argument (then dangling). */
PL_API cshhandle* cshfree(cshhandle* list);

/* ------------------------------------------------------------------------------------------------
 * Compact word list */

/* Loads the read-only list at byte `offset` of `path` whole into memory and closes the file. Returns
 * the handle, or null with *err set (PL_ERR_VERSION, PL_ERR_LANGUAGE, PL_ERR_MALFORMED for tables that
 * contradict each other, ...); *err is 0 on success. */
PL_API clxhandle* clxalloc(const char* path, uint32_t offset, uint32_t* err);

/* Frees the list; null is ignored. Returns its argument (then dangling). */
PL_API clxhandle* clxfree(clxhandle* list);

/* ------------------------------------------------------------------------------------------------
 * Word verification */

/* Options of iswinit. */
enum {
  PL_ISW_ACCENTS = 1,            /* ask dictionaries with PL_USE_ACCENT_TOLERANT for accent-tolerant matches */
  PL_ISW_OTHER_CASE = 2,         /* accept a word a dictionary knows only with another capitalisation */
  PL_ISW_COMPOUNDS = 4,          /* try compound checks when no dictionary has the word */
  PL_ISW_APOSTROPHE = 8,         /* run the language's apostrophe rule (elision, possessives) */
  PL_ISW_HYPHEN = 16,            /* run the language's hyphen rule */
  PL_ISW_CASE_SECOND_CHANCE = 32 /* accept another capitalisation when its stop and dot flags agree */
};

/* Result flags (iswctx.result). */
enum {
  PL_ISWR_ACCENT = 1,         /* the match was accent-tolerant */
  PL_ISWR_OTHER_CASE = 2,     /* accepted under PL_ISW_OTHER_CASE */
  PL_ISWR_COMPOUND_TRIED = 4, /* a compound check was tried */
  PL_ISWR_APOSTROPHE = 8,     /* set by the apostrophe rule */
  PL_ISWR_HYPHEN = 16,        /* set by the hyphen rule */
  PL_ISWR_CASE = 32           /* accepted by PL_ISW_CASE_SECOND_CHANCE */
};

struct iswctx;
typedef int32_t (*pl_rule_fn)(struct iswctx* ctx);

/* Verification context, in caller memory, set up by iswinit; every isword overwrites its results. */
typedef struct iswctx {
  veltstr word; /* the query; rules use its text as their work buffer */
  spath* path;
  int32_t language;      /* langnum */
  uint32_t flags;        /* PL_ISW_* */
  pl_rule_fn mainrule;   /* chosen by language */
  pl_rule_fn apostrophe; /* null when the language has none */
  pl_rule_fn hyphen;     /* null when the language has none */
  uint32_t info;         /* what isword reports: 1 when a final full stop belongs to the word */
  uint8_t marks[64];     /* per character: 1 start of a part found, 129 start of a part not found, or
                            the part marks of a compound check */
  spathentry* entry;     /* the path entry that answered */
  uint32_t result;       /* PL_ISWR_* */
  uint32_t category;     /* the category that the answering dictionary reported */
  int32_t marked;        /* 1 when the answering entry has PL_USE_MARKED */
  int32_t kind;          /* 1 when the answering entry's kind is set */
} iswctx;

/* Prepares `ctx` for words of `language` over `path` with the PL_ISW_* options in `flags`. The path
 * must stay valid while the context is used. */
PL_API void iswinit(spath* path, uint32_t flags, int32_t language, iswctx* ctx);

/* Returns 1 when `word` (internal set, under 64 bytes) is correct, else 0. *info is 1 when a final full
 * stop belongs to the word, else 0; it is left unchanged when the word is empty or too long. The
 * context's result fields describe the answer. */
PL_API int32_t isword(const char* word, iswctx* ctx, uint32_t* info);

/* ------------------------------------------------------------------------------------------------
 * Correction */

/* Correction passes (corinit's mode). */
enum {
  PL_CORR_TYPING = 1,   /* typing errors */
  PL_CORR_PHONETIC = 2, /* words of similar sound */
  PL_CORR_NUMBERS = 4   /* numbers and ordinals */
};

/* Elision functions of a language: a finder reports where an elided prefix or clitic suffix lies in a
 * word; a check says whether a candidate may take it. */
typedef int32_t (*pl_elision_finder_fn)(const char* word, int32_t* position, uint32_t* kind);
typedef int32_t (*pl_elision_check_fn)(const char* text, uint32_t kind);

/* One candidate of a correction. */
typedef struct corrcand {
  uint32_t score;       /* 0..65535, higher is better */
  uint8_t wordflags;    /* the query's word flags when the candidate came */
  uint8_t entryinfo;    /* category of the dictionary entry (PL_FORM_*) */
  char text[64];        /* the candidate, then the finished proposal */
  uint8_t rejected;     /* refused by the verify step */
  spathentry* entry;    /* the dictionary that proposed it */
  uint16_t output[260]; /* the proposal in UTF-16 (UTF-16 correction only) */
} corrcand;

/* Correction context, in caller memory, set up by corinit and released by corfree. */
typedef struct corrctx {
  spath* path;
  int32_t language;             /* langnum */
  int32_t (*stop)(spath* path); /* null after corinit; called after each dictionary of a pass, nonzero
                                   ends the passes */
  int32_t keepcount;            /* leading places that keep their scores through re-scoring */
  int32_t notrie;               /* 1 when the path holds no trie lexicon */
  int32_t verify;               /* 0 after corinit; 1 checks every proposal again with its dictionary */
  uint32_t mode;                /* PL_CORR_* */
  int32_t reattach;             /* 1 when proposals get the elided prefix and suffix back */
  pl_elision_finder_fn prefixsplit;
  pl_elision_check_fn prefixtest;
  pl_elision_finder_fn suffixsplit;
  pl_elision_check_fn suffixtest;
  veltstr word;       /* the query */
  int32_t truncated;  /* 1 when the query was cut to 63 bytes */
  int32_t capitalise; /* correct's capitalise argument */
  char prefix[64];    /* elided prefix split off the query, "" when none */
  uint32_t prefixinfo;
  char suffix[64]; /* elided or clitic suffix split off the query, "" when none */
  uint32_t suffixinfo;
  char core[64];                 /* the query without prefix and suffix */
  char lexform[PL_LEXFORM_SIZE]; /* the core in lexicon form */
  int32_t lexlanguage;           /* language of lexform, 0 when none yet */
  uint32_t wordflags;            /* the core's word-form flags */
  int32_t lexlength;             /* length of lexform */
  spathentry* current;           /* the entry whose functions run */
  corrcand* candidates;          /* `limit` records */
  uint32_t* order;               /* limit + 1 record numbers, best first */
  int32_t count;                 /* candidates in the list */
  uint32_t threshold;            /* score a new candidate must beat to enter a full list */
  char** proposals;              /* limit + 1, null-terminated: what correct returns */
  spathentry** entries;          /* parallel to proposals */
  uint16_t** outputs;            /* parallel to proposals */
  int32_t limit;                 /* most candidates kept (16 after corinit, at least 2) */
} corrctx;

/* Prepares `ctx` (caller memory, whatever it held before) to correct words of `language` over `path`
 * with the PL_CORR_* passes in `mode`, for at most 16 proposals. Returns nonzero when the path holds a
 * trie lexicon (2 for Russian), else 0. Release the context with corfree. */
PL_API int32_t corinit(spath* path, uint32_t mode, int32_t language, corrctx* ctx);

/* Sets the most proposals that correct returns (n below 2 means 2). Returns the new limit, or 0 when
 * memory ran out (the context then proposes nothing until the next successful call). */
PL_API int32_t corrsetmaxcands(int32_t n, corrctx* ctx);

/* Returns the proposals for `word` (internal set), best first and null-terminated. They belong to `ctx`
 * and stay valid until its next call. A nonzero `capitalise`, or a capital at the start of the word,
 * capitalises proposals that are stored in lower case. */
PL_API char** correct(const char* word, corrctx* ctx, int32_t capitalise);

/* Releases what corinit and corrsetmaxcands allocated in `ctx`, not the context itself. */
PL_API void corfree(corrctx* ctx);

/* ------------------------------------------------------------------------------------------------
 * Correction automaton and trie lexicon */

/* Loads the correction automaton at byte `offset` of `path` whole into memory. Returns the handle, or
 * null with *err set; *err is 0 on success. */
PL_API fcahandle* fcaalloc(const char* path, long offset, uint32_t* err);

/* Frees the automaton; null is ignored. Free every trie lexicon that uses it first. */
PL_API void fcafree(fcahandle* automaton);

/* Opens the trie lexicon at byte `offset` of `path`, with the correction automaton `automaton` (or
 * null). `reserved` is not used. Returns the handle, or null with *err set. The file stays open until
 * hspfree. */
PL_API hsphandle* hspopen(const char* path, long offset, uint32_t reserved, fcahandle* automaton, uint32_t* err);

/* Closes and frees the trie lexicon, not its automaton; null is ignored. */
PL_API void hspfree(hsphandle* lexicon);

/* ------------------------------------------------------------------------------------------------
 * Hyphenation */

/* Loads the hyphenation patterns at block `block` of `path` into memory and closes the file. Returns the
 * handle, or null with *err set (written only on failure). */
PL_API sahyhandle* sahyalloc(const char* path, uint32_t block, uint32_t* err);

/* Frees the patterns; null is ignored. */
PL_API void sahyfree(sahyhandle* patterns);

/* Fills `vector`, one byte per character of `word` (internal set), with the break after each
 * character: low nibble 0 no break, 4 break allowed (5 preferred, 6 discouraged); high nibble the
 * spelling change that sahycut applies there. Returns the number of break points; 0 for an empty word or
 * one of 64 bytes or more. */
PL_API int32_t sahycalc(const char* word, uint8_t* vector, sahyhandle* patterns);

/* Breaks `word` after character (breakbyte - vector), applying the spelling change of that break, into
 * `left` (room for breakbyte - vector + 3 bytes) and `right` (room for the rest of the word and its
 * NUL). Returns the spelling-change code 0..15. */
PL_API int32_t sahycut(const char* word, const uint8_t* vector, const uint8_t* breakbyte, char* left, char* right);

/* ------------------------------------------------------------------------------------------------
 * Thesaurus */

/* Opens the thesaurus section of the lexicon at block `block` of `path`, reading through `cache` with
 * the alphabet of its language. Returns the handle, or null with *err set. */
PL_API theshandle* thesopen(const char* path, uint32_t block, pagecache* cache, phonhandle* alphabet, uint32_t* err);

/* Looks up `word` (at most its first 63 bytes); returns the number of its meanings, 0 when none. */
PL_API int32_t thesquery(const char* word, theshandle* thesaurus);

/* Describes meaning i (1..count of the last query): its part-of-speech name, description and extra
 * text. All three are null for an i outside that range. The texts belong to the handle. */
PL_API void thesmean(int32_t i, const char** name, const char** text, const char** extra, theshandle* thesaurus);

/* Returns word list `list` of meaning i, null-terminated, or null when there is no such list. The lists
 * are 0 synonyms, 1 antonyms, 2 similar words, 3 broader terms, 4 narrower terms.
 * The array belongs to the handle and stays valid until the lists of another meaning are built. */
PL_API char** theslist(int32_t i, int32_t list, theshandle* thesaurus);

/* Closes the lexicon under the thesaurus and frees it; null is ignored. */
PL_API void thesfree(theshandle* thesaurus);

#ifdef __cplusplus
}
#endif

#endif /* POLYLING_H */
