/*
 * Gives each engine a temporary folder of its own, holding two dictionaries and a profile that
 * points to them, and opens the analyser on it. The dictionaries are either compiled from text
 * sources or copied from an existing folder. A folder that could not be made is the empty string,
 * and then nothing is opened or removed.
 */
#include "apps_fixture.h"

#include <iconv.h>
#include <stdlib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/word_analysis.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "dic_source.h"
#include "dic_writer.h"

namespace apps_test {
namespace fs = std::filesystem;
namespace {

std::vector<std::pair<std::string, std::string>> Sources(const std::string& folder, const std::string& extra) {
  std::vector<std::pair<std::string, std::string>> sources;
  for (const auto& entry : fs::directory_iterator(fs::path(KAPPS_DATA_DIR) / folder)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    sources.emplace_back(entry.path().string(), text.str());
  }
  // Directory order is unspecified, so sorting by path fixes the compile order; the extra lines
  // come last.
  std::sort(sources.begin(), sources.end());
  if (!extra.empty()) sources.emplace_back("extra-" + folder, extra);
  return sources;
}

// A fatal assertion leaves only this function: the constructor that called it carries on with its
// next step.
void Compile(const std::string& folder, const std::string& extra, bool bound, const std::string& path) {
  kodic::CompiledMorphs compiled = kodic::CompileMorphSources(Sources(folder, extra), bound);
  for (const auto& e : compiled.errors) ADD_FAILURE() << e.Text();
  std::vector<unsigned char> bytes;
  std::string error;
  ASSERT_TRUE(kodic::BuildMorphDictionary(compiled.entries, kodic::RecordFormat::kCompact, {}, &bytes, &error))
      << error;
  ASSERT_TRUE(kodic::WriteFileAtomically(path, bytes, &error)) << error;
}

std::string FreshFolder() {
  std::string pattern = (fs::temp_directory_path() / "kapps-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    ADD_FAILURE() << "no temporary folder";
    return {};
  }
  return pattern + "/";
}

}  // namespace

Engine::Engine(const Extra& extra) : dir_(FreshFolder()) {
  if (dir_.empty()) return;
  Compile("free", extra.free, false, dir_ + "free.dic");
  Compile("bound", extra.bound, true, dir_ + "bnd.dic");
  // The temporary stream closes at the end of this statement, so the profile is complete before
  // HGMaOpen is called.
  std::ofstream(dir_ + "kspprof.ini") << "[DICMAN]\nPATH=" << dir_ << "\nFREE=free.dic\nBND=bnd.dic\n";
  ctx_ = HGMaOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), HGAsBytes(dir_.c_str()), 2);
  EXPECT_NE(ctx_, nullptr) << "the dictionaries did not open";
}

Engine::Engine(const Built& built) : dir_(FreshFolder()) {
  if (dir_.empty()) return;
  // The copy lets a test write its own profiles and lists beside the dictionaries; its profile names the copy.
  std::ifstream profile(built.dir + "kspprof.ini");
  std::ofstream copy(dir_ + "kspprof.ini");
  for (std::string line; std::getline(profile, line);)
    copy << (line.rfind("PATH=", 0) == 0 ? "PATH=" + dir_ : line) << "\n";
  copy.close();
  for (const auto& entry : fs::directory_iterator(built.dir)) {
    // The profile is already written, and copy_file throws when its target exists.
    if (entry.path().filename() != "kspprof.ini") fs::copy_file(entry.path(), dir_ + entry.path().filename().string());
  }
  ctx_ = HGMaOpen(HGAsBytes((dir_ + "kspprof.ini").c_str()), HGAsBytes(dir_.c_str()), 2);
  EXPECT_NE(ctx_, nullptr) << "the built dictionaries in " << built.dir << " did not open";
}

Engine::~Engine() {
  // The context goes before the files it was opened on.
  HGMaFree(&ctx_);
  if (!dir_.empty()) fs::remove_all(dir_);
}

HGMaResultList* Engine::Analyze(const HGByte* ks) const {
  HGMaResultList* list = nullptr;
  HGMaAnalyzeWord(ctx_, ks, &list);
  return list;
}

const Engine& Shared() {
  // Both returns build the engine in place, which a type without copy or move needs.
  static const Engine engine = [] {
    const char* which = std::getenv("KAPPS_DICTIONARIES");
    const char* build = std::getenv("LINGU_BUILD_DIR");
    if (which && std::string(which) == "built" && build) return Engine(Built{std::string(build) + "/share/korcheck/"});
    return Engine();
  }();
  return engine;
}

std::string Utf8(const std::string& jaso) {
  HGByte* ks = HGJasoToKsNew(HGAsBytes(jaso.c_str()));
  std::string in = ks ? reinterpret_cast<const char*>(ks) : "(?)";
  HGMemFree(ks);
  iconv_t cd = iconv_open("UTF-8", "CP949");
  if (cd == reinterpret_cast<iconv_t>(-1)) return in;
  // A two-byte CP949 character takes at most three bytes in UTF-8, so this is enough: 4 bytes give
  // at most 6, with 12 available.
  std::string out(in.size() * 2 + 4, '\0');
  char* src = in.data();
  char* dst = out.data();
  std::size_t left = in.size(), room = out.size();
  iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  // iconv lowers room by what it wrote: of 12 bytes with 6 left, 6 are kept. A bad byte ends the
  // conversion early, and the text before it stays.
  out.resize(out.size() - room);
  return out;
}

}  // namespace apps_test
