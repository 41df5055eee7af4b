// The analyser context and the dictionary set that the profile names.
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <new>
#include <string>

#include "analysis/context.h"
#include "base/io/files.h"
#include "base/io/profile.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/support/strings.h"
#include "dic/dictionary.h"

namespace {

// Profile values are read into buffers of this size and hold at most 253 bytes; directories and the paths
// joined from them have no limit of their own.
constexpr int kValueBuffer = 256;
constexpr int kValueSize = 254;

const HGByte* Section() {
  return "DICMAN"_ks;
}

// The value of `key`, or an empty string when it is absent.
std::string ReadKey(const HGByte* profile, const HGByte* key) {
  HGByte out[kValueBuffer] = {};
  HGProfileGetKey(Section(), key, nullptr, out, kValueSize, profile);
  return HGAsChars(out);
}

// Opens the dictionary that `key` names into `slot`: the directory followed directly by the value (no separator
// is added). A required key must have a value; an optional one may be empty and then leaves the slot null. A named
// file that does not open fails.
bool OpenNamed(HGMaDicSet* set, const HGByte* profile, const std::string& dir, const HGByte* key, HGMaDicSlot slot,
               bool required) {
  const std::string value = ReadKey(profile, key);
  if (value.empty()) return !required;
  set->dic[slot] = HGDicOpen(HGAsBytes((dir + value).c_str()));
  return set->dic[slot] != nullptr;
}

// Loads the user word lists "USER1" .. "USER<n>" into one in-memory dictionary.
bool LoadUserLists(HGMaDicSet* set, const HGByte* profile, const std::string& dir) {
  const std::string count = ReadKey(profile, "USERNUM"_ks);
  if (count.empty()) return true;
  const int lists = std::atoi(count.c_str());
  if (lists < 1) return false;
  set->dic[kDicUser] = HGDicCreate();
  if (!set->dic[kDicUser]) return false;
  for (int i = 1; i <= lists; ++i) {
    char key[32];
    std::snprintf(key, sizeof key, "USER%d", i);
    const std::string value = ReadKey(profile, HGAsBytes(key));
    if (value.size() < 2) return false;
    const std::string joined = dir + value;
    const HGByte* path = HGAsBytes(joined.c_str());
    if (!HGFileExists(path)) {
      HGMsgShow("사용자 사전으로 지정한 파일이 없습니다."_ks, "경고"_ks);
      HGMsgShow(path, "경고"_ks);
      continue;
    }
    const int fd = HGFileOpen(path, O_RDONLY);
    if (fd < 0) {
      HGMsgShow(HGMsgText(kMsgFileOpen), "오류"_ks);
      return false;
    }
    const int added = HGDicAddTextFile(set->dic[kDicUser], fd, 0, 0);
    HGFileClose(fd);
    if (!added) return false;
  }
  return true;
}

bool HoldsRecords(HGDic* dic) {
  return dic && HGDicGetRecordCount(dic) >= 1;
}

}  // namespace

// ---- Dictionary set ----

HGMaDicSet* HGMaDicSetCreate() {
  return HGMemAllocArray<HGMaDicSet>();
}

int HGMaDicSetInit(HGMaDicSet* set) {
  if (!set) return 0;
  *set = HGMaDicSet{};
  return 1;
}

int HGMaDicSetReset(HGMaDicSet* set) {
  if (!set) return 0;
  for (HGDic*& dic : set->dic) {
    if (dic && !HGDicFree(&dic)) return 0;
    dic = nullptr;
  }
  return HGMaDicSetInit(set);
}

int HGMaDicSetClose(HGMaDicSet* set) {
  return HGMaDicSetReset(set);
}

int HGMaDicSetFree(HGMaDicSet** set) {
  if (!set || !*set) return 0;
  for (HGDic*& dic : (*set)->dic) {
    if (dic && !HGDicFree(&dic)) return 0;
    dic = nullptr;
  }
  HGMemFree(*set);
  *set = nullptr;
  return 1;
}

