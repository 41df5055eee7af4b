// kodic-compile: builds the Korean engine's dictionary files from their readable sources.
//
//   kodic-compile morph --out FREE.dic [--format compact|plain] [--bound] SOURCE...
//   kodic-compile subst --out SUB.dic [--free SOURCE...] [--bound SOURCE...] SOURCE...
//
// Errors are reported as file:line: message, and then nothing is written.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>

#include "dic_source.h"
#include "dic_writer.h"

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

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Builds the Korean engine's dictionary files from their sources."};
  app.require_subcommand(1);

  std::string out, format = "compact";
  bool bound = false;
  std::vector<std::string> sources, freeSources, boundSources;
  CLI::App* morph = app.add_subcommand("morph", "a morpheme dictionary");
  morph->add_option("--out", out, "the file to write")->required();
  morph->add_option("--format", format, "record format")->check(CLI::IsMember({"compact", "plain"}));
  morph->add_flag("--bound", bound, "the bound-morpheme dictionary (its homograph order)");
  morph->add_option("sources", sources, "source files")->required();

  CLI::App* subst = app.add_subcommand("subst", "a substitution dictionary");
  subst->add_option("--out", out, "the file to write")->required();
  subst->add_option("--free", freeSources, "main-dictionary sources in which replacements are looked up");
  subst->add_option("--bound", boundSources, "bound-morpheme sources in which replacements are looked up");
  subst->add_option("sources", sources, "source files")->required();

  CLI11_PARSE(app, argc, argv);

  std::vector<std::pair<std::string, std::string>> texts;
  if (!ReadSources(sources, &texts)) return 1;
  std::vector<unsigned char> bytes;
  std::string error;
  if (morph->parsed()) {
    const kodic::CompiledMorphs compiled = kodic::CompileMorphSources(texts, bound);
    if (!Report(compiled.errors)) return 1;
    const auto recordFormat = format == "plain" ? kodic::RecordFormat::kPlain : kodic::RecordFormat::kCompact;
    if (!kodic::BuildMorphDictionary(compiled.entries, recordFormat, {}, &bytes, &error)) {
      std::cerr << out << ": " << error << "\n";
      return 1;
    }
  } else {
    std::vector<kodic::MorphEntry> dictionary;
    for (bool boundKind : {false, true}) {
      std::vector<std::pair<std::string, std::string>> lookupTexts;
      if (!ReadSources(boundKind ? boundSources : freeSources, &lookupTexts)) return 1;
      const kodic::CompiledMorphs compiled = kodic::CompileMorphSources(lookupTexts, boundKind);
      if (!Report(compiled.errors)) return 1;
      dictionary.insert(dictionary.end(), compiled.entries.begin(), compiled.entries.end());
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
