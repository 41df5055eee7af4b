// In-memory word list: entries of tag bytes, word and NUL, sorted by their words, searched with ssearch.
#include "core/wordlists/memory_list.h"

#include <cstring>
#include <new>

#include "core/base/os_layer.h"
#include "core/base/string_search.h"

namespace pl {
namespace {

// The buffer, locked for the lifetime of the object.
class Locked {
 public:
  explicit Locked(cshhandle* list) : list_(list), data_(static_cast<u8*>(oshlock(list->buffer))) {}
  // The buffer is looked up again here, so list->buffer must not be replaced while a Locked
  // exists. Copying is disabled because a copy would unlock a second time.
  ~Locked() { oshunlock(list_->buffer); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;
  u8* data() const { return data_; }

 private:
  cshhandle* list_;
  u8* data_;
};

// Bytes of the entry at the current position, 0 at the end.
u32 EntrySize(const cshhandle* list, const u8* data) {
  if (list->position >= list->used) return 0;
  const u8* word = data + list->position + list->ntags;
  const void* nul = std::memchr(word, 0, list->used - list->position - list->ntags);
  // The size covers tags, word and NUL: with two tag bytes, "cat" takes 6 bytes.
  return nul ? static_cast<u32>(static_cast<const u8*>(nul) - word) + list->ntags + 1 : 0;
}

}  // namespace

void cshdelword(cshhandle* list) {
  Locked lock(list);
  const u32 n = EntrySize(list, lock.data());
  if (n == 0) return;
  u8* at = lock.data() + list->position;
  // The later entries close the gap, so the unchanged position now stands on the entry that
  // followed, or at the end.
  std::memmove(at, at + n, list->used - list->position - n);
  list->used -= n;
  --list->count;
}

char* cshgettags(char* out, cshhandle* list) {
  Locked lock(list);
  // No NUL is written after the tags. At the end of the list nothing is copied and `out` comes
  // back unchanged.
  if (EntrySize(list, lock.data()) == 0) return out;
  std::memcpy(out, lock.data() + list->position, list->ntags);
  return out + list->ntags;
}

int cshsettags(const char* tags, cshhandle* list) {
  Locked lock(list);
  if (EntrySize(list, lock.data()) == 0) return 0;
  u8* at = lock.data() + list->position;
  for (u32 i = 0; i < list->ntags; ++i) {
    // Tags are stored one by one, so those before the NUL are already replaced when this returns
    // 0.
    if (tags[i] == 0) return 0;
    at[i] = static_cast<u8>(tags[i]);
  }
  return 1;
}

void cshgetword(char* out, cshhandle* list) {
  Locked lock(list);
  if (EntrySize(list, lock.data()) == 0) {
    *out = 0;
    return;
  }
  std::strcpy(out, Chars(lock.data() + list->position + list->ntags));
}

void cshnextword(cshhandle* list) {
  Locked lock(list);
  // At the end the size is 0 and the position stays put, so further calls do no harm.
  list->position += EntrySize(list, lock.data());
}

int cshgrow(cshhandle* list) {
  if (list->grow == 0) return 0;
  void* bigger = oshalloc(list->size + list->grow);
  if (!bigger) return 0;
  {
    // This lock must end before the old buffer is freed and replaced, hence the inner block. The
    // position is an offset and stays valid in the new buffer.
    Locked lock(list);
    std::memcpy(oshlock(bigger), lock.data(), list->used);
    oshunlock(bigger);
  }
  oshfree(list->buffer);
  list->buffer = bigger;
  list->size += list->grow;
  return 1;
}

}  // namespace pl

using namespace pl;

extern "C" {

cshhandle* cshalloc(uint32_t size, uint32_t ntags, int32_t language) {
  cshhandle* list = new (std::nothrow) cshhandle;
  if (!list) return nullptr;
  list->buffer = oshalloc(size);
  if (!list->buffer) {
    delete list;
    return nullptr;
  }
  // `grow` keeps its default of 0, so the buffer has a fixed size until an increment is set on the
  // handle.
  list->head.language = static_cast<uint8_t>(language);
  list->size = size;
  list->ntags = ntags;
  return list;
}

cshhandle* cshfree(cshhandle* list) {
  if (list) {
    oshfree(list->buffer);
    delete list;
  }
  return list;
}

int32_t cshisword(const char* word, cshhandle* list) {
  Locked lock(list);
  const u8* pos = lock.data();
  const int r = ssearch(Bytes(word), lock.data(), static_cast<i32>(list->used), static_cast<i32>(list->ntags), &pos);
  // Stored as an offset, because the pointer is good only while the buffer is locked. The other
  // operations then work on the entry found here.
  list->position = static_cast<u32>(pos - lock.data());
  return r == -1 ? 1 : 0;
}

int32_t cshaddword(const char* word, cshhandle* list) {
  const u32 room = list->ntags + static_cast<u32>(std::strlen(word)) + 1;
  // One increment may not be enough: used 98 and room 6 in a buffer of 100 with grow 2 takes two
  // rounds. Growing comes before the lock because it replaces the buffer.
  while (list->used + room > list->size)
    if (!cshgrow(list)) return 0;
  // A position equal to `used` appends. Neighbours are not compared, so sorted order depends on
  // where the caller left the position.
  if (list->position > list->used) return 0;
  Locked lock(list);
  u8* at = lock.data() + list->position;
  std::memmove(at + room, at, list->used - list->position);
  // New tags start as 1, in keeping with cshsettags, which stores no 0. The position stays on the
  // new entry, so cshsettags can follow directly.
  std::memset(at, 1, list->ntags);
  std::memcpy(at + list->ntags, word, room - list->ntags);
  list->used += room;
  ++list->count;
  return 1;
}

}  // extern "C"
