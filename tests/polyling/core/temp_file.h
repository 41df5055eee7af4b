// Files that a test writes and removes again.
#pragma once

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pltest {

class TempFile {
 public:
  explicit TempFile(const std::vector<std::uint8_t>& bytes = {}) {
    char name[] = "/tmp/polyling-test-XXXXXX";
    // mkstemp replaces the X's in place, so name must be a writable array and is copied to path_
    // afterwards.
    const int fd = mkstemp(name);
    path_ = name;
    if (fd >= 0) {
      // After an incomplete write the path is emptied, so a test cannot load half a file.
      if (!bytes.empty() && write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) path_.clear();
      close(fd);
    }
  }
  ~TempFile() { std::remove(path_.c_str()); }
  // Two owners would both remove the same file.
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;
  const char* path() const { return path_.c_str(); }

 private:
  std::string path_;
};

}  // namespace pltest
