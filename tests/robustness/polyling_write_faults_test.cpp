// Failed writes on the paths of polyling that change files: the page cache's write-back (memfree, memflush,
// mempurge, and the eviction of a changed page), and the block-file and UTF-16 word lists that write through it.
// Every file call of an operation fails in turn: the failure is reported, a change that was reported as made is
// in the file, nothing leaks (the sanitiser build's leak check) and no exception leaves the library.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/base/os_layer.h"
#include "core/base/page_cache.h"
#include "core/wordlists/block_list.h"
#include "core/wordlists/utf16_list.h"
#include "fault_injection.h"
#include "polyling.h"

namespace {

using fault::Kind;

std::string Scratch(const char* name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("polyling-write-faults-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

std::string EnglishFile(const char* name) {
  const char* build = std::getenv("LINGU_BUILD_DIR");
  return std::string(build ? build : "build") + "/share/polyling/en/" + name;
}

constexpr char kOld = 'a', kNew = 'z';
constexpr long kChanged = pl::kPageSize + 5;  // the changed byte: on page 1

// Two pages of kOld.
void WritePages(const std::string& path) {
  std::ofstream(path, std::ios::binary) << std::string(2 * pl::kPageSize, kOld);
}

char ByteAt(const std::string& path, long offset) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(offset);
  return static_cast<char>(in.get());
}

// A cache over the file with page 1 read and changed in the cache only.
struct ChangedPage {
  explicit ChangedPage(const std::string& path, uint32_t buffers = 2, uint32_t records = 4) {
    WritePages(path);
    file = pl::osopen(path.c_str(), pl::kOpenUpdate);
    cache = memalloc(buffers, records);
    uint8_t* page = pl::memread(cache, 1, file, pl::kPageRead | pl::kPageDirty);
    EXPECT_NE(page, nullptr);
    if (page) page[kChanged - pl::kPageSize] = kNew;
  }
  ~ChangedPage() {
    memfree(cache);
    pl::osclose(file);
  }
  pl::Stream file = nullptr;
  pagecache* cache = nullptr;
};

TEST(PageCache, AFailedWriteBackIsReportedAndKeepsThePageChanged) {
  const std::string path = Scratch("pages");
  // Each operation writes the changed page back: 1, or 0 when the write-back failed.
  struct Case {
    const char* name;
    std::function<int(ChangedPage&)> call;
    bool keeps;  // after a failure the page stays changed in the cache, and a later write-back writes it
  };
  const Case cases[] = {
      {"memflush of all", [](ChangedPage& p) { return pl::memflush(p.cache, nullptr); }, true},
      {"mempurge",
       [](ChangedPage& p) {
         uint32_t err = 0;
         mempurge(p.cache, 0, &err);
         return err == 0 ? 1 : 0;
       },
       true},
      {"memfree",
       [](ChangedPage& p) {
         const int ok = static_cast<int>(memfree(p.cache));
         p.cache = nullptr;  // freed in both cases
         return ok;
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fault::EachFailure(Kind::kSystemCall, [&](int64_t n) {
      ChangedPage page(path);
      // A further page read: the changed page is no longer the front, which mempurge keeps.
      pl::memread(page.cache, 0, page.file, pl::kPageRead);
      fault::Arm(Kind::kSystemCall, n);
      const int ok = c.call(page);
      fault::Disarm(Kind::kSystemCall);
      const bool fired = fault::Fired(Kind::kSystemCall);
      EXPECT_EQ(ok, fired ? 0 : 1);
      if (!fired) {
        EXPECT_EQ(ByteAt(path, kChanged), kNew);
      }
      if (fired && c.keeps) {
        EXPECT_EQ(memfree(page.cache), 1u);
        page.cache = nullptr;
        EXPECT_EQ(ByteAt(path, kChanged), kNew) << "the change was lost";
      }
      return ok == 1;
    });
  }
}

// With one buffer, reading another page evicts the changed one: a failed write-back fails the read, and the
// change stays to be written later.
TEST(PageCache, AFailedEvictionFailsTheReadAndLosesNothing) {
  const std::string path = Scratch("evicted");
  fault::EachFailure(Kind::kSystemCall, [&](int64_t n) {
    ChangedPage page(path, 1, 1);
    fault::Arm(Kind::kSystemCall, n);
    const uint8_t* other = pl::memread(page.cache, 0, page.file, pl::kPageRead);
    fault::Disarm(Kind::kSystemCall);
    const bool fired = fault::Fired(Kind::kSystemCall);
    if (!fired) {
      EXPECT_TRUE(other && other[0] == kOld);
    }
    EXPECT_EQ(memfree(page.cache), 1u);
    page.cache = nullptr;
    EXPECT_EQ(ByteAt(path, kChanged), kNew) << "the change was lost";
    return other != nullptr;
  });
}

// Words of two to six letters, not in key order, enough to split blocks.
std::vector<std::string> Words(int first, int count) {
  std::vector<std::string> words;
  const char* stems[] = {"cat", "dog", "tree", "house", "river", "stone", "light", "apple", "road", "paper"};
  const char* ends[] = {"", "s", "ed", "ing", "er", "ly", "ness", "ful", "less", "ish", "y", "es"};
  for (int i = first; i < first + count; ++i)
    words.push_back(std::string(1, static_cast<char>('a' + i % 26)) + stems[i / 26 % 10] + ends[i / 260 % 12]);
  return words;
}

std::vector<uint16_t> Units(const std::string& word) {
  std::vector<uint16_t> units(word.begin(), word.end());
  units.push_back(0);
  return units;
}

// The two updatable lists behind one interface.
struct BlockList {
  static constexpr const char* kName = "block-file list";
  using Handle = clamhandle;
  static Handle* Open(const std::string& path, uint32_t mode, pagecache* cache, phonhandle* alphabet, uint32_t* err) {
    return pl::clamopen(path.c_str(), nullptr, mode, cache, alphabet, 0, err);
  }
  static int Add(const std::string& word, Handle* h) { return pl::clamadd(word.c_str(), h); }
  static bool Has(const std::string& word, Handle* h) {
    uint32_t value = 0, accent = 0;
    return pl::clamword(word.c_str(), reinterpret_cast<dicthandle*>(h), &value, &accent) != 0;
  }
  static int Close(Handle* h) { return pl::clamclose(h); }
};

struct UnitList {
  static constexpr const char* kName = "UTF-16 list";
  using Handle = uniclamhandle;
  static Handle* Open(const std::string& path, uint32_t mode, pagecache* cache, phonhandle*, uint32_t* err) {
    return pl::uniclamopen(path.c_str(), nullptr, mode, cache, nullptr, 0, err);
  }
  static int Add(const std::string& word, Handle* h) { return pl::uniclamadd(Units(word).data(), h); }
  static bool Has(const std::string& word, Handle* h) {
    uint32_t value = 0, accent = 0;
    return pl::uniclamword(Units(word).data(), reinterpret_cast<dicthandle*>(h), &value, &accent) != 0;
  }
  static int Close(Handle* h) { return pl::uniclamclose(h); }
};

template <typename List>
class UpdatableList : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(EnglishFile("en.ph"))) GTEST_SKIP() << "no English alphabet built";
    uint32_t err = 0;
    alphabet_ = phonalloc(EnglishFile("en.ph").c_str(), 0, &err);
    ASSERT_NE(alphabet_, nullptr) << err;
  }
  void TearDown() override { phonfree(alphabet_); }

  // A new list of `words`, written undisturbed.
  void Create(const std::string& path, const std::vector<std::string>& words) {
    std::remove(path.c_str());
    pagecache* cache = memalloc(4, 16);
    uint32_t err = 0;
    typename List::Handle* h = List::Open(path, pl::kListCreate, cache, alphabet_, &err);
    ASSERT_NE(h, nullptr) << err;
    for (const std::string& w : words) ASSERT_EQ(List::Add(w, h), 1) << w;
    ASSERT_EQ(List::Close(h), 1);
    memfree(cache);
  }

  phonhandle* alphabet_ = nullptr;
};

using Lists = ::testing::Types<BlockList, UnitList>;
TYPED_TEST_SUITE(UpdatableList, Lists);

// Adding words, each file call failing in turn: a failure is reported by the add or by the close, every later add
// of that handle is refused, and whatever was reported as stored is found when the list is opened again.
TYPED_TEST(UpdatableList, AFailedWriteIsReportedAndTheStoredWordsStay) {
  using List = TypeParam;
  SCOPED_TRACE(List::kName);
  const std::string path = Scratch("words.list");
  const std::vector<std::string> before = Words(0, 120), added = Words(120, 120);
  fault::EachFailure(Kind::kSystemCall, [&](int64_t n) {
    this->Create(path, before);
    pagecache* cache = memalloc(2, 8);
    uint32_t err = 0;
    typename List::Handle* h = List::Open(path, 0, cache, this->alphabet_, &err);
    EXPECT_NE(h, nullptr) << err;
    if (!h) return false;
    std::vector<int> stored;
    fault::Arm(Kind::kSystemCall, n);
    for (const std::string& w : added) stored.push_back(List::Add(w, h));
    const int closed = List::Close(h);
    fault::Disarm(Kind::kSystemCall);
    const bool fired = fault::Fired(Kind::kSystemCall);
    size_t refused = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
      refused += stored[i] == 0;
      if (stored[i] == 0) {
        for (size_t j = i; j < stored.size(); ++j) EXPECT_EQ(stored[j], 0) << "an add after a failed write";
        break;
      }
    }
    EXPECT_EQ(fired, refused > 0 || closed == 0) << "a failed write went unreported";
    h = List::Open(path, pl::kListReadOnly, cache, this->alphabet_, &err);
    EXPECT_NE(h, nullptr) << "the list no longer opens: " << err;
    if (h) {
      for (const std::string& w : before) EXPECT_TRUE(List::Has(w, h)) << "lost " << w;
      for (size_t i = 0; i < added.size(); ++i)
        if (stored[i] && closed) {
          EXPECT_TRUE(List::Has(added[i], h)) << "reported stored, lost " << added[i];
        }
      List::Close(h);
    }
    memfree(cache);
    return !fired && refused == 0 && closed == 1;
  });
}

