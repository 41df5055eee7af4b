// The morpheme dictionary through the real writer: lookups, the record cache, prefixes, big files, damage,
// and in-memory dictionaries.
#include <vector>

#include "base/support/memory.h"
#include "dic/dictionary.h"
#include "dic/features.h"
#include "dic_fixture.h"

namespace {

using namespace dictest;
using kodic::RecordFormat;

// Each test writes a small dictionary file with MorphFile and TempDir, opens it and compares
// lookups by string, by id and by text prefix, or builds a dictionary in memory from records.
// Tests that loop over kFormats expect the same answers from the plain and the compact file.
// Records handed out belong to the dictionary and are read before HGDicFree, which ends each use.
// A failed build in MorphFile is reported there but does not stop the test; the null check after
// the open does.
const RecordFormat kFormats[] = {RecordFormat::kPlain, RecordFormat::kCompact};

// The records of the sorted list, by id.
std::vector<int> ListedIds(const HGDic* dic) {
  std::vector<int> ids;
  // The walk reads no record from the file: it shows the ones lookups have linked so far, which
  // lets a test see exactly what a lookup loaded.
  for (HGMorphRec* r = HGDicGetFirst(dic); r != nullptr; r = HGMrecNext(r)) ids.push_back(HGMrecGetId(r));
  return ids;
}

// Seven entries, deliberately unsorted, with the three readings of 학교 scattered among other words.
// In byte 8 the low five bits are the word class and the bits above hold the final sound: 0x47 for
// 가 is verb 7 plus 0x40 for a vowel ending.
std::vector<kodic::MorphEntry> SchoolWords() {
  return {
      Entry("학교"_jaso, 0x41),
      Entry("학"_jaso, 0x21),
      Entry("학교"_jaso, 0x53),
      Entry("학교에서"_jaso, 0x41),
      Entry("가"_jaso, 0x47, 0, 0x80, 0x20),
      Entry("학교"_jaso, 0x45),
      Entry("먹"_jaso, 0x27, 0, 0, 0x40),
  };
}

TEST(Dictionary, HomographsKeepTheirOrderAndAreWalkedAsARun) {
  TempDir dir;
  for (RecordFormat format : kFormats) {
    HGDic* dic = HGDicOpen(P(dir.Write("d.dic", MorphFile(SchoolWords(), format))));
    ASSERT_NE(dic, nullptr);
    HGMorphRec* rec = HGDicFind(dic, "학교"_jaso);
    ASSERT_NE(rec, nullptr);
    std::vector<int> classes;
    // The list runs on into the next key, here 학교에서, so the string has to be compared at each
    // step; the end of the list alone does not end the run.
    for (; rec != nullptr && HGStrCmp(rec->string, "학교"_jaso) == 0; rec = HGMrecNext(rec)) {
      classes.push_back(HGMrecGetFeatureByte(rec, 8));
    }
    EXPECT_EQ(classes, (std::vector<int>{0x41, 0x53, 0x45})) << "in the order the source gave them";
    HGMorphRec* verb = HGDicFind(dic, "가"_jaso);
    ASSERT_NE(verb, nullptr);
    // The class comes from 0x80 in byte 10 and the harmony from 0x20 in byte 11. Both are read
    // because byte 8 says verb.
    EXPECT_EQ(HGMrecGetIrregularClass(verb), kIrregularGeora);
    EXPECT_EQ(HGMrecGetHarmony(verb), kHarmonyBright);
    // 학교에 extends one key and is the beginning of another, so a lookup that accepted a partial
    // match in either direction would answer here.
    EXPECT_EQ(HGDicFind(dic, "학교에"_jaso), nullptr);
    EXPECT_EQ(HGDicFind(dic, "까"_jaso), nullptr);
    HGDicFree(&dic);
  }
}

TEST(Dictionary, FindLoadsTheRunAndItsNeighbours) {
  TempDir dir;
  // s1 < s2 = s3 = s4 < s5: the key meets the root (record 2) and the whole run comes with one record on
  // each side.
  const std::vector<kodic::MorphEntry> five = {Entry("가"_jaso, 0x41), Entry("나"_jaso, 0x41), Entry("나"_jaso, 0x42),
                                               Entry("나"_jaso, 0x43), Entry("다"_jaso, 0x41)};
  for (RecordFormat format : kFormats) {
    HGDic* dic = HGDicOpen(P(dir.Write("five.dic", MorphFile(five, format))));
    ASSERT_NE(dic, nullptr);
    HGMorphRec* rec = HGDicFind(dic, "나"_jaso);
    ASSERT_NE(rec, nullptr);
    // The descent meets record 2 first, yet the answer has to be the first of the run, id 1, or a
    // caller walking forward would miss a homograph.
    EXPECT_EQ(HGMrecGetId(rec), 1);
    EXPECT_EQ(ListedIds(dic), (std::vector<int>{0, 1, 2, 3, 4}));
    // Ids count from 0, so with five records 4 is the last and 5 is refused.
    EXPECT_EQ(HGDicFetch(dic, 5), nullptr);
    EXPECT_EQ(HGMrecGetId(HGDicFetch(dic, 4)), 4);
    HGDicFree(&dic);
  }
}

TEST(Dictionary, MissesLinkNoRecordTwice) {
  TempDir dir;
  // The last record is made to sort first, so that the file is out of order and lookups go through the
  // bisection of the file rather than the key index.
  std::vector<unsigned char> file = MorphFile({Entry("가"_jaso, 0x41), Entry("나"_jaso, 0x41), Entry("다"_jaso, 0x41),
                                               Entry("라"_jaso, 0x41), Entry("마"_jaso, 0x41)},
                                              RecordFormat::kPlain);
  // A plain record here is 12 bytes before the string, 2 bytes of string and 36 feature bytes, 50
  // in all. Record 4 thus starts at 1252 + 200 = 1452, and its string at 1464. The sum holds as
  // long as all five words are two bytes long.
  const size_t last = 1252 + 4 * (12 + 2 + 36);
  // 0x01 is below the first byte of every other key, so the last record now belongs at the front.
  file[last + 12] = 0x01;
  HGDic* dic = HGDicOpen(P(dir.Write("unsorted.dic", file)));
  ASSERT_NE(dic, nullptr);
  // 낙 lies between 나 and 다: the descent ends on a step to the right of 나.
  EXPECT_EQ(HGDicFind(dic, "낙"_jaso), nullptr);
  // The same miss again: the records are cached by now and must be reused, not linked a second
  // time.
  EXPECT_EQ(HGDicFind(dic, "낙"_jaso), nullptr);
  // 낙 sorts before the middle record 다, so the search stays in the left half and records 3 and 4
  // are not loaded.
  EXPECT_EQ(ListedIds(dic), (std::vector<int>{0, 1, 2}));
  HGMorphRec* rec = HGDicFind(dic, "나"_jaso);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(HGMrecGetId(rec), 1);
  // The next record exists, since 다 was linked by the misses above. A second copy of 나 would stand
  // here and compare equal.
  EXPECT_NE(HGStrCmp(HGMrecNext(rec)->string, "나"_jaso), 0) << "one record for one string";
  HGDicFree(&dic);
}

TEST(Dictionary, PrefixesOfAText) {
  TempDir dir;
  for (RecordFormat format : kFormats) {
    HGDic* dic = HGDicOpen(P(dir.Write("p.dic", MorphFile(SchoolWords(), format))));
    ASSERT_NE(dic, nullptr);
    const auto text = "학교에서는"_jaso;
    HGDicRun runs[8];
    const int n = HGDicFindPrefixes(dic, text, static_cast<int>(text.size()), runs, 8);
    // Three runs, not five records: homographs share one run, and 가 and 먹 do not begin the text.
    ASSERT_EQ(n, 3);
    EXPECT_EQ(runs[0].length, static_cast<int>("학"_jaso.size()));
    EXPECT_EQ(runs[0].count, 1);
    EXPECT_EQ(runs[1].length, static_cast<int>("학교"_jaso.size()));  // three readings
    EXPECT_EQ(runs[1].count, 3);
    // The prefix walk and the lookup share the record cache, so the pointers themselves are equal.
    EXPECT_EQ(runs[1].first, HGDicFind(dic, "학교"_jaso));
    EXPECT_EQ(runs[2].length, static_cast<int>("학교에서"_jaso.size()));
    // Lengths are in bytes: 학 takes 3 and 학교 takes 5, so four bytes of text hold the first key and
    // cut the second.
    EXPECT_EQ(HGDicFindPrefixes(dic, text, 4, runs, 8), 1) << "only keys inside the given length";
    // Runs come shortest first, so a full array drops the longest key, 학교에서.
    EXPECT_EQ(HGDicFindPrefixes(dic, text, static_cast<int>(text.size()), runs, 2), 2);
    EXPECT_EQ(HGDicFindPrefixes(dic, "노래"_jaso, 4, runs, 8), 0);
    // Once its records are freed the dictionary is empty: no walk or lookup answers with a freed record.
    ASSERT_EQ(HGDicFreeRecords(dic), 1);
    EXPECT_EQ(HGDicFindPrefixes(dic, text, static_cast<int>(text.size()), runs, 8), 0);
    EXPECT_EQ(HGDicFind(dic, "학교"_jaso), nullptr);
    // HGDicFreeRecords gave up the records but not the dictionary, which still has to be freed.
    HGDicFree(&dic);
  }
}

TEST(Dictionary, SeventyThousandRecords) {
  TempDir dir;
  // Five index blocks; in the compact format ids from 65536 on take four bytes.
  std::vector<kodic::MorphEntry> entries;
  for (int i = 0; i < 70000; ++i) {
    // Mixed-radix digits of i, with d changing fastest, so the keys are distinct and already
    // ascending, and each id equals its i. For i = 16128: a = 1, b = 19, c = 8, d = 0, giving the
    // bytes 83 B6 8A A3.
    const int a = i / (21 * 19 * 21), b = i / (19 * 21) % 21, c = i / 21 % 19, d = i % 21;
    Bytes s{static_cast<unsigned char>(0x82 + a), static_cast<unsigned char>(0xA3 + b),
            static_cast<unsigned char>(0x82 + c), static_cast<unsigned char>(0xA3 + d)};
    kodic::MorphEntry e;
    e.string = s;
    e.Byte(8) = 0x41;
    // Runs from 1 to 200 and differs between neighbours, so a lookup that lands one record off is
    // noticed.
    e.Byte(14) = static_cast<unsigned char>(1 + i % 200);
    entries.push_back(e);
  }
  for (RecordFormat format : kFormats) {
    HGDic* dic = HGDicOpen(P(dir.Write("big.dic", MorphFile(entries, format))));
    ASSERT_NE(dic, nullptr);
    // The first and last ids, plus pairs on either side of a boundary: 16127 and 16128 for the
    // index blocks, 65535 and 65536 for the width of the compact id.
    for (int i : {0, 16127, 16128, 65535, 65536, 69999}) {
      HGMorphRec* rec = HGDicFind(dic, entries[i].string.c_str());
      ASSERT_NE(rec, nullptr) << i;
      EXPECT_EQ(HGMrecGetId(rec), i);
      EXPECT_EQ(HGMrecGetFeatureByte(rec, 14), 1 + i % 200);
      EXPECT_EQ(HGDicFetch(dic, i), rec);
      // The walk finds the same record, and no shorter key: no key of two or three bytes exists.
      const Bytes text = entries[i].string + B("가"_jaso);
      HGDicRun runs[4];
      ASSERT_EQ(HGDicFindPrefixes(dic, text.c_str(), static_cast<int>(text.size()), runs, 4), 1) << i;
      EXPECT_EQ(runs[0].length, 4);
      EXPECT_EQ(runs[0].first, rec);
      EXPECT_EQ(runs[0].count, 1);
    }
    HGDicFree(&dic);
  }
}

TEST(Dictionary, OpenAndLoadGivesAnInMemoryDictionary) {
  TempDir dir;
  for (RecordFormat format : kFormats) {
    HGDic* dic = HGDicOpenAndLoad(P(dir.Write("l.dic", MorphFile(SchoolWords(), format))));
    ASSERT_NE(dic, nullptr);
    // With everything in memory no file stays open, and -1 stands for that.
    EXPECT_EQ(HGDicGetDescriptor(dic), -1);
    EXPECT_EQ(HGDicGetRecordCount(dic), 7);
    HGMorphRec* rec = HGDicTreeFind(dic, "학교"_jaso);
    ASSERT_NE(rec, nullptr);
    EXPECT_EQ(HGMrecGetFeatureByte(rec, 8), 0x41);
    EXPECT_EQ(HGDicTreeFind(dic, "학교에"_jaso), nullptr);
    HGDicFree(&dic);
  }
  // Loading reports its progress to the trace when asked.
  HGDic* traced = HGDicOpen(P(dir.Write("t.dic", MorphFile(SchoolWords(), RecordFormat::kPlain))));
  ASSERT_NE(traced, nullptr);
  // Mode and text flag are both set before the load, which is what writes to the trace.
  HGSidTraceSetMode(HGDicGetTrace(traced), kTraceConsole);
  HGSidTraceSetTextFlag(HGDicGetTrace(traced), 1);
  const std::string progress = Console([&] { EXPECT_EQ(HGDicLoadAll(traced), 1); });
  EXPECT_EQ(progress, "0 / 7\n7 / 7\n");
  EXPECT_EQ(HGDicGetRecordCount(traced), 7);
  HGDicFree(&traced);
  const std::string out = Console([&] { EXPECT_EQ(HGDicOpenAndLoad(P(dir.Path("missing.dic"))), nullptr); });
  EXPECT_NE(out.find(Ks("이 파일은 형태소 사전이 아닙니다."_ks)), std::string::npos);
}

// Keys arrive in ascending order, so without a rebuild the first record stays the root. Insertion
// 1500 triggers the rebuild, and the middle record, 1500 / 2 = 750, takes its place.
TEST(Dictionary, InMemoryTreeRebuildsEvery1500Insertions) {
  for (int n : {1499, 1500}) {
    HGDic* dic = HGDicCreate();
    std::vector<HGMorphRec*> recs;
    for (int i = 0; i < n; ++i) {
      HGMorphRec* rec = HGMrecCreate();
      // The three bytes are the base-20 digits of i: 1234 is 3, 1, 14 and becomes 85 83 90.
      const HGByte s[] = {static_cast<HGByte>(0x82 + i / 400), static_cast<HGByte>(0x82 + i / 20 % 20),
                          static_cast<HGByte>(0x82 + i % 20), 0};
      HGMrecSetString(rec, s);
      ASSERT_EQ(HGDicInsert(dic, rec), 1);
      recs.push_back(rec);
    }
    EXPECT_EQ(HGDicGetRoot(dic), n == 1500 ? recs[750] : recs[0]) << n;
    EXPECT_EQ(HGDicTreeFind(dic, recs[1234]->string), recs[1234]);
    // The inserted records are not freed one by one: they went over to the dictionary.
    HGDicFree(&dic);
  }
}

TEST(Dictionary, InMemoryDuplicatesAndRemoval) {
  HGDic* dic = HGDicCreate();
  HGMorphRec* first = HGMrecFromText("학교"_jaso);
  HGMorphRec* second = HGMrecFromText("학교"_jaso);
  HGMorphRec* other = HGMrecFromText("책"_jaso);
  for (HGMorphRec* r : {first, other, second}) ASSERT_EQ(HGDicInsert(dic, r), 1);
  EXPECT_EQ(HGDicTreeFind(dic, "학교"_jaso), first);
  EXPECT_EQ(HGMrecNext(first), second);
  HGDicRun runs[4];
  const auto text = "학교에"_jaso;
  ASSERT_EQ(HGDicTreeFindPrefixes(dic, text, static_cast<int>(text.size()), runs, 4), 1);
  EXPECT_EQ(runs[0].first, first);
  EXPECT_EQ(runs[0].count, 2);
  // Deleting clears the caller's pointer, and the next homograph becomes the one found.
  ASSERT_EQ(HGDicDelete(dic, &first), 1);
  EXPECT_EQ(first, nullptr);
  EXPECT_EQ(HGDicTreeFind(dic, "학교"_jaso), second);
  EXPECT_EQ(HGDicGetRecordCount(dic), 2);
  // Its string equals that of a record in the dictionary, so unlinking has to go by the record
  // itself, not by its text. Having been refused, it is still the caller's to free.
  HGMorphRec* stranger = HGMrecFromText("책"_jaso);
  EXPECT_EQ(HGDicUnlink(dic, stranger), 0) << "not in this dictionary";
  HGMrecFree(&stranger);
  HGDic* reversed = HGDicCopyReversed(dic);
  ASSERT_NE(reversed, nullptr);
  EXPECT_EQ(HGDicGetRecordCount(reversed), 2);
  HGDicFree(&reversed);
  HGDicFree(&dic);
}

// A few records are searched along the list, many through the tree; both give the same runs, shortest first.
TEST(Dictionary, InMemoryPrefixesAlikeForFewAndManyRecords) {
  const Bytes words[] = {B("학"_jaso), B("학교"_jaso), B("학교"_jaso), B("학교에"_jaso), B("교"_jaso), B("가"_jaso)};
  HGDic* few = HGDicCreate();
  HGDic* many = HGDicCreate();
  for (const Bytes& w : words) {
    ASSERT_EQ(HGDicInsert(few, HGMrecFromText(w.c_str())), 1);
    ASSERT_EQ(HGDicInsert(many, HGMrecFromText(w.c_str())), 1);
  }
  // The fillers lift the second dictionary to 106 records. Their first byte 0x90 sorts below the
  // 0x94 of 학, and none of them begins a text of the cases.
  for (int i = 0; i < 100; ++i) {
    const Bytes filler{0x90, static_cast<unsigned char>(0xA3 + i % 21), static_cast<unsigned char>(0x82 + i / 21)};
    ASSERT_EQ(HGDicInsert(many, HGMrecFromText(filler.c_str())), 1);
  }
  struct Case {
    Bytes text;
    // Room for runs, not records: with 2, the text 학교에서 gives 학 and 학교 and stops before 학교에.
    int max;
    std::vector<std::pair<int, int>> runs;  // length, count
  };
  const int hak = static_cast<int>("학"_jaso.size()), hakgyo = static_cast<int>("학교"_jaso.size());
  const Case cases[] = {
      {B("학교에서"_jaso), 8, {{hak, 1}, {hakgyo, 2}, {static_cast<int>("학교에"_jaso.size()), 1}}},
      {B("학교에서"_jaso), 2, {{hak, 1}, {hakgyo, 2}}},
      {B("학교"_jaso), 8, {{hak, 1}, {hakgyo, 2}}},
      {B("교실"_jaso), 8, {{static_cast<int>("교"_jaso.size()), 1}}},
      {B("노래"_jaso), 8, {}},
  };
  for (HGDic* dic : {few, many}) {
    for (const Case& c : cases) {
      HGDicRun runs[8];
      const int n = HGDicTreeFindPrefixes(dic, c.text.c_str(), static_cast<int>(c.text.size()), runs, c.max);
      ASSERT_EQ(n, static_cast<int>(c.runs.size()));
      for (int i = 0; i < n; ++i) {
        EXPECT_EQ(runs[i].length, c.runs[i].first);
        EXPECT_EQ(runs[i].count, c.runs[i].second);
        // A lookup takes a zero-terminated key, so the prefix is copied out of the text first.
        const Bytes key(c.text.c_str(), static_cast<size_t>(runs[i].length));
        EXPECT_EQ(runs[i].first, HGDicTreeFind(dic, key.c_str())) << "the first record of the run";
      }
    }
  }
  HGDicFree(&few);
  HGDicFree(&many);
}

}  // namespace
