/*
 * Checks how phonetic alphabets load, how words turn into keys and back, and how stored keys are
 * scored against a query. Alphabet bytes are built by hand or by the writer, pass through a
 * temporary file and end as a phonhandle that the key and scoring calls take. Key and Word wrap
 * phfull and unphfull, so many tests are round trips from a word to its key and back. In the
 * scoring tests phoncorrprep must fill a phonquery before phoncorr can use it, and accepted
 * candidates come back through Sink. The last two tests run damaged alphabet files and whole
 * system word lists.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "alphabet_writer.h"
#include "core/phonetic/phonetic_alphabet.h"
#include "core/phonetic/phonetic_scoring.h"
#include "core/verify/word_forms.h"
#include "polyling.h"
#include "temp_file.h"

namespace pl {
namespace {

using Bytes8 = std::vector<u8>;

const u8* U(const char* s) {
  return reinterpret_cast<const u8*>(s);
}

// Appends the low byte first, so 0x1234 goes out as 0x34, 0x12; bits above the lowest sixteen are
// dropped.
void Put16(Bytes8* out, u32 v) {
  out->push_back(static_cast<u8>(v));
  out->push_back(static_cast<u8>(v >> 8));
}

// A hand-made English alphabet without rules: one bin, pairs 10..35 for a..z.
struct Fixture {
  u8 version = 2;
  u8 language = 1;
  char magic[2] = {'P', 'H'};
  // Build uses this three times: in header words 0 and 7 and as the number of code string bytes.
  // Setting it to 0 therefore keeps the file consistent in length and leaves the missing bin as
  // its one defect.
  u32 w0 = 1;
  u32 weights_a = 0;
  u32 weights_b = 0;
  Bytes8 Build() const {
    Bytes8 out = {version, language, static_cast<u8>(magic[0]), static_cast<u8>(magic[1])};
    // Word 1 is the number of pairs, 10 fixed ones and 26 letters, and word 8 is their size, 36 *
    // 2 = 72 bytes. With the default fields the file has 4 + 32 + 1 + 72 = 109 bytes. The pushes
    // below must follow the order of these size words.
    const u32 words[16] = {w0, 36, 8, 1, 7, 0, 0, w0, 72, 0, weights_a, weights_b, 0, 0, 0, 0};
    for (u32 w : words) Put16(&out, w);
    for (u32 i = 0; i < w0; ++i) out.push_back(0);  // empty code strings
    const u8 fixed[10][2] = {{0, 0},  {4, 11},   {5, 11},  {6, 11},    {8, 11},
                             {9, 11}, {' ', 11}, {11, 11}, {'\'', 11}, {'-', 11}};
    for (const auto& p : fixed) out.insert(out.end(), {p[0], p[1]});
    // The ten fixed pairs come first, so a letter's unit is 10 + (c - 'a'): a is 10, c is 12, t is
    // 29. Every letter starts with mark 11.
    for (u8 c = 'a'; c <= 'z'; ++c) out.insert(out.end(), {c, 11});
    // The filler 0x21 splits into a prefix weight of 1 (its low three bits) and a suffix weight of
    // 4 (the rest), so bytes from the file can be told from defaults and zeros.
    out.insert(out.end(), weights_a, 0x21);
    out.insert(out.end(), weights_b, 0x21);
    return out;
  }
};

// Writes the bytes to a temporary file and loads them; a refused load leaves handle null and the
// reason in err. The member initialisers run before the constructor body, so they do not overwrite
// what phonalloc reports. TempFile cannot be copied, so neither can this struct, and helpers pass
// it on by unique_ptr.
struct Alphabet {
  explicit Alphabet(const Bytes8& bytes) : file(bytes) { handle = phonalloc(file.path(), 0, &err); }
  ~Alphabet() { phonfree(handle); }
  pltest::TempFile file;
  // Starts at a value other than 0, so that a later check for 0 shows that phonalloc really wrote
  // it.
  u32 err = 99;
  phonhandle* handle = nullptr;
};

// The result holds two bin bytes and then one byte for each unit, up to the first zero byte.
// Callers that want the units alone skip the first two bytes.
std::string Key(const phonhandle* ph, const char* word, u32 fixedbin = 0) {
  u8 key[kPhonKeySize];
  phfull(U(word), key, fixedbin, ph);
  return reinterpret_cast<char*>(key);
}

// The inverse of Key: it takes the whole key, with its bin bytes, and gives back the word.
std::string Word(const phonhandle* ph, const std::string& key) {
  u8 out[kPhonKeySize];
  unphfull(U(key.c_str()), out, ph);
  return reinterpret_cast<char*>(out);
}

// Each fixture has one defect, so the reason code can be tied to it. A handle must be null
// whenever a reason is given, and a good file must set the reason to 0.
TEST(PhoneticAlphabet, ReasonCodes) {
  u32 err = 0;
  EXPECT_EQ(phonalloc("/nonexistent/alphabet", 0, &err), nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_OPEN));
  Fixture bad_magic;
  bad_magic.magic[1] = 'X';
  Fixture bad_version;
  bad_version.version = 3;
  Fixture bad_language;
  bad_language.language = 0;
  Fixture no_bins;
  no_bins.w0 = 0;
  Fixture big_weights;
  // Build also writes the 600 bytes, so the file is not short; the size of the table itself is
  // what gets refused.
  big_weights.weights_a = 600;
  struct Case {
    Bytes8 bytes;
    dicterr reason;
  };
  Bytes8 truncated = Fixture().Build();
  // The header stays whole and still promises 72 bytes of pairs, but 67 are left. That is a read
  // error, not a malformed header.
  truncated.resize(truncated.size() - 5);
  const Case cases[] = {{bad_magic.Build(), PL_ERR_MALFORMED},   {bad_version.Build(), PL_ERR_VERSION},
                        {bad_language.Build(), PL_ERR_LANGUAGE}, {truncated, PL_ERR_IO},
                        {no_bins.Build(), PL_ERR_MALFORMED},     {big_weights.Build(), PL_ERR_MALFORMED}};
  for (const Case& c : cases) {
    Alphabet a(c.bytes);
    EXPECT_EQ(a.handle, nullptr);
    EXPECT_EQ(a.err, static_cast<u32>(c.reason));
  }
  Alphabet good(Fixture().Build());
  ASSERT_NE(good.handle, nullptr);
  EXPECT_EQ(good.err, 0u);
  EXPECT_EQ(good.handle->head.type, PL_DICT_PHONETIC);
  EXPECT_EQ(good.handle->codebase, 16u);
}

// The 100 filler bytes would give a version of 0xAA if the reader started at the beginning of the
// file. Version 1 is accepted beside version 2 and differs in its codebase, 10 instead of 16.
TEST(PhoneticAlphabet, AtAnOffsetAndVersionOne) {
  Fixture v1;
  v1.version = 1;
  Bytes8 bytes(100, 0xAA);
  const Bytes8 body = v1.Build();
  bytes.insert(bytes.end(), body.begin(), body.end());
  pltest::TempFile file(bytes);
  u32 err = 0;
  phonhandle* ph = phonalloc(file.path(), 100, &err);
  ASSERT_NE(ph, nullptr);
  EXPECT_EQ(ph->codebase, 10u);
  phonfree(ph);
}

TEST(PhoneticAlphabet, ShortWeightTablesGetDefaultMarkChanges) {
  Fixture short_tables;
  // 200 bytes end before index 256, so the upper half of table A is wholly absent and gets the
  // defaults. The 300 bytes of table B reach 44 bytes into that half, and then no defaults are put
  // in.
  short_tables.weights_a = 200;
  short_tables.weights_b = 300;
  Alphabet a(short_tables.Build());
  ASSERT_NE(a.handle, nullptr);
  // Table A: byte 256 + 16 r + c is 54 for c = 0, 0 for c = r, 36 otherwise; split into 3-bit prefix
  // and 5-bit suffix weights.
  EXPECT_EQ(a.handle->prefixa[256 + 16 * 2 + 0], 54 & 7);
  // 54 is 6 * 8 + 6, so both its prefix and its suffix weight are 6; 36 is 4 * 8 + 4 and gives 4
  // and 4.
  EXPECT_EQ(a.handle->suffixa[256 + 16 * 2 + 0], 54 >> 3);
  EXPECT_EQ(a.handle->suffixa[256 + 16 * 2 + 2], 0);
  EXPECT_EQ(a.handle->suffixa[256 + 16 * 2 + 5], 36 >> 3);
  EXPECT_EQ(a.handle->prefixa[100], 0x21 & 7);
  EXPECT_EQ(a.handle->suffixa[100], 0x21 >> 3);
  // Table B came with 300 bytes: its upper half is the file's and zeros.
  EXPECT_EQ(a.handle->suffixb[256 + 16 * 2 + 5], 0x21 >> 3);
  // Index 256 + 48 + 5 = 309 lies past the 300 bytes of the file and reads 0, while 293 in the
  // line above still lies inside them.
  EXPECT_EQ(a.handle->suffixb[256 + 16 * 3 + 5], 0);
}

TEST(PhoneticKeys, HandMadeAlphabet) {
  Alphabet a(Fixture().Build());
  ASSERT_NE(a.handle, nullptr);
  // Two bin bytes of 8, then c = 12, a = 10 and t = 29, the pair numbers of the fixture.
  EXPECT_EQ(Key(a.handle, "cat"), "\x08\x08\x0C\x0A\x1D");
  EXPECT_EQ(Word(a.handle, Key(a.handle, "cat")), "cat");
  // An empty word still gets its bin bytes, so its key is not an empty string.
  EXPECT_EQ(Key(a.handle, ""), "\x08\x08");
  // A word with a second form keeps that form verbatim after the separator.
  EXPECT_EQ(Key(a.handle,
                "ab\x08"
                "Ab"),
            "\x08\x08\x0A\x0B\x04"
            "Ab");
  // The separator byte 8 is pair 4 of the fixture, hence the 4 in the key. What follows it is
  // copied as text, not as units, and so keeps its capital.
  EXPECT_EQ(Word(a.handle,
                 "\x08\x08\x0A\x0B\x04"
                 "Ab"),
            "ab\x08"
            "Ab");
  u8 code[kPhonCodeSize];
  // Three units of two bytes, a, b and the separator, and two verbatim bytes make 8.
  EXPECT_EQ(phencode(U("ab\x08"
                       "Ab"),
                     code, a.handle),
            8u);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(code)),
            "a\x0B"
            "b\x0B\x08\x0B"
            "Ab");
  // A byte without a pair in a key is passed over.
  EXPECT_EQ(Word(a.handle, "\x08\x08\x0C\xF0\x0A"), "ca");
}

TEST(PhoneticKeys, ExpandingRulesNeverOverrun) {
  // One rule: the letter a becomes a ready sequence of thirty units. A long word of a's would need
  // thousands of code bytes; it gets no key instead of a write past the buffer.
  Bytes8 bytes = {2, 1, 'P', 'H'};
  // The single zero byte is the empty code string of the one bin that header word 0 declares.
  Bytes8 strings(1, 0);
  Bytes8 pairs;
  const u8 fixed[10][2] = {{0, 0},  {4, 11},   {5, 11},  {6, 11},    {8, 11},
                           {9, 11}, {' ', 11}, {11, 11}, {'\'', 11}, {'-', 11}};
  for (const auto& p : fixed) pairs.insert(pairs.end(), {p[0], p[1]});
  for (u8 c = 'a'; c <= 'z'; ++c) pairs.insert(pairs.end(), {c, 11});
  const u32 slots = 11;  // root base 1, the child for a at 1 + ('a' - 'X') = 10
  // The trie of rules lies in three parallel arrays. Each slot but the two set below keeps the
  // filler, 0xFF in check and 127 in value.
  Bytes8 base(slots, 0), check(slots, 0xFF), value(slots, 127);
  base[0] = 1;
  // A slot records the letter that leads to it as its distance from 'X'. For a that is 97 - 88 =
  // 9, and with the root's base of 1 the child is slot 10, the last of the eleven.
  check[10] = 'a' - 'X';
  // 16 is also the codebase of a version 2 alphabet, as the test of the reason codes shows, and
  // the file holds one replacement string.
  value[10] = 16;
  Bytes8 replacement;
  // Thirty units of two bytes and a closing zero make 61 bytes, the size in the last header word.
  for (int i = 0; i < 30; ++i) replacement.insert(replacement.end(), {'A', 11});
  replacement.push_back(0);
  const u32 words[16] = {1,  36, 8, 1, 7,     slots, 0,     1,
                         72, 0,  0, 0, slots, slots, slots, static_cast<u32>(replacement.size())};
  for (u32 w : words) Put16(&bytes, w);
  // The sections must be written in the order of their size words: 1 and 72 in words 7 and 8, then
  // 11, 11, 11 and 61 in words 12 to 15. Both weight tables have size 0 and add nothing.
  for (const Bytes8* part : {&strings, &pairs, &base, &check, &value, &replacement})
    bytes.insert(bytes.end(), part->begin(), part->end());
  Alphabet a(bytes);
  ASSERT_NE(a.handle, nullptr) << a.err;
  u8 code[kPhonCodeSize];
  // The letter a expands to 60 bytes and b adds its own 2.
  EXPECT_EQ(phencode(U("ab"), code, a.handle), 62u);
  const std::string many(63, 'a');
  // 63 * 60 = 3780 bytes do not fit. The call reports length 0 and leaves an empty code, and
  // phfull passes the same 0 on to its caller.
  EXPECT_EQ(phencode(U(many.c_str()), code, a.handle), 0u);
  EXPECT_EQ(code[0], 0);
  u8 key[kPhonKeySize];
  EXPECT_EQ(phfull(U(many.c_str()), key, 0, a.handle), 0u);
}

// Alphabets written by the writer from sources in memory.
std::unique_ptr<Alphabet> Written(const std::string& source) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  // ADD_FAILURE records the error but does not stop the test, so the null pointer tells the caller
  // to give up.
  if (!polydict::BuildAlphabet(source, "test", &bytes, &error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  auto a = std::make_unique<Alphabet>(bytes);
  // This check does not stop the test either: a refused load still returns an object with a null
  // handle. That is why callers assert both the pointer and its handle.
  EXPECT_NE(a->handle, nullptr) << a->err;
  return a;
}

// The source of a language's alphabet in data/.
std::string AlphabetSource(const std::string& language) {
  // For "en" this is en/en.alphabet below PL_DATA_DIR. If the file cannot be read, the failure is
  // recorded and the text comes back empty.
  const std::string path = std::string(PL_DATA_DIR) + "/" + language + "/" + language + ".alphabet";
  std::ifstream in(path);
  if (!in) ADD_FAILURE() << "cannot read " << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::unique_ptr<Alphabet> FromData(const char* language) {
  return Written(AlphabetSource(language));
}

TEST(PhoneticKeys, EnglishRulesChangeMarksNotLetters) {
  auto en = FromData("en");
  ASSERT_TRUE(en && en->handle);
  const phonhandle* ph = en->handle;
  u8 code[kPhonCodeSize];
  phencode(U("phone"), code, ph);
  // Letters and marks alternate: p, h, o, n and e stand at the even bytes unchanged, and the rules
  // show in the bytes between them.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(code)),
            "p\x12h\x18o\x0Bn\x16"
            "e\x18");
  phencode(U("miss"), code, ph);
  // The second s is coded as byte 9 with mark 11 instead of another s. The round trips below
  // include mississippi, so doubled letters must still come back.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(code)), "m\x16i\x0Bs\x15\x09\x0B");
  // The list mixes silent letters, doubled letters, an apostrophe, a hyphen and very short words.
  // A rule that lost a letter in one of them would show here.
  for (const char* word : {"cat", "phone", "knight", "chess", "wrought", "city", "gym", "dog's", "well-known", "a",
                           "xylophone", "mississippi", "e", "ee"}) {
    EXPECT_EQ(Word(ph, Key(ph, word)), word);
  }
  // Words that sound alike share a bin.
  EXPECT_EQ(Key(ph, "phone").substr(0, 2), Key(ph, "fone").substr(0, 2));
  EXPECT_NE(Key(ph, "phone").substr(0, 2), Key(ph, "bone").substr(0, 2));
  // With fixedbin set, the bin no longer depends on the sound of the word: both of its bytes are
  // the alphabet's w2.
  EXPECT_EQ(Key(ph, "cat", 1).substr(0, 2), std::string(2, static_cast<char>(ph->w2)));
}

TEST(PhoneticKeys, GermanPartsArePrefixesOfTheirCompounds) {
  auto de = FromData("de");
  ASSERT_TRUE(de && de->handle);
  const phonhandle* ph = de->handle;
  // Strings are split after an escape where a hex digit follows, because "\xE1e" would be read as
  // one longer escape. The pair bus and busse puts a doubled letter right at the join.
  const std::pair<const char*, const char*> compounds[] = {{"haus", "haust\x81r"},
                                                           {"stra\xE1"
                                                            "e",
                                                            "stra\xE1"
                                                            "enbahn"},
                                                           {"kinder", "kindergarten"},
                                                           {"schiff", "schifffahrt"},
                                                           {"bus", "busse"}};
  u8 part[kPhonCodeSize], whole[kPhonCodeSize];
  for (const auto& [p, w] : compounds) {
    const u32 n = phencode(U(p), part, ph);
    phencode(U(w), whole, ph);
    // n counts the code bytes of the part without its terminator. The part's last letter must
    // therefore carry the same mark inside the compound as it does at the end of a word.
    EXPECT_EQ(std::memcmp(part, whole, n), 0) << p << " " << w;
    EXPECT_EQ(Word(ph, Key(ph, w)), w);
  }
}

TEST(PhoneticKeys, FrenchKeysTolerateMissingAccents) {
  auto fr = FromData("fr");
  ASSERT_TRUE(fr && fr->handle);
  const phonhandle* ph = fr->handle;
  ASSERT_EQ(ph->compare, phfrn);
  // Stands for the key in the lexicon. In the phfrn calls below the typed word is the first
  // argument and this key the third, and the order matters because the accent tolerance goes one
  // way.
  const std::string stored = Key(ph,
                                 "\x82"
                                 "cole");  // école
  // The bin must not depend on the accent, or a search by bin would miss the stored word before
  // phfrn could compare it.
  EXPECT_EQ(Key(ph, "ecole").substr(0, 2), stored.substr(0, 2));
  EXPECT_EQ(phfrn(U(Key(ph, "ecole").c_str()), 1, U(stored.c_str()), ph), 0);
  EXPECT_NE(phfrn(U(Key(ph, "ecolo").c_str()), 1, U(stored.c_str()), ph), 0);
  EXPECT_EQ(phfrn(U(stored.c_str()), 1, U(stored.c_str()), ph), 0);
  // An accented letter must not match a different plain letter.
  EXPECT_NE(phfrn(U(Key(ph, "acole").c_str()), 1, U(stored.c_str()), ph), 0);
  for (const char* word : {"\x82t\x82", "gar\x87on", "ch\x83teau", "na\x8Bve", "o\x97", "gn\x93me"})
    EXPECT_EQ(Word(ph, Key(ph, word)), word);
}

TEST(PhoneticKeys, DutchOptionalAccents) {
  // A slash lists the accented forms after their base letter, so á belongs to a, and é and è to e.
  auto nl = Written("language 10\nletters a/á b c d e/é/è f g h i j k l m n o p r s t u v w z\nrule d 3\n");
  ASSERT_TRUE(nl && nl->handle);
  const phonhandle* ph = nl->handle;
  ASSERT_EQ(ph->compare, phdut);
  // The query's é may be left out of the stored word: caf\x82 finds cafe; the reverse does not hold.
  EXPECT_EQ(phdut(U(Key(ph, "caf\x82").c_str()), 1, U(Key(ph, "cafe").c_str()), ph), 0);
  // The direction is the opposite of the French one: there a plain query letter finds a stored
  // accent, here an accented query letter finds a stored plain one.
  EXPECT_NE(phdut(U(Key(ph, "cafe").c_str()), 1, U(Key(ph, "caf\x82").c_str()), ph), 0);
}

TEST(AlphabetWriter, PinnedLetterCodes) {
  // The Spanish hooks know a as 10, á as 11, e as 15, é as 16.
  auto es = Written("language 4\nletters ' - a/á b c d e/é f\npin a 10\npin e 15\n");
  ASSERT_TRUE(es && es->handle);
  u8 key[kPhonKeySize];
  phfull(U("a\xA0"
           "e\x82"),
         key, 0, es->handle);
  // The first two bytes are the bin. The units are 10, 11, 15 and 16, so each accented form
  // directly follows its pinned base letter.
  EXPECT_EQ(std::string(reinterpret_cast<char*>(key + 2)), "\x0A\x0B\x0F\x10");
  std::vector<std::uint8_t> bytes;
  std::string error;
  // The pin asks for 9, below the 10 that a has above. The message must start with the source name
  // and the line of the pin, the third.
  EXPECT_FALSE(polydict::BuildAlphabet("language 4\nletters a b c d\npin c 9\n", "x.txt", &bytes, &error));
  EXPECT_EQ(error.rfind("x.txt:3:", 0), 0u) << error;
}

TEST(AlphabetWriter, RefusesRulesThatWouldLoseLetters) {
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(polydict::BuildAlphabet("language 1\nletters a b c\nrule ab 3\n", "x.txt", &bytes, &error));
  // rfind with position 0 looks at the start of the string alone, so this checks that the message
  // begins with the source name and line.
  EXPECT_EQ(error.rfind("x.txt:3:", 0), 0u) << error;
  EXPECT_FALSE(polydict::BuildAlphabet("language 1\nletters a b\nrule a$ 3 4\n", "x.txt", &bytes, &error));
  // Two letters get two numbers here, so the count is not the ground for refusal. The message
  // names compounds, whose parts must keep their codes as prefixes of the whole.
  EXPECT_FALSE(polydict::BuildAlphabet("language 2\nletters a b\nrule ab 3 4\n", "x.txt", &bytes, &error));
  EXPECT_NE(error.find("compounds"), std::string::npos);
  EXPECT_FALSE(polydict::BuildAlphabet("language 1\nletters a b\nrule q 3\n", "x.txt", &bytes, &error));
  EXPECT_FALSE(polydict::BuildAlphabet("language 1\nletters a a\n", "x.txt", &bytes, &error));
  EXPECT_EQ(error.rfind("x.txt:2:", 0), 0u) << error;
  EXPECT_FALSE(polydict::BuildAlphabet("letters a\n", "x.txt", &bytes, &error));
}

TEST(PhoneticScoring, LetterSimilarity) {
  EXPECT_EQ(phthetachars(U("abcd"), U("abdc"), 4, 4), 62914u);
  EXPECT_EQ(phthetachars(U("abc"), U("abcd"), 3, 4), 59837u);
  EXPECT_EQ(phthetachars(U("abcd"), U("abcd"), 4, 4), 65535u);
  // An empty word does not score 0: 30 * 65536 / 40 = 49152.
  EXPECT_EQ(phthetachars(U(""), U("abcd"), 0, 4), (30u * 65536) / (10 + 30));
  // Only the first 22 bytes count.
  const std::string a(30, 'a');
  // The words differ at index 25 alone, past the 22 bytes that count, so they score as equal.
  std::string b = a;
  b[25] = 'z';
  EXPECT_EQ(phthetachars(U(a.c_str()), U(b.c_str()), 30, 30), 65535u);
}

TEST(PhoneticScoring, LongWordsDoNotWrap) {
  // Sixty heavy units, one of them changed: nearly equal, far from the wrapped value of 32 bits.
  u8 prefix[512], suffix[512];
  // 7 and 31 are the largest values that a three-bit prefix weight and a five-bit suffix weight
  // can take, which makes the sums as large as an alphabet file allows.
  std::memset(prefix, 7, sizeof prefix);
  std::memset(suffix, 31, sizeof suffix);
  u16 a[64], b[64];
  for (int i = 0; i < 60; ++i) a[i] = b[i] = static_cast<u16>(40 + i);
  // The units run from 40 to 99, so 200 matches none of them. The score must fall below 65535 but
  // stay high, since 59 of the 60 units agree.
  b[30] = 200;
  const u32 score = phtheta(a, b, 60, 60, prefix, suffix);
  EXPECT_GT(score, 50000u);
  EXPECT_LT(score, 65535u);
  EXPECT_EQ(phtheta(a, a, 60, 60, prefix, suffix), 65535u);
}

// What Sink saw, in order of the calls, and the value it is to return.
struct Reports {
  std::vector<std::pair<std::string, u32>> calls;
  u32 answer = 0;
};

// Stores each report as candidate and info, such as "receive/1", with its score. The answer goes
// back to phoncorr as a new threshold, so a test steers later candidates by setting it.
u32 Sink(const char* candidate, u32 info, u32 score, void* arg) {
  auto* r = static_cast<Reports*>(arg);
  r->calls.emplace_back(std::string(candidate) + "/" + std::to_string(info), score);
  return r->answer;
}

TEST(PhoneticScoring, StagesAndSink) {
  auto en = FromData("en");
  ASSERT_TRUE(en && en->handle);
  const phonhandle* ph = en->handle;
  Reports reports;
  auto q = std::make_unique<phonquery>();
  u8 bin[3];
  // The sink and its argument are handed over here and not to phoncorr, so reports must live as
  // long as q is used.
  phoncorrprep(U("receive"), 0, ph, Sink, &reports, q.get(), bin);
  EXPECT_EQ(q->initialthreshold, 0xA400u);
  const std::string key = Key(ph, "receive");
  // The infos end with a 0, so an accepted candidate is reported twice, once with 1 and once with
  // 2.
  const u8 infos[] = {1, 2, 0};
  EXPECT_EQ(phoncorr(U(key.c_str() + 2), infos, q.get()), kPhonAccepted);
  ASSERT_EQ(reports.calls.size(), 2u);
  EXPECT_EQ(reports.calls[0], std::make_pair(std::string("receive/1"), 65535u));
  EXPECT_EQ(reports.calls[1].first, "receive/2");
  // Four units more is eight code bytes: rejected before any similarity.
  EXPECT_EQ(phoncorr(U(Key(ph, "receiveraps").c_str() + 2), infos, q.get()), kPhonRejectLength);
  EXPECT_NE(phoncorr(U(Key(ph, "banana").c_str() + 2), infos, q.get()), kPhonAccepted);
  // A stored byte without a pair in the alphabet is no candidate.
  EXPECT_EQ(phoncorr(U("\x0A\xF0\x0B"), infos, q.get()), kPhonRejectLength);
  // A sink that asks for 65535 stops the reports of a weaker candidate, also of its other infos.
  reports.calls.clear();
  // An exact match scores 65535 and still meets the raised threshold, so both of its infos are
  // reported.
  reports.answer = 65535;
  EXPECT_EQ(phoncorr(U(key.c_str() + 2), infos, q.get()), kPhonAccepted);
  EXPECT_EQ(reports.calls.size(), 2u);
  reports.calls.clear();
  // The same key is accepted further down once the initial threshold is back, so the raised
  // threshold alone rejects it here.
  EXPECT_EQ(phoncorr(U(Key(ph, "recieve").c_str() + 2), infos, q.get()), kPhonRejectScore);
  EXPECT_TRUE(reports.calls.empty());
  // A sink that answers 0 puts the initial threshold back.
  reports.answer = 0;
  // The threshold is still 65535 at this point. The exact match passes it, and the sink's 0 then
  // resets it.
  EXPECT_EQ(phoncorr(U(key.c_str() + 2), infos, q.get()), kPhonAccepted);
  EXPECT_EQ(q->threshold, q->initialthreshold);
  EXPECT_EQ(phoncorr(U(Key(ph, "recieve").c_str() + 2), infos, q.get()), kPhonAccepted);

  // The same phonquery is prepared again for another word. Both the starting threshold and the
  // choice of weight table depend on that word: 0x8000 and table B here.
  phoncorrprep(U("house"), 0, ph, Sink, &reports, q.get(), bin);
  EXPECT_EQ(q->initialthreshold, 0x8000u);
  EXPECT_EQ(q->prefixweights, ph->prefixb);
}

}  // namespace
}  // namespace pl

namespace pl {
namespace {

// Every truncation and every single-byte change of a real alphabet is refused or gives a handle that
// keys words without leaving its tables (the sanitiser build checks the reads).
TEST(PhoneticAlphabet, DamagedFilesAreSafe) {
  std::vector<std::uint8_t> good;
  std::string error;
  ASSERT_TRUE(polydict::BuildAlphabet(AlphabetSource("en"), "en", &good, &error)) << error;
  // The lengths go up in steps of seven from an empty file and stay below the full size, so each
  // one must be refused.
  for (std::size_t n = 0; n < good.size(); n += 7) {
    Alphabet a(Bytes8(good.begin(), good.begin() + static_cast<long>(n)));
    EXPECT_EQ(a.handle, nullptr) << n;
  }
  const char* words[] = {"phone", "knight", "miss", "dog's", ""};
  for (std::size_t at = 0; at < good.size(); ++at) {
    // Adding 1 wraps 0xFF to 0 through the cast. Where the byte already has the value tried, the
    // file stays as it was and loads.
    for (u8 value : {u8{0}, u8{0xFF}, static_cast<u8>(good[at] + 1)}) {
      Bytes8 bad = good;
      bad[at] = value;
      Alphabet a(bad);
      // Both outcomes are allowed: a refusal ends the case, and a handle must stand up to the
      // calls below.
      if (!a.handle) continue;
      for (const char* word : words) {
        u8 key[kPhonKeySize], back[kPhonKeySize], bin[3];
        u8 code[kPhonCodeSize];
        phencode(U(word), code, a.handle);
        // phbin reads the code that phencode has just written, so the two must run in this order.
        // The results are not compared; running through is the check.
        phbin(code, bin, a.handle);
        phfull(U(word), key, 0, a.handle);
        unphfull(key, back, a.handle);
      }
    }
  }
}

}  // namespace
}  // namespace pl

namespace pl {
namespace {

// The key is the only copy of a stored word: every word of the system lists, in its lexicon form,
// comes back from its key unchanged.
TEST(PhoneticKeys, EveryListedWordComesBackFromItsKey) {
  const std::pair<const char*, i32> lists[] = {{"en", PL_LANG_ENGLISH}, {"de", PL_LANG_GERMAN}, {"fr", PL_LANG_FRENCH}};
  // Runs parallel to lists: the same index gives the file, the alphabet and the language.
  const char* files[] = {"/usr/share/dict/american-english", "/usr/share/dict/ngerman", "/usr/share/dict/french"};
  for (int i = 0; i < 3; ++i) {
    std::ifstream words(files[i]);
    // Skipping leaves the whole test, so the lists after a missing one are not tried either.
    if (!words) GTEST_SKIP() << files[i] << " is not installed";
    auto alphabet = FromData(lists[i].first);
    ASSERT_TRUE(alphabet && alphabet->handle);
    u32 checked = 0;
    for (std::string line; std::getline(words, line);) {
      std::vector<u16> units;
      for (std::size_t k = 0; k < line.size();) {
        u32 c = static_cast<u8>(line[k++]);
        // Joins a lead byte and its follower into one unit: C3 A9 gives (3 << 6) | 0x29 = 0xE9, é.
        if (c >= 0xC0 && k < line.size()) c = ((c & 0x1F) << 6) | (static_cast<u8>(line[k++]) & 0x3F);
        units.push_back(static_cast<u16>(c));
      }
      units.push_back(0);
      char text[3 * 128];
      // Words that are too long or that the language's set cannot hold are passed over, since no
      // lexicon form can be made of them.
      if (units.size() > 100 || fm_unicode(text, units.data(), lists[i].second, nullptr) != 0) continue;
      u8 form[PL_LEXFORM_SIZE];
      const u32 flags = doflags(U(text), form, lists[i].second);
      if (!flags) continue;
      u8 key[kPhonKeySize];
      ASSERT_GT(phfull(form, key, 0, alphabet->handle), 0u) << line;
      u8 back[kPhonKeySize];
      unphfull(key, back, alphabet->handle);
      // A special form is kept by its given text after the separator; its first part is only a key.
      const char* expected = reinterpret_cast<char*>(form);
      const char* got = reinterpret_cast<char*>(back);
      if (flags & PL_FORM_SPECIAL) {
        expected = std::strchr(expected, '\x08');
        got = std::strchr(got, '\x08');
        ASSERT_NE(got, nullptr) << line;
      }
      ASSERT_STREQ(got, expected) << line;
      ++checked;
    }
    // Guards against a test that passes because the conditions above skipped nearly every line.
    EXPECT_GT(checked, 100000u) << files[i];
  }
}

}  // namespace
}  // namespace pl
