// Exhausted memory and failing file calls on the main paths of the Korean checker: every allocation or file call
// of an operation fails in turn. An open gives null or a context that answers as an undisturbed one; a check
// refuses or proposes less, never wrongly; nothing leaks (the sanitiser build's leak check) and no exception
// leaves the engine.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/context.h"
#include "analysis/given_stem.h"
#include "analysis/guess.h"
#include "analysis/result.h"
#include "analysis/word_analysis.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/text/class_string.h"
#include "base/text/text_window.h"
#include "base/token/token.h"
#include "base/token/token_info.h"
#include "base/token/tokenize.h"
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
  // Without the environment variable the path is relative to the working directory. The closing
  // slash lets callers append a file name directly.
  return std::string(build ? build : "build") + "/share/korcheck/";
}

std::string Profile() {
  return Dir() + "kspprof.ini";
}

const HGByte* Bytes(const std::string& s) {
  // The pointer is borrowed from the string. Given a temporary, as in Bytes(Profile()), it is
  // valid only until the end of the full expression.
  return reinterpret_cast<const HGByte*>(s.c_str());
}

// Runs `call` with the n-th call of `kind` failing; an exception that leaves it fails the test.
template <typename Call>
auto Armed(Kind kind, int64_t n, const char* name, Call call) -> decltype(call()) {
  // The caller's checks run after the counter has stopped, so their own allocations are not
  // counted. The call's result type must be default-constructible for the path after an exception.
  fault::Arm(kind, n);
  try {
    auto result = call();
    fault::Disarm(kind);
    return result;
  } catch (...) {
    // Disarmed before the failure is reported, since building the message may allocate and could
    // itself be made to fail.
    fault::Disarm(kind);
    ADD_FAILURE() << "an exception left " << name;
    // An empty value of the result type, such as null, 0 or false, which the callers treat as a
    // refusal.
    return {};
  }
}

class Korean : public ::testing::Test {
 protected:
  void SetUp() override {
    // The dictionaries are needed by the tests of this fixture; skipping here keeps the test body
    // from running without them.
    if (!std::filesystem::exists(Dir() + "free.dic")) GTEST_SKIP() << "no Korean dictionaries built";
    HGMemSetPooling(0);  // every allocation of the engine reaches the counter
  }
};

// A text check with suggestions: whether the text stands, and the proposals for its first error.
struct Answer {
  // False when the check returned no document. The other two members then keep their defaults, so
  // error == false says nothing about the text unless this is true.
  bool checked = false;
  bool error = false;
  std::vector<std::string> proposals;
};

Answer CheckText(HGSpContext* ctx, const HGByte* ks, Kind kind = Kind::kAllocation, int64_t n = INT64_MAX) {
  Answer answer;
  // The options are set on every call and before arming, so each check starts from the same
  // settings and a failure can strike only inside HGSpCheckText.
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
  // The proposals have been copied into strings by now, so the answer does not depend on the
  // document. The analyses go first because releasing them still needs the document.
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  return answer;
}

// What an opened checker must answer, failure or not.
void ExpectAnswers(HGSpContext* ctx) {
  EXPECT_TRUE(HGSpIsReady(ctx));
  EXPECT_FALSE(CheckText(ctx, "학교에서는"_ks).error);
  // The misspelt word must be reported with exactly one proposal. It is compared byte by byte with
  // a _jaso literal, although the input is a _ks literal.
  const Answer wrong = CheckText(ctx, "학꾜"_ks);
  EXPECT_TRUE(wrong.error);
  const HGByte* proposal = "학교"_jaso;
  EXPECT_EQ(wrong.proposals, std::vector<std::string>{reinterpret_cast<const char*>(proposal)});
}

TEST_F(Korean, CheckerOpensFullyOrNotAtAll) {
  // Built ahead of the armed call, so that the allocations of these strings are not counted as the
  // engine's.
  const std::string profile = Profile(), dir = Dir();
  for (Kind kind : kKinds) {
    SCOPED_TRACE(KindName(kind));
    fault::EachFailure(kind, [&](int64_t n) {
      HGSpContext* ctx = Armed(kind, n, "HGSpOpen", [&] { return HGSpOpen(Bytes(profile), Bytes(dir)); });
      // A refusal is acceptable while the failure fired; EachFailure demands success once a run
      // passes without it. A context that did open is put to work before it is destroyed, which
      // would expose a half-opened one.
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
      // The counter has stopped by now: a context that opened in spite of a failure must still
      // analyse a word.
      EXPECT_GT(HGMaAnalyzeWord(ctx, "학교에서는"_ks, &list), 0);
      HGMaResultListFree(&list);
      HGMaFree(&ctx);
      return true;
    });
  }
}

