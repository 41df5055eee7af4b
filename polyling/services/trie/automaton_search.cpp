// The automaton search over a trie lexicon: a sound pass and a one-typing-error pass, ranked together.
#include <algorithm>
#include <cstring>

#include "services/trie/correction_automaton.h"
#include "services/trie/one_error_automaton.h"
#include "services/trie/trie_lexicon.h"

namespace pl {

namespace {

// A final state at or above this value is not looked up in KindOf, and the word that led to it is
// not recorded.
constexpr u32 kDead = kAutomatonDead;
constexpr int kGroups = 7;
constexpr u32 kValues = 128;
// Skeleton codes that may differ before a branch is cut; each equal code adds one.
constexpr int kPruneBudget = 3;

// Error kinds: 1 the query itself, 2 two letters swapped, 3 one replaced, 4 one more, 5 one missing.
enum Kind : u8 { kNone = 0, kExact = 1, kSwapped = 2, kReplaced = 3, kExtra = 4, kMissing = 5 };

// Meant for the state reached after the closing zero was fed. A state without a case here gives
// kNone, which keeps the word out of the typo list.
Kind KindOf(u32 state) {
  switch (state) {
    case 0:
      return kExact;
    case 2:
      return kExtra;
    case 3:
      return kMissing;
    case 9:
      return kReplaced;
    case 10:
      return kExtra;
    case 11:
      return kMissing;
    case 12:
      return kSwapped;
    default:
      return kNone;
  }
}

bool Feed(const u8* query, u32 length, u8 letter, u32* state, u32* position) {
  return OneErrorFeed(query, length, letter, state, position);
}

// The passes' walk over the trie's stream. Next moves to the next sibling, else up and on, until one
// exists; false at the end of the walk.
class StreamWalk {
 public:
  explicit StreamWalk(hsphandle* trie) : trie_(trie) {}
  bool Root() { return hsproot(trie_) != 0; }
  u32 Depth() const { return hspdepth(trie_); }
  u16 Letter() const { return hspchar(trie_); }
  bool IsEnd() { return hspisend(trie_) != 0; }
  u32 Category() const { return hspcategory(trie_); }
  bool Down() { return hspdown(trie_) != 0; }
  // The stream keeps no rewriting steps.
  static FcaKeptStep* Kept() { return nullptr; }
  // After a climb hspnext is tried again, so a finished subtree leads on to its parent's next
  // sibling. Failing at depth 0 ends the walk.
  bool Next() {
    while (!hspnext(trie_)) {
      if (hspdepth(trie_) == 0 || !hspup(trie_)) return false;
    }
    return true;
  }

 private:
  hsphandle* trie_;
};

// The same walk over the decoded nodes, decoding the children of a node when it first goes down to them.
// Without memory for that it stops, failed() says so, and the pass is walked again in the stream.
class FlatWalk {
 public:
  FlatWalk(hsphandle* trie, TrieFlatNode* nodes)
      : trie_(trie), nodes_(nodes), steps_(hspflatsteps(trie)), limit_(std::min(trie->maxdepth, kTrieMaxDepth)) {}
  bool Root() {
    at_ = 0;
    depth_ = 0;
    // Each pass gets a full budget, but failed_ stays set: once the sound pass has failed, the
    // automaton pass ends at its Root call.
    budget_ = kTrieSearchBudget;
    return !failed_;
  }
  u32 Depth() const { return depth_; }
  u16 Letter() const { return nodes_[at_].letter; }
  bool IsEnd() const { return (nodes_[at_].flags & kFlatEnd) != 0; }
  u32 Category() const { return nodes_[at_].category; }
  FcaKeptStep* Kept() const { return steps_ + at_; }
  // As in the stream, going down to a child that cannot be read spends a move.
  bool Down() {
    const TrieFlatNode& node = nodes_[at_];
    // The depth test keeps path_ within its bounds, as limit_ is at most kTrieMaxDepth. Move is
    // tested last, so a leaf or a node at the depth limit costs nothing.
    if ((node.flags & kFlatChild) == 0 || depth_ + 1 >= limit_ || !Move()) return false;
    u32 child = node.link;
    if ((node.flags & kFlatOpened) == 0) {
      // Both array pointers are fetched again after this call, so nothing relies on the arrays
      // staying where they were; `node` must not be used past this point.
      child = hspflatopen(trie_, at_, depth_);
      nodes_ = hspflat(trie_);
      steps_ = hspflatsteps(trie_);
      if (child == kFlatFailed) {
        failed_ = true;
        // With no budget left Move fails, so Next ends the pass as well.
        budget_ = 0;
        return false;
      }
    }
    if (child == kFlatNone) return false;
    path_[depth_++] = at_;
    at_ = child;
    return true;
  }
  // Siblings lie side by side, so the next one is at_ + 1 unless kFlatLast is set; then the walk
  // climbs through path_. Climbing is free, the step to a sibling costs a move.
  bool Next() {
    while (nodes_[at_].flags & kFlatLast) {
      if (depth_ == 0) return false;
      at_ = path_[--depth_];
    }
    if (!Move()) return false;
    ++at_;
    return true;
  }
  bool failed() const { return failed_; }

