// The spell-checker plug-in loaded with dlopen, as a host loads it: registration, the one-instance factory, the
// service's answers, the engine's life across several service objects, and concurrent calls.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "base/codes/ks_codes.h"
#include "host/component.h"
#include "host/facilities.h"
#include "lexicon_files.h"

namespace {

namespace fs = std::filesystem;
using host::HostString;
using host::Reference;

// Loads the plug-in library, gets its factory by name and checks the spell-checker object through
// host interfaces alone. LoadPlugin finds the exported functions once, Factory and Checker turn
// them into references, and LinguisticDir supplies the lexicon through a path that is global to
// the host. That path must be set before a checker is created and must stay valid while it is in
// use. The last test leaves the service aside and compares the engine's character codes with the
// host's.
constexpr char kImplementation[] = "com.zorv.quen.lingu2.korean.SpellChecker";
constexpr char kService[] = "com.zorv.quen.linguistic2.SpellChecker";

HostString U(const char* utf8) {
  return HostString(utf8, host::kEncodingUtf8);
}

const host::Locale kKorean{HostString::Ascii("ko"), HostString::Ascii("KR"), HostString()};

// The pointers stay null when the library or a symbol is not found, so they need a check before
// use.
struct Plugin {
  void* handle = nullptr;
  host::ComponentGetImplementationEnvironmentFn environment = nullptr;
  host::ComponentWriteInfoFn writeInfo = nullptr;
  host::ComponentGetFactoryFn getFactory = nullptr;
};

// The static is filled on the first call and shared by all tests. The library is never closed,
// which keeps the function pointers and the code of living objects valid.
const Plugin& LoadPlugin() {
  static Plugin plugin = [] {
    Plugin p;
    const char* build = std::getenv("LINGU_BUILD_DIR");
    const std::string path = std::string(build ? build : "build") + "/lib/libkorcheck.so";
    // RTLD_NOW makes an unresolved symbol fail here and not at some later call; RTLD_LOCAL keeps
    // the plug-in's symbols out of the lookup for other libraries.
    p.handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    // Stops before dlsym, because glibc takes a null handle as the default search scope and could
    // return a symbol from elsewhere.
    if (!p.handle) return p;
    p.environment = reinterpret_cast<host::ComponentGetImplementationEnvironmentFn>(
        dlsym(p.handle, host::kComponentGetImplementationEnvironment));
    p.writeInfo = reinterpret_cast<host::ComponentWriteInfoFn>(dlsym(p.handle, host::kComponentWriteInfo));
    p.getFactory = reinterpret_cast<host::ComponentGetFactoryFn>(dlsym(p.handle, host::kComponentGetFactory));
    return p;
  }();
  return plugin;
}

Reference<host::XSingleServiceFactory> Factory(const char* name = kImplementation) {
  const Plugin& p = LoadPlugin();
  if (!p.getFactory) return {};
  // The factory function hands over a reference of its own, so the wrapper takes it without
  // acquiring again; a second acquire would leak the factory. An unknown name ends as an empty
  // reference.
  Reference<host::XInterface> factory(p.getFactory(name, nullptr, nullptr), host::kNoAcquire);
  return Reference<host::XSingleServiceFactory>(factory, host::kQuery);
}

Reference<host::XSpellChecker> Checker(const Reference<host::XSingleServiceFactory>& factory) {
  return factory ? Reference<host::XSpellChecker>(factory->createInstance(), host::kQuery)
                 : Reference<host::XSpellChecker>();
}

// The reference must not be empty. The order of the proposals is kept, so the tests also check
// their ranking.
std::vector<std::string> Proposals(const Reference<host::XSpellAlternatives>& alternatives) {
  std::vector<std::string> out;
  for (const HostString& s : alternatives->getAlternatives()) out.push_back(s.ToUtf8());
  return out;
}

// A folder with a Hangul name holding the lexicon's files, set as the host's linguistic directory.
class LinguisticDir {
 public:
  // The folder has to end with a slash, since file names are appended to dir_ directly, and it may
  // hold several levels.
  explicit LinguisticDir(bool withSub = true, const std::string& folder = "사전 폴더/") {
    base_ = spell_test::MakeTempDir("kspell-service");
    dir_ = base_ + folder;
    fs::create_directories(dir_);
    spell_test::WriteLexicon(dir_, spell_test::CommonLexicon());
    // Runs after WriteLexicon so that this profile, which names no substitution dictionary,
    // replaces the complete one.
    if (!withSub) std::ofstream(dir_ + "kspprof.ini") << "[DICMAN]\nFREE=free.dic\nBND=bnd.dic\n";
    // The closing slash is cut off before the path becomes a URL.
    host::HostSetLinguisticPath(host::HostSystemPathToUrl(U(dir_.substr(0, dir_.size() - 1).c_str())));
  }
  // Removes base_ and not dir_, so nested folders go too. Tests declare this object before their
  // checker, which is therefore released while the files still exist.
  ~LinguisticDir() {
    host::HostSetLinguisticPath(HostString());
    fs::remove_all(base_);
  }
  const std::string& dir() const { return dir_; }

