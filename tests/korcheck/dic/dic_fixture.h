// Helpers of the dictionary tests: files in a private temporary directory, dictionaries through the real
// writer, and the console output of the engine.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/support/literals.h"
#include "base/support/strings.h"
#include "base/support/types.h"
#include "dic_writer.h"

namespace dictest {

using Bytes = kodic::Bytes;

inline Bytes B(const HGByte* s) {
  return Bytes(s);
}

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kdic-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(dir_); }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
    const std::string path = Path(name);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return path;
  }
  std::string WriteText(const std::string& name, const std::string& text) const {
    return Write(name, std::vector<unsigned char>(text.begin(), text.end()));
  }

 private:
  std::string dir_;
};

inline const HGByte* P(const std::string& path) {
  return HGAsBytes(path.c_str());
}

// An entry with the given jaso string and feature bytes 8, 9, 10, 11 (the rest zero).
inline kodic::MorphEntry Entry(const HGByte* jaso, int b8, int b9 = 0, int b10 = 0, int b11 = 0) {
  kodic::MorphEntry e;
  e.string = Bytes(jaso);
  e.Byte(8) = static_cast<unsigned char>(b8);
  e.Byte(9) = static_cast<unsigned char>(b9);
  e.Byte(10) = static_cast<unsigned char>(b10);
  e.Byte(11) = static_cast<unsigned char>(b11);
  return e;
}

inline std::vector<unsigned char> MorphFile(const std::vector<kodic::MorphEntry>& entries, kodic::RecordFormat format) {
  std::vector<unsigned char> bytes;
  std::string error;
  EXPECT_TRUE(kodic::BuildMorphDictionary(entries, format, {}, &bytes, &error)) << error;
  return bytes;
}

// Runs `body` and returns what the engine printed on standard output meanwhile.
template <class F>
std::string Console(F body) {
  std::fflush(stdout);
  testing::internal::CaptureStdout();
  body();
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

inline std::string Ks(const HGByte* s) {
  return std::string(HGAsChars(s));
}

inline void PutU32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<unsigned char>(v >> (24 - 8 * k));
}

// Open descriptors of this process, to see that a failed open leaves none behind.
inline int OpenDescriptors() {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

}  // namespace dictest
