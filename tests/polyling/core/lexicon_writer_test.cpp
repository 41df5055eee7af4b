// Lexicons made by the writer and read back through word verification: the small English cases, the
// whole of Debian's word lists, and the same answers whatever the cache and the file position.
#include <malloc.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "built_lexicon.h"
#include "core/base/page_cache.h"
#include "core/base/types.h"
#include "core/lexicon/lexicon.h"
#include "lexicon_fixture.h"
#include "lexicon_writer.h"
#include "polyling.h"

namespace {

using fixture::Built;
using fixture::Bytes;
using fixture::Words;

TEST(LexiconWriter, SmallEnglishLexiconWithRules) {
  Built b(Words({"Paris", "polish", "Polish", "McDonald", "dog", "dogs", "well", "known"}),
          PL_ISW_APOSTROPHE | PL_ISW_HYPHEN);
  EXPECT_EQ(b.stats().entries, 7u);  // polish and Polish share one entry
  // The last three are not stored as written: the two options let an apostrophe ending or a hyphen
  // join onto stored words. PARIS passes because a capitalised entry may also be written in full
  // capitals.
  for (const char* w : {"Paris", "PARIS", "polish", "Polish", "McDonald", "dog's", "dogs'", "well-known"})
    EXPECT_TRUE(b.Accepts(w)) << w;
  // Capitals may be added but not dropped, so paris and Mcdonald fail. An apostrophe or hyphen
  // needs a valid neighbour: dogs' passes above while dog' does not, and a hyphen with nothing on
  // one side is refused even when the other side is a word.
  for (const char* w : {"paris", "Mcdonald", "dog'", "well--known", "-well", "well-", "'s"})
    EXPECT_FALSE(b.Accepts(w)) << w;
  // Starts at 9 so that the 0 expected below must have been written by the call. The 0 tells that
  // the full stop of "dog." is not part of the stored word; compare the 1 for "etc." in the next
  // test.
  uint32_t info = 9;
  EXPECT_TRUE(b.Accepts("dog.", &info));
  EXPECT_EQ(info, 0u);
  // Checked a second time because the context holds the state of the latest word, which was "dog."
  // until here. The letters of "well" take positions 0 to 3, so mark 4 belongs to the first
  // hyphen.
  EXPECT_FALSE(b.Accepts("well--known"));
  EXPECT_EQ(b.ctx().marks[4], 3 + 128);  // the hyphen before the empty part
}

TEST(LexiconWriter, StoredFinalStop) {
  Built b(Words({"etc."}), 0);
  uint32_t info = 0;
  EXPECT_TRUE(b.Accepts("etc.", &info));
  EXPECT_EQ(info, 1u);
  // A stop that is stored belongs to the word: it cannot be left off, whereas an unstored one may
  // be added, as with "dog.".
  EXPECT_FALSE(b.Accepts("etc"));
}

TEST(LexiconWriter, OtherCapitalisationUnderOption) {
  Built strict(Words({"Paris"}), 0);
  Built loose(Words({"Paris"}), PL_ISW_OTHER_CASE);
  EXPECT_FALSE(strict.Accepts("paris"));
  EXPECT_TRUE(loose.Accepts("paris"));
  // Masked, since the result word can carry other bits beside this one.
  EXPECT_EQ(loose.ctx().result & PL_ISWR_OTHER_CASE, static_cast<uint32_t>(PL_ISWR_OTHER_CASE));
  EXPECT_EQ(loose.ctx().category, 2u);
}

TEST(LexiconWriter, RefusesBadInputByFileAndLine) {
  // The byte FF cannot occur in UTF-8, so the second word is unreadable while the first is fine.
  // The message has to begin with that word's own file and line.
  std::vector<polydict::SourceWord> words = {{"good", "list.txt", 1}, {"bad\xff", "list.txt", 2}};
  uint32_t err = 0;
  phonhandle* ph = phonalloc(fixture::Write("r.ph", fixture::EnglishAlphabet()).c_str(), 0, &err);
  polydict::LexiconOptions opts;
  opts.language = PL_LANG_ENGLISH;
  Bytes bytes;
  polydict::LexiconStats stats;
  std::string error;
  EXPECT_FALSE(polydict::BuildLexicon(words, ph, opts, &bytes, &stats, &error));
  EXPECT_EQ(error.rfind("list.txt:2:", 0), 0u) << error;
  // The word itself is plain; what is refused is a language other than the one the alphabet was
  // made for.
  opts.language = PL_LANG_GERMAN;
  EXPECT_FALSE(polydict::BuildLexicon(Words({"a"}), ph, opts, &bytes, &stats, &error));
  phonfree(ph);
  const std::string out = fixture::Folder() + "/never.lex";
  // Removes what an earlier run may have left, or the last check could find a file that this call
  // did not write.
  std::remove(out.c_str());
  EXPECT_FALSE(polydict::CompileLexicon({fixture::Folder() + "/missing.txt"}, fixture::Folder() + "/r.ph", out, opts,
                                        &stats, &error));
  EXPECT_FALSE(std::ifstream(out).good());
}

// The words that the lexicon file at `path` accepts, of `words`.
std::vector<std::string> AcceptedBy(const std::string& path, phonhandle* ph, const std::vector<std::string>& words) {
  uint32_t err = 0;
  pagecache* cache = memalloc(0, 0);
  lexhandle* lex = lexopen(path.c_str(), 0, cache, ph, &err);
  // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and this
  // function has to return a vector. If opening fails, the failure is recorded, the cache is still
  // freed and the list comes back empty.
  EXPECT_NE(lex, nullptr) << path << ": " << err;
  std::vector<std::string> accepted;
  if (lex) {
    spath* path_ = spathalloc(1);
    spathadd(pl::Head(lex), 0, PL_USE_WORDS, path_);
    iswctx ctx{};
    iswinit(path_, 0, PL_LANG_ENGLISH, &ctx);
    uint32_t info = 0;
    for (const std::string& w : words)
      if (isword(w.c_str(), &ctx, &info) == 1) accepted.push_back(w);
    // Released in the reverse order of use: the path refers to the lexicon, and the lexicon reads
    // through the cache. The alphabet stays with the caller, who uses it for several lexicons.
    spathfree(path_);
    lexfree(lex);
  }
  memfree(cache);
  return accepted;
}

TEST(LexiconWriter, FirstListFillsTheFirstPart) {
  const std::string ph_path = fixture::Write("parts.ph", fixture::EnglishAlphabet());
  const auto list = [](const std::string& name, const std::string& text) {
    return fixture::Write(name, Bytes(text.begin(), text.end()));
  };
  const std::string stems = list("stems.txt", "zebra\nzoo\n");
  const std::string all = list("all.txt", "apple\nbee\ncat\ndog\nzebra\nzoo\n");
  polydict::LexiconOptions opts;
  opts.language = PL_LANG_ENGLISH;
  // With three words to a part, the first list puts zebra and zoo into part 1, leaving room for
  // one more. The lowest remaining key, apple, takes it, and bee, cat and dog make up part 2.
  // Sorting all six words together would have put zebra and zoo last instead.
  opts.partwords = 3;
  polydict::LexiconStats stats;
  std::string error;
  const std::string out = fixture::Folder() + "/parts.lex";
  ASSERT_TRUE(polydict::CompileLexicon({stems, all}, ph_path, out, opts, &stats, &error)) << error;
  EXPECT_EQ(stats.parts, 2u);
  EXPECT_EQ(stats.words, 6u);  // the repeats of the first list are left out
  uint32_t err = 0;
  phonhandle* ph = phonalloc(ph_path.c_str(), 0, &err);
  const std::vector<std::string> words = {"apple", "bee", "cat", "dog", "zebra", "zoo"};
  EXPECT_EQ(AcceptedBy(out, ph, words), (std::vector<std::string>{"apple", "zebra", "zoo"}));
  // Both parts are asked about the same six words, so this also shows that no word is held twice.
  EXPECT_EQ(AcceptedBy(polydict::LexiconPartPath(out, 2), ph, words), (std::vector<std::string>{"bee", "cat", "dog"}));
  phonfree(ph);
}

std::vector<polydict::SourceWord> ReadList(const std::string& path) {
  std::vector<polydict::SourceWord> words;
  std::string error;
  // A missing file and an empty list look the same to callers, which take an empty result as a
  // reason to skip the test.
  if (!polydict::ReadWordList(path, &words, &error)) return {};
  return words;
}

// Every word of the list is accepted; words altered into no spelling of the list are refused.
void CheckWholeList(const std::string& list, int language) {
  const auto words = ReadList(list);
  // The skip returns from this helper alone, so a test that calls it should have nothing after the
  // call.
  if (words.empty()) GTEST_SKIP() << list << " is not installed";
  Built b(words, 0, language);
  EXPECT_GT(b.stats().blocks, 100u);
  std::set<std::string> lowered;
  for (const auto& w : words) {
    std::string l = w.text;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which the
    // bytes of accented letters would be where char is signed.
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return std::tolower(c); });
    lowered.insert(l);
  }
  size_t refused = 0;
  std::vector<uint16_t> utf16;
  for (const auto& w : words) {
    ASSERT_TRUE(polydict::Utf8ToUtf16(w.text, &utf16));
    char text[256];
    // The list is UTF-8 but isword takes the library's own 8-bit text, so words go through UTF-16
    // first. Words that do not convert, or that come out longer than 63 bytes, are passed over
    // rather than counted as refused.
    if (fm_unicode(text, utf16.data(), language, nullptr) != 0 || std::strlen(text) > 63) continue;
    if (!b.Accepts(text)) ++refused, ADD_FAILURE() << "refused " << w.text;
    // Ends the test after the eleventh refusal, so a broken lexicon does not print the whole list.
    if (refused > 10) return;
  }
  // A fixed seed gives the same altered words on each run, so a failure can be repeated.
  std::mt19937 random(5);
  // The same words read through a single cache record, where each new page displaces the last. Its
  // answers must match those of b.
  Built one(words, 0, language, 1, 5);
  size_t altered = 0;
  for (size_t i = 0; i < words.size(); i += 97) {
    std::string w = words[i].text;
    // Lower-case a to z only: replacing one byte of a longer UTF-8 sequence would leave broken
    // text.
    if (w.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) continue;
    // The drawn letter may equal the one it replaces, so a second letter is appended to make sure
    // the word changes. "cat" can become "cutx", but also "cats", which is why the result is
    // looked up in the lowered list before a refusal is expected.
    w[random() % w.size()] = static_cast<char>('a' + random() % 26);
    w += static_cast<char>('a' + random() % 26);
    if (lowered.count(w)) continue;
    EXPECT_FALSE(b.Accepts(w)) << w;
    EXPECT_FALSE(one.Accepts(w)) << w;
    EXPECT_TRUE(one.Accepts(words[i].text)) << words[i].text;
    ++altered;
  }
  // Guards against a loop that passes because it skipped nearly everything.
  EXPECT_GT(altered, 100u);
}

