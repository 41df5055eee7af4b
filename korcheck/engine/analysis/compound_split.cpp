// Compound-noun splitting.
#include "analysis/compound_split.h"

#include <utility>

#include "analysis/compound_splitter.h"
#include "analysis/lookup.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "dic/features.h"

namespace hg_analysis {

namespace {

constexpr int kMinBytes = 6;
constexpr int kMaxBytes = 57;
constexpr int kMinSyllables = 3;
constexpr int kMinHead = 4;

// Noun flags of byte 12 read here.
constexpr int kNeverLaterPart = 1;  // never a tail, and never the head of a second split
constexpr int kNeverHead = 2;

// A zero-terminated copy of a piece of the word, for the dictionary lookups.
struct Piece {
  HGByte bytes[kMaxBytes + 1];
  Piece(const HGByte* s, int n) {
    HGMemCopy(bytes, s, static_cast<std::size_t>(n));
    bytes[n] = 0;
  }
  operator const HGByte*() const { return bytes; }
};

}  // namespace

struct CompoundSplitter::Placement {
  Splits& out;
  bool wantSecond;
  // Places one split; true when the search ends with it.
  bool Place(Parts parts) {
    if (!out.found) {
      out.found = true;
      out.first = std::move(parts);
      return !wantSecond;
    }
    out.second = std::move(parts);
    return true;
  }
  // Places the splits of a recursion, each behind `front`; true when the search ends.
  bool PlaceAfter(const Parts& front, const Splits& inner) {
    Parts p = front;
    p.insert(p.end(), inner.first.begin(), inner.first.end());
    if (Place(std::move(p))) return true;
    if (inner.second.empty()) return false;
    Parts q = front;
    q.insert(q.end(), inner.second.begin(), inner.second.end());
    return Place(std::move(q));
  }
};

CompoundSplitter::CompoundSplitter(WordLookups& lookups)
    : look_(lookups),
      ctx_(lookups.ctx()),
      word_(lookups.word()),
      length_(lookups.length()),
      startsBefore_(lookups.memory()),
      nextStart_(lookups.memory()),
      jamoBefore_(lookups.memory()),
      memo_(lookups.memory()) {}

void CompoundSplitter::MakeTables() {
  tablesTried_ = true;
  if (!word_ || length_ < kMinBytes) return;
  const auto places = static_cast<std::size_t>(length_) + 1;
  startsBefore_.resize(places);
  nextStart_.resize(places);
  jamoBefore_.resize(places);
  int starts = 0, jamo = 0, previousKind = 0;
  for (int i = 0; i < length_; ++i) {
    const HGByte b = word_[i];
    const int kind = HGJasoByteKind(b);
    if (kind == kJasoEscape) return;
    startsBefore_[i] = starts;
    jamoBefore_[i] = jamo;
    starts += kind != previousKind || HGJasoIsInitialByte(b) ? 1 : 0;
    jamo += kind == kJasoJamo ? 1 : 0;
    previousKind = kind;
  }
  startsBefore_[length_] = starts;
  jamoBefore_[length_] = jamo;
  int next = length_;
  for (int i = length_; i >= 0; --i) {
    nextStart_[i] = next;
    if (i < length_ && startsBefore_[i + 1] > startsBefore_[i]) next = i;
  }
  tabled_ = true;
}

int CompoundSplitter::Syllables(int start, int end) const {
  if (!tabled_) return HGMorpSyllableCount(Piece(word_ + start, end - start));
  // The first byte of a piece always starts a syllable; the others where they start one in the word.
  return end <= start ? 0 : 1 + startsBefore_[end] - startsBefore_[start + 1];
}

int CompoundSplitter::FirstSyllableBytes(int start, int end) const {
  if (!tabled_) return HGMorpSyllableBytes(Piece(word_ + start, end - start), 1);
  return (nextStart_[start] < end ? nextStart_[start] : end) - start;
}

bool CompoundSplitter::AllJamo(int start, int end) const {
  if (!tabled_) return HGJasoIsAllJamo(Piece(word_ + start, end - start)) != 0;
  return end > start && jamoBefore_[end] - jamoBefore_[start] == end - start;
}

bool CompoundSplitter::NoJamo(int start, int end) const {
  if (!tabled_) return HGJasoHasNoJamo(Piece(word_ + start, end - start)) != 0;
  return end > start && jamoBefore_[end] == jamoBefore_[start];
}

// A suffix noun spelled word[start..end), as the lookup by class gives it.
HGMorphRec* CompoundSplitter::SuffixNoun(int start, int end) {
  HGMorphRec* s = HGMaFindPosInRun(look_.Bound(start, end), kPosSuffixNoun);
  if (s && HGMaOptGetSuffixNounStrict(&ctx_->options) == 1 && HGMrecIsSuffixNounB9Bit2(s)) return nullptr;
  return s;
}

const CompoundSplitter::Splits& CompoundSplitter::Inner(int start, int end) {
  const uint32_t key = static_cast<uint32_t>(start) << 16 | static_cast<uint32_t>(end);
  auto it = memo_.find(key);
  if (it != memo_.end()) return it->second;
  Splits& entry = memo_[key];  // map references stay valid while the recursion adds entries
  Find(start, end, true, 0, 0, entry);
  return entry;
}

void CompoundSplitter::Find(int start, int end, bool wantSecond, uint32_t prefix, int aCount, Splits& out) {
  Search(start, end, wantSecond, prefix, aCount, out);
  // A word holding a compatibility jamo is never split. The test is costly and the search has no effect but its
  // answer, so it is made only for a word that did split.
  if (out.found && HGJasoHasCompatJamo(Piece(word_ + start, end - start))) out = Splits{};
}

void CompoundSplitter::Search(int start, int end, bool wantSecond, uint32_t prefix, int aCount, Splits& out) {
  const int n = end - start;
  if (HGMaOptGetCompound(&ctx_->options) == 0 || n < kMinBytes || n > kMaxBytes) return;
  if (!tablesTried_) MakeTables();
  if (Syllables(start, end) < kMinSyllables) return;
  const bool strictSuffix = HGMaOptGetSuffixNounStrict(&ctx_->options) == 1;
  Placement search{out, wantSecond};

  // The heads are looked up at `start` for every length the loop tries: one walk answers them all.
  if (n - 2 - kMinHead + 1 >= 2) look_.WalkStems(start);
  // A head longer than the first syllable has two syllables or more.
  const int firstSyllable = FirstSyllableBytes(start, end);
  for (int k = n - 2; k >= kMinHead; --k) {
    if (k <= firstSyllable) {
      if (Syllables(start, start + k) < 2 && !NoJamo(start, start + k)) break;
    }
    HGMorphRec* h = look_.StemNoun(start, start + k);
    if (!h) continue;
    if (HGMrecTestNounB12Flag(h, kNeverHead)) continue;
    if ((aCount > 0 || out.found) && HGMrecTestNounB12Flag(h, kNeverLaterPart)) continue;
    const int tailSyllables = Syllables(start + k, end);
    if (tailSyllables == 0) break;

    if (tailSyllables == 1) {
      HGMorphRec* s = SuffixNoun(start + k, end);
      if (!s || strictSuffix) continue;
      if (search.Place({h, s})) return;
      continue;
    }

    // The tail as one dictionary word.
    if (look_.Stem(start + k, end)) {
      HGMorphRec* noun = look_.StemNoun(start + k, end);
      if (!noun || HGMrecTestNounB12Flag(noun, kNeverLaterPart)) continue;
      if (search.Place({h, noun})) return;
    }
    // A suffix noun, then a noun or a further compound.
    if (tailSyllables >= 3) {
      const int first = FirstSyllableBytes(start + k, end);
      HGMorphRec* s = SuffixNoun(start + k, start + k + first);
      if (s && !strictSuffix && !HGMrecIsSuffixNounB9Bit2(s)) {
        if (HGMorphRec* r = look_.Stem(start + k + first, end)) {
          HGMorphRec* noun = HGMaFirstNoun(r);
          if (!noun || HGMrecTestNounB12Flag(noun, kNeverLaterPart)) continue;
          if (search.Place({h, s, noun})) return;
        } else {
          const Splits& inner = Inner(start + k + first, end);
          if (inner.found && search.PlaceAfter({h, s}, inner)) return;
        }
      }
    }
    // The tail as a further compound.
    const Splits& inner = Inner(start + k, end);
    if (!inner.found) continue;
    if (search.PlaceAfter({h}, inner)) return;
  }
  if (out.found || prefix != 1) return;

  // A prefix and a noun.
  const int first = FirstSyllableBytes(start, end);
  if (first < 1 || first >= n) return;
  if (!AllJamo(start, start + first)) return;
  HGMorphRec* p = HGMaFindPosInRun(look_.Bound(start, start + first), kPosPrefix);
  if (!p) return;
  if (Syllables(start + first, end) < 1) return;
  HGMorphRec* r = look_.Stem(start + first, end);
  if (HGMaOptGetPrefixSimple(&ctx_->options) == 1) {
    if (r) search.Place({p, r});
    return;
  }
  if (r) {
    search.Place({p, r});
    if (wantSecond) {
      const Splits& inner = Inner(start + first, end);
      if (inner.found) search.PlaceAfter({p}, Splits{true, inner.first, {}});
    }
    return;
  }
  const Splits& inner = Inner(start + first, end);
  if (!inner.found) return;
  search.PlaceAfter({p}, wantSecond ? inner : Splits{true, inner.first, {}});
}

uint32_t CompoundSplitter::Split(int start, int end, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix, bool borrow) {
  if (!ctx_ || !a || start < 0 || end > length_ || start >= end) return 0;
  Splits splits;
  Find(start, end, b != nullptr, prefix, a->count, splits);
  if (!splits.found) return 0;
  auto append = [&](HGMaNodeList* list, const Parts& parts) {
    for (HGMorphRec* rec : parts) {
      if (!(borrow ? HGMaNodeListAppendBorrowed(list, rec) : HGMaNodeListAppend(list, rec))) return false;
    }
    return true;
  };
  if (!append(a, splits.first)) return 0;
  if (b && !splits.second.empty() && !append(b, splits.second)) return 0;
  return 1;
}

}  // namespace hg_analysis

uint32_t HGMaSplitCompoundJaso(HGMaContext* ctx, const HGByte* word, HGMaNodeList* a, HGMaNodeList* b,
                               uint32_t prefix) {
  if (!ctx || !word || !a) return 0;
  const int length = HGStrLen(word);
  hg_analysis::WordLookups lookups(ctx, word, length);
  hg_analysis::CompoundSplitter splitter(lookups);
  return splitter.Split(0, length, a, b, prefix, false);
}

namespace {
constexpr int kMinBytesKs = 6;  // an EUC-KR word shorter than this has fewer than three syllables
}  // namespace

uint32_t HGMaSplitCompound(HGMaContext* ctx, const HGByte* ks, HGMaNodeList* a, HGMaNodeList* b, uint32_t prefix) {
  if (!ctx || !ks || !a || HGMaOptGetCompound(&ctx->options) == 0 || HGStrLen(ks) < kMinBytesKs) return 0;
  HGByte* jaso = HGJasoFromKs(ks);
  if (!jaso) return 0;
  const uint32_t found = HGMaSplitCompoundJaso(ctx, jaso, a, b, prefix);
  HGMemFree(jaso);
  return found;
}