// Each entry point of the analyser gives the whole list that it gives undisturbed, or none at all: a result
// whose copy failed must not leave a shorter list that looks like success.
TEST_F(Korean, AnalysisGivesTheWholeListOrNone) {
  // Opened once and undisturbed, then shared by all cases. A failed call must therefore leave the
  // context fit for the runs that follow.
  HGMaContext* ctx = HGMaOpen(Bytes(Profile()), Bytes(Dir()), 1);
  ASSERT_NE(ctx, nullptr);
  using Entry = int32_t (*)(HGMaContext*, const HGByte*, HGMaResultList**);
  const struct {
    const char* name;
    // One pointer type for all entry points. The lambdas capture nothing, so they convert to it,
    // and they supply the additional argument that the two suffix functions take.
    Entry entry;
    const HGByte* word;
  } cases[] = {
      {"HGMaAnalyzeWord", HGMaAnalyzeWord, "물을"_ks},
      {"HGMaAnalyzeWord", HGMaAnalyzeWord, "학교에서는"_ks},
      {"HGMaGuessWord", HGMaGuessWord, "꾸르릉에서"_ks},
      {"HGMaAnalyzeSuffix",
       [](HGMaContext* c, const HGByte* w, HGMaResultList** out) { return HGMaAnalyzeSuffix(c, w, out, nullptr); },
       "에서는"_ks},
      {"HGMaAnalyzeNounSuffix",
       [](HGMaContext* c, const HGByte* w, HGMaResultList** out) { return HGMaAnalyzeNounSuffix(c, w, 4, out); },
       "학교에서는"_ks},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HGMaResultList* full = nullptr;
    // Only the number of results is kept as the yardstick; the list itself is freed at once.
    const int32_t whole = c.entry(ctx, c.word, &full);
    HGMaResultListFree(&full);
    ASSERT_GT(whole, 0);
    // Picks out the first row by its pointer. At least two results are wanted there because a list
    // cut short can be told from an empty one only if the whole has more than one entry.
    if (c.word == cases[0].word) {
      EXPECT_GE(whole, 2) << "물을 has a noun and a verb reading";
    }
    for (Kind kind : kKinds) {
      SCOPED_TRACE(KindName(kind));
      fault::EachFailure(kind, [&](int64_t n) {
        HGMaResultList* list = nullptr;
        const int32_t count = Armed(kind, n, c.name, [&] { return c.entry(ctx, c.word, &list); });
        // With two results in the whole list, a count of 2 with a list of 2 passes, and so does 0
        // with a null list. A count of 1, or a count of 0 with a list left behind, fails.
        EXPECT_TRUE((count == whole && list && list->count == whole) || (count == 0 && !list))
            << count << " of " << whole << " results";
        HGMaResultListFree(&list);
        return count > 0;
      });
    }
  }
  HGMaFree(&ctx);
}

TEST_F(Korean, TextCheckProposesLessNeverWrong) {
  HGSpContext* ctx = HGSpOpen(Bytes(Profile()), Bytes(Dir()));
  ASSERT_NE(ctx, nullptr);
  const HGByte* texts[] = {"학꾜에 갔다"_ks, "머거"_ks};
  for (const HGByte* text : texts) {
    const Answer full = CheckText(ctx, text);
    // Without an error and at least one proposal in the undisturbed answer, the comparisons below
    // would prove nothing.
    ASSERT_TRUE(full.error && !full.proposals.empty());
    for (Kind kind : kKinds) {
      SCOPED_TRACE(KindName(kind));
      fault::EachFailure(kind, [&](int64_t n) {
        const Answer got = CheckText(ctx, text, kind, n);
        for (const std::string& p : got.proposals)
          EXPECT_NE(std::find(full.proposals.begin(), full.proposals.end(), p), full.proposals.end());
        // A check that returned no document is excused; one that did return must still report the
        // error.
        EXPECT_TRUE(!got.checked || got.error) << "a wrong text passed";
        // Fewer proposals count as an unsuccessful run, which EachFailure tolerates only when the
        // failure fired.
        return got.checked && got.proposals == full.proposals;
      });
    }
  }
  HGSpContextDestroy(&ctx);
}

