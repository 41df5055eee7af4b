// What the word-list tests share: a folder of this process's own, a page cache, the English alphabet
// built from the repository's source, and files read back byte by byte.
#pragma once

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "alphabet_writer.h"
#include "polyling.h"

namespace lists {

using Bytes = std::vector<std::uint8_t>;

inline const std::string& Folder() {
  static const std::string folder = [] {
    const std::string f = testing::TempDir() + "/pllists-" + std::to_string(getpid());
    mkdir(f.c_str(), 0700);
    return f;
  }();
  return folder;
}

inline std::string PathOf(const std::string& name) {
  return Folder() + "/" + name;
}

inline std::string Write(const std::string& name, const Bytes& bytes) {
  const std::string path = PathOf(name);
  FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr);
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  return path;
}

inline Bytes Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The English alphabet of the repository (the tests run in their source folder).
inline phonhandle* EnglishAlphabet() {
  std::ifstream in(std::string(PL_DATA_DIR) + "/en/en.alphabet");
  std::stringstream text;
  text << in.rdbuf();
  Bytes bytes;
  std::string error;
  EXPECT_TRUE(polydict::BuildAlphabet(text.str(), "en.alphabet", &bytes, &error)) << error;
  std::uint32_t err = 0;
  return phonalloc(Write("en.ph", bytes).c_str(), 0, &err);
}

}  // namespace lists