TEST(LexiconWriter, WordNumbersLeadBackToTheStoredSpelling) {
  auto words = ReadList("/usr/share/dict/american-english");
  if (words.empty()) GTEST_SKIP() << "the American list is not installed";
  words.push_back({"Polish", "test", 1});  // with polish, one entry of two classes
  // The final true asks for the index behind word numbers; without it lex_enumload fails, as
  // WordNumbersNeedTheIndex shows.
  Built b(words, 0, PL_LANG_ENGLISH, 0, 0, "abcdefghijklmnopqrstuvwxyz", PL_USE_WORDS, true);
  uint32_t err = 0;
  ASSERT_EQ(pl::lex_enumload(b.lex(), &err), 1) << err;
  std::set<uint32_t> numbers;
  std::set<std::string> seen;
  size_t checked = 0;
  for (const auto& w : words) {
    // Plain ASCII reads the same in UTF-8 and in the library's text, so these words need no
    // conversion. Repeated words are skipped because they would get the same number again and fail
    // the uniqueness check below.
    if (w.text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'") != std::string::npos ||
        !seen.insert(w.text).second)
      continue;
    ASSERT_TRUE(b.Accepts(w.text)) << w.text;
    uint32_t n = 0;
    ASSERT_EQ(pl::lex_wordnum(b.lex(), pl::Bytes(w.text.c_str()), &n), 1) << w.text;
    uint8_t out[256] = {};
    ASSERT_EQ(pl::lex_numword(b.lex(), static_cast<int>(n), out), 1) << w.text << " " << n;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out)), w.text) << n;
    // Numbers belong to spellings, not entries: polish and Polish share an entry but must get two
    // numbers, each leading back to its own capitals.
    EXPECT_TRUE(numbers.insert(n).second) << w.text << " shares number " << n;
    ++checked;
  }
  EXPECT_GT(checked, 90000u);
  uint32_t n = 0;
  EXPECT_EQ(pl::lex_wordnum(b.lex(), pl::Bytes("POLISH"), &n), 0);  // a class the entry does not hold
}

