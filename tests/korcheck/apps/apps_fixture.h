// The analyser over the dictionaries compiled from the sources in data/ko, with optional extra source lines, in
// a fresh folder: what the applications see with the built dictionaries. With KAPPS_DICTIONARIES=built in the
// environment the shared engine opens a copy of the build's dictionaries instead (with the imported word lists),
// so that the same tests run on both.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/context.h"
#include "analysis/result.h"
#include "base/support/literals.h"
#include "base/support/types.h"

namespace apps_test {

struct Extra {
  std::string free;   // more lines of a main-dictionary source
  std::string bound;  // more lines of a bound-morpheme source
};

// The folder of a build's dictionaries and profile, ending in a slash.
struct Built {
  std::string dir;
};

class Engine {
 public:
  explicit Engine(const Extra& extra = {});
  // A copy of the built dictionaries and their profile.
  explicit Engine(const Built& built);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  HGMaContext* ctx() const { return ctx_; }
  const std::string& dir() const { return dir_; }
  // The analyses of an EUC-KR word; the caller frees the list.
  HGMaResultList* Analyze(const HGByte* ks) const;

 private:
  std::string dir_;
  HGMaContext* ctx_ = nullptr;
};

// The engine over data/ko alone, or over the build's dictionaries (see above), opened once for the whole program.
const Engine& Shared();

inline std::string S(const HGByte* s) {
  return s ? reinterpret_cast<const char*>(s) : std::string();
}
// Jaso text as UTF-8, for messages.
std::string Utf8(const std::string& jaso);

}  // namespace apps_test
