#include "commands.h"

#include <string>

#include "analysis/result.h"
#include "analysis/word_analysis.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "dic/features.h"
#include "dic/morph_record.h"
#include "spell/options.h"
#include "spell/result.h"
#include "spell/text_check.h"
#include "text_codec.h"

namespace {

std::string ToUtf8(const HGByte* ks) {
  return ks ? FromEucKr(HGAsChars(ks)) : std::string();
}

// A morpheme as "text/class": the jaso text in EUC-KR (a lone vowel or final as a compatibility jamo).
std::string Morpheme(const HGMorphRec* rec) {
  HGByte* ks = HGJasoToKsMixedNew(HGMrecString(rec));
  std::string text = ks ? ToUtf8(ks) : "?";
  HGMemFree(ks);
  return text + "/" + ToUtf8(HGDicPosName(HGMrecGetPos(rec)));
}

void AppendList(std::string& out, const HGMaNodeList& list) {
  for (const HGMaNode* node = list.head; node; node = node->next) {
    if (!out.empty()) out += "+";
    out += Morpheme(node->record);
  }
}

// Every analysis of the word, one field each ("?" before a guessed one); "-" when there is none.
std::vector<std::string> Analyze(Engine& engine, const std::string& line) {
  HGMaResultList* results = nullptr;
  const int count = HGMaAnalyzeWord(engine.analyser, HGAsBytes(line.c_str()), &results);
  std::vector<std::string> fields;
  for (const HGMaResult* r = count > 0 ? results->head : nullptr; r; r = r->next) {
    std::string field;
    AppendList(field, r->stems);
    AppendList(field, r->suffixes);
    fields.push_back(r->guessed ? "?" + field : field);
  }
  HGMaResultListFree(&results);
  if (fields.empty()) fields.push_back("-");
  return fields;
}

// Characters (not bytes) of an EUC-KR text, for positions that a reader can count.
int CharCount(const std::string& ks, std::size_t bytes) {
  int n = 0;
  for (std::size_t i = 0; i < bytes && i < ks.size(); ++n) i += static_cast<unsigned char>(ks[i]) >= 0x80 ? 2 : 1;
  return n;
}

// Every error of the line's first sentence, one field each: "position:text: message -> proposal, ..." with the
// position counted in characters from 0; "ok" when there is none.
std::vector<std::string> Text(Engine& engine, const std::string& line) {
  HGSpContext* ctx = engine.checker;
  HGSpSetAuxFlag(ctx, 0);
  HGSpSetWantSuggestions(ctx, 1);
  HGSpSetNoSuggestions(ctx, 0);
  HGSpSetNoEditCandidates(ctx, 0);
  HGTocDoc* doc = HGSpCheckText(ctx, HGAsBytes(line.c_str()), 0, 1);
  if (!doc) return {"-"};
  std::vector<std::string> fields;
  const HGSpResult* r = HGSpGetResult(ctx);
  while (HGSpResultHasError(r)) {
    const auto start = static_cast<std::size_t>(HGSpResultOffset(r));
    std::string field = std::to_string(CharCount(line, start)) + ":" +
                        FromEucKr(line.substr(start, static_cast<std::size_t>(HGSpResultLength(r)))) + ": ";
    const HGSpSuggestion* first = HGSpResultFirst(r);
    field += ToUtf8(HGSpMsgText(first ? HGSpRecCode(first) : SPMSG_UNKNOWN_WORD));
    std::string proposals;
    for (const HGSpSuggestion* s = first; s; s = HGSpRecNext(s)) {
      HGByte* ks = HGJasoToKsNew(HGSpRecText(s));
      proposals += (proposals.empty() ? "" : ", ") + ToUtf8(ks);
      HGMemFree(ks);
    }
    if (!proposals.empty()) field += " -> " + proposals;
    fields.push_back(field);
    if (!r->resumeAtom || !HGSpCheckAtoms(ctx, doc)) break;
  }
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  if (fields.empty()) fields.push_back("ok");
  return fields;
}

}  // namespace

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"analyze", "the morphemes of each word: text/class joined by +, one field per analysis, - for none", Analyze},
      {"text", "each spelling error of the line's first sentence: position:text: message -> proposals; ok for none",
       Text},
  };
  return commands;
}
