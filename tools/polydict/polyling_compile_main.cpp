// polyling-compile: turns readable dictionary sources into the files of the polyling engine. Each kind of
// file is one subcommand, a row of the table below.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "affix_expander.h"
#include "alphabet_writer.h"
#include "automaton_writer.h"
#include "compact_writer.h"
#include "hyphenation_writer.h"
#include "lexicon_writer.h"
#include "packed_trie_writer.h"
#include "thesaurus_writer.h"
#include "trie_writer.h"

namespace {

// A subcommand declares its options on `app` and returns what runs it; the runner returns false with a
// message that names the file (and line) of bad input.
using Runner = std::function<bool(std::string* error)>;
// One row of the table. main() calls define for each row before the command line is parsed, keeps
// the runner it returns, and calls that runner only if its subcommand was chosen.
struct Subcommand {
  const char* name;
  const char* help;
  // A plain function pointer is enough because the Define functions capture nothing; what a
  // subcommand must remember lives in the runner it returns.
  Runner (*define)(CLI::App* app);
};

// Language names the compiler knows besides numbers.
int LanguageNumber(const std::string& name) {
  // Names match exactly and in lower case, so "EN" is not found here and ends as 0 below. No name
  // stands for 30, which is accepted only as a number.
  static const std::map<std::string, int> kNames = {
      {"en", 1},  {"de", 2},  {"fr", 3},  {"es", 4},     {"it", 5},     {"en-gb", 6},  {"sv", 7},  {"da", 8},
      {"nb", 9},  {"nl", 10}, {"pt", 11}, {"pt-br", 12}, {"fr-ca", 13}, {"de-ch", 14}, {"nn", 15}, {"fi", 16},
      {"ca", 17}, {"ru", 18}, {"uk", 19}, {"bg", 20},    {"sr", 21},    {"cs", 22},    {"pl", 23}, {"ro", 24},
      {"el", 25}, {"tr", 26}, {"is", 27}, {"hu", 28},    {"en-ca", 29}, {"ar", 31},    {"hr", 32}, {"et", 33},
      {"he", 34}, {"lv", 35}, {"lt", 36}, {"sl", 37},    {"th", 38},    {"vi", 39}};
  const auto it = kNames.find(name);
  if (it != kNames.end()) return it->second;
  try {
    // std::stoi throws when the text does not start with a number or the value does not fit an
    // int; the catch turns both into 0.
    const int n = std::stoi(name);
    // 0 is the failure value that the runners test: "39" gives 39, while "0" and "40" give 0.
    return n >= 1 && n <= 39 ? n : 0;
  } catch (...) {
    return 0;
  }
}

// The pattern of all Define functions: add_option keeps a reference to its variable and parsing
// fills it after this function has returned, so the variable must live on the heap. Locals on the
// stack would be gone by then.
Runner DefineAlphabet(CLI::App* app) {
  auto source = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  app->add_option("source", *source, "readable alphabet source")->required();
  app->add_option("-o,--output", *output, "alphabet file to write")->required();
  // The capture copies the shared pointers, not the strings. The runner therefore sees what
  // parsing stored later, and keeps the strings alive as long as it exists itself.
  return [source, output](std::string* error) { return polydict::CompileAlphabet(*source, *output, error); };
}

// Options of a main lexicon. The runner settles the language first, then reads the tag source,
// then compiles, so that the cheapest check fails first.
Runner DefineLexicon(CLI::App* app) {
  auto lists = std::make_shared<std::vector<std::string>>();
  auto alphabet = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto language = std::make_shared<std::string>();
  auto notice = std::make_shared<std::string>();
  // A positional bound to a vector takes several values; required() makes an empty list a parse
  // error, so the runner never sees one.
  app->add_option("lists", *lists, "UTF-8 word lists, one word a line")->required();
  app->add_option("--lang", *language, "language: en, de, fr, ... or its number")->required();
  app->add_option("--alphabet", *alphabet, "the language's alphabet file")->required();
  auto numbers = std::make_shared<bool>(false);
  auto tags = std::make_shared<std::string>();
  app->add_option("--tags", *tags, "tag source: stem classes, suffixes and endings");
  app->add_option("--notice", *notice, "text at the head of the file");
  app->add_flag("--numbers", *numbers, "give every stored form a word number (an enumeration index)");
  auto partwords = std::make_shared<std::size_t>(0);
  app->add_option("--part-words", *partwords, "more words go into further files <name>-2.lex ... (0: one file)");
  app->add_option("-o,--output", *output, "lexicon file to write")->required();
  // Capturing with [=] copies every shared pointer used in the body. The LexiconOptions are built
  // inside the call, so the parsed values stay as they were.
  return [=](std::string* error) {
    polydict::LexiconOptions options;
    options.language = LanguageNumber(*language);
    // Tested before any file is opened; the message repeats the text as it was typed, not the
    // number.
    if (options.language == 0) {
      *error = "unknown language " + *language;
      return false;
    }
    // An empty --notice counts as none given, and the default text takes its place.
    options.notice = notice->empty() ? "polyling lexicon" : *notice;
    options.wordnumbers = *numbers;
    options.partwords = *partwords;
    // Without --tags the tag options keep their defaults. ReadTagSource sets the present mark
    // itself, so nothing more is needed here.
    if (!tags->empty() && !polydict::ReadTagSource(*tags, &options.tags, error)) return false;
    polydict::LexiconStats stats;
    if (!polydict::CompileLexicon(*lists, *alphabet, *output, options, &stats, error)) return false;
    // Summaries go to standard output, while errors travel back through `error` and main() prints
    // them to standard error.
    std::printf("%s: %zu words in %zu entries, %zu blocks, %zu files; %zu words the character set cannot hold\n",
                output->c_str(), stats.words, stats.entries, stats.blocks, stats.parts, stats.skipped);
    return true;
  };
}

// One subcommand with two ways to compile: --parts leads to CompileCompactParts, which may write
// several lists, and everything else to CompileCompactList, which writes one.
Runner DefineCompact(CLI::App* app) {
  auto lists = std::make_shared<std::vector<std::string>>();
  auto output = std::make_shared<std::string>();
  auto language = std::make_shared<std::string>();
  app->add_option("lists", *lists, "UTF-8 word lists, one word a line (words under 16 bytes)")->required();
  app->add_option("--lang", *language, "language: en, de, fr, ... or its number")->required();
  app->add_option("-o,--output", *output, "compact list file to write")->required();
  auto counted = std::make_shared<bool>(false);
  app->add_flag("--counted", *counted,
                "the lists were counted from text: leave out, and count, the words that the list cannot hold");
  auto parts = std::make_shared<bool>(false);
  app->add_flag("--parts", *parts,
                "write the words, in their order, over as many lists as they need (OUTPUT, then OUTPUT-2 ...); "
                "implies --counted");
  auto sizes = std::make_shared<std::vector<size_t>>();
  // The delimiter lets one argument carry several sizes: 1000,2000 gives a vector of two. The
  // sizes are handed on only in the --parts branch.
  app->add_option("--part-words", *sizes, "with --parts, the most words of each of the first lists")->delimiter(',');
  return [=](std::string* error) {
    const int number = LanguageNumber(*language);
    if (number == 0) {
      *error = "unknown language " + *language;
      return false;
    }
    // Collects the words themselves, though only their number is printed.
    std::vector<std::string> leftout;
    if (*parts) {
      size_t written = 0;
      // &leftout is passed whatever --counted says, which is how --parts implies it.
      if (!polydict::CompileCompactParts(*lists, number, *output, *sizes, error, &leftout, &written)) return false;
      std::printf("%s: %zu lists; %zu words left out that the lists cannot hold\n", output->c_str(), written,
                  leftout.size());
      return true;
    }
    // Without --counted the pointer is null, so there is nowhere to report words left out, and no
    // summary is printed either.
    if (!polydict::CompileCompactList(*lists, number, *output, error, *counted ? &leftout : nullptr)) return false;
    if (*counted) std::printf("%s: %zu words left out that the list cannot hold\n", output->c_str(), leftout.size());
    return true;
  };
}

// Options of a trie lexicon. The flags are copied into TrieOptions as given; the runner checks
// nothing but the language and leaves the rest to CompileTrie.
Runner DefineTrie(CLI::App* app) {
  auto lists = std::make_shared<std::vector<std::string>>();
  auto output = std::make_shared<std::string>();
  auto language = std::make_shared<std::string>();
  auto wide = std::make_shared<bool>(false);
  app->add_option("lists", *lists, "UTF-8 word lists, one word a line")->required();
  app->add_option("--lang", *language, "language: en, de, fr, ... or its number")->required();
  app->add_flag("--wide", *wide, "sixteen-bit letters (FEP2)");
  auto fit = std::make_shared<bool>(false);
  app->add_flag("--fit", *fit, "leave out the longest words until the trie fits, rather than fail");
  auto parts = std::make_shared<std::size_t>(0);
  app->add_option("--parts", *parts,
                  "with --fit, put the words left out in further tries (OUTPUT-2 ...), up to N in all");
  app->add_option("-o,--output", *output, "trie lexicon file to write")->required();
  return [=](std::string* error) {
    polydict::TrieOptions options;
    options.language = LanguageNumber(*language);
    // Format 2 has the sixteen-bit letters of --wide; format 1 is what a call without the flag
    // gets.
    options.format = *wide ? 2 : 1;
    options.fit = *fit;
    options.parts = *parts;
    if (options.language == 0) {
      *error = "unknown language " + *language;
      return false;
    }
    polydict::TrieStats stats;
    if (!polydict::CompileTrie(*lists, options, *output, &stats, error)) return false;
    std::printf("%s: %zu words in %zu tries; %zu words the character set cannot hold, %zu left out to fit\n",
                output->c_str(), stats.words, stats.parts, stats.skipped, stats.left);
    return true;
  };
}

// Same shape as DefineAlphabet: two paths, no language and no summary. The result of
// CompileAutomaton is the result of the runner.
Runner DefineAutomaton(CLI::App* app) {
  auto source = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  app->add_option("source", *source, "readable automaton source")->required();
  app->add_option("-o,--output", *output, "correction automaton file to write")->required();
  return [source, output](std::string* error) { return polydict::CompileAutomaton(*source, *output, error); };
}

Runner DefinePackedTrie(CLI::App* app) {
  auto source = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  // The starting value makes the language optional here, where the other subcommands that take one
  // require it: without -l the runner looks up "en" and gets 1. Note the spelling --language, not
  // --lang.
  auto language = std::make_shared<std::string>("en");
  app->add_option("source", *source, "word list: a word a line, a tab and its code optional")->required();
  app->add_option("-o,--output", *output, "packed-trie file to write")->required();
  app->add_option("-l,--language", *language, "language name or number");
  return [source, output, language](std::string* error) {
    polydict::PackedTrieOptions options;
    options.language = LanguageNumber(*language);
    if (options.language == 0) {
      *error = "unknown language " + *language;
      return false;
    }
    return polydict::CompilePackedTrie(*source, *output, options, error);
  };
}

// Here parsing writes straight into a shared HyphenationOptions, so defaults come from that
// struct. The runner then completes the same object with the rule files and the language before it
// compiles.
Runner DefineHyphenation(CLI::App* app) {
  auto sources = std::make_shared<std::vector<std::string>>();
  auto output = std::make_shared<std::string>();
  auto language = std::make_shared<std::string>();
  auto options = std::make_shared<polydict::HyphenationOptions>();
  app->add_option("sources", *sources, "TeX pattern and exception files")->required();
  app->add_option("--lang", *language, "language: en, de, fr, ... or its number")->required();
  // capture_default_str() takes the value the field holds at this moment for the help text, so a
  // changed default must be set before this line.
  app->add_option("--leftmin", options->leftmin, "fewest letters before a break (2 or 3)")->capture_default_str();
  app->add_option("--rightmin", options->rightmin, "fewest letters after a break (2 or 3)")->capture_default_str();
  app->add_option("--format", options->version, "file version 7 or 8 (default: 7 unless pages must be larger)");
  app->add_option("--encoding", options->encoding, "encoding of the sources: latin1, latin9 or utf8")
      ->capture_default_str();
  auto rulewords = std::make_shared<std::string>();
  auto rulestrings = std::make_shared<std::string>();
  app->add_option("--words", *rulewords, "word list of the language rules: a word and its tags a line");
  app->add_option("--strings", *rulestrings, "strings of the ranking rules, one a line");
  app->add_option("-o,--output", *output, "hyphenation file to write")->required();
  return [=](std::string* error) {
    // Both rule readers write into *options and so must run before CompileHyphenation receives it.
    // Each is skipped when its option was not given, since an empty path would fail to open.
    if (!rulewords->empty() && !polydict::ReadRuleWords(*rulewords, options.get(), error)) return false;
    if (!rulestrings->empty() && !polydict::ReadRuleStrings(*rulestrings, options.get(), error)) return false;
    options->language = LanguageNumber(*language);
    if (options->language == 0) {
      *error = "unknown language " + *language;
      return false;
    }
    polydict::HyphenationReport report;
    if (!polydict::CompileHyphenation(*sources, *options, *output, &report, error)) return false;
    // The notes come before the summary, one a line, and only after a successful compile.
    for (const std::string& note : report.notes) std::printf("%s\n", note.c_str());
    std::printf("%s: %zu patterns read, %zu stored, %zu exceptions; version %d, pages of %zu bytes\n", output->c_str(),
                report.patterns, report.stored, report.exceptions, report.version, report.pagesize);
    return true;
  };
}

// Options of a thesaurus. The first positional takes the WordNet folder and the second takes all
// that follow, so the order in which these two are declared matters.
Runner DefineThesaurus(CLI::App* app) {
  auto wordnet = std::make_shared<std::string>();
  auto lists = std::make_shared<std::vector<std::string>>();
  auto alphabet = std::make_shared<std::string>();
  auto language = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto verbs = std::make_shared<std::string>();
  app->add_option("wordnet", *wordnet, "WordNet folder (data.*, index.*, *.exc)")->required();
  app->add_option("--verbs", *verbs, "irregular verbs: base, past and past participle a line");
  // Not required: the meanings, their related words and the irregular forms already supply words
  // for the lexicon.
  app->add_option("lists", *lists, "further UTF-8 word lists for the lexicon (inflected forms)");
  app->add_option("--lang", *language, "language: en or its number")->required();
  app->add_option("--alphabet", *alphabet, "the language's alphabet file")->required();
  app->add_option("-o,--output", *output, "thesaurus file to write (a lexicon with its thesaurus)")->required();
  return [=](std::string* error) {
    const int number = LanguageNumber(*language);
    if (number == 0) {
      *error = "unknown language " + *language;
      return false;
    }
    polydict::ThesaurusStats stats;
    // A --verbs that was not given arrives as an empty string, which CompileThesaurus takes to
    // mean no verb list.
    if (!polydict::CompileThesaurus(*wordnet, *lists, *verbs, *alphabet, number, *output, &stats, error)) return false;
    std::printf(
        "%s: %zu meanings, %zu words with meanings, %zu words without an address, %zu irregular forms, "
        "section of %zu bytes\n",
        output->c_str(), stats.meanings, stats.words, stats.unstored, stats.irregular, stats.bytes);
    return true;
  };
}

// Options for expanding a stem list. Sizes and paths are bound to fields of a shared
// ExpandOptions; the two negative flags go through variables of their own.
Runner DefineExpand(CLI::App* app) {
  auto dic = std::make_shared<std::string>();
  auto aff = std::make_shared<std::string>();
  auto output = std::make_shared<std::string>();
  auto options = std::make_shared<polydict::ExpandOptions>();
  // The flag says what to leave out while the field `twofold` says what to keep, so the flag
  // cannot be bound to the field and is inverted in the runner.
  auto single = std::make_shared<bool>(false);
  app->add_option("dic", *dic, "stem list with affix flags")->required();
  // Optional: when it is left out the runner passes an empty path on to ExpandAffixDictionary.
  app->add_option("aff", *aff, "affix file (without one, dic is a plain word list to cut to size)");
  app->add_option("--max-words", options->maxwords, "keep at most this many words (0: all)")->capture_default_str();
  app->add_option("--max-length", options->maxlength, "longest word kept, in characters")->capture_default_str();
  app->add_flag("--one-suffix", *single, "leave out the forms that carry two suffixes");
  auto unjoined = std::make_shared<bool>(false);
  app->add_flag("--no-joined", *unjoined,
                "leave out the forms of affixes that join with an apostrophe or a hyphen (l'homme, dá-lo)");
  app->add_option("--encoding", options->encoding, "encoding of a plain word list")->capture_default_str();
  app->add_option("--extra", options->extra, "a plain UTF-8 word list whose words join the stems");
  app->add_option("--stems", options->stems, "also write the words that are stems by themselves to this list");
  app->add_option("-o,--output", *output, "UTF-8 word list to write")->required();
  return [=](std::string* error) {
    // Both fields are always assigned, whatever their defaults: without the flags, forms with two
    // suffixes and joined forms are kept.
    options->twofold = !*single;
    options->joined = !*unjoined;
    polydict::ExpandStats stats;
    if (!polydict::ExpandAffixDictionary(*dic, *aff, *options, *output, &stats, error)) return false;
    std::printf(
        "%s: %zu stems give %zu words; left out: %zu forms too long, %zu over the cap of %zu, %zu lines of more "
        "than one word; %zu words with two suffixes\n",
        output->c_str(), stats.stems, stats.words, stats.tooLong, stats.capped, options->maxwords, stats.spaced,
        stats.twofold);
    return true;
  };
}

// A new subcommand needs a Define function above and a row here; main() picks it up from the
// table. Rows are registered in this order.
const Subcommand kSubcommands[] = {
    {"expand", "expand a stem list with affix flags into its words", DefineExpand},
    {"alphabet", "compile a phonetic alphabet", DefineAlphabet},
    {"lexicon", "compile word lists into a main lexicon", DefineLexicon},
    {"compact", "compile a short word list into a compact list", DefineCompact},
    {"trie", "compile word lists into a trie lexicon", DefineTrie},
    {"automaton", "compile a correction automaton", DefineAutomaton},
    {"packed-trie", "compile a word list into a packed-trie dictionary", DefinePackedTrie},
    {"hyphenation", "convert TeX hyphenation patterns and exceptions", DefineHyphenation},
    {"thesaurus", "compile a thesaurus from WordNet", DefineThesaurus},
};

}  // namespace

