// A fresh directory for a test's files, removed with everything in it at the end.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kctest {

class TempDirTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The name joins suite, test and process id, so two tests, or two runs at the same time, do
    // not share a directory.
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("kc_") + info->test_suite_name() + "_" + info->name() + "_" + std::to_string(::getpid()));
    // Leftovers under the same name go first; a missing directory is no error for remove_all.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  std::string Write(const std::string& name, const std::string& bytes) const {
    // The unnamed stream dies at the end of this statement, which closes the file before its path
    // is returned.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path dir_;
};

}  // namespace kctest
