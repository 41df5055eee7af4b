// The substitution dictionary: lookup by key and use, the in-memory order, rule nodes, and a dictionary that
// moves by value.
#include <cstring>

#include "base/support/memory.h"
#include "dic/substitution.h"
#include "dic_fixture.h"

namespace {

using namespace dictest;

// Builds small substitution dictionaries and checks how records are found, ordered, edited and
// released. Sub makes one entry and SubstFile writes a list of them to a file, which the first two
// tests open, one for lookups by key and use, the other loading all of it into memory. The
// remaining tests work on records and rule nodes made directly, without a file. Records handed to
// a dictionary are released with it; the others are freed one by one.
kodic::SubstEntry Sub(const HGByte* key, const HGByte* replacement, uint32_t use, uint32_t category = 0) {
  kodic::SubstEntry e;
  e.key = Bytes(key);
  e.replacement = Bytes(replacement);
  e.rule = {use, 0, 0, category, 0, 0};
  return e;
}

// A failed build is reported with EXPECT_TRUE because the ASSERT macros return without a value and
// cannot be used in a function that returns a string.
std::string SubstFile(const TempDir& dir, const std::vector<kodic::SubstEntry>& entries) {
  std::vector<unsigned char> bytes;
  std::string error;
  EXPECT_TRUE(kodic::BuildSubstDictionary(entries, {}, &bytes, &error)) << error;
  return dir.Write("sub.dic", bytes);
}

TEST(Substitution, LookupWalksTheRunOfItsKey) {
  TempDir dir;
  // The key 오랫만 has three records, two of them for spelling, and 오랫만에 extends it by a syllable. A
  // lookup therefore has to match the whole key, then the use, and stop at the end of the run.
  const std::string path = SubstFile(dir, {
                                              Sub("했읍니다"_jaso, "했습니다"_jaso, kUseSpelling),
                                              Sub("오랫만"_jaso, "오랜만"_jaso, kUseRefinedTerm, 312),
                                              Sub("오랫만"_jaso, "오랜만"_jaso, kUseSpelling, 201),
                                              Sub("오랫만"_jaso, "오랜만에"_jaso, kUseSpelling, 202),
                                              Sub("오랫만에"_jaso, "오랜만에"_jaso, kUseAgreement),
                                          });
  HGMsbDic* dic = HGMsbOpen(P(path));
  ASSERT_NE(dic, nullptr);
  HGMsrec* rec = HGMsbLookup(dic, "오랫만"_jaso, kUseSpelling);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(rec->info.rule.category, 201u) << "the second of the run, the first of its use";
  // Counted from zero within the run, category 312 stands at 0 and 201 at 1.
  EXPECT_EQ(rec->info.id, 1);
  EXPECT_EQ(HGMsbLookup(dic, "오랫만"_jaso, kUseAgreement), nullptr) << "the next key's use does not count";
  EXPECT_EQ(HGMsbLookup(dic, "오랫만"_jaso, kUseNone), nullptr);
  EXPECT_EQ(HGMsbLookup(dic, "오랫만"_jaso, 6), nullptr);
  EXPECT_EQ(HGMsbLookup(dic, "오랜만"_jaso, kUseSpelling), nullptr);
  ASSERT_NE(HGMsbLookup(dic, "했읍니다"_jaso, kUseSpelling), nullptr);
  EXPECT_EQ(Bytes(HGMsbLookup(dic, "했읍니다"_jaso, kUseSpelling)->replacement), B("했습니다"_jaso));

  // The checker takes the opened dictionary over by value and frees only the shell.
  HGMsbDic moved = *dic;
  // Only the struct goes: moved still points to everything the dictionary held. HGMsbReset below
  // then releases those contents without freeing moved itself, which lives on the stack.
  HGMemFree(dic);
  rec = HGMsbLookup(&moved, "오랫만에"_jaso, kUseAgreement);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(Bytes(rec->replacement), B("오랜만에"_jaso));
  HGMsbReset(&moved);
}

TEST(Substitution, OpenAndLoadHoldsEveryRecordWithoutTheFile) {
  TempDir dir;
  const std::string path = SubstFile(dir, {
                                              Sub("했읍니다"_jaso, "했습니다"_jaso, kUseSpelling),
                                              Sub("오랫만"_jaso, "오랜만"_jaso, kUseSpelling),
                                              Sub("메세지"_jaso, "메시지"_jaso, kUseSpelling),
                                          });
  EXPECT_EQ(HGMsbIsMsbFile(P(path)), 1);
  HGMsbDic* dic = HGMsbOpenAndLoad(P(path));
  ASSERT_NE(dic, nullptr);
  // The descriptor of -1 shows that no file is held open; the walk and the search below work from
  // memory.
  EXPECT_EQ(HGMsbGetDescriptor(dic), -1);
  EXPECT_EQ(HGMsbGetRecordCount(dic), 3);
  std::vector<Bytes> keys;
  for (HGMsrec* rec = HGMsbGetFirst(dic); rec; rec = rec->next) keys.push_back(Bytes(rec->key));
  // The entries were given in the opposite order, so the list follows the keys and not the input.
  EXPECT_EQ(keys, (std::vector<Bytes>{B("메세지"_jaso), B("오랫만"_jaso), B("했읍니다"_jaso)}));
  HGMsrec* rec = HGMsbTreeFind(dic, "오랫만"_jaso);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(Bytes(rec->replacement), B("오랜만"_jaso));
  HGMsbFree(&dic);

  const std::string out = Console([&] { EXPECT_EQ(HGMsbOpenAndLoad(P(dir.Path("missing.dic"))), nullptr); });
  EXPECT_NE(out.find(Ks("이 파일은 형태소 사전이 아닙니다."_ks)), std::string::npos);
}

TEST(Substitution, InMemoryOrderAndEdits) {
  HGMsbDic* dic = HGMsbCreate();
  HGMsrec* a = HGMsrecFromJaso("메세지"_jaso);
  HGMsrec* b = HGMsrecFromJaso("메세지"_jaso);
  // Key and id are made equal so that only the two ordering bytes can decide the comparisons.
  a->info.id = b->info.id = 0;
  a->info.keyPos = 1;
  b->info.keyPos = 1;
  b->info.sortB = 0;
  a->info.sortB = 2;
  EXPECT_GT(HGMsrecCompare(a, b), 0) << "then the second ordering byte";
  b->info.keyPos = 3;
  EXPECT_LT(HGMsrecCompare(a, b), 0) << "first ordering byte first";
  ASSERT_EQ(HGMsrecSetReplacement(a, "메시지"_jaso), 1);
  // The argument is the string about to be replaced, so the setter must copy it before releasing
  // the old one. The same holds for the key of b below.
  ASSERT_EQ(HGMsrecSetReplacement(a, a->replacement), 1) << "its own string";
  EXPECT_EQ(Bytes(a->replacement), B("메시지"_jaso));
  ASSERT_EQ(HGMsrecSetKey(b, b->key), 1);
  HGMsbInsert(dic, b);
  HGMsbInsert(dic, a);
  // b went in first, but a is found: its keyPos 1 sorts before 3, and the search returns the first
  // of equal keys.
  EXPECT_EQ(HGMsbTreeFind(dic, "메세지"_jaso), a);
  // Frees a and b as well, since the dictionary owns records once they are inserted.
  HGMsbFree(&dic);
  // Null frees the old string, as for a morpheme record's string.
  HGMsrec* c = HGMsrecFromJaso("메세지"_jaso);
  ASSERT_EQ(HGMsrecSetReplacement(c, "메시지"_jaso), 1);
  ASSERT_EQ(HGMsrecSetReplacement(c, nullptr), 1);
  EXPECT_EQ(c->replacement, nullptr);
  ASSERT_EQ(HGMsrecSetKey(c, nullptr), 1);
  EXPECT_EQ(c->key, nullptr);
  HGMsrecFree(&c);
}

TEST(Substitution, RuleNodes) {
  HGSbRule rule{kUseSpelling, 2, 17, 201, 5, 6};
  HGSbRuleNode* node = HGSbRuleNodeFromRule(&rule);
  ASSERT_NE(node, nullptr);
  HGSbRuleNode other{};
  // Both links point to a node on the stack, so that the copy and the reset can be seen to clear
  // them without touching their target.
  node->next = node->prev = &other;
  HGSbRuleNode* copy = HGSbRuleNodeCopy(node);
  EXPECT_EQ(copy->rule.helpNumber, 17u);
  EXPECT_EQ(copy->next, nullptr);
  // Clears the rule and the links but keeps the node, which is still read below and freed at the
  // end.
  HGSbRuleNodeReset(node);
  EXPECT_EQ(node->rule.useType, 0u);
  EXPECT_EQ(node->next, nullptr);
  EXPECT_EQ(node->prev, nullptr);
  // Words count from zero, so index 3 is the fourth value of the rule, the category.
  EXPECT_EQ(HGSbRuleGetWord(&rule, 3), 201u);
  EXPECT_EQ(Ks(HGMsbUseTypeName(kUseRefinedTerm)), Ks("순화용어용"_ks));
  EXPECT_EQ(HGMsbUseTypeCode("맞춤법용"_ks), kUseSpelling);
  HGSbRuleNodeFree(&node);
  HGSbRuleNodeFree(&copy);
}

}  // namespace
