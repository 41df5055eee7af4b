// The rules of English inflection and uninflection.
#include "services/thesaurus/english_inflection.h"

#include <cstring>

#include "core/lexicon/unflection_table.h"
#include "services/thesaurus/thesaurus.h"

namespace pl {
namespace {

// Stands between two forms that are both in use, such as "indexes" and "indices"; a '/' stands
// between a past and a participle.
constexpr u8 kAlternative = 16;

// The uninflection takes the first row whose ending ends the word.
const engrow kRows[] = {
    {"ness", 2, 0x003, 19},  {"ment", 4, 0xC00, 15}, {"able", 5, 0xC00, 9}, {"ible", 5, 0xC00, 9},
    {"ments", 4, 0xC00, 15}, {"s", 0, 0xC20, 7},     {"s", 0, 0x020, 7},    {"s", 0, 0x080, 27},
    {"s", 0, 0xC00, 21},     {"a", 7, 0x020, 7},     {"men", 6, 0x020, 7},  {"i", 8, 0x020, 7},
    {"x", 9, 0x020, 7},      {"ly", 1, 0x003, 17},   {"ing", 3, 0xC00, 23}, {"ed", 3, 0x400, 1},
    {"ed", 3, 0x800, 25},    {"ed", 3, 0x400, 3},    {"ed", 3, 0x400, 5},   {"er", 3, 0x001, 11},
    {"est", 3, 0x001, 13},   {"are", 10, 0x400, 29}, {"am", 10, 0x400, 31},
};

// The length test comes first because s.size() - n would wrap around for a word shorter than the
// ending. A word equal to the ending passes too: "men" matches and leaves an empty stem.
bool EndsWith(const std::string& s, const char* end) {
  const std::size_t n = std::strlen(end);
  return s.size() >= n && s.compare(s.size() - n, n, end) == 0;
}

bool Vowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Answers two questions from the handle: whether the lexicon knows a word, and what the irregular
// table lists for it. It only borrows the handle, which must outlive it.
class Rules {
 public:
  explicit Rules(theshandle* h) : h_(h) {}

  // An empty candidate, or one of 64 bytes or more, counts as unknown. Inflect relies on this when
  // it puts "" into a list in place of a spelling that does not apply.
  bool Known(const std::string& w) const {
    return !w.empty() && w.size() < 64 && thesknown(Bytes(w.c_str()), 1, h_->lex) == 1;
  }
  // The listed forms of `word` under `code`, '/' and byte 16 both separating alternatives.
  std::vector<std::string> Listed(const std::string& word, i32 code) const {
    u8 out[4 * 64];
    std::vector<std::string> forms;
    // A code equal to a label leads from a base to its forms, and the label plus one leads from a
    // form back to its base: 7 gives the plurals of a noun, 8 the noun of a plural. A result other
    // than the code asked for leaves the list empty.
    if (unfexc(Bytes(word.c_str()), out, code, &h_->unflections) != code) return forms;
    std::string one;
    for (const u8* p = out;; ++p) {
      // The terminator takes the same branch as a separator, so the last form is stored before the
      // loop ends. Empty parts are dropped.
      if (*p == 0 || *p == kAlternative || *p == '/') {
        if (!one.empty()) forms.push_back(one);
        one.clear();
        if (*p == 0) break;
      } else {
        one += static_cast<char>(*p);
      }
    }
    return forms;
  }
  bool IsListed(const std::string& word) const { return unflisted(Bytes(word.c_str()), &h_->unflections) == 1; }

