// Tables of irregular forms: a stream of 4-bit values, entries sorted by word and grouped, each entry
// rebuilt from the previous one of its group.
#include "core/lexicon/unflection_table.h"

#include <cstring>

namespace pl {
namespace {

constexpr u32 kMaxWordLength = 63;
constexpr u32 kOutCapacity = 4 * 64;  // what unfexc's callers give
constexpr u8 kSeparator = 16;

// Reads 4-bit values from a byte span; past its end every value is 15 and ok() turns false.
class Nibbles {
 public:
  // The position counts half bytes in 64 bits, so doubling the offset cannot overflow. The reader
  // keeps a reference to the data, which must outlive it.
  Nibbles(const std::vector<u8>& data, u32 byteoffset) : data_(data), pos_(std::uint64_t{byteoffset} * 2) {}
  u32 Value() {
    if (pos_ / 2 >= data_.size()) {
      ok_ = false;
      return 15;
    }
    const u8 b = data_[pos_ / 2];
    const u32 v = pos_ % 2 == 0 ? b >> 4 : b & 15;
    ++pos_;
    return v;
  }
  // Adds values up to and including the first one below 15: 7 is 7, 15 then 0 is 15, and 15, 15, 3
  // is 33.
  u32 Number() {
    u32 total = 0;
    for (int guard = 0; guard < 32; ++guard) {
      const u32 v = Value();
      total += v;
      if (v != 15 || !ok_) break;
    }
    return total;
  }
  bool ok() const { return ok_; }

