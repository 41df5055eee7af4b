// Arbitrary words given to the spell-checker service: the input's bytes as UTF-16 units (any unit, lone
// surrogates included) and, read again, as UTF-8, split into words at line ends. Each word is checked with
// isValid and, when wrong, given to spell; every answer must come without a fault, a leak, an exception or a
// long call.
#include <cstdint>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/facilities.h"
#include "host/linguistic.h"
#include "scratch_file.h"

extern "C" host::XInterface* component_getFactory(const char* implementationName,
                                                  host::XMultiServiceFactory* serviceManager,
                                                  host::XRegistryKey* registryKey);

namespace {

// Words per input stop here.
constexpr size_t kMostWords = 4;

host::Reference<host::XSpellChecker>& Checker() {
  static auto* checker = [] {
    const std::string dir = fuzz::Shared("korcheck/");
    host::HostSetLinguisticPath(host::HostSystemPathToUrl(host::HostString(dir, host::kEncodingUtf8)));
    host::Reference<host::XInterface> factory(
        component_getFactory("com.zorv.quen.lingu2.korean.SpellChecker", nullptr, nullptr), host::kNoAcquire);
    host::Reference<host::XSingleServiceFactory> single(factory, host::kQuery);
    auto* made = new host::Reference<host::XSpellChecker>();
    if (single) *made = host::Reference<host::XSpellChecker>(single->createInstance(), host::kQuery);
    return made;
  }();
  return *checker;
}

void Ask(const host::HostString& word) {
  static const host::Locale korean{host::HostString::Ascii("ko"), host::HostString::Ascii("KR"), host::HostString()};
  host::Reference<host::XSpellChecker>& checker = Checker();
  if (!checker) return;
  if (checker->isValid(word, korean, {})) return;
  host::Reference<host::XSpellAlternatives> alternatives = checker->spell(word, korean, {});
  if (alternatives) alternatives->getAlternatives();
}

}  // namespace

// The engine opens before the first input, outside the time limit of one input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Checker();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::u16string units;
  for (size_t i = 0; i + 1 < size; i += 2) units += static_cast<char16_t>(data[i] | data[i + 1] << 8);
  size_t words = 0;
  for (size_t start = 0; start <= units.size() && words < kMostWords; ++words) {
    const size_t end = std::min(units.find(u'\n', start), units.size());
    Ask(host::HostString(std::u16string_view(units).substr(start, end - start)));
    start = end + 1;
  }
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  words = 0;
  for (size_t start = 0; start <= bytes.size() && words < kMostWords; ++words) {
    const size_t end = std::min(bytes.find('\n', start), bytes.size());
    Ask(host::HostString(std::string_view(bytes).substr(start, end - start), host::kEncodingUtf8));
    start = end + 1;
  }
  return 0;
}
