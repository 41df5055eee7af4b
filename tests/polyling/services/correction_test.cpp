/*
 * Tests the correction context from its candidate sink up to the finished proposals. Most tests
 * put a FakeDictionary on the search path, set up the context with corinit and call correct; the
 * fake's callbacks then report fixed candidates whatever the query is. The context ranks them
 * through an index array, may rescore or verify them, and restores capitals and suffix before
 * handing out strings. Path and context belong to the fixture, and options such as notrie and
 * verify have to be set after corinit and before the query.
 */
#include "services/correction/correction.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "polyling.h"
#include "services/correction/typo_compare.h"
#include "text_in.h"

namespace pl {
namespace {

using testing::In;

// A dictionary that proposes fixed candidates, through the typing-error and the phonetic slot.
struct FakeDictionary {
  struct Typo {
    std::string text;
    u32 info;
    u32 klass;
    u32 minor;
  };
  struct Sound {
    std::string text;
    u32 info;
    u32 score;
  };
  // Stays the first member: the callbacks receive a dicthandle pointer and cast it back to the
  // whole FakeDictionary.
  dicthandle head{200, PL_LANG_ENGLISH};
  std::vector<Typo> typos;
  std::vector<Sound> sounds;
  std::string lastQuery;

  // Keeps the query as the engine passes it, which shows what was lowered or split off before the
  // lookup, then reports the candidates in list order.
  static void Typing(dicthandle* h, const char* word, pl_typo_fn typo, void* ctx) {
    auto* self = reinterpret_cast<FakeDictionary*>(h);
    self->lastQuery = word;
    for (const auto& t : self->typos) typo(ctx, t.text.c_str(), t.info, t.klass, t.minor);
  }
  static void Phonetic(const char* word, u32, dicthandle* h, pl_sink_fn sink, void* ctx) {
    auto* self = reinterpret_cast<FakeDictionary*>(h);
    self->lastQuery = word;
    for (const auto& s : self->sounds) sink(s.text.c_str(), s.info, s.score, ctx);
  }
  // Knows one word only, hose, so a verified run can keep nothing else.
  static i32 Accepts(const char* word, dicthandle*, u32* category, u32*) {
    *category = 1;
    return std::strcmp(word, "hose") == 0;
  }
};

class Correction : public ::testing::Test {
 protected:
  void SetUp() override { path_ = spathalloc(4); }
  void TearDown() override {
    corfree(&ctx_);
    spathfree(path_);
  }

  void Use(FakeDictionary& dictionary, int language = PL_LANG_ENGLISH) {
    dictionary.head.language = static_cast<u8>(language);
    ASSERT_EQ(spathadd(&dictionary.head, 0, PL_USE_TYPING | PL_USE_PHONETIC, path_), 1);
    // spathadd has just appended the entry, so end[-1] is the one for this dictionary. Its
    // function slots are replaced after the add, because the handle is only a bare head that the
    // regular functions could not search.
    spathentry& e = path_->end[-1];
    e.typing = FakeDictionary::Typing;
    e.phonetic = FakeDictionary::Phonetic;
    e.wordcheck = FakeDictionary::Accepts;
  }

  std::vector<std::string> Proposals(const std::string& word, int capitalise = 0) {
    std::vector<std::string> out;
    // The result ends with a null pointer, so an empty answer is an array whose first element is
    // null.
    for (char** p = correct(word.c_str(), &ctx_, capitalise); *p; ++p) out.emplace_back(*p);
    return out;
  }

  std::vector<u32> Scores() const {
    std::vector<u32> scores;
    // Candidates stay in the record they were stored in; order maps a place in the ranking to that
    // record. Reading candidates directly would give the order of storage.
    for (int i = 0; i < ctx_.count; ++i) scores.push_back(ctx_.candidates[ctx_.order[i]].score);
    return scores;
  }

