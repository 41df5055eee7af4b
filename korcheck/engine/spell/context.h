// The checker context: the analyser with its dictionaries, the substitution dictionary, three in-memory word
// lists, the user's substitutions, the option words, the result of the last check and the ignored ranges.
// Every operation of the checker takes it first. Nothing is global: two contexts are independent, and one
// context serves one thread at a time.
//
// Conventions: 1 for success, 0 for failure; a null context is a failure.
#pragma once

#include "analysis/context.h"
#include "dic/dictionary.h"
#include "dic/substitution.h"
#include "spell/api.h"
#include "spell/ignore_list.h"
#include "spell/options.h"
#include "spell/result.h"

struct HGSpContext {
  HGMaContext analyser;  // owns its dictionaries and their open files
  HGMsbDic substDic;     // "SUB": non-standard words (use type 1) and refined terms (use type 5)
  HGDic joinedForms;     // forms seen written together (spacing-consistency rules)
  HGDic spacedForms;     // forms seen written apart
  HGDic acceptedWords;   // words the user accepted; jaso keys
  HGMsbDic userSubst;    // the user's substitutions: jaso wrong word -> jaso correction
  HGSpOptions options;
  HGSpResult result;
  HGSpIgnoreList ignoreList;
};

// A zeroed, initialised context (no dictionaries, default options), or null.
HGSP_API HGSpContext* HGSpContextCreate();
int HGSpContextInit(HGSpContext* ctx);
// Releases everything the context owns, frees it and clears *ctx. A null address fails; a null *ctx succeeds.
// When a release fails the block stays and 0 is returned.
HGSP_API int HGSpContextDestroy(HGSpContext** ctx);
// The releases of the destroy, then an empty, unopened context with the default options.
int HGSpContextReset(HGSpContext* ctx);

// The parts of the context; null for a null context.
HGSP_API HGSpResult* HGSpGetResult(HGSpContext* ctx);
HGMaContext* HGSpContextGetAnalyser(HGSpContext* ctx);
HGSpIgnoreList* HGSpContextGetIgnoreList(HGSpContext* ctx);

// Opens a ready context from the profile (section "DICMAN"): the analyser's dictionaries and "SUB", each taken
// relative to `dir`, or to the profile's "PATH" when dir is null or empty. Null on failure, after a console
// message; no file stays open then. The caller destroys the context with HGSpContextDestroy.
HGSP_API HGSpContext* HGSpOpen(const HGByte* profile, const HGByte* dir);
HGSP_API HGSpContext* HGSpOpenProfile(const HGByte* profile);
// Empties the context (HGSpContextReset); the caller still destroys it.
HGSP_API int HGSpClose(HGSpContext* ctx);
// 1 when the analyser's dictionary set is usable and the substitution dictionary holds records.
HGSP_API int HGSpIsReady(const HGSpContext* ctx);
