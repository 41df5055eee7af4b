#include "base/io/dir_tree.h"

#include "base/support/memory.h"
#include "base/support/strings.h"

namespace {

void FreeSubtree(HGDirNode* node) {
  for (HGDirNode* child = node->firstChild; child;) {
    HGDirNode* next = child->next;
    FreeSubtree(child);
    child = next;
  }
  HGMemFree(node);
}

template <class Match>
HGDirNode* FindBelow(HGDirNode* node, Match match) {
  for (HGDirNode* child = node->firstChild; child; child = child->next) {
    if (child->kind == kDirNodeDirectory)
      if (HGDirNode* found = FindBelow(child, match)) return found;
    if (match(child)) return child;
  }
  return nullptr;
}

template <class T>
int SetField(HGDirNode* node, T HGDirNode::*field, T value) {
  if (!node) return 0;
  node->*field = value;
  return 1;
}

template <class T>
T GetField(const HGDirNode* node, T HGDirNode::*field) {
  return node ? node->*field : T{};
}

}  // namespace

HGDirNode* HGDirNodeNew() {
  HGDirNode* node = HGMemAllocArray<HGDirNode>();
  if (node) HGDirNodeInit(node);
  return node;
}

int HGDirNodeInit(HGDirNode* node) {
  if (!node) return 0;
  *node = HGDirNode{};
  HGTimeInit(&node->created);
  HGTimeInit(&node->modified);
  HGTimeInit(&node->accessed);
  return 1;
}

int HGDirNodeFree(HGDirNode** node) {
  if (!node) return 1;
  if (*node) FreeSubtree(*node);
  *node = nullptr;
  return 1;
}

int HGDirNodeFreeTree(HGDirNode** node) {
  return HGDirNodeFree(node);
}

int HGDirNodeSetName(HGDirNode* node, const HGByte* name) {
  if (!node || !name) return 0;
  HGStrCopyN(node->name, name, sizeof node->name);
  return 1;
}
const HGByte* HGDirNodeName(const HGDirNode* node) {
  return node ? node->name : nullptr;
}

int HGDirNodeSetTag(HGDirNode* node, const HGByte* tag) {
  if (!node || !tag) return 0;
  HGStrCopyN(node->tag, tag, sizeof node->tag);
  return 1;
}
const HGByte* HGDirNodeGetTag(const HGDirNode* node) {
  return node ? node->tag : nullptr;
}

int HGDirNodeSetId(HGDirNode* node, int id) {
  if (!node || id < 1) return 0;
  node->id = id;
  return 1;
}
int HGDirNodeGetId(const HGDirNode* node) {
  return node ? node->id : 0;
}

int HGDirNodeSetKind(HGDirNode* node, int value) {
  return SetField(node, &HGDirNode::kind, static_cast<std::int32_t>(value));
}
int HGDirNodeGetKind(const HGDirNode* node) {
  return GetField(node, &HGDirNode::kind);
}

int HGDirNodeSetSpare(HGDirNode* node, int value) {
  return SetField(node, &HGDirNode::spare, static_cast<std::int32_t>(value));
}
int HGDirNodeGetSpare(const HGDirNode* node) {
  return GetField(node, &HGDirNode::spare);
}

int HGDirNodeSetValue1(HGDirNode* node, std::uint32_t value) {
  return SetField(node, &HGDirNode::value1, static_cast<std::uint32_t>(value));
}
std::uint32_t HGDirNodeGetValue1(const HGDirNode* node) {
  return GetField(node, &HGDirNode::value1);
}

int HGDirNodeSetValue2(HGDirNode* node, std::uint32_t value) {
  return SetField(node, &HGDirNode::value2, static_cast<std::uint32_t>(value));
}
std::uint32_t HGDirNodeGetValue2(const HGDirNode* node) {
  return GetField(node, &HGDirNode::value2);
}

int HGDirNodeSetParent(HGDirNode* node, HGDirNode* value) {
  return SetField(node, &HGDirNode::parent, static_cast<HGDirNode*>(value));
}
HGDirNode* HGDirNodeGetParent(const HGDirNode* node) {
  return GetField(node, &HGDirNode::parent);
}

int HGDirNodeSetPrev(HGDirNode* node, HGDirNode* value) {
  return SetField(node, &HGDirNode::prev, static_cast<HGDirNode*>(value));
}
HGDirNode* HGDirNodeGetPrev(const HGDirNode* node) {
  return GetField(node, &HGDirNode::prev);
}

int HGDirNodeSetNext(HGDirNode* node, HGDirNode* value) {
  return SetField(node, &HGDirNode::next, static_cast<HGDirNode*>(value));
}
HGDirNode* HGDirNodeGetNext(const HGDirNode* node) {
  return GetField(node, &HGDirNode::next);
}

int HGDirNodeSetChildCount(HGDirNode* node, int value) {
  return SetField(node, &HGDirNode::childCount, static_cast<std::int32_t>(value));
}
int HGDirNodeGetChildCount(const HGDirNode* node) {
  return GetField(node, &HGDirNode::childCount);
}

