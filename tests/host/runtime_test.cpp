/*
 * Checks the host layer by calling it as a client would and comparing the results with expected
 * values. Text is converted in both directions, and input that cannot be converted turns into
 * question marks instead of failing. Object lifetime and notification are observed through two
 * small counting classes, whose counters show when an object dies or a listener is called. The URL
 * test works on a real directory, which it makes and removes itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/facilities.h"

namespace host {
namespace {

TEST(HostString, ConvertsEucKrAsCp949AndReplacesWhatItCannotExpress) {
  struct Case {
    std::u16string text;
    std::string bytes;
  };
  const Case cases[] = {
      {u"학교", "\xC7\xD0\xB1\xB3"},
      {u"됬", "\x89\xE7"},                   // an extension syllable that typing errors make
      {u"a\u0905b", "a?b"},                  // Devanagari has no code
      {std::u16string(u"x\xD800y"), "x?y"},  // a lone surrogate
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HostString(c.text).ToBytes(kEncodingEucKr).str(), c.bytes);
  }
  EXPECT_EQ(HostString("\xC7\xD0\xB1\xB3", kEncodingEucKr).str(), u"학교");
  // FF cannot follow a lead byte in this encoding, so the pair does not decode. Only the first
  // unit is checked, which leaves open how many units the bad pair yields.
  EXPECT_EQ(HostString("\xC7\xFF", kEncodingEucKr).str().front(), u'?');
}

TEST(HostString, ConvertsUtf8BothWaysAndReplacesIllFormedUnits) {
  struct Case {
    std::string bytes;    // UTF-8 as read
    std::u16string text;  // what it decodes to
    std::string back;     // the text encoded again
  };
  // Each byte that cannot be decoded gives its own question mark: C0 80 gives two, ED A0 80 three.
  // The marks are ordinary characters by then, so encoding again does not bring the bytes back.
  // Two literals are split before the b because the hex escape would otherwise take it in as a
  // further digit.
  const Case cases[] = {
      {"abc", u"abc", "abc"},
      {"학교 é", u"학교 é", "학교 é"},
      {"\xF0\x9F\x98\x80!", u"\U0001F600!", "\xF0\x9F\x98\x80!"},  // beyond the basic plane: a pair
      {"a\xC0\x80"
       "b",
       u"a??b", "a??b"},  // an overlong form
      {"a\xED\xA0\x80"
       "b",
       u"a???b", "a???b"},        // an encoded surrogate
      {"\xE4\xB8", u"??", "??"},  // cut short at the end
      {"x\xFFy\x80", u"x?y?", "x?y?"},
  };
  for (const auto& c : cases) {
    const HostString decoded(c.bytes, kEncodingUtf8);
    EXPECT_EQ(decoded.str(), c.text) << c.bytes;
    EXPECT_EQ(decoded.ToUtf8(), c.back) << c.bytes;
  }
  EXPECT_EQ(HostString(std::u16string(u"x\xDC00y\xD83D")).ToUtf8(), "x?y?");  // unpaired surrogates
  EXPECT_EQ(HostString("plain ascii", kEncodingEucKr).str(), u"plain ascii");
  EXPECT_EQ(HostString(u"plain ascii").ToBytes(kEncodingEucKr).str(), "plain ascii");
}

// Counts its live objects, so a test can see when the last reference has gone. Acquire and release
// pass to WeakObject, which does the reference counting.
class Counted final : public WeakObject, public XServiceInfo {
 public:
  static inline int alive = 0;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }
  HostString getImplementationName() override { return HostString::Ascii("counted"); }
  bool supportsService(const HostString&) override { return false; }
  Sequence<HostString> getSupportedServiceNames() override { return {}; }
};

// Makes a new object on each call, so equal pointers from the factory show that it kept the first
// one.
Reference<XInterface> CreateCounted(const Reference<XMultiServiceFactory>&) {
  return Reference<XServiceInfo>(new Counted);
}

TEST(OneInstanceFactory, GivesOneObjectForItsLifetime) {
  {
    auto factory = createOneInstanceFactory(createEmptyServiceManager(), HostString::Ascii("counted"), CreateCounted,
                                            {HostString::Ascii("service")});
    Reference<XInterface> first = factory->createInstance();
    Reference<XInterface> second = factory->createInstanceWithArguments({});
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(Counted::alive, 1);
    Reference<XServiceInfo> info(first, kQuery);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->getImplementationName().EqualsAscii("counted"));
  }
  // The factory and the references went out of scope with the block above, so a count other than 0
  // would mean that something still holds the object.
  EXPECT_EQ(Counted::alive, 0);
}

TEST(MemoryRegistry, CreatesNestedKeysAndRefusesWhenReadOnly) {
  auto root = createMemoryRegistry();
  // One call makes the whole three-level path. The key is created with a leading slash and opened
  // without it, and both spellings reach the same key.
  auto services = root->createKey(HostString(u"/impl.name/UNO/SERVICES"));
  services->createKey(HostString(u"service.name"));
  auto opened = root->openKey(HostString(u"impl.name/UNO/SERVICES"));
  ASSERT_TRUE(opened);
  ASSERT_EQ(opened->getKeyNames().size(), 1u);
  EXPECT_EQ(opened->getKeyNames()[0], HostString(u"/impl.name/UNO/SERVICES/service.name"));
  EXPECT_FALSE(root->openKey(HostString(u"missing")));
  EXPECT_THROW(createMemoryRegistry(true)->createKey(HostString(u"a")), InvalidRegistryException);
}

TEST(Urls, FindADocumentUnderAHangulDirectory) {
  // The process id keeps parallel runs apart, and the Hangul name makes the path need escaping in
  // a URL.
  const auto dir = std::filesystem::temp_directory_path() / ("호스트-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "kspprof.ini") << "[DICMAN]\n";
  const HostString path(std::string(dir), kEncodingUtf8);

  const HostString url = HostSystemPathToUrl(path);
  EXPECT_EQ(url.str().find(u'호'), std::u16string::npos) << "non-ASCII is escaped";
  EXPECT_EQ(HostUrlToSystemPath(url), path);

  HostUrlObject object;
  object.SetSystemPath(HostString(path.str() + u"/"), kEncodingUtf8);
  object.AppendSegment(HostString(u"kspprof.ini"));
  EXPECT_TRUE(HostContentIsDocument(object.GetDecoded()));
  // The segment goes after the file name, so the URL now ends in kspprof.ini/missing, which lies
  // below a plain file and cannot exist.
  object.AppendSegment(HostString(u"missing"));
  EXPECT_FALSE(HostContentIsDocument(object.GetMainUrl()));
  // For an http URL the content check throws, while the path conversion answers with an empty
  // string.
  EXPECT_THROW(HostContentIsDocument(HostString(u"http://example/")), ContentCreationException);
  EXPECT_TRUE(HostUrlToSystemPath(HostString(u"http://x/y")).empty());
  std::filesystem::remove_all(dir);
}

class Recorder final : public WeakObject, public XLinguServiceEventListener {
 public:
  int events = 0, disposed = 0;
  void acquire() noexcept override { WeakObject::acquire(); }
  void release() noexcept override { WeakObject::release(); }
  void processLinguServiceEvent(const LinguServiceEvent&) override { ++events; }
  void disposing(const EventObject&) override { ++disposed; }
};

TEST(SpellPropertyHelper, CallValuesOverrideAndChangesReachListeners) {
  Reference<XPropertySet> properties(HostLinguProperties(), kQuery);
  ASSERT_TRUE(properties);
  Reference<Recorder> recorder(new Recorder);
  Reference<HostSpellPropertyHelper> helper(new HostSpellPropertyHelper(nullptr, properties));
  helper->BeginListening();
  EXPECT_TRUE(helper->AddServiceListener(recorder.get()));
  EXPECT_FALSE(helper->AddServiceListener({}));

  EXPECT_FALSE(helper->Value("IsSpellWithDigits"));
  helper->SetCallProperties({{HostString(u"IsSpellWithDigits"), true}});
  EXPECT_TRUE(helper->Value("IsSpellWithDigits"));

  // Two writes give two events, one for each. After EndListening the count must stay at 2 although
  // the property is written again.
  properties->setPropertyValue(HostString(u"IsSpellUpperCase"), false);
  properties->setPropertyValue(HostString(u"IsSpellUpperCase"), true);
  EXPECT_EQ(recorder->events, 2);
  helper->EndListening();
  properties->setPropertyValue(HostString(u"IsSpellUpperCase"), false);
  EXPECT_EQ(recorder->events, 2);
  properties->setPropertyValue(HostString(u"IsSpellUpperCase"), true);

  InterfaceContainer container(HostLinguMutex());
  container.add(Reference<XInterface>(recorder.get()));
  container.disposeAndClear({});
  EXPECT_EQ(recorder->disposed, 1);
  EXPECT_EQ(container.size(), 0u);
}

TEST(Languages, MapKoreanBothWays) {
  const Locale korean{HostString(u"ko"), HostString(u"KR"), {}};
  EXPECT_EQ(HostLocaleToLanguage(korean), kLanguageKorean);
  // The country code is matched with its case: KR gives Korean, kr gives no language.
  EXPECT_EQ(HostLocaleToLanguage({HostString(u"ko"), HostString(u"kr"), {}}), kLanguageNone);
  EXPECT_FALSE(HostLanguageTable(kLanguageKorean).empty());
  Reference<HostSpellAlternatives> alternatives(new HostSpellAlternatives);
  alternatives->SetWordAndLanguage(HostString(u"학꾜"), kLanguageKorean);
  EXPECT_TRUE(LocaleEquals(alternatives->getLocale(), korean));
}

}  // namespace
}  // namespace host
