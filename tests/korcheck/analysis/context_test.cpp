// Opening a context from a profile, the stem lookup in option order, user words and the token gate.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/lookup.h"
#include "analysis/token_gate.h"
#include "analysis/user_words.h"
#include "analysis_fixture.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace analysis_test {
namespace {

namespace fs = std::filesystem;

std::vector<Morph> FreeMorphs() {
  return {
      {"학교"_jaso, 0x41},       {"가"_jaso, 0x47, 0x00, 0x80, 0x20},  // the verb 가다
      {"걸"_jaso, 0x61},                                               // a noun,
      {"걸"_jaso, 0x67},                                               // and a verb of the same string
      {"짜장"_jaso, 0x21, 0x01},                                       // a noun marked non-standard
  };
}

std::vector<Morph> BoundMorphs() {
  return {{"를"_jaso, 0x4C}, {"을"_jaso, 0x2C}, {"에서는"_jaso, 0x6C}};
}

// A folder with the dictionaries and a profile of the given DICMAN lines.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "kanalysis-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern + "/";
    WriteDictionary(dir_ + "free.dic", FreeMorphs());
    WriteDictionary(dir_ + "bnd.dic", BoundMorphs());
    WriteDictionary(dir_ + "adsf.dic", {{"학교"_jaso, 0x41, 0, 0, 0, 0, {{13, 1}}}});
  }
  ~Folder() { fs::remove_all(dir_); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ + name) << text; }
  HGMaContext* Open(const std::string& lines, int kind, const char* dir = nullptr) {
    Write("kspprof.ini", "[DICMAN]\nFREE=free.dic\nBND=bnd.dic\n" + lines);
    const std::string d = dir ? dir : dir_;
    return HGMaOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), HGAsBytes(d.c_str()), kind);
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

TEST(Open, ProfileKeysAndKinds) {
  Folder f;
  f.Write("user1.txt", S("컴퓨터"_ks) + "\n");
  struct Case {
    std::string lines;
    int kind;
    bool opens;
  };
  const Case cases[] = {
      {"", 2, true},
      {"USERNUM=0\n", 2, false},
      {"USERNUM=abc\n", 2, false},
      {"USERNUM=1\nUSER1=x\n", 2, false},                         // a list name of fewer than 2 bytes
      {"USERNUM=2\nUSER1=gone.txt\nUSER2=user1.txt\n", 2, true},  // a missing list is skipped
      {"ADSF=gone.dic\n", 2, false},
      {"ADSF=gone.dic\nUSERNUM=0\n", 3, true},  // kind 3 reads neither
  };
  for (const Case& c : cases) {
    HGMaContext* ctx = f.Open(c.lines, c.kind);
    EXPECT_EQ(ctx != nullptr, c.opens) << c.lines << " kind " << c.kind;
    HGMaFree(&ctx);
  }
  HGMaContext* ctx = f.Open("USERNUM=2\nUSER1=gone.txt\nUSER2=user1.txt\n", 2);
  ASSERT_NE(ctx, nullptr);
  EXPECT_NE(HGMaFindStem(ctx, "컴퓨터"_jaso), nullptr);
  HGMaFree(&ctx);

  ctx = f.Open("", 3);
  ASSERT_NE(ctx, nullptr);
  for (int k : {MAOPT_USER_DIC, MAOPT_ADSF, MAOPT_KLSF, MAOPT_JLSF}) EXPECT_EQ(HGMaOptGet(&ctx->options, k), 0);
  HGMaFree(&ctx);

  // The directory is a prefix: without a final slash the file name is joined to it directly.
  fs::copy_file(f.dir() + "bnd.dic", f.dir() + "fbnd.dic");
  const std::string prefix = f.dir() + "f";  // "f" + "ree.dic" and "f" + "bnd.dic"
  f.Write("kspprof.ini", "[DICMAN]\nFREE=ree.dic\nBND=bnd.dic\n");
  ctx = HGMaOpen(HGAsBytes((f.dir() + "kspprof.ini").c_str()), HGAsBytes(prefix.c_str()), 2);
  EXPECT_NE(ctx, nullptr);
  HGMaFree(&ctx);
  // An empty directory reads PATH.
  f.Write("kspprof.ini", "[DICMAN]\nPATH=" + f.dir() + "\nFREE=free.dic\nBND=bnd.dic\n");
  ctx = HGMaOpen(HGAsBytes((f.dir() + "kspprof.ini").c_str()), HGAsBytes(""), 2);
  EXPECT_NE(ctx, nullptr);
  HGMaFree(&ctx);
  f.Write("kspprof.ini", "[DICMAN]\nBND=bnd.dic\n");
  EXPECT_EQ(HGMaOpen(HGAsBytes((f.dir() + "kspprof.ini").c_str()), HGAsBytes(f.dir().c_str()), 2), nullptr);
}

