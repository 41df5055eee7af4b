// The doubly linked list that a tokeniser record keeps of its children: paragraphs of a document, words of a
// paragraph, atoms of a word, custom atoms of a document. An element type has the fields prev, next and
// number. Positions are 1-based; appending is constant time and renumbers nothing.
#pragma once

#include <cstdint>

template <class T>
struct HGTocList {
  int32_t count;
  T* first;
  T* last;
};

namespace toclist {

// The element at 1-based `position` (1 to count), or null.
template <class T>
T* At(const HGTocList<T>& list, int32_t position) {
  if (position < 1 || position > list.count) return nullptr;
  // Walk from the nearer end.
  if (position > list.count / 2) {
    T* e = list.last;
    for (int32_t i = list.count; i > position && e != nullptr; --i) e = e->prev;
    return e;
  }
  T* e = list.first;
  for (int32_t i = 1; i < position && e != nullptr; ++i) e = e->next;
  return e;
}

// Links `e` in before the element at `index`, or appends it when index is below 1 or above the count. With
// `renumber`, the new element takes its position and the elements behind it move up by one.
template <class T>
void Insert(HGTocList<T>& list, T* e, int32_t index, bool renumber) {
  T* before = (index >= 1 && index <= list.count) ? At(list, index) : nullptr;
  if (before == nullptr) {
    e->prev = list.last;
    e->next = nullptr;
    if (list.last != nullptr) {
      list.last->next = e;
    } else {
      list.first = e;
    }
    list.last = e;
    ++list.count;
    if (renumber) e->number = list.count;
    return;
  }
  e->prev = before->prev;
  e->next = before;
  if (before->prev != nullptr) {
    before->prev->next = e;
  } else {
    list.first = e;
  }
  before->prev = e;
  ++list.count;
  if (renumber) {
    e->number = index;
    for (T* behind = before; behind != nullptr; behind = behind->next) ++behind->number;
  }
}

// Unlinks the element at `index` (the last one when index is below 1 or not below the count) and returns it;
// null for an empty list. With `renumber`, the elements behind it move down by one.
template <class T>
T* Unlink(HGTocList<T>& list, int32_t index, bool renumber) {
  if (list.count < 1 || list.last == nullptr) return nullptr;
  T* e = (index >= 1 && index < list.count) ? At(list, index) : list.last;
  if (e == nullptr) return nullptr;
  if (e->prev != nullptr) {
    e->prev->next = e->next;
  } else {
    list.first = e->next;
  }
  if (e->next != nullptr) {
    e->next->prev = e->prev;
  } else {
    list.last = e->prev;
  }
  if (renumber) {
    for (T* behind = e->next; behind != nullptr; behind = behind->next) --behind->number;
  }
  e->prev = nullptr;
  e->next = nullptr;
  --list.count;
  return e;
}

// Counts the elements by walking the links.
template <class T>
int32_t Walk(const HGTocList<T>& list) {
  int32_t n = 0;
  for (const T* e = list.first; e != nullptr; e = e->next) ++n;
  return n;
}

}  // namespace toclist
