// The ASCII digraph notation: a letter outside ASCII is written as its base letter and a mark
// character, or in the other scripts as one ASCII character alone; the escape character makes the next
// character stand for itself.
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

constexpr u8 kEscape = '`';

// The Latin sets write a letter as its base and a mark, the other scripts have transliterations of
// their own (tools/tables/polyling_charsets.py).
DigraphSet SetOf(i32 language) {
  const u32 set = lang_cset(language);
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