// Creating a list or a container with each file call failing in turn gives null with the reason (2 when the file
// cannot be made, 3 when a block cannot be written) or a handle that closes cleanly.
TYPED_TEST(UpdatableList, ACreateThatCannotWriteReportsIt) {
  using List = TypeParam;
  const std::string path = Scratch("new.list");
  fault::EachFailure(Kind::kSystemCall, [&](int64_t n) {
    std::remove(path.c_str());
    pagecache* cache = memalloc(2, 8);
    uint32_t err = 0;
    fault::Arm(Kind::kSystemCall, n);
    typename List::Handle* h = List::Open(path, pl::kListCreate, cache, this->alphabet_, &err);
    const int closed = h ? List::Close(h) : 0;
    fault::Disarm(Kind::kSystemCall);
    if (!h) {
      EXPECT_TRUE(err == PL_ERR_OPEN || err == PL_ERR_IO) << err;
    } else if (closed == 1) {
      // Reported as made: the list opens.
      typename List::Handle* again = List::Open(path, pl::kListReadOnly, cache, this->alphabet_, &err);
      EXPECT_NE(again, nullptr) << "a list reported as made does not open: " << err;
      List::Close(again);
    }
    memfree(cache);
    return h != nullptr && closed == 1;
  });
}

TEST(Container, ACreateThatCannotWriteReportsIt) {
  const std::string path = Scratch("new.udict");
  fault::EachFailure(Kind::kSystemCall, [&](int64_t n) {
    std::remove(path.c_str());
    uint32_t err = 0;
    fault::Arm(Kind::kSystemCall, n);
    unidict* d = pl::unidictopen(path.c_str(), pl::kListCreate, &err);
    const int closed = d ? pl::unidictclose(d) : 0;
    fault::Disarm(Kind::kSystemCall);
    if (!d) {
      EXPECT_TRUE(err == PL_ERR_OPEN || err == PL_ERR_IO) << err;
    } else if (closed == 1) {
      unidict* again = pl::unidictopen(path.c_str(), pl::kListReadOnly, &err);
      EXPECT_NE(again, nullptr) << "a container reported as made does not open: " << err;
      pl::unidictclose(again);
    }
    return d != nullptr && closed == 1;
  });
}

