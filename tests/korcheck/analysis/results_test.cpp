// Result lists, results and node lists on made-up records.
#include <gtest/gtest.h>

#include <string>

#include "analysis/check.h"
#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "dic/features.h"

namespace {

// A record of a class with a jaso string; the test owns it.
HGMorphRec* Record(const HGByte* jaso, int pos) {
  // Only the string and the class are set here; a test that needs marks, feature bytes or flags
  // sets them itself, before the record is copied into a list.
  HGMorphRec* rec = HGMrecCreate();
  HGMrecSetString(rec, jaso);
  HGMrecSetPos(rec, pos);
  return rec;
}

// Takes over a string that a list or result call has built and frees it, so never pass it a
// literal or a record's own field. Null turns into "(null)", which makes a failed call show up as
// a plain mismatch.
std::string Text(HGByte* s) {
  std::string out = s ? reinterpret_cast<const char*>(s) : "(null)";
  HGMemFree(s);
  return out;
}

// Borrows its argument and frees nothing, which suits literals and fields such as list->word.
std::string Jaso(const HGByte* s) {
  return reinterpret_cast<const char*>(s);
}

// Frees its three records at the end of the test. Appended nodes hold copies and do not depend on
// it, but a list that borrows one of these records must drop it while this object is alive.
struct Records {
  HGMorphRec* noun = Record("학교"_jaso, kPosNoun);
  HGMorphRec* particle = Record("에서"_jaso, kPosParticle);
  HGMorphRec* ending = Record("다"_jaso, kPosEnding);
  ~Records() {
    HGMrecFree(&noun);
    HGMrecFree(&particle);
    HGMrecFree(&ending);
  }
};

TEST(NodeList, SlotsAreWrittenInPlaceAndBoundsChecked) {
  Records r;
  HGMaNodeList list;
  HGMaNodeListInit(&list);
  ASSERT_TRUE(HGMaNodeListAppend(&list, r.noun));
  ASSERT_TRUE(HGMaNodeListAppend(&list, r.particle));
  // The node owns a copy: the original may go away.
  EXPECT_NE(HGMaNodeListRecAt(&list, 0), r.noun);
  // With two nodes the valid indexes are 0 and 1.
  EXPECT_EQ(HGMaNodeListRecAt(&list, 2), nullptr);
  EXPECT_EQ(HGMaNodeListRecAt(&list, -1), nullptr);
  // An index equal to the count is refused, not treated as an append: the string checked below
  // still has two parts.
  EXPECT_EQ(HGMaNodeListSetAt(&list, r.ending, 2), 0);
  EXPECT_EQ(HGMaNodeListSetAt(&list, r.ending, -1), 0);
  EXPECT_EQ(Text(HGMaNodeListString(&list, nullptr)), Jaso("학교에서"_jaso));

  // Writing a node's own record into it keeps the record intact.
  ASSERT_TRUE(HGMaNodeListSetAt(&list, HGMaNodeListRecAt(&list, 1), 1));
  // The second argument is added after the last node's string; the list itself does not change.
  EXPECT_EQ(Text(HGMaNodeListString(&list, "요"_jaso)), Jaso("학교에서요"_jaso));
  ASSERT_TRUE(HGMaNodeListSetAt(&list, r.ending, 1));
  EXPECT_EQ(HGMrecGetPos(HGMaNodeListRecAt(&list, 1)), kPosEnding);

  // A borrowed record is not copied and not freed with the list.
  ASSERT_TRUE(HGMaNodeListBorrowAt(&list, r.particle, 1));
  EXPECT_EQ(HGMaNodeListRecAt(&list, 1), r.particle);
  HGMaNodeListClear(&list);
  // Reads the record after the clear: had the list freed it, this would touch released memory and
  // the Records destructor would free it a second time.
  EXPECT_EQ(HGMrecGetPos(r.particle), kPosParticle);
}

TEST(NodeList, PathFlags) {
  HGMaNodeList a, b;
  HGMaNodeListInit(&a);
  HGMaNodeListInit(&b);
  // The value 3 is refused with 0, while an empty mask is accepted with 1 and changes nothing.
  EXPECT_EQ(HGMaNodeListSetFlag(&a, 3, 1), 0);
  EXPECT_EQ(HGMaNodeListSetFlag(&a, 0, 1), 1);
  EXPECT_EQ(a.flags, 0u);
  EXPECT_EQ(HGMaNodeListTestFlag(&a, 0), 0);
  ASSERT_TRUE(HGMaNodeListSetFlag(&a, kPathEndingWantsNeu, 1));
  // Set only to be cleared again below, which shows that clearing one flag leaves
  // kPathEndingWantsNeu in place.
  ASSERT_TRUE(HGMaNodeListSetFlag(&a, kPathAffixWrongInitial, 1));
  EXPECT_TRUE(HGMaNodeListTestFlag(&a, kPathAffixWrongInitial));
  ASSERT_TRUE(HGMaNodeListSetFlag(&a, kPathAffixWrongInitial, 2));  // anything but 1 clears
  EXPECT_FALSE(HGMaNodeListTestFlag(&a, kPathAffixWrongInitial));

  // A copy takes the source's flags even onto a list that holds nodes; clearing drops them.
  Records r;
  HGMaNodeListAppend(&b, r.noun);
  HGMaNodeListSetFlag(&b, kPathPrefinalWantsEo, 1);
  ASSERT_TRUE(HGMaNodeListCopy(&b, &a));
  // The flags are replaced, not merged: kPathPrefinalWantsEo is gone. The source holds no nodes,
  // so the one node already in b stays the only one.
  EXPECT_EQ(b.flags, kPathEndingWantsNeu);
  EXPECT_EQ(b.count, 1);
  HGMaNodeListClear(&b);
  EXPECT_EQ(b.flags, 0u);
}

TEST(NodeList, RangeString) {
  Records r;
  HGMaNodeList list;
  HGMaNodeListInit(&list);
  HGMaNodeListAppend(&list, r.noun);
  HGMaNodeListAppend(&list, r.particle);
  HGMaNodeListAppend(&list, r.ending);
  HGMaNode* first = HGMaNodeListAt(&list, 0);
  HGMaNode* second = HGMaNodeListAt(&list, 1);
  // Both ends of the range are included: from the second node to the tail gives 에서 and 다.
  EXPECT_EQ(Text(HGMaNodeListRangeString(&list, second, list.tail, nullptr)), Jaso("에서다"_jaso));
  // The end lies before the start, and the result is null, not an empty string.
  EXPECT_EQ(HGMaNodeListRangeString(&list, second, first, nullptr), nullptr);
  // Positions from HGMaNodeListIndexOf count from 1, so the tail of three nodes is 3, although
  // HGMaNodeListAt would reach it with 2.
  EXPECT_EQ(HGMaNodeListIndexOf(&list, list.tail), 3);
  ASSERT_TRUE(HGMaNodeListRemove(&list, &second));
  EXPECT_EQ(Text(HGMaNodeListString(&list, nullptr)), Jaso("학교다"_jaso));
  HGMaNodeListClear(&list);
  EXPECT_EQ(HGMaNodeListString(&list, nullptr), nullptr);
}

TEST(ResultList, AcceptNumbersAndRemovalRenumbers) {
  Records r;
  HGMaResult work;
  HGMaResultInit(&work);
  HGMaNodeListAppend(&work.stems, r.noun);
  HGMaResultList* list = HGMaResultListCreateFor("학교"_jaso);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(HGMaResultListAccept(list, &work));
  // The work result goes on growing after it was accepted. The first entry must still read 학교
  // below, so accepting has to copy the node lists.
  HGMaNodeListAppend(&work.suffixes, r.particle);
  ASSERT_TRUE(HGMaResultListAccept(list, &work));
  // An identical result is accepted again; the list does not filter duplicates, hence a count of
  // 3.
  ASSERT_TRUE(HGMaResultListAccept(list, &work));
  EXPECT_EQ(list->count, 3);
  EXPECT_EQ(Text(HGMaResultString(HGMaResultListGet(list, 1))), Jaso("학교"_jaso));
  EXPECT_EQ(Text(HGMaResultString(HGMaResultListGet(list, 3))), Jaso("학교에서"_jaso));

  HGMaResult* first = HGMaResultListGet(list, 1);
  ASSERT_TRUE(HGMaResultListRemove(list, &first));
  EXPECT_EQ(list->count, 2);
  // The former numbers 2 and 3 become 1 and 2, so numbers stay usable as arguments to
  // HGMaResultListGet.
  EXPECT_EQ(HGMaResultListGet(list, 1)->number, 1);
  EXPECT_EQ(HGMaResultListGet(list, 2)->number, 2);
  EXPECT_EQ(HGMaResultListGet(list, 3), nullptr);

  // Setting the list's own word keeps it.
  ASSERT_TRUE(HGMaResultListSetWord(list, list->word));
  EXPECT_EQ(Jaso(list->word), Jaso("학교"_jaso));
  EXPECT_EQ(HGMaResultListSetWord(list, ""_jaso), 0);

  HGMaResultList* copy = HGMaResultListClone(list);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->count, 2);
  // After the removal the head is the former second result, so this compares a real 에서 node and
  // not two empty lists.
  EXPECT_EQ(HGMaNodeListCompare(&copy->head->suffixes, &list->head->suffixes), 0);
  HGMaResultListFree(&copy);
  HGMaResultListFree(&list);
  HGMaResultReset(&work);
}

