#include "service/engine_bridge.h"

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

// The EUC-KR (code page 949) form of the word; characters it cannot hold are replaced, never refused.
// ASCII, Hangul syllables and compatibility jamo come from the engine's own code tables, which hold the
// same codes as the host's conversion; any other character goes through the host.
bool CopyLastWord(const host::HostString& word) {
  gLastWord.clear();
  for (const char16_t unit : word.str()) {
    const HGCode ks = unit ? HGKsCodeFromUcs2(unit) : 0;
    if (ks == 0) {
      gLastWord = word.ToBytes(host::kEncodingEucKr, host::kStandardToBytesFlags).str();
      break;
    }
    if (ks >= 0x80) gLastWord.push_back(static_cast<char>(ks >> 8));
    gLastWord.push_back(static_cast<char>(ks & 0xFF));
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
