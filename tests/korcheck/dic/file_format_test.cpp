// Each file format once, written out byte by byte here rather than by the writer, so that reader and writer
// cannot share a mistake.
#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "base/support/memory.h"
#include "dic/dictionary.h"
#include "dic/features.h"
#include "dic/substitution.h"
#include "dic_fixture.h"

namespace {

using namespace dictest;

// Files are assembled as byte vectors: Header makes the 1252-byte header, a record follows, and
// AppendIndex adds the offset index and points the header at it. PlainSchool and CompactSchool
// store the same word in the two formats, so one set of expectations serves both. The other tests
// change single fields of such a file and check where the fault shows: some make the open fail,
// others appear when a record is first read. Numbers wider than a byte are stored high byte first.
const std::string kMorphText = Ks("이것은 형태사전을 식별하기 위한 값입니다.\n"_ks);
const std::string kSubstText = Ks("이것은 형태소 치환 사전을 식별하기 위한 값입니다.\n"_ks);

// A header with the given fields, every other byte as a new dictionary has it or zero.
std::vector<unsigned char> Header(const std::string& check, int count, int format = 0, int tableOffset = -1,
                                  int syllables = 0, int patterns = 0) {
  std::vector<unsigned char> h(1252, 0);
  PutU32(h, 0, 1252);
  // The machine letter; the open compares it and refuses, for example, a D.
  h[4] = 'S';
  PutU32(h, 684, 0xFFFFFFFF);
  PutU32(h, 688, 0);
  PutU32(h, 700, count);
  // The text goes in without a terminator, as the header is zero already. Its closing line feed
  // counts: the open checks it too.
  std::memcpy(&h[912], check.data(), check.size());
  // Format, table offset and table sizes are written for morpheme dictionaries alone. In a
  // substitution dictionary these bytes stay zero.
  if (check == kMorphText) {
    PutU32(h, 1008, format);
    // The default of -1 becomes FF FF FF FF, the value for a plain file, which has no decoding
    // tables.
    PutU32(h, 1012, tableOffset);
    PutU32(h, 1016, syllables);
    PutU32(h, 1020, patterns);
  }
  return h;
}

// Appends the offset index (one block) and points the header at it.
void AppendIndex(std::vector<unsigned char>& file, const std::vector<uint32_t>& offsets) {
  // Has to come before the resize, while the file size is still the place where the index will
  // start.
  PutU32(file, 692, static_cast<uint32_t>(file.size()));
  // One block is a 4-byte block count and kDicBlockEntries offsets of 4 bytes. Slots without a
  // record keep FF FF FF FF.
  file.resize(file.size() + 4 + 4 * kDicBlockEntries, 0xFF);
  PutU32(file, file.size() - 4 * kDicBlockEntries - 4, 1);
  for (size_t i = 0; i < offsets.size(); ++i) PutU32(file, file.size() - 4 * kDicBlockEntries + 4 * i, offsets[i]);
}

std::vector<unsigned char> PlainSchool() {
  std::vector<unsigned char> file = Header(kMorphText, 1);
  // The string length 5, eight zero bytes, 학 (94 A3 C2) and 교 (82 B3), then the feature bytes:
  // 0x69, the tag i, is byte 0 and 0x41 is byte 8.
  const unsigned char record[] = {0x00, 0x00, 0x00, 0x05, 0,    0,    0,    0,    0,    0,    0,    0,    0x94,
                                  0xA3, 0xC2, 0x82, 0xB3, 0x69, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x41};
  file.insert(file.end(), std::begin(record), std::end(record));
  // Feature bytes 9 to 35. The record is then 12 + 5 + 36 = 53 bytes, and the index begins at
  // 1305.
  file.insert(file.end(), 27, 0);
  AppendIndex(file, {1252});
  return file;
}

std::vector<unsigned char> CompactSchool(std::vector<unsigned char> record) {
  // Format 2, tables straight after the header, two syllables and one pattern.
  std::vector<unsigned char> file = Header(kMorphText, 1, 2, 1252, 2, 1);
  // Syllable entries are five bytes wide, padded with zeros: 학, then 교.
  const unsigned char tables[] = {0x94, 0xA3, 0xC2, 0, 0, 0x82, 0xB3, 0, 0, 0};
  file.insert(file.end(), std::begin(tables), std::end(tables));
  std::vector<unsigned char> pattern(19, 0);
  pattern[0] = 0x41;
  file.insert(file.end(), pattern.begin(), pattern.end());
  // Two syllables of 5 bytes and a pattern of 19 put the record at 1252 + 29 = 1281. The offset is
  // taken before the record is appended.
  const uint32_t at = static_cast<uint32_t>(file.size());
  file.insert(file.end(), record.begin(), record.end());
  AppendIndex(file, {at});
  return file;
}

void ExpectSchool(HGDic* dic) {
  // A fatal failure leaves this helper but not the test that called it, which goes on to its
  // HGDicFree.
  ASSERT_NE(dic, nullptr);
  HGMorphRec* rec = HGDicFind(dic, "학교"_jaso);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(HGMrecGetId(rec), 0);
  EXPECT_EQ(HGMrecGetPos(rec), kPosNoun);
  EXPECT_EQ(HGMrecGetFinalClass(rec), kFinalVowel);
  // Expected of both formats, although the compact bytes written here contain no 0x69.
  EXPECT_EQ(HGMrecGetTag(rec), 'i');
  EXPECT_EQ(HGDicFind(dic, "학"_jaso), nullptr);
}

TEST(FileFormat, PlainRecordByHand) {
  TempDir dir;
  HGDic* dic = HGDicOpen(P(dir.Write("plain.dic", PlainSchool())));
  ExpectSchool(dic);
  HGDicFree(&dic);
}

TEST(FileFormat, CompactRecordByHand) {
  TempDir dir;
  // Head 0x46: six bytes follow, and the 0x40 bit means a 2-byte id. They are id 0, pattern 1 and
  // the codes 0x81 and 0x82 for syllables 1 and 2.
  HGDic* dic = HGDicOpen(P(dir.Write("compact.dic", CompactSchool({0x46, 0x00, 0x00, 0x00, 0x01, 0x81, 0x82}))));
  ExpectSchool(dic);
  HGDicFree(&dic);
}

TEST(FileFormat, CompactHeadBytes) {
  TempDir dir;
  struct Case {
    std::vector<unsigned char> record;
    bool readable;
  };
  // The low bits of the head count the bytes after it. The readable 0xC9 has 9 of them: 4 of code,
  // 2 of id, 2 of pattern number and 1 of string. A string code with the high bit set is complete
  // in one byte; otherwise it takes two.
  const Case cases[] = {
      {{0x00}, false},                                           // N 0
      {{0x44, 0x00, 0x00, 0x00, 0x01}, false},                   // N 4 with a 2-byte id: no string byte
      {{0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01}, false},       // N 6 with a 4-byte id: no string byte
      {{0xC9, 0, 0, 0, 7, 0x00, 0x00, 0x00, 0x01, 0x81}, true},  // code, 2-byte id, one-byte string
      {{0x46, 0x00, 0x00, 0x00, 0x01, 0x81, 0x00}, false},       // a two-byte code cut at the end
      {{0x46, 0x00, 0x00, 0x00, 0x01, 0x81, 0x83}, false},       // syllable 3 of 2
  };
  for (const Case& c : cases) {
    HGDic* dic = HGDicOpen(P(dir.Write("c.dic", CompactSchool(c.record))));
    ASSERT_NE(dic, nullptr) << "the open reads no record";
    HGMorphRec* rec = nullptr;
    // What a failed read prints is swallowed here, since this test looks at the result alone.
    Console([&] { rec = HGDicFetch(dic, 0); });
    EXPECT_EQ(rec != nullptr, c.readable) << int(c.record[0]);
    // One case is readable, so the string and code 7 are fixed values. Another readable case would
    // need its own.
    if (rec != nullptr) {
      EXPECT_EQ(Bytes(rec->string), B("학"_jaso));
      ASSERT_NE(rec->syn, nullptr);
      EXPECT_EQ(HGSynifGetCode(rec->syn), 7u);
    }
    HGDicFree(&dic);
  }
}

TEST(FileFormat, SyllablesAndPatterns) {
  HGDic dic;
  HGDicInit(&dic);
  // Five entries of five bytes: 94 A3, 82, 83, an empty one and 85 A3.
  unsigned char syllables[25] = {0x94, 0xA3, 0, 0, 0, 0x82, 0, 0, 0, 0, 0x83, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x85, 0xA3};
  unsigned char patterns[19 * 3] = {0x07, 0x01, 0x20, 0x02};
  std::memset(patterns + 19, 0x11, 19);  // no terminating zero
  const unsigned char tooMany[] = {0x07, 0x01, 0x20, 0x06};
  // Slot 3, at 2 * 19 = 38. It differs from the valid slot 1 in its fourth byte alone, 06 in place
  // of 02.
  std::memcpy(patterns + 38, tooMany, sizeof tooMany);
  dic.syllables = syllables;
  dic.patterns = patterns;
  dic.header.syllableCount = 5;
  dic.header.patternCount = 3;

  // 0x81 is entry 1 in one byte; 00 05 is entry 5 in two.
  const unsigned char code[] = {0x81, 0x00, 0x05};
  HGByte* text = HGDicDecodeSyllables(&dic, code, 3);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(Bytes(text), (Bytes{0x94, 0xA3, 0x85, 0xA3}));
  // The decoded text is a new allocation that the caller releases.
  HGMemFree(text);
  const unsigned char empty[] = {0x84};  // entry 4 is empty
  EXPECT_EQ(HGDicDecodeSyllables(&dic, empty, 1), nullptr);
  EXPECT_EQ(HGDicDecodeSyllables(&dic, code, 2), nullptr);  // the two-byte code lacks its second byte

  HGMorphRec* rec = HGMrecCreate();
  // Patterns are numbered from 1, so with three of them 4 is already out of range.
  ASSERT_EQ(HGMrecApplyPattern(&dic, rec, 1), 1);
  EXPECT_EQ(HGMrecGetFeatureByte(rec, 8), 7);
  EXPECT_EQ(HGMrecGetFeatureByte(rec, 10), 0x20);
  EXPECT_EQ(HGMrecApplyPattern(&dic, rec, 2), 0);  // slot without its zero byte
  EXPECT_EQ(HGMrecApplyPattern(&dic, rec, 3), 0);  // mask names more bytes than the pattern has
  EXPECT_EQ(HGMrecApplyPattern(&dic, rec, 4), 0);
  HGMrecFree(&rec);
  // The tables are arrays of this test, not allocations, so the dictionary lets go of them.
  dic.syllables = dic.patterns = nullptr;
}

TEST(FileFormat, SubstitutionRecordByHand) {
  TempDir dir;
  std::vector<unsigned char> file = Header(kSubstText, 1);
  // Key length 3, replacement length 2, the two strings, then the info bytes: 12 here, 16 of FF
  // and six words of 4, which makes 52.
  std::vector<unsigned char> record = {0,    0, 0, 3, 0, 0, 0, 2, 0x8D, 0xA7, 0xC2, 0x8D, 0xA3,
                                       0x69, 0, 0, 0, 0, 0, 0, 0, 1,    0,    1,    0};
  record.insert(record.end(), 16, 0xFF);
  const uint32_t rule[6] = {1, 2, 3, 201, 0, 0};
  for (uint32_t w : rule) {
    // Each word is written as three zeros and its low byte, so the values above must stay below
    // 256; 201 does.
    record.insert(record.end(), {0, 0, 0, static_cast<unsigned char>(w)});
  }
  file.insert(file.end(), record.begin(), record.end());
  AppendIndex(file, {1252});
  HGMsbDic* dic = HGMsbOpen(P(dir.Write("sub.dic", file)));
  ASSERT_NE(dic, nullptr);
  const Bytes key{0x8D, 0xA7, 0xC2};
  HGMsrec* rec = HGMsbLookup(dic, key.c_str(), kUseSpelling);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(Bytes(rec->replacement), (Bytes{0x8D, 0xA3}));
  EXPECT_EQ(rec->info.keyPos, 1);
  EXPECT_EQ(rec->info.replacementPos, 1);
  EXPECT_EQ(rec->info.rule.helpNumber, 3u);
  EXPECT_EQ(rec->info.rule.category, 201u);
  HGMsbFree(&dic);

  // A key of length 0 cannot be read.
  PutU32(file, 1252, 0);
  dic = HGMsbOpen(P(dir.Write("sub0.dic", file)));
  // The open still succeeds, as it reads no record. The fault comes out at the lookup.
  ASSERT_NE(dic, nullptr);
  const std::string out = Console([&] { EXPECT_EQ(HGMsbLookup(dic, key.c_str(), kUseSpelling), nullptr); });
  EXPECT_NE(out.find(Ks("사전을 읽는데 오류가 발생하였습니다."_ks)), std::string::npos);
  HGMsbFree(&dic);
}

TEST(FileFormat, HeaderFaults) {
  TempDir dir;
  const std::vector<unsigned char> good = PlainSchool();
  struct Case {
    const char* what;
    size_t at;
    std::vector<unsigned char> bytes;
    const char* message;  // part of what the open prints, or "" for a silent failure
  };
  // The cases keep pointers into these two strings, so the strings have to outlive the loop.
  const std::string machine = Ks("기계 상태와 자료의 기계상태가 일치하지 않습니다."_ks);
  const std::string size = Ks("형태소 사전의 포맷 크기가 일치하지 않습니다."_ks);
  const Case cases[] = {
      {"letter D", 4, {'D'}, machine.c_str()},
      {"size 1251", 0, {0, 0, 0x04, 0xE3}, size.c_str()},
      {"no line feed", 912 + kMorphText.size() - 1, {0}, ""},
      {"word B -1", 688, {0xFF, 0xFF, 0xFF, 0xFF}, ""},
      {"negative index offset", 692, {0xFF, 0xFF, 0xFF, 0xFF}, ""},
  };
  for (const Case& c : cases) {
    std::vector<unsigned char> bad = good;
    // Overwrites in place: the file keeps its length, and each case has exactly one fault.
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + c.at);
    // Writing the file closes it again, so a higher count afterwards could come only from the
    // open.
    const int before = OpenDescriptors();
    HGDic* dic = nullptr;
    const std::string out = Console([&] { dic = HGDicOpen(P(dir.Write("bad.dic", bad))); });
    EXPECT_EQ(dic, nullptr) << c.what;
    EXPECT_EQ(OpenDescriptors(), before) << c.what;
    // An empty message is a claim as well: nothing at all may be printed.
    if (*c.message) {
      EXPECT_NE(out.find(c.message), std::string::npos) << c.what;
    } else {
      EXPECT_EQ(out, "") << c.what;
    }
  }
  // One byte short of a header fails silently, whereas the empty file below reports a read error.
  std::vector<unsigned char> shortFile(good.begin(), good.begin() + 1251);
  EXPECT_EQ(Console([&] { EXPECT_EQ(HGDicOpen(P(dir.Write("short.dic", shortFile))), nullptr); }), "");
  const std::string out = Console([&] { EXPECT_EQ(HGDicOpen(P(dir.Write("empty.dic", {}))), nullptr); });
  EXPECT_NE(out.find(Ks("사전을 읽는데 오류가 발생하였습니다."_ks)), std::string::npos);
}

