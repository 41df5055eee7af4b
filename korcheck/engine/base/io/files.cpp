/*
 * Wraps the system's descriptor calls and builds range copying, path building and numbered backups
 * on top of them. The read, write and seek wrappers pass results through as they come, while
 * operations such as the range copy compare them with what was asked for. No state is kept between
 * calls. What callers share is the descriptor's own offset, which the size functions put back and
 * the range reader and copier leave moved.
 */
#include "base/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "base/support/memory.h"
#include "base/support/strings.h"

namespace {

constexpr long kCopyBuffer = 31744;
// The umask still takes bits away: under 022 a new file gets 0744.
constexpr mode_t kCreateMode = 0766;

// Start of the extension of the last path component (the byte after its "."), or -1 when the component has
// no extension of at most three bytes.
int ShortExtensionStart(const HGByte* path) {
  const int dot = HGStrFindLastIndex(path, HGAsBytes("."));
  const int slash = HGStrFindLastIndex(path, HGAsBytes("/"));
  // A dot before the last slash belongs to a directory: "v1.2/readme" has its dot at 2 and its
  // slash at 4, so it has no extension.
  if (dot < 0 || dot < slash) return -1;
  // The length counted here includes the dot: "a.txt" gives 5 - 1 = 4 and returns 2, while
  // "a.html" gives 5 and returns -1.
  return HGStrLen(path) - dot < 5 ? dot + 1 : -1;
}

// path with its short extension replaced by `ext`, or with "." and `ext` appended.
HGByte* WithExtension(const HGByte* path, const HGByte* ext) {
  const int start = ShortExtensionStart(path);
  const int keep = start >= 0 ? start : HGStrLen(path);
  // "a.txt" with "bak" keeps 2 bytes and needs 5; "a.html" keeps all 6 and needs 10, one of them
  // for the added dot.
  const int n = keep + (start >= 0 ? 0 : 1) + HGStrLen(ext);
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n) + 1);
  if (!out) return nullptr;
  HGMemCopy(out, path, static_cast<std::size_t>(keep));
  if (start < 0) out[keep] = '.';
  // HGStrCat looks for the end of the string in out, and none is written here, so this relies on
  // HGMemAllocArray handing out zeroed memory.
  HGStrCat(out, ext);
  return out;
}

// The number takes the place of a short extension: "a.txt" with 2 becomes "a.002", while "a.html"
// becomes "a.html.002".
HGByte* BackupName(const HGByte* path, int j) {
  char number[16];
  std::snprintf(number, sizeof number, "%03d", j);
  return WithExtension(path, HGAsBytes(number));
}

// Success returns 1, the count of the end byte alone, not n + 1. With n 0 just the end byte is
// written.
long WriteWithEnd(int fd, const HGByte* buf, long n, char end) {
  if (fd < 0 || !buf || n < 0) return -1;
  if (HGFileWrite(fd, buf, n) != n) return -1;
  return HGFileWrite(fd, &end, 1);
}

}  // namespace

int HGFileOpen(const HGByte* path, int flags) {
  return path ? ::open(HGAsChars(path), flags, 0666) : -1;
}

// The first open creates or empties the file, and the second yields the descriptor handed out, at
// offset 0 and without O_TRUNC.
int HGFileCreate(const HGByte* path, int /*mode*/) {
  if (!path) return -1;
  // The process's umask applies to a new file, and an existing file keeps its permissions: forcing the
  // mode would let every local user write the profile or a saved document.
  const int fd = ::open(HGAsChars(path), O_WRONLY | O_CREAT | O_TRUNC, kCreateMode);
  if (fd < 0) return -1;
  ::close(fd);
  return ::open(HGAsChars(path), O_WRONLY);
}

int HGFileClose(int fd) {
  return ::close(fd);
}

long HGFileRead(int fd, void* buf, long n) {
  return static_cast<long>(::read(fd, buf, static_cast<std::size_t>(n)));
}

long HGFileWrite(int fd, const void* buf, long n) {
  return static_cast<long>(::write(fd, buf, static_cast<std::size_t>(n)));
}

long HGFileSeek(int fd, long offset, int whence) {
  return static_cast<long>(::lseek(fd, offset, whence));
}

// The test is a real open, so a directory that can be read counts as existing too.
int HGFileExists(const HGByte* path) {
  if (!path) return 0;
  const int fd = ::open(HGAsChars(path), O_RDONLY);
  if (fd < 0) return 0;
  ::close(fd);
  return 1;
}

// Measures by seeking to the end and back, so it needs a seekable descriptor: a pipe gives -1.
// Anyone sharing the offset must not use it meanwhile.
long HGFileSize(int fd) {
  const off_t current = ::lseek(fd, 0, SEEK_CUR);
  if (current < 0) return -1;
  const off_t end = ::lseek(fd, 0, SEEK_END);
  ::lseek(fd, current, SEEK_SET);
  return static_cast<long>(end);
}

HGByte* HGFileReadAt(int fd, long offset, long n, long* count) {
  if (count) *count = 0;
  if (fd == -1 || offset < 0 || n < 1 || !count) return nullptr;
  if (HGFileSeek(fd, offset, SEEK_SET) != offset) return nullptr;
  HGByte* buf = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n) + 1);
  if (!buf) return nullptr;
  // A short read is no failure. At the end of the file the caller gets a block with *count 0,
  // which it must still free.
  const long got = HGFileRead(fd, buf, n);
  if (got < 0) {
    HGMemFree(buf);
    return nullptr;
  }
  *count = got;
  return buf;
}

