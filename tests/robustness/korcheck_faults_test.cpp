// Exhausted memory and failing file calls on the main paths of the Korean checker: every allocation or file call
// of an operation fails in turn. An open gives null or a context that answers as an undisturbed one; a check
// refuses or proposes less, never wrongly; nothing leaks (the sanitiser build's leak check) and no exception
// leaves the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/context.h"
#include "analysis/result.h"
#include "analysis/word_analysis.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/token/token.h"
#include "fault_injection.h"
#include "host/component.h"
#include "host/facilities.h"
#include "spell/context.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/text_check.h"

extern "C" host::XInterface* component_getFactory(const char* implementationName,
                                                  host::XMultiServiceFactory* serviceManager,
                                                  host::XRegistryKey* registryKey);

namespace {

using fault::Kind;

const Kind kKinds[] = {Kind::kAllocation, Kind::kSystemCall};

const char* KindName(Kind kind) {
  return kind == Kind::kAllocation ? "allocation" : "file call";
}

std::string Dir() {
  const char* build = std::getenv("LINGU_BUILD_DIR");
  return std::string(build ? build : "build") + "/share/korcheck/";
}

std::string Profile() {
  return Dir() + "kspprof.ini";
}

const HGByte* Bytes(const std::string& s) {
  return reinterpret_cast<const HGByte*>(s.c_str());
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

class Korean : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(Dir() + "free.dic")) GTEST_SKIP() << "no Korean dictionaries built";
    HGMemSetPooling(0);  // every allocation of the engine reaches the counter
  }
};

// A text check with suggestions: whether the text stands, and the proposals for its first error.
struct Answer {
  bool checked = false;
  bool error = false;
  std::vector<std::string> proposals;
};

Answer CheckText(HGSpContext* ctx, const HGByte* ks, Kind kind = Kind::kAllocation, int64_t n = INT64_MAX) {
  Answer answer;
  HGSpSetAuxFlag(ctx, 0);
  HGSpSetWantSuggestions(ctx, 1);
  HGSpSetNoSuggestions(ctx, 0);
  HGSpSetNoEditCandidates(ctx, 0);
  HGTocDoc* doc = Armed(kind, n, "HGSpCheckText", [&] { return HGSpCheckText(ctx, ks, 0, 1); });
  answer.checked = doc != nullptr;
  if (!doc) return answer;
  HGSpResult* result = HGSpGetResult(ctx);
  answer.error = HGSpResultHasError(result);
  for (const HGSpSuggestion* s = HGSpResultFirst(result); s; s = HGSpRecNext(s))
    answer.proposals.emplace_back(reinterpret_cast<const char*>(HGSpRecText(s)));
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  return answer;
}

// What an opened checker must answer, failure or not.
void ExpectAnswers(HGSpContext* ctx) {
  EXPECT_TRUE(HGSpIsReady(ctx));
  EXPECT_FALSE(CheckText(ctx, "학교에서는"_ks).error);
  const Answer wrong = CheckText(ctx, "학꾜"_ks);
  EXPECT_TRUE(wrong.error);
  const HGByte* proposal = "학교"_jaso;
  EXPECT_EQ(wrong.proposals, std::vector<std::string>{reinterpret_cast<const char*>(proposal)});
}

TEST_F(Korean, CheckerOpensFullyOrNotAtAll) {
  const std::string profile = Profile(), dir = Dir();
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    fault::EachFailure(kind, [&](int64_t n) {
      HGSpContext* ctx = Armed(kind, n, "HGSpOpen", [&] { return HGSpOpen(Bytes(profile), Bytes(dir)); });
      if (!ctx) return false;
      ExpectAnswers(ctx);
      HGSpContextDestroy(&ctx);
      return true;
    });
  }
}

