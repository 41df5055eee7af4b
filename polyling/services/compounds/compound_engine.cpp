// The compound engine: a depth-first search over the places where parts may start.
#include "services/compounds/compound_engine.h"

#include <cstring>

#include "core/verify/word_forms.h"
#include "polyling.h"

namespace pl {

namespace {

// Room for the longest word and its terminating zero.
constexpr u32 kTable = kCompoundMaxWord + 1;
constexpr u32 kNounLikeBits = 0xE0;
constexpr u32 kGenericMinWord = 3;
constexpr u32 kGenericMinPart = 1;
constexpr u32 kMinWord = 6;
constexpr u32 kMinPart = 3;

// Stems that end in á or é are also tried with a or e (Central European set).
u8 WithoutAcute(u8 c) {
  return c == 0xE1 ? 'a' : c == 0xE9 ? 'e' : 0;
}

// What a position tries next when the search comes back to it.
enum Next : u8 {
  kFresh,       // listed prefixes first
  kLongest,     // a dictionary part reaching the end of the word
  kShorter,     // a dictionary part ending before the last one found
  kLinking,     // a linking element
  kDead,        // every alternative spent
  kPassedOver,  // lies inside a part: passed over going back
};

// Each position keeps its own state in next_, so coming back to it resumes with the alternative
// after the one that failed. dead_ survives the reset to kFresh in Advance: once a position has
// spent its alternatives, no other path into it tries them again. Whatever lies to the right of
// the position being visited is dead or passed over and carries no mark, so marks_ and flags_
// describe just the current path.
class Search {
 public:
  Search(const u8* word, u32 length, cpdrules* rules, u8* marks)
      : word_(word), length_(length), rules_(rules), marks_(marks) {
    std::memset(marks_, 0, length + 1);
    // Region ends a part early by writing a zero into this copy, which leaves the caller's word
    // untouched.
    std::memcpy(cut_, word, length);
    cut_[length] = 0;
    dead_[length] = true;
    next_[0] = kFresh;
  }

  u32 Run() {
    int p = 0;
    while (true) {
      if (static_cast<u32>(p) == length_) {
        // A refused split does not end the search: Back finds the nearest position to the left
        // that still has an alternative.
        if (cpdcheckparts(word_, static_cast<int>(length_), LastStart(), marks_, flags_, rules_)) return result_;
        p = Back(p);
      } else if (dead_[p] || next_[p] == kPassedOver) {
        p = Back(p);
      } else {
        const int advanced = Visit(p);
        if (finished_) return result_;
        p = advanced >= 0 ? advanced : Back(p);
      }
      if (p < 0) return 0;
    }
  }

 private:
  // The position to go on from after leaving `p` backwards, or -1.
  int Back(int p) {
    --p;
    while (p >= 0 && (dead_[p] || next_[p] == kPassedOver)) --p;
    return p;
  }

  int LastStart() const {
    for (int p = static_cast<int>(length_) - 1; p >= 0; --p)
      if (marks_[p] != kMarkNone) return p;
    return 0;
  }

  // Gives the found lengths their fresh state and goes on at the end of the longest.
  int Advance(int p, const u8* mask) {
    u32 longest = 0;
    for (u32 l = 1; l <= length_ - static_cast<u32>(p); ++l) {
      if (MaskHas(mask, l)) longest = l;
    }
    // With lengths 3 and 5 found at position 0, positions 3 and 5 become fresh and 1, 2 and 4
    // passed over. The search goes on at 5, and if that fails Back reaches 3 before it returns to
    // 0.
    for (u32 l = 1; l <= longest; ++l) next_[p + l] = MaskHas(mask, l) ? kFresh : kPassedOver;
    return p + static_cast<int>(longest);
  }

  bool Empty(const u8* mask) const {
    for (int i = 0; i < 8; ++i)
      if (mask[i]) return false;
    return true;
  }

  // Runs the alternatives of `p` from where it stands until one finds parts; returns the position to
  // go on at, or -1 after recording a dead end.
  int Visit(int p) {
    u8 mask[8];
    while (true) {
      std::memset(mask, 0, sizeof mask);
      switch (next_[p]) {
        case kFresh:
          next_[p] = kLongest;
          if (rules_->prefixes && rules_->prefixes(word_ + p, mask)) {
            marks_[p] = kMarkPrefix;
            flags_[p] = 0;
            // A prefix has no dictionary value, so one that reaches the end of the word yields 1.
            if (MaskHas(mask, length_ - static_cast<u32>(p))) result_ = 1;
            return Advance(p, mask);
          }
          break;
        case kLongest:
          marks_[p] = kMarkNone;
          // The start check bars only dictionary parts; a linking element may still begin here.
          if (rules_->startcheck && !rules_->startcheck(word_ + p)) {
            next_[p] = kLinking;
            break;
          }
          region_[p] = length_;
          next_[p] = kShorter;
          if (const int at = Region(p, mask); at != kNothing) return at;
          break;
        case kShorter:
          if (const int at = Region(p, mask); at != kNothing) return at;
          break;
        case kLinking: {
          next_[p] = kDead;
          const int k = p > 0 && rules_->linking ? rules_->linking(word_ + p) : 0;
          // A linking element must leave at least one letter, so it never ends a word.
          if (k > 0 && static_cast<u32>(p + k) < length_) {
            marks_[p] = kMarkLinking;
            flags_[p] = 0;
            MaskSet(mask, static_cast<u32>(k));
            return Advance(p, mask);
          }
          break;
        }
        default:
          marks_[p] = kMarkNone;
          flags_[p] = 0;
          dead_[p] = true;
          return -1;
      }
      if (finished_) return -1;
    }
  }

