// Arbitrary bytes as the profile: its keys are read and written, and the checker is opened from it over the
// built dictionaries. A damaged profile must give the engine's message or a refusal, never a fault.
#include <cstdint>
#include <string>

#include "base/io/profile.h"
#include "base/support/literals.h"
#include "scratch_file.h"
#include "spell/context.h"
#include "spell/text_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = fuzz::ScratchFile("kspprof.ini", data, size);
  const HGByte* profile = HGAsBytes(path.c_str());
  HGByte value[kProfileValueMax] = {};
  for (const char* key : {"PATH", "FREE", "BND", "SUB", "USERNUM"}) {
    HGProfileGetKey("DICMAN"_ks, HGAsBytes(key), nullptr, value, sizeof value, profile);
  }
  static HGByte section[kProfileWindow];
  HGProfileReadSection("DICMAN"_ks, section, sizeof section, profile);

  const std::string dir = fuzz::Shared("korcheck/");
  if (HGSpContext* ctx = HGSpOpen(profile, HGAsBytes(dir.c_str()))) {
    if (HGTocDoc* doc = HGSpCheckText(ctx, "학교에 갔다."_ks, 0, 1)) {
      HGSpReleaseAnalyses(doc);
      HGTocDocFree(&doc);
    }
    HGSpContextDestroy(&ctx);
  }
  HGProfileWriteKey("DICMAN"_ks, "USERNUM"_ks, "1"_ks, profile);
  HGProfileWriteKey("NEW"_ks, "KEY"_ks, "value"_ks, profile);
  return 0;
}
