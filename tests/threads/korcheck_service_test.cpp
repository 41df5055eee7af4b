// The spell-checker plug-in as a host with several threads uses it: one service, loaded with dlopen, asked from
// eight threads at once. Every answer equals the answer of one thread alone; the thread sanitiser build finds
// any race on the engine's process-wide state.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "host/component.h"
#include "host/facilities.h"

namespace {

constexpr int kThreads = 8;
constexpr int kRounds = 20;
const char* const kWords[] = {"학교", "학꾜", "학교에서는", "머거", "먹었다", "갔다", "abc", "하꾜에서", "", "먹어요"};

struct Answer {
  bool valid;
  std::vector<std::string> proposals;
  bool operator==(const Answer&) const = default;
};

class Service : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* build = std::getenv("LINGU_BUILD_DIR");
    const std::string top = build ? build : "build";
    const std::string dir = top + "/share/korcheck/";
    if (!std::filesystem::exists(dir + "kspprof.ini")) GTEST_SKIP() << "no Korean dictionaries built";
    host::HostSetLinguisticPath(host::HostSystemPathToUrl(host::HostString(dir, host::kEncodingUtf8)));
    handle_ = dlopen((top + "/lib/libkorcheck.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    getFactory_ = reinterpret_cast<host::ComponentGetFactoryFn>(dlsym(handle_, host::kComponentGetFactory));
    ASSERT_NE(getFactory_, nullptr);
    checker_ = NewChecker();
    ASSERT_TRUE(checker_);
  }

  // A service object from a factory of its own, as a second host component would make it.
  host::Reference<host::XSpellChecker> NewChecker() {
    host::Reference<host::XInterface> factory(getFactory_("com.zorv.quen.lingu2.korean.SpellChecker", nullptr, nullptr),
                                              host::kNoAcquire);
    host::Reference<host::XSingleServiceFactory> single(factory, host::kQuery);
    if (!single) return {};
    return host::Reference<host::XSpellChecker>(single->createInstance(), host::kQuery);
  }
  void TearDown() override { checker_.clear(); }

  Answer Ask(const char* word) {
    const host::HostString w(word, host::kEncodingUtf8);
    Answer answer{checker_->isValid(w, korean_, {}), {}};
    if (host::Reference<host::XSpellAlternatives> alternatives = checker_->spell(w, korean_, {}))
      for (const host::HostString& s : alternatives->getAlternatives()) answer.proposals.push_back(s.ToUtf8());
    return answer;
  }

  void* handle_ = nullptr;
  host::ComponentGetFactoryFn getFactory_ = nullptr;
  host::Reference<host::XSpellChecker> checker_;
  const host::Locale korean_{host::HostString::Ascii("ko"), host::HostString::Ascii("KR"), host::HostString()};
};

TEST_F(Service, EightThreadsGetTheAnswersOfOne) {
  std::vector<Answer> alone;
  for (const char* word : kWords) alone.push_back(Ask(word));
  ASSERT_TRUE(alone[0].valid);
  ASSERT_FALSE(alone[1].valid);
  ASSERT_FALSE(alone[1].proposals.empty());

  std::vector<int> mismatches(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        // Each thread starts at another word, so that different questions overlap.
        for (size_t i = 0; i < std::size(kWords); ++i) {
          const size_t k = (i + static_cast<size_t>(t)) % std::size(kWords);
          if (!(Ask(kWords[k]) == alone[k])) ++mismatches[t];
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

// Service objects made and dropped while another one checks: they share the open engine and leave its options
// alone, so the checks in flight answer as before.
TEST_F(Service, MoreServiceObjectsLeaveTheSharedEngineAlone) {
  std::vector<Answer> alone;
  for (const char* word : kWords) alone.push_back(Ask(word));
  int mismatches = 0;
  std::thread asking([&] {
    for (int round = 0; round < kRounds; ++round) {
      for (size_t k = 0; k < std::size(kWords); ++k) {
        if (!(Ask(kWords[k]) == alone[k])) ++mismatches;
      }
    }
  });
  for (int i = 0; i < kRounds; ++i) {
    host::Reference<host::XSpellChecker> other = NewChecker();
    EXPECT_TRUE(other);
  }
  asking.join();
  EXPECT_EQ(mismatches, 0);
}

}  // namespace