TEST(FileFormat, LengthsBeyondTheFile) {
  TempDir dir;
  // A string length of 0x7FFFFFFF: a read error, not an allocation of 2 GB.
  std::vector<unsigned char> file = PlainSchool();
  // 1252 is the start of the first record, whose first word is the string length.
  PutU32(file, 1252, 0x7FFFFFFF);
  HGDic* dic = HGDicOpen(P(dir.Write("long.dic", file)));
  ASSERT_NE(dic, nullptr);
  const std::string out = Console([&] { EXPECT_EQ(HGDicFind(dic, "학교"_jaso), nullptr); });
  EXPECT_NE(out.find(Ks("사전을 읽는데 오류가 발생하였습니다."_ks)), std::string::npos);
  HGDicFree(&dic);

  // An index that claims more blocks than the file holds.
  file = PlainSchool();
  // The start of the index, counted back from the end of the file: its block count, then the one
  // block.
  const uint32_t indexAt = static_cast<uint32_t>(file.size() - 4 - 4 * kDicBlockEntries);
  PutU32(file, indexAt, 0x10000000);
  const std::string blockOut = Console([&] { EXPECT_EQ(HGDicOpen(P(dir.Write("idx.dic", file))), nullptr); });
  EXPECT_NE(blockOut.find(Ks("데이터를 읽는데 오류가 발생하였습니다."_ks)), std::string::npos);

  // Decoding tables larger than the file: the open fails and keeps no descriptor.
  file = CompactSchool({0x46, 0x00, 0x00, 0x00, 0x01, 0x81, 0x82});
  // The syllable count. At five bytes an entry this asks for 5 GiB, a size that does not fit in 32
  // bits.
  PutU32(file, 1016, 0x40000000);
  const int before = OpenDescriptors();
  EXPECT_EQ(HGDicOpen(P(dir.Write("tables.dic", file))), nullptr);
  EXPECT_EQ(OpenDescriptors(), before);
}

