// kodic-compile: builds the Korean engine's dictionary files from their readable sources.
//
//   kodic-compile morph --out FREE.dic [--format compact|plain] [--bound] [--words LIST] [--hanja LIST]
//                       [--numerals] SOURCE...
//   kodic-compile subst --out SUB.dic [--free SOURCE...] [--words LIST] [--hanja LIST] [--bound SOURCE...] SOURCE...
//
// --words imports the open classes of a flagged word list and --hanja the nouns of a Hanja reading list
// (word_list_import.h) next to the hand-written sources of the main dictionary, and --numerals adds the
// Sino-Korean numerals; their words that the compiler refuses are left out and counted.
// Errors in the hand-written sources are reported as file:line: message, and then nothing is written. An
// amendment line that matches no record is such an error, for the main dictionary only when both lists
// were imported (it may name one of their words).
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "dic_source.h"
#include "dic_writer.h"
#include "word_list_import.h"

namespace {

bool ReadSources(const std::vector<std::string>& paths, std::vector<std::pair<std::string, std::string>>* out) {
  for (const std::string& path : paths) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::cerr << path << ": cannot be read\n";
      return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    out->emplace_back(path, text.str());
  }
  return true;
}

template <class Errors>
bool Report(const Errors& errors) {
  for (const auto& e : errors) std::cerr << e.Text() << "\n";
  if (!errors.empty()) std::cerr << errors.size() << " error(s); nothing written\n";
  return errors.empty();
}

bool Save(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::string error;
  if (!kodic::WriteFileAtomically(path, bytes, &error)) {
    std::cerr << error << "\n";
    return false;
  }
  return true;
}

// The name under which the generated numerals are compiled and reported.
const std::string kNumeralsSource = "(numerals)";

