// Arbitrary EUC-KR bytes through the predicate find and replace over the built dictionaries: the first line is
// the find word, the rest the text. Find, replace and scan walk the text hit by hit as a caller would (each
// call on the text after the last hit), in word-by-word and in direct mode, and the particle after each hit is
// agreed. Every answer must come without a fault, a leak or a long call.
#include <cstdint>
#include <cstring>
#include <string>

#include "apps/search/find_replace.h"
#include "base/support/literals.h"
#include "scratch_file.h"

namespace {

HGPhContext* Searcher() {
  static HGPhContext* ctx = [] {
    const std::string profile = fuzz::Shared("korcheck/kspprof.ini");
    return HGPhOpen(HGAsBytes(profile.c_str()));
  }();
  return ctx;
}

// Hits in a text stop here: a hit consumes at least one byte, so this bounds only very long inputs.
constexpr int kMostHits = 64;

// Calls `next` on the text after each hit until it finds nothing more.
template <typename Next>
void Walk(const std::string& text, HGPhContext* ctx, Next next) {
  size_t from = 0;
  for (int hits = 0; hits < kMostHits && from <= text.size(); ++hits) {
    const HGByte* rest = HGAsBytes(text.c_str() + from);
    if (!next(rest)) return;
    const int32_t position = HGPhPosition(ctx), length = HGPhLength(ctx);
    if (position < 0 || length < 0) return;
    const size_t end = static_cast<size_t>(position) + static_cast<size_t>(length);
    if (end == 0 || from + end > text.size()) return;
    HGPhAgreeParticle(rest, static_cast<int>(end), ctx);
    from += end;
  }
}

}  // namespace

// The dictionaries open before the first input, outside the time limit of one input.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Searcher();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HGPhContext* ctx = Searcher();
  if (!ctx) return 0;
  const std::string input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  const std::string word = input.substr(0, newline).c_str();  // up to a NUL
  const std::string text = newline == std::string::npos ? std::string() : input.substr(newline + 1).c_str();
  const HGByte* find = HGAsBytes(word.c_str());
  for (const int32_t mode : {1, 0}) {
    HGPhSetMode(ctx, mode);
    if (HGPhFindReplace(HGAsBytes(text.c_str()), find, ctx))
      Walk(text, ctx, [&](const HGByte* rest) { return HGPhReplaceNext(rest, ctx); });
    if (HGPhFind(HGAsBytes(text.c_str()), find, ctx))
      Walk(text, ctx, [&](const HGByte* rest) { return HGPhFindNext(rest, ctx); });
  }
  HGPhSetMode(ctx, 1);
  for (const int stop : {0, 1}) Walk(text, ctx, [&](const HGByte* rest) { return HGPhScan(rest, ctx, stop); });
  Walk(text, ctx, [&](const HGByte* rest) { return HGPhFindNextWord(rest, ctx); });
  HGPhReset(ctx);
  return 0;
}