int HGDirNodeSetCursor(HGDirNode* node, HGDirNode* value) {
  return SetField(node, &HGDirNode::cursor, static_cast<HGDirNode*>(value));
}
HGDirNode* HGDirNodeGetCursor(const HGDirNode* node) {
  return GetField(node, &HGDirNode::cursor);
}

int HGDirNodeSetFirstChild(HGDirNode* node, HGDirNode* value) {
  return SetField(node, &HGDirNode::firstChild, static_cast<HGDirNode*>(value));
}
HGDirNode* HGDirNodeGetFirstChild(const HGDirNode* node) {
  return GetField(node, &HGDirNode::firstChild);
}

int HGDirNodeSetLastChild(HGDirNode* node, HGDirNode* value) {
  return SetField(node, &HGDirNode::lastChild, static_cast<HGDirNode*>(value));
}
HGDirNode* HGDirNodeGetLastChild(const HGDirNode* node) {
  return GetField(node, &HGDirNode::lastChild);
}

int HGDirNodeSetCreated(HGDirNode* node, const HGTime* t) {
  return t ? SetField(node, &HGDirNode::created, *t) : 0;
}
const HGTime* HGDirNodeGetCreated(const HGDirNode* node) {
  return node ? &node->created : nullptr;
}

int HGDirNodeSetModified(HGDirNode* node, const HGTime* t) {
  return t ? SetField(node, &HGDirNode::modified, *t) : 0;
}
const HGTime* HGDirNodeGetModified(const HGDirNode* node) {
  return node ? &node->modified : nullptr;
}

int HGDirNodeSetAccessed(HGDirNode* node, const HGTime* t) {
  return t ? SetField(node, &HGDirNode::accessed, *t) : 0;
}
const HGTime* HGDirNodeGetAccessed(const HGDirNode* node) {
  return node ? &node->accessed : nullptr;
}

int HGDirNodeAddChild(HGDirNode* parent, HGDirNode* child, int sorted, int order) {
  if (!parent || !child) return 0;
  if (!parent->firstChild && parent->lastChild) return 0;
  child->parent = parent;
  child->prev = child->next = nullptr;
  HGDirNode* before = nullptr;
  if (sorted == 1)
    for (HGDirNode* c = parent->firstChild; c && !before; c = c->next)
      if (HGDirNodeCompare(c, child, order) >= 0) before = c;
  if (before) {
    child->next = before;
    child->prev = before->prev;
    if (before->prev)
      before->prev->next = child;
    else
      parent->firstChild = child;
    before->prev = child;
  } else {
    child->prev = parent->lastChild;
    if (parent->lastChild)
      parent->lastChild->next = child;
    else
      parent->firstChild = child;
    parent->lastChild = child;
  }
  ++parent->childCount;
  return 1;
}

int HGDirNodeCompare(const HGDirNode* a, const HGDirNode* b, int order) {
  if (!a || !b) return a ? 1 : b ? -1 : 0;
  if (a->kind != b->kind) {
    const bool aFirst = order == 1 ? a->kind == kDirNodeFile : a->kind == kDirNodeDirectory;
    return aFirst ? -1 : 1;
  }
  return HGStrCmp(a->name, b->name);
}

HGDirNode* HGDirNodeFindById(HGDirNode* node, int id) {
  if (!node || id < 1) return nullptr;
  return FindBelow(node, [id](const HGDirNode* n) { return n->id == id; });
}

HGDirNode* HGDirNodeFindByName(HGDirNode* node, const HGByte* name) {
  if (!node || !name) return nullptr;
  return FindBelow(node, [name](const HGDirNode* n) { return HGStrCmp(n->name, name) == 0; });
}

HGByte* HGDirNodeFullPath(const HGDirNode* node) {
  if (!node) return nullptr;
  HGByte* path = HGStrJoinNew(node->name, HGAsBytes(""));
  for (const HGDirNode* up = node->parent; up && path; up = up->parent) {
    HGByte* prefix = nullptr;
    if (up->kind != kDirNodeFile) {
      prefix = HGStrJoinNew(up->name, HGAsBytes("/"));
    } else {
      // A file node above others can only be the root, whose name gives the directory.
      const int slash = HGStrFindLastIndex(up->name, HGAsBytes("/"));
      if (up->parent || slash < 0) {
        HGMemFree(path);
        return nullptr;
      }
      if (slash == 0) break;
      prefix = HGStrDupN(up->name, slash + 1);
    }
    HGByte* joined = prefix ? HGStrJoinNew(prefix, path) : nullptr;
    HGMemFree(prefix);
    HGMemFree(path);
    path = joined;
  }
  return path;
}

HGDirNode* HGDirNodeNextChild(HGDirNode* node) {
  if (!node) return nullptr;
  node->cursor = node->cursor ? node->cursor->next : node->firstChild;
  return node->cursor;
}