// Compiles the main-dictionary sources and the words imported from `wordsPath` (if any). An imported or
// generated line that does not compile (a duplicate of a hand-written record, a form the engine cannot
// encode) is dropped.
bool CompileFree(const std::vector<std::pair<std::string, std::string>>& texts, const std::string& wordsPath,
                 const std::string& hanjaPath, bool numerals, bool verbose, std::vector<kodic::MorphEntry>* entries) {
  std::vector<std::pair<std::string, std::string>> all = texts;
  kodic::WordListImport imported;
  if (!wordsPath.empty()) {
    std::vector<std::pair<std::string, std::string>> list;
    if (!ReadSources({wordsPath}, &list)) return false;
    std::string error;
    if (!kodic::ImportWordList(list[0].second, texts, &imported, &error)) {
      std::cerr << wordsPath << ": " << error << "\n";
      return false;
    }
    all = kodic::AddHandNounFeatures(texts, imported);
    all.emplace_back(wordsPath, imported.source);
  }
  int hanjaCount = 0;
  if (!hanjaPath.empty()) {
    std::vector<std::pair<std::string, std::string>> list;
    if (!ReadSources({hanjaPath}, &list)) return false;
    std::string source, error;
    if (!kodic::ImportHanjaNouns(list[0].second, all, &source, &hanjaCount, &error)) {
      std::cerr << hanjaPath << ": " << error << "\n";
      return false;
    }
    all.emplace_back(hanjaPath, source);
  }
  if (numerals) all.emplace_back(kNumeralsSource, kodic::SinoKoreanNumerals(all));
  const auto generated = [&](const std::string& file) {
    return (!wordsPath.empty() && file == wordsPath) || (!hanjaPath.empty() && file == hanjaPath) ||
           (numerals && file == kNumeralsSource);
  };
  kodic::CompiledMorphs compiled = kodic::CompileMorphSources(all, false);
  // An amendment that no record matches is a mistake once the imported words are there; without them it
  // may name one of their words.
  const bool everySource = !wordsPath.empty() && !hanjaPath.empty();
  if (everySource) compiled.errors.insert(compiled.errors.end(), compiled.unmatched.begin(), compiled.unmatched.end());
  std::vector<kodic::SourceError> handErrors;
  std::set<std::pair<std::string, int>> badLines;
  for (const kodic::SourceError& e : compiled.errors) {
    if (generated(e.file)) {
      badLines.insert({e.file, e.line});
    } else {
      handErrors.push_back(e);
    }
  }
  if (!Report(handErrors)) return false;
  if (!badLines.empty()) {
    for (auto& [path, text] : all) {
      if (!generated(path)) continue;
      std::stringstream in(text);
      std::string line, kept;
      for (int number = 1; std::getline(in, line); ++number) {
        if (badLines.count({path, number}) == 0) kept += line + "\n";
      }
      text = kept;
    }
    compiled = kodic::CompileMorphSources(all, false);
    if (everySource)
      compiled.errors.insert(compiled.errors.end(), compiled.unmatched.begin(), compiled.unmatched.end());
    if (!Report(compiled.errors)) return false;
  }
  if (!everySource && !compiled.unmatched.empty() && verbose) {
    std::cerr << compiled.unmatched.size() << " amendment(s) name words that no source read here defines\n";
  }
  if (verbose && !wordsPath.empty()) {
    std::cerr << wordsPath << ":";
    for (const auto& [kind, count] : imported.counts) std::cerr << " " << kind << " " << count << ";";
    std::cerr << " Hanja nouns " << hanjaCount << "; refused by the compiler " << badLines.size() << "\n";
  }
  *entries = std::move(compiled.entries);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds the Korean engine's dictionary files from their sources."};
  app.require_subcommand(1);

  std::string out, format = "compact";
  bool bound = false, verbose = false, numerals = false;
  std::string words, hanja;
  std::vector<std::string> sources, freeSources, boundSources;
  CLI::App* morph = app.add_subcommand("morph", "a morpheme dictionary");
  morph->add_option("--out", out, "the file to write")->required();
  morph->add_option("--format", format, "record format")->check(CLI::IsMember({"compact", "plain"}));
  morph->add_flag("--bound", bound, "the bound-morpheme dictionary (its homograph order)");
  morph->add_option("--words", words, "a flagged word list whose open classes are imported");
  morph->add_option("--hanja", hanja, "a Hanja reading list whose three-syllable nouns are imported");
  morph->add_flag("--numerals", numerals, "add the Sino-Korean numerals (삼백이십오, 이천만)");
  morph->add_flag("--verbose", verbose, "say how many words were imported");
  morph->add_option("sources", sources, "source files")->required();

  CLI::App* subst = app.add_subcommand("subst", "a substitution dictionary");
  subst->add_option("--out", out, "the file to write")->required();
  subst->add_option("--free", freeSources, "main-dictionary sources in which replacements are looked up");
  subst->add_option("--words", words, "the word list imported into the main dictionary");
  subst->add_option("--hanja", hanja, "the Hanja list imported into the main dictionary");
  subst->add_option("--bound", boundSources, "bound-morpheme sources in which replacements are looked up");
  subst->add_option("sources", sources, "source files")->required();

  CLI11_PARSE(app, argc, argv);

  std::vector<std::pair<std::string, std::string>> texts;
  if (!ReadSources(sources, &texts)) return 1;
  std::vector<unsigned char> bytes;
  std::string error;
  if (morph->parsed()) {
    std::vector<kodic::MorphEntry> entries;
    if (bound) {
      kodic::CompiledMorphs compiled = kodic::CompileMorphSources(texts, true);
      compiled.errors.insert(compiled.errors.end(), compiled.unmatched.begin(), compiled.unmatched.end());
      if (!Report(compiled.errors)) return 1;
      entries = std::move(compiled.entries);
    } else if (!CompileFree(texts, words, hanja, numerals, verbose, &entries)) {
      return 1;
    }
    const auto recordFormat = format == "plain" ? kodic::RecordFormat::kPlain : kodic::RecordFormat::kCompact;
    if (!kodic::BuildMorphDictionary(entries, recordFormat, {}, &bytes, &error)) {
      std::cerr << out << ": " << error << "\n";
      return 1;
    }
  } else {
    std::vector<kodic::MorphEntry> dictionary;
    for (bool boundKind : {false, true}) {
      std::vector<std::pair<std::string, std::string>> lookupTexts;
      if (!ReadSources(boundKind ? boundSources : freeSources, &lookupTexts)) return 1;
      std::vector<kodic::MorphEntry> entries;
      if (boundKind) {
        kodic::CompiledMorphs compiled = kodic::CompileMorphSources(lookupTexts, true);
        compiled.errors.insert(compiled.errors.end(), compiled.unmatched.begin(), compiled.unmatched.end());
        if (!Report(compiled.errors)) return 1;
        entries = std::move(compiled.entries);
      } else if (!CompileFree(lookupTexts, words, hanja, false, false, &entries)) {
        return 1;
      }
      dictionary.insert(dictionary.end(), entries.begin(), entries.end());
    }
    const kodic::CompiledSubsts compiled = kodic::CompileSubstSources(texts, dictionary);
    if (!Report(compiled.errors)) return 1;
    if (!kodic::BuildSubstDictionary(compiled.entries, {}, &bytes, &error)) {
      std::cerr << out << ": " << error << "\n";
      return 1;
    }
  }
  return Save(out, bytes) ? 0 : 1;
}
