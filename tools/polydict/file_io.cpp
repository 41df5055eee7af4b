/*
 * Moves files in and out whole: a source is read into one string and can be turned into UTF-8, and
 * finished bytes go out under a temporary name that is then renamed over the target. Reading and
 * writing report failure as false with a message that starts with the path; the conversion returns
 * false alone. Names of numbered parts come from one function, which the removal of old parts uses
 * too, so that both agree.
 */
#include "file_io.h"

#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace polydict {

bool ReadWholeFile(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot be read";
    return false;
  }
  std::stringstream whole;
  whole << in.rdbuf();
  *text = whole.str();
  return true;
}

std::string PartName(const std::string& path, std::size_t part) {
  if (part == 1) return path;
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot before the last slash belongs to a folder name: as part 2, lists.d/common becomes
  // lists.d/common-2, while common.clx becomes common-2.clx.
  const std::size_t at = dot == std::string::npos || (slash != std::string::npos && dot < slash) ? path.size() : dot;
  return path.substr(0, at) + "-" + std::to_string(part) + path.substr(at);
}

void RemovePartsFrom(const std::string& path, std::size_t part) {
  while (std::remove(PartName(path, part).c_str()) == 0) ++part;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  // The process number keeps two builds writing the same output from sharing a temporary file.
  const std::string temp = path + ".part" + std::to_string(getpid());
  FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) {
    *error = path + ": cannot be written";
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    *error = path + ": cannot be written";
    return false;
  }
  return true;
}

bool ConvertToUtf8(const std::string& bytes, const std::string& charset, std::string* out) {
  iconv_t cd = iconv_open("UTF-8", charset.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  out->assign(bytes.size() * 4 + 16, '\0');
  std::string in = bytes;
  char* src = in.data();
  std::size_t left = in.size();
  char* dst = out->data();
  std::size_t room = out->size();
  const std::size_t done = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) return false;
  // iconv lowers room by what it wrote, so this cuts off the padding.
  out->resize(out->size() - room);
  return true;
}

}  // namespace polydict
