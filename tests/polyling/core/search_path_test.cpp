/*
 * Checks the search path that word lookup walks and the word record that holds a word in both of
 * its encodings. spathadd turns a dictionary handle into an entry whose function slots say which
 * questions that dictionary answers; callers then step through the entries or call a slot with the
 * entry's own handle. The path borrows its handles, so they must outlive it and are freed apart
 * from it. The record tests cover truncation at 63 bytes, empty input and characters that one
 * encoding cannot hold.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/lexicon/lexicon.h"
#include "core/verify/search_path.h"
#include "polyling.h"

namespace pl {
namespace {

const u8* U(const char* s) {
  return reinterpret_cast<const u8*>(s);
}

TEST(SearchPath, CapacityAndSlots) {
  // A path without room is still a valid object: adding to it returns 0, and it has to be freed.
  spath* none = spathalloc(0);
  ASSERT_NE(none, nullptr);
  dicthandle hyphenation{PL_DICT_HYPHENATION, PL_LANG_ENGLISH};
  EXPECT_EQ(spathadd(&hyphenation, 0, 1, none), 0);
  spathfree(none);

  spath* path = spathalloc(2);
  cshhandle* list = cshalloc(256, 0, PL_LANG_ENGLISH);
  ASSERT_NE(list, nullptr);
  // These are bare heads with a type and a language and no lexicon behind them. The test compares
  // the functions in their slots and must not call them.
  dicthandle english_lexicon{PL_DICT_LEXICON, PL_LANG_ENGLISH};
  dicthandle german_lexicon{PL_DICT_LEXICON, PL_LANG_GERMAN};
  // The cast relies on the list beginning with a dicthandle; the type checked below is read
  // through it.
  EXPECT_EQ(spathadd(reinterpret_cast<dicthandle*>(list), 7, PL_USE_WORDS | PL_USE_MARKED, path), 1);
  EXPECT_EQ(spathadd(&hyphenation, 0, PL_USE_WORDS, path), 1);
  EXPECT_EQ(spathadd(&english_lexicon, 0, PL_USE_WORDS, path), 0);  // full
  ASSERT_EQ(path->end - path->entries, 2);
  const spathentry& first = path->entries[0];
  EXPECT_EQ(first.type, PL_DICT_MEMORY_LIST);
  EXPECT_EQ(first.value, 7u);
  EXPECT_EQ(first.usage, static_cast<u32>(PL_USE_WORDS | PL_USE_MARKED));
  EXPECT_NE(first.wordcheck, nullptr);
  // Kind 0 marks the memory list, while the main lexicons below get 1.
  EXPECT_EQ(first.kind, 0);
  // A hyphenation handle joins the path and answers nothing.
  const spathentry& second = path->entries[1];
  EXPECT_EQ(second.wordcheck, nullptr);
  EXPECT_EQ(second.phonetic, nullptr);
  EXPECT_EQ(second.compound, nullptr);

  // Starts the walk at the first entry; spathnext then gives the entries in the order they were
  // added and null after the last.
  spathrewind(path);
  EXPECT_EQ(spathnext(path), &path->entries[0]);
  EXPECT_EQ(spathnext(path), &path->entries[1]);
  EXPECT_EQ(spathnext(path), nullptr);
  // The path gives back its own pointer and leaves the dictionaries alone: list is freed
  // separately at the end, and the other handles live on the stack.
  EXPECT_EQ(spathfree(path), path);
  EXPECT_EQ(spathfree(nullptr), nullptr);

  // A main lexicon gets its compound check only in a language that builds compounds.
  spath* lexicons = spathalloc(2);
  spathadd(&english_lexicon, 0, PL_USE_WORDS | PL_USE_COMPOUNDS, lexicons);
  spathadd(&german_lexicon, 0, PL_USE_WORDS | PL_USE_COMPOUNDS, lexicons);
  EXPECT_EQ(lexicons->entries[0].kind, 1);
  EXPECT_EQ(lexicons->entries[0].wordcheck, lexword);
  EXPECT_EQ(lexicons->entries[0].compound, nullptr);
  // German builds compounds and gets the check, while the English entry above keeps a null slot
  // although it was added with the same usage.
  EXPECT_EQ(lexicons->entries[1].compound, lexcpdwo);
  EXPECT_NE(lexicons->entries[1].phonetic, nullptr);
  spathfree(lexicons);
  cshfree(list);
}

TEST(SearchPath, MemoryListAnswersThroughItsSlot) {
  cshhandle* list = cshalloc(256, 1, PL_LANG_ENGLISH);
  // Looked up before it is added, so the later 1 can come only from the added word.
  ASSERT_EQ(cshisword("hello", list), 0);
  ASSERT_EQ(cshaddword("hello", list), 1);
  spath* path = spathalloc(1);
  spathadd(reinterpret_cast<dicthandle*>(list), 0, PL_USE_WORDS, path);
  // Both start at 9, so the zeros below show that the check writes them.
  u32 category = 9, accent = 9;
  EXPECT_EQ(path->entries[0].wordcheck("hello", path->entries[0].handle, &category, &accent), 1);
  EXPECT_EQ(category, 0u);
  EXPECT_EQ(accent, 0u);
  // The list compares case exactly: hello does not answer for Hello.
  EXPECT_EQ(path->entries[0].wordcheck("Hello", path->entries[0].handle, &category, &accent), 0);
  spathfree(path);
  cshfree(list);
}

TEST(WordRecord, EightBitAndUtf16) {
  veltstr rec;
  const std::string long_word(70, 'x');
  EXPECT_EQ(veltstr_fm8(U(long_word.c_str()), &rec, PL_LANG_ENGLISH), kVeltTruncated);
  // The field holds 64 bytes, so 63 characters and the terminator remain of the 70.
  EXPECT_EQ(std::strlen(rec.text), 63u);
  EXPECT_EQ(rec.utf16[62], 'x');
  EXPECT_EQ(rec.utf16[63], 0);
  EXPECT_EQ(veltstr_fm8(U(""), &rec, PL_LANG_ENGLISH), kVeltEmpty);
  EXPECT_EQ(rec.textvalid, 0);
  EXPECT_EQ(rec.utf16valid, 0);
  EXPECT_EQ(veltstr_fm8(U("caf\x82"), &rec, PL_LANG_FRENCH), kVeltStored);
  // One character in two encodings: 0x82 in the French internal set, 0xE9 in UTF-16.
  EXPECT_EQ(rec.utf16[3], 0xE9);

  // Printable ASCII widens as it stands where the set holds it so; anything else converts as to_unicode does.
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable += c;
  for (const i32 language : {PL_LANG_ENGLISH, PL_LANG_FRENCH, PL_LANG_RUSSIAN, PL_LANG_GREEK, PL_LANG_HEBREW,
                             PL_LANG_THAI, PL_LANG_TURKISH}) {
    // The 95 printable characters exceed the 63 that a record can hold, so they are tried as 60
    // and 35.
    for (const std::string& word : {printable.substr(0, 60), printable.substr(60),
                                    std::string("ab\x7f"
                                                "cd"),
                                    std::string("x\x1dy"), std::string("caf\x82"), std::string("~\xe1")}) {
      u16 expected[260] = {};
      to_unicode(expected, word.c_str(), language);
      ASSERT_EQ(veltstr_fm8(U(word.c_str()), &rec, language), kVeltStored);
      // Runs up to and including the terminator, so a missing zero would also fail.
      for (size_t i = 0; i <= word.size(); ++i)
        EXPECT_EQ(rec.utf16[i], expected[i]) << language << " " << word << " " << i;
    }
  }

  const u16 cafe[] = {'c', 'a', 'f', 0xE9, 0};
  EXPECT_EQ(veltstr_fmuni(cafe, &rec, PL_LANG_FRENCH), kVeltStored);
  EXPECT_STREQ(rec.text, "caf\x82");
  const u16 euro[] = {'1', 0x20AC, 0};
  // The French set has no euro sign. The text is marked invalid, but the UTF-16 form stays usable
  // for checks that take it.
  EXPECT_EQ(veltstr_fmuni(euro, &rec, PL_LANG_FRENCH), kVeltUnclean);
  EXPECT_EQ(rec.textvalid, 0);
  EXPECT_EQ(rec.utf16valid, 1);
  EXPECT_EQ(rec.utf16[1], 0x20AC);
  // Without a language there is no set to convert to, and the record counts as empty.
  EXPECT_EQ(veltstr_fmuni(cafe, &rec, 0), kVeltEmpty);
  // A word that would take more than 63 bytes is cut there, never written past its field.
  u16 greek[100];
  for (int i = 0; i < 99; ++i) greek[i] = 0x3B1;
  greek[99] = 0;
  EXPECT_EQ(veltstr_fmuni(greek, &rec, PL_LANG_GREEK), kVeltTruncated);
  EXPECT_EQ(std::strlen(rec.text), 63u);
}

}  // namespace
}  // namespace pl