 private:
  std::string base_;
  std::string dir_;
};

TEST(Service, ExportsAndRegistration) {
  const Plugin& p = LoadPlugin();
  ASSERT_NE(p.handle, nullptr) << dlerror();
  ASSERT_TRUE(p.environment && p.writeInfo && p.getFactory);
  EXPECT_EQ(dlsym(p.handle, "_ZN9kcservice11OpenEngineEv"), nullptr) << "the bridge must stay hidden";
  const char* environment = nullptr;
  p.environment(&environment, nullptr);
  EXPECT_STREQ(environment, "zorvpro5");

  Reference<host::XRegistryKey> registry = host::createMemoryRegistry();
  ASSERT_TRUE(p.writeInfo(nullptr, registry.get()));
  Reference<host::XRegistryKey> services = registry->openKey(
      HostString::Ascii("/") + HostString::Ascii(kImplementation) + HostString::Ascii("/UNO/SERVICES"));
  ASSERT_TRUE(services);
  ASSERT_EQ(services->getKeyNames().size(), 1u);
  // A registry that refuses the entries makes the function return false.
  EXPECT_FALSE(p.writeInfo(nullptr, host::createMemoryRegistry(true).get()));

  // Only the exact implementation name yields a factory: neither the service name nor a spelling
  // in other case does.
  EXPECT_FALSE(Factory(kService));
  EXPECT_FALSE(Factory("com.zorv.quen.lingu2.korean.spellchecker"));
  EXPECT_TRUE(Factory());
}

TEST(Service, AnswersThroughTheFactory) {
  LinguisticDir dir;
  Reference<host::XSingleServiceFactory> factory = Factory();
  ASSERT_TRUE(factory);
  Reference<host::XSpellChecker> checker = Checker(factory);
  ASSERT_TRUE(checker);
  // One factory hands out one object, however often it is asked.
  EXPECT_TRUE(host::SameObject(checker, Checker(factory)));
  ASSERT_TRUE(checker->hasLocale(kKorean));
  // Locale names are compared with case, so kr does not match KR.
  EXPECT_FALSE(checker->hasLocale({HostString::Ascii("ko"), HostString::Ascii("kr"), HostString()}));

  EXPECT_TRUE(checker->isValid(U("학교"), kKorean, {}));
  EXPECT_FALSE(checker->isValid(U("학꾜"), kKorean, {}));
  // Text in a locale the service does not support counts as valid unchecked: the same word fails
  // in Korean one line above.
  EXPECT_TRUE(checker->isValid(U("학꾜"), {HostString::Ascii("en"), HostString::Ascii("US"), HostString()}, {}));
  EXPECT_TRUE(checker->isValid(U("abc"), kKorean, {}));
  EXPECT_FALSE(checker->isValid(U("안됬다"), kKorean, {}));  // 됬 is outside strict EUC-KR

  // An empty reference means nothing to report. A wrong word without proposals, such as ㅋㅋ below,
  // still gets an object, with an empty list.
  EXPECT_FALSE(checker->spell(U("학교"), kKorean, {}));
  Reference<host::XSpellAlternatives> alternatives = checker->spell(U("학생를"), kKorean, {});
  ASSERT_TRUE(alternatives);
  EXPECT_EQ(alternatives->getFailureType(), host::kSpellingError);
  EXPECT_EQ(Proposals(alternatives), (std::vector<std::string>{"학생을", "학생들"}));
  alternatives = checker->spell(U("머거"), kKorean, {});
  ASSERT_TRUE(alternatives);
  EXPECT_EQ(Proposals(alternatives), std::vector<std::string>{"먹어"});
  alternatives = checker->spell(U("ㅋㅋ"), kKorean, {});
  ASSERT_TRUE(alternatives);
  EXPECT_TRUE(Proposals(alternatives).empty());
  // Checks go on after dispose.
  Reference<host::XComponent>(checker, host::kQuery)->dispose();
  EXPECT_TRUE(checker->isValid(U("학교"), kKorean, {}));
}

TEST(Service, EngineLivesWhileAnyServiceObjectDoes) {
  LinguisticDir dir;
  // Each call to Factory makes a new factory, and so a separate checker; both checkers rely on the
  // same engine.
  Reference<host::XSpellChecker> first = Checker(Factory());
  Reference<host::XSpellChecker> second = Checker(Factory());
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(host::SameObject(first, second));
  first.clear();
  EXPECT_TRUE(second->isValid(U("학교"), kKorean, {}));
  // The wrong word matters here: a service without a working lexicon accepts everything, so the
  // valid word alone would not show that the engine is still open.
  EXPECT_FALSE(second->isValid(U("학꾜"), kKorean, {}));
}

// Directories as hosts have them: long ones (the whole path is used, the analyser's dictionary paths included) and
// names holding a percent sign (decoded once, on the way from the URL).
TEST(Service, LinguisticDirectoriesAreTakenWhole) {
  // Made only to learn how long the temporary path is, then removed.
  const std::string probe = spell_test::MakeTempDir("kspell-service");
  fs::remove_all(probe);
  // A directory of 249 bytes: the profile fits a buffer of 256 bytes, "free.dic" after it no longer does.
  const std::size_t shortOfLimit = 249 - probe.size() - 31;
  // A second decoding would turn %41 into the letter A and miss the first folder. The last one is
  // padded to an exact length: a probe of 30 bytes gives 249 - 30 - 31 = 188 letters, and 30 + 188
  // + 1 + 29 + 1 is 249 again. The long paths are split into several names because common file
  // systems allow 255 bytes for each.
  const std::string folders[] = {
      "사전%41 폴더/",
      "사전 폴더/" + std::string(120, 'a') + "/" + std::string(120, 'b') + "/",
      std::string(shortOfLimit, 'c') + "/" + std::string(29, 'd') + "/",
  };
  for (const std::string& folder : folders) {
    LinguisticDir dir(true, folder);
    SCOPED_TRACE(dir.dir());
    Reference<host::XSpellChecker> checker = Checker(Factory());
    ASSERT_TRUE(checker);
    EXPECT_TRUE(checker->hasLocale(kKorean));
    EXPECT_TRUE(checker->isValid(U("학교"), kKorean, {}));
    EXPECT_FALSE(checker->isValid(U("학꾜"), kKorean, {}));
  }
}

// Characters that code page 949 lacks: conjoining jamo are composed first, anything else stands in for a symbol
// that ends no sentence, so that the Hangul around it is still checked.
TEST(Service, WordsBeyondTheCodePageAreStillChecked) {
  LinguisticDir dir;
  Reference<host::XSpellChecker> checker = Checker(Factory());
  ASSERT_TRUE(checker);
  // The symbol must neither hide the error nor cause one: 학😀꾜 stays wrong and 학교😀 stays right.
  const struct {
    const char* word;
    bool valid;
  } cases[] = {
      {"학😀꾜", false},
      {"학꾜😀", false},
      {"학교😀", true},
      {"\u1112\u1161\u11A8\u1100\u116D", true},        // 학교 in conjoining jamo
      {"\u1112\u1161\u11A8\u1101\u116D", false},       // 학꾜
      {"\u1112\u1161\u11A8\u1100\u116D\u1100", true},  // a lone leading consonant after the word
  };
  for (const auto& c : cases) EXPECT_EQ(checker->isValid(U(c.word), kKorean, {}), c.valid) << c.word;
  Reference<host::XSpellAlternatives> alternatives = checker->spell(U("\u1112\u1161\u11A8\u1101\u116D"), kKorean, {});
  ASSERT_TRUE(alternatives);
  // The proposal comes back in whole syllables although the word was given as conjoining jamo.
  EXPECT_EQ(Proposals(alternatives), std::vector<std::string>{"학교"});
}

TEST(Service, WithoutProfileNothingIsClaimed) {
  const std::string empty = spell_test::MakeTempDir("kspell-none");
  host::HostSetLinguisticPath(host::HostSystemPathToUrl(U(empty.substr(0, empty.size() - 1).c_str())));
  Reference<host::XSpellChecker> checker = Checker(Factory());
  ASSERT_TRUE(checker);
  EXPECT_TRUE(checker->getLocales().empty());
  EXPECT_TRUE(checker->isValid(U("학꾜"), kKorean, {}));
  EXPECT_FALSE(checker->spell(U("학꾜"), kKorean, {}));
  // The checker is released first, since as a local it would otherwise outlive the directory it
  // was opened on.
  checker.clear();
  host::HostSetLinguisticPath(HostString());
  fs::remove_all(empty);
}

TEST(Service, ProfileWithoutSubstitutionsRejectsEveryWord) {
  LinguisticDir dir(false);
  // The folder is one level deep, so this file lands beside it in the temporary base and is
  // removed with it.
  const std::string captured = dir.dir() + "../console.txt";
  // Text already buffered has to leave before the descriptor changes, or it would end up in the
  // captured file.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  // Creating the checker opens the engine, and the messages appear then, so it has to happen
  // between the two dup2 calls.
  Reference<host::XSpellChecker> checker = Checker(Factory());
  // Pushes the buffered messages out while the descriptor still leads to the file; after the next
  // line they would go to the real console.
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);
  close(file);
  ASSERT_TRUE(checker);
  // Unlike a directory without a profile, this one still claims Korean, but then every word is
  // invalid and spell has nothing to offer, even for a wrong word.
  EXPECT_TRUE(checker->hasLocale(kKorean));
  EXPECT_FALSE(checker->isValid(U("학교"), kKorean, {}));
  EXPECT_FALSE(checker->spell(U("학꾜"), kKorean, {}));
  checker.clear();

