#include "word_list_import.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace kodic {

namespace {

// UTF-8 <-> code points, for the composition below; malformed bytes come out as U+FFFD.
std::vector<char32_t> Decode(const std::string& text) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char b = static_cast<unsigned char>(text[i + k]);
      ok = ok && (b & 0xC0) == 0x80;
      cp = (cp << 6) | (b & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    i += ok ? extra + 1 : 1;
  }
  return out;
}

void Encode(char32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

constexpr char32_t kSyllableFirst = 0xAC00, kSyllableLast = 0xD7A3;

// Longer words (a few joke words and phrases) are left out: no record format holds them.
constexpr size_t kLongestWord = 12;

bool AllSyllables(const std::string& word) {
  const std::vector<char32_t> cps = Decode(word);
  return !cps.empty() && cps.size() <= kLongestWord &&
         std::all_of(cps.begin(), cps.end(), [](char32_t c) { return c >= kSyllableFirst && c <= kSyllableLast; });
}

// Whether a precomposed syllable has a final consonant.
bool HasFinal(char32_t syllable) {
  return syllable >= kSyllableFirst && syllable <= kSyllableLast && (syllable - kSyllableFirst) % 28 != 0;
}

// One-syllable nouns, pronouns and adverbs are left out of the import: the list holds several hundred, most
// of them rare, and every one of them lets the checker propose a split of any word that begins or ends in
// that syllable. The common ones are written by hand in the main dictionary's sources.
bool OneSyllable(const std::string& word) {
  return Decode(word).size() == 1;
}

// Two-syllable nouns that begin with the first syllable of a particle, the copula or a common ending (이다,
// 의, 하다, 해서, 까지, 여서) are kept from the end of compounds: as the tail of one (경우이타, 주인의기,
// 기피하구) they turn a noun with a mistyped particle or ending into a word.
// So are the nouns, mostly loanwords and Hanja words, that spell a predicate-forming affix with an ending
// (다운, 답지, 당해): as the tail of a compound they would split the derived word (아름 + 다운 for 아름다운,
// 사람 + 답지 for 사람답지).
bool BarredAsCompoundTail(const std::string& word) {
  static const std::u32string kFirstSyllables = U"이의하해까여";
  static const std::set<std::string> kAffixForms = {"다운", "다울", "다워", "답게", "답지", "답고", "당한", "당할",
                                                    "당해", "당히", "받은", "받을", "받아", "받지", "받고", "시킨",
                                                    "시킬", "시켜", "로운", "로울", "로워", "롭게", "롭지", "스런"};
  const std::vector<char32_t> cps = Decode(word);
  return cps.size() == 2 && (kFirstSyllables.find(cps[0]) != std::u32string::npos || kAffixForms.count(word) != 0);
}

// Rare one-syllable verbs whose stem is the copula, a particle or an ending (이다 "carry on the head", 에다,
// 고다): their forms (인, 였, 여, 에, 곤) would turn every mistyped copula, particle or ending into a word
// or a proposed split.
bool ParticleLikeStem(const std::string& stem) {
  return stem == "이" || stem == "에" || stem == "고";
}

// A verb whose stem is a commoner verb's stem followed by 시 (가시다 "fade" = 가 + 시): every form of it is a form
// of that verb with the honorific marker too, and, analysed first, it turns the honorific form of 가다 into a
// plain one (가신다 would be made honorific again as 가시신다). Its forms stay accepted as those of 가다.
bool ShadowsHonorificForm(const std::string& stem) {
  return stem == "가시";
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// What the words of one group become.
enum class Kind { kNoun, kNounInJeok, kVerb, kAdjective, kAdverb, kPronoun, kCounter, kNumeral, kLeftOut };

struct GroupRule {
  const char* what;                 // for the messages
  std::vector<std::string> probes;  // words known to be in the group (all of them)
  size_t minimum;                   // fewer words: not the list expected
  Kind kind;
  const char* features;  // appended to each line
};

// The groups, each found by the words it must hold. Where the probes sit in several groups, the smallest
// group that holds them all is meant (걷다 walks in the ㄷ group and rolls up in the regular one).
const std::vector<GroupRule>& Rules() {
  static const std::vector<GroupRule> kRules = {
      {"nouns", {"가격", "가을"}, 10000, Kind::kNoun, ""},
      {"nouns (second group)", {"포도주", "페인트"}, 5000, Kind::kNoun, ""},
      {"unflagged words", {"감정적", "가시적"}, 200, Kind::kNounInJeok, ""},
      {"verbs", {"공부하다", "가르치다"}, 5000, Kind::kVerb, ""},
      {"verbs that also help", {"먹다", "버리다"}, 10, Kind::kVerb, ""},
      {"verbs in 가다", {"건너가다"}, 20, Kind::kVerb, ""},
      {"verbs in 오다", {"나오다"}, 20, Kind::kVerb, "irregular=너라"},
      {"verbs in 가다 with 거라", {"나가다"}, 1, Kind::kVerb, "irregular=거라"},
      {"defective verbs", {"딛다", "머물다"}, 3, Kind::kVerb, ""},
      {"honorific verbs", {"모시다"}, 1, Kind::kVerb, ""},
      {"adjectives", {"가난하다", "좋다"}, 1000, Kind::kAdjective, ""},
      {"adjectives after an adnominal", {"뻔하다"}, 2, Kind::kAdjective, ""},
      {"adjectives in 듯", {"듯하다"}, 1, Kind::kAdjective, ""},
      {"verbs after an adnominal", {"척하다"}, 2, Kind::kVerb, ""},
      {"adjectives in ㅂ", {"가깝다", "가볍다"}, 100, Kind::kAdjective, "irregular=ㅂ"},
      {"verbs in ㅂ", {"눕다"}, 5, Kind::kVerb, "irregular=ㅂ"},
      {"verbs in ㅂ with 와", {"돕다"}, 1, Kind::kVerb, "irregular=ㅂ bieup=both"},
      {"adjectives in ㅂ with 와", {"곱다"}, 1, Kind::kAdjective, "irregular=ㅂ bieup=both"},
      {"verbs in ㄷ", {"걷다", "깨닫다"}, 10, Kind::kVerb, "irregular=ㄷ"},
      {"verbs in ㅅ", {"짓다", "긋다"}, 10, Kind::kVerb, "irregular=ㅅ"},
      {"adjectives in ㅅ", {"낫다"}, 1, Kind::kAdjective, "irregular=ㅅ"},
      {"verbs in 르", {"고르다", "구르다"}, 30, Kind::kVerb, ""},
      {"adjectives in 르", {"게으르다"}, 10, Kind::kAdjective, ""},
      {"adjectives in 러", {"푸르다"}, 2, Kind::kAdjective, "irregular=러"},
      {"adjectives in ㅎ", {"까맣다"}, 20, Kind::kAdjective, "irregular=ㅎ"},
      {"adjectives in ㅎ that fuse", {"그렇다", "어떻다"}, 4, Kind::kAdjective, "irregular=ㅎ fused=ㅐ"},
      {"adjectives in ㄹ with 투", {"서툴다"}, 1, Kind::kAdjective, ""},
      {"existentials", {"관계없다", "관계있다"}, 30, Kind::kVerb, ""},
      {"adverbs", {"가끔", "가까스로"}, 1000, Kind::kAdverb, ""},
      {"pronouns", {"그것", "여러분"}, 20, Kind::kPronoun, ""},
      {"pronouns in 거", {"이거", "그거"}, 3, Kind::kPronoun, ""},
      {"pronouns and the like", {"거기", "그대"}, 20, Kind::kPronoun, ""},
      {"counters", {"개월", "킬로그램"}, 20, Kind::kCounter, ""},
      {"counters (second group)", {"켤레", "송이"}, 20, Kind::kCounter, ""},
      {"numerals in 십", {"구십", "삼십"}, 5, Kind::kNumeral, ""},
      {"numerals in 백", {"구백", "삼백"}, 5, Kind::kNumeral, ""},
      {"numerals in 천", {"구천", "삼천"}, 5, Kind::kNumeral, ""},
      {"numerals of ten thousands", {"억", "경"}, 3, Kind::kNumeral, ""},
      {"native numerals", {"다섯", "여섯"}, 5, Kind::kNumeral, ""},
      {"native tens", {"마흔", "서른"}, 5, Kind::kNumeral, ""},
      {"approximate numerals", {"너덧", "대여섯"}, 10, Kind::kNumeral, ""},
      {"ordinals", {"넷째", "다섯째"}, 5, Kind::kNumeral, ""},
      {"Sino-Korean digits", {"칠", "팔"}, 3, Kind::kNumeral, ""},
      {"Sino-Korean digits (second group)", {"사", "오"}, 2, Kind::kNumeral, ""},
      {"large numerals", {"무량대수", "나유타"}, 5, Kind::kNumeral, ""},
      // Left out: forms inflected already, the copula's forms, the forbidden misspellings, and the words
      // that the hand-written sources hold in full.
      {"forms in 아/어", {"가감하여", "가감해"}, 5000, Kind::kLeftOut, ""},
      {"adnominal forms in ㄴ", {"가감한"}, 5000, Kind::kLeftOut, ""},
      {"adnominal forms in ㄹ", {"가감할"}, 5000, Kind::kLeftOut, ""},
      {"forbidden misspellings", {"깨끗히", "몇일"}, 5, Kind::kLeftOut, ""},
      {"forms of the copula", {"이어"}, 1, Kind::kLeftOut, ""},
      {"forms of the copula in ㄴ", {"인"}, 1, Kind::kLeftOut, ""},
      {"forms of the copula in ㄹ", {"일"}, 1, Kind::kLeftOut, ""},
      {"existentials in 있다", {"있다", "가만있다"}, 1, Kind::kLeftOut, ""},
      {"digits", {"0", "1"}, 5, Kind::kLeftOut, ""},
      {"letters", {"a", "b"}, 5, Kind::kLeftOut, ""},
  };
  return kRules;
}

// Groups this small that no rule names are tolerated (a word or two moved between versions of the list).
constexpr size_t kLargestUnnamedGroup = 40;

struct Group {
  std::vector<std::string> words;
  const GroupRule* rule = nullptr;
};

void KnownForms(const std::vector<std::pair<std::string, std::string>>& known,
                std::set<std::pair<std::string, std::string>>* forms, std::set<std::string>* nouns,
                std::set<std::string>* nounsThatSayWhatTheyTake) {
  for (const auto& [path, text] : known) {
    std::stringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      std::stringstream fields(raw.substr(0, raw.find('#')));
      std::string form, cls;
      if (!(fields >> form >> cls) || form.find('{') != std::string::npos) continue;
      forms->emplace(form, cls);
      if (cls == "noun" || cls == "dependent-noun") nouns->insert(form);
      if (raw.substr(0, raw.find('#')).find("takes=") != std::string::npos) nounsThatSayWhatTheyTake->insert(form);
    }
  }
}

}  // namespace