TEST(Lookup, DictionariesInOptionOrder) {
  Folder f;
  f.Write("user1.txt", S("가"_ks) + "\n");
  HGMaContext* ctx = f.Open("ADSF=adsf.dic\nUSERNUM=1\nUSER1=user1.txt\n", 2);
  ASSERT_NE(ctx, nullptr);
  // The user noun 가 hides the verb 가 of the main dictionary.
  EXPECT_EQ(HGMrecGetPos(HGMaFindStem(ctx, "가"_jaso)), kPosNoun);
  EXPECT_EQ(HGMaFindByPosJaso(ctx, "가"_jaso, kPosVerb), nullptr);
  HGMaOptSetUserDic(&ctx->options, 0);
  EXPECT_NE(HGMaFindByPosJaso(ctx, "가"_jaso, kPosVerb), nullptr);
  // The refined-term dictionary answers only while its option is on.
  EXPECT_EQ(HGMrecGetUsageA(HGMaFindStem(ctx, "학교"_jaso)), 0);
  HGMaOptSetAdsf(&ctx->options, 1);
  EXPECT_EQ(HGMrecGetUsageA(HGMaFindStem(ctx, "학교"_jaso)), 1);
  // By class: a noun and a verb of one string.
  EXPECT_EQ(HGMaFindByPosJaso(ctx, "걸"_jaso, kPosAdjective), nullptr);
  HGMorphRec* verb = HGMaFindByPosJaso(ctx, "걸"_jaso, kPosVerb);
  ASSERT_NE(verb, nullptr);
  EXPECT_EQ(HGMaFirstNoun(verb), nullptr);  // the walk only goes forward
  EXPECT_NE(HGMaFirstNoun(HGMaFindStem(ctx, "걸"_jaso)), nullptr);
  EXPECT_EQ(HGMaFindByPosJaso(ctx, "걸"_jaso, kPosWord), nullptr);
  // The readings of any member of a run are the whole run, in dictionary order, as copies.
  HGMaNodeList readings;
  HGMaNodeListInit(&readings);
  ASSERT_TRUE(HGMaNodeListGather(&readings, verb));
  ASSERT_EQ(readings.count, 2);
  EXPECT_EQ(HGMrecGetPos(HGMaNodeListRecAt(&readings, 0)), kPosNoun);
  EXPECT_EQ(HGMrecGetPos(HGMaNodeListRecAt(&readings, 1)), kPosVerb);
  EXPECT_NE(HGMaNodeListRecAt(&readings, 1), verb);
  ASSERT_TRUE(HGMaNodeListGather(&readings, HGMaNodeListRecAt(&readings, 1)));  // from a copy, too
  EXPECT_EQ(readings.count, 2);
  HGMaNodeListClear(&readings);
  EXPECT_EQ(HGMaFindBoundByPosJaso(ctx->dics.dic[kDicBound], "를"_jaso, kPosExistential), nullptr);
  EXPECT_NE(HGMaFindBoundByPos(ctx->dics.dic[kDicBound], "를"_ks, kPosParticle), nullptr);
  HGMaFree(&ctx);
}

