#include "service/engine_bridge.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <string>

#include "base/codes/ks_codes.h"
#include "base/io/files.h"
#include "base/jaso/jaso.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/token/token.h"
#include "spell/options.h"
#include "spell/text_check.h"

namespace kcservice {

namespace {

constexpr std::int32_t kMaxErrorBytes = 256;  // an error span longer than this gives no proposals
constexpr int kMaxProposalBytes = 256;        // a proposal of this many EUC-KR bytes or more gives none
constexpr int kCorrect = -1;
constexpr int kSpellingFailure = 4;

HGSpContext* gEngineContext = nullptr;
std::string gLastWord;  // EUC-KR form of the word of the last check
HGTocDoc* gLastCheckDocument = nullptr;
int gEngineUsers = 0;
std::mutex gUsersMutex;

const HGByte* Bytes(const std::string& s) {
  return reinterpret_cast<const HGByte*>(s.c_str());
}

bool ReleaseLastDocument() {
  if (!gLastCheckDocument) return true;
  const bool released = HGSpReleaseAnalyses(gLastCheckDocument) == 1;
  return HGTocDocFree(&gLastCheckDocument) == 1 && released;
}

// Hangul written as conjoining jamo: a leading consonant and a vowel, and an optional trailing consonant,
// make one precomposed syllable.
constexpr char16_t kLeadFirst = 0x1100, kVowelFirst = 0x1161, kTrailFirst = 0x11A7, kSyllableFirst = 0xAC00;
constexpr int kLeadCount = 19, kVowelCount = 21, kTrailCount = 28;
constexpr char16_t kConjoiningLast = 0x11FF;  // the block of conjoining jamo starts at kLeadFirst
// What stands for a character that code page 949 lacks: a symbol that ends no sentence, so that the rest of
// the word is still checked.
constexpr char kUnmappable[] = "\xA1\xE0";  // □

int IndexIn(char16_t unit, char16_t first, int count) {
  const int i = unit - first;
  return i >= 0 && i < count ? i : -1;
}

// The text with every conjoining-jamo syllable composed; nothing else changes.
std::u16string Composed(const std::u16string& text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int lead = IndexIn(text[i], kLeadFirst, kLeadCount);
    const int vowel = i + 1 < text.size() ? IndexIn(text[i + 1], kVowelFirst, kVowelCount) : -1;
    if (lead < 0 || vowel < 0) {
      out.push_back(text[i]);
      continue;
    }
    // Index 0 of the trailing consonants is "none", so the first real one is kTrailFirst + 1.
    const int trail = i + 2 < text.size() ? IndexIn(text[i + 2], kTrailFirst, kTrailCount) : -1;
    out.push_back(
        static_cast<char16_t>(kSyllableFirst + (lead * kVowelCount + vowel) * kTrailCount + (trail > 0 ? trail : 0)));
    i += trail > 0 ? 2 : 1;
  }
  return out;
}

// The code page 949 bytes of one character (one unit, or a surrogate pair), or the stand-in when it has none.
void AppendCharacter(std::u16string_view character, std::string& out) {
  if (character.size() == 1) {
    if (const HGCode ks = HGKsCodeFromUcs2(character[0])) {
      // ASCII, Hangul syllables and compatibility jamo come from the engine's own code tables, which hold the
      // same codes as the host's conversion.
      if (ks >= 0x80) out.push_back(static_cast<char>(ks >> 8));
      out.push_back(static_cast<char>(ks & 0xFF));
      return;
    }
  }
  // The host's conversion writes "?" for what it cannot express; that would end the sentence.
  const std::string bytes =
      host::HostString(character).ToBytes(host::kEncodingEucKr, host::kStandardToBytesFlags).str();
  out += bytes.empty() || bytes.find('?') != std::string::npos ? kUnmappable : bytes;
}

// The EUC-KR (code page 949) form of the word; characters it cannot hold are replaced, never refused.
bool CopyLastWord(const host::HostString& word) {
  gLastWord.clear();
  const std::u16string& given = word.str();
  const bool conjoining =
      std::any_of(given.begin(), given.end(), [](char16_t u) { return u >= kLeadFirst && u <= kConjoiningLast; });
  const std::u16string composed = conjoining ? Composed(given) : std::u16string();
  const std::u16string& text = conjoining ? composed : given;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == 0) break;
    const bool pair =
        i + 1 < text.size() && text[i] >= 0xD800 && text[i] < 0xDC00 && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
    const std::size_t units = pair ? 2 : 1;
    AppendCharacter(std::u16string_view(text).substr(i, units), gLastWord);
    i += units;
  }
  return !gLastWord.empty();
}

