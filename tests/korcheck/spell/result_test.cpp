// The result and the list discipline: duplicates, codes from help items, span and flag rules, the ignore list,
// the message table.
#include <gtest/gtest.h>

#include "base/support/literals.h"
#include "base/support/strings.h"
#include "spell/ignore_list.h"
#include "spell/messages.h"
#include "spell/result.h"

namespace {

// Frees the result and the suggestions left in it at the end of the test, also when an assertion
// returns early.
struct Result {
  HGSpResult* r = HGSpResultCreate();
  ~Result() { HGSpResultFree(&r); }
};

TEST(Result, DuplicateTextStaysWithTheCaller) {
  Result r;
  ASSERT_EQ(HGSpResultAppendText(r.r, "학교"_jaso, 1), 1);
  HGSpSuggestion* again = HGSpRecFromText("학교"_jaso);
  again->code = 7;
  int duplicate = 0;
  // A duplicate still returns 1; only `duplicate` tells it apart. The pointer is then left alone
  // and the caller must free the record, while the item already listed keeps its code 1 and does
  // not take over the 7.
  EXPECT_EQ(HGSpResultAppend(r.r, &again, &duplicate), 1);
  EXPECT_EQ(duplicate, 1);
  ASSERT_NE(again, nullptr);
  HGSpRecFree(&again);
  EXPECT_EQ(HGSpResultCount(r.r), 1);
  EXPECT_EQ(HGSpRecCode(HGSpResultFirst(r.r)), 1);
}

TEST(Result, HelpItemCategoryDecidesTheCode) {
  // With 9 given each time, category 150 stores 1, and 250 and 300 store 51. 300 is the last value
  // that overrides the code, as 301 leaves the 9 alone.
  const struct {
    uint32_t category;
    int32_t given, stored;
  } cases[] = {{150, 9, 1}, {250, 9, 51}, {300, 9, 51}, {301, 9, 9}};
  for (const auto& k : cases) {
    Result r;
    HGSpSuggestion* s = HGSpRecFromText("학교"_jaso);
    HGSbRule rule{};
    rule.category = k.category;
    HGSpRecAddHelpCopy(s, &rule);
    s->code = k.given;
    int duplicate = 0;
    ASSERT_EQ(HGSpResultAppend(r.r, &s, &duplicate), 1);
    // A stored record belongs to the result, and the caller's pointer is nulled to show it.
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(HGSpRecCode(HGSpResultFirst(r.r)), k.stored) << k.category;
    EXPECT_EQ(HGSpResultErrorFlag(r.r), 1);
  }
}

TEST(Result, HelpAppendsMarkTheirItem) {
  Result r;
  // The last two arguments decide the mark: 0 and 7 give use type 1 and help kind 4, 2 and 0 keep
  // kind 2 with use type 0, and 6 and 0 end as kind 0.
  ASSERT_EQ(HGSpResultAppendHelp(r.r, "가"_jaso, 201, 0, 7), 1);
  ASSERT_EQ(HGSpResultAppendHelp(r.r, "나"_jaso, 201, 2, 0), 1);
  ASSERT_EQ(HGSpResultAppendHelp(r.r, "다"_jaso, 5, 6, 0), 1);
  const HGSbRule& first = HGSpResultAt(r.r, 0)->help.first->rule;
  EXPECT_EQ(first.useType, 1u);
  EXPECT_EQ(first.helpKind, 4u);
  const HGSbRule& second = HGSpResultAt(r.r, 1)->help.first->rule;
  EXPECT_EQ(second.useType, 0u);
  EXPECT_EQ(second.helpKind, 2u);
  EXPECT_EQ(HGSpResultAt(r.r, 2)->help.first->rule.helpKind, 0u);
  EXPECT_EQ(HGSpResultAt(r.r, 3), nullptr);
}

TEST(Result, ClearKeepsTheFlagAndKeepOnlyResetsTheSpan) {
  Result r;
  HGSpResultAppendText(r.r, "가"_jaso, 1);
  r.r->start = 3;
  r.r->length = 2;
  // Nothing is dropped when the kept item is the only one, so the span start stays 3. In the
  // second call an item is dropped, and the start goes back to -1.
  ASSERT_EQ(HGSpResultKeepOnly(r.r, HGSpResultFirst(r.r)), 1);
  EXPECT_EQ(HGSpResultOffset(r.r), 3);
  HGSpResultAppendText(r.r, "나"_jaso, 1);
  ASSERT_EQ(HGSpResultKeepOnly(r.r, HGSpResultAt(r.r, 1)), 1);
  EXPECT_EQ(HGSpResultCount(r.r), 1);
  EXPECT_EQ(HGStrCmp(HGSpRecText(HGSpResultFirst(r.r)), "나"_jaso), 0);
  EXPECT_EQ(HGSpResultOffset(r.r), -1);
  HGSpResultClearList(r.r);
  EXPECT_EQ(HGSpResultCount(r.r), 0);
  // Emptying the list does not withdraw the error. A null result also counts as an error, with no
  // position.
  EXPECT_EQ(HGSpResultErrorFlag(r.r), 1);
  EXPECT_EQ(HGSpResultErrorFlag(nullptr), 1);
  EXPECT_EQ(HGSpResultOffset(nullptr), -1);
}

TEST(Result, ListRefusesAHeadThatContradictsItself) {
  Result r;
  HGSpResultAppendText(r.r, "가"_jaso, 1);
  // Breaks the head on purpose. The append must notice that count and links disagree and refuse,
  // rather than link onto a damaged list.
  r.r->list.count = 0;  // links say one item
  EXPECT_EQ(HGSpResultAppendText(r.r, "나"_jaso, 1), 0);
  // Repaired before going on, since the destructor still has to free the list.
  r.r->list.count = 1;
  HGSpSuggestion* stranger = HGSpRecFromText("다"_jaso);
  // An item that is not in the list is refused and stays with the caller, who frees it.
  EXPECT_EQ(HGSpResultUnlink(r.r, stranger), 0);
  HGSpRecFree(&stranger);
}

TEST(IgnoreList, ExactMatchOnly) {
  HGSpIgnoreList* list = HGSpIgnoreListCreate();
  ASSERT_EQ(HGSpIgnoreListAdd(list, 10, 4), 1);
  EXPECT_EQ(HGSpIgnoreListAdd(list, -1, 4), 0);
  EXPECT_EQ(HGSpIgnoreListAdd(list, 1, 0), 0);
  EXPECT_NE(HGSpIgnoreListFind(list, 10, 4), nullptr);
  // This span lies inside the stored one and ends at the same place (11 + 3 = 10 + 4), yet it does
  // not match: start and length must both be equal.
  EXPECT_EQ(HGSpIgnoreListFind(list, 11, 3), nullptr);
  EXPECT_EQ(HGSpIgnoreListFind(list, 10, 5), nullptr);
  HGSpIgnoreList* copy = HGSpIgnoreListCopy(list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->count, 1);
  HGSpIgnoreListFree(&copy);
  HGSpIgnoreListFree(&list);
}

TEST(Messages, Table) {
  EXPECT_EQ(HGStrCmp(HGSpMsgText(1001), "(교정어 없습니다)"_ks), 0);
  EXPECT_EQ(HGSpMsgText(0), nullptr);
  // Index 33 is the last one with a code; the index after it gives 0, and a negative index gives a
  // null text.
  EXPECT_EQ(HGSpMsgCodeAt(34), 0);
  EXPECT_EQ(HGSpMsgCodeAt(33), 1001);
  EXPECT_EQ(HGSpMsgCode("반복되는 단어를 사용하였습니다."_ks), 13);
  EXPECT_EQ(HGSpMsgTextAt(-1), nullptr);
}

}  // namespace
