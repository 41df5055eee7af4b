/*
 * Runs the style groups in table order until one leaves an error that stands; a document that does
 * not pass the precheck ends the run as a success without findings.
 */
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/style/style_walk.h"
#include "spell/text_check.h"

int HGSpCheckStyle(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  HGSpResultResetKeepAtoms(&ctx->result);
  ctx->result.styleFlag = 1;
  if (!HGStylePrecheck(doc)) return 1;
  using Group = int (*)(HGSpContext*, HGTocDoc*);
  static constexpr Group kGroups[] = {HGStyleSpacingConsistency, HGStyleConfusables, HGStyleObject, HGStylePunctuation,
                                      HGStyleHonorific};
  for (Group group : kGroups) {
    if (!group(ctx, doc)) return 0;
    if (!style::Reported(ctx)) continue;
    // Recording may drop the report, and then the next group still gets its turn.
    if (!HGSpRecordError(ctx, doc)) return 0;
    if (style::Reported(ctx)) return 1;
  }
  return 1;
}