 private:
  const std::vector<u8>& data_;
  std::uint64_t pos_;
  bool ok_ = true;
};

// `base` is the number of the base word's entry in the whole table, as EntryWord takes it; `last`
// closes the entry's list of forms.
struct Form {
  u32 base;
  u32 kind;
  bool last;
};

// Decodes one entry's word onto `word` (the previous word of the group); false on malformed data.
bool NextWord(Nibbles* in, const unftable& t, u8* word, u32* length, bool first) {
  // The count of bytes to drop is read for a group's first entry too, though unused there, to keep
  // the reader in step. After "going", a drop of 3 leaves "go", and the characters "ne" make
  // "gone".
  const u32 drop = in->Number();
  if (!first) {
    if (drop > *length) return false;
    *length -= drop;
  }
  for (;;) {
    const u32 index = in->Number();
    if (!in->ok() || index >= t.chars.size()) return false;
    const u8 c = t.chars[index];
    if (c == 0) break;
    if (*length >= kMaxWordLength) return false;
    word[(*length)++] = c;
  }
  word[*length] = 0;
  return true;
}

Form NextForm(Nibbles* in) {
  // Separate statements fix the order of the reads, which operands of a single expression would
  // not.
  const u32 a = in->Value();
  const u32 b = in->Value();
  const u32 c = in->Value();
  const u32 d = in->Value();
  const u32 e = in->Value();
  // Base has 11 bits (0 to 2047) and kind 7 bits (0 to 127). The values 9, 2, 3, 1, 4 give base
  // 291, kind 20 and last set.
  return {((a & 7) * 16 + b) * 16 + c, (d & 7) * 16 + e, (a & 8) != 0};
}

void SkipForms(Nibbles* in) {
  for (int guard = 0; guard < 4096 && in->ok(); ++guard)
    if (NextForm(in).last) return;
}

u32 EntriesOf(const unftable& t, u32 group) {
  // The last group may be partly filled and has its own count in the header.
  return group + 1 == t.Groups() ? t.header[3] : t.PerGroup();
}

// The word of entry `number` of the whole table.
bool EntryWord(const unftable& t, u32 number, u8* word) {
  const u32 e = t.PerGroup();
  if (e == 0) return false;
  const u32 group = number / e;
  if (group >= t.Groups() || number % e >= EntriesOf(t, group)) return false;
  Nibbles in(t.data, t.groups[group]);
  u32 length = 0;
  // A word can only be rebuilt from its group's start. With 16 entries per group, number 37 is
  // entry 5 of group 2: six words are decoded and the forms of the first five skipped.
  for (u32 k = 0; k <= number % e; ++k) {
    if (!NextWord(&in, t, word, &length, k == 0)) return false;
    if (k < number % e) SkipForms(&in);
  }
  return in.ok();
}

}  // namespace

u32 unf_read(bitstream* in, unftable* t) {
  // The table is emptied first and again on each failure after the header, so it never keeps
  // half-read contents.
  unf_free(t);
  for (u16& h : t->header) {
    const u32 low = in->U8();
    h = static_cast<u16>(low | (in->U8() << 8));
  }
  if (!in->ok()) return 0;
  const u32 nchars = t->header[1];
  const u32 ngroups = t->header[4];
  const u32 ndata = t->header[6];
  try {
    // The sizes come from 16-bit header fields, so each is at most 65535; a failed allocation is
    // reported as 0 instead of an exception.
    t->chars.resize(nchars);
    t->groups.resize(ngroups);
    t->data.resize(ndata);
  } catch (...) {
    unf_free(t);
    return 0;
  }
  for (u8& c : t->chars) c = static_cast<u8>(in->U8());
  for (u16& g : t->groups) g = static_cast<u16>(in->U16());
  for (u8& b : t->data) b = static_cast<u8>(in->U8());
  if (!in->ok()) {
    unf_free(t);
    return 0;
  }
  return 16 + nchars + 2 * ngroups + ndata;
}

void unf_free(unftable* t) {
  *t = unftable{};
}

// Binary search for the last group whose first word is not after `word`. It also returns 0 for an
// empty table or a word before the first group, so callers check Groups() first and then compare
// the entries.
i32 unfsearch(const u8* word, const u8* /*data*/, const unftable* t) {
  i32 lo = 0;
  i32 hi = static_cast<i32>(t->Groups()) - 1;
  while (lo < hi) {
    // Rounding up is what ends the loop: with lo 3 and hi 4, mid must be 4, as `lo = mid` would
    // otherwise stay at 3.
    const i32 mid = (lo + hi + 1) / 2;
    Nibbles in(t->data, t->groups[mid]);
    u8 first[kMaxWordLength + 1];
    u32 length = 0;
    if (!NextWord(&in, *t, first, &length, true) ||
        std::strcmp(reinterpret_cast<const char*>(word), reinterpret_cast<const char*>(first)) < 0)
      hi = mid - 1;
    else
      lo = mid;
  }
  return lo;
}

i32 unflisted(const u8* word, const unftable* t) {
  if (!word || !t || t->Groups() == 0 || t->PerGroup() == 0) return 0;
  const u32 group = static_cast<u32>(unfsearch(word, t->data.data(), t));
  Nibbles in(t->data, t->groups[group]);
  u8 current[kMaxWordLength + 1];
  u32 length = 0;
  for (u32 k = 0; k < EntriesOf(*t, group); ++k) {
    if (!NextWord(&in, *t, current, &length, k == 0)) return 0;
    const int c = std::strcmp(reinterpret_cast<const char*>(current), reinterpret_cast<const char*>(word));
    if (c == 0) return 1;
    // Entries are sorted, so the first greater word proves this one is not listed.
    if (c > 0) return 0;
    SkipForms(&in);
  }
  return 0;
}

i32 unfexc(const u8* word, u8* out, i32 mode, const unftable* t) {
  if (!word || !out || !t || t->Groups() == 0 || t->PerGroup() == 0) return -1;
  const u32 group = static_cast<u32>(unfsearch(word, t->data.data(), t));
  const u32 entries = EntriesOf(*t, group);
  if (entries == 0) return -1;
  Nibbles in(t->data, t->groups[group]);
  u8 current[kMaxWordLength + 1];
  u32 length = 0;
  for (u32 k = 0; k < entries; ++k) {
    if (!NextWord(&in, *t, current, &length, k == 0)) return -1;
    const int c = std::strcmp(reinterpret_cast<const char*>(current), reinterpret_cast<const char*>(word));
    if (c > 0) return -1;
    if (c < 0) {
      SkipForms(&in);
      continue;
    }
    i32 result = -1;
    u32 written = 0;
    for (int guard = 0; guard < 4096 && in.ok(); ++guard) {
      const Form f = NextForm(&in);
      // Stored kinds end at 127, so mode 255 cannot be mistaken for one of them.
      const bool accepted = static_cast<i32>(f.kind) == mode || (mode == 255 && f.kind % 2 == 0);
      if (accepted) {
        if (result == -1) {
          result = static_cast<i32>(f.kind);
          // A first accepted form of kind 0 returns at once, with nothing written to `out`.
          if (result == 0) return 0;
        } else if (result != static_cast<i32>(f.kind)) {
          // The first accepted form fixes the kind; under mode 255 an even form of another kind
          // ends the list, so `out` holds bases of one kind only.
          break;
        }
        u8 base[kMaxWordLength + 1];
        if (EntryWord(*t, f.base, base)) {
          const u32 n = static_cast<u32>(std::strlen(reinterpret_cast<const char*>(base)));
          // A base that does not fit is left out, but later, shorter ones may still be added.
          if (written + n + 1 < kOutCapacity) {
            std::memcpy(out + written, base, n);
            written += n;
            out[written++] = kSeparator;
          }
        }
      }
      if (f.last) break;
    }
    if (written == 0) return -1;
    // The separator after the last base becomes the terminating NUL.
    out[written - 1] = 0;
    return result;
  }
  return -1;
}

}  // namespace pl