  static constexpr int kNothing = -2;

  // Asks the part finder about the region [p, region_[p]).
  int Region(int p, u8* mask) {
    const u32 end = region_[p];
    // The first test keeps the unsigned subtraction from wrapping around.
    if (end <= static_cast<u32>(p) || end - static_cast<u32>(p) < rules_->minpart) {
      next_[p] = kLinking;
      return kNothing;
    }
    const u8 saved = cut_[end];
    cut_[end] = 0;
    u32 found = 0;
    const u32 value = rules_->finder(cut_ + p, rules_->finderarg, static_cast<int>(rules_->minpart), &found, mask);
    cut_[end] = saved;
    // The next region stops one letter short of the longest part found, so it can only give
    // shorter ones: found = 8 at position 0 makes the next region [0, 7). A part of just the
    // minimum length leaves nothing shorter to ask for.
    if (found > rules_->minpart && found <= end - static_cast<u32>(p)) {
      region_[p] = static_cast<u32>(p) + found - 1;
      next_[p] = kShorter;
    } else {
      next_[p] = kLinking;
    }
    // Suffixes are tried once per search, at the first later position whose region is not a part
    // as a whole. p > 0 is needed because the hook reads the letter before the rest.
    if (value == 0 && p > 0 && rules_->suffixstrip && !stripped_) {
      stripped_ = true;
      if (StripSuffixes(p)) return -1;
    }
    if (value != 0) result_ = value;
    if (value != 0 || !Empty(mask)) {
      marks_[p] = kMarkPart;
      flags_[p] = static_cast<u8>(rules_->lastresult & kNounLikeBits);
      return Advance(p, mask);
    }
    return kNothing;
  }

  // A rest that is a stem followed by listed suffixes ends the search; true when it did.
  bool StripSuffixes(int p) {
    u8 rest[kTable];
    std::memcpy(rest, word_ + p, length_ - static_cast<u32>(p) + 1);
    while (true) {
      u32 stem = 0;
      u32 first = 0;
      if (!rules_->suffixstrip(rest, word_ + p - 1, &stem, &first)) return false;
      rest[stem] = 0;
      if (stem == 0) return Finish(1);
      u8& last = rest[stem - 1];
      const u8 letter = last;
      u32 found = 0;
      // A stem ending in á or é is looked up with the plain letter only. If that fails, the
      // accented letter is put back before the next suffix is looked for.
      if (const u8 plain = WithoutAcute(letter); plain != 0) {
        last = plain;
        const u32 value = rules_->finder(rest, rules_->finderarg, static_cast<int>(rules_->minpart), &found, nullptr);
        if (value != 0) return Finish(value);
        last = letter;
        continue;
      }
      const u32 value = rules_->finder(rest, rules_->finderarg, static_cast<int>(rules_->minpart), &found, nullptr);
      // A known stem ending in plain a or e ends the search with 0, so the word is refused.
      if (value != 0) return Finish(letter == 'a' || letter == 'e' ? 0 : value);
    }
  }

  bool Finish(u32 result) {
    result_ = result;
    finished_ = true;
    return true;
  }

