// The text parser: one whitespace-delimited piece of running text at a time is split into leading
// punctuation, the word core and trailing punctuation; the core is classified, sentence ends are
// tracked, and the enabled checks that fire on the token are reported.
#pragma once

#include "core/base/types.h"

namespace pl {

// Kinds of token.
enum : u32 {
  kTokenLetters = 1,
  kTokenMixed = 2,  // letters and digits, or neither
  kTokenDigits = 4,
  kTokenClassed = 8,  // holds characters of the client's classes 4 or 8
  kTokenNoWord = 16,  // no word character at all
};

// Checks (bits of parseopton, parseoptoff and parsectx::fired).
enum : u32 {
  kCheckWord = 1,            // any token with a word character
  kCheckNoWord = 2,          // a token without one
  kCheckClass4 = 4,          // characters of client class 4
  kCheckClass8 = 8,          // characters of client class 8
  kCheckClass1 = 16,         // characters of client class 1, passed over inside the core
  kCheckClass2 = 32,         // characters of client class 2, passed over inside the core
  kCheckLetters = 64,        // a word of letters only
  kCheckSingleLetter = 128,  // one letter, alone or with a full stop
  kCheckCapitals = 256,      // capitals only
  kCheckRoman = 512,         // a Roman numeral
  kCheckMixed = 1024,        // letters and digits mixed
  kCheckNumberForm = 2048,   // a letter-digit form of the language (21st)
  kCheckDigits = 4096,       // digits only
  kCheckSentenceStart = 8192,
  kCheckLowerAtStart = 16384,  // a sentence starts in lower case
  kCheckRepeated = 32768,      // the token repeats the previous one
  kCheckStatistics = 65536,    // 100 words and more than 4 sentences counted
};

inline constexpr u32 kParseChecks = 17;
inline constexpr u32 kParseText = 256;

// One parsed token.
struct parsetoken_rec {
  // The core (class-1 and class-2 characters removed, an abbreviation dot kept), NUL, then the
  // leading part and the trailing part, each NUL-terminated.
  u8 text[kParseText];
  u32 leading;       // offset of the leading part in text, 0 none
  u32 trailing;      // offset of the trailing part in text, 0 none
  u32 corestart;     // start of the core in the input
  u32 corelength;    // length of the core in the input
  u32 sentencemark;  // offset of the sentence-ending mark in the input
  bool hasmark;
  u32 class1, class2;
  u32 kind;  // kToken*, 0 when the token did not fit the record
  bool lowerfirst;
  u32 capitals;
  u32 total;
  u32 letters, digits, others, class4, class8;
};

struct parsectx;
using parsetestfn = int (*)(parsectx* ctx);

struct parsecheck {
  u32 kinds;         // the kinds of token the check applies to
  parsetestfn test;  // null: fires whenever it applies
};

struct parsectx {
  // Per character: bits 1 and 2 passed over inside the core (counted), 4 and 8 word characters of
  // their own kind.
  u8 classes[256];
  i32 language;
  u8 question;  // the language's question mark
  const u8* ctype;
  u32 state;  // 1 before the first token, 2 after
  u32 sentenceend;
  u32 prevsentenceend;
  parsetoken_rec prev, cur;
  u32 nchecks;
  u32 registered;
  parsecheck checks[kParseChecks];
  u32 enabled;
  u32 fired;
  // Statistics.
  u32 sentences, colons, words, longwords, capwords, longcapwords;
  u32 longlimit;
};

void parseinit(i32 language, parsectx* ctx);
// Enables a check; for the class checks the characters (or null) get that class.
void parseopton(u32 check, const char* characters, parsectx* ctx);
// The same with the characters in UTF-16; nothing happens when one cannot be converted.
void parseoptonuni(u32 check, const u16* characters, parsectx* ctx);
// Disables a check and takes its class from every character.
void parseoptoff(u32 check, parsectx* ctx);
// Parses one token; the checks that fired are in ctx->fired.
void parsetoken(const char* text, parsectx* ctx);
// The same for UTF-16 text; nothing happens when a character cannot be converted.
void parsetokenuni(const u16* text, parsectx* ctx);

// The core of the current token.
inline const char* parsecore(const parsectx* ctx) {
  return Chars(ctx->cur.text);
}

}  // namespace pl
