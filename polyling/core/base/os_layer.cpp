/*
 * Maps the library's memory and file calls onto the C runtime: calloc and free for both kinds of
 * block, stdio streams opened in binary mode for files. A movable block's handle is its plain
 * address, so locking just hands the pointer back.
 */
#include "core/base/os_layer.h"

#include <cstdlib>

namespace pl {

void* osalloc(u32 n) {
  // calloc may return null for a size of zero; asking for at least one byte makes null mean
  // failure.
  return std::calloc(n ? n : 1, 1);
}
void osfree(void* p) {
  std::free(p);
}

void* oshalloc(u32 n) {
  return osalloc(n);
}
void oshfree(void* h) {
  osfree(h);
}
void* oshlock(void* h) {
  return h;
}
void oshunlock(void*) {}
void oshpurgeable(void**) {}
void oshnopurge(void**) {}

Stream osopen(const char* path, u32 mode) {
  static const char* const kModes[] = {"rb", "r+b", "w+b"};
  if (mode > kOpenCreate || !path) return nullptr;
  return std::fopen(path, kModes[mode]);
}

int osclose(Stream s) {
  return s ? std::fclose(s) : 0;
}

u32 osread(void* buf, u32 n, Stream s) {
  return s ? static_cast<u32>(std::fread(buf, 1, n, s)) : 0;
}

u32 oswrite(const void* buf, u32 n, Stream s) {
  if (!s) return 0;
  const auto written = static_cast<u32>(std::fwrite(buf, 1, n, s));
  // Bytes count as written only once they have left the stdio buffer. The flush also lets a read
  // follow a write on the same update stream.
  return std::fflush(s) == 0 ? written : 0;
}

int osseek(i32 offset, Stream s) {
  return s && offset >= 0 && std::fseek(s, offset, SEEK_SET) == 0 ? 0 : -1;
}

i32 oslength(Stream s) {
  if (!s) return -1;
  const long here = std::ftell(s);
  if (here < 0 || std::fseek(s, 0, SEEK_END) != 0) return -1;
  const long end = std::ftell(s);
  if (std::fseek(s, here, SEEK_SET) != 0 || end < 0 || end > 0x7FFFFFFF) return -1;
  return static_cast<i32>(end);
}

Stream osstream(const void*) {
  return nullptr;
}

}  // namespace pl
