// Failed writes on the paths of the Korean engine that change files: a key written into the profile, and a
// document saved. Every file call fails in turn: the failure is reported, the profile holds either its old or its
// new text (never a part of it), and nothing leaks (the sanitiser build's leak check).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/io/profile.h"
#include "base/support/literals.h"
#include "base/token/doc_content.h"
#include "base/token/token.h"
#include "base/token/tokenize.h"
#include "fault_injection.h"

namespace {

using fault::Kind;

std::string Scratch(const char* name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("korcheck-write-faults-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const HGByte* Bytes(const std::string& s) {
  return reinterpret_cast<const HGByte*>(s.c_str());
}

// A profile of two sections, the changed key in the middle of the first.
const char kProfile[] =
    "[DICMAN]\nPATH=/usr/share/korcheck/\nFREE=free.dic\nUSERNUM=1\nUSER1=user.txt\n"
    "[OPTIONS]\nSPACING=1\nSTYLE=0\n";

TEST(ProfileWrite, AFailedWriteIsReportedAndLeavesTheOldProfile) {
  const std::string path = Scratch("kspprof.ini");
  std::string written;  // the profile as the undisturbed write (the first run) leaves it
  fault::EachFailure(Kind::kSystemCall, [&](int64_t n) {
    std::ofstream(path, std::ios::binary) << kProfile;
    std::filesystem::remove(path + ".tmp");
    fault::Arm(Kind::kSystemCall, n);
    const int ok = HGProfileWriteKey("DICMAN"_ks, "USERNUM"_ks, "2"_ks, Bytes(path));
    fault::Disarm(Kind::kSystemCall);
    const std::string now = Read(path);
    if (!fault::Fired(Kind::kSystemCall)) {
      written = now;
      EXPECT_EQ(ok, 1);
      EXPECT_NE(now.find("USERNUM=2\n"), std::string::npos) << now;
      EXPECT_NE(now.find("[OPTIONS]\nSPACING=1\nSTYLE=0\n"), std::string::npos) << now;
    } else if (ok) {
      EXPECT_EQ(now, written) << "reported written, yet not in the profile";
    } else {
      EXPECT_TRUE(now == kProfile || now == written) << "a failed write damaged the profile: " << now;
    }
    return ok == 1;
  });
  // The profile stays readable through the engine after the last write.
  HGByte value[kProfileValueMax] = {};
  EXPECT_GT(HGProfileGetKey("OPTIONS"_ks, "STYLE"_ks, nullptr, value, sizeof value, Bytes(path)), 0);
}

TEST(DocumentSave, AFailedWriteIsReported) {
  const std::string path = Scratch("saved.txt");
  const HGByte* text = "학교에 갔다.\n집에 왔다.\n"_ks;
  fault::EachFailure(Kind::kSystemCall, [&](int64_t n) {
    HGTocDoc* doc = HGTocDocFromString(text, 0);
    EXPECT_NE(doc, nullptr);
    if (!doc) return false;
    std::filesystem::remove(path);
    fault::Arm(Kind::kSystemCall, n);
    const int ok = HGTocDocSave(doc, Bytes(path));
    fault::Disarm(Kind::kSystemCall);
    HGTocDocFree(&doc);
    if (!fault::Fired(Kind::kSystemCall)) {
      EXPECT_EQ(ok, 1);
      EXPECT_EQ(Read(path), reinterpret_cast<const char*>(text));
    } else {
      EXPECT_EQ(ok, 0) << "a failed write reported as saved";
    }
    return ok == 1;
  });
}

}  // namespace
