#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "core/base/os_layer.h"
#include "core/base/page_cache.h"
#include "temp_file.h"

namespace pl {
namespace {

// A file of `pages` pages whose page n is filled with the byte n + 1, and a last page of `tail` bytes.
std::vector<u8> Pages(u32 pages, u32 tail = 0) {
  std::vector<u8> bytes;
  for (u32 n = 0; n < pages; ++n) bytes.insert(bytes.end(), kPageSize, static_cast<u8>(n + 1));
  bytes.insert(bytes.end(), tail, 0xEE);
  return bytes;
}

struct CacheFile {
  explicit CacheFile(u32 pages, u32 tail = 0, u32 mode = kOpenRead) : file(Pages(pages, tail)) {
    stream = osopen(file.path(), mode);
  }
  ~CacheFile() { osclose(stream); }
  pltest::TempFile file;
  Stream stream = nullptr;
};

TEST(PageCache, DefaultsAndNull) {
  pagecache* cache = memalloc(0, 0);
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(memstats(cache).records, 100u);
  EXPECT_EQ(memstats(cache).buffers, 1u);
  EXPECT_EQ(memfree(cache), 1u);
  EXPECT_EQ(memfree(nullptr), 1u);
}

TEST(PageCache, PreallocationGivesEachRecordOneBuffer) {
  // The permanent record already has a buffer; asking for 3 must give three buffers in all.
  pagecache* cache = memalloc(3, 10);
  EXPECT_EQ(memstats(cache).buffers, 3u);
  PageInfo info[10];
  ASSERT_EQ(memlist(cache, info, 10), 10u);
  u32 buffered = 0;
  for (const PageInfo& p : info) buffered += p.buffered;
  EXPECT_EQ(buffered, 3u);
  memfree(cache);
}

// Pages asked for through hints and side pages leave the cache as memread leaves it; a hint whose record now
// holds another page still finds the right one. Side pages start zeroed and keep what their reader wrote until
// they are released.
TEST(PageCache, HintsAndSidePagesActAsReads) {
  CacheFile f(6);
  pagecache* plain = memalloc(1, 3);
  pagecache* hinted = memalloc(1, 3);
  pagerec* hints[6] = {};
  std::mt19937 random(3);
  for (int i = 0; i < 200; ++i) {
    const u32 page = random() % 6;
    const u32 klass = random() % 3;
    const u8* a = memread(plain, page, f.stream, kPageRead | klass);
    const u8* b = memreadhint(hinted, page, f.stream, kPageRead | klass, &hints[page]);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b[0], page + 1);
    PageInfo x[3], y[3];
    ASSERT_EQ(memlist(plain, x, 3), memlist(hinted, y, 3));
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(x[k].page == y[k].page && x[k].klass == y[k].klass) << i;
  }
  pagerec* hint = nullptr;
  u8* side = memsidehint(hinted, f.stream, 7, 2, &hint);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side[0], 0);
  side[0] = 9;
  EXPECT_EQ(memside(hinted, f.stream, 7, 2)[0], 9);
  EXPECT_EQ(memsidehint(hinted, f.stream, 7, 2, &hint)[0], 9);
  for (u32 page = 0; page < 3; ++page) memread(hinted, page, f.stream, kPageRead | 2);
  EXPECT_EQ(memsidehint(hinted, f.stream, 7, 2, &hint)[0], 0);  // evicted, and new again
  memfree(plain);
  memfree(hinted);
}

TEST(PageCache, ReadsHitsAndShortLastPage) {
  CacheFile f(3, 100);
  pagecache* cache = memalloc(1, 4);
  u8* page = memread(cache, 1, f.stream, kPageRead | 2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page[0], 2);
  EXPECT_EQ(page[kPageSize - 1], 2);
  EXPECT_EQ(memread(cache, 3, f.stream, kPageRead), nullptr);  // the last page is shorter than 1024
  EXPECT_EQ(memread(cache, 9, f.stream, kPageRead), nullptr);  // past the end
  page = memread(cache, 0, f.stream, kPageRead);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page[10], 1);
  EXPECT_EQ(memread(cache, 1, f.stream, kPageRead)[0], 2);
  // A request without the read flag makes a new zeroed page.
  page = memread(cache, 7, f.stream, 0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page[5], 0);
  memfree(cache);
}

TEST(PageCache, OneRecordServesEverything) {
  CacheFile f(4);
  pagecache* cache = memalloc(1, 1);
  for (u32 n : {0u, 3u, 1u, 3u, 2u}) {
    u8* page = memread(cache, n, f.stream, kPageRead);
    ASSERT_NE(page, nullptr) << n;
    EXPECT_EQ(page[0], n + 1);
  }
  u32 err = 5;
  EXPECT_EQ(mempurge(cache, 0, &err), 0);
  EXPECT_EQ(err, 0u);
  memfree(cache);
}

