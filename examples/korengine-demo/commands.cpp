#include "commands.h"

#include <string>

#include "analysis/result.h"
#include "analysis/word_analysis.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "dic/features.h"
#include "dic/morph_record.h"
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

}  // namespace

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"analyze", "the morphemes of each word: text/class joined by +, one field per analysis, - for none", Analyze},
  };
  return commands;
}
