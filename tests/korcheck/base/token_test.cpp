// The tokeniser: records and their lists, building documents from sentences, strings and files, walking and
// searching them, custom atoms and descriptions.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "base/token/custom_atoms.h"
#include "base/token/doc_content.h"
#include "base/token/token.h"
#include "base/token/token_info.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

// A std::string must not be built from a null pointer, so a missing text becomes "(null)" and
// shows up as a plain mismatch.
std::string Str(const HGByte* s) {
  return s != nullptr ? std::string(HGAsChars(s)) : std::string("(null)");
}
std::string Ks(const HGByte* s) {
  return Str(s);
}

// A document freed at the end of the test.
struct Doc {
  HGTocDoc* doc;
  explicit Doc(HGTocDoc* d) : doc(d) {}
  ~Doc() { HGTocDocFree(&doc); }
  HGTocDoc* operator->() const { return doc; }
  // Lets a Doc be passed straight to the HGTocDoc functions; the destructor still does the
  // freeing, so tests must not free the pointer themselves.
  operator HGTocDoc*() const { return doc; }
};

// Separators are words too, so "가나 다라" yields three texts, the middle one a space.
std::vector<std::string> WordTexts(const HGTocDoc* doc) {
  std::vector<std::string> texts;
  for (const HGTocWrd* w = HGTocDocFirstWord(doc); w != nullptr; w = HGTocDocNextWord(w)) texts.push_back(Str(w->text));
  return texts;
}

std::vector<std::string> AtomTexts(const HGTocDoc* doc) {
  std::vector<std::string> texts;
  for (const HGTocAtm* a = HGTocDocFirstAtom(doc); a != nullptr; a = HGTocDocNextAtom(a)) texts.push_back(Str(a->text));
  return texts;
}

