#include "base/io/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "base/io/files.h"
#include "base/support/memory.h"
#include "base/support/strings.h"
#include "base/text/char_class.h"

namespace {

constexpr int kSectionBuffer = kProfileWindow + 10;
constexpr int kKeyLineLimit = 1021;

// Reads exactly n bytes at offset; false on a seek or read error or a short file.
bool ReadExactly(int fd, long offset, HGByte* buf, long n) {
  if (HGFileSeek(fd, offset, SEEK_SET) != offset) return false;
  for (long done = 0; done < n;) {
    const long got = HGFileRead(fd, buf + done, n - done);
    if (got <= 0) return false;
    done += got;
  }
  return true;
}

// Reads the window at `start` into buf (kProfileWindow + 1 bytes), zero-terminated; when more of the file
// follows, the window is cut after its last line end. Returns the window's length, -1 on error.
long ReadWindow(int fd, long start, long size, HGByte* buf) {
  const long rest = size - start;
  const long n = rest < kProfileWindow ? rest : kProfileWindow;
  if (n <= 0) {
    buf[0] = 0;
    return 0;
  }
  if (!ReadExactly(fd, start, buf, n)) return -1;
  buf[n] = 0;
  if (rest <= kProfileWindow) return n;
  long cut = HGStrCompleteLinesLength(buf);
  // A window without a line end (or with a zero byte up front) is taken whole, so that the scan moves on.
  if (cut < 1) cut = n;
  buf[cut] = 0;
  return cut;
}

bool Blank(HGByte b) {
  return b == ' ' || b == '\t';
}
bool LineEnd(HGByte b) {
  return b == '\r' || b == '\n';
}

// Header position of a found section.
struct SectionPlace {
  long body = -1;   // file offset of the byte after "]"
  long length = 0;  // length of the body
};

// Finds the section; false when it is absent, and also (with *failed set, when given) when the file could not be
// read, so that a writer does not take a profile it could not read for one without the section.
bool FindSectionIn(const HGByte* section, int fd, SectionPlace* place, bool* failed = nullptr) {
  bool ignored = false;
  if (!failed) failed = &ignored;
  *failed = false;
  const long size = HGFileSize(fd);
  const int wanted = HGStrLen(section);
  if (size < 0) *failed = true;
  if (wanted == 0 || size <= 0) return false;
  HGMemBuffer<HGByte> window(kProfileWindow + 1);
  if (!window) {
    *failed = true;
    return false;
  }
  for (long start = 0; start < size;) {
    const long n = ReadWindow(fd, start, size, window.data());
    *failed = n < 0;
    if (n <= 0) return false;
    const HGByte* text = window.data();
    for (long at = 0; at < n;) {
      int offset = -1, length = 0;
      if (!HGProfileParseHeader(text + at, &offset, &length) || offset < 0) break;
      const HGByte* name = text + at + offset + 1;
      if (length - 2 == wanted && HGMemCompare(name, section, static_cast<std::size_t>(wanted)) == 0) {
        place->body = start + at + offset + length;
        const long bodyWindow = ReadWindow(fd, place->body, size, window.data());
        *failed = bodyWindow < 0;
        if (bodyWindow < 0) return false;
        int next = -1, nextLength = 0;
        HGProfileParseHeader(window.data(), &next, &nextLength);
        place->length = next >= 0 ? next : bodyWindow;
        return true;
      }
      at += offset + length;
    }
    start += n;
  }
  return false;
}

// Writes all of buf; false on a short write.
bool WriteAll(int fd, const void* buf, long n) {
  return n == 0 || HGFileWrite(fd, buf, n) == n;
}

}  // namespace

int HGProfileParseHeader(const HGByte* text, int* offset, int* length) {
  if (offset) *offset = -1;
  if (length) *length = 0;
  if (!text || !offset || !length || !*text) return 0;
  for (int i = 0; text[i];) {
    if (text[i] != '[' || (i > 0 && !LineEnd(text[i - 1]))) {
      ++i;
      continue;
    }
    const HGByte* close = HGStrChr(text + i + 1, ']');
    if (!close) return 1;
    const int end = static_cast<int>(close - text);
    int j = end + 1;
    while (Blank(text[j])) ++j;
    if (LineEnd(text[j])) {
      *offset = i;
      *length = end - i + 1;
      return 1;
    }
    i = end + 1;
  }
  return 1;
}