// Registers every subcommand, parses, then runs the chosen one. The exit status is 0 on success
// and 1 when a runner fails.
int main(int argc, char** argv) {
  CLI::App app{"Compiles dictionary sources into polyling files."};
  // A call that names no subcommand fails in parsing, so it cannot fall through the loop below and
  // return 0 without doing anything.
  app.require_subcommand(1);
  std::vector<std::pair<CLI::App*, Runner>> runners;
  for (const Subcommand& s : kSubcommands) {
    CLI::App* sub = app.add_subcommand(s.name, s.help);
    // define() runs for every row, not just the chosen one, so it may only declare options and
    // must not touch files. `sub` belongs to `app` and stays valid as long as it does.
    runners.emplace_back(sub, s.define(sub));
  }
  // The macro returns from main() on a parse error and also after --help, so the runners below
  // start only with all required options filled.
  CLI11_PARSE(app, argc, argv);
  for (auto& [sub, run] : runners) {
    // parsed() is true only for the subcommand named on the command line; the runners of the
    // others are dropped unused.
    if (!sub->parsed()) continue;
    std::string error;
    if (!run(&error)) {
      std::fprintf(stderr, "polyling-compile %s: %s\n", sub->get_name().c_str(), error.c_str());
      return 1;
    }
  }
  return 0;
}
