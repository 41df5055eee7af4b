// The fuzz input as a file: the readers under test open paths, so each input is written to a file of its own
// in a folder of this process before it is opened.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz {

// The folder of this process's scratch files, made on first use.
inline const std::string& ScratchFolder() {
  static const std::string dir = [] {
    std::string d = "/tmp/lingu-fuzz-" + std::to_string(getpid());
    mkdir(d.c_str(), 0700);
    return d;
  }();
  return dir;
}

// Writes `size` bytes to the scratch file `name` and returns its path.
inline std::string ScratchFile(const char* name, const uint8_t* data, size_t size) {
  const std::string path = ScratchFolder() + "/" + name;
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}

// A built dictionary file: `relative` below the build's share folder.
inline std::string Shared(const char* relative) {
  return std::string(LINGU_SHARE_DIR) + "/" + relative;
}

}  // namespace fuzz
