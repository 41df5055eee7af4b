// Word analysis: every cut of the word, the longest stem first, into a found stem and a covered rest.
#include "analysis/word_analysis.h"

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <new>

#include "analysis/check.h"
#include "analysis/compound_splitter.h"
#include "analysis/cover.h"
#include "analysis/lookup.h"
#include "analysis/word_lookups.h"
#include "base/codes/ks_codes.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

using hg_analysis::CompoundSplitter;
using hg_analysis::CoverTable;
using hg_analysis::kSuffixLimit;
using hg_analysis::WordLookups;

namespace {

// The search tables of a word of ordinary length fit in this many bytes.
constexpr std::size_t kSearchBufferBytes = 12 * 1024;

// The memory of one word's search tables: handed out in order from a buffer and never given back piece by
// piece; past the buffer it comes from the heap, all of it freed with the resource.
class SearchMemory final : public std::pmr::memory_resource {
 public:
  SearchMemory(std::byte* buffer, std::size_t size) : next_(buffer), end_(buffer + size) {}

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override {
    const auto at = reinterpret_cast<std::uintptr_t>(next_);
    const std::uintptr_t aligned = (at + alignment - 1) & ~(static_cast<std::uintptr_t>(alignment) - 1);
    if (aligned <= reinterpret_cast<std::uintptr_t>(end_) &&
        bytes <= static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(end_) - aligned)) {
      next_ = reinterpret_cast<std::byte*>(aligned + bytes);
      return reinterpret_cast<void*>(aligned);
    }
    return beyond_.allocate(bytes, alignment);
  }
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

  std::byte* next_;
  std::byte* end_;
  std::pmr::monotonic_buffer_resource beyond_;
};

bool PreferWord(const HGMaContext* ctx) {
  return HGMaOptGetPreferWord(&ctx->options) == 1;
}

// The record that the stem lookup chooses: the first found, or under the whole-word preference the first
// whole-word record of its run.
HGMorphRec* ChooseStem(const HGMaContext* ctx, HGMorphRec* found) {
  if (PreferWord(ctx)) {
    if (HGMorphRec* word = HGMaFindPosInRun(found, kPosWord)) return word;
  }
  return found;
}

// The stem lookup of one cut, word[0..length): the stem's record into A (or a compound split into A and B),
// a compound alternative of a found stem into B.
int32_t LookupCut(HGMaContext* ctx, WordLookups& lookups, CompoundSplitter& splitter, int length, HGMaNodeList* a,
                  HGMaNodeList* b, uint32_t prefix, bool borrow) {
  HGMorphRec* found = lookups.Stem(0, length);
  if (!found) return static_cast<int32_t>(splitter.Split(0, length, a, b, prefix, borrow));
  HGMorphRec* chosen = ChooseStem(ctx, found);
  if (!(borrow ? HGMaNodeListAppendBorrowed(a, chosen) : HGMaNodeListAppend(a, chosen))) return 0;
  if (PreferWord(ctx) && HGMrecGetPos(chosen) == kPosWord) return 1;
  if (b) splitter.Split(0, length, b, nullptr, prefix, borrow);
  return 1;
}

HGMorphRec* FirstStem(const HGMaResult& r) {
  return r.stems.head ? r.stems.head->record : nullptr;
}

// Puts the cover's records into the suffix list of `work` (borrowed) and runs the check over the stem's
// readings `run`.
bool CheckCover(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, HGMaReadings run, HGMorphRec** records,
                int count, hg_analysis::NodeStash* stash) {
  if (!hg_analysis::FillSuffixes(&work->suffixes, records, count, stash)) return false;
  HGCheckCandidateOver(ctx, results, work, run);
  return true;
}

// The working results of one analysis, freed on every path. Their suffix nodes are put away for the next
// cut's covers.
struct WorkPair {
  hg_analysis::NodeStash stash;
  HGMaResult a{};
  HGMaResult b{};
  ~WorkPair() {
    HGMaResultReset(&a);
    HGMaResultReset(&b);
  }
  void Reset() {
    Reset(&a);
    Reset(&b);
  }
  void Reset(HGMaResult* r) {
    // A cut whose lookup found nothing left its results as they were made.
    if (!r->stems.head && !r->suffixes.head && IsBlank(*r)) return;
    stash.Keep(&r->suffixes);
    HGMaResultReset(r);
  }
  static bool IsBlank(const HGMaResult& r) {
    return r.guessed == 0 && r.number == 0 && r.stems.count == 0 && r.stems.flags == 0 && r.suffixes.count == 0 &&
           r.suffixes.flags == 0 && !r.stems.tail && !r.suffixes.tail && !r.prev && !r.next;
  }
};

