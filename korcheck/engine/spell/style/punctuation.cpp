// Punctuation: paired brackets, the doubled ellipsis, and the mark that ends a sentence, chosen by the mood that
// the dictionary stores with the sentence's final ending.
#include "analysis/token_gate.h"
#include "base/support/literals.h"
#include "base/text/char_class.h"
#include "base/token/token_walk.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/style/style.h"
#include "spell/style/style_walk.h"

using style::ClassOf;
using style::NextAtom;
using style::Payload;

namespace {

constexpr int kEllipsis = 73;
// Moods that the dictionary stores as the info code of a sentence-final ending.
constexpr uint32_t kMoodDeclarative = 6;
constexpr uint32_t kMoodInterrogative = 7;
constexpr uint32_t kMoodInterrogativePlain = 8;
constexpr uint32_t kMoodExclamative = 9;

// The end-of-text class counts as a line end. Callers test separately for there being no next atom
// at all.
bool IsLineEnd(int c) {
  return c == HCCT_CRLF || c == HCCT_CR || c == HCCT_LF || c == HCCT_EOF;
}

// One sentence-final mark and its messages.
struct MarkRule {
  // The mark is compared before the other sentence marks, so the two "wrong" messages are reached
  // only for a mark of another kind.
  int mark;  // the class that the mood wants
  int32_t helpNumber;
  const HGByte* missing;  // no mark at all
  const HGByte* wrongAfterBlank;
  const HGByte* wrongDirect;
  const HGByte* weakNote;  // the second suggestion when a period follows directly
};

const MarkRule kQuestion{HCCT_QST,
                         550002,
                         "문장부호 [?]가 생략되었습니다."_ks,
                         "문장부호를 [?]로 바꾸고 붙여쓰십시오."_ks,
                         "문장부호를 [?]로 바꾸십시오."_ks,
                         "의문의 정도가 약할 때에는 온점을 사용할 수도 있습니다."_ks};
const MarkRule kExclamation{HCCT_EXC,
                            550003,
                            "문장부호 [!]가 생략되었습니다."_ks,
                            "문장부호를 [!]로 바꾸고 붙여쓰십시오."_ks,
                            "문장부호를 [!]로 바꾸십시오."_ks,
                            "감탄의 정도가 약할 때에는 온점을 사용할 수도 있습니다."_ks};

const HGByte* AttachMark() {
  return "문장부호을 붙여 사용하십시오."_ks;
}

// The question and exclamation rules differ only in their mark and messages.
int MarkFollows(HGSpContext* ctx, const MarkRule& rule, HGTocAtm* a) {
  // Only the next atom is examined and, if that is a blank, the one after it. Anything further
  // away does not affect the result.
  HGTocAtm* n = NextAtom(a);
  const int nc = ClassOf(n);
  // With nothing after the word on its line, the span is the word alone.
  if (!n || IsLineEnd(nc)) return HGStyleReport(ctx, rule.missing, rule.helpNumber, a, a);
  if (nc == rule.mark) return 1;
  const bool otherMark = nc == HCCT_PRD || nc == HCCT_QST || nc == HCCT_EXC;
  if (nc == HCCT_SPC) {
    HGTocAtm* m = NextAtom(n);
    const int mc = ClassOf(m);
    // A blank at the very end of the text is left out of the span, as if the word came last.
    if (!m) return HGStyleReport(ctx, rule.missing, rule.helpNumber, a, a);
    // The mark is right but detached, so the advice is only to attach it.
    if (mc == rule.mark) return HGStyleReport(ctx, AttachMark(), rule.helpNumber, a, m);
    if (mc == HCCT_PRD || mc == HCCT_QST || mc == HCCT_EXC)
      return HGStyleReport(ctx, rule.wrongAfterBlank, rule.helpNumber, a, m);
    // A letter after the blank means that the next word began without a mark. The span reaches to
    // that atom to show where the mark belongs.
    if (HGHccIsLetter(mc)) return HGStyleReport(ctx, rule.missing, rule.helpNumber, a, m);
    return 1;
  }
  // The wanted mark has already returned above, so only the two other marks get here.
  if (otherMark) {
    if (!HGStyleReport(ctx, rule.wrongDirect, rule.helpNumber, a, n)) return 0;
    // A period is tolerated for a weak question or exclamation. With the question rule, a period
    // directly after the word gives two suggestions, while an exclamation mark gives only the
    // first.
    if (nc == HCCT_PRD)
      return HGSpResultAppendHelpKs(&ctx->result, rule.weakNote, SPMSG_CHECK_SENTENCE, style::kHelpKindNote,
                                    rule.helpNumber);
    return 1;
  }
  if (HGHccIsLetter(nc)) return HGStyleReport(ctx, rule.missing, rule.helpNumber, a, n);
  return 1;
}

struct Bracket {
  int open, close;
  const HGByte* message;
};

// The position in this table is also the index into paired in HGStylePunctuation. A new row needs
// that array and its loop bound of 4 enlarged too.
const Bracket kBrackets[] = {
    {HCCT_FBRKL, HCCT_FBRKR, "문장부호 【 】가 짝을 이루지 않습니다."_ks},
    {HCCT_DKNFL, HCCT_DKNFR, "문장부호 『 』가 짝을 이루지 않습니다."_ks},
    {HCCT_KNFL, HCCT_KNFR, "문장부호 「 」가 짝을 이루지 않습니다."_ks},
    {HCCT_DANGL, HCCT_DANGR, "문장부호 《 》가 짝을 이루지 않습니다."_ks},
};

int32_t BracketHelp(int open) {
  switch (open) {
    case HCCT_KNFL:
      return 550004;
    case HCCT_DKNFL:
      return 550005;
    // Both 【 】 and 《 》 share this number.
    default:
      return 550006;
  }
}

}  // namespace

