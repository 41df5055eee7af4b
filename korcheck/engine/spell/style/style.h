// The sentence style check: five rule groups run over a sentence that the text check has analysed (spacing
// consistency, confusable words, object arguments, punctuation, honorific level), in that order, each switched
// by its group option. The first group that reports leaves its proposals in the context's result; the error is
// recorded as the text check records one (ignored ranges and accepted words drop it).
//
// Conventions: every group and rule returns 1 when it ran, whether or not it found something, and 0 on an
// internal failure; what it found is read from the result (a suggestion, or error flag 1). A neighbour word is
// the atom across exactly one blank atom.
#pragma once

#include <cstdint>

#include "analysis/result.h"
#include "base/token/token.h"
#include "spell/api.h"
#include "spell/context.h"

// Runs the style groups over `doc`, the document that HGSpCheckText returned for `ctx` with its analyses still
// attached. 1 when the check ran (the result then holds the first style error that stands, or none).
HGSP_API int HGSpCheckStyle(HGSpContext* ctx, HGTocDoc* doc);

// ---- Framework ----
int HGStylePrecheck(const HGTocDoc* doc);
int HGStyleReport(HGSpContext* ctx, const HGByte* ks, int32_t helpNumber, const HGTocAtm* from, const HGTocAtm* to);
int HGStyleReportJaso(HGSpContext* ctx, const HGByte* jaso, int32_t helpNumber, const HGTocAtm* from,
                      const HGTocAtm* to);
int HGStyleDispatch(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom, int32_t rule);

// ---- The groups ----
int HGStyleSpacingConsistency(HGSpContext* ctx, HGTocDoc* doc);
int HGStyleConfusables(HGSpContext* ctx, HGTocDoc* doc);
int HGStyleObject(HGSpContext* ctx, HGTocDoc* doc);
int HGStylePunctuation(HGSpContext* ctx, HGTocDoc* doc);
int HGStyleHonorific(HGSpContext* ctx, HGTocDoc* doc);

// ---- Spacing consistency ----
int HGStyleCompoundJoined(HGSpContext* ctx, HGMaResultList* a, HGTocAtm* atomA);
int HGStyleAuxJoined(HGSpContext* ctx, HGMaResultList* a, HGTocAtm* atomA);
int HGStyleCompoundSpaced(HGSpContext* ctx, HGMaResultList* a, HGMaResultList* b, HGTocAtm* atomA, HGTocAtm* atomB);
int HGStyleAuxSpaced(HGSpContext* ctx, HGMaResultList* a, HGMaResultList* b, HGTocAtm* atomA, HGTocAtm* atomB);

// ---- Punctuation ----
int HGStyleSentenceMood(const HGMaResultList* list, int32_t* mood);
int HGStylePeriodRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);
int HGStyleQuestionRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);
int HGStyleExclamationRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);

// ---- Object arguments ----
int HGStyleObjectRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);
int HGStyleObjectExtra(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);
int HGStyleObjectMissing(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);
int HGStyleLetterFollows(const HGTocAtm* atom);
HGTocAtm* HGStylePrevObjectWord(const HGTocAtm* atom);
int HGStyleNoObjectBefore(const HGTocAtm* atom);

// ---- Honorific level ----
int HGStyleHonorificParticle(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);
int HGStyleHonorificForm(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* atom);