std::string Text(const HGByte* s) {
  // Null becomes an empty string, so a missing text can be compared like any other.
  return s ? reinterpret_cast<const char*>(s) : "";
}

// The text helpers give their failure value when memory runs out, and otherwise what they give undisturbed.
TEST(TextHelpers, FailWithTheirFailureValue) {
  HGTocDoc* doc = HGTocDocFromString("가나다라마바사아자 다라마바사아자차카 마바\n"_ks, 0);
  ASSERT_NE(doc, nullptr);
  const HGTocPar* par = HGTocDocFirstPar(doc);
  HGByte buffer[256];
  ASSERT_EQ(HGTocInfPar(par, buffer, 0), 1);
  const std::string description = Text(buffer);
  fault::EachFailure(Kind::kAllocation, [&](int64_t n) {
    // Spoils the description left by the previous run, so that a call reporting success without
    // writing would be noticed.
    buffer[0] = 'x';
    const int ok = Armed(Kind::kAllocation, n, "HGTocInfPar", [&] { return HGTocInfPar(par, buffer, 0); });
    if (ok) {
      EXPECT_EQ(Text(buffer), description);
    }
    return ok == 1;
  });
  HGTocDocFree(&doc);

  const HGByte* text = "가나 다라 마바"_ks;
  const std::string line = "   " + Text(text) + "   ";
  fault::EachFailure(Kind::kAllocation, [&](int64_t n) {
    // Passed by address, so both are set anew for each run in case the call changes them.
    int32_t before = 8, after = 8;
    HGByte* got = Armed(Kind::kAllocation, n, "HGFiltContextLine",
                        [&] { return HGFiltContextLine(text, 5, 4, &before, &after, 0); });
    if (got) {
      EXPECT_EQ(Text(got), line);
    }
    HGMemFree(got);
    return got != nullptr;
  });

  const std::string reversed = Text("라다나가 아자사바마다나가"_ks);
  fault::EachFailure(Kind::kAllocation, [&](int64_t n) {
    // The reversal works in place, with word as both source and destination, so each run needs a
    // fresh copy. The copy is made before arming.
    HGByte word[64] = {};
    std::strcpy(reinterpret_cast<char*>(word), Text("가나다마바사자아 가나다라"_ks).c_str());
    HGByte* got =
        Armed(Kind::kAllocation, n, "HGFiltReverseChars", [&] { return HGFiltReverseChars(word, word, HGCD_KS); });
    EXPECT_EQ(got, word);
    // Two outcomes are allowed: the text reversed by whole syllables, so that the final 라 comes
    // first, or an empty string. Text left unchanged or half reversed fails.
    EXPECT_TRUE(Text(word) == reversed || word[0] == 0) << Text(word);
    return Text(word) == reversed;
  });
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
  // Both verdicts are obtained before a counter is armed, so whatever the service loads on first
  // use is not disturbed.
  ASSERT_TRUE(checker->isValid(right, korean, {}));
  ASSERT_FALSE(checker->isValid(wrong, korean, {}));
  // A null answer from spell becomes an empty list. The strings are converted after the counter
  // has stopped, so their allocations cannot fail by injection.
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
    // The correct word may be refused while a failure fires, but must be accepted in a run without
    // one.
    fault::EachFailure(kind, [&](int64_t n) {
      return Armed(kind, n, "isValid", [&] { return checker->isValid(right, korean, {}); });
    });
    fault::EachFailure(kind, [&](int64_t n) {
      EXPECT_FALSE(Armed(kind, n, "isValid", [&] { return checker->isValid(wrong, korean, {}); }));
      // The verdict is false both for a proper answer and for a refusal, so it cannot show
      // success. The run counts as successful when no failure fired.
      return !fault::Fired(kind);
    });
    // After every failure the service answers as before.
    EXPECT_TRUE(checker->isValid(right, korean, {}));
    fault::EachFailure(kind, [&](int64_t n) {
      const std::vector<std::string> got = proposals(kind, n);
      for (const std::string& p : got) EXPECT_NE(std::find(full.begin(), full.end(), p), full.end()) << p;
      // A shorter list is a tolerated loss under a failure, while a proposal absent from the
      // undisturbed list is an error in every run.
      return got == full;
    });
  }
  checker.clear();
}

}  // namespace