void ShowPathError(const HGByte* message, const std::string& path) {
  HGMsgShow(message, "오류"_ks);
  HGMsgShow(Bytes(path), "오류"_ks);
}

}  // namespace

HGSpContext* EngineContext() {
  return gEngineContext;
}

int OpenEngine() {
  std::lock_guard<std::mutex> lock(gUsersMutex);
  if (gEngineUsers++ > 0) return gEngineContext ? 1 : 0;
  const host::HostString url = host::HostLinguisticPath() + host::HostString::Ascii("/");
  // The file system takes the path's own bytes, as the profile probe does.
  const std::string dir = host::HostUrlToSystemPath(url).ToUtf8();
  if (dir.empty()) return 0;
  const std::string profile = dir + "kspprof.ini";
  if (!HGFileExists(Bytes(profile))) {
    ShowPathError("프로파일이 없습니다."_ks, profile);
    return 0;
  }
  gEngineContext = HGSpOpen(Bytes(profile), Bytes(dir));
  if (!gEngineContext) {
    ShowPathError("프로파일 정보를 읽을 수 없습니다."_ks, profile);
    return 0;
  }
  // The options are set here, at the first open, under the lock: a later user must not write them while
  // another one's check reads them.
  HGSpSetAuxFlag(gEngineContext, 0);
  HGSpSetWantSuggestions(gEngineContext, 0);
  HGSpSetNoSuggestions(gEngineContext, 0);
  HGSpSetNoEditCandidates(gEngineContext, 0);
  gLastWord.clear();
  gLastCheckDocument = nullptr;
  return 1;
}

int CloseEngine() {
  std::lock_guard<std::mutex> lock(gUsersMutex);
  if (gEngineUsers > 0 && --gEngineUsers > 0) return 1;
  ReleaseLastDocument();
  gLastWord.clear();
  gLastWord.shrink_to_fit();
  return HGSpContextDestroy(&gEngineContext);
}

int CheckWordFailure(const host::HostString& word) try {
  if (!CopyLastWord(word)) return kSpellingFailure;
  if (!ReleaseLastDocument()) return kSpellingFailure;
  HGSpSetAuxFlag(gEngineContext, 0);
  HGSpSetWantSuggestions(gEngineContext, 0);
  gLastCheckDocument = HGSpCheckText(gEngineContext, Bytes(gLastWord), 0, 1);
  if (!gLastCheckDocument) return kSpellingFailure;
  return HGSpResultHasError(HGSpGetResult(gEngineContext)) ? kSpellingFailure : kCorrect;
} catch (const std::bad_alloc&) {
  return kSpellingFailure;  // a check that ran out of memory failed
}

host::Reference<host::XSpellAlternatives> BuildProposals(const host::HostString& word, const host::Locale& locale) try {
  if (word.empty()) return {};
  const std::int16_t language = host::HostLocaleToLanguage(locale);
  if (!CopyLastWord(word)) return {};
  if (!HGSpSetAuxFlag(gEngineContext, 0) || !HGSpSetWantSuggestions(gEngineContext, 1) ||
      !HGSpSetNoSuggestions(gEngineContext, 0) || !HGSpSetNoEditCandidates(gEngineContext, 0)) {
    return {};
  }
  if (!ReleaseLastDocument()) return {};
  gLastCheckDocument = HGSpCheckText(gEngineContext, Bytes(gLastWord), 0, 1);
  if (!gLastCheckDocument) return {};
  const HGSpResult* result = HGSpGetResult(gEngineContext);
  if (!HGSpResultHasError(result)) return {};
  if (HGTocDocGetLength(gLastCheckDocument) < 1 || HGSpResultLength(result) > kMaxErrorBytes) return {};
  host::Sequence<host::HostString> proposals;
  proposals.reserve(static_cast<std::size_t>(HGSpResultCount(result)));
  for (const HGSpSuggestion* s = HGSpResultFirst(result); s; s = HGSpRecNext(s)) {
    if (HGJasoKsLength(HGSpRecText(s)) >= kMaxProposalBytes) return {};
    const std::unique_ptr<HGByte, void (*)(void*)> ks(HGJasoToKsNew(HGSpRecText(s)), HGMemFree);
    if (!ks) return {};
    proposals.emplace_back(std::string_view(reinterpret_cast<const char*>(ks.get())), host::kEncodingEucKr,
                           host::kStandardToUnicodeFlags);
  }
  host::Reference<host::HostSpellAlternatives> alternatives(new host::HostSpellAlternatives);
  alternatives->SetWordAndLanguage(word, language);
  alternatives->SetFailureKind(host::kSpellingError);
  alternatives->SetProposals(std::move(proposals));
  return alternatives;
} catch (const std::bad_alloc&) {
  return {};  // proposals that ran out of memory are none
}

}  // namespace kcservice
