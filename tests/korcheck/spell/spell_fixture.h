// A checker over the files of a lexicon (lexicon_files.h), opened with HGSpOpen as the service opens it. Words go in as
// EUC-KR literals ("학꾜"_ks); proposals come back as jaso strings, compared with jaso literals.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/support/literals.h"
#include "base/support/types.h"
#include "lexicon_files.h"
#include "spell/context.h"

namespace spell_test {

class Checker {
 public:
  explicit Checker(const Lexicon& lexicon = CommonLexicon());
  ~Checker();
  Checker(const Checker&) = delete;
  Checker& operator=(const Checker&) = delete;

  HGSpContext* ctx() const { return ctx_; }
  const std::string& dir() const { return dir_; }

  // The service's two questions on an EUC-KR text: is it correct, and the proposals (jaso) of its error.
  bool IsValid(const HGByte* ks);
  std::vector<std::string> Spell(const HGByte* ks);
  // Checks with the options as they are; the document is kept until the next check.
  HGTocDoc* Check(const HGByte* ks, int32_t base = 0, int32_t reset = 1);
  std::vector<std::string> Proposals() const;
  std::vector<int32_t> Codes() const;

 private:
  void Release();

  std::string dir_;
  HGSpContext* ctx_ = nullptr;
  HGTocDoc* doc_ = nullptr;
};

}  // namespace spell_test
