// A small lexicon of real morphemes for the grammar tests, coded as the dictionary codes them (feature bytes 8
// to 11 and 12), and a runner that puts one cut of a word through the candidate check.
//
// A cut is written as one jaso literal with '+' between the morphemes: "먹+었+습니다"_jaso. The first piece is
// the stem (a content record), the others are bound records. Lone jamo follow the literal's rules: a
// compatibility consonant is a final ("ㅆ" is the lone final ㅆ), a compatibility vowel is a vowel, and a lone
// initial is written with its conjoining letter ("몰\u1105" is 몰ㄹ_).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "analysis/check.h"
#include "analysis/context.h"
#include "analysis/grammar/grammar.h"
#include "analysis/result.h"
#include "base/support/literals.h"
#include "dic/features.h"
#include "dic/morph_record.h"

namespace grammar_test {

// One morpheme: its text and feature bytes 8, 9, 10, 11 (and 12 where it matters).
struct Coding {
  const HGByte* text;
  int b8, b9, b10, b11;
  int b12 = 0;
};

// A cut in both forms: the jaso bytes for the grammar, the source text for messages.
struct Cut {
  const HGByte* jaso;
  const char* text;
};

// Records linked as a dictionary links them: the homographs of a text are neighbours, in the order added.
class RecordSet {
 public:
  RecordSet() = default;
  RecordSet(const RecordSet&) = delete;
  RecordSet& operator=(const RecordSet&) = delete;
  ~RecordSet() {
    for (HGMorphRec* r : records_) HGMrecFree(&r);
  }

  HGMorphRec* Add(const Coding& c) {
    HGMorphRec* r = HGMrecCreate();
    HGMrecSetString(r, c.text);
    HGMrecSetFeatureByte(r, 8, c.b8);
    HGMrecSetFeatureByte(r, 9, c.b9);
    HGMrecSetFeatureByte(r, 10, c.b10);
    HGMrecSetFeatureByte(r, 11, c.b11);
    HGMrecSetFeatureByte(r, 12, c.b12);
    const std::string key(reinterpret_cast<const char*>(c.text));
    auto it = last_.find(key);
    if (it != last_.end()) {
      // A new homograph goes behind the run: link it after the run's last record.
      HGMorphRec* prev = it->second;
      r->next = prev->next;
      if (prev->next) prev->next->prev = r;
      prev->next = r;
      r->prev = prev;
    } else {
      first_[key] = r;
    }
    last_[key] = r;
    records_.push_back(r);
    return r;
  }

  // The first homograph of a text, or null.
  HGMorphRec* Find(const std::string& key) const {
    auto it = first_.find(key);
    return it == first_.end() ? nullptr : it->second;
  }

 private:
  std::vector<HGMorphRec*> records_;
  std::map<std::string, HGMorphRec*> first_;
  std::map<std::string, HGMorphRec*> last_;
};

// What the grammar made of one cut.
struct Outcome {
  int results = 0;           // accepted analyses
  uint32_t stemFlags = 0;    // path flags of the first result's stem list
  uint32_t suffixFlags = 0;  // and of its suffix list
  bool missing = false;      // a piece of the cut is not in the lexicon
};

class Lexicon {
 public:
  Lexicon();
  ~Lexicon() { HGMaFree(&ctx_); }

  HGMaContext* ctx() { return ctx_; }
  void SetOption(HGMaOption option, uint32_t value) { HGMaOptSet(&ctx_->options, option, value); }

  HGMorphRec* AddFree(const Coding& c) { return free_.Add(c); }
  HGMorphRec* AddBound(const Coding& c) { return bound_.Add(c); }
  HGMorphRec* FindFree(const HGByte* text) const { return free_.Find(reinterpret_cast<const char*>(text)); }
  HGMorphRec* FindBound(const HGByte* text) const { return bound_.Find(reinterpret_cast<const char*>(text)); }

  // Runs the candidate check over the cut; `guessed` marks the stem as a made-up noun.
  Outcome Run(const HGByte* cut, bool guessed = false);
  Outcome Run(Cut cut, bool guessed = false) { return Run(cut.jaso, guessed); }
  // The same with `head` in place of the candidate check (the stem's first reading only).
  Outcome RunHead(HGXHead* head, Cut cut);
  int Accepted(Cut cut) { return Run(cut.jaso).results; }

 private:
  HGMaContext* ctx_ = nullptr;
  RecordSet free_;
  RecordSet bound_;
};

// The fixture's morphemes: content records (the main dictionary) and bound records.
std::vector<Coding> FreeCodings();
std::vector<Coding> BoundCodings();

// A cut and whether the grammar must accept it (at least once).
struct WordCase {
  Cut cut;
  bool accepted;
};

// Checks every case; a failure names the cut.
void ExpectCases(Lexicon& lex, const std::vector<WordCase>& cases);

}  // namespace grammar_test

// "먹+었+습니다"_cut
template <hg_literals::FixedString S>
grammar_test::Cut operator""_cut() {
  return {hg_literals::JasoHolder<S>::value, S.chars};
}
