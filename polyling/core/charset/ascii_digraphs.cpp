// The ASCII digraph notation: a letter outside ASCII is written as its base letter and a mark
// character, or in the other scripts as one ASCII character alone; the escape character makes the next
// character stand for itself.
#include <cstring>

#include "core/charset/charset_tables.h"
#include "core/charset/code_pages.h"
#include "core/charset/languages.h"

namespace pl {

namespace {

using Digraph = tables::DigraphForm;

struct DigraphSet {
  u8 escape;
  const Digraph* forms;
  u32 nforms;
};

// The Western set; the marks stand for ring or stroke (*), diaeresis (:), grave (<), acute (>),
// ligature or cedilla (@), circumflex (^), tilde (~) and the ordinal underline (_).
constexpr Digraph kWestern[] = {
    {0xAD, "&!"}, {0xFA, "&*"}, {0xC4, "&-"}, {0xAE, "&<"}, {0xAF, "&>"}, {0xA8, "&?"}, {0xF8, "&@"}, {0x8F, "A*"},
    {0x8E, "A:"}, {0xB0, "A<"}, {0xB5, "A>"}, {0x92, "A@"}, {0xBB, "A^"}, {0xC3, "A~"}, {0x80, "C@"}, {0xD1, "E*"},
    {0xB9, "E:"}, {0xB1, "E<"}, {0x90, "E>"}, {0xBC, "E^"}, {0xBA, "I:"}, {0xB2, "I<"}, {0xB6, "I>"}, {0xC9, "I@"},
    {0xBD, "I^"}, {0xCB, "L*"}, {0xA5, "N~"}, {0xE9, "O*"}, {0x99, "O:"}, {0xB3, "O<"}, {0xB7, "O>"}, {0xC0, "O@"},
    {0xBE, "O^"}, {0xC7, "O~"}, {0xE8, "T*"}, {0x9A, "U:"}, {0xB4, "U<"}, {0xB8, "U>"}, {0xBF, "U^"}, {0x9D, "Y>"},
    {0x86, "a*"}, {0x84, "a:"}, {0x85, "a<"}, {0xA0, "a>"}, {0x91, "a@"}, {0x83, "a^"}, {0xC2, "a~"}, {0xA6, "a_"},
    {0x87, "c@"}, {0xD0, "e*"}, {0x89, "e:"}, {0x8A, "e<"}, {0x82, "e>"}, {0x88, "e^"}, {0x8B, "i:"}, {0x8D, "i<"},
    {0xA1, "i>"}, {0xC8, "i@"}, {0x8C, "i^"}, {0xCA, "l*"}, {0xC5, "n>"}, {0xA4, "n~"}, {0xED, "o*"}, {0x94, "o:"},
    {0x95, "o<"}, {0xA2, "o>"}, {0xC1, "o@"}, {0x93, "o^"}, {0xC6, "o~"}, {0xA7, "o_"}, {0xE1, "s@"}, {0xE7, "t*"},
    {0x81, "u:"}, {0x97, "u<"}, {0xA3, "u>"}, {0x96, "u^"}, {0xEC, "y>"},
};

constexpr u8 kEscape = '`';

// The other Latin sets have generated digraphs of the same marks, the other scripts a transliteration
// of their own.
DigraphSet SetOf(i32 language) {
  const u32 set = lang_cset(language);
  if (set == kSetWestern) return {kEscape, kWestern, sizeof kWestern / sizeof kWestern[0]};
  return {kEscape, tables::kDigraphTables[set].forms, tables::kDigraphTables[set].count};
}

// The code of the form base + mark, or with mark 0 of the form of the base alone; 0 when none.
u8 Compose(const DigraphSet& set, u8 base, u8 mark) {
  for (u32 i = 0; i < set.nforms; ++i) {
    if (u8(set.forms[i].form[0]) == base && u8(set.forms[i].form[1]) == mark) return set.forms[i].code;
  }
  return 0;
}

u8 Plain(const DigraphSet& set, u8 c) {
  return c ? Compose(set, c, 0) : 0;
}

const Digraph* FormOf(const DigraphSet& set, u8 code) {
  for (u32 i = 0; i < set.nforms; ++i) {
    if (set.forms[i].code == code) return &set.forms[i];
  }
  return nullptr;
}

}  // namespace

int fm_ascii(u8* dst, const u8* src, i32 language, u8* marks) {
  if (!lang_cset(language)) return 0;
  const DigraphSet set = SetOf(language);
  int unclean = 0;
  while (*src) {
    const u8 c = src[0];
    if (c == set.escape && src[1]) {
      *dst++ = src[1];
      if (marks) *marks++ = 2;
      src += 2;
      continue;
    }
    if (const u8 composed = src[1] ? Compose(set, c, src[1]) : 0) {
      *dst++ = composed;
      if (marks) *marks++ = 2;
      src += 2;
      continue;
    }
    if (const u8 plain = Plain(set, c)) {
      *dst++ = plain;
      if (marks) *marks++ = 1;
      ++src;
      continue;
    }
    *dst++ = c;
    if (marks) *marks++ = 1;
    if (c >= 128) ++unclean;
    ++src;
  }
  *dst = 0;
  return unclean;
}

int to_ascii(u8* dst, const u8* src, i32 language) {
  if (!lang_cset(language)) return 0;
  const DigraphSet set = SetOf(language);
  int unclean = 0;
  u8 previous = 0;
  for (; *src; ++src) {
    const u8 c = *src;
    if (const Digraph* form = FormOf(set, c)) {
      *dst++ = u8(form->form[0]);
      // A base alone may still take a mark that follows.
      previous = form->form[1] ? 0 : u8(form->form[0]);
      if (form->form[1]) *dst++ = u8(form->form[1]);
      continue;
    }
    // A character that would read as the escape, as a letter of its own or as the mark of a digraph is
    // escaped; it then takes no mark either.
    const bool escaped = c == set.escape || Plain(set, c) || (previous && Compose(set, previous, c));
    if (escaped) *dst++ = set.escape;
    *dst++ = c;
    if (c >= 128) ++unclean;
    previous = escaped ? 0 : c;
  }
  *dst = 0;
  return unclean;
}

}  // namespace pl
