// Depth-first walks over a packed trie's stream, shared by its searches.
#pragma once

#include "services/packed_trie/packed_trie.h"

namespace pl {

namespace detail {

template <typename Enter>
bool VisitList(const tsprec* rec, tsppos at, u32 depth, Enter& enter, tsppos* end, u32& budget) {
  tsppos p = at;
  for (u32 guard = 0; guard < 65536; ++guard) {
    if (budget == 0) return false;
    --budget;
    tspnode n;
    if (!tspreadnode(rec, p, &n)) return false;
    const u8 kind = n.flags & kTspChildMask;
    tsppos next = n.after;
    const bool below = enter(n, depth) && kind != kTspNoChild && depth + 1 < kTspMaxDepth;
    if (kind == kTspInline) {
      if (below) {
        if (!VisitList(rec, n.child, depth + 1, enter, &next, budget)) return false;
      } else if (!pdictskip(rec, n.after, &next)) {
        return false;
      }
    } else if (below && !VisitList(rec, n.child, depth + 1, enter, nullptr, budget)) {
      return false;
    }
    if (n.flags & kTspLast) {
      if (end) *end = next;
      return true;
    }
    p = next;
  }
  return false;
}

}  // namespace detail

// Visits the sibling list at `at` depth first: `enter(node, depth)` is called for every node and says
// whether to go below it. The position after the list is returned through `end`. Every node takes at least
// one nibble of the stream, so a walk of a well-formed trie enters at most as many nodes as the stream has
// nibbles; a damaged one whose child pointers lead back up would go round without end, and fails there as a
// broken stream does.
template <typename Enter>
bool Visit(const tsprec* rec, tsppos at, u32 depth, Enter& enter, tsppos* end) {
  u32 budget = rec->nibbles;
  return detail::VisitList(rec, at, depth, enter, end, budget);
}

// The codes of the word ending at a node: its word-end flag and its code children.
template <typename Each>
void EachCode(const tsprec* rec, const tspnode& node, Each each) {
  if (node.flags & kTspWordEnd) each(rec->defaultcode());
  if (!rec->codechildren() || (node.flags & kTspChildMask) == kTspNoChild) return;
  tsppos p = node.child;
  tspnode c;
  for (u32 guard = 0; guard < 256 && tspreadnode(rec, p, &c); ++guard) {
    if (c.letter < 32) each(c.letter);
    if (c.flags & kTspLast) return;
    p = c.after;
    if ((c.flags & kTspChildMask) == kTspInline && !pdictskip(rec, c.after, &p)) return;
  }
}

}  // namespace pl
