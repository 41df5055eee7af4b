/*
 * Checks the base helpers that the rest of the core builds on: memory and streams, reading numbers
 * and tables from files, reading from a byte buffer, number and hex text, and searches in sorted
 * blocks. Each test stands alone and spells out its input as bytes, in a temporary file or an
 * array, so expected values can be worked out by hand. Numbers are stored low byte first. The
 * return conventions differ between helpers, so the edge cases pin down what each gives for empty,
 * short or unmatched input.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/base/byte_reader.h"
#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/base/string_search.h"
#include "core/base/text_utils.h"
#include "temp_file.h"

namespace pl {
namespace {

// Lets string literals be passed to helpers that take unsigned bytes.
const u8* U(const char* s) {
  return reinterpret_cast<const u8*>(s);
}

TEST(OsLayer, AllocationAndModes) {
  // A request for zero bytes still gives a block with at least one readable byte, set to zero.
  void* block = osalloc(0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(static_cast<u8*>(block)[0], 0);
  osfree(block);
  pltest::TempFile file({1, 2, 3});
  // The file exists, so it is the mode 3 that is refused.
  EXPECT_EQ(osopen(file.path(), 3), nullptr);
  EXPECT_EQ(osopen("/nonexistent/polyling", kOpenRead), nullptr);
  Stream s = osopen(file.path(), kOpenRead);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(oslength(s), 3);
  // The position counts from the start of the file, so the next byte read is the third one.
  EXPECT_EQ(osseek(2, s), 0);
  u8 b = 0;
  EXPECT_EQ(osread(&b, 1, s), 1u);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(osclose(s), 0);
  EXPECT_EQ(osclose(nullptr), 0);
}

TEST(FileRead, NumbersWidenToHostOrder) {
  pltest::TempFile file({0x01, 0x00, 0x02, 0x00, 0x03, 0x01, 0x34, 0x12});
  Stream s = cfg_open(file.path(), kOpenRead);
  ASSERT_NE(s, nullptr);
  u32 numbers[3] = {};
  // Each number takes two bytes of the file and is widened to 32 bits: 03 01 becomes 0x0103, or
  // 259. The six bytes used leave 34 12 for shtread.
  ASSERT_EQ(lngread(numbers, 3, s, 2), 1);
  EXPECT_EQ(numbers[0], 1u);
  EXPECT_EQ(numbers[1], 2u);
  EXPECT_EQ(numbers[2], 259u);
  u16 word = 0;
  ASSERT_EQ(shtread(&word, 1, s), 1);
  EXPECT_EQ(word, 0x1234);
  // A short read frees what it took and reports reason 3.
  u8* block = reinterpret_cast<u8*>(1);
  u32 err = 0;
  // The file is used up by now, so none of the four bytes can be read.
  EXPECT_EQ(abytread(&block, 4, s, &err), 0);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_IO));
  osclose(s);

  const u8 five[] = {1, 2, 3, 4, 5};
  // At most four bytes enter the number, so the fifth is ignored.
  EXPECT_EQ(bytes2nu(five, 5), 0x04030201u);
  EXPECT_EQ(bytes2nu(five, 0), 0u);
  const u8* p = five;
  // Besides returning the value, readstre moves the pointer past the bytes it used.
  EXPECT_EQ(readstre(2, &p), 0x0201u);
  EXPECT_EQ(p, five + 2);
}

TEST(FileRead, TableLoaderFreesOnFailure) {
  pltest::TempFile file({9, 8, 7, 6, 5});
  const std::string path = file.path();
  const std::string dir = path.substr(0, path.rfind('/') + 1);
  const std::string name = path.substr(path.rfind('/') + 1);
  // The first record skips one byte and reads 8 and 7. The second has no name and goes on in the
  // same stream, where size 0 takes what is left, 6 and 5.
  bindatarec ok[] = {{kBinOpen | kBinSeek | kBinAllocate | kBinRead, name.c_str(), 1, 2, nullptr},
                     {kBinAllocate | kBinRead | kBinClose | kBinLast, nullptr, 0, 0, nullptr}};
  const char* failed = nullptr;
  u32 err = 0;
  ASSERT_EQ(bindataload(dir.c_str(), ok, &failed, &err), 1);
  EXPECT_EQ(ok[0].data[0], 8);
  EXPECT_EQ(ok[1].data[1], 5);  // the rest of the file
  bindatafree(ok);
  EXPECT_EQ(ok[0].data, nullptr);

  bindatarec shortread[] = {{kBinOpen | kBinAllocate | kBinRead, name.c_str(), 0, 2, nullptr},
                            {kBinAllocate | kBinRead | kBinLast, nullptr, 0, 9, nullptr}};
  // The first record succeeds, but the second wants 9 bytes where 3 remain. The failure also has
  // to release the block already loaded.
  EXPECT_EQ(bindataload(dir.c_str(), shortread, &failed, &err), 0);
  EXPECT_EQ(err, static_cast<u32>(PL_ERR_IO));
  EXPECT_EQ(shortread[0].data, nullptr);
  EXPECT_EQ(shortread[1].data, nullptr);
}

TEST(ByteReader, StopsAtTheEndAndRemembers) {
  const u8 bytes[] = {0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 'a', 'b', 0, 'c'};
  ByteReader in(bytes, sizeof bytes);
  // The reads take 2, 4 and 3 bytes, the last with its NUL, which leaves just the c.
  EXPECT_EQ(in.U16(), 0x1234);
  EXPECT_EQ(in.U32(), 0x12345678u);
  std::size_t length = 0;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(in.String(&length))), "ab");
  EXPECT_EQ(length, 2u);
  EXPECT_TRUE(in.ok());
  EXPECT_EQ(in.String(), nullptr);  // "c" has no NUL
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.U8(), 0);  // every read after a failure gives nothing
  ByteReader past(bytes, 3);
  EXPECT_EQ(past.U32(), 0u);
  EXPECT_FALSE(past.ok());
}

TEST(TextUtils, NumbersAndHex) {
  char buf[33];
  EXPECT_STREQ(ltostr(-5, buf), "-5");
  EXPECT_STREQ(ultostr(0, buf), "0");
  EXPECT_STREQ(ultostr(4294967295u, buf), "4294967295");
  // Written as a subtraction because 2147483648 does not fit in a 32-bit int.
  EXPECT_STREQ(ltostr(-2147483647 - 1, buf), "-2147483648");
  u8 out[8] = {};
  EXPECT_EQ(hex2byte("0A1B", out), 1);
  EXPECT_EQ(out[0], 0x0A);
  EXPECT_EQ(out[1], 0x1B);
  // Only capital hex digits are accepted.
  EXPECT_EQ(hex2byte("0a", out), 0);
  // Decoding stops at the G, and the result points just after the last byte written.
  EXPECT_EQ(hexdecode("41G2", 4, out), out + 1);
  EXPECT_EQ(out[0], 0x41);
  char hex[16];
  bytes2hx(U("\x01\xAB"), hex);
  EXPECT_STREQ(hex, "01AB");
}

TEST(StringSearch, SortedBlock) {
  // Entries with one tag byte each: "cat", "cats", "dog".
  const u8 block[] = {1, 'c', 'a', 't', 0, 1, 'c', 'a', 't', 's', 0, 1, 'd', 'o', 'g', 0};
  const i32 size = sizeof block;
  const u8* pos = nullptr;
  // The result is -1 for an exact match, 1 when the entry at pos only begins with the key, and 0
  // otherwise. pos is the entry's tag byte or the place where the key would be inserted: cow sorts
  // between cats at 5 and dog at 11.
  EXPECT_EQ(ssearch(U("cats"), block, size, 1, &pos), -1);
  EXPECT_EQ(pos, block + 5);
  EXPECT_EQ(ssearch(U("ca"), block, size, 1, &pos), 1);
  EXPECT_EQ(pos, block);
  EXPECT_EQ(ssearch(U("cow"), block, size, 1, &pos), 0);
  EXPECT_EQ(pos, block + 11);
  EXPECT_EQ(ssearch(U("zebra"), block, size, 1, &pos), 0);
  EXPECT_EQ(pos, block + size);
  EXPECT_EQ(ssearch(U("a"), block, 0, 1, &pos), 0);
}

TEST(StringSearch, SuffixesAndSubsequences) {
  // Reversed suffixes in ascending order, rows of 4 bytes: "s", "se" (es), "sei" (ies).
  const u8 table[] = {'s', 0, 0, 0, 's', 'e', 0, 0, 's', 'e', 'i', 0};
  // The last argument chooses between the first matching row, s, and the longest one, sei.
  EXPECT_EQ(findsuff(U("flies"), table, 3, 4, 0, 0), table);
  EXPECT_EQ(findsuff(U("flies"), table, 3, 4, 0, 1), table + 8);
  EXPECT_EQ(findsuff(U("flat"), table, 3, 4, 0, 1), nullptr);
  // The offsets end with 0, so the base keeps an unused byte in front and its rows start at 1. The
  // result is an index: goes matches se, row 1, but not sei.
  const u32 offsets[] = {1, 5, 9, 0};
  const u8 base[] = {0, 's', 0, 0, 0, 's', 'e', 0, 0, 's', 'e', 'i', 0};
  EXPECT_EQ(findsufi(U("goes"), offsets, base, 1), 1);
  u8 work[8];
  // Counts the longest common subsequence, whose letters need not be adjacent, here for example
  // bcba.
  EXPECT_EQ(seqlen(U("abcbdab"), U("bdcaba"), 7, 6, work), 4);
  EXPECT_EQ(seqlen(U("abc"), U("xyz"), 3, 3, work), 0);
  EXPECT_EQ(strcomm(U("prefix"), U("prefab")), 4u);
  EXPECT_EQ(strpref(U("word"), U("wo")), 1);
  // An empty prefix matches only an empty word.
  EXPECT_EQ(strpref(U("word"), U("")), 0);
  EXPECT_EQ(strpref(U(""), U("")), 1);
  const u8* text = U("aab");
  // Finds the first character that is not in the set, or null when the whole text is made of the
  // set.
  EXPECT_EQ(strcpbrk(text, U("a")), text + 2);
  EXPECT_EQ(strcpbrk(U("aa"), U("a")), nullptr);
}

}  // namespace
}  // namespace pl