TEST(ResultList, DropFiltersLookAtTheLastSuffixOnly) {
  Records r;
  HGMaResultList* list = HGMaResultListCreate();
  HGMaResult work;
  HGMaResultInit(&work);
  HGMaNodeListAppend(&work.stems, r.noun);
  // The mark must be set before the append, because the node takes a copy of the record as it is
  // at that moment.
  HGMrecSetMark(r.ending, 1);
  HGMaNodeListAppend(&work.suffixes, r.ending);  // marked ending last: dropped
  HGMaResultListAccept(list, &work);
  HGMaNodeListAppend(&work.suffixes, r.particle);  // marked ending, then a particle: kept
  HGMaResultListAccept(list, &work);
  HGMaNodeListClear(&work.suffixes);  // no suffix: kept
  HGMaResultListAccept(list, &work);
  ASSERT_TRUE(HGMaResultListDropMarkedEndings(list));
  ASSERT_EQ(list->count, 2);
  // The result with two suffixes was accepted second and is now the head with number 1: dropping
  // keeps the order and renumbers.
  EXPECT_EQ(list->head->suffixes.count, 2);
  EXPECT_EQ(list->head->number, 1);
  EXPECT_EQ(list->tail->suffixes.count, 0);
  HGMaResultListFree(&list);
  HGMaResultReset(&work);
}