TEST(PageCache, LowerClassesAreProtected) {
  CacheFile f(6);
  pagecache* cache = memalloc(1, 3);
  memread(cache, 0, f.stream, kPageRead | 2);
  memread(cache, 1, f.stream, kPageRead | 3);
  memread(cache, 2, f.stream, kPageRead | 3);
  // Three records: class-2 page 0 is the least recent, yet a class-3 request takes page 1.
  memread(cache, 3, f.stream, kPageRead | 3);
  EXPECT_NE(mbcheck(cache, f.stream, 0), nullptr);
  EXPECT_EQ(mbcheck(cache, f.stream, 1), nullptr);
  // Once every record behind the front holds class 2, a class-3 request evicts the least recent.
  memread(cache, 2, f.stream, kPageRead | 2);
  memread(cache, 3, f.stream, kPageRead | 2);
  memread(cache, 4, f.stream, kPageRead | 3);
  EXPECT_EQ(mbcheck(cache, f.stream, 0), nullptr);
  EXPECT_NE(mbcheck(cache, f.stream, 2), nullptr);
  memfree(cache);
}

TEST(PageCache, DirtyPagesAndClasses) {
  CacheFile f(3, 0, kOpenUpdate);
  pagecache* cache = memalloc(1, 4);
  memread(cache, 0, f.stream, kPageRead | 1);
  EXPECT_EQ(memwrite(cache), 0);  // clean
  u8* page = memread(cache, 0, f.stream, kPageRead | kPageDirty | 5);
  page[0] = 0x55;
  PageInfo info[4];
  memlist(cache, info, 4);
  EXPECT_TRUE(info[0].dirty);
  EXPECT_EQ(info[0].klass, 5);
  memread(cache, 0, f.stream, kPageRead | 2);
  memlist(cache, info, 4);
  EXPECT_TRUE(info[0].dirty);  // a later hit does not clean it
  EXPECT_EQ(info[0].klass, 2);
  EXPECT_EQ(memwrite(cache), 1);
  memlist(cache, info, 4);
  EXPECT_FALSE(info[0].dirty);
  // The change reached the file.
  u8 byte = 0;
  osseek(0, f.stream);
  osread(&byte, 1, f.stream);
  EXPECT_EQ(byte, 0x55);
  memfree(cache);
}

TEST(PageCache, PurgeKeepsFrontAndPermanent) {
  CacheFile f(5);
  pagecache* cache = memalloc(1, 8);
  for (u32 n = 0; n < 5; ++n) memread(cache, n, f.stream, kPageRead);
  // New pages go to records behind the front, so the permanent buffer waits unused.
  EXPECT_EQ(memstats(cache).buffers, 6u);
  u32 err = 0;
  EXPECT_EQ(mempurge(cache, 2, &err), 2);
  EXPECT_EQ(mempurge(cache, 0, &err), 2);  // the permanent record and the front keep theirs
  EXPECT_EQ(memstats(cache).buffers, 2u);
  EXPECT_NE(memread(cache, 4, f.stream, kPageRead), nullptr);
  EXPECT_EQ(memread(cache, 1, f.stream, kPageRead)[0], 2);
  memfree(cache);
}

TEST(PageCache, ClosingReleasesEveryPageOfTheStream) {
  // A stream opened for reading cannot take the write-back of a changed page.
  CacheFile readonly(3);
  CacheFile other(3);
  pagecache* cache = memalloc(1, 6);
  memread(cache, 0, readonly.stream, kPageRead | kPageDirty);
  memread(cache, 1, readonly.stream, kPageRead);
  memread(cache, 2, other.stream, kPageRead);
  EXPECT_EQ(memflush(cache, readonly.stream), 0);
  // Nothing names the stream any more, so no later eviction writes through it.
  EXPECT_EQ(mbcheck(cache, readonly.stream, 0), nullptr);
  EXPECT_EQ(mbcheck(cache, readonly.stream, 1), nullptr);
  EXPECT_NE(mbcheck(cache, other.stream, 2), nullptr);
  EXPECT_EQ(memfree(cache), 1u);
}

TEST(PageCache, RenumberingLeavesOneRecordPerPage) {
  CacheFile f(4);
  pagecache* cache = memalloc(1, 6);
  memread(cache, 1, f.stream, kPageRead);
  memread(cache, 2, f.stream, kPageRead);
  EXPECT_EQ(memswitc(cache, f.stream, 3, 0), 0);  // not cached
  EXPECT_NE(mbcheck(cache, f.stream, 1), nullptr);
  ASSERT_EQ(memswitc(cache, f.stream, 1, 2), 1);
  EXPECT_EQ(mbcheck(cache, f.stream, 1), nullptr);
  u8* page = memread(cache, 2, f.stream, kPageRead);
  EXPECT_EQ(page[0], 2);  // the moved page's contents, not the stale copy of page 2
  PageInfo info[6];
  const u32 n = memlist(cache, info, 6);
  u32 copies = 0;
  for (u32 i = 0; i < n; ++i) copies += info[i].file == f.stream && info[i].page == 2;
  EXPECT_EQ(copies, 1u);
  memfree(cache);
}

