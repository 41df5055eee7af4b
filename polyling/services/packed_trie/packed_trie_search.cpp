/*
 * Finds dictionary words within one typing error of a query, in two independent passes that report
 * through the same kind of callback. Special words are compared one by one with typocmp. The trie
 * pass feeds an automaton one letter per node and turns a prefix down as soon as the automaton
 * refuses it. Automaton states are kept by depth, so siblings start again from their parent's
 * state. A trie word is reported only if the automaton also accepts the closing 0.
 */
#include "services/packed_trie/packed_trie_search.h"

#include <cstring>
#include <string>

#include "core/charset/languages.h"
#include "services/correction/typo_compare.h"
#include "services/packed_trie/trie_visit.h"
#include "services/trie/one_error_automaton.h"

namespace pl {

namespace {

// Class of the automaton's final state: 0 equal, 1 swapped, 2 missing, 3 one more, 4 replaced.
int ClassOfState(u32 state) {
  switch (state) {
    case 0:
      return 0;
    case 2:
      return 3;
    case 3:
      return 2;
    case 9:
      return 4;
    case 10:
      return 3;
    case 11:
      return 2;
    case 12:
      return 1;
    default:
      // Tells report to drop the candidate.
      return -1;
  }
}

}  // namespace

u32 sp_corr(const char* word, const tspspecials* specials, pl_typo_fn callback, void* ctx) {
  if (!specials) return 0;
  typorec rec;
  typoinit(Bytes(word), t_unacc(specials->language), 1, &rec);
  u32 reported = 0;
  for (u32 i = 0; i < specials->index.size(); ++i) {
    const u8* w;
    const u8* replacement;
    u32 code = 0;
    specentry(specials, i, &w, &code, &replacement);
    const u8* candidate = w[0] == '?' ? w + 1 : w;
    u32 klass = 0, minor = 0;
    if (!typocmp(candidate, &rec, &klass, &minor)) continue;
    callback(ctx, Chars(replacement[0] ? replacement : candidate), code, klass, minor);
    ++reported;
  }
  return reported;
}

u32 tsp_typo(const char* word, tsptypostate* state, tsp_walk* walk, pl_typo_fn callback, void* ctx) {
  const tsprec* rec = walk->rec;
  const u8* query = Bytes(word);
  const u32 length = static_cast<u32>(std::strlen(word));
  if (length == 0 || length + 2 >= kTspMaxDepth) return 0;
  const u8* fold = t_unacc(walk->head.language);
  u32 states[kTspMaxDepth + 1] = {};
  u32 positions[kTspMaxDepth + 1] = {};
  char candidate[kTspMaxDepth + 1] = {};
  state->reported = 0;
  auto report = [&](u32 depth, u32 st, u32 pos, u8 code) {
    // Copies, because a node with several codes reports more than once, and each time must start
    // from the state after its last letter.
    u32 s = st, p = pos;
    if (!OneErrorFeed(query, length, 0, &s, &p, fold)) return;
    const int klass = ClassOfState(s);
    if (klass < 0) return;
    candidate[depth] = 0;
    callback(ctx, candidate, code, static_cast<u32>(klass), 0);
    ++state->reported;
  };
  // The automaton state before each depth's letter is states[depth].
  auto enter = [&](const tspnode& n, u32 depth) -> bool {
    if (n.letter < 32) return false;
    u32 s = states[depth], p = positions[depth];
    if (!OneErrorFeed(query, length, n.letter, &s, &p, fold)) return false;
    candidate[depth] = static_cast<char>(n.letter);
    // Stored one level down for the children; states[depth] stays untouched for this node's
    // siblings.
    states[depth + 1] = s;
    positions[depth + 1] = p;
    EachCode(rec, n, [&](u8 code) { report(depth + 1, s, p, code); });
    return true;
  };
  Visit(rec, tsproot(rec), 0, enter, nullptr);
  return state->reported;
}

}  // namespace pl
