/*
 * Writes one-line descriptions of words, atoms and paragraphs into a buffer the caller supplies.
 * Each description clears the buffer, collects the numbers and offsets, and then picks a format by
 * the element's kind and the mode. A paragraph is described through two of its words, whose mode-1
 * descriptions are built in temporary buffers first. The size of the caller's buffer is not known
 * here, so the room promised in the header is a precondition.
 */
#include "base/token/token_info.h"

#include <cstdio>

#include "base/support/memory.h"
#include "base/text/char_class.h"
#include "base/token/token_bytes.h"

namespace {

// The name of a class, "??" for a class without one (the ellipsis among them).
const char* NameOr(int cls, const char* fallback) {
  const HGByte* name = HGHccClassName(cls & 0xFFFF);
  return name != nullptr ? HGAsChars(name) : fallback;
}

bool HasName(int cls) {
  return HGHccClassName(cls & 0xFFFF) != nullptr;
}

// A dry run measures the result, then the second call writes that many bytes and the terminator.
// The bound is the size of the result, not of the buffer. An empty or failed format leaves the
// buffer as it was.
template <class... Args>
void Format(HGByte* buffer, const char* format, Args... args) {
  const int n = std::snprintf(nullptr, 0, format, args...);
  if (n > 0) std::snprintf(HGAsChars(buffer), static_cast<std::size_t>(n) + 1, format, args...);
}

void Put(HGByte* buffer, const HGByte* text) {
  tocbytes::CopyInto(text, buffer);
}

const char* TextOf(const HGByte* text) {
  return text != nullptr ? HGAsChars(text) : "";
}

// Room beyond a word's text in the working buffer of its description.
constexpr std::size_t kDescriptionSpare = 257;

// The mode-1 description of a word in a working buffer of its own; none for a word without length.
class Description {
 public:
  Description() = default;
  // The destructor frees the working buffer, so a copy would free it twice.
  Description(const Description&) = delete;
  Description& operator=(const Description&) = delete;
  ~Description() { HGMemFree(text_); }

  // False only when the working buffer could not be had.
  bool Of(const HGTocWrd* word) {
    // A word without length needs no buffer: text_ stays null, which empty() reports, and this is
    // not a failure.
    if (word == nullptr || word->length < 1) return true;
    text_ = HGMemAllocArray<HGByte>(static_cast<std::size_t>(word->length) + kDescriptionSpare);
    if (text_ == nullptr) return false;
    HGTocInfWord(word, text_, 1);
    return true;
  }
  bool empty() const { return text_ == nullptr || text_[0] == 0; }
  const char* chars() const { return TextOf(text_); }

 private:
  HGByte* text_ = nullptr;
};

}  // namespace

int HGTocInfWord(const HGTocWrd* word, HGByte* buffer, int mode) {
  if (word == nullptr || buffer == nullptr) return 0;
  buffer[0] = 0;
  const long number = HGTocWrdGetNumber(word);
  const long parNumber = HGTocParGetNumber(word->par);
  const long offset = word->offset;
  const long absolute = HGTocWrdAbsOffset(word);
  const int length = word->length;
  // The type decides before the text does. Every type other than unsplit and break, a detached
  // word included, is printed as text; without length or text the buffer stays empty and the
  // result is still 1.
  if (word->type == kTocWordUnsplit) {
    Put(buffer, HGAsBytes("???"));
  } else if (word->type == kTocWordBreak) {
    // A break takes its class name from its first atom. Without an atom or a name, the short form
    // leaves out the numbers and the absolute offset.
    const HGTocAtm* first = word->atoms.first;
    if (mode == 1) {
      Put(buffer, HGAsBytes("WBrk"));
    } else if (first == nullptr || !HasName(first->classWord)) {
      Format(buffer, "WBrk[??](%ld-%d)", offset, length);
    } else {
      Format(buffer, "[%ld/%ld] WBrk[%s](%ld/%ld)<%d>", number, parNumber, NameOr(first->classWord, "??"), offset,
             absolute, length);
    }
  } else if (length >= 1 && word->text != nullptr) {
    if (mode == 1) {
      Put(buffer, word->text);
    } else {
      Format(buffer, "[%ld/%ld] %s (%ld/%ld)<%d>", number, parNumber, TextOf(word->text), offset, absolute, length);
    }
  }
  return 1;
}

int HGTocInfAtom(const HGTocAtm* atom, HGByte* buffer, int mode) {
  if (atom == nullptr || buffer == nullptr) return 0;
  buffer[0] = 0;
  const int cls = atom->classWord & 0xFFFF;
  const long number = HGTocAtmGetNumber(atom);
  const long wordNumber = HGTocAtmGetWordNumber(atom);
  const long parNumber = HGTocAtmGetParNumber(atom);
  const long offset = atom->offset;
  const long absolute = HGTocAtmAbsOffset(atom);
  const long length = atom->length;
  // An atom has no type of its own, so its class tells whether it is printed as a break or as
  // text.
  if (HGHccIsSeparator(cls & 0xFF)) {
    if (mode == 1) {
      Put(buffer, HGAsBytes("WBrk"));
    } else if (!HasName(cls)) {
      Format(buffer, "WBrk[??](%ld/%d)<%ld>", offset, static_cast<int>(absolute), length);
    } else {
      Format(buffer, "[%ld/%ld/%ld] WBrk[%s](%ld/%d)<%ld>", number, wordNumber, parNumber, NameOr(cls, "??"), offset,
             static_cast<int>(absolute), length);
    }
  } else if (length >= 1 && atom->text != nullptr) {
    if (mode == 1) {
      Put(buffer, atom->text);
    } else {
      Format(buffer, "[%ld/%ld/%ld] %s (%ld/%ld)<%ld-%ld>[%s]", number, wordNumber, parNumber, TextOf(atom->text),
             offset, absolute, length, static_cast<long>(atom->charCount), NameOr(cls, "??"));
    }
  }
  return 1;
}

int HGTocInfPar(const HGTocPar* par, HGByte* buffer, int mode) {
  if (par == nullptr || buffer == nullptr) return 0;
  buffer[0] = 0;
  Description first;
  Description second;
  if (!first.Of(par->words.first)) return 0;
  // The last word is taken to be the line break, so the word before it closes the description: for
  // 가나, space, 다라, break that is 다라. With two words it would be the first word again, so second
  // stays empty.
  if (par->words.count >= 3 && par->words.last != nullptr && !second.Of(par->words.last->prev)) return 0;
  // Both descriptions are built before the mode is looked at, so exhausted memory gives 0 in mode
  // 1 too.
  if (mode == 1) {
    Put(buffer, par->text);
    return 1;
  }
  const long number = HGTocParGetNumber(par);
  const long offset = par->offset;
  const int length = par->length;
  if (!first.empty() && !second.empty()) {
    Format(buffer, "[%ld] %s ~ %s (%ld-%d)", number, first.chars(), second.chars(), offset, length);
  } else if (!first.empty() || !second.empty()) {
    const Description& one = first.empty() ? second : first;
    Format(buffer, "[%ld] %s (%ld-%d)", number, one.chars(), offset, length);
  } else {
    Format(buffer, "[%ld] (%ld-%d)", number, offset, length);
  }
  return 1;
}