std::string ComposeHangul(const std::string& text) {
  const std::vector<char32_t> cps = Decode(text);
  std::string out;
  for (size_t i = 0; i < cps.size(); ++i) {
    const char32_t c = cps[i];
    if (c >= 0x1100 && c <= 0x1112 && i + 1 < cps.size() && cps[i + 1] >= 0x1161 && cps[i + 1] <= 0x1175) {
      char32_t s = kSyllableFirst + ((c - 0x1100) * 21 + (cps[i + 1] - 0x1161)) * 28;
      ++i;
      if (i + 1 < cps.size() && cps[i + 1] >= 0x11A8 && cps[i + 1] <= 0x11C2) s += cps[++i] - 0x11A7;
      Encode(s, &out);
    } else {
      Encode(c, &out);
    }
  }
  return out;
}

bool ImportWordList(const std::string& text, const std::vector<std::pair<std::string, std::string>>& known,
                    WordListImport* out, std::string* error) {
  std::stringstream in(text);
  std::string raw;
  if (!std::getline(in, raw) || raw.empty() ||
      !std::all_of(raw.begin(), raw.end(), [](char c) { return (c >= '0' && c <= '9') || c == '\r'; })) {
    return *error = "the word list does not begin with its count of words", false;
  }
  const size_t declared = std::stoul(raw);
  std::map<std::string, Group> groups;
  std::map<std::string, std::vector<std::string>> flagsOf;
  size_t lines = 0;
  while (std::getline(in, raw)) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    if (raw.empty()) continue;
    ++lines;
    const size_t slash = raw.find('/');
    const std::string word = ComposeHangul(raw.substr(0, slash));
    const std::string flags = slash == std::string::npos ? "" : raw.substr(slash + 1);
    groups[flags].words.push_back(word);
    flagsOf[word].push_back(flags);
  }
  if (lines + lines / 100 < declared || lines > declared + declared / 100) {
    return *error = "the word list declares " + std::to_string(declared) + " words and holds " + std::to_string(lines),
           false;
  }

  // Name every group by its probes.
  for (const GroupRule& rule : Rules()) {
    std::set<std::string> common;
    for (size_t p = 0; p < rule.probes.size(); ++p) {
      const auto found = flagsOf.find(rule.probes[p]);
      std::set<std::string> these;
      if (found != flagsOf.end()) these.insert(found->second.begin(), found->second.end());
      if (p == 0) {
        common = these;
      } else {
        std::set<std::string> both;
        std::set_intersection(common.begin(), common.end(), these.begin(), these.end(),
                              std::inserter(both, both.begin()));
        common = both;
      }
    }
    const std::string* best = nullptr;
    for (const std::string& flags : common) {
      if (groups[flags].rule != nullptr) continue;
      if (best == nullptr || groups[flags].words.size() < groups[*best].words.size()) best = &flags;
    }
    std::string probes;
    for (const std::string& p : rule.probes) probes += (probes.empty() ? "" : ", ") + p;
    if (best == nullptr) {
      return *error = "the word list is not as expected: no group of " + std::string(rule.what) + " holds " + probes,
             false;
    }
    Group& group = groups[*best];
    if (group.words.size() < rule.minimum) {
      return *error = "the word list is not as expected: the group of " + std::string(rule.what) + " (with " + probes +
                      ") holds " + std::to_string(group.words.size()) + " words, fewer than " +
                      std::to_string(rule.minimum),
             false;
    }
    group.rule = &rule;
  }
  for (const auto& [flags, group] : groups) {
    if (group.rule == nullptr && group.words.size() > kLargestUnnamedGroup) {
      return *error = "the word list is not as expected: a group of " + std::to_string(group.words.size()) +
                      " words (flags '" + flags + "', first " + group.words.front() + ") that no rule names",
             false;
    }
  }

  std::set<std::pair<std::string, std::string>> knownForms;
  std::set<std::string> knownNouns, knownTakes;
  KnownForms(known, &knownForms, &knownNouns, &knownTakes);
  std::set<std::string> knownRoots;  // no root beside a hand-written word of the same form (아니, 어찌)
  for (const auto& [form, cls] : knownForms) knownRoots.insert(form);

  // The nouns first, so that the predicates can be turned into flags on them.
  struct Noun {
    std::set<std::string> takes;
    std::string derived;
  };
  std::map<std::string, Noun> nouns, handNouns;
  std::vector<std::string> nounOrder;
  auto& counts = out->counts;
  for (const auto& [flags, group] : groups) {
    if (group.rule == nullptr) {
      counts["left out"] += static_cast<int>(group.words.size());
      continue;
    }
    const Kind kind = group.rule->kind;
    if (kind != Kind::kNoun && kind != Kind::kNounInJeok) continue;
    for (const std::string& w : group.words) {
      if (!AllSyllables(w) || (kind == Kind::kNounInJeok && (!EndsWith(w, "적") || w.size() < 6)) ||
          knownForms.count({w, "noun"}) != 0 || knownNouns.count(w) != 0 || nouns.count(w) != 0) {
        counts["left out"] += nouns.count(w) != 0 ? 0 : 1;
        continue;
      }
      if (OneSyllable(w)) {
        ++counts["one syllable left out"];
        continue;
      }
      nouns[w];
      nounOrder.push_back(w);
    }
  }

  std::ostringstream lines_out;
  // A predicate in two conjugation groups is two homographs (굽다 bends regularly and bakes as 구워, 묻다
  // buries as 묻어 and asks as 물어): the features are part of what makes a line new.
  std::set<std::pair<std::string, std::string>> written;
  auto write = [&](const std::string& form, const std::string& cls, const std::string& features) {
    if (knownForms.count({form, cls}) != 0 || !written.insert({form, cls + " " + features}).second) return;
    lines_out << form << ' ' << cls << (features.empty() ? "" : " ") << features << '\n';
    ++counts[cls];
  };
  // A predicate whose X is a noun becomes a flag on the noun; true when it did (or when the hand-written
  // noun covers it). An adjective in 하 whose X is no noun and ends in a consonant becomes a bound root that
  // takes 하다 (깨끗, 넉넉), which is what lets it drop or fuse its 하 (넉넉지, 간편케). X of one syllable
  // stays a stem (흔하다) unless a hand-written root covers it, and so does X in a vowel, which is mostly a
  // connective (미워하다).
  auto derive = [&](const std::string& stem, bool adjective) {
    static const std::vector<std::pair<std::string, std::string>> kTails = {
        {"하", "하다"}, {"되", "되다"}, {"스럽", "스럽다"}, {"거리", "거리다"}};
    for (const auto& [tail, flag] : kTails) {
      if (!EndsWith(stem, tail) || stem.size() == tail.size()) continue;
      const std::string x = stem.substr(0, stem.size() - tail.size());
      if (knownTakes.count(x) != 0) return true;
      auto noun = nouns.find(x);
      if (knownNouns.count(x) != 0) noun = handNouns.try_emplace(x).first;
      if (noun == nouns.end()) continue;
      noun->second.takes.insert(flag);
      if (flag == "하다" && noun->second.derived.empty()) noun->second.derived = adjective ? "adjective" : "verb";
      ++counts["flag on noun"];
      return true;
    }
    if (!adjective || !EndsWith(stem, "하")) return false;
    const std::string root = stem.substr(0, stem.size() - std::string("하").size());
    const std::vector<char32_t> syllables = Decode(root);
    if (syllables.size() < 2 || !HasFinal(syllables.back()) || knownRoots.count(root) != 0) return false;
    write(root, "adjective", "takes=하다");
    ++counts["bound root"];
    return true;
  };

  // The list puts the 르 verbs whose 르 alternates (고르다, 올라) in a group of their own and the rest of its
  // verbs in 르 among the regular ones, where they are of two kinds: compounds of a 르 verb (기어오르다,
  // 넘쳐흐르다), and the verbs that drop their ㅡ (따르다, 치르다, 다다르다), which are given the 으 class.
  std::vector<std::string> reuVerbs;
  for (const auto& [flags, group] : groups) {
    if (group.rule == nullptr || std::string(group.rule->what) != "verbs in 르") continue;
    for (const std::string& w : group.words) {
      if (EndsWith(w, "르다")) reuVerbs.push_back(w.substr(0, w.size() - std::string("다").size()));
    }
  }
  auto dropsEu = [&](const std::string& stem) {
    return EndsWith(stem, "르") &&
           std::none_of(reuVerbs.begin(), reuVerbs.end(), [&](const std::string& v) { return EndsWith(stem, v); });
  };

  std::vector<std::string> predicateLines;
  for (const auto& [flags, group] : groups) {
    if (group.rule == nullptr) continue;
    const GroupRule& rule = *group.rule;
    for (const std::string& w : group.words) {
      if (!AllSyllables(w)) continue;
      switch (rule.kind) {
        case Kind::kVerb:
        case Kind::kAdjective: {
          if (!EndsWith(w, "다") || w.size() < 6) break;
          const std::string stem = w.substr(0, w.size() - 3);
          if (derive(stem, rule.kind == Kind::kAdjective)) break;
          if (ParticleLikeStem(stem)) {
            ++counts["one syllable left out"];
            break;
          }
          if (rule.kind == Kind::kVerb && ShadowsHonorificForm(stem)) {
            ++counts["left out"];
            break;
          }
          std::string cls = rule.kind == Kind::kVerb ? "verb" : "adjective";
          std::string features = rule.features;
          if (std::string(rule.what) == "verbs" && dropsEu(stem)) features = "irregular=으";
          if (std::string(rule.what) == "existentials") {
            // 있 alone is the existential of the honorific rules; its compounds conjugate as 없다 does.
            cls = "existential";
            features = "exist=없";
          }
          write(stem, cls, features);
          break;
        }
        case Kind::kAdverb:
        case Kind::kPronoun:
          if (OneSyllable(w)) {
            ++counts["one syllable left out"];
            break;
          }
          write(w, rule.kind == Kind::kAdverb ? "adverb" : "pronoun", rule.features);
          break;
        case Kind::kCounter:
          if (nouns.count(w) == 0 && knownNouns.count(w) == 0) write(w, "dependent-noun", rule.features);
          break;
        case Kind::kNumeral:
          write(w, "numeral", rule.features);
          break;
        default:
          break;
      }
    }
  }
  auto derivations = [](const Noun& n) {
    std::string takes;
    for (const std::string& t : n.takes) takes += (takes.empty() ? "" : ",") + t;
    if (takes.empty()) return takes;
    return " takes=" + takes + (n.takes.count("하다") != 0 ? " derived=" + n.derived : "");
  };
  std::ostringstream nounLines;
  for (const std::string& w : nounOrder) {
    nounLines << w << " noun" << derivations(nouns[w]) << (BarredAsCompoundTail(w) ? " no-compound-tail" : "") << '\n';
    ++counts["noun"];
  }
  for (const auto& [w, n] : handNouns) out->handNounFeatures[w] = derivations(n);
  out->source = nounLines.str() + lines_out.str();
  return true;
}