// The process id in the name keeps parallel runs apart. Nothing removes the file by itself, so the
// calling test has to. The bytes are written by length, zero bytes included.
std::filesystem::path TempFile(const std::string& name, const std::string& bytes) {
  const auto path = std::filesystem::temp_directory_path() / ("ktoken_" + std::to_string(::getpid()) + "_" + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Callers hand the paragraph to a document by inserting it and do not free it themselves.
HGTocPar* ParOf(const char* text) {
  return HGTocParFromText(HGAsBytes(text));
}

// Follows the next links and reads the stored numbers, so a wrong link and a missed renumbering
// both show up.
std::vector<int32_t> ParNumbers(const HGTocDoc* doc) {
  std::vector<int32_t> numbers;
  for (const HGTocPar* p = HGTocDocFirstPar(doc); p != nullptr; p = p->next) numbers.push_back(p->number);
  return numbers;
}

}  // namespace

TEST(TokenList, InsertAndRemoveKeepNumbersEqualToPositions) {
  Doc doc(HGTocDocNew());
  for (const char* text : {"a\n", "b\n", "c\n"}) ASSERT_TRUE(HGTocDocInsertPar(doc, ParOf(text), -1));
  // Index 2 puts the paragraph before the second one, giving a, new, b, c, and the ones behind it
  // move up by one number.
  ASSERT_TRUE(HGTocDocInsertPar(doc, ParOf("new\n"), 2));
  EXPECT_EQ(ParNumbers(doc), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(Str(HGTocDocParByIndex(doc, 2)->text), "new\n");
  ASSERT_TRUE(HGTocDocRemovePar(doc, 2));
  EXPECT_EQ(ParNumbers(doc), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(Str(HGTocDocParByIndex(doc, 2)->text), "b\n");

  // Index 0, -1 and above the count append; the count itself goes before the last element.
  for (int32_t index : {0, -1, 99}) {
    ASSERT_TRUE(HGTocDocInsertPar(doc, ParOf("z\n"), index));
    EXPECT_EQ(Str(HGTocDocLastPar(doc)->text), "z\n") << index;
    EXPECT_EQ(HGTocDocLastPar(doc)->number, HGTocDocGetParCount(doc));
    // Removal reads 0, -1 and 99 as the last element too, which brings the list back to a, b, c
    // for the next round.
    ASSERT_TRUE(HGTocDocRemovePar(doc, index));
  }
  // The count is 3 here, so y goes in front of c and the list becomes a, b, y, c.
  ASSERT_TRUE(HGTocDocInsertPar(doc, ParOf("y\n"), 3));
  EXPECT_EQ(Str(HGTocDocLastPar(doc)->prev->text), "y\n");
  EXPECT_EQ(ParNumbers(doc), (std::vector<int32_t>{1, 2, 3, 4}));
  // Removal at the count removes the last element.
  ASSERT_TRUE(HGTocDocRemovePar(doc, 4));
  EXPECT_EQ(Str(HGTocDocLastPar(doc)->text), "y\n");

  Doc empty(HGTocDocNew());
  EXPECT_EQ(HGTocDocRemovePar(empty, 1), 0);
}

TEST(TokenList, LengthsFollowInsertionAndStopAtZero) {
  Doc doc(HGTocDocNew());
  // The document keeps its length as a running value: 10 set by hand plus 8 inserted bytes is 18,
  // and removal takes the 8 off again.
  HGTocDocSetLength(doc, 10);
  ASSERT_TRUE(HGTocDocInsertPar(doc, ParOf("abc def\n"), -1));  // 8 bytes
  EXPECT_EQ(HGTocDocGetLength(doc), 18);
  ASSERT_TRUE(HGTocDocRemovePar(doc, 1));
  EXPECT_EQ(HGTocDocGetLength(doc), 10);
  // A last argument of 0 subtracts. Taking 11 from 10 stops at 0 instead of going negative.
  HGTocDocAddLength(doc, 11, 0);
  EXPECT_EQ(HGTocDocGetLength(doc), 0);
  // The getters accept null and answer with a default: length 0, start -1, word type 1.
  EXPECT_EQ(HGTocDocGetLength(nullptr), 0);
  EXPECT_EQ(HGTocDocGetStart(nullptr), -1);
  EXPECT_EQ(HGTocWrdGetType(nullptr), 1);
  HGTocDocSetStart(doc, -7);
  EXPECT_EQ(HGTocDocGetStart(doc), -1);
}

TEST(TokenRecords, AbsoluteOffsetFlagsAndTags) {
  HGTocPar* par = HGTocParNew();
  HGTocWrd* word = HGTocWrdNew();
  HGTocAtm* atom = HGTocAtmFromText("가나"_ks);
  par->offset = 100;
  word->offset = 4;
  ASSERT_TRUE(HGTocParInsertWord(par, word, -1));
  ASSERT_TRUE(HGTocWrdInsertAtom(word, atom, -1));
  atom->offset = 2;
  // Offsets are relative to the parent, so the absolute one is the sum 100 + 4 + 2.
  EXPECT_EQ(HGTocAtmAbsOffset(atom), 106);
  // An offset of -1 means that the atom has no position, and the absolute offset is then -1 as
  // well, not 100 + 4 - 1 = 103.
  HGTocAtmSetOffset(atom, -1);
  EXPECT_EQ(HGTocAtmAbsOffset(atom), -1);

  EXPECT_EQ(HGTocAtmGetClass(atom), HCCT_HNG);
  HGTocAtmAddFlags(atom, 0x0003);
  // Flags live in the upper 16 bits of the class word and the class in the lower 16, so flags
  // 0x0003 over class 0x000B read as 0x0003000B. Compare with a bare class only while no flags are
  // set.
  EXPECT_EQ(HGTocAtmGetClass(atom), 0x0003000B);
  EXPECT_EQ(HGTocAtmGetFlags(atom), 3);
  EXPECT_TRUE(HGTocAtmHasFlags(atom));
  HGTocAtmSetText(atom, "다"_ks);
  // New text classifies the atom afresh, and the flags set before are gone.
  EXPECT_EQ(HGTocAtmGetClass(atom), HCCT_HNG);
  // A record's text set from itself survives the exchange.
  ASSERT_TRUE(HGTocAtmSetText(atom, atom->text));
  EXPECT_EQ(Str(atom->text), Ks("다"_ks));

  // A tag owns its text but not its payload.
  int payload = 42;
  HGTocSig* sig = HGTocAtmNewSig(atom);
  ASSERT_NE(sig, nullptr);
  EXPECT_EQ(HGTocSigGetKind(sig), 1);
  EXPECT_EQ(HGTocSigGetOwner(sig), atom);
  HGTocSigSetText(sig, HGAsBytes("mark"));
  HGTocSigSetPayload(sig, &payload);
  // The payload is a local variable here, so releasing it along with the tag would be an error.
  EXPECT_TRUE(HGTocAtmFreeSig(atom));
  EXPECT_EQ(payload, 42);
  EXPECT_EQ(HGTocAtmGetSig(atom), nullptr);

  // Re-splitting the word replaces its atoms (the one above among them).
  ASSERT_TRUE(HGTocWrdSetText(word, HGAsBytes("a.b")));
  // The argument is the word's own buffer, which must be read before it is released. The atoms are
  // replaced and not added to, so the count stays 3 and not 6. `atom` must not be used from here
  // on.
  ASSERT_TRUE(HGTocWrdSetText(word, word->text));
  EXPECT_EQ(word->atoms.count, 3);

  // Freeing the paragraph takes the word and its atoms along, so they are not freed one by one.
  // The pointer is set to null, which makes a second call harmless; a null address is refused with
  // 0.
  EXPECT_EQ(HGTocParFree(&par), 1);
  EXPECT_EQ(par, nullptr);
  EXPECT_EQ(HGTocParFree(&par), 1);  // already null
  EXPECT_EQ(HGTocParFree(nullptr), 0);
}

TEST(Tokenise, SentenceEnd) {
  struct Case {
    const HGByte* text;
    int32_t length;
  } cases[] = {
      {"가나. 다라."_ks, 5},  // the first full stop after Hangul
      {"가나.다"_ks, 7},      // Hangul follows: no end
      {"abc. 가나."_ks, 10},  // before any Hangul a full stop does not count
      {"가나?!"_ks, 5},      {"가나\n다"_ks, 5}, {"가나"_ks, 4}, {"값은 3.5이다"_ks, 12},  // a full stop between digits
  };
  // Lengths are in bytes and include the mark that ends the sentence: 가나 is 4 bytes, the full stop
  // makes 5. With ?! the end comes after the first mark, and a line feed counts like a mark. Where
  // no end is found, as in 값은 3.5이다, the whole text counts: 4 + 1 + 3 + 4 = 12.
  for (const auto& c : cases) {
    // Starting from -1 shows whether the call wrote a length at all.
    int32_t length = -1;
    EXPECT_TRUE(HGTocSenFindEnd(c.text, &length, HGCD_KS, 1));
    EXPECT_EQ(length, c.length) << Ks(c.text);
  }
  int32_t length = -1;
  EXPECT_FALSE(HGTocSenFindEnd(HGAsBytes(""), &length, HGCD_KS, 1));
  EXPECT_FALSE(HGTocSenFindEnd(nullptr, &length, HGCD_KS, 1));
}

TEST(Tokenise, SentenceDocument) {
  // The sentence ends at the full stop, so the CR LF and 마바 stay out of the document.
  Doc doc(HGTocDocFromSentence("가나 다라.\r\n마바"_ks, 0, HGCD_KS));
  ASSERT_NE(doc.doc, nullptr);
  EXPECT_EQ(HGTocDocGetParCount(doc), 1);
  EXPECT_EQ(WordTexts(doc), (std::vector<std::string>{Ks("가나"_ks), " ", Ks("다라."_ks)}));
  // The document takes the sentence itself as its name.
  EXPECT_EQ(Str(doc->name), Ks("가나 다라."_ks));
  const HGTocWrd* last = HGTocDocLastWord(doc);
  ASSERT_EQ(last->atoms.count, 2);
  EXPECT_EQ(last->atoms.first->classWord, HCCT_HNG);
  EXPECT_EQ(last->atoms.last->classWord, HCCT_PRD);
  EXPECT_EQ(HGTocDocFirstPar(doc)->offset, 0);

  Doc lf(HGTocDocFromSentence("가나 다라\n마바"_ks, 0, HGCD_KS));
  ASSERT_NE(lf.doc, nullptr);
  // Here the line feed is what ends the sentence. It stays in the paragraph text and forms a last
  // word of its own.
  EXPECT_EQ(Str(HGTocDocFirstPar(lf)->text), Ks("가나 다라\n"_ks));
  EXPECT_EQ(HGTocDocLastWord(lf)->type, kTocWordBreak);

  EXPECT_EQ(HGTocDocFromSentence(HGAsBytes(""), 0, HGCD_KS), nullptr);
  EXPECT_EQ(HGTocDocFromSentence(nullptr, 0, HGCD_KS), nullptr);
}

// The sentence the spelling checker builds for a word with a Hanja gloss, a number with a unit, a past form.
TEST(Tokenise, MixedSentenceAtStartOffset) {
  Doc doc(HGTocDocFromSentence("사과(沙果)를 3.5㎞ 샀다. 또"_ks, 100, HGCD_KS));
  ASSERT_NE(doc.doc, nullptr);
  // The bytes are 12 for 사과(沙果)를, 1 for the space, 5 for 3.5㎞, 1 for the space and 5 for 샀다 with
  // its full stop. The start offset 100 is not part of the length, and 또 belongs to the next
  // sentence.
  EXPECT_EQ(HGTocDocGetLength(doc), 24);
  EXPECT_EQ(HGTocDocGetWordCount(doc), 5);
  // The first word splits into five atoms (사과, the bracket, 沙果, the bracket, 를), the third into
  // four (3, the point, 5, ㎞), the last into two, and each of the two spaces is one: 5 + 4 + 2 + 2
  // = 13.
  EXPECT_EQ(HGTocDocGetAtomCount(doc), 13);
  const HGTocAtm* object = HGTocDocFindAtomText(doc, nullptr, nullptr, "를"_ks);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(HGTocAtmAbsOffset(object), 110);
  // Going back from 를 skips the gloss with both brackets, which yields the word that the particle
  // really follows.
  EXPECT_EQ(Str(HGTocWrdAtomBeforeParen(object->word, object)->text), Ks("사과"_ks));
  const HGTocAtm* km = HGTocDocFindAtomText(doc, nullptr, nullptr, "㎞"_ks);
  ASSERT_NE(km, nullptr);
  EXPECT_EQ(HGTocAtmAbsOffset(km), 116);
  EXPECT_EQ(km->classWord, HCCT_UMKM);
  // The word behind the first space is 3.5㎞, which is not Hangul, so the search gives up there and
  // does not go on to 샀다.
  EXPECT_EQ(HGTocWrdNextHangulWord(HGTocDocWordByIndex(doc, 1)), nullptr);
  EXPECT_EQ(HGTocWrdNextHangulWord(HGTocDocWordByIndex(doc, 3)), HGTocDocWordByIndex(doc, 5));
  EXPECT_EQ(HGTocDocAtomAt(doc, 111), object);
  // Offsets inside a document that starts at 100 are not "past the end".
  EXPECT_EQ(Str(HGTocDocAtomAt(doc, 101)->text), Ks("사과"_ks));
  EXPECT_EQ(Str(HGTocDocAtomAt(doc, 500)->text), ".");
}

TEST(Tokenise, StringDocumentAndWordTypes) {
  Doc doc(HGTocDocFromString(HGAsBytes("ab\ncd"), 10));
  ASSERT_NE(doc.doc, nullptr);
  ASSERT_EQ(HGTocDocGetParCount(doc), 2);
  EXPECT_EQ(HGTocDocFirstPar(doc)->offset, 10);
  // The first paragraph is "ab" with its line feed, 3 bytes, so the second begins at 10 + 3. The
  // last one has no line end and therefore a single word.
  EXPECT_EQ(HGTocDocLastPar(doc)->offset, 13);
  EXPECT_EQ(HGTocDocLastPar(doc)->words.count, 1);
  EXPECT_EQ(HGTocDocGetLength(doc), 5);

  struct Case {
    const char* text;
    int32_t type;
    int32_t atoms;
  } cases[] = {{"   ", kTocWordBreak, 1}, {"\r\r", kTocWordText, 2}, {"a,,b", kTocWordText, 4}};
  // A run of spaces is one atom, while carriage returns and commas get one atom apiece. Two
  // carriage returns without a line feed make a text word, not a break.
  for (const auto& c : cases) {
    HGTocWrd* word = HGTocWrdFromText(HGAsBytes(c.text));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->type, c.type) << c.text;
    EXPECT_EQ(word->atoms.count, c.atoms) << c.text;
    HGTocWrdFree(&word);
  }

  // A paragraph is split only up to its first line end.
  HGTocPar* par = HGTocParNew();
  // The split covers a, the space, b and the line feed: four words and 4 bytes. The rest, "c d",
  // is left out.
  ASSERT_TRUE(HGTocParSetText(par, HGAsBytes("a b\nc d")));
  EXPECT_EQ(par->words.count, 4);
  EXPECT_EQ(par->length, 4);
  HGTocParFree(&par);

  EXPECT_EQ(HGTocDocFromString(HGAsBytes(""), 0), nullptr);
  EXPECT_EQ(HGTocWrdFromText(nullptr), nullptr);
}

TEST(Tokenise, FileDocumentMatchesFileAndSavesBack) {
  std::string text;
  // A line has 4 + 1 + 4 + 2 = 11 bytes and four words, the CR LF pair being one of them. The file
  // is therefore larger than one 32767-byte fill, and 32767 is no multiple of 11, so the first
  // fill ends inside a line.
  for (int i = 0; i < 10000; ++i) text += Ks("가나 다라\r\n"_ks);
  const auto path = TempFile("lines.txt", text);
  Doc doc(HGTocDocFromFile(HGAsBytes(path.c_str())));
  ASSERT_NE(doc.doc, nullptr);
  EXPECT_EQ(HGTocDocGetParCount(doc), 10000);
  EXPECT_EQ(HGTocDocGetWordCount(doc), 40000);
  EXPECT_EQ(HGTocDocGetLength(doc), 110000);
  int32_t k = 0;
  for (const HGTocPar* p = HGTocDocFirstPar(doc); p != nullptr; p = p->next, ++k) {
    ASSERT_EQ(p->offset, 11 * k);
    ASSERT_EQ(p->number, k + 1);
  }
  // Saved to another file and back over its own, the bytes stay the same.
  const auto copy = std::filesystem::path(path.string() + ".copy");
  ASSERT_TRUE(HGTocDocSave(doc, HGAsBytes(copy.c_str())));
  EXPECT_EQ(ReadFile(copy), text);
  // With the original gone, the save with a null name has to create it again under the name the
  // document was loaded from; a save that did nothing would be noticed.
  std::filesystem::remove(path);
  ASSERT_TRUE(HGTocDocSave(doc, nullptr));
  EXPECT_EQ(ReadFile(path), text);
  std::filesystem::remove(path);
  std::filesystem::remove(copy);
}

TEST(Tokenise, FilePiecesNeverSplitACharacterOrACrLf) {
  // The CR of the long line is the last byte of the first 32767-byte fill.
  const auto crlf = TempFile("crlf.txt", "x\n" + std::string(32764, 'a') + "\r\nb");
  Doc lines(HGTocDocFromFile(HGAsBytes(crlf.c_str())));
  ASSERT_NE(lines.doc, nullptr);
  EXPECT_EQ(HGTocDocGetParCount(lines), 3);
  EXPECT_EQ(HGTocDocGetLength(lines), 32769);

  // 40000 bytes of 가 without a line end: the first fill ends in a lead byte.
  std::string syllables;
  for (int i = 0; i < 20000; ++i) syllables += Ks("가"_ks);
  const auto hangul = TempFile("hangul.txt", syllables);
  Doc doc(HGTocDocFromFile(HGAsBytes(hangul.c_str())));
  ASSERT_NE(doc.doc, nullptr);
  int32_t chars = 0;
  for (const HGTocAtm* a = HGTocDocFirstAtom(doc); a != nullptr; a = HGTocDocNextAtom(a)) {
    // A syllable cut in half between two fills would give an atom of another class, and the sum of
    // the character counts below would miss 20000.
    ASSERT_EQ(a->classWord, HCCT_HNG);
    chars += a->charCount;
  }
  EXPECT_EQ(chars, 20000);
  std::filesystem::remove(crlf);
  std::filesystem::remove(hangul);
}

TEST(Tokenise, FileWithAZeroByteKeepsTheTextBehindIt) {
  // The length 6 is given explicitly because a string built from the bare literal would stop at
  // the zero byte.
  const auto path = TempFile("zero.txt", std::string("ab\0cd\n", 6));
  Doc doc(HGTocDocFromFile(HGAsBytes(path.c_str())));
  ASSERT_NE(doc.doc, nullptr);
  ASSERT_EQ(HGTocDocGetParCount(doc), 2);
  // The zero byte ends the first paragraph as a line end would, but it is not part of the text.
  EXPECT_EQ(Str(HGTocDocFirstPar(doc)->text), "ab");
  EXPECT_EQ(Str(HGTocDocLastPar(doc)->text), "cd\n");
  std::filesystem::remove(path);
  EXPECT_EQ(HGTocDocFromFile(HGAsBytes(path.c_str())), nullptr);
}

TEST(TokenWalk, AtomByOffsetAndIndex) {
  Doc doc(HGTocDocFromString(HGAsBytes("abc,d"), 0));  // atoms abc (0-2), "," (3), d (4)
  ASSERT_NE(doc.doc, nullptr);
  struct Case {
    int32_t offset;
    const char* atom;
  } cases[] = {{3, "abc"}, {4, ","}, {5, "d"}, {100, "d"}, {-5, "abc"}, {0, "abc"}};
  // An offset selects the atom that ends there or contains the byte before it: 3 is the end of abc
  // and still gives abc, 4 gives the comma. Offsets outside the text give the first or the last
  // atom.
  for (const auto& c : cases) EXPECT_EQ(Str(HGTocDocAtomAt(doc, c.offset)->text), c.atom) << c.offset;
  // Indexes count from 1. Zero finds nothing, while an index above the count gives the last atom.
  EXPECT_EQ(HGTocDocAtomByIndex(doc, 0), nullptr);
  EXPECT_EQ(Str(HGTocDocAtomByIndex(doc, 2)->text), ",");
  EXPECT_EQ(Str(HGTocDocAtomByIndex(doc, 3)->text), "d");
  EXPECT_EQ(Str(HGTocDocAtomByIndex(doc, 30)->text), "d");
  // Unlike the atom lookup, those for words and paragraphs answer null for an offset past the end.
  EXPECT_EQ(HGTocDocWordAt(doc, 9), nullptr);
  EXPECT_EQ(HGTocDocParAt(doc, 9), nullptr);

  Doc two(HGTocDocFromString(HGAsBytes("ab cd\nef g"), 0));
  ASSERT_NE(two.doc, nullptr);
  // Indexes run on across paragraphs: ab, space, cd, line feed, and then ef as the fifth.
  EXPECT_EQ(Str(HGTocDocAtomByIndex(two, 5)->text), "ef");
  EXPECT_EQ(Str(HGTocDocWordByIndex(two, 6)->text), " ");
  EXPECT_EQ(Str(HGTocDocWordAt(two, 7)->text), "ef");
}

TEST(TokenWalk, SteppingCrossesWordsAndParagraphs) {
  Doc doc(HGTocDocFromString("가나 다라\n마바"_ks, 0));
  ASSERT_NE(doc.doc, nullptr);
  const std::vector<std::string> atoms{Ks("가나"_ks), " ", Ks("다라"_ks), "\n", Ks("마바"_ks)};
  EXPECT_EQ(AtomTexts(doc), atoms);
  std::vector<std::string> backwards;
  for (const HGTocAtm* a = HGTocDocLastAtom(doc); a != nullptr; a = HGTocDocPrevAtom(a))
    backwards.push_back(Str(a->text));
  // The backward links are separate from the forward ones, so the walk from the end must give the
  // same atoms in reverse.
  EXPECT_EQ(backwards, std::vector<std::string>(atoms.rbegin(), atoms.rend()));

  const HGTocAtm* lineEnd = HGTocParLastAtom(HGTocDocFirstPar(doc));
  // The document step goes on into the next paragraph, and the paragraph step ends with its own.
  EXPECT_EQ(HGTocDocNextAtom(lineEnd), HGTocDocLastAtom(doc));
  EXPECT_EQ(HGTocParNextAtom(lineEnd), nullptr);
  EXPECT_EQ(HGTocDocNextAtom(HGTocDocLastAtom(doc)), nullptr);

  const HGTocAtm* first = HGTocDocFirstAtom(doc);
  // Line ends count as separators as well as spaces, so the step after 다라 passes the line feed and
  // reaches 마바.
  const HGTocAtm* third = HGTocDocNextNonSepAtom(first, nullptr);
  EXPECT_EQ(Str(third->text), Ks("다라"_ks));
  EXPECT_EQ(Str(HGTocDocNextNonSepAtom(third, nullptr)->text), Ks("마바"_ks));
  EXPECT_EQ(HGTocDocNextNonSepAtom(third, lineEnd), nullptr);  // the limit comes first
  // A start that is also the limit ends the search at once.
  EXPECT_EQ(HGTocDocNextNonSepAtom(first, first), nullptr);
  EXPECT_EQ(HGTocDocPrevNonSepAtom(third, nullptr), first);
}

TEST(TokenWalk, SpansSearchesAndWordQuestions) {
  Doc doc(HGTocDocFromString("가나 다라. 가나 다라"_ks, 0));
  ASSERT_NE(doc.doc, nullptr);
  const HGTocAtm* first = HGTocDocFirstAtom(doc);
  const HGTocAtm* third = HGTocDocAtomByIndex(doc, 3);
  // Mode 1 counts the separators in between, 4 + 1 + 4 = 9, and mode 2 leaves them out, 4 + 4 = 8.
  // Both end atoms are included.
  EXPECT_EQ(HGTocDocSpanLength(first, third, 1), 9);
  EXPECT_EQ(HGTocDocSpanLength(first, third, 2), 8);
  EXPECT_EQ(HGTocDocSpanLength(third, third, 2), 4);
  HGByte* text = nullptr;
  ASSERT_TRUE(HGTocDocSpanText(first, third, &text, 2));
  EXPECT_EQ(Str(text), Ks("가나다라"_ks));
  // The same pointer goes into both calls, and the test frees it once, after the second.
  ASSERT_TRUE(HGTocDocSpanText(first, third, &text, 1));
  EXPECT_EQ(Str(text), Ks("가나 다라"_ks));
  HGMemFree(text);

  // A search whose from lies after its to runs on to the end.
  const HGTocAtm* second = HGTocDocFindAtomText(doc, HGTocDocNextAtom(first), first, "가나"_ks);
  ASSERT_NE(second, nullptr);
  // The second 가나 starts behind 가나, a space, 다라, the full stop and another space: 4 + 1 + 4 + 1 +
  // 1 = 11.
  EXPECT_EQ(HGTocAtmAbsOffset(second), 11);
  EXPECT_EQ(HGTocDocFindAtomText(doc, HGTocDocNextAtom(second), nullptr, "가나"_ks), nullptr);
  // The word-level form refuses a from outside its word.
  EXPECT_EQ(HGTocWrdFindAtomText(second->word, first, nullptr, "가나"_ks), nullptr);

  // Atom patterns follow their own word: 다라 then the full stop occurs once.
  EXPECT_EQ(HGTocDocFindAtomSeq(doc, first, HGTocDocLastAtom(doc), third, 2), third);
  EXPECT_EQ(HGTocDocFindAtomSeq(doc, HGTocDocNextAtom(third), HGTocDocLastAtom(doc), third, 2), nullptr);
  // Word patterns follow their paragraph: 가나 SP occurs again at word 5.
  const HGTocWrd* firstWord = HGTocDocFirstWord(doc);
  EXPECT_EQ(HGTocDocFindWordSeq(doc, HGTocDocNextWord(firstWord), HGTocDocLastWord(doc), firstWord, 2), second->word);
  // Four words would be 가나, space, 다라 with its full stop, space. From word 5 on only three are
  // left, and the last lacks the full stop.
  EXPECT_EQ(HGTocDocFindWordSeq(doc, HGTocDocNextWord(firstWord), HGTocDocLastWord(doc), firstWord, 4), nullptr);

  // Null for both limits searches the whole document.
  EXPECT_EQ(HGTocDocFindAtomKind(doc, nullptr, nullptr, HCCT_PRD), HGTocDocAtomByIndex(doc, 4));
  // Both Hangul atoms have the class asked for. The space between them is passed over when the
  // last argument is 0 and breaks the match when it is 1.
  EXPECT_EQ(HGTocDocSpanIsClass(first, first, third, 0), 1);
  EXPECT_EQ(HGTocDocSpanIsClass(first, first, third, 1), 0);
  EXPECT_EQ(HGTocWrdCountAtomsOfClass(HGTocDocWordByIndex(doc, 3), HCCT_PRD), 1);
  // Word 3 has a single Hangul atom, and asking for number 1 finds nothing: this lookup counts
  // from 0, unlike the ones by index.
  EXPECT_EQ(HGTocWrdNthAtomOfClass(HGTocDocWordByIndex(doc, 3), HCCT_HNG, 1), nullptr);

  struct Case {
    const HGByte* text;
    bool found;
  } cases[] = {{"가나 다라."_ks, true}, {"가나  다라."_ks, false}, {"가나 다라abc"_ks, false}, {"가나 다라"_ks, true}};
  for (const auto& c : cases) {
    // The next word is found across one single space, with or without a full stop behind it. A
    // second space or Latin letters attached to the Hangul rule it out.
    Doc d(HGTocDocFromString(c.text, 0));
    const HGTocWrd* found = HGTocWrdNextHangulWord(HGTocDocFirstWord(d));
    EXPECT_EQ(found != nullptr, c.found) << Ks(c.text);
    if (found != nullptr) {
      EXPECT_EQ(found, HGTocDocWordByIndex(d, 3));
    }
  }
}

TEST(CustomAtoms, AddFindAndStayOutOfTheText) {
  Doc doc(HGTocDocFromString(HGAsBytes("A.B"), 0));
  ASSERT_NE(doc.doc, nullptr);
  // The flags 0x10 end up in the upper half of the class word, as with ordinary atoms.
  ASSERT_TRUE(HGTocCusAdd(doc, HGAsBytes("A.B"), 0x10));
  EXPECT_EQ(HGTocCusGetCount(doc), 1);
  HGTocAtm* custom = HGTocCusFirst(doc);
  EXPECT_EQ(custom->number, 1);
  EXPECT_EQ(custom->classWord, (0x10 << 16) | HCCT_HYB);
  // A text already in the list is refused, and so is plain Hangul.
  EXPECT_FALSE(HGTocCusAdd(doc, HGAsBytes("A.B"), 0));
  EXPECT_FALSE(HGTocCusAdd(doc, "가나"_ks, 0));
  EXPECT_TRUE(HGTocCusFind(doc, HGAsBytes("A.B")));
  ASSERT_TRUE(HGTocCusAdd(doc, HGAsBytes("x-y"), 0));
  // An index above the count gives the last entry, here the second.
  EXPECT_EQ(HGTocCusAt(doc, 9)->number, 2);

  // A custom atom has no word and no paragraph; it knows its document.
  EXPECT_EQ(HGTocAtmGetWord(custom), nullptr);
  EXPECT_EQ(HGTocAtmGetPar(custom), nullptr);
  EXPECT_EQ(HGTocAtmGetDoc(custom), doc.doc);
  // The custom list is apart from the text, so stepping on from its last atom does not lead into
  // the document.
  EXPECT_EQ(HGTocDocNextAtom(HGTocCusLast(doc)), nullptr);
  HGByte buffer[128];
  ASSERT_TRUE(HGTocInfAtom(custom, buffer, 0));
  // The brackets hold atom, word and paragraph number, with 0 for the parents it lacks. Both
  // offsets are -1 for the same reason, and <3-3> gives bytes and characters.
  EXPECT_EQ(Str(buffer), "[1/0/0] A.B (-1/-1)<3-3>[HCCT_HYB]");
  EXPECT_EQ(AtomTexts(doc), (std::vector<std::string>{"A", ".", "B"}));
  // Removing the first entry renumbers the rest, so x-y moves from 2 to 1.
  ASSERT_TRUE(HGTocCusRemove(doc, 1));
  EXPECT_EQ(HGTocCusFirst(doc)->number, 1);
}

TEST(TokenInfo, Descriptions) {
  Doc doc(HGTocDocFromString("가나 다라\n"_ks, 0));
  ASSERT_NE(doc.doc, nullptr);
  HGByte buffer[256];
  const HGTocWrd* space = HGTocDocWordByIndex(doc, 2);
  ASSERT_TRUE(HGTocInfWord(space, buffer, 1));
  // Mode 1 gives the bare name, mode 0 adds the numbers, class, offsets and length.
  EXPECT_EQ(Str(buffer), "WBrk");
  ASSERT_TRUE(HGTocInfWord(space, buffer, 0));
  EXPECT_EQ(Str(buffer), "[2/1] WBrk[HCCT_SPC](4/4)<1>");
  ASSERT_TRUE(HGTocInfPar(HGTocDocFirstPar(doc), buffer, 0));
  // The range ends behind the last byte: 4 + 1 + 4 + 1 = 10 with the line feed.
  EXPECT_EQ(Str(buffer), Ks("[1] 가나 ~ 다라 (0-10)"_ks));
  ASSERT_TRUE(HGTocInfAtom(HGTocDocFirstAtom(doc), buffer, 0));
  // Two syllables are 4 bytes but 2 characters, hence <4-2>.
  EXPECT_EQ(Str(buffer), Ks("[1/1/1] 가나 (0/0)<4-2>[HCCT_HNG]"_ks));
  ASSERT_TRUE(HGTocInfWord(HGTocDocFirstWord(doc), buffer, 0));
  EXPECT_EQ(Str(buffer), Ks("[1/1] 가나 (0/0)<4>"_ks));

  // The ellipsis has a class without a name.
  Doc dots(HGTocDocFromString("가…"_ks, 0));
  ASSERT_NE(dots.doc, nullptr);
  ASSERT_TRUE(HGTocInfAtom(HGTocDocLastAtom(dots), buffer, 0));
  EXPECT_EQ(Str(buffer), Ks("[2/1/1] … (2/2)<2-1>[??]"_ks));
}

// Hostile text: random bytes from lead bytes, trail bytes, ASCII, separators and line ends. Whatever the text,
// the tree must cover it exactly: pieces join to their parent's text, offsets and numbers follow positions,
// and every atom is found again at its own offset.
TEST(Tokenise, RandomTextIsCoveredExactly) {
  // Zero must stay out of this set: c_str() is read up to the first zero, and the joined text
  // could then not equal `text`.
  const HGByte alphabet[] = {'a',  'Z',  '1',  '.',  ',',  '(',  ')',  ' ',  ' ',  '\t', '\r', '\n', 0x1A,
                             0x7F, 0xB0, 0xA1, 0xC8, 0xFE, 0x81, 0x41, 0xA4, 0xA1, 0xCA, 0x80, 0xFF};
  // The fixed seed gives the same texts in every run, so the round number in a failure is enough
  // to find the text again.
  std::mt19937 random(7);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    // From 1 to 80 bytes; an empty text would give no document.
    const int n = 1 + static_cast<int>(random() % 80);
    for (int i = 0; i < n; ++i) text += static_cast<char>(alphabet[random() % sizeof alphabet]);
    Doc doc(HGTocDocFromString(HGAsBytes(text.c_str()), 5));
    ASSERT_NE(doc.doc, nullptr) << round;
    std::string joined;
    int32_t parNumber = 0;
    for (const HGTocPar* p = HGTocDocFirstPar(doc); p != nullptr; p = p->next) {
      ASSERT_EQ(p->number, ++parNumber);
      // Paragraph offsets include the start of 5, while word offsets begin again at 0 in each
      // paragraph and atom offsets in each word.
      ASSERT_EQ(p->offset, 5 + static_cast<int32_t>(joined.size()));
      std::string words;
      int32_t wordNumber = 0;
      for (const HGTocWrd* w = p->words.first; w != nullptr; w = w->next) {
        ASSERT_EQ(w->number, ++wordNumber);
        ASSERT_EQ(w->offset, static_cast<int32_t>(words.size()));
        std::string atoms;
        for (const HGTocAtm* a = w->atoms.first; a != nullptr; a = a->next) {
          ASSERT_EQ(a->offset, static_cast<int32_t>(atoms.size()));
          ASSERT_GT(a->length, 0);
          ASSERT_NE(a->classWord, 0);
          atoms += Str(a->text);
          // The lookup picks the atom that ends at the offset, so the end is asked for and not the
          // start: an atom of 3 bytes at 5 is found at 8. Asking for 5 could give the atom before
          // it.
          ASSERT_EQ(HGTocDocAtomAt(doc, HGTocAtmAbsOffset(a) + a->length), a) << round;
        }
        ASSERT_EQ(atoms, Str(w->text));
        words += atoms;
      }
      // The stored length must agree with the joined pieces as well as the text does, since later
      // offsets build on it.
      ASSERT_EQ(static_cast<int32_t>(words.size()), p->length);
      ASSERT_EQ(words, Str(p->text));
      joined += words;
    }
    ASSERT_EQ(joined, text) << round;
    ASSERT_EQ(HGTocDocGetLength(doc), static_cast<int32_t>(text.size()));
  }
}