TEST(NodeList, OperationsOnTheirOwnContents) {
  Records r;
  HGMaNodeList list;
  HGMaNodeListInit(&list);
  HGMaNodeListAppend(&list, r.noun);
  HGMaNodeListAppend(&list, r.particle);
  // The copy must stop at the node that was last when it began; following the growing list would
  // never end. Two nodes become four.
  ASSERT_TRUE(HGMaNodeListCopy(&list, &list));  // a list copied onto itself doubles once
  EXPECT_EQ(Text(HGMaNodeListString(&list, nullptr)), Jaso("학교에서학교에서"_jaso));
  // The string passed in belongs to a node that this call replaces, so it must be taken over
  // before the old nodes are released. The same holds for the record given to HGMaNodeListGather
  // below.
  ASSERT_TRUE(HGMaNodeListSetUnknown(&list, HGMaNodeListRecAt(&list, 0)->string, 0));
  EXPECT_EQ(Text(HGMaNodeListString(&list, nullptr)), Jaso("학교"_jaso));
  ASSERT_TRUE(HGMaNodeListGather(&list, HGMaNodeListRecAt(&list, 0)));
  EXPECT_EQ(list.count, 1);
  HGMaNodeListClear(&list);

  HGMaResultList* results = HGMaResultListCreate();
  HGMaResult work;
  HGMaResultInit(&work);
  HGMaNodeListAppend(&work.stems, r.noun);
  HGMaResultListAccept(results, &work);
  ASSERT_TRUE(HGMaResultListCopy(results, results));
  EXPECT_EQ(results->count, 2);
  EXPECT_EQ(HGMaResultListGet(results, 2)->number, 2);
  HGMaResultListFree(&results);
  HGMaResultReset(&work);
}

TEST(NodeList, UnknownNounIsAMadeUpRecord) {
  HGMaNodeList list;
  HGMaNodeListInit(&list);
  ASSERT_TRUE(HGMaNodeListSetUnknown(&list, "책"_jaso, 1));
  const HGMorphRec* rec = HGMaNodeListRecAt(&list, 0);
  EXPECT_EQ(HGMrecGetPos(rec), kPosNoun);
  // The final class follows from the string: 책 ends in a consonant.
  EXPECT_EQ(HGMrecGetFinalClass(rec), kFinalConsonant);
  EXPECT_TRUE(HGMrecTestContentFlag(rec, kTakesHada));
  EXPECT_EQ(HGMrecGetId(rec), -1);
  EXPECT_EQ(HGMaNodeListSetUnknown(&list, ""_jaso, 0), 0);
  // The refused call still empties the list: the 책 node from before is gone, so a caller cannot
  // count on the old contents after a 0.
  EXPECT_EQ(list.count, 0);
  HGMaNodeListClear(&list);
}

}  // namespace