int HGStyleSentenceMood(const HGMaResultList* list, int32_t* mood) {
  if (!list || !mood) return 0;
  // Only the first reading decides the mood. The four mood codes must stay contiguous for the
  // range test: 8 is kept as 8, while a code such as 1 becomes 0, meaning no sentence-final mood.
  const uint32_t code = style::LastSuffixCode(list->head);
  *mood = code >= kMoodDeclarative && code <= kMoodExclamative ? static_cast<int32_t>(code) : 0;
  return 1;
}

int HGStylePeriodRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* a) {
  if (!ctx || !list || !a) return 0;
  // A word with several readings passes unreported, since its ending may not be declarative. The
  // question and exclamation rules have no such condition.
  if (!HGSpGetPeriodRule(ctx) || list->count != 1) return 1;
  const HGByte* missing = "문장부호 [.]이 생략되었습니다."_ks;
  constexpr int32_t help = 550001;
  HGTocAtm* n = NextAtom(a);
  const int nc = ClassOf(n);
  if (!n || IsLineEnd(nc)) return HGStyleReport(ctx, missing, help, a, a);
  if (nc == HCCT_PRD) return 1;
  if (nc == HCCT_SPC) {
    HGTocAtm* m = NextAtom(n);
    const int mc = ClassOf(m);
    if (!m) return HGStyleReport(ctx, missing, help, a, a);
    // After a blank, any of the three marks gets only the advice to attach it; the kind of mark is
    // not questioned.
    if (mc == HCCT_PRD || mc == HCCT_QST || mc == HCCT_EXC) return HGStyleReport(ctx, AttachMark(), help, a, m);
    if (HGHccIsLetter(mc)) return HGStyleReport(ctx, missing, help, a, m);
    return 1;
  }
  // A comma is the only directly following mark reported as wrong. A question or exclamation mark
  // placed there passes through the final return.
  if (nc == HCCT_CMA) return HGStyleReport(ctx, "문장부호를 [.]으로 바꾸십시오."_ks, help, a, n);
  if (HGHccIsLetter(nc)) return HGStyleReport(ctx, missing, help, a, n);
  return 1;
}

int HGStyleQuestionRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* a) {
  if (!ctx || !list || !a) return 0;
  // A rule that is switched off counts as success, so the walk goes on.
  return HGSpGetQuestionRule(ctx) ? MarkFollows(ctx, kQuestion, a) : 1;
}

