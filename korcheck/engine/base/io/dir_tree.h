// An in-memory directory tree. A node owns its children; HGDirNodeFree releases a whole subtree.
#pragma once

#include <cstdint>

#include "base/support/time.h"
#include "base/support/types.h"

inline constexpr int kDirNodeFile = 0;
inline constexpr int kDirNodeDirectory = 1;

struct HGDirNode {
  std::int32_t kind;  // kDirNodeDirectory or kDirNodeFile
  std::int32_t id;    // caller's number, positive when set
  std::int32_t spare;
  HGTime created, modified, accessed;
  std::uint32_t value1, value2;
  HGByte name[256];
  HGByte tag[16];
  HGByte reserved[20];
  HGDirNode* parent;
  HGDirNode* prev;
  HGDirNode* next;
  std::int32_t childCount;
  HGDirNode* cursor;
  HGDirNode* firstChild;
  HGDirNode* lastChild;
};

HGDirNode* HGDirNodeNew();
int HGDirNodeInit(HGDirNode* node);
// Free the node with all its descendants and clear *node; 1/0 (1 also for a pointer to null).
int HGDirNodeFree(HGDirNode** node);
int HGDirNodeFreeTree(HGDirNode** node);

// Field accessors. Setters return 1/0; the id must be positive; name and tag are cut to 255 and 15 bytes.
int HGDirNodeSetName(HGDirNode* node, const HGByte* name);
const HGByte* HGDirNodeName(const HGDirNode* node);
int HGDirNodeSetTag(HGDirNode* node, const HGByte* tag);
const HGByte* HGDirNodeGetTag(const HGDirNode* node);
int HGDirNodeSetKind(HGDirNode* node, int kind);
int HGDirNodeGetKind(const HGDirNode* node);
int HGDirNodeSetId(HGDirNode* node, int id);
int HGDirNodeGetId(const HGDirNode* node);
int HGDirNodeSetSpare(HGDirNode* node, int spare);
int HGDirNodeGetSpare(const HGDirNode* node);
int HGDirNodeSetCreated(HGDirNode* node, const HGTime* t);
const HGTime* HGDirNodeGetCreated(const HGDirNode* node);
int HGDirNodeSetModified(HGDirNode* node, const HGTime* t);
const HGTime* HGDirNodeGetModified(const HGDirNode* node);
int HGDirNodeSetAccessed(HGDirNode* node, const HGTime* t);
const HGTime* HGDirNodeGetAccessed(const HGDirNode* node);
int HGDirNodeSetValue1(HGDirNode* node, std::uint32_t value);
std::uint32_t HGDirNodeGetValue1(const HGDirNode* node);
int HGDirNodeSetValue2(HGDirNode* node, std::uint32_t value);
std::uint32_t HGDirNodeGetValue2(const HGDirNode* node);
int HGDirNodeSetParent(HGDirNode* node, HGDirNode* parent);
HGDirNode* HGDirNodeGetParent(const HGDirNode* node);
int HGDirNodeSetPrev(HGDirNode* node, HGDirNode* prev);
HGDirNode* HGDirNodeGetPrev(const HGDirNode* node);
int HGDirNodeSetNext(HGDirNode* node, HGDirNode* next);
HGDirNode* HGDirNodeGetNext(const HGDirNode* node);
int HGDirNodeSetChildCount(HGDirNode* node, int count);
int HGDirNodeGetChildCount(const HGDirNode* node);
int HGDirNodeSetCursor(HGDirNode* node, HGDirNode* cursor);
HGDirNode* HGDirNodeGetCursor(const HGDirNode* node);
int HGDirNodeSetFirstChild(HGDirNode* node, HGDirNode* child);
HGDirNode* HGDirNodeGetFirstChild(const HGDirNode* node);
int HGDirNodeSetLastChild(HGDirNode* node, HGDirNode* child);
HGDirNode* HGDirNodeGetLastChild(const HGDirNode* node);

// Adds child under parent: appended, or with sorted 1 before the first child that does not sort before it.
int HGDirNodeAddChild(HGDirNode* parent, HGDirNode* child, int sorted, int order);
// Order 1: files before directories; otherwise directories first; then by name.
int HGDirNodeCompare(const HGDirNode* a, const HGDirNode* b, int order);
// First node below `node` (depth first, a directory's subtree before the directory) with the id or name.
HGDirNode* HGDirNodeFindById(HGDirNode* node, int id);
HGDirNode* HGDirNodeFindByName(HGDirNode* node, const HGByte* name);
// The node's path: the directory names above it joined by "/", under the directory of the root's name.
HGByte* HGDirNodeFullPath(const HGDirNode* node);
// The child after the cursor (the first one when there is no cursor), moving the cursor; null at the end.
HGDirNode* HGDirNodeNextChild(HGDirNode* node);