 private:
  // Spends one move; once they have run out the walk goes nowhere.
  bool Move() { return budget_ != 0 && --budget_ != 0; }

  hsphandle* trie_;
  TrieFlatNode* nodes_;
  FcaKeptStep* steps_;
  u32 limit_;
  u32 at_ = 0;
  u32 depth_ = 0;
  // The move that brings this to 0 already fails: a budget of 3 allows two moves.
  u32 budget_ = 0;
  bool failed_ = false;
  u32 path_[kTrieMaxDepth + 1] = {};
};

bool InSet(const u8* set, u32 size, u8 letter) {
  return set && std::memchr(set, letter, size) != nullptr;
}

bool InPairs(const u8* set, u32 size, u8 a, u8 b) {
  for (u32 i = 0; i + 1 < size; i += 2)
    if (set[i] == a && (set[i + 1] == b || set[i + 1] == kFcaAnyLetter)) return true;
  return false;
}

// A full list gives up its lowest value only for a strictly higher one, so on a tie the record
// found first stays.
void Enter(FcaCandidate* list, u32* count, const FcaCandidate& record) {
  if (*count < kFcaListSize) {
    list[(*count)++] = record;
    return;
  }
  u32 lowest = 0;
  for (u32 i = 1; i < kFcaListSize; ++i)
    if (list[i].value < list[lowest].value) lowest = i;
  if (record.value > list[lowest].value) list[lowest] = record;
}

FcaCandidate Record(const fcahandle* fca, u32 depth, u32 category) {
  FcaCandidate c{};
  c.entryinfo = static_cast<u8>(category != 0 ? category : 1);
  // The raw letters are copied, not the folded ones, so the sink gets the word as the trie spells
  // it.
  std::memcpy(c.text, fca->letters, depth + 1);
  c.text[depth + 1] = 0;
  return c;
}

// Compares the candidate's skeleton so far with the query's; false cuts the branch. The comparison goes on
// from the state kept for the codes the last candidate shares (see fcahandle::compared), up to the first
// code whose outcome read the rewriting's marks.
bool Prune(fcahandle* fca, u32 p) {
  const auto& w = fca->rw;
  const u32 cl = fcaskeletonlength(fca, p);
  const u32 ql = fca->queryskeletonlength;
  // Leaving without `done` keeps the stored comparison as it was. It stays usable because the next
  // call checks the shared codes one by one.
  if (cl >= ql + 3) return false;
  const u8* cs = w.skeleton;
  const u8* qs = fca->queryskeleton;
  u32 j = 0;
  const u32 shared = std::min(fca->comparedcount, cl);
  while (j < shared && fca->compared[j] == cs[j]) ++j;
  // If the codes 5 7 9 were kept and the candidate now has 5 7 4, j is 2, and the query place and
  // budget reached after 5 7 are taken up again.
  u32 i = fca->comparedat[j];
  int budget = fca->comparedbudget[j];
  u32 reusable = kFcaForm;  // codes from the first whose outcome read the marks on are not kept
  auto done = [&](bool result) {
    fca->comparedcount = std::min(j, reusable);
    return result;
  };
  // Moves the candidate on by a code, keeping the state reached.
  auto advance = [&] {
    fca->compared[j] = cs[j];
    ++j;
    fca->comparedat[j] = static_cast<u8>(i);
    fca->comparedbudget[j] = budget;
  };
  while (j < cl) {
    const u8 qc = i < ql ? qs[i] : 0;
    const u8 cc = cs[j];
    if (qc == cc) {
      ++i;
      ++budget;
      advance();
      continue;
    }
    const u8 previousQuery = i > 0 ? qs[i - 1] : 0;
    const u8 previousCandidate = j > 0 ? cs[j - 1] : 0;
    // A difference costs one here and one more below when nothing relates the codes. From 3, an
    // unrelated code leaves 1 and another difference cuts; an equal code in between raises it to
    // 2, which survives one related difference.
    if (--budget <= 0) return done(false);
    const bool queryAdvanced = i < ql;
    if (queryAdvanced) ++i;
    const bool related = qc < kFcaCodes && (fca->codeclass[qc] & fca->codeclass[cc] & ~kCodeSilent) != 0;
    if (related) {
      advance();
    } else if (previousQuery != 0 && cc == previousQuery) {
      // Query A B against candidate A A B: B meets the second A, the query steps back, and B then
      // meets B. If the query's code is also the candidate's previous one, the two are swapped and
      // both sides move on.
      if (qc != previousCandidate && queryAdvanced) --i;
      advance();
    } else if (previousCandidate != 0 && qc == previousCandidate) {
      // only the query moved on
    } else {
      const u32 from = w.skeletonpos[j];
      if (--budget <= 0) {
        // Marks and settled places can change with later letters while the codes stay equal, so an
        // outcome read from them must be worked out again for the next candidate.
        reusable = std::min(reusable, j);
        const bool marked = (w.flags[from] & kPosMark) != 0;
        const u32 following = std::min<u32>(from + 1, kFcaPositions);
        // The cut is put off when this position is marked and the following one has no later
        // settled place. The budget is then 0, so the next difference cuts unless equal codes come
        // first.
        if (!(marked && w.settled[from] >= w.settled[following])) {
          ++j;
          return done(false);
        }
      }
      advance();
    }
  }
  return done(true);
}

template <typename Walk>
[[gnu::noinline]] void SoundPass(fcahandle* fca, Walk& trie) {
  u32 pairSize = 0;
  const u8* pairs = fcapairset(fca, fca->querysound[0], &pairSize);
  if (!trie.Root()) return;
  fca->rw = fcahandle::Rewrite{};
  // The kept comparison belongs to the previous query's skeleton, so it must be emptied before the
  // first Prune of a pass.
  fca->comparedcount = 0;
  fca->comparedat[0] = 0;
  fca->comparedbudget[0] = kPruneBudget;
  const u32 q1 = fca->querysoundlength;
  const u32 q2 = fca->queryskeletonlength;
  while (true) {
    const u32 d = trie.Depth();
    const u16 letter = trie.Letter();
    fca->letters[d] = static_cast<u8>(letter);
    fca->folded[d] = fcafold(fca, letter);
    bool descend = d + 1 < sizeof fca->letters - 1;
    // A false `descend` bars the children and also keeps a word that ends here from being scored.
    if (d == 0 && !InSet(fca->firstset, fca->firstsetsize, fca->folded[0])) descend = false;
    if (descend && d == 1 && pairSize > 0 && !InPairs(pairs, pairSize, fca->folded[0], fca->folded[1])) descend = false;
    if (descend) {
      // The rewriting counts positions from 1, so depth d is position d + 1.
      fcastepkept(fca, d + 1, static_cast<u8>(letter > 255 ? 0 : letter), trie.Kept());
      descend = Prune(fca, d + 1);
    }
    if (descend && trie.IsEnd()) {
      u32 last = d + 1;
      // The mark on the next position means the end of the word may still change the codes, so a
      // zero letter is run there before the lengths are read. Children run that position again,
      // and fcastep reworks whatever this step rewrote.
      if (fca->rw.flags[d + 2] & kPosMarked) {
        fcastep(fca, d + 2, 0);
        last = d + 2;
      }
      const u32 c1 = fcasoundlength(fca, last);
      const u32 c2 = fcaskeletonlength(fca, last);
      // Skipped words are too short to score, yet their children are still visited. A word of 2
      // letters (d = 1) is skipped for a query of 5, as 5 > 1 + 3.
      const bool skip = (q1 < 10 && c1 < q1 && q1 - c1 >= 4) || c2 + 1 < q2 || (d < 3 && fca->querylength > d + 3);
      if (!skip) {
        if (c1 >= q1 + 3) {
          descend = false;
        } else {
          const u32 s = fcasoundsim(fca, fca->rw.sound, fca->querysound, c1, q1);
          if (s >= 128) {
            FcaCandidate c = Record(fca, d, trie.Category());
            c.value = static_cast<u8>(s);
            Enter(fca->sounds, &fca->soundcount, c);
          } else if (c2 >= 2 && c2 >= q2) {
            // The skeleton is already as long as the query's and the score still too low, so
            // longer words below are not tried.
            descend = false;
          }
        }
      }
    }
    if (descend && trie.Down()) continue;
    if (!trie.Next()) return;
  }
}

// `q` is the query as the automaton pass folded it.
void TypoCandidate(fcahandle* fca, const u8* q, Kind kind, u32 depth, u32 category) {
  const u32 length = depth + 1;
  const u8* c = fca->folded;
  u32 s = fcalettersim(fca, q, c, fca->querylength, length);
  if (s < 128) return;
  // The first place where the words differ: "form" against "from" gives 1. If one word begins the
  // other, it is the shorter length.
  u32 at = 0;
  while (at < length && at < fca->querylength && q[at] == c[at]) ++at;
  auto of = [&](u8 letter) { return fcaclassletter(fca, letter); };
  // 1 for two class letters swapped, 2 for the other errors among class letters, else 0. Group
  // later turns 1 into group 5 and 2 into group 4.
  u32 klass = 0;
  switch (kind) {
    case kExact:
      s = 255;
      break;
    case kSwapped:
      klass = at + 1 < length && of(c[at]) && of(c[at + 1]) ? 1 : 0;
      break;
    case kReplaced:
      klass = at < fca->querylength && of(q[at]) && of(c[at]) ? 2 : 0;
      break;
    case kExtra:
      if (at == 0)
        klass = of(q[0]) ? 2 : 0;
      else
        klass = of(c[at]) && (of(c[at - 1]) || (at + 1 < length && of(c[at + 1]))) ? 2 : 0;
      break;
    case kMissing:
      klass = at > 0 && at < fca->querylength && of(q[at]) &&
                      (of(q[at - 1]) || (at + 1 < fca->querylength && of(q[at + 1])))
                  ? 2
                  : 0;
      break;
    default:
      return;
  }
  // A score of 200 falls to 152; 150 falls to 102, which Over128 then counts as 0.
  if (length != fca->querylength && (fca->options & kFcaLengthPenalty)) s = s > 48 ? s - 48 : 0;
  FcaCandidate record = Record(fca, depth, category);
  // This field only carries the class until Group moves it to similarity2.
  record.similarity1 = static_cast<u8>(klass);
  record.letterscore = static_cast<u8>(std::min<u32>(s, 255));
  record.value = record.letterscore;
  Enter(fca->typos, &fca->typocount, record);
}

// `raw` is the query as given: a file's input map takes the place of the folding for this pass.
template <typename Walk>
[[gnu::noinline]] void AutomatonPass(fcahandle* fca, Walk& trie, const u8* raw) {
  u8 query[64];
  const u32 length = fca->querylength;
  for (u32 i = 0; i < length; ++i) query[i] = fca->inputmap ? fca->inputmap[raw[i]] : fca->query[i];
  // Entry d holds the automaton before the letter at depth d, so after a climb the walk resumes
  // from it with nothing to undo.
  u32 states[kTrieMaxDepth + 2] = {};
  u32 positions[kTrieMaxDepth + 2] = {};
  if (!trie.Root()) return;
  while (true) {
    const u32 d = trie.Depth();
    const u16 letter = trie.Letter();
    fca->letters[d] = static_cast<u8>(letter);
    fca->folded[d] = fcafold(fca, letter);
    u32 state = states[d];
    u32 position = positions[d];
    bool alive = d + 1 < 63 && Feed(query, length, fca->folded[d], &state, &position);
    if (alive) {
      states[d + 1] = state;
      positions[d + 1] = position;
      if (trie.IsEnd()) {
        // The closing zero is fed to copies, because the children must go on from the state
        // without it.
        u32 endState = state;
        u32 endPosition = position;
        Feed(query, length, 0, &endState, &endPosition);
        if (const Kind kind = endState < kDead ? KindOf(endState) : kNone; kind != kNone)
          TypoCandidate(fca, query, kind, d, trie.Category());
      }
    }
    if (alive && trie.Down()) continue;
    if (!trie.Next()) return;
  }
}

template <typename Walk>
void Passes(fcahandle* fca, Walk& trie, const u8* raw) {
  // The sound pass reads querysound[0], so it needs at least one code.
  if (fca->querysoundlength > 0) SoundPass(fca, trie);
  AutomatonPass(fca, trie, raw);
}

// Equal forms score 254 and become 126 here; the thresholds in Group are on this scale.
u32 Over128(u32 v) {
  return v > 128 ? v - 128 : 0;
}

void Group(fcahandle* fca, FcaCandidate* c, bool soundList) {
  u8 pattern[64];
  u8 queryPattern[64];
  u8 folded[64];
  const u32 length = fcafoldstr(fca, folded, reinterpret_cast<const u8*>(c->text));
  fcapattern(fca, queryPattern, fca->query, fca->querylength);
  // This overwrites the rewriting state with the candidate's, so the query's forms must come from
  // the copies made in fcamatch.
  fcarewrite(fca, reinterpret_cast<const u8*>(c->text));
  const auto& w = fca->rw;
  const u32 soundLength = fcasoundlength(fca, w.current);
  const u32 skeletonLength = fcaskeletonlength(fca, w.current);
  if (soundList) {
    c->similarity2 = static_cast<u8>(fcalettersim(fca, fca->query, folded, fca->querylength, length));
    c->similarity1 =
        static_cast<u8>(fcasoundsim(fca, w.skeleton, fca->queryskeleton, skeletonLength, fca->queryskeletonlength));
  } else {
    // The class must be moved before similarity1 is overwritten on the next line.
    c->similarity2 = c->similarity1;
    c->similarity1 = static_cast<u8>(fcasoundsim(fca, w.sound, fca->querysound, soundLength, fca->querysoundlength));
  }
  const u32 A = soundList ? c->similarity1 : c->letterscore;
  const u32 B = soundList ? c->letterscore : c->similarity1;
  const u32 C = soundList ? c->similarity2 : 0;
  const u32 a = Over128(A), b = Over128(B), cc = Over128(C);
  const bool sameEnds = soundLength > 0 && fca->querysoundlength > 0 && w.sound[0] == fca->querysound[0] &&
                        w.sound[soundLength - 1] == fca->querysound[fca->querysoundlength - 1];
  u8 group;
  if (a >= 126 && b >= 126)
    group = 6;
  else if (C >= 128 && a == 126 && cc == 126)
    group = 5;
  else if (a >= 120 || (C >= 128 && cc >= 120 && sameEnds))
    group = 4;
  else
    group = a >= 96 ? 3 : a >= 64 ? 2 : a >= 32 ? 1 : 0;
  fcapattern(fca, pattern, folded, length);
  const u32 p = Over128(fcalettersim(fca, queryPattern, pattern, fca->querylength, length));
  u32 value;
  if (soundList) {
    value = a <= b ? (cc + p + a + b) / 4 : (3 * a + b) / 4;
  } else {
    if (c->similarity2 == 1) group = 5;
    if (c->similarity2 == 2) group = 4;
    value = (a + b + p) / 3;
  }
  c->group = group;
  c->value = static_cast<u8>(std::min<u32>(value, kValues - 1));
}

[[gnu::noinline]] void Rank(fcahandle* fca) {
  for (u32 i = 0; i < fca->soundcount; ++i) Group(fca, &fca->sounds[i], true);
  for (u32 i = 0; i < fca->typocount; ++i) Group(fca, &fca->typos[i], false);
  // A word in both lists is reported once.
  for (u32 t = 0; t < fca->typocount; ++t) {
    for (u32 s = 0; s < fca->soundcount; ++s) {
      if (std::strcmp(fca->typos[t].text, fca->sounds[s].text) != 0) continue;
      // The typo record gives way only if its group is no higher and it carries no class-letter
      // error; otherwise the sound record goes.
      if (fca->typos[t].group <= fca->sounds[s].group && fca->typos[t].similarity2 == 0) {
        fca->typos[t] = fca->typos[--fca->typocount];
        // At t = 0 this wraps, and the loop's ++t brings it back to 0, so the record moved into
        // the gap is examined too.
        --t;
      } else {
        fca->sounds[s] = fca->sounds[--fca->soundcount];
      }
      break;
    }
  }
  auto mark = [&](const FcaCandidate& c) {
    ++fca->groupcount[c.group];
    // Value 77 sets bit 5 of byte 9.
    fca->valuesused[c.value / 8] |= static_cast<u8>(1u << (c.value % 8));
  };
  for (u32 i = 0; i < fca->soundcount; ++i) mark(fca->sounds[i]);
  for (u32 i = 0; i < fca->typocount; ++i) mark(fca->typos[i]);
}

u32 Deliver(fcahandle* fca, pl_sink_fn sink, void* ctx) {
  u32 reported = 0;
  bool taken[2][kFcaListSize] = {};
  for (int group = kGroups - 1; group >= 0; --group) {
    if (fca->groupcount[group] == 0) continue;
    for (int value = kValues - 1; value >= 0; --value) {
      // The bits are shared by all groups, so a set bit is only a hint and both fields are still
      // compared below.
      if ((fca->valuesused[value / 8] & (1u << (value % 8))) == 0) continue;
      for (int list = 0; list < 2; ++list) {
        FcaCandidate* records = list == 0 ? fca->sounds : fca->typos;
        const u32 count = list == 0 ? fca->soundcount : fca->typocount;
        for (u32 i = 0; i < count; ++i) {
          const FcaCandidate& c = records[i];
          if (taken[list][i] || c.group != group || c.value != value) continue;
          taken[list][i] = true;
          // Group 4 with value 77 is reported as 1101. On equal scores sound records come before
          // typos. The text lies in the handle's list, which the next fcamatch overwrites.
          sink(c.text, c.entryinfo, static_cast<u32>(group) * 256 + static_cast<u32>(value), ctx);
          ++reported;
        }
      }
    }
  }
  return reported;
}

}  // namespace

u32 fcamatch(fcahandle* fca, hsphandle* trie, pl_sink_fn sink, const char* word, void* ctx) {
  if (!fca || !trie || !word) return 0;
  fca->rw = fcahandle::Rewrite{};
  fca->soundcount = 0;
  fca->typocount = 0;
  std::memset(fca->groupcount, 0, sizeof fca->groupcount);
  std::memset(fca->valuesused, 0, sizeof fca->valuesused);
  const auto* raw = reinterpret_cast<const u8*>(word);
  const u32 length = static_cast<u32>(std::strlen(word));
  // Group and AutomatonPass work in buffers of 64 bytes, one of them taken by a closing zero in
  // Group.
  if (length == 0 || length > 63) return 0;
  for (u32 i = 0; i < length; ++i) fca->query[i] = fcafold(fca, raw[i]);
  fca->query[length] = 0;
  fca->querylength = length;
  fcarewrite(fca, raw);
  fca->querysoundlength = fcasoundlength(fca, fca->rw.current);
  fca->queryskeletonlength = fcaskeletonlength(fca, fca->rw.current);
  // Copies are needed because the sound pass and Group run other words through the same rewriting
  // state.
  std::memcpy(fca->querysound, fca->rw.sound, sizeof fca->querysound);
  std::memcpy(fca->queryskeleton, fca->rw.skeleton, sizeof fca->queryskeleton);
  fca->firstset = fcafirstset(fca, fca->query[0], &fca->firstsetsize);
  // Without a set of first letters nothing is reported, not even typos.
  if (!fca->firstset) return 0;
  bool walked = false;
  if (TrieFlatNode* nodes = hspflat(trie)) {
    FlatWalk walk(trie, nodes);
    Passes(fca, walk, raw);
    walked = !walk.failed();
    if (!walked) hspflatdrop(trie);  // later corrections walk the stream from the start
  }
  if (!walked) {
    // The failed walk may have entered candidates already; kept, they could appear twice after the
    // second walk.
    fca->soundcount = 0;
    fca->typocount = 0;
    StreamWalk walk(trie);
    Passes(fca, walk, raw);
  }
  Rank(fca);
  return Deliver(fca, sink, ctx);
}

}  // namespace pl