int HGStyleExclamationRule(HGSpContext* ctx, HGMaResultList* list, HGTocAtm* a) {
  if (!ctx || !list || !a) return 0;
  return HGSpGetExclamationRule(ctx) ? MarkFollows(ctx, kExclamation, a) : 1;
}

int HGStylePunctuation(HGSpContext* ctx, HGTocDoc* doc) {
  if (!ctx || !doc) return 0;
  if (HGSpGetStylePunctuationGroup(ctx) == 0) return 1;
  if (!HGTocDocFirstAtom(doc)) return 0;
  // One flag for each row of kBrackets, set once an opener has been matched with a closer further
  // on. From then on, neither branch below acts on that kind of bracket.
  bool paired[4] = {false, false, false, false};
  HGTocAtm* last = HGTocDocLastAtom(doc);
  for (HGTocAtm* a = HGTocDocFirstAtom(doc); a; a = NextAtom(a)) {
    HGMaResultList* list = nullptr;
    const Payload p = style::PayloadOf(a, &list);
    if (p == Payload::kFail) return 0;
    if (p == Payload::kAnalysed) {
      int32_t mood = 0;
      HGStyleSentenceMood(list, &mood);
      // Stays 1 when no mood applies or its option is off, so that an ordinary word is not taken
      // for a failure.
      int ok = 1;
      if (mood == kMoodDeclarative && HGSpGetPeriodRule(ctx))
        ok = HGStylePeriodRule(ctx, list, a);
      else if ((mood == kMoodInterrogative || mood == kMoodInterrogativePlain) && HGSpGetQuestionRule(ctx))
        ok = HGStyleQuestionRule(ctx, list, a);
      else if (mood == kMoodExclamative && HGSpGetExclamationRule(ctx))
        ok = HGStyleExclamationRule(ctx, list, a);
      if (!ok) return 0;
      if (style::Reported(ctx)) return 1;
      // Analysed words are finished here; the bracket and ellipsis checks see only atoms without
      // an analysis.
      continue;
    }
    // An atom without a signature still goes on to the checks below; only one whose signature is
    // of kind kGateNone is left out.
    if (a->sig && a->sig->kind == kGateNone) continue;
    const int c = ClassOf(a);
    if (HGSpGetBracketRule(ctx)) {
      for (int k = 0; k < 4; ++k) {
        const Bracket& b = kBrackets[k];
        if (c == b.open && !paired[k]) {
          HGTocAtm* n = NextAtom(a);
          // An opener that is the last atom cannot be closed, and there is no following atom to
          // extend the span to.
          if (!n) return HGStyleReport(ctx, b.message, BracketHelp(b.open), a, a);
          if (!HGTocDocFindAtomKind(doc, n, last, b.close))
            return HGStyleReport(ctx, b.message, BracketHelp(b.open), a, n);
          paired[k] = true;
        } else if (c == b.close && !paired[k]) {
          // A closer that comes before any matched opener is reported by itself, so 」 ahead of 「
          // fails at the 」.
          return HGStyleReport(ctx, b.message, BracketHelp(b.open), a, a);
        }
      }
    }
    // The accepted sequence is two ellipsis atoms and then a period. A single one is reported
    // first; the period is looked for only once the pair is complete.
    if (HGSpGetEllipsisRule(ctx) && c == kEllipsis) {
      HGTocAtm* second = NextAtom(a);
      if (ClassOf(second) != kEllipsis)
        return HGStyleReport(ctx, "문장부호 …는 연이어 두 개를 사용합니다."_ks, 550007, a, a);
      if (ClassOf(NextAtom(second)) != HCCT_PRD)
        return HGStyleReport(ctx, "문장부호 줄임표(…) 다음에 마침표를(.)를 사용하지 않았습니다."_ks, 550001, a, second);
      // Moves past the second ellipsis, so the loop continues with the period. Without this step
      // the second one would be taken for the start of a new pair and reported as single.
      a = second;
    }
  }
  return 1;
}