TEST(FileFormat, EmptyIndexOpensButFindsNothing) {
  TempDir dir;
  std::vector<unsigned char> file = PlainSchool();
  const size_t indexAt = file.size() - 4 - 4 * kDicBlockEntries;
  // Cuts off the block and keeps its count, which is then set to 0. The header still claims one
  // record, but there is no offset to reach it by.
  file.resize(indexAt + 4);
  PutU32(file, indexAt, 0);
  HGDic* dic = HGDicOpen(P(dir.Write("noindex.dic", file)));
  ASSERT_NE(dic, nullptr);
  EXPECT_EQ(HGDicHasIndex(dic), 1);
  EXPECT_EQ(HGDicFind(dic, "학교"_jaso), nullptr);
  HGDicFree(&dic);
}

TEST(FileFormat, RecordsReadFromADescriptor) {
  TempDir dir;
  std::vector<unsigned char> file = PlainSchool();
  const std::string path = dir.Write("plain.dic", file);
  int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(HGDicIsDicFd(fd), 1);
  // The record reader starts wherever the descriptor stands, so it has to be moved past the header
  // first.
  lseek(fd, 1252, SEEK_SET);
  HGMorphRec* rec = HGMrecReadPlain(fd);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(Bytes(rec->string), B("학교"_jaso));
  EXPECT_EQ(HGMrecGetPos(rec), kPosNoun);
  // A record read this way belongs to no dictionary, and the caller frees it.
  HGMrecFree(&rec);
  close(fd);

  PutU32(file, 1252, 0x7FFFFFFF);
  fd = open(dir.Write("long.dic", file).c_str(), O_RDONLY);
  lseek(fd, 1252, SEEK_SET);
  const std::string out = Console([&] { EXPECT_EQ(HGMrecReadPlain(fd), nullptr); });
  EXPECT_NE(out.find(Ks("사전을 읽는데 오류가 발생하였습니다."_ks)), std::string::npos);
  close(fd);

  // Both lengths and both one-byte strings are there, and the data ends where the info should
  // start.
  const std::vector<unsigned char> subst = {0, 0, 0, 1, 0, 0, 0, 1, 0x8D, 0x8E};
  fd = open(dir.Write("sub.rec", subst).c_str(), O_RDONLY);
  EXPECT_EQ(Console([&] { EXPECT_EQ(HGMsrecRead(fd), nullptr); }).empty(), false) << "52 info bytes are missing";
  close(fd);

  // The file at this path is still the good one; the damaged bytes went to another name.
  EXPECT_EQ(HGDicIsDicFile(P(path)), 1);
  EXPECT_EQ(HGMsbIsMsbFile(P(path)), 0);
  const std::string missing = Console([&] { EXPECT_EQ(HGDicIsDicFile(P(dir.Path("none.dic"))), 0); });
  EXPECT_NE(missing.find(Ks("파일을 열 수 없습니다"_ks)), std::string::npos);
}

}  // namespace
