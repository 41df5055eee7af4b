// korcheck-demo: the Korean spell checker as a host sees it. The plug-in is loaded with dlopen, registered,
// asked for its factory and its service, and each word goes through isValid (check) and spell (suggest).
//
//   korcheck-demo check 학교 학꾜          words from the arguments
//   echo 머거 | korcheck-demo suggest     else lines from standard input
//
// One answer line per input line: "word<TAB>ok", or "word<TAB>bad" followed by the proposals (suggest).
// The built dictionaries are found next to the program (../share/korcheck, or the installed data folder), or in
// --dir; the plug-in next to the program (../lib/libkorcheck.so, or the installed library folder), or in --plugin.
#include <dlfcn.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/facilities.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgram = "korcheck-demo";
constexpr const char* kImplementationName = "com.zorv.quen.lingu2.korean.SpellChecker";

fs::path BesideProgram(const fs::path& relative) {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? relative : exe.parent_path().parent_path() / relative;
}

// A file of the build tree beside the program's folder (`built`), else its place in the installed tree.
fs::path BuiltOrInstalled(const fs::path& built, const fs::path& installed) {
  const fs::path path = BesideProgram(built);
  return fs::exists(path) ? path : BesideProgram(installed);
}

int Fail(const std::string& message) {
  std::cerr << kProgram << ": " << message << "\n";
  return 1;
}

// The files that section DICMAN of the profile names; the first missing one, or an empty string.
std::string MissingDictionary(const fs::path& dir) {
  std::ifstream in(dir / "kspprof.ini");
  std::string line;
  bool inSection = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inSection = line == "[DICMAN]";
      continue;
    }
    const auto eq = line.find('=');
    if (!inSection || eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    if (key == "FREE" || key == "BND" || key == "SUB") {
      const fs::path file = dir / line.substr(eq + 1);
      if (!fs::is_regular_file(file)) return file.string();
    }
  }
  return {};
}

// The service, reached as a host reaches it: registration, factory, instance.
struct Plugin {
  void* handle = nullptr;
  host::Reference<host::XSpellChecker> checker;
  std::string error;
};

Plugin Load(const fs::path& library) {
  Plugin plugin;
  plugin.handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!plugin.handle) {
    plugin.error = "cannot load " + library.string() + ": " + dlerror();
    return plugin;
  }
  auto environment = reinterpret_cast<host::ComponentGetImplementationEnvironmentFn>(
      dlsym(plugin.handle, host::kComponentGetImplementationEnvironment));
  auto writeInfo = reinterpret_cast<host::ComponentWriteInfoFn>(dlsym(plugin.handle, host::kComponentWriteInfo));
  auto getFactory = reinterpret_cast<host::ComponentGetFactoryFn>(dlsym(plugin.handle, host::kComponentGetFactory));
  if (!environment || !writeInfo || !getFactory) {
    plugin.error = library.string() + " is no component";
    return plugin;
  }
  const char* name = nullptr;
  environment(&name, nullptr);
  host::Reference<host::XMultiServiceFactory> manager = host::createEmptyServiceManager();
  host::Reference<host::XRegistryKey> registry = host::createMemoryRegistry();
  if (!writeInfo(manager.get(), registry.get())) {
    plugin.error = "the component did not register";
    return plugin;
  }
  host::Reference<host::XInterface> factory(getFactory(kImplementationName, manager.get(), registry.get()),
                                            host::kNoAcquire);
  host::Reference<host::XSingleServiceFactory> single(factory, host::kQuery);
  if (!single) {
    plugin.error = "the component has no factory for " + std::string(kImplementationName);
    return plugin;
  }
  plugin.checker = host::Reference<host::XSpellChecker>(single->createInstance(), host::kQuery);
  if (!plugin.checker) plugin.error = "the factory gave no spell checker";
  return plugin;
}

// Lines of a file descriptor, read in large blocks. The last line needs no line end.
class LineReader {
 public:
  explicit LineReader(int fd) : fd_(fd) {}

  // The next line without its line end; false at the end of the input. `beforeRead` runs before each read.
  template <typename BeforeRead>
  bool Next(std::string& line, BeforeRead&& beforeRead) {
    for (;;) {
      const std::size_t end = buffer_.find('\n', start_);
      if (end != std::string::npos) {
        line.assign(buffer_, start_, end - start_);
        start_ = end + 1;
        return true;
      }
      if (atEnd_) {
        if (start_ >= buffer_.size()) return false;
        line.assign(buffer_, start_);
        start_ = buffer_.size();
        return true;
      }
      buffer_.erase(0, start_);
      start_ = 0;
      beforeRead();
      Fill();
    }
  }