bool ImportHanjaNouns(const std::string& text, const std::vector<std::pair<std::string, std::string>>& known,
                      std::string* source, int* count, std::string* error) {
  std::set<std::string> forms;
  for (const auto& [path, sourceText] : known) {
    std::stringstream in(sourceText);
    std::string raw, form;
    while (std::getline(in, raw)) {
      std::stringstream fields(raw.substr(0, raw.find('#')));
      if (fields >> form) forms.insert(form);
    }
  }
  std::stringstream in(text);
  std::string raw, out;
  size_t entries = 0;
  *count = 0;
  while (std::getline(in, raw)) {
    if (raw.empty() || raw[0] == '#') continue;
    const size_t colon = raw.find(':');
    if (colon == std::string::npos || raw.find(':', colon + 1) == std::string::npos) {
      return *error = "the Hanja list is not as expected: a line without reading:hanja:comment", false;
    }
    ++entries;
    const std::string reading = raw.substr(0, colon);
    if (Decode(reading).size() != 3 || !AllSyllables(reading) || !forms.insert(reading).second) continue;
    out += reading + " noun no-compound-head no-compound-tail\n";
    ++*count;
  }
  if (entries < 1000)
    return *error = "the Hanja list is not as expected: " + std::to_string(entries) + " entries", false;
  *source = out;
  return true;
}

