// Arbitrary text through the Korean engine's text entries over the built dictionaries: the text check with its
// suggestions and the style check of every group, term extraction, the tokeniser and the code conversions (EUC-KR,
// Johab, UTF-8, UCS-2, jaso, Hanja readings). Every answer must come without a fault, a leak or a long call.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "apps/extract/extract.h"
#include "base/codes/ks_codes.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/token/tokenize.h"
#include "scratch_file.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/text_check.h"

namespace {

const std::string& Profile() {
  static const std::string path = fuzz::Shared("korcheck/kspprof.ini");
  return path;
}

HGSpContext* Checker() {
  static HGSpContext* ctx = [] {
    const std::string dir = fuzz::Shared("korcheck/");
    HGSpContext* c = HGSpOpen(HGAsBytes(Profile().c_str()), HGAsBytes(dir.c_str()));
    if (c) {
      HGSpSetWantSuggestions(c, 1);
      HGSpSetAllStyleOptions(c, 1);
    }
    return c;
  }();
  return ctx;
}

// The text check of the first sentence, walked over every error that stands, then its style check.
void Check(const HGByte* ks) {
  HGSpContext* ctx = Checker();
  if (!ctx) return;
  HGTocDoc* doc = HGSpCheckText(ctx, ks, 0, 1);
  if (!doc) return;
  const HGSpResult* r = HGSpGetResult(ctx);
  for (int errors = 0; HGSpResultHasError(r) && r->resumeAtom && errors < 64; ++errors) {
    if (!HGSpCheckAtoms(ctx, doc)) break;
  }
  HGSpCheckStyle(ctx, doc);
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
}

HGPtContext* Extractor() {
  static HGPtContext* ctx = HGPtOpen(HGAsBytes(Profile().c_str()));
  return ctx;
}

void Extract(const HGByte* ks) {
  static HGGmfOptions* filter = HGGmfCreate();
  HGPtContext* ctx = Extractor();
  if (!ctx) return;
  HGTocDoc* doc = HGPtExtract(ctx, ks, filter, 0);
  if (!doc) return;
  HGPtFreeTerms(doc);
  HGTocDocFree(&doc);
}

void Tokenise(const HGByte* ks) {
  HGTocDoc* doc = HGTocDocFromString(ks, 0);
  HGTocDocFree(&doc);
  int32_t length = 0;
  HGTocSenFindEnd(ks, &length, 0, 1);
}

// UTF-8 to UCS-2 to EUC-KR to jaso and back, each step on what the step before gave.
void Convert(const HGByte* text) {
  char16_t* units = HGUcs2FromUtf8New(text);
  if (units) {
    HGByte* utf8 = HGUtf8FromUcs2New(units);
    HGMemFree(utf8);
    HGByte* ks = HGKsFromUcs2New(units);
    if (ks) {
      HGByte* jaso = HGJasoFromKs(ks);
      if (jaso) {
        HGByte* back = HGJasoToKsNew(jaso);
        HGMemFree(back);
        HGMemFree(jaso);
      }
      HGMemFree(ks);
    }
    HGMemFree(units);
  }
  HGByte* jaso = HGJasoFromKs(text);
  HGMemFree(jaso);
  HGByte* ks = HGJasoToKsNew(text);
  HGMemFree(ks);
  // KS and Johab both ways, Hanja readings and the jamo tests on the text as KS.
  const size_t length = std::strlen(reinterpret_cast<const char*>(text));
  std::vector<HGByte> johab(2 * length + 1), back(2 * length + 1);
  if (HGKssmFromKsString(text, johab.data())) HGKsFromKssmString(johab.data(), back.data());
  HGKsFromKssmString(text, back.data());
  int lastEnd = 0;
  HGMemFree(HGKscHanjaToHangulNew(text, &lastEnd));
  HGKscHasJamo(text);
  HGKscHasNoJamo(text);
  HGMemFree(HGKsFromUtf8New(text));
  HGMemFree(HGUcs2FromUtf8NNew(text, static_cast<int>(length / 2)));
}

}  // namespace

// The dictionaries open before the first input, outside the time limit of one input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Checker();
  Extractor();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);  // NUL-terminated copy
  const HGByte* bytes = HGAsBytes(text.c_str());
  Convert(bytes);
  Tokenise(bytes);
  Check(bytes);
  Extract(bytes);
  return 0;
}