// The first index from which every byte of the word is a jamo byte.
int JamoFrom(const HGByte* w, int length) {
  int from = length;
  while (from > 0 && HGJasoByteKind(w[from - 1]) == kJasoJamo) --from;
  return from;
}

int32_t Analyze(HGMaContext* ctx, const HGByte* w, HGMaResultList* list) {
  const int length = HGStrLen(w);
  // The search tables of one word live as long as its analysis: they take their memory from a buffer on the
  // stack, and from the heap only beyond it.
  alignas(std::max_align_t) std::byte buffer[kSearchBufferBytes];
  SearchMemory memory(buffer, sizeof buffer);
  WorkPair work;
  WordLookups lookups(ctx, w, length, &memory);
  CompoundSplitter splitter(lookups);
  CoverTable covers(&memory);
  const int lowest = length - (kSuffixLimit - 1) > 1 ? length - (kSuffixLimit - 1) : 1;
  const int jamoFrom = JamoFrom(w, length);
  covers.Build(ctx->dics.dic[kDicBound], w, length, lowest > jamoFrom ? lowest : jamoFrom);
  const uint32_t prefix = static_cast<uint32_t>(HGMaOptGetPrefix(&ctx->options));
  // A result that could not be copied ends the search too: the analysis fails.
  auto answered = [list] { return list->failed || (list->countOnly && list->count > 0); };

  for (int p = length; p >= 1 && !answered(); --p) {
    if (p < length) {
      // A rest of 80 bytes or more, or one holding a non-jamo byte, ends the search; every shorter stem leaves
      // such a rest too.
      if (length - p >= kSuffixLimit || p < jamoFrom) break;
      if (!covers.HasCover(p)) continue;
    }
    work.Reset();
    if (!LookupCut(ctx, lookups, splitter, p, &work.a.stems, &work.b.stems, prefix, true)) continue;
    const bool hasB = work.b.stems.count > 0;
    if (p == length) {
      if (PreferWord(ctx)) {
        if (HGMrecGetPos(FirstStem(work.a)) == kPosWord) {
          HGCheckCandidate(ctx, list, &work.a);
          break;
        }
        if (hasB && HGMrecGetPos(FirstStem(work.b)) == kPosWord) {
          HGCheckCandidate(ctx, list, &work.b);
          break;
        }
      }
      HGCheckCandidate(ctx, list, &work.a);
      if (hasB && !answered()) HGCheckCandidate(ctx, list, &work.b);
      continue;
    }
    // Only the suffixes change from cover to cover, so the stems' readings are found once for the cut.
    // A single stem is the one the walk found for the cut, whose run the walk knows.
    const HGMaReadings walked = work.a.stems.count == 1 ? lookups.StemRun(0, p) : HGMaReadings{nullptr, 0};
    const HGMaReadings runA =
        walked.first ? HGCheckCandidateReadingsOfRun(ctx, walked) : HGCheckCandidateReadings(ctx, &work.a);
    const HGMaReadings runB = hasB ? HGCheckCandidateReadings(ctx, &work.b) : HGMaReadings{nullptr, 0};
    const bool ok = covers.ForEachCover(p, [&](HGMorphRec** records, int count) {
      if (!CheckCover(ctx, list, &work.a, runA, records, count, &work.stash)) return false;
      if (answered()) return false;
      return !hasB || CheckCover(ctx, list, &work.b, runB, records, count, &work.stash);
    });
    if (!ok && !answered()) return -1;
  }
  if (list->count == 0 && !list->failed) {
    HGMaResultReset(&work.a);
    if (length >= 4) HGMaAnalyzeDetNoun(ctx, list, &work.a, w);
    if (list->count == 0 && HGMorpSyllableCount(w) % 2 == 0) HGMaAnalyzeRepeatAdverb(ctx, list, &work.a, w);
  }
  return list->failed ? -1 : list->count;
}

}  // namespace

int32_t HGMaLookupStem(HGMaContext* ctx, const HGByte* jaso, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix) {
  if (!ctx || !jaso || !a) return 0;
  try {
    const int length = HGStrLen(jaso);
    WordLookups lookups(ctx, jaso, length);
    CompoundSplitter splitter(lookups);
    return LookupCut(ctx, lookups, splitter, length, a, b, prefix, false);
  } catch (const std::bad_alloc&) {
    return 0;  // the search tables did not fit in memory: nothing found
  }
}

int32_t HGMaLookupStemKs(HGMaContext* ctx, const HGByte* ks, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix) {
  if (!ctx || !ks || !a) return 0;
  HGByte* jaso = HGJasoFromKs(ks);
  if (!jaso) return 0;
  const int32_t found = HGMaLookupStem(ctx, jaso, a, b, prefix);
  HGMemFree(jaso);
  return found;
}