int HGMaCheckDicSet(const HGMaDicSet* set) {
  if (!set || !HoldsRecords(set->dic[kDicMain]) || !HoldsRecords(set->dic[kDicBound])) return 0;
  for (int slot : {kDicAdsf, kDicKlsf, kDicJlsf}) {
    if (set->dic[slot] && !HoldsRecords(set->dic[slot])) return 0;
  }
  return 1;
}

HGMaDicSet* HGMaLoadDicSet(const HGByte* profile, const HGByte* dir, int kind) {
  if (!profile) return nullptr;
  HGMaDicSet* set = HGMaDicSetCreate();
  if (!set) return nullptr;
  bool ok = false;
  try {
    const std::string directory = dir && dir[0] ? std::string(HGAsChars(dir)) : ReadKey(profile, "PATH"_ks);
    ok = OpenNamed(set, profile, directory, "FREE"_ks, kDicMain, true) &&
         OpenNamed(set, profile, directory, "BND"_ks, kDicBound, true);
    if (ok && kind == kMaOpenChecker) {
      ok = OpenNamed(set, profile, directory, "ADSF"_ks, kDicAdsf, false) &&
           OpenNamed(set, profile, directory, "KLSF"_ks, kDicKlsf, false) &&
           OpenNamed(set, profile, directory, "JLSF"_ks, kDicJlsf, false) && LoadUserLists(set, profile, directory);
    }
  } catch (const std::bad_alloc&) {
    ok = false;  // a path that did not fit in memory: the set does not open
  }
  if (!ok || !HGMaCheckDicSet(set)) {
    HGMaDicSetFree(&set);
    return nullptr;
  }
  return set;
}

HGMaDicSet* HGMaLoadDicSetDefault(const HGByte* profile, int kind) {
  return HGMaLoadDicSet(profile, nullptr, kind);
}

// ---- Context ----

int HGMaInit(HGMaContext* ctx) {
  if (!ctx) return 0;
  return HGMaDicSetInit(&ctx->dics) && HGMaOptInit(&ctx->options);
}

HGMaContext* HGMaCreate() {
  auto* ctx = HGMemAllocArray<HGMaContext>();
  if (ctx && !HGMaInit(ctx)) {
    HGMemFree(ctx);
    return nullptr;
  }
  return ctx;
}

int HGMaFree(HGMaContext** ctx) {
  if (!ctx) return 0;
  if (!*ctx) return 1;
  if (!HGMaDicSetReset(&(*ctx)->dics) || !HGMaOptReset(&(*ctx)->options)) return 0;
  HGMemFree(*ctx);
  *ctx = nullptr;
  return 1;
}

int HGMaReset(HGMaContext* ctx) {
  if (!ctx || !HGMaDicSetReset(&ctx->dics) || !HGMaOptReset(&ctx->options)) return 0;
  return HGMaInit(ctx);
}

HGMaContext* HGMaOpen(const HGByte* profile, const HGByte* dir, int kind) {
  if (!profile) return nullptr;
  HGMaContext* ctx = HGMaCreate();
  if (!ctx) return nullptr;
  if (kind == kMaOpenExtractor) {
    HGMaOptSetUserDic(&ctx->options, 0);
    HGMaOptSetAdsf(&ctx->options, 0);
    HGMaOptSetKlsf(&ctx->options, 0);
    HGMaOptSetJlsf(&ctx->options, 0);
  }
  HGMaDicSet* set = HGMaLoadDicSet(profile, dir, kind);
  if (!set) {
    HGMaFree(&ctx);
    return nullptr;
  }
  ctx->dics = *set;  // the context now owns the dictionaries; free only the loaded set's shell
  HGMemFree(set);
  return ctx;
}

HGMaContext* HGMaOpenDefault(const HGByte* profile, int kind) {
  return HGMaOpen(profile, nullptr, kind);
}
