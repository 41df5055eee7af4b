// Compact word list: loading, block decoding, lookup and typing-error candidates. The tables are checked
// against each other at load; a block whose codes leave the tables reads as the end of the block.
#include "core/wordlists/compact_list.h"

#include <cstring>
#include <new>

#include "core/base/byte_reader.h"
#include "core/base/file_read.h"
#include "core/base/os_layer.h"
#include "core/charset/languages.h"
#include "core/verify/word_forms.h"
#include "services/correction/typo_compare.h"

namespace pl {
namespace {

// Reads the nibbles of one block, high half first.
class NibbleReader {
 public:
  // Offsets count bytes and positions count nibbles, hence the doubling. Offsets are 16-bit in the
  // list, so even 2 * 65535 fits a u32.
  NibbleReader(const u8* data, u32 begin, u32 end) : data_(data), pos_(2 * begin), end_(2 * end) {}
  u32 remaining() const { return end_ - pos_; }
  bool ok() const { return ok_; }
  u32 Nibble() {
    // Reading past the end gives 0 and leaves ok_ false from then on. Since 0 is also a valid
    // code, callers test ok() before they use the value.
    if (pos_ >= end_) {
      ok_ = false;
      return 0;
    }
    const u8 b = data_[pos_ / 2];
    const u32 v = pos_ % 2 == 0 ? b >> 4 : b & 15;
    ++pos_;
    return v;
  }
  // A letter index: nibbles of 15 continue it.
  u32 Code() {
    // Nibbles add up until one is below 15: 15, 3 gives 18 and 15, 0 gives 15. Indexes 0 to 14,
    // the front of the letter table, take a single nibble.
    u32 v = 0;
    for (;;) {
      const u32 n = Nibble();
      v += n;
      if (!ok_ || n < 15) return v;
    }
  }