int HGFileCopyRange(int source, long offset, long length, int target) {
  if (source == -1 || target == -1) return 0;
  const long size = HGFileSize(source);
  if (size < 0) return 0;
  long start = offset;
  if (offset >= 0) {
    // An offset equal to the size is accepted just for length 0; a copy "to the end" from there
    // returns 0, so callers check first that bytes remain.
    if (offset > size || (offset == size && length != 0)) return 0;
    if (HGFileSeek(source, offset, SEEK_SET) != offset) return 0;
  } else {
    // HGFileSize has put the offset back, so this is still the caller's position.
    start = HGFileSeek(source, 0, SEEK_CUR);
    if (start < 0) return 0;
  }
  long count = size - start;
  // For a size of 100, offset 90 and length 50, count is cut from 50 to the 10 bytes left.
  if (length >= 0 && length < count) count = length;
  if (count < 1) return 1;
  HGByte* buf = HGMemAllocArray<HGByte>(kCopyBuffer);
  if (!buf) return 0;
  int ok = 1;
  while (count > 0) {
    const long got = HGFileRead(source, buf, count < kCopyBuffer ? count : kCopyBuffer);
    if (got < 0) {
      ok = 0;
      break;
    }
    if (got == 0) break;
    if (HGFileWrite(target, buf, got) != got) {
      ok = 0;
      break;
    }
    count -= got;
  }
  HGMemFree(buf);
  return ok;
}

long HGFileWriteLine(int fd, const HGByte* buf, long n) {
  return WriteWithEnd(fd, buf, n, '\n');
}
long HGFileWriteWord(int fd, const HGByte* buf, long n) {
  return WriteWithEnd(fd, buf, n, ' ');
}
long HGFileWriteField(int fd, const HGByte* buf, long n) {
  return WriteWithEnd(fd, buf, n, '\t');
}

// The stdio counterpart of HGFileSize; it works through ftell and fseek so that the stream's
// buffering stays consistent.
long HGStreamSize(std::FILE* stream) {
  if (!stream) return -1;
  const long current = std::ftell(stream);
  if (current < 0 || std::fseek(stream, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(stream);
  std::fseek(stream, current, SEEK_SET);
  return size;
}

int HGFileMove(const HGByte* source, const HGByte* target) {
  // rename would silently replace an existing target, so the test has to come before it.
  if (!source || !target || HGFileExists(target)) return 0;
  return std::rename(HGAsChars(source), HGAsChars(target)) == 0 ? 1 : 0;
}

int HGGetCurrentDir(int /*unused*/, HGByte* buf, int size) {
  if (!buf || size < 1) return 0;
  return ::getcwd(HGAsChars(buf), static_cast<std::size_t>(size)) ? 1 : 0;
}

HGByte* HGFileNameWithExt(const HGByte* path, const HGByte* ext) {
  if (!path || !ext || !*path || !*ext) return nullptr;
  return WithExtension(path, ext);
}

int HGFileNameWithExtTo(const HGByte* path, const HGByte* ext, HGByte** result) {
  if (!result) return 0;
  HGByte* name = HGFileNameWithExt(path, ext);
  if (!name) return 0;
  // The old string is freed after the new name is built, so path may be *result itself, and a
  // failure leaves *result untouched.
  HGMemFree(*result);
  *result = name;
  return 1;
}

HGByte* HGFileBaseName(const HGByte* path) {
  if (!path) return nullptr;
  // A backslash wins even when a slash follows it: "a\b/c" gives "b/c".
  const HGByte* part = HGStrRChr(path, '\\');
  if (!part) part = HGStrRChr(path, '/');
  return HGStrDup(part ? part + 1 : path);
}

// Unlike ShortExtensionStart this sets no length limit: "a.html" gives "html".
HGByte* HGFileExtension(const HGByte* path) {
  if (!path) return nullptr;
  const int dot = HGStrFindLastIndex(path, HGAsBytes("."));
  const int slash = HGStrFindLastIndex(path, HGAsBytes("/"));
  if (dot < 0 || dot < slash) return nullptr;
  return HGStrDup(path + dot + 1);
}

int HGFileRotateBackups(const HGByte* path, int count) {
  if (!path || !*path || count < 1 || count > 20) return 0;
  int ok = 1;
  // The oldest backup is dropped, so that every move has a free target.
  if (HGByte* oldest = BackupName(path, count)) {
    if (HGFileExists(oldest) && std::remove(HGAsChars(oldest)) != 0) ok = 0;
    HGMemFree(oldest);
  }
  // Runs from the highest number down because HGFileMove refuses an existing target. With count 2,
  // "a.txt" goes 001 to 002, 000 to 001, then "a.txt" to "a.000". Gaps in the series are skipped,
  // and the first failed move ends the loop.
  for (int k = count; k >= 0 && ok; --k) {
    HGByte* from = k > 0 ? BackupName(path, k - 1) : HGStrDup(path);
    HGByte* to = BackupName(path, k);
    if (!from || !to)
      ok = 0;
    else if (HGFileExists(from))
      ok = HGFileMove(from, to);
    HGMemFree(from);
    HGMemFree(to);
  }
  return ok;
}
