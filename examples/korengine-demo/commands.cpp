#include "commands.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "korcheck.h"
#include "text_codec.h"

namespace {

const HGByte* Bytes(const std::string& s) {
  return reinterpret_cast<const HGByte*>(s.c_str());
}

std::string ToUtf8(const HGByte* ks) {
  return ks ? FromEucKr(reinterpret_cast<const char*>(ks)) : std::string();
}

// A morpheme as "text/class": the jaso text in EUC-KR (a lone vowel or final as a compatibility jamo).
std::string Morpheme(const HGMorphRec* rec) {
  HGByte* ks = HGJasoToKsMixedNew(HGMaMorphemeText(rec));
  std::string text = ks ? ToUtf8(ks) : "?";
  HGMemFree(ks);
  return text + "/" + ToUtf8(HGMaMorphemeClass(rec));
}

// Every analysis of the word, one field each ("?" before a guessed one); "-" when there is none.
std::vector<std::string> Analyze(Engine& engine, const std::string& line) {
  HGMaResultList* results = nullptr;
  const int count = HGMaAnalyzeWord(engine.analyser, Bytes(line), &results);
  std::vector<std::string> fields;
  for (int i = 0; i < count; ++i) {
    const HGMaResult* r = HGMaResultListAt(results, i);
    std::string field;
    for (int k = 0; k < HGMaResultMorphemeCount(r); ++k) {
      if (k > 0) field += "+";
      field += Morpheme(HGMaResultMorphemeAt(r, k));
    }
    fields.push_back(HGMaResultIsGuessed(r) ? "?" + field : field);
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
  HGTocDoc* doc = HGSpCheckText(ctx, Bytes(line), 0, 1);
  if (!doc) return {"-"};
  std::vector<std::string> fields;
  const HGSpResult* r = HGSpGetResult(ctx);
  int32_t last = -1;
  // Each walk resumes after the error before it, so the errors come in text order.
  while (HGSpResultHasError(r) && HGSpResultOffset(r) > last) {
    last = HGSpResultOffset(r);
    const auto start = static_cast<std::size_t>(last);
    std::string field = std::to_string(CharCount(line, start)) + ":" +
                        FromEucKr(line.substr(start, static_cast<std::size_t>(HGSpResultLength(r)))) + ": ";
    const HGSpSuggestion* first = HGSpResultFirst(r);
    field += ToUtf8(HGSpMsgText(first ? HGSpRecCode(first) : kHGSpUnknownWordCode));
    std::string proposals;
    for (const HGSpSuggestion* s = first; s; s = HGSpRecNext(s)) {
      HGByte* ks = HGJasoToKsNew(HGSpRecText(s));
      proposals += (proposals.empty() ? "" : ", ") + ToUtf8(ks);
      HGMemFree(ks);
    }
    if (!proposals.empty()) field += " -> " + proposals;
    fields.push_back(field);
    if (!HGSpCheckAtoms(ctx, doc)) break;
  }
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  if (fields.empty()) fields.push_back("ok");
  return fields;
}

std::string JasoToUtf8(const HGByte* jaso) {
  HGByte* ks = HGJasoToKsMixedNew(jaso);
  std::string text = ks ? ToUtf8(ks) : "?";
  HGMemFree(ks);
  return text;
}

// The extractor and the search read their dictionaries from the profile's PATH.
[[noreturn]] void Unopened(const Engine& engine) {
  std::cerr << "korengine-demo: the dictionaries in the PATH of " << engine.profile << " cannot be opened\n";
  std::exit(2);
}

HGPtContext* Extractor(Engine& engine) {
  if (!engine.extractor) engine.extractor = HGPtOpen(Bytes(engine.profile));
  if (!engine.extractor) Unopened(engine);
  return engine.extractor;
}

HGPhContext* Search(Engine& engine) {
  if (!engine.search) engine.search = HGPhOpen(Bytes(engine.profile));
  if (!engine.search) Unopened(engine);
  return engine.search;
}

// The index terms of the line, one field per term: "text kind", the terms of each word after those of its atoms.
std::vector<std::string> Terms(Engine& engine, const std::string& line) {
  HGPtContext* ctx = Extractor(engine);
  HGGmfOptions* filter = HGGmfCreate();
  HGTocDoc* doc = ctx && filter ? HGPtExtract(ctx, Bytes(line), filter, 0) : nullptr;
  std::vector<std::string> fields;
  const auto add = [&](const HGPtTermList* list) {
    for (HGPtTerm* t = HGPtTermListAt(list, 0); t; t = HGPtTermNext(t)) {
      HGByte kind[64] = {};
      HGPtKindName(HGPtTermInfoOf(t), kind);
      fields.push_back(JasoToUtf8(HGPtTermText(t)) + " " + ToUtf8(kind));
    }
  };
  for (HGTocAtm* a = doc ? HGTocDocFirstAtom(doc) : nullptr; a; a = HGTocDocNextAtom(a)) add(HGPtAtomTerms(a));
  for (HGTocWrd* w = doc ? HGTocDocFirstWord(doc) : nullptr; w; w = HGTocDocNextWord(w)) add(HGPtWordTerms(w));
  if (doc) HGPtFreeTerms(doc);
  HGTocDocFree(&doc);
  HGGmfFree(&filter);
  if (fields.empty()) fields.push_back("-");
  return fields;
}

// The honorific forms of the word, one field per distinct form over its analyses; - for none.
std::vector<std::string> Honorific(Engine& engine, const std::string& line) {
  HGMaResultList* results = nullptr;
  const int count = HGMaAnalyzeWord(engine.analyser, Bytes(line), &results);
  std::vector<std::string> fields;
  for (int i = 0; i < count; ++i) {
    HGMaResult* r = HGMaResultListAt(results, i);
    HGByte form[kHGPhrFormSize];
    if (HGPhrHonorific(r, engine.analyser, form, sizeof form) != 1) continue;
    const std::string text = JasoToUtf8(form);
    bool seen = false;
    for (const std::string& f : fields) seen = seen || f == text;
    if (!seen) fields.push_back(text);
  }
  HGMaResultListFree(&results);
  if (fields.empty()) fields.push_back("-");
  return fields;
}

// "find-word text": the text with every occurrence of the find word's base form in its honorific form; the
// status message when the find word cannot be used.
std::vector<std::string> Replace(Engine& engine, const std::string& line) {
  HGPhContext* ctx = Search(engine);
  const std::size_t blank = line.find(' ');
  if (!ctx || blank == std::string::npos) return {"-"};
  const std::string find = line.substr(0, blank);
  std::string rest = line.substr(blank + 1);
  if (!HGPhPrepareFindWord(Bytes(find), ctx)) return {ToUtf8(HGPhMsgText(HGPhStatus(ctx)))};
  std::string out;
  int replaced = 0;
  while (HGPhReplaceNext(Bytes(rest), ctx) == 1) {
    HGByte* ks = HGJasoToKsNew(HGPhReplacement(ctx));
    const auto at = static_cast<std::size_t>(HGPhPosition(ctx));
    out += rest.substr(0, at) + (ks ? reinterpret_cast<const char*>(ks) : "");
    HGMemFree(ks);
    rest = rest.substr(at + static_cast<std::size_t>(HGPhLength(ctx)));
    ++replaced;
  }
  out += rest;
  return {FromEucKr(out), std::to_string(replaced)};
}

// The first style error of the line's first sentence with every style group on: "position:text: proposals";
// ok for none.
std::vector<std::string> Style(Engine& engine, const std::string& line) {
  HGSpContext* ctx = engine.checker;
  HGSpSetAllStyleOptions(ctx, 1);
  HGTocDoc* doc = HGSpCheckText(ctx, Bytes(line), 0, 1);
  if (!doc) return {"-"};
  std::vector<std::string> fields;
  if (HGSpCheckStyle(ctx, doc) == 1) {
    const HGSpResult* r = HGSpGetResult(ctx);
    if (HGSpResultHasError(r)) {
      const auto start = static_cast<std::size_t>(HGSpResultOffset(r));
      std::string field = std::to_string(CharCount(line, start)) + ":" +
                          FromEucKr(line.substr(start, static_cast<std::size_t>(HGSpResultLength(r)))) + ":";
      for (const HGSpSuggestion* s = HGSpResultFirst(r); s; s = HGSpRecNext(s)) {
        field += ' ';
        field += JasoToUtf8(HGSpRecText(s));
      }
      fields.push_back(field);
    }
  }
  HGSpReleaseAnalyses(doc);
  HGTocDocFree(&doc);
  if (fields.empty()) fields.push_back("ok");
  return fields;
}

}  // namespace

void CloseCommandContexts(Engine& engine) {
  HGPtContextDestroy(&engine.extractor);
  HGPhContextDestroy(&engine.search);
}

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"analyze", "the morphemes of each word: text/class joined by +, one field per analysis, - for none", Analyze},
      {"text", "each spelling error of the line's first sentence: position:text: message -> proposals; ok for none",
       Text},
      {"style", "the first style error of the line's first sentence: position:text: proposals; ok for none", Style},
      {"terms", "the index terms of the line: term and kind, one field each; - for none", Terms},
      {"honorific", "the honorific forms of each word, one field each; - for none", Honorific},
      {"replace", "\"find-word text\": the text with the find word's base form made honorific, then the count",
       Replace},
  };
  return commands;
}
