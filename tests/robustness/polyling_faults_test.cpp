// Exhausted memory and failing file calls on the main paths of polyling: every allocation or file call of an
// operation fails in turn. A failed open gives null with the reason the interface names; a failed query refuses
// or answers less, never wrongly; nothing leaks (the sanitiser build's leak check) and no exception leaves a
// C function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "fault_injection.h"
#include "polyling.h"

namespace {

using fault::Kind;

const Kind kKinds[] = {Kind::kAllocation, Kind::kSystemCall};

const char* KindName(Kind kind) {
  return kind == Kind::kAllocation ? "allocation" : "file call";
}

std::string EnglishFile(const char* name) {
  const char* build = std::getenv("LINGU_BUILD_DIR");
  return std::string(build ? build : "build") + "/share/polyling/en/" + name;
}

// The reasons an open may give when the injected failure is of `kind`.
bool ExpectedReason(Kind kind, uint32_t err) {
  return kind == Kind::kAllocation ? err == PL_ERR_MEMORY : err == PL_ERR_OPEN || err == PL_ERR_IO;
}

// Runs `call` with the n-th call of `kind` failing; an exception that leaves it fails the test.
template <typename Call>
auto Armed(Kind kind, int64_t n, const char* name, Call call) -> decltype(call()) {
  fault::Arm(kind, n);
  try {
    auto result = call();
    fault::Disarm(kind);
    return result;
  } catch (...) {
    fault::Disarm(kind);
    ADD_FAILURE() << "an exception left " << name;
    return {};
  }
}

template <typename Handle>
dicthandle* Dict(Handle* handle) {
  return reinterpret_cast<dicthandle*>(handle);
}

// The English dictionaries that the operations under test build on, opened undisturbed.
class English : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(EnglishFile("en.lex"))) GTEST_SKIP() << "no English dictionaries built";
    uint32_t err = 0;
    cache_ = memalloc(16, 200);
    alphabet_ = phonalloc(EnglishFile("en.ph").c_str(), 0, &err);
    automaton_ = fcaalloc(EnglishFile("en.fca").c_str(), 0, &err);
    ASSERT_TRUE(cache_ && alphabet_ && automaton_) << err;
  }
  void TearDown() override {
    fcafree(automaton_);
    phonfree(alphabet_);
    memfree(cache_);
  }

  // Opens with every call of each kind failing in turn: null with an expected reason, or a handle to close.
  template <typename Open, typename Close>
  void EachOpenFailure(const char* name, Open open, Close close) {
    for (Kind kind : kKinds) {
      SCOPED_TRACE(KindName(kind));
      fault::EachFailure(kind, [&](int64_t n) {
        uint32_t err = 77;
        auto* handle = Armed(kind, n, name, [&] { return open(&err); });
        if (handle) {
          close(handle);
          return true;
        }
        EXPECT_TRUE(ExpectedReason(kind, err)) << name << " gave reason " << err;
        return false;
      });
    }
  }

  pagecache* cache_ = nullptr;
  phonhandle* alphabet_ = nullptr;
  fcahandle* automaton_ = nullptr;
};

TEST_F(English, LexiconOpenReportsTheFailureAndLeaksNothing) {
  // The name is made before the failures are armed: only the library's calls may fail.
  const std::string lex = EnglishFile("en.lex");
  EachOpenFailure(
      "lexopen", [&](uint32_t* err) { return lexopen(lex.c_str(), 0, cache_, alphabet_, err); }, lexfree);
}

// Exhausted memory once let std::bad_alloc leave phonalloc, clxalloc and fcaalloc (clxalloc then leaked its
// handle), and hspopen named a failed allocation or read a damaged file.
TEST_F(English, EachOtherOpenReportsTheFailureAndLeaksNothing) {
  const std::string ph = EnglishFile("en.ph"), clx = EnglishFile("en-common.clx"), fca = EnglishFile("en.fca"),
                    fep = EnglishFile("en.fep");
  EachOpenFailure(
      "phonalloc", [&](uint32_t* err) { return phonalloc(ph.c_str(), 0, err); }, phonfree);
  EachOpenFailure(
      "clxalloc", [&](uint32_t* err) { return clxalloc(clx.c_str(), 0, err); }, clxfree);
  EachOpenFailure(
      "fcaalloc", [&](uint32_t* err) { return fcaalloc(fca.c_str(), 0, err); }, fcafree);
  EachOpenFailure(
      "hspopen", [&](uint32_t* err) { return hspopen(fep.c_str(), 0, 0, automaton_, err); }, hspfree);
}

