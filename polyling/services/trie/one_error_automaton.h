// The one-error automaton: follows a candidate's letters against a query and dies as soon as a second
// typing error would be needed. Both trie searches (the trie lexicon's and the packed trie's) run it.
//
// A state and a query position are kept per trie depth. Each step looks at whether the letter equals
// the query letter at the position (x) and at the position + 1 (y); a step that does not consume the
// letter is followed at once with the new position.
#pragma once

#include "core/base/types.h"

namespace pl {

inline constexpr u32 kAutomatonDead = 13;

struct AutomatonStep {
  u8 state;
  u8 advance;
  bool consume;
};

namespace automaton_detail {
inline constexpr AutomatonStep D{kAutomatonDead, 0, true};
}  // namespace automaton_detail

// Columns: neither the query letter at the position nor the next one matches; only the next; only
// this one; both.
inline constexpr AutomatonStep kOneErrorTable[13][4] = {
    {{1, 0, true}, {3, 0, true}, {0, 1, true}, {0, 1, true}},
    {automaton_detail::D, {9, 2, true}, {10, 1, true}, {2, 1, true}},
    {automaton_detail::D, {9, 2, true}, {10, 1, true}, {2, 1, true}},
    {{11, 2, false}, {4, 1, false}, {6, 1, false}, automaton_detail::D},
    {automaton_detail::D, automaton_detail::D, {9, 1, true}, {5, 1, true}},
    {automaton_detail::D, {11, 2, true}, {9, 1, true}, {5, 1, true}},
    {{8, 0, true}, {7, 1, true}, automaton_detail::D, automaton_detail::D},
    {automaton_detail::D, {11, 2, true}, {12, 1, true}, {7, 1, true}},
    {automaton_detail::D, {12, 2, true}, {10, 1, true}, {8, 1, true}},
    {automaton_detail::D, automaton_detail::D, {9, 1, true}, {9, 1, true}},
    {automaton_detail::D, automaton_detail::D, {10, 1, true}, {10, 1, true}},
    {automaton_detail::D, automaton_detail::D, {11, 1, true}, {11, 1, true}},
    {automaton_detail::D, automaton_detail::D, {12, 1, true}, {12, 1, true}},
};

// Runs `letter` (0 for the end of the candidate) through the automaton from (state, position) against
// the query of `length` letters; with `fold` both letters are compared through that table. False when
// the branch dies.
inline bool OneErrorFeed(const u8* query, u32 length, u8 letter, u32* state, u32* position, const u8* fold = nullptr) {
  const auto f = [fold](u8 c) { return fold && c ? fold[c] : c; };
  const u8 l = f(letter);
  for (int guard = 0; guard < 4; ++guard) {
    if (*state >= kAutomatonDead) return false;
    const u32 p = *position;
    const u8 here = p < length ? f(query[p]) : 0;
    const u8 next = p + 1 < length ? f(query[p + 1]) : 0;
    const AutomatonStep t = kOneErrorTable[*state][(l == here ? 2 : 0) + (l == next ? 1 : 0)];
    *state = t.state;
    *position = p + t.advance;
    if (t.state >= kAutomatonDead) return false;
    if (t.consume) return true;
  }
  return false;
}

}  // namespace pl