 private:
  theshandle* h_;
};

// Candidates: "all" keeps every known one, "first" only the first known.
struct Candidates {
  const Rules& rules;
  std::vector<std::string>* out;
  void All(std::initializer_list<std::string> list) {
    for (const std::string& c : list)
      if (rules.Known(c)) Add(c);
  }
  bool First(std::initializer_list<std::string> list) {
    for (const std::string& c : list) {
      if (rules.Known(c)) {
        Add(c);
        return true;
      }
    }
    return false;
  }
  // Drops repeats, since the candidate lists of one case can overlap; the first place of a base in
  // the order is kept.
  void Add(const std::string& c) {
    for (const std::string& x : *out)
      if (x == c) return;
    out->push_back(c);
  }
};

// Restores the stem of a word cut by `row`.
void Restore(const Rules& rules, const std::string& word, const engrow& row, std::vector<std::string>* out) {
  const std::string stem = word.substr(0, word.size() - std::strlen(row.ending));
  // Only "men", "are" and "am" may leave less than two letters, as in "" + "man". In the other
  // rules the letter before the last can therefore be read without a further test.
  if (stem.size() < 2 && row.rule != 6 && row.rule != 10) return;
  Candidates c{rules, out};
  const auto cut = [&stem](std::size_t n) { return stem.substr(0, stem.size() - n); };
  const char last = stem.empty() ? 0 : stem.back();
  const bool verb = (row.mask & 0xC00) != 0;
  switch (row.rule) {
    case 0:
      // A stem in s means that the word ended in "ss", as "glass" does, which is no plural.
      if (last == 's') return;
      // Only the s was cut, so a word in "es" still has its e here, and the letter before it
      // decides which spellings are tried.
      if (last == 'e' && stem.size() >= 2) {
        const char before = stem[stem.size() - 2];
        if (before == 'c') {
          // "matrices" leaves "matrice" and becomes "matrix"; "indices" fails as "indice" and
          // "indix" and becomes "index".
          c.First({stem, cut(2) + "x", cut(3) + "ex"});
        } else if (before == 'h') {
          // "watches" gives "watch", but after "th" the e is kept as part of the word, so "bathes"
          // gives "bathe" and not "bath".
          if (stem.size() >= 3 && stem[stem.size() - 3] != 't') c.All({cut(1)});
          c.All({stem});
        } else if (before == 'i') {
          // "studies" gives "study"; "ties" falls back to "tie" when "ty" is unknown.
          c.First({cut(2) + "y", stem});
        } else if (before == 'o') {
          c.First({cut(1), stem});
        } else if (before == 's') {
          // "classes" gives "class". With a single s several bases can be right at once:
          // "analyses" belongs to both "analyse" and "analysis", so every known one is kept.
          if (stem.size() >= 3 && stem[stem.size() - 3] == 's')
            c.All({cut(1), cut(2), stem});
          else
            c.All({stem, cut(2) + "sis", cut(1)});
        } else if (before == 'v') {
          c.All({stem, cut(2) + "f", cut(2) + "fe"});
        } else if (before == 'x') {
          c.All({cut(1)});
        } else if (before == 'z') {
          if (EndsWith(stem, "zze"))
            c.All({cut(1)});
          else
            c.All({cut(1), stem});
        } else {
          c.All({stem});
        }
      } else {
        c.All({stem});
      }
      return;
    case 1:
      // "happily" leaves "happi" and gives "happy".
      if (last == 'i') {
        c.All({cut(1) + "y"});
      } else if (EndsWith(stem, "cal")) {
        c.All({stem, cut(2)});
      } else if (last == 'l') {
        // "fully" leaves "ful", so the doubled l is tried before the bare stem. In the same way
        // "visibly" gets its "le" back in the next case.
        c.First({stem + "l", stem});
      } else if (last == 'b') {
        c.First({stem + "le", stem});
      } else {
        c.All({stem});
      }
      return;
    case 2:
      c.First({last == 'i' ? cut(1) + "y" : stem, stem});
      return;
    case 3: {
      // A word in "er" counts as a comparative only if its superlative is known too: "faster"
      // passes through "fastest", while "teacher" fails for want of "teachest". The test for label
      // 13 is the same in reverse.
      if (row.label == 11 && !rules.Known(stem + "est") && !rules.Known(cut(1) + "iest") && !rules.Known(stem + "st"))
        return;
      if (row.label == 13 && !rules.Known(stem + "er") && !rules.Known(stem + "r") && !rules.Known(cut(1) + "ier"))
        return;
      const bool degree = row.label == 11 || row.label == 13;
      const char previous = stem.size() >= 2 ? stem[stem.size() - 2] : 0;
      // If the form with a doubled consonant exists, the single one must come from a base in e:
      // "hoping" leaves "hop", "hopping" is known, so only "hope" is offered. Longer stems in l
      // are exempt because both spellings can share a base, as "traveling" and "travelling" do.
      if (Vowel(previous) && std::strchr("bdfglmnprt", last) && (last != 'l' || stem.size() < 4) &&
          rules.Known(stem + last + "ing")) {
        c.All({stem + "e"});
      } else if (last == 'e') {
        if (EndsWith(stem, "ee"))
          c.All({stem});
        else if (!degree)
          c.First({stem, stem + "e"});
        else
          c.All({stem + "e"});
      } else if (last == 'h') {
        if (previous == 't' && verb) c.All({stem + "e"});
        c.All({stem, stem + "e"});
      } else if (last == 'i') {
        c.All({cut(1) + "y", stem + "e"});
      } else if (EndsWith(stem, "ck")) {
        // "panicked" leaves "panick", and dropping the k gives "panic".
        c.All({stem, cut(1)});
      } else if (last == 'o' && verb) {
        c.All({stem + "e", stem});
      } else if (last == 'u') {
        c.All({stem + "e", stem});
      } else if (last == 'y') {
        // "dying" leaves "dy" and gives "die".
        if (row.label == 23) c.All({cut(1) + "ie", stem});
        c.All({stem + "e", stem});
      } else if (last == 'a' || last == 'o') {
        c.All({stem});
      } else if (last == previous) {
        // "running" leaves "runn" and gives "run"; the uncut stem is tried as well for words such
        // as "falling".
        c.All({cut(1), stem});
      } else {
        c.All({stem + "e", stem});
      }
      return;
    }
    case 4:
      if (last == 'a') return;
      // "judgment" leaves "judg" and needs its e back.
      c.All({EndsWith(stem, "dg") ? stem + "e" : stem});
      return;
    case 5:
      // "stoppable" gives "stop" by dropping one p. A double s may also stand for a t:
      // "admissible" leaves "admiss" and gives "admit".
      if (stem.size() >= 2 && last == stem[stem.size() - 2]) {
        c.All({stem});
        if (std::strchr("bdfglmnprt", last)) c.All({cut(1)});
        if (EndsWith(stem, "ss")) c.All({cut(2) + "t"});
        return;
      }
      if (stem.size() == 3 && std::strchr("bdfglmnprt", last)) c.All({stem + "e"});
      if (last == 'i') {
        // "appreciable" gives "appreciate" and "reliable" gives "rely".
        c.All({stem + "ate", cut(1) + "y"});
      } else if (last == 's') {
        // "defensible" leaves "defens", which gives "defend" as well as "defense".
        if (stem[stem.size() - 2] == 'n') c.All({cut(1) + "d"});
        c.All({stem + "e"});
      } else if (std::strchr("cglnr", last)) {
        c.All({stem + "ate", stem});
        if (stem.size() >= 3) c.All({stem + "e", stem});
      } else {
        c.All({stem + "e", stem});
      }
      return;
    case 6:
      c.All({stem + "man"});
      return;
    case 7:
      c.All({stem + "um"});
      return;
    case 8:
      c.All({stem + "us"});
      return;
    case 9:
      if (last == 'u') c.All({stem});
      return;
    case 10:
      if (stem.empty()) c.All({"be"});
      return;
    default:
      return;
  }
}

// Inflects by the row's rule; the forms tried in order, the first known winning, or two known
// alternatives joined by byte 16.
std::string Inflect(const Rules& rules, const std::string& w, u32 target, const engrow& row) {
  // The rules below read the last two letters, so a one-letter word has no form.
  if (w.size() < 2) return "";
  const auto cut = [&w](std::size_t n) { return w.substr(0, w.size() - n); };
  const auto first = [&rules](std::initializer_list<std::string> list) -> std::string {
    for (const std::string& c : list)
      if (rules.Known(c)) return c;
    return "";
  };
  // Used where both spellings are in common use: the two are joined if both are known, otherwise
  // the known one is returned, or "" for neither.
  const auto pair = [&rules](const std::string& a, const std::string& b) -> std::string {
    const bool ka = rules.Known(a);
    const bool kb = rules.Known(b);
    if (ka && kb) return a + static_cast<char>(kAlternative) + b;
    return ka ? a : kb ? b : "";
  };
  const char last = w.back();
  const char previous = w[w.size() - 2];
  const bool noun = target == 5;
  const bool verb = target == 10;
  switch (row.rule) {
    case 0:
    case 6:
    case 7:
    case 8:
    case 9:
      // The plural rules share one branch because the way to inflect depends on how the word ends,
      // not on the ending that the query had. The order of the tests matters: "um", "man", "sis"
      // and "us" must come before the plain last-letter tests.
      if (EndsWith(w, "ese")) return first({w});
      if (last == 'e') return first({w + "s", EndsWith(w, "fe") ? cut(2) + "ves" : ""});
      if (last == 'f') return previous == 'f' ? first({w + "s"}) : first({w + "s", cut(1) + "ves"});
      if (last == 'h') return first({w + "s", w + "es"});
      if (noun && EndsWith(w, "um")) return pair(w + "s", cut(2) + "a");
      if (EndsWith(w, "man")) return first({cut(3) + "men", w + "s"});
      if (last == 'o' && verb) return Vowel(previous) ? pair(w + "es", w + "s") : first({w + "es", w + "s"});
      if (last == 'o') return pair(w + "es", w + "s");
      if (EndsWith(w, "sis")) return first({cut(3) + "ses"});
      if (noun && EndsWith(w, "us")) return first({cut(2) + "i"});
      // The doubled form is tried first, so "gas" gives "gasses" if that is known and "gases"
      // otherwise.
      if (last == 's') return first({w + "ses", w + "es"});
      if (last == 'u') return pair(w + "s", w + "x");
      if (last == 'x' && noun && (previous == 'i' || previous == 'e')) return pair(w + "es", cut(2) + "ices");
      if (last == 'x') return first({w + "es"});
      if (last == 'y') return first({w + "s", cut(1) + "ies"});
      if (last == 'z') return first({w + "zes", w + "es"});
      return first({w + "s"});
    case 1:
      if (last == 'c') return (previous == 'a' || previous == 'i') ? first({w + "ly", w + "ally"}) : first({w + "ly"});
      if (EndsWith(w, "ble")) return first({cut(1) + "y", w + "ly"});
      if (EndsWith(w, "ll")) return first({w + "y"});
      if (last == 'y') return first({cut(1) + "ily", w + "ly"});
      return first({w + "ly"});
    case 2:
      return last == 'y' ? first({cut(1) + "iness", w + "ness"}) : first({w + "ness"});
    case 3: {
      const std::string ending = row.ending;
      if (row.label == 11 || row.label == 13) {
        const std::string other = row.label == 11 ? "est" : "er";
        // A degree form is used only when both "er" and "est" exist on the same base. For "big"
        // the doubled base "bigg" is tried before "big" and gives "bigger", as "biggest" is known
        // too.
        const auto degree = [&](const std::string& base) -> std::string {
          return rules.Known(base + ending) && rules.Known(base + other) ? base + ending : "";
        };
        for (const std::string& base :
             {last == 'y' ? cut(1) + "i" : std::string(), last == 'e' ? cut(1) : std::string(), w + last, w}) {
          if (base.empty()) continue;
          std::string form = degree(base);
          if (!form.empty()) return form;
        }
        // Adjectives without such a pair are compared with a separate word, so this branch never
        // returns an empty form.
        return (row.label == 11 ? "more " : "most ") + w;
      }
      if (row.label == 23 && EndsWith(w, "ie")) return first({cut(2) + "ying", w + "ing"});
      if (EndsWith(w, "ye")) return first({w + ending});
      if (last == 'e') return first({cut(1) + ending, w + ending});
      if (last == 'h' || last == 's') return first({w + ending});
      if (last == 'l') return pair(w + ending, w + "l" + ending);
      // "play" keeps its y and "study" turns it into i. For "ing" the first try, "studiing", is
      // unknown and the second gives "studying".
      if (last == 'y') return first({Vowel(previous) ? w + ending : cut(1) + "i" + ending, w + ending});
      if (last == 'c' && (previous == 'a' || previous == 'i')) return first({w + "k" + ending, cut(1) + ending});
      if (Vowel(last)) return first({w + ending});
      // Doubling is tried first and the lexicon decides: "stop" gives "stopped", while "walkked"
      // is unknown and leaves "walked".
      return first({w + last + ending, w + ending});
    }
    case 4:
      return EndsWith(w, "dge") ? first({cut(1) + "ment", w + "ment"}) : first({w + "ment"});
    case 5: {
      std::string form;
      if (last == previous) {
        form = first({w + "able"});
      } else if (std::strchr("bfglmnpr", last)) {
        form = first({w + last + "able", w + "able"});
      } else if (last == 'd') {
        form = first({w + "dable", w + "ible", cut(1) + "sible", w + "able"});
      } else if (last == 'e') {
        form = first({cut(1) + "able", cut(1) + "ible", EndsWith(w, "ate") ? cut(3) + "able" : "", w + "able"});
      } else if (last == 't') {
        form = first({w + "table", previous == 'i' ? cut(1) + "ssible" : "", w + "ible", w + "able"});
      } else if (last == 'y') {
        form = first({cut(1) + "iable", w + "able", w + "ible"});
      } else {
        form = first({w + "able", w + "ible"});
      }
      // Very short results are dropped: a form needs at least two letters before "able" or "ible".
      return form.size() < 6 ? "" : form;
    }
    default:
      return "";
  }
}

}  // namespace

const engrow* engrecord(u32 label) {
  bool seen = false;
  for (const engrow& row : kRows) {
    if (row.label != label) continue;
    // The first row with label 7 also carries the verb bits 0xC00, so it is passed over for the
    // row that stands for nouns alone. The pointer returned is into the static table and stays
    // valid.
    if (label == 7 && !seen) {
      seen = true;
      continue;
    }
    return &row;
  }
  return nullptr;
}

// Gives "" and not null for an unknown label, so callers can build a string from the result
// directly.
const char* englabeltext(u32 label) {
  switch (label) {
    case 1:
    case 25:
      return "past/past participle";
    case 3:
      return "past";
    case 5:
      return "past participle";
    case 7:
    case 27:
      return "plural";
    case 9:
    case 18:
    case 20:
      return "adjective";
    case 10:
    case 16:
      return "verb";
    case 11:
      return "comparative";
    case 13:
      return "superlative";
    case 15:
    case 19:
      return "noun";
    case 17:
      return "adverb";
    case 21:
      return "present 3rd person sing.";
    case 23:
      return "present participle";
    case 29:
      return "plural or second person singular";
    case 31:
      return "first person singular";
    default:
      return "";
  }
}

i32 engunfl(const u8* query, std::vector<engbase>* out, theshandle* h) {
  out->clear();
  const Rules rules(h);
  const std::string word = Chars(query);
  if (word.empty() || word.size() > 63) return 0;
  // Irregular forms first, phrases too.
  u8 listed[4 * 64];
  const i32 code = unfexc(query, listed, 255, &h->unflections);
  // Code 0 stops the search altogether: the regular rules must not find a base for such a word. A
  // negative code means that the word is not listed, and the search goes on.
  if (code == 0) return 0;
  if (code > 0) {
    i32 c = code;
    // A word listed both as a past (4) and as a participle (6) is described by the joint label 1.
    // The bases are still looked up under the code that was found, so only c changes.
    if (c == 4 && !rules.Listed(word, 6).empty()) c = 2;
    const engrow* record = engrecord(static_cast<u32>(c - 1));
    if (!record) return 0;
    for (const std::string& base : rules.Listed(word, code)) {
      bool repeated = false;
      for (const engbase& b : *out) repeated |= b.base == base;
      if (!repeated && base != word) out->push_back({base, record});
    }
    // An irregular plural in s may also be a regular s-form of another word: with "leaves" listed
    // as the plural of "leaf", the rule for s also finds "leave". Under code 8 that base gets
    // label 21, the verb form.
    if ((c == 8 || c == 28) && EndsWith(word, "s")) {
      std::vector<std::string> stems;
      Restore(rules, word, kRows[5], &stems);
      for (const std::string& s : stems) {
        bool repeated = false;
        for (const engbase& b : *out) repeated |= b.base == s;
        if (!repeated) out->push_back({s, c == 8 ? engrecord(21) : &kRows[5]});
      }
    }
    return static_cast<i32>(out->size());
  }
  if (word.find(' ') != std::string::npos) {
    // Phrases: the first word as a verb (looks after -> look after), the last as a noun.
    const std::size_t space = word.find(' ');
    std::vector<engbase> head;
    // The part has no space, so this call cannot come back to the phrase branch.
    engunfl(Bytes(word.substr(0, space).c_str()), &head, h);
    for (const engbase& b : head) {
      const u32 l = b.record->label;
      // The s of a first word is taken as the verb's, so label 7 is exchanged for 21.
      if (l == 1 || l == 3 || l == 5 || l == 21 || l == 23 || l == 7)
        out->push_back({b.base + word.substr(space), l == 7 ? engrecord(21) : b.record});
    }
    const std::size_t lastspace = word.rfind(' ');
    std::vector<engbase> tail;
    engunfl(Bytes(word.substr(lastspace + 1).c_str()), &tail, h);
    for (const engbase& b : tail) {
      if (b.record->label != 7) continue;
      const engrow* record = b.record;
      // Steps from the row for s that covers nouns and verbs to the noun row right after it. This
      // depends on the two staying neighbours in kRows.
      if (record->mask & 0x400) record = record + 1;
      out->push_back({word.substr(0, lastspace + 1) + b.base, record});
    }
    return static_cast<i32>(out->size());
  }
  // The search ends at the first matching ending even if it restores nothing, so "ness" and
  // "ments" have to stand before "s" in the table. The later rows with a repeated ending are
  // reached only through engrecord or by stepping from a neighbour.
  for (const engrow& row : kRows) {
    if (!EndsWith(word, row.ending)) continue;
    std::vector<std::string> bases;
    Restore(rules, word, row, &bases);
    const engrow* record = &row;
    for (const std::string& base : bases) {
      // An irregular plural of the base: the s-form is the verb's.
      const engrow* r = record;
      if (row.rule == 0 && !rules.Listed(base, 7).empty()) r = engrecord(21);
      // A base with an irregular form of this kind is not the base of a regular one.
      if (!rules.Listed(base, r->label).empty()) continue;
      // A verb with separate past and participle has nothing under code 1, so its past is checked
      // too: if "took" is listed for "take", "taked" is not accepted.
      if (r->label == 1 && rules.Listed(base, 1).empty() && !rules.Listed(base, 3).empty()) continue;
      out->push_back({base, r});
    }
    break;
  }
  return static_cast<i32>(out->size());
}

i32 engclassok(const engrow* record, const std::string& base, u32 klass, const u8* query, theshandle* h) {
  if (!record) return 0;
  const bool participle = klass == 11 && record->label == 1 && (record->mask & 0x400);
  const bool plural = klass == 7 && record->label == 7 && (record->mask & 0x020);
  if (!participle && !plural) return 0;
  const Rules rules(h);
  // Classes 11 and 7 have their own irregular forms under labels 25 and 27, apart from those of
  // classes 10 and 5 under 1 and 7.
  const std::vector<std::string> forms = rules.Listed(base, participle ? 25 : 27);
  if (forms.empty()) return 1;
  for (const std::string& f : forms)
    if (f == Chars(query)) return 1;
  return 0;
}

i32 enginfl(const u8* word, std::string* out, u32 target, const engrow* record, theshandle* h) {
  out->clear();
  if (!record) return 0;
  const Rules rules(h);
  const std::string w = Chars(word);
  const u32 label = record->label;
  // Forms of "be" have no counterpart in other words, so the word stays in its base form.
  if (label == 29 || label == 31) {
    *out = w;
    return 1;
  }
  if (w.find(' ') != std::string::npos) {
    // These labels derive a new word by "able", "ment", "ly" or "ness", which is not done for
    // phrases.
    if (label == 9 || label == 15 || label == 17 || label == 19) return 0;
    // A verb phrase changes its first word, as in "looks after", and other phrases change their
    // last, as in "ice creams".
    const std::size_t space = target == 10 ? w.find(' ') : w.rfind(' ');
    const std::string part = target == 10 ? w.substr(0, space) : w.substr(space + 1);
    std::string inflected;
    if (!enginfl(Bytes(part.c_str()), &inflected, target, record, h)) return 0;
    std::string joined;
    std::string one;
    for (std::size_t i = 0; i <= inflected.size(); ++i) {
      const char c = i < inflected.size() ? inflected[i] : 0;
      // Each alternative needs the rest of the phrase: "went/gone" for "go out" becomes "went
      // out/gone out". The loop runs one step past the end to add the last one.
      if (c == 0 || c == kAlternative || c == '/') {
        joined += target == 10 ? one + w.substr(space) : w.substr(0, space + 1) + one;
        if (c) joined += c;
        one.clear();
      } else {
        one += c;
      }
    }
    *out = joined;
    return 1;
  }
  // Irregular forms of the word.
  auto listed = [&](i32 code) {
    const std::vector<std::string> forms = rules.Listed(w, code);
    return forms.empty() ? std::string() : forms.front();
  };
  std::string form;
  // A verb whose past and participle agree may be listed under the joint code 1 only, so that is
  // tried before the separate code. Labels 25 and 27 turn to the general codes 1 and 7 only after
  // their own.
  if (label == 3 || label == 5) form = listed(1);
  if (form.empty()) form = listed(static_cast<i32>(label));
  if (form.empty() && label == 25) form = listed(1);
  if (form.empty() && label == 27) form = listed(7);
  if (form.empty() && label == 1) {
    const std::string past = listed(3);
    const std::string participle = listed(5);
    // Separate forms are joined, as in "took/taken"; equal ones, or a past alone, give a single
    // form.
    if (!past.empty()) form = participle.empty() || participle == past ? past : past + "/" + participle;
  }
  if (form.empty() && rules.IsListed(w)) {
    // A word listed with irregular forms of this kind has no regular one.
    const bool past = label == 1 || label == 3 || label == 5 || label == 25;
    const bool plural = label == 7 || label == 27;
    const bool degree = label == 11 || label == 13;
    // One listed form is enough to block the regular ones of its group: with only a past listed,
    // asking for the participle gives 0 and not a guess in "ed".
    if ((past && (!rules.Listed(w, 3).empty() || !rules.Listed(w, 5).empty() || !rules.Listed(w, 1).empty())) ||
        (plural && !rules.Listed(w, 7).empty()) ||
        (degree && (!rules.Listed(w, 11).empty() || !rules.Listed(w, 13).empty())))
      return 0;
  }
  if (form.empty()) form = Inflect(rules, w, target, *record);
  if (form.empty()) return 0;
  // A form listed with code 0 is refused.
  u8 refused[4 * 64];
  if (unfexc(Bytes(form.c_str()), refused, 0, &h->unflections) == 0) return 0;
  *out = form;
  return 1;
}

}  // namespace pl