int HGProfileFindSection(const HGByte* section, long* offset, long* length, int fd) {
  if (offset) *offset = -1;
  if (length) *length = 0;
  if (!section || !offset || !length || fd < 0) return 0;
  SectionPlace place;
  if (!FindSectionIn(section, fd, &place)) return 0;
  *offset = place.body;
  *length = place.length;
  return 1;
}

namespace {

// The body of a section into out, as HGProfileReadSection; *failed tells a profile that exists but could not be
// read from one without the section.
int ReadBody(const HGByte* section, HGByte* out, int size, const HGByte* path, bool* failed) {
  *failed = false;
  if (out && size >= 1) out[0] = 0;
  if (!section || !*section || !out || size < 1 || !path) return 0;
  const int fd = HGFileOpen(path, O_RDONLY);
  if (fd < 0) {
    *failed = HGFileExists(path) != 0;
    return 0;
  }
  int copied = 0;
  const long fileSize = HGFileSize(fd);
  SectionPlace place;
  if (fileSize < 0) {
    *failed = true;
  } else if (FindSectionIn(section, fd, &place, failed) && place.body >= 0 && place.length > 0 &&
             place.body + place.length <= fileSize) {
    const long n = place.length < size - 1 ? place.length : size - 1;
    if (ReadExactly(fd, place.body, out, n)) {
      out[n] = 0;
      copied = static_cast<int>(n);
    } else {
      out[0] = 0;
      *failed = true;
    }
  }
  HGFileClose(fd);
  return copied;
}

}  // namespace

int HGProfileReadSection(const HGByte* section, HGByte* out, int size, const HGByte* path) {
  bool failed = false;
  return ReadBody(section, out, size, path, &failed);
}

int HGProfileFindKeyLine(const HGByte* body, const HGByte* key, int* offset, int* length) {
  if (offset) *offset = -1;
  if (length) *length = 0;
  if (!body || !key || !*key || !offset || !length) return 0;
  const int keyLength = HGStrLen(key);
  for (const HGByte* line = body; *line;) {
    int endOffset = -1, kind = 0;
    const HGByte* end = HGStrLineEnd(line, 1, &endOffset, &kind);
    const int lineLength = end ? endOffset : HGStrLen(line);
    if (lineLength < kKeyLineLimit && lineLength > keyLength && HGStrCmpN(line, key, keyLength) == 0 &&
        line[keyLength] == '=') {
      *offset = static_cast<int>(line - body);
      *length = lineLength;
      return 1;
    }
    if (!end) break;
    line = end + (kind == HCCT_CRLF ? 2 : 1);
  }
  return 0;
}

int HGProfileFindKey(const HGByte* body, const HGByte* key, HGByte* out, int size) {
  if (out && size >= 1) out[0] = 0;
  if (!body || !key || !out || size < 1 || size > kProfileValueMax) return 0;
  int offset = -1, length = 0;
  if (!HGProfileFindKeyLine(body, key, &offset, &length)) return 0;
  const int valueStart = offset + HGStrLen(key) + 1;
  int n = offset + length - valueStart;
  if (n > size - 1) n = size - 1;
  HGMemCopy(out, body + valueStart, static_cast<std::size_t>(n));
  out[n] = 0;
  return n;
}

int HGProfileGetKey(const HGByte* section, const HGByte* key, const HGByte* /*def*/, HGByte* out, int size,
                    const HGByte* path) {
  if (out && size >= 1) out[0] = 0;
  if (!section || !*section || !key || !*key || !out || size < 1 || size > kProfileValueMax || !path) return 0;
  HGMemBuffer<HGByte> body(kSectionBuffer);
  if (!body || HGProfileReadSection(section, body.data(), kSectionBuffer, path) <= 0) return 0;
  return HGProfileFindKey(body.data(), key, out, size);
}