  std::ifstream in(captured, std::ios::binary);
  const std::string console((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The messages are searched as raw bytes in the engine's own code, so they are not converted to
  // UTF-8, and the file is read in binary mode.
  const std::string noSub = reinterpret_cast<const char*>(
      static_cast<const HGByte*>("맞춤법 검사에서 사용하는 형태소 치환 사전이 지정되지 않았습니다."_ks));
  const std::string unreadable =
      reinterpret_cast<const char*>(static_cast<const HGByte*>("프로파일 정보를 읽을 수 없습니다."_ks));
  const std::string path = dir.dir() + "kspprof.ini";
  const auto a = console.find(noSub), b = console.find(unreadable), c = console.find(path);
  ASSERT_NE(a, std::string::npos) << console;
  ASSERT_NE(b, std::string::npos) << console;
  ASSERT_NE(c, std::string::npos) << console;
  // The specific reason comes first, then the general failure, then the path of the profile.
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
}

TEST(Service, ConcurrentCallsGetTheSameAnswers) {
  LinguisticDir dir;
  Reference<host::XSpellChecker> checker = Checker(Factory());
  ASSERT_TRUE(checker);
  const std::vector<std::string> words = {"학교", "학꾜", "머거", "학생를", "먹어", "함니다"};
  // Puts both answers for a word on one line, for example "학교 ok", or the word, "bad" and its
  // proposals, so that one comparison covers isValid and spell.
  auto answers = [&] {
    std::vector<std::string> out;
    for (const std::string& w : words) {
      const bool valid = checker->isValid(U(w.c_str()), kKorean, {});
      std::string line = w + (valid ? " ok" : " bad");
      if (Reference<host::XSpellAlternatives> a = checker->spell(U(w.c_str()), kKorean, {})) {
        for (const std::string& p : Proposals(a)) line += " " + p;
      }
      out.push_back(line);
    }
    return out;
  };
  // Taken before any thread starts, as the reference for the parallel runs.
  const std::vector<std::string> expected = answers();
  // Sized in advance, because the threads write through references to the elements, which growth
  // of the vector would invalidate.
  std::vector<std::vector<std::string>> got(8);
  std::vector<std::thread> threads;
  for (auto& g : got)
    threads.emplace_back([&g, &answers] {
      // Each round overwrites the one before, so the comparison sees the answers of the twentieth.
      for (int i = 0; i < 20; ++i) g = answers();
    });
  // Joining makes the threads' writes visible here; got must not be read earlier.
  for (std::thread& t : threads) t.join();
  for (const auto& g : got) EXPECT_EQ(g, expected);
}

// Both bases declare acquire and release. The overrides send them to WeakObject, so references
// through either interface share one count.
class Listener final : public host::WeakObject, public host::XLinguServiceEventListener {
 public:
  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }
  void processLinguServiceEvent(const host::LinguServiceEvent&) override {}
  void disposing(const host::EventObject&) override { ++disposed; }
  int disposed = 0;
};

TEST(Service, ComponentInterfaces) {
  LinguisticDir dir;
  Reference<host::XSpellChecker> checker = Checker(Factory());
  ASSERT_TRUE(checker);
  Reference<host::XServiceInfo> info(checker, host::kQuery);
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->getImplementationName() == HostString::Ascii(kImplementation));
  EXPECT_TRUE(info->supportsService(HostString::Ascii(kService)));
  EXPECT_FALSE(info->supportsService(HostString::Ascii(kImplementation)));
  Reference<host::XServiceDisplayName> display(checker, host::kQuery);
  ASSERT_TRUE(display);
  EXPECT_TRUE(display->getServiceDisplayName(kKorean) == display->getServiceDisplayName(host::Locale{}));
  EXPECT_FALSE(display->getServiceDisplayName(kKorean).empty());