size_t HeapInUse() {
  // glibc's count of bytes handed out by malloc and not yet freed. Blocks that malloc obtains
  // through mmap are not in it.
  return mallinfo2().uordblks;
}

// What speeds up the search (restart points, the way to word numbers, recent answers) lives in the page
// cache: however many words are checked and numbered, the memory grows by no more than the cache's pages,
// mempurge gives it back, and the answers stay the same after it.
TEST(LexiconWriter, SearchAidsStayWithinTheCache) {
  const auto words = ReadList("/usr/share/dict/american-english");
  if (words.empty()) GTEST_SKIP() << "the American list is not installed";
  constexpr uint32_t kRecords = 64;
  Built b(words, 0, PL_LANG_ENGLISH, kRecords, 0, "abcdefghijklmnopqrstuvwxyz", PL_USE_WORDS, true);
  // The lexicon must be several times larger than the cache, or no page would ever be evicted and
  // the limits below would prove little.
  ASSERT_GT(b.stats().blocks, 4 * kRecords);
  uint32_t err = 0;
  ASSERT_EQ(pl::lex_enumload(b.lex(), &err), 1) << err;
  const auto pass = [&] {
    size_t accepted = 0;
    for (size_t i = 0; i < words.size(); ++i) {
      const std::string& w = words[i].text;
      if (w.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ'") != std::string::npos) continue;
      accepted += b.Accepts(w);
      uint32_t n = 0;
      uint8_t out[256] = {};
      if (i % 7 == 0 && pl::lex_wordnum(b.lex(), pl::Bytes(w.c_str()), &n) == 1)
        EXPECT_EQ(pl::lex_numword(b.lex(), static_cast<int>(n), out), 1) << w;
    }
    return accepted;
  };
  // Taken after lex_enumload, so whatever that allocates is not charged to the passes.
  const size_t before = HeapInUse();
  const size_t accepted = pass();
  EXPECT_GT(accepted, 90000u);
  EXPECT_EQ(pass(), accepted);  // the second time, from the recent answers
  pagecache* cache = b.lex()->cache;
  EXPECT_LE(pl::memstats(cache).buffers, kRecords);
  // The allowance beyond the pages is 16 KiB for small allocations. With 1024-byte pages the limit
  // is 64 + 16 = 80 KiB of growth, and after the purge 2 + 16 = 18 KiB.
  EXPECT_LE(HeapInUse(), before + kRecords * pl::kPageSize + 16 * 1024);
  EXPECT_GT(mempurge(cache, 0, &err), 0);
  EXPECT_EQ(err, 0u);
  EXPECT_LE(pl::memstats(cache).buffers, 2u);
  EXPECT_LE(HeapInUse(), before + 2 * pl::kPageSize + 16 * 1024);
  EXPECT_EQ(pass(), accepted);
}

TEST(LexiconWriter, WordNumbersNeedTheIndex) {
  Built b(Words({"cat", "dog"}), 0);
  uint32_t err = 0;
  EXPECT_EQ(pl::lex_enumload(b.lex(), &err), 0);
  EXPECT_EQ(err, PL_ERR_MALFORMED);
  uint32_t n = 0;
  EXPECT_EQ(pl::lex_wordnum(b.lex(), pl::Bytes("cat"), &n), 0);
}

// A list in an order that is not the keys' (byte order puts the capitalised words first, as the expander writes
// them; here each word is sorted by its end) parted into four files: each file holds a range of keys and
// front-codes as well as one file would, so the parts take no more blocks, and every word is in one of them.
TEST(LexiconWriter, PartsHoldConsecutiveKeys) {
  std::vector<polydict::SourceWord> words = ReadList("/usr/share/dict/american-english");
  if (words.empty()) GTEST_SKIP() << "the American list is not installed";
  // Compares words from their last letter backwards: dog, read as "god", comes before cat, read as
  // "tac".
  std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
    return std::lexicographical_compare(a.text.rbegin(), a.text.rend(), b.text.rbegin(), b.text.rend());
  });
  const std::string list = fixture::Folder() + "/parted.txt";
  {
    // The inner block closes the stream, so the whole list is on disk before CompileLexicon reads
    // it.
    std::ofstream out(list);
    for (const auto& w : words) out << w.text << "\n";
  }
  const std::string alphabet = fixture::Write("parted.ph", fixture::EnglishAlphabet());
  polydict::LexiconOptions options;
  options.language = PL_LANG_ENGLISH;
  polydict::LexiconStats whole;
  polydict::LexiconStats parted;
  std::string error;
  ASSERT_TRUE(polydict::CompileLexicon({list}, alphabet, fixture::Folder() + "/whole.lex", options, &whole, &error))
      << error;
  // Rounding up keeps the remainder out of a fifth part: 100000 words give 25001 a part, so three
  // full parts hold 75003 and the fourth 24997.
  options.partwords = words.size() / 4 + 1;
  const std::string output = fixture::Folder() + "/parted.lex";
  ASSERT_TRUE(polydict::CompileLexicon({list}, alphabet, output, options, &parted, &error)) << error;
  EXPECT_EQ(parted.parts, 4u);
  // One extra block is allowed per part, since each file may end in a block that is not full.
  EXPECT_LE(parted.blocks, whole.blocks + parted.parts);
  EXPECT_EQ(parted.words, whole.words);

  uint32_t err = 0;
  phonhandle* ph = phonalloc(alphabet.c_str(), 0, &err);
  pagecache* cache = memalloc(0, 0);
  spath* path = spathalloc(4);
  std::vector<lexhandle*> lexicons;
  for (std::size_t part = 1; part <= parted.parts; ++part) {
    // The parts share one cache, which therefore has to outlive all of them.
    lexicons.push_back(lexopen(polydict::LexiconPartPath(output, part).c_str(), 0, cache, ph, &err));
    ASSERT_NE(lexicons.back(), nullptr) << err;
    spathadd(pl::Head(lexicons.back()), 0, PL_USE_WORDS, path);
  }
  iswctx ctx{};
  iswinit(path, 0, PL_LANG_ENGLISH, &ctx);
  std::size_t refused = 0;
  for (std::size_t i = 0; i < words.size(); i += 7) {
    uint32_t info = 0;
    if (words[i].text.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
      continue;
    // Counts each refusal but reports the first five, enough to fail the test without flooding the
    // output.
    if (isword(words[i].text.c_str(), &ctx, &info) != 1 && ++refused <= 5) ADD_FAILURE() << "refused " << words[i].text;
  }
  spathfree(path);
  for (lexhandle* lexicon : lexicons) lexfree(lexicon);
  phonfree(ph);
  memfree(cache);

  // A language that joins compounds finds a compound's parts within one file: it keeps one while one holds
  // its words.
  options.language = PL_LANG_SWEDISH;
  const std::string swedish = fixture::Write("parted-sv.ph", fixture::EnglishAlphabet(PL_LANG_SWEDISH));
  polydict::LexiconStats compounding;
  ASSERT_TRUE(polydict::CompileLexicon({list}, swedish, fixture::Folder() + "/sv.lex", options, &compounding, &error))
      << error;
  EXPECT_EQ(compounding.parts, 1u);
}

TEST(LexiconWriter, WholeAmericanList) {
  CheckWholeList("/usr/share/dict/american-english", PL_LANG_ENGLISH);
}
TEST(LexiconWriter, WholeGermanList) {
  // Words with umlauts are tested for acceptance through the conversion. The altered sample leaves
  // them out, along with the capitalised nouns, as it takes words of plain lower-case letters.
  CheckWholeList("/usr/share/dict/ngerman", PL_LANG_GERMAN);
}

}  // namespace
