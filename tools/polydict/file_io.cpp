#include "file_io.h"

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

}  // namespace polydict