  spath* path_ = nullptr;
  corrctx ctx_{};
};

TEST_F(Correction, SinkRanksMergesAndDrops) {
  corinit(path_, PL_CORR_TYPING, PL_LANG_ENGLISH, &ctx_);
  // With three places the list is full after the second alpha, and from then on a newcomer has to
  // reach the threshold, which is the last score plus one: 90 + 1 = 91.
  ASSERT_EQ(corrsetmaxcands(3, &ctx_), 3);
  corraddcand("alpha", 1, 100, &ctx_);
  corraddcand("beta", 1, 100, &ctx_);  // equal scores keep the order of reporting
  corraddcand("alpha", 1, 90, &ctx_);  // the same text, lower: dropped
  corraddcand("alpha", 2, 90, &ctx_);  // another entry info: a second candidate
  EXPECT_EQ(ctx_.threshold, 91u);      // it landed in the last place
  corraddcand("gamma", 1, 90, &ctx_);  // no better than the last: dropped
  corraddcand("beta", 1, 120, &ctx_);  // higher: raises and moves up
  ASSERT_EQ(ctx_.count, 3);
  EXPECT_STREQ(ctx_.candidates[ctx_.order[0]].text, "beta");
  EXPECT_STREQ(ctx_.candidates[ctx_.order[1]].text, "alpha");
  EXPECT_EQ(Scores(), (std::vector<u32>{120, 100, 90}));
  // The evicted candidate is the alpha of entry info 2 with 90; the alpha with 100 moves down to
  // last place.
  corraddcand("delta", 1, 110, &ctx_);  // evicts the last
  EXPECT_EQ(Scores(), (std::vector<u32>{120, 110, 100}));
  EXPECT_STREQ(ctx_.candidates[ctx_.order[2]].text, "alpha");
}

TEST_F(Correction, LimitsAndRecordNumbersBeyond256) {
  corinit(path_, PL_CORR_TYPING, PL_LANG_ENGLISH, &ctx_);
  EXPECT_EQ(ctx_.limit, 16);
  // A limit of 1 is raised to 2, the smallest the context takes.
  EXPECT_EQ(corrsetmaxcands(1, &ctx_), 2);
  EXPECT_EQ(corrsetmaxcands(2, &ctx_), 2);
  ASSERT_EQ(corrsetmaxcands(300, &ctx_), 300);
  // Scores rise with i, so each newcomer goes to the front and place 0 ends with w299. Record
  // numbers above 255 must survive in the order array: cut to one byte, 299 would become 43.
  for (u32 i = 0; i < 300; ++i) corraddcand(("w" + std::to_string(i)).c_str(), 1, 1000 + i, &ctx_);
  ASSERT_EQ(ctx_.count, 300);
  for (int place = 0; place < 300; ++place)
    ASSERT_EQ(ctx_.candidates[ctx_.order[place]].text, "w" + std::to_string(299 - place)) << place;
}

TEST_F(Correction, ContextMemoryMayHoldAnything) {
  // Set-up must not read or free what it finds in the structure, since the pointers in it are
  // garbage here.
  std::memset(static_cast<void*>(&ctx_), 0xA5, sizeof ctx_);
  corinit(path_, PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx_);
  EXPECT_EQ(ctx_.limit, 16);
  corfree(&ctx_);
  // A second set-up over a live context, as the thesaurus does, allocates again.
  corinit(path_, PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx_);
  // The copy keeps the old pointers, which the next corinit overwrites. As that memory is still
  // allocated, the new candidates cannot get the same address, and the copy is what frees it at
  // the end.
  corrctx first = ctx_;  // a set-up does not free what an earlier one allocated
  corinit(path_, PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx_);
  ASSERT_NE(ctx_.candidates, nullptr);
  EXPECT_NE(ctx_.candidates, first.candidates);
  EXPECT_EQ(Proposals("22th"), (std::vector<std::string>{"22nd", "12th"}));
  corfree(&first);
}

TEST_F(Correction, TypingPassKeepsTwoThenRenumbers) {
  FakeDictionary dictionary;
  dictionary.typos = {{"hose", 1, kTypoMissing, 0},
                      {"horse", 1, kTypoReplaced, 1},
                      {"house", 1, kTypoSwap, 0},
                      {"mouse", 1, kTypoReplacedFirst, 0}};
  Use(dictionary);
  corinit(path_, PL_CORR_TYPING | PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx_);
  ctx_.notrie = 0;  // keep the scores of the passes
  EXPECT_EQ(Proposals("hoxse"), (std::vector<std::string>{"house", "hose", "mouse", "horse"}));
  // The two best keep scores near the top of the 16-bit range; the others are numbered downwards
  // from 55806, one apart, so mouse gets 55806 and horse 55805.
  EXPECT_EQ(Scores(), (std::vector<u32>{65526, 65501, 55806, 55805}));
  EXPECT_EQ(dictionary.lastQuery, "hoxse");
}

TEST_F(Correction, NumberFormsComeFirstAndAreRenumbered) {
  FakeDictionary dictionary;
  // The dictionary also reports 22nd, which the number pass proposes itself; the two merge into
  // one proposal. 2th comes from the dictionary alone and lands at 55806, below both number forms.
  dictionary.typos = {{"22nd", 1, kTypoReplaced, 0}, {"2th", 1, kTypoMissing, 0}};
  Use(dictionary);
  corinit(path_, PL_CORR_TYPING | PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx_);
  ctx_.notrie = 0;
  EXPECT_EQ(Proposals("22th"), (std::vector<std::string>{"22nd", "12th", "2th"}));
  EXPECT_EQ(Scores(), (std::vector<u32>{65534, 65533, 55806}));
}

TEST_F(Correction, NumberPassOnAnEmptyPath) {
  corinit(path_, PL_CORR_NUMBERS, PL_LANG_ENGLISH, &ctx_);
  EXPECT_EQ(Proposals("22th"), (std::vector<std::string>{"22nd", "12th"}));
  // A number form that is already right is proposed as it stands.
  EXPECT_EQ(Proposals("21st"), (std::vector<std::string>{"21st"}));
  ctx_.verify = 1;  // number forms have no dictionary that could confirm them
  EXPECT_TRUE(Proposals("22th").empty());
}

// Here notrie keeps the value corinit gave it, so the scores of the passes are replaced. The new
// values are not in falling order: hose with 3 stands before house with 4. The candidate abc gets
// 0 and is not proposed, though it still counts in the context.
TEST_F(Correction, RescoringWithoutTrie) {
  FakeDictionary dictionary;
  dictionary.typos = {{"house", 1, kTypoReplaced, 0}, {"hose", 1, kTypoMissing, 0}, {"abc", 1, kTypoReplaced, 0}};
  Use(dictionary);
  corinit(path_, PL_CORR_TYPING, PL_LANG_ENGLISH, &ctx_);
  EXPECT_EQ(Proposals("houze"), (std::vector<std::string>{"hose", "house"}));
  EXPECT_EQ(Scores(), (std::vector<u32>{3, 4, 0}));
}

TEST_F(Correction, VerifyDropsWhatTheDictionaryRefuses) {
  FakeDictionary dictionary;
  dictionary.typos = {{"house", 1, kTypoReplaced, 0}, {"hose", 1, kTypoMissing, 0}};
  Use(dictionary);
  corinit(path_, PL_CORR_TYPING, PL_LANG_ENGLISH, &ctx_);
  ctx_.verify = 1;
  // house is reported too but Accepts refuses it, so only hose is left.
  EXPECT_EQ(Proposals("houze"), (std::vector<std::string>{"hose"}));
}

TEST_F(Correction, CapitalisationOfTheQuery) {
  FakeDictionary dictionary;
  // The form in the entry info sets the least capitals a proposal gets: nasa is always written
  // NASA and rome at least Rome. The query or the capitalise argument can only add to that, as in
  // paris, Paris and PARIS.
  dictionary.sounds = {
      {"paris", PL_FORM_LOWER, 900}, {"nasa", PL_FORM_CAPITALS, 800}, {"rome", PL_FORM_CAPITALISED, 700}};
  Use(dictionary);
  corinit(path_, PL_CORR_PHONETIC, PL_LANG_ENGLISH, &ctx_);
  ctx_.notrie = 0;
  EXPECT_EQ(Proposals("PARXS"), (std::vector<std::string>{"PARIS", "NASA", "ROME"}));
  EXPECT_EQ(Proposals("Parxs"), (std::vector<std::string>{"Paris", "NASA", "Rome"}));
  EXPECT_EQ(Proposals("parxs"), (std::vector<std::string>{"paris", "NASA", "Rome"}));
  EXPECT_EQ(Proposals("parxs", 1), (std::vector<std::string>{"Paris", "NASA", "Rome"}));
  // The lookup receives the lower-case form.
  EXPECT_EQ(dictionary.lastQuery, "parxs");
}

TEST_F(Correction, FrenchCapitalsWithoutAccents) {
  FakeDictionary dictionary;
  dictionary.sounds = {{In(PL_LANG_FRENCH, u"école"), PL_FORM_LOWER, 900}};
  Use(dictionary, PL_LANG_FRENCH);
  corinit(path_, PL_CORR_PHONETIC, PL_LANG_FRENCH, &ctx_);
  ctx_.notrie = 0;
  // A query in capitals without an accent yields capitals without accents; one that writes É keeps
  // it in the proposal.
  EXPECT_EQ(Proposals("ECOLX"), (std::vector<std::string>{"ECOLE"}));
  EXPECT_EQ(Proposals(In(PL_LANG_FRENCH, u"ÉCOLX")), (std::vector<std::string>{In(PL_LANG_FRENCH, u"ÉCOLE")}));
}

TEST_F(Correction, ElidedSuffixIsSplitAndPutBack) {
  FakeDictionary dictionary;
  const std::string longest(61, 'a');
  // With the suffix of two letters and the terminator, 61 letters make exactly 64 bytes and 62
  // letters make 65. The entry dot, whose form is all capitals, gets no proposal with this suffix
  // either.
  dictionary.sounds = {{"dog", PL_FORM_LOWER, 900},
                       {"dot", PL_FORM_CAPITALS, 800},
                       {longest, PL_FORM_LOWER, 700},
                       {longest + "b", PL_FORM_LOWER, 600}};
  Use(dictionary);
  corinit(path_, PL_CORR_PHONETIC, PL_LANG_ENGLISH, &ctx_);
  ctx_.notrie = 0;
  // A proposal that would not fit its 64 bytes with the suffix is left out.
  EXPECT_EQ(Proposals("dgo's"), (std::vector<std::string>{"dog's", longest + "'s"}));
  EXPECT_STREQ(ctx_.core, "dgo");
  EXPECT_STREQ(ctx_.suffix, "'s");
  EXPECT_EQ(dictionary.lastQuery, "dgo");
  // After a final s the apostrophe alone is the suffix, and the s stays in the core.
  Proposals("dgos'");
  EXPECT_STREQ(ctx_.core, "dgos");
  EXPECT_STREQ(ctx_.suffix, "'");
}

TEST_F(Correction, Utf16Variant) {
  FakeDictionary dictionary;
  dictionary.sounds = {{In(PL_LANG_FRENCH, u"école"), PL_FORM_LOWER, 900}, {"ecole", PL_FORM_CAPITALS, 800}};
  Use(dictionary, PL_LANG_FRENCH);
  corinit(path_, PL_CORR_PHONETIC, PL_LANG_FRENCH, &ctx_);
  ctx_.notrie = 0;
  const std::u16string word = u"écolx";
  std::vector<u16> units(word.begin(), word.end());
  // unicorrect takes no length, so the units need their own terminating zero.
  units.push_back(0);
  u16** out = unicorrect(units.data(), &ctx_, 0);
  ASSERT_NE(out[0], nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(out[0])), u"école");
  ASSERT_NE(out[1], nullptr);
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(out[1])), u"ECOLE");
  EXPECT_EQ(out[2], nullptr);
  // Conversion reports 0 for a missing output array and for the language number 40, and 1 when it
  // succeeds.
  EXPECT_EQ(corrtounicode(nullptr, ctx_.proposals, 2, PL_LANG_FRENCH), 0);
  EXPECT_EQ(corrtounicode(ctx_.outputs, ctx_.proposals, 2, 40), 0);
  EXPECT_EQ(corrtounicode(ctx_.outputs, ctx_.proposals, 1, PL_LANG_FRENCH), 1);
}

TEST_F(Correction, LongWordsAreCut) {
  corinit(path_, PL_CORR_TYPING, PL_LANG_ENGLISH, &ctx_);
  // 63 letters and the terminator just fit; the 64th letter is cut off and the flag tells so. The
  // flag is set anew for each query.
  Proposals(std::string(63, 'a'));
  EXPECT_EQ(std::strlen(ctx_.word.text), 63u);
  EXPECT_EQ(ctx_.truncated, 0);
  Proposals(std::string(64, 'a'));
  EXPECT_EQ(std::strlen(ctx_.word.text), 63u);
  EXPECT_EQ(ctx_.truncated, 1);
  EXPECT_TRUE(Proposals("").empty());
}

}  // namespace
}  // namespace pl
