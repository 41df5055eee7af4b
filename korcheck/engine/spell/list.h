// The one list discipline of the checker: a head {count, first, last} over items linked by `prev` and `next`,
// positions 1-based, the list owning its items. Every list of the checker (suggestions, help items,
// substitution candidates, ignored ranges) is this template over its item type.
#pragma once

#include <cstdint>

#include "base/support/memory.h"

template <class Item>
struct HGSpListHead {
  int32_t count;
  Item* first;
  Item* last;
};

namespace hgsp_list {

template <class Item>
int Init(HGSpListHead<Item>* head) {
  if (!head) return 0;
  *head = {0, nullptr, nullptr};
  return 1;
}

template <class Item>
void ClearLinks(Item* item) {
  item->prev = nullptr;
  item->next = nullptr;
}

// A head whose count contradicts its links refuses to change.
template <class Item>
bool Consistent(const HGSpListHead<Item>* head) {
  return head->first ? head->count > 0 && head->last : head->count == 0;
}

template <class Item>
int Append(HGSpListHead<Item>* head, Item* item) {
  if (!head || !item || !Consistent(head)) return 0;
  ClearLinks(item);
  if (!head->first) {
    head->first = head->last = item;
    head->count = 1;
    return 1;
  }
  head->last->next = item;
  item->prev = head->last;
  head->last = item;
  ++head->count;
  return 1;
}

template <class Item>
int Position(const HGSpListHead<Item>* head, const Item* item) {
  if (!head || !item) return 0;
  int n = 1;
  for (const Item* it = head->first; it; it = it->next, ++n) {
    if (it == item) return n;
  }
  return 0;
}

template <class Item>
int Unlink(HGSpListHead<Item>* head, Item* item) {
  if (!head || !item || !Consistent(head) || Position(head, item) < 1) return 0;
  if (item->prev) {
    item->prev->next = item->next;
  } else {
    head->first = item->next;
  }
  if (item->next) {
    item->next->prev = item->prev;
  } else {
    head->last = item->prev;
  }
  --head->count;
  ClearLinks(item);
  return 1;
}

// Frees every item with `freeItem` (which takes the item's address), then zeroes the head.
template <class Item, class Free>
int FreeItems(HGSpListHead<Item>* head, Free freeItem) {
  if (!head) return 0;
  Item* it = head->first;
  while (it) {
    Item* next = it->next;
    freeItem(&it);
    it = next;
  }
  *head = {0, nullptr, nullptr};
  return 1;
}

// Appends a copy (made by `copy`) of every item of `other`, in order; the first failure stops with 0.
template <class Item, class Copy, class Free>
int AppendAll(HGSpListHead<Item>* head, const HGSpListHead<Item>* other, Copy copy, Free freeItem) {
  if (!head || !other) return 0;
  for (const Item* it = other->first; it; it = it->next) {
    Item* c = copy(it);
    if (!c) return 0;
    if (!Append(head, c)) {
      freeItem(&c);
      return 0;
    }
  }
  return 1;
}

// A new empty list on the heap, or null.
template <class Head>
Head* Create() {
  auto* head = HGMemAllocArray<Head>();
  if (head) Init(head);
  return head;
}

// Frees the items and the list, and nulls the caller's pointer; a null list is already free.
template <class Item, class FreeFn>
int Free(HGSpListHead<Item>** head, FreeFn freeItem) {
  if (!head) return 0;
  if (!*head) return 1;
  FreeItems(*head, freeItem);
  HGMemFree(*head);
  *head = nullptr;
  return 1;
}

// Unlinks the item from the list and frees it; an item the list does not hold is left alone (0).
template <class Item, class FreeFn>
int Remove(HGSpListHead<Item>* head, Item** item, FreeFn freeItem) {
  if (!item || !Unlink(head, *item)) return 0;
  return freeItem(item);
}

// Appends a copy of the item; on failure nothing is appended and the copy is freed.
template <class Item, class Copy, class FreeFn>
int AppendCopy(HGSpListHead<Item>* head, const Item* item, Copy copy, FreeFn freeItem) {
  Item* c = copy(item);
  if (!c) return 0;
  if (!Append(head, c)) {
    freeItem(&c);
    return 0;
  }
  return 1;
}

}  // namespace hgsp_list
