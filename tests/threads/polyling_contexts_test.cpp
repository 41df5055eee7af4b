// Separate polyling contexts in separate threads: each thread opens its own cache, alphabet, lexicon, trie,
// paths and contexts and checks and corrects words with them. Every answer equals the answer of one thread
// alone; the thread sanitiser build finds any state that the contexts share by accident.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "polyling.h"

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 5;
const char* const kWords[] = {"house", "houses", "hous", "recieve", "lexicon", "teh", "colour", "quickly"};

std::string EnglishFile(const char* name) {
  const char* build = std::getenv("LINGU_BUILD_DIR");
  return std::string(build ? build : "build") + "/share/polyling/en/" + name;
}

template <typename Handle>
dicthandle* Dict(Handle* handle) {
  return reinterpret_cast<dicthandle*>(handle);
}

struct Answer {
  int32_t correct;
  std::vector<std::string> proposals;
  bool operator==(const Answer&) const = default;
};

// Everything one user of the library opens for English, freed in reverse.
class English {
 public:
  // Opens everything before testing anything, so that a dictionary that fails to open shows up
  // once, in ok_. The search paths are filled when all handles exist, and the contexts come last
  // because they are given the finished paths.
  English() {
    uint32_t err = 0;
    cache_ = memalloc(8, 100);
    alphabet_ = phonalloc(EnglishFile("en.ph").c_str(), 0, &err);
    lexicon_ = lexopen(EnglishFile("en.lex").c_str(), 0, cache_, alphabet_, &err);
    automaton_ = fcaalloc(EnglishFile("en.fca").c_str(), 0, &err);
    trie_ = hspopen(EnglishFile("en.fep").c_str(), 0, 0, automaton_, &err);
    common_ = clxalloc(EnglishFile("en-common.clx").c_str(), 0, &err);
    path_ = spathalloc(2);
    correctionPath_ = spathalloc(2);
    ok_ = cache_ && alphabet_ && lexicon_ && automaton_ && trie_ && common_ && path_ && correctionPath_;
    // Leaving here skips iswinit and corinit, so ok() has to be checked before Ask.
    if (!ok_) return;
    spathadd(Dict(lexicon_), 0, PL_USE_WORDS | PL_USE_COMPOUNDS, path_);
    spathadd(Dict(trie_), 0, PL_USE_WORDS | PL_USE_COMPOUNDS, path_);
    spathadd(Dict(common_), 0, PL_USE_TYPING, correctionPath_);
    spathadd(Dict(trie_), 0, PL_USE_PHONETIC, correctionPath_);
    iswinit(path_, PL_ISW_COMPOUNDS | PL_ISW_APOSTROPHE | PL_ISW_HYPHEN, PL_LANG_ENGLISH, &check_);
    corinit(correctionPath_, PL_CORR_TYPING | PL_CORR_PHONETIC, PL_LANG_ENGLISH, &correction_);
  }
  ~English() {
    // corfree runs only for a context that corinit has set up; the frees below it also run after a
    // constructor that gave up.
    if (ok_) corfree(&correction_);
    spathfree(correctionPath_);
    spathfree(path_);
    clxfree(common_);
    hspfree(trie_);
    fcafree(automaton_);
    lexfree(lexicon_);
    phonfree(alphabet_);
    memfree(cache_);
  }
  bool ok() const { return ok_; }

  Answer Ask(const char* word) {
    uint32_t info = 0;
    Answer answer{isword(word, &check_, &info), {}};
    // The proposals end at a null entry, and a null array counts as none. They are copied into
    // strings, so an Answer can be compared after later questions.
    for (char** p = correct(word, &correction_, 0); p && *p; ++p) answer.proposals.emplace_back(*p);
    return answer;
  }

 private:
  bool ok_ = false;
  pagecache* cache_ = nullptr;
  phonhandle* alphabet_ = nullptr;
  lexhandle* lexicon_ = nullptr;
  fcahandle* automaton_ = nullptr;
  hsphandle* trie_ = nullptr;
  clxhandle* common_ = nullptr;
  spath* path_ = nullptr;
  spath* correctionPath_ = nullptr;
  iswctx check_{};
  corrctx correction_{};
};

TEST(Contexts, EachThreadWithItsOwnGetsTheAnswersOfOne) {
  if (!std::filesystem::exists(EnglishFile("en.lex"))) GTEST_SKIP() << "no English dictionaries built";
  std::vector<Answer> alone;
  {
    English english;
    ASSERT_TRUE(english.ok());
    for (const char* word : kWords) alone.push_back(english.Ask(word));
  }
  // These checks keep the comparison meaningful: an engine that refused everything would agree
  // with itself in every thread. Index 0 is "house", index 2 is "hous".
  ASSERT_EQ(alone[0].correct, 1);
  ASSERT_EQ(alone[2].correct, 0);
  ASSERT_FALSE(alone[2].proposals.empty());

  // Each thread writes just its own element, and the main thread reads them after the joins, so
  // the counters need no lock.
  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      English english;
      if (!english.ok()) {
        // Any value but 0 fails the check after the joins; -1 tells a failed opening from a count
        // of wrong answers.
        mismatches[t] = -1;
        return;
      }
      for (int round = 0; round < kRounds; ++round) {
        for (size_t i = 0; i < std::size(kWords); ++i) {
          // Thread 3 begins with word 3, "recieve", and wraps round after word 7, so the threads
          // tend to ask different words at the same time.
          const size_t k = (i + static_cast<size_t>(t)) % std::size(kWords);
          if (!(english.Ask(kWords[k]) == alone[k])) ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