namespace {

TEST(Check, FindNonStandardLooksAtTheFirstTwoResults) {
  HGMorphRec* noun = Record("학교"_jaso, kPosNoun);
  HGMorphRec* odd = Record("짜장"_jaso, kPosNoun);
  HGMrecSetNonStandard(odd, 1);
  HGMorphRec* oddEnding = Record("구만"_jaso, kPosEnding);
  HGMrecSetNonStandard(oddEnding, 1);

  // A compound first reading, then a non-standard noun: the second is the one.
  HGMaResultList* list = HGMaResultListCreate();
  HGMaResult work;
  HGMaResultInit(&work);
  HGMaNodeListAppend(&work.stems, noun);
  // One record can serve as both stems because each append makes its own copy.
  HGMaNodeListAppend(&work.stems, noun);
  HGMaResultListAccept(list, &work);
  HGMaResultReset(&work);
  HGMaNodeListAppend(&work.stems, odd);
  HGMaResultListAccept(list, &work);
  // Starts at a value that is neither 0 nor 1, so the check below proves that the call wrote it.
  uint32_t flag = 9;
  EXPECT_EQ(HGCheckFindNonStandard(list, &flag), HGMaResultListGet(list, 2));
  EXPECT_EQ(flag, 1u);
  HGMaResultListFree(&list);

  // Only the first result has a non-standard ending: it is returned with flag 0.
  list = HGMaResultListCreate();
  HGMaResultReset(&work);
  HGMaNodeListAppend(&work.stems, noun);
  HGMaNodeListAppend(&work.suffixes, oddEnding);
  HGMaResultListAccept(list, &work);
  HGMaNodeListClear(&work.suffixes);
  HGMaResultListAccept(list, &work);
  // The flag still holds 1 from the block above, so reading 0 afterwards shows that it is written
  // in this case too.
  EXPECT_EQ(HGCheckFindNonStandard(list, &flag), list->head);
  EXPECT_EQ(flag, 0u);
  HGMaResultListFree(&list);

  // A non-standard ending in a later result only: the word has a standard reading first, and none is returned.
  list = HGMaResultListCreate();
  HGMaResultReset(&work);
  HGMaNodeListAppend(&work.stems, noun);
  HGMaResultListAccept(list, &work);
  // The same two readings as in the block above, in reverse order: with the standard one first,
  // the answer changes from the head to null.
  HGMaNodeListAppend(&work.suffixes, oddEnding);
  HGMaResultListAccept(list, &work);
  EXPECT_EQ(HGCheckFindNonStandard(list, &flag), nullptr);
  HGMaResultListFree(&list);
  HGMaResultReset(&work);
  HGMrecFree(&noun);
  HGMrecFree(&odd);
  HGMrecFree(&oddEnding);
}

// A refined term is reported only for the kinds asked for.
TEST(Check, FindRefinedTermOfTheKindsAskedFor) {
  HGMorphRec* admin = Record("내역"_jaso, kPosNoun);
  HGMrecSetFeatureByte(admin, 13, 1);  // an administrative term
  HGMaResultList* list = HGMaResultListCreate();
  HGMaResult work;
  HGMaResultInit(&work);
  HGMaNodeListAppend(&work.stems, admin);
  HGMaResultListAccept(list, &work);
  // The three switches choose the kinds. The first covers the administrative term set above; with
  // only the other two on, the same list gives null.
  EXPECT_EQ(HGCheckFindRefinedTerm(list, 1, 0, 0), list->head);
  EXPECT_EQ(HGCheckFindRefinedTerm(list, 0, 1, 1), nullptr);
  HGMaResultListFree(&list);
  HGMaResultReset(&work);
  HGMrecFree(&admin);
}

TEST(NodeList, ExpandCompoundsRefusesASinglePart) {
  HGMaContext* ctx = HGMaCreate();
  HGMorphRec* noun = Record("학교"_jaso, kPosNoun);
  HGMaNodeList list;
  HGMaNodeListInit(&list);
  HGMaNodeListAppend(&list, noun);
  // A record without a compound count passes through as it is, in a new list that the caller
  // frees.
  HGMaNodeList* plain = HGMaNodeListExpandCompounds(ctx, &list);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->count, 1);
  HGMaNodeListFree(&plain);
  // Changes the list's own copy, not noun. A compound count of 1 makes the whole expansion return
  // null, so callers must check the result before using it.
  HGMrecSetCompoundCount(HGMaNodeListRecAt(&list, 0), 1);
  EXPECT_EQ(HGMaNodeListExpandCompounds(ctx, &list), nullptr);
  HGMaNodeListClear(&list);
  HGMrecFree(&noun);
  HGMaFree(&ctx);
}

}  // namespace