TEST_F(Korean, AnalyserOpensAndAnalysesOrRefuses) {
  const std::string profile = Profile(), dir = Dir();
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    fault::EachFailure(kind, [&](int64_t n) {
      HGMaContext* ctx = Armed(kind, n, "HGMaOpen", [&] { return HGMaOpen(Bytes(profile), Bytes(dir), 1); });
      if (!ctx) return false;
      HGMaResultList* list = nullptr;
      EXPECT_GT(HGMaAnalyzeWord(ctx, "학교에서는"_ks, &list), 0);
      HGMaResultListFree(&list);
      HGMaFree(&ctx);
      return true;
    });
  }
  HGMaContext* ctx = HGMaOpen(Bytes(Profile()), Bytes(Dir()), 1);
  ASSERT_NE(ctx, nullptr);
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    fault::EachFailure(kind, [&](int64_t n) {
      HGMaResultList* list = nullptr;
      const int32_t count =
          Armed(kind, n, "HGMaAnalyzeWord", [&] { return HGMaAnalyzeWord(ctx, "학교에서는"_ks, &list); });
      EXPECT_TRUE(count > 0 || list == nullptr);
      HGMaResultListFree(&list);
      return count > 0;
    });
  }
  HGMaFree(&ctx);
}

TEST_F(Korean, TextCheckProposesLessNeverWrong) {
  HGSpContext* ctx = HGSpOpen(Bytes(Profile()), Bytes(Dir()));
  ASSERT_NE(ctx, nullptr);
  const HGByte* texts[] = {"학꾜에 갔다"_ks, "머거"_ks};
  for (const HGByte* text : texts) {
    const Answer full = CheckText(ctx, text);
    ASSERT_TRUE(full.error && !full.proposals.empty());
    for (Kind kind : kKinds) {
      SCOPED_TRACE(KindName(kind));
      fault::EachFailure(kind, [&](int64_t n) {
        const Answer got = CheckText(ctx, text, kind, n);
        for (const std::string& p : got.proposals)
          EXPECT_NE(std::find(full.proposals.begin(), full.proposals.end(), p), full.proposals.end());
        EXPECT_TRUE(!got.checked || got.error) << "a wrong text passed";
        return got.checked && got.proposals == full.proposals;
      });
    }
  }
  HGSpContextDestroy(&ctx);
}

// The service as a host calls it, with the engine's files opened undisturbed.
TEST_F(Korean, ServiceAnswersOrRefuses) {
  host::HostSetLinguisticPath(host::HostSystemPathToUrl(host::HostString(Dir(), host::kEncodingUtf8)));
  host::Reference<host::XInterface> factory(
      component_getFactory("com.zorv.quen.lingu2.korean.SpellChecker", nullptr, nullptr), host::kNoAcquire);
  host::Reference<host::XSingleServiceFactory> single(factory, host::kQuery);
  ASSERT_TRUE(single);
  host::Reference<host::XSpellChecker> checker(single->createInstance(), host::kQuery);
  ASSERT_TRUE(checker);
  const host::Locale korean{host::HostString::Ascii("ko"), host::HostString::Ascii("KR"), host::HostString()};
  const host::HostString right("학교에서는", host::kEncodingUtf8);
  const host::HostString wrong("머거", host::kEncodingUtf8);
  ASSERT_TRUE(checker->isValid(right, korean, {}));
  ASSERT_FALSE(checker->isValid(wrong, korean, {}));
  auto proposals = [&](Kind kind, int64_t n) {
    const auto alternatives = Armed(kind, n, "spell", [&] { return checker->spell(wrong, korean, {}); });
    std::vector<std::string> out;
    if (alternatives)
      for (const host::HostString& s : alternatives->getAlternatives()) out.push_back(s.ToUtf8());
    return out;
  };
  const std::vector<std::string> full = proposals(Kind::kAllocation, INT64_MAX);
  ASSERT_FALSE(full.empty());
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    fault::EachFailure(kind, [&](int64_t n) {
      return Armed(kind, n, "isValid", [&] { return checker->isValid(right, korean, {}); });
    });
    fault::EachFailure(kind, [&](int64_t n) {
      EXPECT_FALSE(Armed(kind, n, "isValid", [&] { return checker->isValid(wrong, korean, {}); }));
      return !fault::Fired(kind);
    });
    // After every failure the service answers as before.
    EXPECT_TRUE(checker->isValid(right, korean, {}));
    fault::EachFailure(kind, [&](int64_t n) {
      const std::vector<std::string> got = proposals(kind, n);
      for (const std::string& p : got) EXPECT_NE(std::find(full.begin(), full.end(), p), full.end()) << p;
      return got == full;
    });
  }
  checker.clear();
}

}  // namespace