 private:
  void Fill() {
    constexpr std::size_t kBlock = 1 << 16;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kBlock);
    ssize_t got;
    do {
      got = ::read(fd_, buffer_.data() + kept, kBlock);
    } while (got < 0 && errno == EINTR);
    buffer_.resize(kept + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got <= 0) atEnd_ = true;
  }

  int fd_;
  std::string buffer_;
  std::size_t start_ = 0;
  bool atEnd_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks Korean words through the spell-checker plug-in, as a host does.", kProgram};
  std::string command;
  std::vector<std::string> words;
  std::string dirOption;
  std::string pluginOption;
  app.add_option("command", command, "check (word  ok|bad) or suggest (word  ok|bad  proposal...)")
      ->required()
      ->check(CLI::IsMember({"check", "suggest"}));
  app.add_option("words", words, "words to check; lines from standard input when none are given");
  app.add_option("--dir", dirOption, "folder of the built dictionaries and kspprof.ini");
  app.add_option("--plugin", pluginOption, "the plug-in library");
  CLI11_PARSE(app, argc, argv);

  const fs::path dir =
      fs::absolute(dirOption.empty() ? BuiltOrInstalled("share/korcheck", fs::path(LINGU_INSTALL_DATADIR) / "korcheck")
                                     : fs::path(dirOption));
  if (!fs::is_regular_file(dir / "kspprof.ini")) return Fail("no profile " + (dir / "kspprof.ini").string());
  if (const std::string missing = MissingDictionary(dir); !missing.empty()) return Fail("missing " + missing);
  const fs::path library =
      pluginOption.empty() ? BuiltOrInstalled("lib/libkorcheck.so", fs::path(LINGU_INSTALL_LIBDIR) / "libkorcheck.so")
                           : fs::path(pluginOption);

  // The engine writes its console messages (EUC-KR) to standard output: they go to standard error, and the
  // answers to a copy of the real standard output.
  std::fflush(stdout);
  const int answersFd = dup(STDOUT_FILENO);
  dup2(STDERR_FILENO, STDOUT_FILENO);
  FILE* answers = answersFd >= 0 ? fdopen(answersFd, "w") : nullptr;
  if (!answers) return Fail("cannot write the answers");

  host::HostSetLinguisticPath(host::HostSystemPathToUrl(host::HostString(dir.string(), host::kEncodingUtf8)));
  Plugin plugin = Load(library);
  if (!plugin.checker) return Fail(plugin.error);
  const host::Locale korean{host::HostString::Ascii("ko"), host::HostString::Ascii("KR"), host::HostString()};
  if (!plugin.checker->hasLocale(korean)) return Fail("the plug-in offers no Korean");
  // Text without Hangul passes whenever the engine is open, so a refusal means its dictionaries did not open.
  if (!plugin.checker->isValid(host::HostString::Ascii("abc"), korean, {})) {
    return Fail("the dictionaries named in " + (dir / "kspprof.ini").string() + " cannot be opened");
  }

  std::string line;  // one answer, its room kept from word to word
  auto answer = [&](const std::string& word) {
    const host::HostString w(word, host::kEncodingUtf8);
    line.assign(word);
    if (plugin.checker->isValid(w, korean, {})) {
      line += "\tok";
    } else {
      line += "\tbad";
      if (command == "suggest") {
        if (host::Reference<host::XSpellAlternatives> alternatives = plugin.checker->spell(w, korean, {})) {
          for (const host::HostString& proposal : alternatives->getAlternatives()) line += "\t" + proposal.ToUtf8();
        }
      }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), answers);
  };
  if (!words.empty()) {
    for (const std::string& word : words) answer(word);
  } else {
    LineReader input(STDIN_FILENO);
    std::string line;
    // The answers so far go out before a read that may wait, so that a caller who writes a line and waits
    // for its answer gets it, while a file or a full pipe is answered in large writes.
    while (input.Next(line, [&] { std::fflush(answers); })) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      answer(line);
    }
  }
  std::fclose(answers);
  plugin.checker.clear();
  return 0;
}
