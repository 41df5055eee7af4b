// The trie of a set decoded in memory.
#include <map>
#include <memory>

#include "services/hyphenation/hyphenation.h"

namespace pl {
namespace {

struct BuildNode {
  std::map<u8, std::unique_ptr<BuildNode>> children;
  const hypattern* pattern = nullptr;
};

}  // namespace

void hybuildtrie(hyset* set) {
  BuildNode root;
  for (u32 b = 0; b < set->blockcount; ++b) {
    for (u32 k = set->first[b]; k < set->first[b + 1]; ++k) {
      const hypattern& p = set->decoded[k];
      // A pattern outside the block that the index selects for its first two characters is never
      // compared by a lookup; leave it out here too.
      if (p.length < 2 || hyselect(*set, p.chars[0], p.chars[1]) != static_cast<i32>(b)) continue;
      BuildNode* node = &root;
      for (u32 i = 0; i < p.length; ++i) {
        auto& child = node->children[p.chars[i]];
        if (!child) child = std::make_unique<BuildNode>();
        node = child.get();
      }
      if (!node->pattern) node->pattern = &p;
    }
  }
  hytrie& t = set->trie;
  t = hytrie{};
  // Breadth first, so that each node's children lie together.
  std::vector<const BuildNode*> order = {&root};
  t.nodes.emplace_back();
  for (std::size_t i = 0; i < order.size(); ++i) {
    const BuildNode* n = order[i];
    hynode& out = t.nodes[i];
    out.edges = static_cast<u32>(t.chars.size());
    out.nedges = static_cast<u16>(n->children.size());
    if (n->pattern) {
      out.levels = static_cast<u32>(t.levels.size());
      out.nlevels = n->pattern->levelcount;
      t.levels.insert(t.levels.end(), n->pattern->levels, n->pattern->levels + n->pattern->levelcount);
    }
    if (n->children.size() > 4) {
      out.direct = static_cast<u32>(t.direct.size() / 256) + 1;
      t.direct.resize(t.direct.size() + 256, 0);
    }
    for (const auto& [c, child] : n->children) {
      if (t.nodes[i].direct) t.direct[(t.nodes[i].direct - 1) * 256 + c] = static_cast<u32>(order.size());
      t.chars.push_back(c);
      t.children.push_back(static_cast<u32>(order.size()));
      order.push_back(child.get());
      t.nodes.emplace_back();
    }
  }
}

}  // namespace pl