 private:
  const u8* data_;
  u32 pos_;
  u32 end_;
  bool ok_ = true;
};

// Decodes one block: the first word, then each further word; `visit` returns true to stop.
template <typename Visit>
void Decode(const clxhandle* list, i32 block, u32 length, Visit visit) {
  // Block b spans offsets[b] to offsets[b + 1], so the entry after the block must exist too. The
  // limit on length keeps the word buffer in bounds and its last byte 0.
  if (block < 0 || static_cast<u32>(block) + 1 >= list->offsets.size() || length == 0 || length > kCompactMaxWord)
    return;
  NibbleReader in(list->data.data(), list->offsets[block], list->offsets[block + 1]);
  u8 word[kCompactMaxWord + 1] = {};
  // Overwrites the word from position `from` to its end and keeps the letters before it. A letter
  // of 0 is refused because it would end the word early for strcmp in clxfetch.
  auto letters = [&](u32 from) {
    for (u32 i = from; i < length; ++i) {
      const u32 code = in.Code();
      if (!in.ok() || code >= list->letters.size() || list->letters[code] == 0) return false;
      word[i] = list->letters[code];
    }
    return true;
  };
  if (!letters(0)) return;
  for (;;) {
    // A further word takes at least two nibbles, its count and one letter code, so a single nibble
    // left over cannot start one. The word decoded last has not been reported yet and goes out
    // here with category 1.
    if (in.remaining() < 2) {
      visit(word, 1u);
      return;
    }
    // The count tells how many trailing letters the next word changes. With length 5 and count 2,
    // letters 0 to 2 stay and two codes follow for letters 3 and 4.
    u32 replace = in.Nibble();
    u32 category = 1;
    // A count of 0 is an escape: a category index and the real count follow. The nibbles 0, 3, 2
    // give the current word categories[3] and let the next word replace two letters.
    if (replace == 0) {
      const u32 index = in.Nibble();
      replace = in.Nibble();
      if (!in.ok() || index >= list->categories.size()) return;
      category = list->categories[index];
    }
    if (visit(word, category)) return;
    // A count still 0 after the escape ends the block, which lets the last word carry a category
    // other than 1.
    if (replace == 0 || replace > length || !letters(length - replace)) return;
  }
}

struct FetchState {
  const u8* query;
  u32 category;
};

}  // namespace

void clxget(clxwordfn callback, void* arg, i32 block, u32 length, clxhandle* list) {
  Decode(list, block, length, [&](const u8* word, u32 category) { return callback(arg, word, category) != 0; });
}

i32 clxbin(const u8* word, i32 first, i32 last, u32 length, clxhandle* list) {
  i32 lo = first;
  i32 hi = last;
  auto below = [&](i32 block) {  // word below the block's first word
    int cmp = 0;
    // Only the block's first word is compared. If nothing decodes, cmp stays 0 and the block
    // counts as not above the word.
    Decode(list, block, length, [&](const u8* w, u32) {
      cmp = std::memcmp(word, w, length);
      return true;
    });
    return cmp < 0;
  };
  // From here on, block lo is known not to be above the word, and the loop keeps that true.
  if (lo > hi || below(lo)) return first - 1;
  while (lo < hi) {
    // The middle rounds up so that the range shrinks on each pass: with lo 3 and hi 4, rounding
    // down would give 3 again and `lo = mid` would loop forever.
    const i32 mid = (lo + hi + 1) / 2;
    if (below(mid))
      hi = mid - 1;
    else
      lo = mid;
  }
  return lo;
}

u32 clxfetch(const u8* word, clxhandle* list) {
  const u32 n = static_cast<u32>(std::strlen(Chars(word)));
  // The entry after n is needed as the end of the range, so words of 15 letters can be found only
  // when the index has at least 17 entries, 0 to 16.
  if (n == 0 || n > kCompactMaxWord || n + 1 >= list->lengthindex.size()) return 0;
  const i32 lo = list->lengthindex[n];
  // The blocks of one length end where those of the next begin: entries 10 and 13 give blocks 10
  // to 12. Equal entries mean that no word has this length, and hi falls below lo.
  const i32 hi = static_cast<i32>(list->lengthindex[n + 1]) - 1;
  if (hi < lo || static_cast<u32>(hi) + 1 >= list->offsets.size()) return 0;
  const i32 block = clxbin(word, lo, hi, n, list);
  if (block < lo) return 0;
  FetchState state{word, 0};
  clxget(
      [](void* arg, const u8* w, u32 category) {
        auto* s = static_cast<FetchState*>(arg);
        const int cmp = std::strcmp(Chars(s->query), Chars(w));
        if (cmp == 0) s->category = category;
        // Words ascend within a block, so the first one above the query ends the search as surely
        // as a match does.
        return cmp <= 0 ? 1 : 0;
      },
      &state, block, n, list);
  list->lastcategory = state.category;
  return state.category;
}

i32 clxword(const u8* word, clxhandle* list, u32* category) {
  *category = 0;
  list->lastcategory = 0;
  // `lower` has room for 15 letters and the closing 0, so the length is checked before do3flags
  // receives the buffer.
  if (std::strlen(Chars(word)) > kCompactMaxWord) return 0;
  u8 lower[kCompactMaxWord + 1];
  const u32 wordclass = do3flags(word, lower, list->head.language);
  if (wordclass == 0) return 0;
  *category = clxfetch(lower, list);
  if (*category == 0) return 0;
  // The word was found by its lower-case form; its capitalisation is judged only now, so *category
  // is set even when the result is 0.
  return compatfl(wordclass, *category);
}

i32 seclxwor(const char* word, dicthandle* handle, u32* category, u32* accent) {
  *accent = 0;
  return clxword(Bytes(word), HandleOf<clxhandle>(handle), category);
}

namespace {

// The words of one length in block order, as Decode gives them; null when memory runs out.
const clxhandle::Decoded* WordsOfLength(clxhandle* list, u32 length) {
  try {
    // The vector gets its full size once, so pointers to its elements stay valid until it is
    // cleared. The caller has checked that length and length + 1 are within the tables.
    if (list->bylength.size() <= kCompactMaxWord) list->bylength.resize(kCompactMaxWord + 1);
    clxhandle::Decoded& d = list->bylength[length];
    if (!d.decoded) {
      const u32 first = list->lengthindex[length];
      const u32 end = list->lengthindex[length + 1];
      for (u32 block = first; block < end && block + 1 < list->offsets.size(); ++block) {
        Decode(list, static_cast<i32>(block), length, [&](const u8* candidate, u32 category) {
          d.words.insert(d.words.end(), candidate, candidate + length);
          d.words.push_back(0);
          d.categories.push_back(static_cast<u8>(category));
          return false;
        });
      }
      d.decoded = true;
    }
    return &d;
  } catch (const std::bad_alloc&) {
    // The length being decoded may be half filled, and a retry would append its words a second
    // time. Dropping the whole cache makes later queries decode afresh.
    list->bylength.clear();
    return nullptr;
  }
}

}  // namespace

void clxtypo(dicthandle* handle, const char* word, pl_typo_fn typo, void* ctx) {
  clxhandle* list = HandleOf<clxhandle>(handle);
  const u8* query = Bytes(word);
  const u32 n = static_cast<u32>(std::strlen(word));
  const u8* table = t_unacc(list->head.language);
  if (!table || n == 0) return;
  // One letter less, the same number, or one more. For a query of one letter, n - 1 is 0 and is
  // skipped.
  for (const u32 length : {n - 1, n, n + 1}) {
    if (length == 0 || length > kCompactMaxWord || length + 1 >= list->lengthindex.size()) continue;
    const clxhandle::Decoded* words = WordsOfLength(list, length);
    if (!words) return;
    for (std::size_t i = 0; i < words->categories.size(); ++i) {
      // Each word takes length + 1 bytes with its closing 0: for length 4, word 3 starts at byte
      // 15.
      const u8* candidate = words->words.data() + i * (length + 1);
      const u32 category = words->categories[i];
      u32 klass = 0;
      u32 minor = 0;
      bool match = false;
      // typoprimskip takes the longer string first, so the query leads here and the candidate
      // leads in the last branch. Only typoprimsame sets the class itself.
      if (length < n) {
        match = typoprimskip(query, candidate, table, 1, &minor);
        klass = kTypoMissing;
      } else if (length == n) {
        match = typoprimsame(query, candidate, table, &klass, &minor);
      } else {
        match = typoprimskip(candidate, query, table, 1, &minor);
        klass = kTypoExtra;
      }
      if (match) typo(ctx, Chars(candidate), category, klass, minor);
    }
  }
}

namespace {

// Reads and checks the list at `offset`; 0 or the reason code.
u32 Load(clxhandle* list, Stream file, u32 offset) {
  // Fixed header: two single bytes, two skipped bytes and five 16-bit fields, 14 bytes in all.
  u8 head[14];
  if (osseek(static_cast<i32>(offset), file) != 0 || osread(head, sizeof head, file) != sizeof head) return PL_ERR_IO;
  ByteReader in(head, sizeof head);
  const u8 version = in.U8();
  const u8 language = in.U8();
  in.Skip(2);
  const u32 nlengths = in.U16();
  const u32 ncategories = in.U16();
  const u32 nletters = in.U16();
  const u32 nblocks = in.U16();
  const u32 size = in.U16();
  if (version != 0) return PL_ERR_VERSION;
  if (!lang_cfg(language)) return PL_ERR_LANGUAGE;
  list->head.language = language;
  std::vector<u8> raw;
  try {
    list->letters.resize(nletters);
    list->data.resize(size);
    list->offsets.resize(nblocks + 1);
    list->lengthindex.resize(nlengths);
    list->categories.resize(ncategories);
    // Both 16-bit tables are read in one go, offsets first: 3 blocks and 5 lengths take 2 * 4 + 2
    // * 5 = 18 bytes.
    raw.resize(2 * (nblocks + 1) + 2 * nlengths);
  } catch (const std::bad_alloc&) {
    return PL_ERR_MEMORY;
  }
  // The read order is the file's layout: letters, packed data, the two 16-bit tables, then
  // categories.
  if (osread(list->letters.data(), nletters, file) != nletters || osread(list->data.data(), size, file) != size ||
      osread(raw.data(), static_cast<u32>(raw.size()), file) != raw.size() ||
      osread(list->categories.data(), ncategories, file) != ncategories)
    return PL_ERR_IO;
  ByteReader tables(raw.data(), raw.size());
  for (auto& o : list->offsets) o = tables.U16();
  for (auto& l : list->lengthindex) l = tables.U16();
  // Offsets must rise within the data and the length index within the blocks.
  for (u32 i = 0; i <= nblocks; ++i)
    if (list->offsets[i] > size || (i > 0 && list->offsets[i] < list->offsets[i - 1])) return PL_ERR_MALFORMED;
  // An entry may equal nblocks, since it also serves as the end of the length before it. Rising
  // entries keep each range from running backwards.
  for (u32 i = 0; i < nlengths; ++i)
    if (list->lengthindex[i] > nblocks || (i > 0 && list->lengthindex[i] < list->lengthindex[i - 1]))
      return PL_ERR_MALFORMED;
  return 0;
}

}  // namespace

}  // namespace pl

using namespace pl;

extern "C" {

clxhandle* clxalloc(const char* path, uint32_t offset, uint32_t* err) {
  *err = 0;
  Stream file = cfg_open(path, kOpenRead);
  if (!file) {
    *err = PL_ERR_OPEN;
    return nullptr;
  }
  clxhandle* list = new (std::nothrow) clxhandle;
  u32 reason = list ? Load(list, file, offset) : static_cast<u32>(PL_ERR_MEMORY);
  // Load has copied everything into memory, so the file is closed on success and failure alike.
  osclose(file);
  if (reason != 0) {
    delete list;
    *err = reason;
    return nullptr;
  }
  return list;
}

clxhandle* clxfree(clxhandle* list) {
  delete list;
  return list;
}

}  // extern "C"