  const u8* word_;
  u32 length_;
  cpdrules* rules_;
  u8* marks_;
  u8 cut_[kTable] = {};
  u8 flags_[kTable] = {};
  bool dead_[kTable + 1] = {};
  u8 next_[kTable + 1] = {};
  u32 region_[kTable] = {};
  u32 result_ = 0;
  bool stripped_ = false;
  bool finished_ = false;
};

// The first position at or after `from` where a part starts, else `length`.
int NextStart(const u8* marks, int from, int length) {
  while (from < length && marks[from] == kMarkNone) ++from;
  return from;
}

bool SamePart(const u8* word, int a, int b, int length) {
  return std::memcmp(word + a, word + b, length) == 0;
}

bool IsGerman(u32 language) {
  return language == PL_LANG_GERMAN || language == PL_LANG_GERMAN2;
}

}  // namespace

int cpdhasrules(i32 language) {
  return cpdsetrules(nullptr, language);
}

int cpdinit(cpdrules* rules, i32 language) {
  *rules = cpdrules{};
  // Set before cpdsetrules runs, because some languages replace it with a decomposition of their
  // own.
  rules->decompose = cpdfetch;
  if (language < 0) {
    rules->language = static_cast<u32>(-language);
    rules->minword = kGenericMinWord;
    rules->minpart = kGenericMinPart;
    return 1;
  }
  rules->language = static_cast<u32>(language);
  rules->minword = kMinWord;
  rules->minpart = kMinPart;
  return cpdsetrules(rules, language);
}

int cpdinitpart(cpdrules* rules, i32 language, void* arg, cpd_finder_fn finder) {
  if (!cpdinit(rules, language)) return 0;
  rules->finder = finder;
  rules->finderarg = arg;
  return 1;
}

int cpdinitword(cpdrules* rules, i32 language, void* handle, cpd_wordcheck_fn check) {
  if (!cpdinit(rules, language)) return 0;
  rules->wordcheck = check;
  rules->wordhandle = handle;
  rules->finder = cpdprefixes;
  // The record is its own finder argument, so it must stay at this address while in use; a copy
  // would still look words up through the original.
  rules->finderarg = rules;
  return 1;
}

u32 cpdprefixes(const u8* s, void* arg, int minpart, u32* found, u8* mask) {
  auto* rules = static_cast<cpdrules*>(arg);
  rules->lastresult = 0;
  if (found) *found = 0;
  const auto length = static_cast<int>(std::strlen(Chars(s)));
  if (length > static_cast<int>(kCompoundMaxWord) || !rules->wordcheck) return 0;
  u8 part[kTable];
  // Stops at the longest word found, so the mask gets at most one bit; Region gets the shorter
  // ones by asking again with a smaller region. If "haus" is the longest hit in "hausboot", found
  // is 4 and lastresult its value, but 0 is returned because the whole text is not a word.
  for (int l = length; l >= minpart && l > 0; --l) {
    std::memcpy(part, s, l);
    part[l] = 0;
    const u32 value = rules->wordcheck(part, rules->wordhandle);
    if (value == 0) continue;
    if (mask) MaskSet(mask, static_cast<u32>(l));
    if (found) *found = static_cast<u32>(l);
    rules->lastresult = value;
    return l == length ? value : 0;
  }
  return 0;
}

u32 cpdfetch(const u8* word, cpdrules* rules, u8* marks) {
  const auto length = static_cast<u32>(std::strlen(Chars(word)));
  if (length < rules->minword || length > kCompoundMaxWord || length == 0 || !rules->finder) return 0;
  Search search(word, length, rules, marks);
  return search.Run();
}

int cpdcheckparts(const u8* word, int length, int lastpart, const u8* marks, const u8* flags, cpdrules* rules) {
  if (rules->excludedlast && rules->excludedlast(word + lastpart)) return 0;
  int following = length;
  // Walks from the last part to the first; `following` is where the unit to the right of p starts,
  // or the length of the word.
  for (int p = length - 1; p >= 0; --p) {
    if (marks[p] == kMarkNone) continue;
    const int next = following == length ? 0 : NextStart(marks, following + 1, length) - following;
    if (rules->junction && rules->junction(word + following, word + p, next)) return 0;
    if (marks[p] == kMarkLinking) {
      if (!IsGerman(rules->language)) {
        // Outside German, two linking elements in a row are refused.
        int q = p - 1;
        while (q >= 1 && marks[q] == kMarkNone) --q;
        if (q >= 1 && marks[q] == kMarkLinking) return 0;
      }
    } else {
      const int size = following - p;
      for (int q = p - 1; q >= 0; --q) {
        if (marks[q] != kMarkPart) continue;
        // The same part may not occur twice, even with others between: "abcabc" split as 3 + 3 is
        // refused. The earlier one must be a dictionary part; the later one may also be a prefix.
        if (NextStart(marks, q + 1, length) - q == size && SamePart(word, p, q, size)) return 0;
      }
    }
    following = p;
  }
  if (rules->finalcheck) return rules->finalcheck(word, length, marks, flags) > 0;
  return 1;
}

int cpdword(const u8* word, cpdrules* rules, u32* result, u8* marks) {
  *result = 0;
  if (!word || std::strlen(Chars(word)) > kCompoundMaxWord) return 0;
  u8 form[2 * PL_LEXFORM_SIZE] = {};
  const u32 flags = doflags(word, form, static_cast<i32>(rules->language));
  if (flags == 0 || (flags & (PL_FORM_DOTTED | PL_FORM_SPECIAL))) return 0;
  if (std::strlen(Chars(form)) > kCompoundMaxWord) return 0;
  // The normalised form is what gets split, so the marks count its characters, not those of
  // `word`.
  const u32 value = rules->decompose(form, rules, marks);
  *result = value;
  if (value == 0) return 0;
  // A German result with bit 1 and any of the bits 5-7 set is accepted only when the word was
  // written capitalised.
  if (IsGerman(rules->language) && (value & 2) && (value & kNounLikeBits) && (flags & PL_FORM_CAPITALISED) == 0)
    return 0;
  return 1;
}

}  // namespace pl