HGByte* HGProfileSetKeyLine(const HGByte* body, const HGByte* key, const HGByte* value) {
  if (!body || !key || !*key || !value) return nullptr;
  const int bodyLength = HGStrLen(body), keyLength = HGStrLen(key), valueLength = HGStrLen(value);
  int offset = -1, length = 0;
  const bool found = HGProfileFindKeyLine(body, key, &offset, &length) != 0;
  int before = bodyLength, after = bodyLength;
  bool separate = false;
  if (found) {
    before = offset;
    after = offset + length;
  } else {
    // A body whose last line has no line end gets one, or the new key would join that line.
    separate = bodyLength > 0 && !LineEnd(body[bodyLength - 1]);
  }
  const int n = before + (separate ? 1 : 0) + keyLength + 1 + valueLength + 1 + (bodyLength - after);
  HGByte* out = HGMemAllocArray<HGByte>(static_cast<std::size_t>(n) + 1);
  if (!out) return nullptr;
  HGByte* o = out;
  HGMemCopy(o, body, static_cast<std::size_t>(before));
  o += before;
  if (separate) *o++ = '\n';
  HGMemCopy(o, key, static_cast<std::size_t>(keyLength));
  o += keyLength;
  *o++ = '=';
  HGMemCopy(o, value, static_cast<std::size_t>(valueLength));
  o += valueLength;
  *o++ = '\n';
  HGMemCopy(o, body + after, static_cast<std::size_t>(bodyLength - after));
  return out;
}

int HGProfileWriteSection(const HGByte* section, const HGByte* body, const HGByte* path) {
  if (!section || !*section || !body || !path) return 0;
  HGByte* tmpPath = HGStrJoinNew(path, HGAsBytes(".tmp"));
  HGByte* newPath = HGStrJoinNew(path, HGAsBytes(".new"));
  if (!tmpPath || !newPath) {
    HGMemFree(tmpPath);
    HGMemFree(newPath);
    return 0;
  }
  int ok = 0;
  const int in = HGFileOpen(path, O_RDONLY);
  // A profile that exists but cannot be read is never rewritten: its keys would be lost.
  const int tmp = in >= 0 || !HGFileExists(path) ? HGFileCreate(tmpPath, 0766) : -1;
  if (tmp >= 0) {
    ok = 1;
    SectionPlace place;
    bool failed = false;
    const bool exists = in >= 0 && FindSectionIn(section, in, &place, &failed);
    const long inSize = in >= 0 ? HGFileSize(in) : 0;
    const long nameLength = HGStrLen(section);
    if (failed || inSize < 0) {
      ok = 0;
    } else if (exists) {
      const long header = place.body - (nameLength + 2);
      ok = HGFileCopyRange(in, 0, header, tmp);
    } else if (inSize > 0) {
      ok = HGFileCopyRange(in, 0, -1, tmp);
    }
    ok = ok && WriteAll(tmp, "\n[", 2) && WriteAll(tmp, section, nameLength) && WriteAll(tmp, "]\n", 2) &&
         WriteAll(tmp, body, HGStrLen(body));
    // The rest of the profile behind the old body, when there is any.
    const long rest = place.body + place.length;
    if (ok && exists && rest < inSize) ok = HGFileCopyRange(in, rest, -1, tmp);
    HGFileClose(tmp);
  }
  if (in >= 0) HGFileClose(in);
  if (ok) {
    // The new profile is copied next to the old one and then takes its name in one step, so that a failed copy
    // leaves the old profile as it was. The temporary file stays.
    ok = 0;
    const int from = HGFileOpen(tmpPath, O_RDONLY);
    const int to = from >= 0 ? HGFileCreate(newPath, 0766) : -1;
    if (to >= 0) ok = HGFileCopyRange(from, 0, -1, to);
    // The profile keeps its own permissions across the rewrite.
    struct stat old {};
    if (ok && ::stat(HGAsChars(path), &old) == 0 && ::fchmod(to, old.st_mode & 07777) != 0) ok = 0;
    if (to >= 0 && HGFileClose(to) != 0) ok = 0;
    if (from >= 0) HGFileClose(from);
    if (ok) ok = std::rename(HGAsChars(newPath), HGAsChars(path)) == 0 ? 1 : 0;
    if (!ok) std::remove(HGAsChars(newPath));
  }
  HGMemFree(tmpPath);
  HGMemFree(newPath);
  return ok;
}

int HGProfileWriteKey(const HGByte* section, const HGByte* key, const HGByte* value, const HGByte* path) {
  if (!section || !*section || !key || !*key || !value || !path) return 0;
  HGMemBuffer<HGByte> body(kSectionBuffer);
  if (!body) return 0;
  bool failed = false;
  ReadBody(section, body.data(), kSectionBuffer, path, &failed);
  if (failed) return 0;  // the section could not be read: writing would drop its other keys
  HGByte* newBody = HGProfileSetKeyLine(body.data(), key, value);
  if (!newBody) return 0;
  const int ok = HGProfileWriteSection(section, newBody, path);
  HGMemFree(newBody);
  return ok;
}
