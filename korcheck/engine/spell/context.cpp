/*
 * Creates, opens, empties and destroys the checker context, the block that holds the checker's
 * state. HGSpOpen loads the analyser and the substitution dictionary separately, then moves both
 * into a context made by HGSpContextCreate. Init and release run their steps as `&&` chains, so
 * the first failing step decides the result and the later ones do not run. Reset is a release
 * followed by an init, and HGSpClose is that reset.
 */
#include "spell/context.h"

#include <new>
#include <string>

#include "base/io/profile.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/support/strings.h"

namespace {

constexpr int kPathBuffer = 254;  // a profile value keeps at most 253 bytes

const HGByte* Section() {
  return HGAsBytes("DICMAN");
}

// The releases shared by destroy and reset, in order, stopping at the first failure.
int Release(HGSpContext* ctx) {
  // After a failure the members before it are already released and those after it are still held,
  // so the block must not be freed yet.
  return HGMaReset(&ctx->analyser) && HGMsbReset(&ctx->substDic) && HGDicReset(&ctx->joinedForms) &&
         HGDicReset(&ctx->spacedForms) && HGDicReset(&ctx->acceptedWords) && HGMsbReset(&ctx->userSubst) &&
         HGSpResultReset(&ctx->result) && HGSpIgnoreListClear(&ctx->ignoreList);
}

}  // namespace

int HGSpContextInit(HGSpContext* ctx) {
  if (!ctx) return 0;
  // Overwrites members without releasing them: the ignore list, for one, gets a zeroed head while
  // its ranges stay allocated. A context in use has to go through Release first.
  return HGMaInit(&ctx->analyser) && HGMsbInit(&ctx->substDic) && HGDicInit(&ctx->joinedForms) &&
         HGDicInit(&ctx->spacedForms) && HGDicInit(&ctx->acceptedWords) && HGMsbInit(&ctx->userSubst) &&
         HGSpSetDefaultOptions(ctx) && HGSpResultInit(&ctx->result) && HGSpIgnoreListInit(&ctx->ignoreList);
}

HGSpContext* HGSpContextCreate() {
  auto* ctx = HGMemAllocArray<HGSpContext>();
  if (ctx && !HGSpContextInit(ctx)) {
    HGMemFree(ctx);
    return nullptr;
  }
  return ctx;
}

int HGSpContextDestroy(HGSpContext** ctx) {
  if (!ctx) return 0;
  if (!*ctx) return 1;
  if (!Release(*ctx)) return 0;
  HGMemFree(*ctx);
  *ctx = nullptr;
  return 1;
}

int HGSpContextReset(HGSpContext* ctx) {
  // Release comes first because Init clears the pointers that the releases need.
  if (!ctx || !Release(ctx) || !HGSpContextInit(ctx)) return 0;
  return HGSpResultReset(&ctx->result) && HGSpIgnoreListClear(&ctx->ignoreList);
}

HGSpResult* HGSpGetResult(HGSpContext* ctx) {
  return ctx ? &ctx->result : nullptr;
}
HGMaContext* HGSpContextGetAnalyser(HGSpContext* ctx) {
  return ctx ? &ctx->analyser : nullptr;
}
HGSpIgnoreList* HGSpContextGetIgnoreList(HGSpContext* ctx) {
  return ctx ? &ctx->ignoreList : nullptr;
}

HGSpContext* HGSpOpen(const HGByte* profile, const HGByte* dir) {
  if (!profile) return nullptr;
  HGMaContext* analyser = nullptr;
  // Exhausted memory while opening is a failed open with the engine's memory message, never an exception.
  const auto noMemory = [] { HGMsgShow("치명적인 메모리 오류\n메모리가 부족합니다."_ks, "컴퓨터 사용환경 확인"_ks); };
  try {
    analyser = HGMaOpen(profile, dir, kMaOpenChecker);
  } catch (const std::bad_alloc&) {
    noMemory();
    return nullptr;
  }
  if (!analyser) return nullptr;
  HGMsbDic* subst = nullptr;
  // Captures by reference, so it sees what is open at the moment of the call. It does not know
  // about ctx, which has to be destroyed separately.
  auto fail = [&]() -> HGSpContext* {
    HGMaFree(&analyser);
    HGMsbFree(&subst);
    return nullptr;
  };

  HGByte sub[kPathBuffer] = {};
  // A missing key and an empty value are treated alike.
  if (HGProfileGetKey(Section(), HGAsBytes("SUB"), nullptr, sub, kPathBuffer, profile) <= 0 || !*sub) {
    HGMsgShow("맞춤법 검사에서 사용하는 형태소 치환 사전이 지정되지 않았습니다."_ks, "오류"_ks);
    return fail();
  }
  // The directory carries its own trailing separator and is used whole, however long.
  try {
    std::string path;
    if (dir && *dir) {
      path = HGAsChars(dir);
    } else {
      HGByte base[kPathBuffer] = {};
      HGProfileGetKey(Section(), HGAsBytes("PATH"), nullptr, base, kPathBuffer, profile);
      path = HGAsChars(base);
    }
    // Plain concatenation: directory "dic/" and SUB "subst.dat" open "dic/subst.dat".
    path += HGAsChars(sub);
    subst = HGMsbOpen(HGAsBytes(path.c_str()));
  } catch (const std::bad_alloc&) {
    noMemory();
    return fail();
  }
  if (!subst) {
    HGMsgShow("맞춤법 검사에서 사용하는 형태소 치환 사전을 읽을 수 없습니다."_ks, "오류"_ks);
    return fail();
  }
  HGSpContext* ctx = HGSpContextCreate();
  if (!ctx) return fail();
  // The new context's default options have to reach the analyser before it is copied into ctx
  // below; set on `analyser` afterwards, they would miss the copy.
  if (!HGMaOptSetNoNounEnding(&analyser->options, static_cast<uint32_t>(HGSpGetNoNounEnding(ctx))) ||
      !HGMaOptSetFusedNounEnding(&analyser->options, static_cast<uint32_t>(HGSpGetFusedNounEnding(ctx)))) {
    HGSpContextDestroy(&ctx);
    return fail();
  }
  // The context takes over the dictionaries and their open files; only the two outer blocks go.
  ctx->analyser = *analyser;
  ctx->substDic = *subst;
  // HGMemFree, and not the HGMaFree and HGMsbFree of the failure path, since the contents now
  // belong to ctx.
  HGMemFree(analyser);
  HGMemFree(subst);
  return ctx;
}

HGSpContext* HGSpOpenProfile(const HGByte* profile) {
  return HGSpOpen(profile, nullptr);
}

int HGSpClose(HGSpContext* ctx) {
  return HGSpContextReset(ctx);
}

int HGSpIsReady(const HGSpContext* ctx) {
  if (!ctx) return 0;
  // A context straight from HGSpContextCreate is not ready, as it has no dictionaries yet.
  return HGMaCheckDicSet(&ctx->analyser.dics) && HGMsbGetRecordCount(&ctx->substDic) > 0;
}
