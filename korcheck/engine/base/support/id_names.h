// Id and name tables: the engine's small vocabularies (class codes with their Korean names and the like) as
// constant arrays of {id, name} rows. A table ends with the first row whose id equals the sentinel the caller
// passes; that row's name is not part of the table, and every table must hold its sentinel.
//
// Five questions, the same for every id width:
//   Count (table, sentinel)          rows before the sentinel row; 0 for a null table
//   NameAt (table, sentinel, index)  name of the row at the 0-based index; null out of range or for a null table
//   IdAt (table, sentinel, index)    id of that row; the sentinel out of range or for a null table
//   IdByName (table, sentinel, name) id of the first row whose name is byte-equal; the sentinel when none
//   NameById (table, sentinel, id)   name of the first row with that id; null when none (the sentinel row
//                                    itself is never matched)
// HGNta is the 32-bit form in use; HGNta32, HGNtaU16, HGNtaS16, HGNtaU8 and HGNtaS8 are the same questions
// for tables of other id types.
#pragma once

#include <cstdint>

#include "base/support/strings.h"
#include "base/support/types.h"

template <class Id>
struct HGNtaRowOf {
  Id id;
  const HGByte* name;
};

using HGNtaRow = HGNtaRowOf<int32_t>;
using HGNta32Row = HGNtaRowOf<int32_t>;
using HGNtaU16Row = HGNtaRowOf<uint16_t>;
using HGNtaS16Row = HGNtaRowOf<int16_t>;
using HGNtaU8Row = HGNtaRowOf<uint8_t>;
using HGNtaS8Row = HGNtaRowOf<int8_t>;

namespace hgnta {

template <class Id>
int32_t Count(const HGNtaRowOf<Id>* table, Id sentinel) {
  if (table == nullptr) return 0;
  int32_t n = 0;
  while (table[n].id != sentinel) ++n;
  return n;
}

template <class Id>
const HGByte* NameAt(const HGNtaRowOf<Id>* table, Id sentinel, int32_t index) {
  if (table == nullptr || index < 0 || index >= Count(table, sentinel)) return nullptr;
  return table[index].name;
}

template <class Id>
Id IdAt(const HGNtaRowOf<Id>* table, Id sentinel, int32_t index) {
  if (table == nullptr || index < 0 || index >= Count(table, sentinel)) return sentinel;
  return table[index].id;
}

template <class Id>
Id IdByName(const HGNtaRowOf<Id>* table, Id sentinel, const HGByte* name) {
  if (table == nullptr || name == nullptr) return sentinel;
  for (const auto* row = table; row->id != sentinel; ++row) {
    if (HGStrCmp(row->name, name) == 0) return row->id;
  }
  return sentinel;
}

template <class Id>
const HGByte* NameById(const HGNtaRowOf<Id>* table, Id sentinel, Id id) {
  if (table == nullptr) return nullptr;
  for (const auto* row = table; row->id != sentinel; ++row) {
    if (row->id == id) return row->name;
  }
  return nullptr;
}

}  // namespace hgnta

#define HG_NTA_VARIANT(Prefix, Id)                                                               \
  inline int32_t Prefix##Count(const HGNtaRowOf<Id>* table, Id sentinel) {                       \
    return hgnta::Count(table, sentinel);                                                        \
  }                                                                                              \
  inline const HGByte* Prefix##NameAt(const HGNtaRowOf<Id>* table, Id sentinel, int32_t index) { \
    return hgnta::NameAt(table, sentinel, index);                                                \
  }                                                                                              \
  inline Id Prefix##IdAt(const HGNtaRowOf<Id>* table, Id sentinel, int32_t index) {              \
    return hgnta::IdAt(table, sentinel, index);                                                  \
  }                                                                                              \
  inline Id Prefix##IdByName(const HGNtaRowOf<Id>* table, Id sentinel, const HGByte* name) {     \
    return hgnta::IdByName(table, sentinel, name);                                               \
  }                                                                                              \
  inline const HGByte* Prefix##NameById(const HGNtaRowOf<Id>* table, Id sentinel, Id id) {       \
    return hgnta::NameById(table, sentinel, id);                                                 \
  }

HG_NTA_VARIANT(HGNta, int32_t)
HG_NTA_VARIANT(HGNta32, int32_t)
HG_NTA_VARIANT(HGNtaU16, uint16_t)
HG_NTA_VARIANT(HGNtaS16, int16_t)
HG_NTA_VARIANT(HGNtaU8, uint8_t)
HG_NTA_VARIANT(HGNtaS8, int8_t)
#undef HG_NTA_VARIANT
