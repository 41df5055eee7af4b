// korengine-demo: runs one of the Korean engine's entry points over words or lines.
//
//   korengine-demo analyze 학교에서는 공부했습니다      words from the arguments
//   echo 도와줘 | korengine-demo analyze               else lines from standard input
//
// One answer line per input line: the input, then the answer's fields, parted by tabs. The built dictionaries
// are found next to the program (../share/korcheck), or in --dir.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "commands.h"
#include "korcheck.h"
#include "text_codec.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = "korengine-demo";
constexpr const char* kProfile = "kspprof.ini";
constexpr const char* kDictionaryKeys[] = {"FREE", "BND", "ADSF", "KLSF", "JLSF"};

// The dictionaries beside the program's folder: share/korcheck in the build tree, else the installed data
// folder below the prefix.
fs::path DefaultDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "share/korcheck";
  const fs::path top = exe.parent_path().parent_path();
  const fs::path built = top / "share" / "korcheck";
  return fs::exists(built) ? built : top / LINGU_INSTALL_DATADIR / "korcheck";
}

const HGByte* Bytes(const std::string& s) {
  return reinterpret_cast<const HGByte*>(s.c_str());
}

// The value of a key of section DICMAN of the profile, or an empty string.
std::string ProfileValue(const fs::path& profile, const std::string& key) {
  std::ifstream in(profile);
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inSection = line == "[DICMAN]";
    } else if (inSection && line.compare(0, key.size() + 1, key + "=") == 0) {
      return line.substr(key.size() + 1);
    }
  }
  return {};
}

// The dictionary file that a profile key names, or an empty path.
fs::path Named(const fs::path& profile, const fs::path& dir, const char* key) {
  const std::string value = ProfileValue(profile, key);
  return value.empty() ? fs::path() : dir / value;
}

// Runs `open` with the engine's console messages silenced; the demo names the failing file itself.
template <class Open>
auto Quietly(Open open) {
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  if (null >= 0) dup2(null, STDOUT_FILENO);
  auto result = open();
  std::fflush(stdout);
  if (saved >= 0) dup2(saved, STDOUT_FILENO);
  if (saved >= 0) close(saved);
  if (null >= 0) close(null);
  return result;
}

// Opens the analyser, or names the missing or damaged file on standard error and returns null.
HGMaContext* OpenEngine(const fs::path& dir) {
  const fs::path profile = dir / kProfile;
  if (!fs::exists(profile)) {
    std::cerr << kProgram << ": missing file: " << profile.string() << "\n";
    return nullptr;
  }
  for (const char* key : kDictionaryKeys) {
    const fs::path file = Named(profile, dir, key);
    if (!file.empty() && !fs::exists(file)) {
      std::cerr << kProgram << ": missing file: " << file.string() << "\n";
      return nullptr;
    }
  }
  const std::string prefix = dir.string() + "/";
  HGMaContext* ctx = Quietly([&] { return HGMaOpen(Bytes(profile.string()), Bytes(prefix), kKorcheckAnalyserFull); });
  if (ctx) return ctx;
  const std::string users = ProfileValue(profile, "USERNUM");
  if (!users.empty() && std::atoi(users.c_str()) < 1) {
    std::cerr << kProgram << ": " << profile.string() << ": USERNUM must be 1 or more, or absent\n";
    return nullptr;
  }
  std::cerr << kProgram << ": a dictionary or word list named in " << profile.string()
            << " is damaged or cannot be read\n";
  return nullptr;
}

void Answer(Engine& engine, const Command& command, const std::string& line) {
  std::cout << line;
  const auto ks = ToEucKr(line);
  const std::vector<std::string> fields = ks ? command.run(engine, *ks) : std::vector<std::string>{"-"};
  for (const std::string& field : fields) std::cout << '\t' << field;
  std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The Korean engine's entry points over words or lines, UTF-8 in and out."};
  std::string dir;
  app.add_option("--dir", dir, "folder of the built dictionaries and kspprof.ini (default: ../share/korcheck)");
  app.require_subcommand(1);
  std::vector<std::string> words;
  const Command* chosen = nullptr;
  for (const Command& command : Commands()) {
    CLI::App* sub = app.add_subcommand(command.name, command.help);
    sub->add_option("words", words, "words to process; without them, lines from standard input");
    sub->callback([&chosen, &command] { chosen = &command; });
  }
  CLI11_PARSE(app, argc, argv);
  if (!chosen) return 2;

  Engine engine;
  engine.analyser = OpenEngine(dir.empty() ? DefaultDir() : fs::path(dir));
  if (!engine.analyser) return 2;
  engine.profile = ((dir.empty() ? DefaultDir() : fs::path(dir)) / kProfile).string();
  if (std::string(chosen->name) == "text" || std::string(chosen->name) == "style") {
    const fs::path folder = dir.empty() ? DefaultDir() : fs::path(dir);
    const std::string profile = (folder / kProfile).string(), prefix = folder.string() + "/";
    engine.checker = Quietly([&] { return HGSpOpen(Bytes(profile), Bytes(prefix)); });
    if (!engine.checker) {
      std::cerr << kProgram << ": the substitution dictionary named by SUB in " << profile << " cannot be opened\n";
      HGMaFree(&engine.analyser);
      return 2;
    }
  }
  if (!words.empty()) {
    for (const std::string& word : words) Answer(engine, *chosen, word);
  } else {
    std::string line;
    while (std::getline(std::cin, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Answer(engine, *chosen, line);
    }
  }
  CloseCommandContexts(engine);
  HGSpContextDestroy(&engine.checker);
  HGMaFree(&engine.analyser);
  return 0;
}