int32_t HGMaAnalyzeJaso(HGMaContext* ctx, const HGByte* word, HGMaResultList** out) {
  if (!ctx || !word || !out) return 0;
  if (*out && !HGMaResultListFree(out)) return 0;
  if (!word[0] || HGJasoHasCompatJamo(word)) return 0;
  HGMaResultList* list = HGMaResultListCreateFor(word);
  if (!list) return 0;
  int found = -1;
  try {
    found = Analyze(ctx, word, list);
  } catch (const std::bad_alloc&) {
    // The search tables did not fit in memory: the word is refused, as on any other failure.
  }
  if (found < 0) {
    HGMaResultListFree(&list);
    return 0;
  }
  *out = list;
  return list->count;
}

int32_t HGMaHasAnalysisJaso(HGMaContext* ctx, const HGByte* word) {
  if (!ctx || !word || !word[0] || HGJasoHasCompatJamo(word)) return 0;
  HGMaResultList list{};
  list.countOnly = 1;
  int found = -1;
  try {
    found = Analyze(ctx, word, &list);
  } catch (const std::bad_alloc&) {
    // As in the full analysis: the word is refused.
  }
  HGMaResultListReset(&list);
  return found > 0 ? 1 : 0;
}

int32_t HGMaAnalyzeWord(HGMaContext* ctx, const HGByte* word, HGMaResultList** out) {
  if (!ctx || !word || !out) return 0;
  if (*out && !HGMaResultListFree(out)) return 0;
  if (!word[0] || HGKscHasJamo(word)) return 0;
  HGByte* jaso = HGJasoFromKs(word);
  if (!jaso || !jaso[0]) return HGMemFree(jaso), 0;
  HGMaResultList* list = nullptr;
  const int32_t count = HGMaAnalyzeJaso(ctx, jaso, &list);
  HGMemFree(jaso);
  if (count > 0) {
    *out = list;
    return count;
  }
  HGMaResultListFree(&list);
  return 0;
}

int32_t HGMaAnalyzeDetNoun(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, const HGByte* word) {
  if (!ctx || !results || !work || !word) return 0;
  if (HGMaOptGetDetNoun(&ctx->options) != 1 || !HGJasoIsAllJamo(word) || HGMorpSyllableCount(word) != 2 ||
      HGJasoHasCompatJamo(word)) {
    return 0;
  }
  HGMaResultReset(work);
  const int first = HGMorpSyllableBytes(word, 1);
  if (first < 2) return 0;
  HGByte syllable[8] = {};
  if (first >= static_cast<int>(sizeof syllable)) return 0;
  HGMemCopy(syllable, word, static_cast<std::size_t>(first));
  HGMaNodeList* stems = &work->stems;
  if (!HGMaLookupStem(ctx, syllable, stems, nullptr, 0) || stems->count != 1) return 0;
  HGMorphRec* determiner = HGMaFindPosInRun(stems->tail->record, kPosDeterminer);
  if (!determiner || !HGMaNodeListSetAt(stems, determiner, 0)) return 0;
  if (!HGMaLookupStem(ctx, word + first, stems, nullptr, 0) || stems->count != 2) return 0;
  HGMorphRec* noun = stems->tail->record;
  while (noun && HGMrecGetPos(noun) != kPosNoun && HGMrecGetPos(noun) != kPosDependentNoun) {
    HGMorphRec* next = HGMrecNext(noun);
    noun = next && HGMrecCompareString(next, noun) == 0 ? next : nullptr;
  }
  if (!noun || !HGMaNodeListSetAt(stems, noun, 1)) return 0;
  if (!HGMaResultListAccept(results, work)) return 0;
  return results->count;
}

int32_t HGMaAnalyzeRepeatAdverb(HGMaContext* ctx, HGMaResultList* results, HGMaResult* work, const HGByte* word) {
  if (!ctx || !results || !work || !word) return 0;
  if (!HGJasoIsAllJamo(word) || HGMorpSyllableCount(word) != 4) return 0;
  HGMaResultReset(work);
  const int length = HGStrLen(word);
  const int half = length / 2;
  if (length % 2 != 0 || !HGJasoIsInitialByte(word[half])) return 0;
  // The word must spell the adverb twice.
  if (HGMemCompare(word, word + half, static_cast<std::size_t>(half)) != 0) return 0;
  HGMorphRec* adverb = HGMaFindByPosJaso(ctx, word + half, kPosAdverb);
  if (!adverb || !HGMaNodeListAppend(&work->stems, adverb) || !HGMaNodeListAppend(&work->stems, adverb)) return 0;
  if (!HGMaResultListAccept(results, work)) return 0;
  return results->count;
}