std::string SinoKoreanNumerals(const std::vector<std::pair<std::string, std::string>>& known) {
  std::set<std::pair<std::string, std::string>> forms;
  std::set<std::string> nouns, takes, numerals;
  KnownForms(known, &forms, &nouns, &takes);
  for (const auto& [form, cls] : forms) {
    if (cls == "numeral") numerals.insert(form);
  }
  static const char* const kDigits[] = {"", "일", "이", "삼", "사", "오", "육", "칠", "팔", "구"};
  static const char* const kPlaces[] = {"천", "백", "십", ""};
  static const char* const kUnits[] = {"", "만", "억", "조"};
  std::string out;
  for (int n = 1; n <= 9999; ++n) {
    std::string group;
    for (int place = 0, divisor = 1000; place < 4; ++place, divisor /= 10) {
      const int digit = n / divisor % 10;
      if (digit == 0) continue;
      // 일 is left out before 십, 백 and 천 (백이십, not 일백이십), and kept in the ones (십일).
      if (digit != 1 || place == 3) group += kDigits[digit];
      group += kPlaces[place];
    }
    for (const char* unit : kUnits) {
      // A unit of ten thousands counts one with 일 as well as without it (일억, 억).
      for (const std::string& form : {group + unit, std::string(n == 1 && *unit ? unit : "")}) {
        if (form.empty() || !numerals.insert(form).second) continue;
        out += form + " numeral\n";
      }
    }
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> AddHandNounFeatures(
    const std::vector<std::pair<std::string, std::string>>& sources, const WordListImport& imported) {
  std::vector<std::pair<std::string, std::string>> out;
  std::set<std::string> done;
  for (const auto& [path, text] : sources) {
    std::stringstream in(text);
    std::string raw, amended;
    while (std::getline(in, raw)) {
      std::stringstream fields(raw.substr(0, raw.find('#')));
      std::string form, cls;
      if (fields >> form >> cls && (cls == "noun" || cls == "dependent-noun") && done.count(form) == 0) {
        const auto found = imported.handNounFeatures.find(form);
        if (found != imported.handNounFeatures.end() && !found->second.empty()) {
          done.insert(form);
          const size_t hash = raw.find('#');
          raw = raw.substr(0, hash) + found->second + (hash == std::string::npos ? "" : " " + raw.substr(hash));
        }
      }
      amended += raw + "\n";
    }
    out.emplace_back(path, amended);
  }
  return out;
}

}  // namespace kodic