  Reference<host::XInitialization>(checker, host::kQuery)->initialize({host::Any(true)});
  Reference<host::XLinguServiceEventBroadcaster> broadcaster(checker, host::kQuery);
  Reference<Listener> listener(new Listener);
  EXPECT_TRUE(broadcaster->addLinguServiceEventListener(listener));
  EXPECT_FALSE(broadcaster->addLinguServiceEventListener({}));
  Reference<host::XComponent> component(checker, host::kQuery);
  // The listener is now registered in both ways, as broadcaster and as component listener, yet
  // dispose notifies it once in all.
  component->addEventListener(listener);
  component->dispose();
  EXPECT_EQ(listener->disposed, 1);
  // A second dispose does nothing, and from then on the broadcaster refuses to add or remove
  // listeners.
  component->dispose();
  EXPECT_EQ(listener->disposed, 1);
  EXPECT_FALSE(broadcaster->addLinguServiceEventListener(listener));
  EXPECT_FALSE(broadcaster->removeLinguServiceEventListener(listener));
}

// The engine bridge encodes ASCII, Hangul syllables and compatibility jamo with the engine's code tables and
// everything else through the host: for those characters both must give the same bytes.
TEST(Service, EngineCodesAgreeWithTheHostConversion) {
  // Codes from 0x80 up take two bytes, high byte first: 가 has the code 0xB0A1 and becomes B0 A1.
  // ASCII stays a single byte.
  auto engineBytes = [](char16_t unit) {
    const HGCode ks = HGKsCodeFromUcs2(unit);
    std::string bytes;
    if (ks >= 0x80) bytes.push_back(static_cast<char>(ks >> 8));
    bytes.push_back(static_cast<char>(ks & 0xFF));
    return bytes;
  };
  int checked = 0;
  for (const auto& [first, last] : {std::pair{0x01, 0x7F}, {0x3131, 0x318E}, {0xAC00, 0xD7A3}}) {
    for (int unit = first; unit <= last; ++unit) {
      const char16_t u = static_cast<char16_t>(unit);
      // Stops at the first mismatch and prints the character's number, instead of reporting
      // thousands of failures.
      ASSERT_EQ(engineBytes(u), HostString(std::u16string(1, u)).ToBytes(host::kEncodingEucKr).str()) << unit;
      ++checked;
    }
  }
  // Guards the loop bounds: 0x01 to 0x7F are 127 characters, 0x3131 to 0x318E are 94, and 0xAC00
  // to 0xD7A3 are 11172, or 11393 in all.
  EXPECT_EQ(checked, 127 + 94 + 11172);
}

}  // namespace