TEST_F(English, CacheAndPathReportExhaustedMemory) {
  const Kind kind = Kind::kAllocation;
  fault::EachFailure(kind, [&](int64_t n) {
    pagecache* cache = Armed(kind, n, "memalloc", [] { return memalloc(8, 100); });
    memfree(cache);
    return cache != nullptr;
  });
  fault::EachFailure(kind, [&](int64_t n) {
    const auto added = Armed(kind, n, "spathalloc", [this] {
      spath* path = spathalloc(2);
      const bool ok = path && spathadd(Dict(alphabet_), 0, PL_USE_WORDS, path) == 1 &&
                      spathadd(Dict(automaton_), 0, PL_USE_PHONETIC, path) == 1;
      spathfree(path);
      return ok;
    });
    return added;
  });
}

// A lexicon over a cache of its own, so that isword reads its pages from the file on every run.
struct Lexicon {
  Lexicon(phonhandle* alphabet) {
    uint32_t err = 0;
    cache = memalloc(1, 4);
    lexicon = lexopen(EnglishFile("en.lex").c_str(), 0, cache, alphabet, &err);
    path = spathalloc(1);
    EXPECT_TRUE(lexicon && path && spathadd(Dict(lexicon), 0, PL_USE_WORDS | PL_USE_COMPOUNDS, path) == 1);
    iswinit(path, PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &ctx);
  }
  ~Lexicon() {
    spathfree(path);
    lexfree(lexicon);
    memfree(cache);
  }
  pagecache* cache;
  lexhandle* lexicon;
  spath* path;
  iswctx ctx;
};

TEST_F(English, WordCheckRefusesWhenItCannotRead) {
  struct Case {
    const char* word;
    int32_t answer;
  };
  const Case cases[] = {{"house", 1}, {"houses", 1}, {"housex", 0}};
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.word);
      fault::EachFailure(kind, [&](int64_t n) {
        Lexicon lexicon(alphabet_);
        uint32_t info = 0;
        const int32_t answer = Armed(kind, n, "isword", [&] { return isword(c.word, &lexicon.ctx, &info); });
        // A word that cannot be read is not accepted; a wrong word never is.
        EXPECT_TRUE(answer == c.answer || (fault::Fired(kind) && answer == 0)) << answer;
        return answer == c.answer;
      });
    }
  }
}

TEST_F(English, CorrectionAnswersLessNeverWrong) {
  uint32_t err = 0;
  hsphandle* trie = hspopen(EnglishFile("en.fep").c_str(), 0, 0, automaton_, &err);
  clxhandle* common = clxalloc(EnglishFile("en-common.clx").c_str(), 0, &err);
  spath* path = spathalloc(2);
  ASSERT_TRUE(trie && common && path) << err;
  spathadd(Dict(common), 0, PL_USE_TYPING, path);
  spathadd(Dict(trie), 0, PL_USE_PHONETIC, path);
  auto proposals = [&](Kind kind, int64_t n, const char* word) {
    corrctx ctx;
    char** list = Armed(kind, n, "corinit and correct", [&] {
      corinit(path, PL_CORR_TYPING | PL_CORR_PHONETIC, PL_LANG_ENGLISH, &ctx);
      return correct(word, &ctx, 0);
    });
    std::vector<std::string> out;
    for (; list && *list; ++list) out.emplace_back(*list);
    corfree(&ctx);
    return out;
  };
  for (const char* word : {"hous", "recieve"}) {
    SCOPED_TRACE(word);
    const std::vector<std::string> full = proposals(Kind::kAllocation, INT64_MAX, word);
    ASSERT_FALSE(full.empty());
    for (Kind kind : kKinds) {
      SCOPED_TRACE(KindName(kind));
      fault::EachFailure(kind, [&](int64_t n) {
        const std::vector<std::string> got = proposals(kind, n, word);
        for (const std::string& p : got)
          EXPECT_NE(std::find(full.begin(), full.end(), p), full.end()) << "proposal " << p << " comes from nowhere";
        return got == full;
      });
    }
  }
  spathfree(path);
  clxfree(common);
  hspfree(trie);
}

}  // namespace