// A lookup through the search path with each allocation or file call failing in turn refuses the word or answers
// as before, and no exception leaves isword. Exhausted memory once let std::bad_alloc out of isword.
using BlockListCheck = UpdatableList<BlockList>;
TEST_F(BlockListCheck, AWordCheckThatCannotReadRefuses) {
  using List = BlockList;
  const std::string path = Scratch("check.list");
  const std::vector<std::string> words = Words(0, 200);
  this->Create(path, words);
  for (const Kind kind : {Kind::kAllocation, Kind::kSystemCall}) {
    SCOPED_TRACE(kind == Kind::kAllocation ? "allocation" : "file call");
    fault::EachFailure(kind, [&](int64_t n) {
      pagecache* cache = memalloc(1, 4);
      uint32_t err = 0;
      typename List::Handle* h = List::Open(path, pl::kListReadOnly, cache, this->alphabet_, &err);
      spath* spath = spathalloc(1);
      spathadd(reinterpret_cast<dicthandle*>(h), 0, PL_USE_WORDS, spath);
      iswctx ctx{};
      iswinit(spath, 0, PL_LANG_ENGLISH, &ctx);
      uint32_t info = 0;
      int32_t answer = -1;
      fault::Arm(kind, n);
      try {
        answer = isword(words[150].c_str(), &ctx, &info);
      } catch (...) {
        ADD_FAILURE() << "an exception left isword";
      }
      fault::Disarm(kind);
      EXPECT_TRUE(answer == 1 || (fault::Fired(kind) && answer == 0)) << answer;
      spathfree(spath);
      List::Close(h);
      memfree(cache);
      return answer == 1;
    });
  }
}

}  // namespace
