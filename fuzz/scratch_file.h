// The fuzz input as a file: the readers under test open paths, so each input is written to a file of its own
// in a folder of this process before it is opened.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// What an open of the input gave: a refusal must come with its reason code, so a null handle with *err still 0
// stops the run as a finding.
template <typename Handle>
Handle* Opened(Handle* handle, const uint32_t* err) {
  if (handle == nullptr && *err == 0) {
    std::fprintf(stderr, "an open refused the input without a reason code\n");
    std::abort();
  }
  return handle;
}

// A built dictionary file: `relative` below the build's share folder.
inline std::string Shared(const char* relative) {
  return std::string(LINGU_SHARE_DIR) + "/" + relative;
}

}  // namespace fuzz