TEST(UserWords, Registration) {
  Folder f;
  f.Write("user1.txt", "");
  HGMaContext* ctx = f.Open("USERNUM=1\nUSER1=user1.txt\n", 2);
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "컴퓨터"_jaso, 0), kUserWordAdded);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "컴퓨터"_jaso, 0), kUserWordInUserDic);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "-컴퓨터"_jaso, 0), kUserWordInUserDic);
  // The final-sound mark is not part of the word: a main-dictionary noun stays refused.
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "+학교"_jaso, 0), kUserWordInMainDic);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "학교"_jaso, 1), kUserWordInMainDic);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "짜장"_jaso, 0), kUserWordNonStandard);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "짜장"_jaso, 1), kUserWordAdded);
  EXPECT_EQ(HGMaUserWordAdd(ctx, "가"_ks, 0), kUserWordAdded);  // only a verb in the main dictionary
  EXPECT_EQ(HGMaUserWordAdd(ctx, "ㄱ"_ks, 0), kUserWordHasJamo);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, HGAsBytes(std::string(60, 'a').c_str()), 0), kUserWordTooLong);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, HGAsBytes(std::string(59, 'a').c_str()), 0), kUserWordAdded);
  EXPECT_EQ(HGMaUserWordAddJaso(nullptr, "책"_jaso, 0), kUserWordBadArgument);
  EXPECT_EQ(S(HGMaUserWordResultText(42)), S("정의되지 않은 메시지"_ks));
  EXPECT_EQ(S(HGMaUserWordResultText(kUserWordInMainDic)), S("기본 사전에 등록된 단어입니다."_ks));
  HGMaFree(&ctx);

  // Without a user dictionary the record is made and the insertion fails.
  ctx = f.Open("", 2);
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(HGMaUserWordAddJaso(ctx, "컴퓨터"_jaso, 0), kUserWordInsertFailed);
  HGMaFree(&ctx);
}

TEST(TokenGate, AnalysesTravelWithTheAtoms) {
  Folder f;
  HGMaContext* ctx = f.Open("", 2);
  ASSERT_NE(ctx, nullptr);
  HGTocDoc* doc = HGMaGateAnalyzeText(ctx, "학교에서는 책를 abc"_ks, 0);
  ASSERT_NE(doc, nullptr);
  std::vector<int> counts;
  for (HGTocAtm* atom = HGTocDocFirstAtom(doc); atom; atom = HGTocDocNextAtom(atom)) {
    if (!atom->sig || atom->sig->kind != kGateResultList || !atom->sig->payload) continue;
    const auto* list = static_cast<const HGMaResultList*>(atom->sig->payload);
    counts.push_back(list->count);
    if (counts.size() == 2) {
      EXPECT_EQ(list->head->guessed, 1u);  // 책를 is only a guess
    }
  }
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts.front(), 1);

  HGTocAtm* first = HGTocDocFirstAtom(doc);
  ASSERT_TRUE(HGMaGateAttach(first, nullptr, kGateResultList));  // frees the list, keeps the tag
  ASSERT_NE(first->sig, nullptr);
  EXPECT_EQ(first->sig->payload, nullptr);
  ASSERT_TRUE(HGMaGateAttach(first, nullptr, kGateMark));
  EXPECT_TRUE(HGMaGateDetach(first));
  EXPECT_EQ(first->sig->kind, kGateMark);
  EXPECT_FALSE(HGMaGateAttach(first, nullptr, kGateNodeList));
  EXPECT_TRUE(HGMaGateDetachAll(doc));
  HGTocDocFree(&doc);

  // A Latin atom loses its payload when analysed; a punctuation atom keeps it.
  doc = HGTocDocFromString("abc !"_ks, 0);
  ASSERT_NE(doc, nullptr);
  for (HGTocAtm* atom = HGTocDocFirstAtom(doc); atom; atom = HGTocDocNextAtom(atom)) {
    ASSERT_TRUE(HGMaGateAttach(atom, HGMaResultListCreate(), kGateResultList));
    ASSERT_TRUE(HGMaGateAnalyzeToken(ctx, atom));
    const bool latin = atom->text[0] == 'a';
    EXPECT_EQ(atom->sig->payload == nullptr, latin) << atom->text;
  }
  EXPECT_TRUE(HGMaGateDetachAll(doc));
  HGTocDocFree(&doc);
  HGMaFree(&ctx);
}

}  // namespace
}  // namespace analysis_test