TEST(PageCache, ManyFilesThroughOneCache) {
  CacheFile a(8), b(8);
  pagecache* cache = memalloc(4, 5);
  for (int round = 0; round < 3; ++round) {
    for (u32 n = 0; n < 8; ++n) {
      u8* pa = memread(cache, n, a.stream, kPageRead | (n % 4));
      ASSERT_NE(pa, nullptr);
      EXPECT_EQ(pa[100], n + 1);
      u8* pb = memread(cache, 7 - n, b.stream, kPageRead);
      ASSERT_NE(pb, nullptr);
      EXPECT_EQ(pb[100], 8 - n);
    }
  }
  EXPECT_LE(memstats(cache).buffers, 5u);
  memfree(cache);
}

// Random reads, changes, purges, renumberings and flushes over two files through small caches: every
// page read holds what the file (or the last change) holds, no page has two records, and every change
// reaches its file.
TEST(PageCache, RandomUseKeepsPagesRight) {
  std::mt19937 random(11);
  for (u32 records : {1u, 2u, 3u, 7u}) {
    CacheFile files[2] = {CacheFile(6, 0, kOpenUpdate), CacheFile(6, 0, kOpenUpdate)};
    // expected[f][page]: the first byte that page holds.
    std::vector<std::vector<u8>> expected(2, std::vector<u8>(6));
    for (u32 f = 0; f < 2; ++f)
      for (u32 n = 0; n < 6; ++n) expected[f][n] = static_cast<u8>(n + 1);
    pagecache* cache = memalloc(1 + records / 2, records);
    for (int step = 0; step < 3000; ++step) {
      const u32 f = random() % 2;
      const u32 page = random() % 6;
      const u32 op = random() % 10;
      Stream stream = files[f].stream;
      if (op < 6) {
        u8* buffer = memread(cache, page, stream, kPageRead | (random() % 4));
        ASSERT_NE(buffer, nullptr);
        ASSERT_EQ(buffer[0], expected[f][page]) << records << " " << step;
      } else if (op < 8) {
        u8* buffer = memread(cache, page, stream, kPageRead | kPageDirty | (random() % 4));
        ASSERT_NE(buffer, nullptr);
        ASSERT_EQ(buffer[0], expected[f][page]);
        buffer[0] = expected[f][page] = static_cast<u8>(random());
        if (random() % 2) memwrite(cache);
      } else if (op == 8) {
        u32 err = 0;
        mempurge(cache, static_cast<i32>(random() % 3), &err);
        ASSERT_EQ(err, 0u);
      } else if (mbcheck(cache, stream, page)) {
        // A cached page moves to another number: the file's page there is superseded.
        const u32 target = (page + 1 + random() % 5) % 6;
        ASSERT_EQ(memswitc(cache, stream, page, target), 1);
        u8* moved = memread(cache, target, stream, kPageRead | kPageDirty);
        ASSERT_NE(moved, nullptr);
        expected[f][target] = moved[0];
        ASSERT_EQ(moved[0], expected[f][page]);
        // The old number now reads from the file again, which still holds what was last written there.
        memflush(cache, nullptr);
        u8 on_disk = 0;
        osseek(static_cast<i32>(page * kPageSize), stream);
        osread(&on_disk, 1, stream);
        expected[f][page] = on_disk;
      }
      PageInfo info[8];
      const u32 n = memlist(cache, info, 8);
      for (u32 i = 0; i < n; ++i)
        for (u32 j = i + 1; j < n; ++j)
          if (info[i].file) {
            ASSERT_FALSE(info[i].file == info[j].file && info[i].page == info[j].page);
          }
      ASSERT_LE(memstats(cache).buffers, records);
    }
    ASSERT_EQ(memflush(cache, files[0].stream), 1);
    ASSERT_EQ(memfree(cache), 1u);
    for (u32 f = 0; f < 2; ++f)
      for (u32 n = 0; n < 6; ++n) {
        u8 on_disk = 0;
        osseek(static_cast<i32>(n * kPageSize), files[f].stream);
        osread(&on_disk, 1, files[f].stream);
        EXPECT_EQ(on_disk, expected[f][n]) << records << " " << f << " " << n;
      }
  }
}

}  // namespace
}  // namespace pl
