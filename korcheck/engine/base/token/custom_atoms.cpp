/*
 * Keeps a document's list of custom atoms, texts that span more than one character class.
 * HGTocCusAdd filters and builds an atom, and HGTocCusInsert links it and ties it to the document.
 * From then on the list owns the atom, and removing, replacing or clearing frees it. The stored
 * count can also be set apart from the links, and HGTocCusAt relies on it.
 */
#include "base/token/custom_atoms.h"

#include "base/support/strings.h"
#include "base/text/char_class.h"
#include "base/text/class_string.h"
#include "base/token/token_bytes.h"
#include "base/token/tokenize.h"

int HGTocCusAdd(HGTocDoc* doc, const HGByte* text, int32_t flags) {
  if (doc == nullptr || text == nullptr) return 0;
  if (!HGTocAtmIsMultiRun(text) || HGTocCusFind(doc, text)) return 0;
  HGTocAtm* atom = HGTocAtmFromText(text);
  if (atom == nullptr) return 0;
  HGTocAtmAddFlags(atom, flags);
  // Ownership passes to the list only on success, so a refused atom is freed here.
  if (!HGTocCusInsert(doc, atom, -1)) {
    HGTocAtmFree(&atom);
    return 0;
  }
  return 1;
}

int HGTocCusFind(const HGTocDoc* doc, const HGByte* text) {
  if (doc == nullptr || text == nullptr) return 0;
  for (const HGTocAtm* a = doc->customs.first; a != nullptr; a = a->next) {
    if (a->text != nullptr && HGStrCmp(a->text, text) == 0) return 1;
  }
  return 0;
}

int HGTocCusInsert(HGTocDoc* doc, HGTocAtm* atom, int32_t index) {
  if (doc == nullptr || atom == nullptr) return 0;
  toclist::Insert(doc->customs, atom, index, true);
  // A custom atom hangs on the document directly and belongs to no word.
  atom->word = nullptr;
  atom->doc = doc;
  return 1;
}

int HGTocCusRemove(HGTocDoc* doc, int32_t index) {
  if (doc == nullptr) return 0;
  // Unlinked before it is freed, so the list never points to a freed atom.
  HGTocAtm* atom = toclist::Unlink(doc->customs, index, true);
  if (atom == nullptr) return 0;
  return HGTocAtmFree(&atom);
}

int HGTocCusReplace(HGTocDoc* doc, HGTocAtm* atom, int32_t index) {
  if (doc == nullptr || atom == nullptr) return 0;
  // The old atom goes first so that the new one can take its index. If removal reports 0, nothing
  // is inserted and the new atom stays with the caller.
  if (!HGTocCusRemove(doc, index)) return 0;
  return HGTocCusInsert(doc, atom, index);
}

HGTocAtm* HGTocCusAt(const HGTocDoc* doc, int32_t index) {
  if (doc == nullptr || index < 1) return nullptr;
  // Indexes start at 1, and one past the end gives the last atom: 7 in a list of 3 returns the
  // third.
  if (index >= doc->customs.count) return doc->customs.last;
  return toclist::At(doc->customs, index);
}

HGTocAtm* HGTocCusFirst(const HGTocDoc* doc) {
  return doc != nullptr ? doc->customs.first : nullptr;
}
HGTocAtm* HGTocCusLast(const HGTocDoc* doc) {
  return doc != nullptr ? doc->customs.last : nullptr;
}

// Changes the number alone; no atom is added or freed.
int HGTocCusSetCount(HGTocDoc* doc, int32_t value) {
  if (doc == nullptr) return 0;
  doc->customs.count = value > 0 ? value : 0;
  return 1;
}

int32_t HGTocCusGetCount(const HGTocDoc* doc) {
  return doc != nullptr && doc->customs.count > 0 ? doc->customs.count : 0;
}

int HGTocCusAddCount(HGTocDoc* doc, int32_t amount, int direction) {
  if (doc == nullptr) return 0;
  // Added in 64 bits and then held between 0 and INT32_MAX: a count of 2 less 5 gives 0. Any
  // direction other than 1 subtracts.
  const int64_t result = direction == 1 ? int64_t{doc->customs.count} + amount : int64_t{doc->customs.count} - amount;
  doc->customs.count = result > 0 ? static_cast<int32_t>(result > INT32_MAX ? INT32_MAX : result) : 0;
  return 1;
}

int HGTocCusClear(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  int ok = 1;
  for (HGTocAtm* a = doc->customs.first; a != nullptr;) {
    // Read before the atom is freed, as its link is gone afterwards. A failed free turns the
    // result to 0 but does not stop the loop.
    HGTocAtm* next = a->next;
    ok &= HGTocAtmFree(&a);
    a = next;
  }
  doc->customs = HGTocList<HGTocAtm>{};
  return ok;
}

int HGTocAtmIsMultiRun(const HGByte* text) {
  if (text == nullptr) return 0;
  int cls = 0;
  const int run = HGFiltClassRun(text, HGCD_KS, &cls, 1);
  // A first run shorter than the text means that another class follows: 3 of 6 bytes gives 1, 3 of
  // 3 gives 0.
  return run < tocbytes::Length(text);
}
