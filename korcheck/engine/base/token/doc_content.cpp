#include "base/token/doc_content.h"

#include "base/io/files.h"
#include "base/support/literals.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/text/char_class.h"
#include "base/text/text_window.h"
#include "base/token/token_bytes.h"
#include "base/token/token_walk.h"
#include "base/token/tokenize.h"

namespace {

// Offsets from `base` on, each paragraph behind the ones before it.
void Reoffset(HGTocDoc* doc, int32_t base) {
  int64_t sum = base;
  for (HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    par->offset = static_cast<int32_t>(sum);
    sum += par->length > 0 ? par->length : 0;
  }
}

}  // namespace

HGByte* CatchHGTocDocContent(const HGTocDoc* doc, int32_t offset, int32_t span, int32_t* before, int32_t* after) {
  if (doc == nullptr || before == nullptr || after == nullptr || offset < 0 || span < 1 || *before < 0 || *after < 0) {
    return nullptr;
  }
  bool moved = false;
  if (*before > offset) {
    *before = offset;
    moved = true;
  }
  const int32_t windowStart = offset - *before;
  const HGTocAtm* first = HGTocDocAtomAt(doc, windowStart);
  if (first == nullptr) return nullptr;
  const int32_t atomStart = HGTocAtmAbsOffset(first);
  if (atomStart < 0 || atomStart > offset) return nullptr;
  if (atomStart != windowStart) {
    *before = offset - atomStart;
    moved = true;
  }
  if (!hgwindow::Fits(*before, span, *after)) {
    HGMsgShow("처리할 내용이 버퍼용량을 초과했습니다."_ks, HGAsBytes("CatchHGTocDocContent()"));
    return nullptr;
  }
  const int32_t windowLength = *before + span + *after;
  const int64_t end = int64_t{atomStart} + windowLength;
  const HGTocAtm* last = HGTocDocAtomAt(doc, end > INT32_MAX ? INT32_MAX : static_cast<int32_t>(end));
  if (last == nullptr) return nullptr;
  HGByte* text = nullptr;
  if (!HGTocDocSpanText(first, last, &text, 1)) return nullptr;
  const int32_t length = tocbytes::Length(text);
  const bool isShort = length < windowLength;
  if (isShort) {
    const int32_t rest = length - (*before + span);
    *after = rest > 0 ? rest : 0;
  }
  if (!moved) hgwindow::DropToFirstWord(text, before);
  if (isShort) return text;
  *after = hgwindow::CutAtLastSpace(text, *before + span, *after);
  return text;
}

HGByte* HGTocDocVisibleContent(const HGTocDoc* doc, int32_t offset, int32_t span, int32_t* before, int32_t* after) {
  HGByte* text = CatchHGTocDocContent(doc, offset, span, before, after);
  if (text == nullptr) return nullptr;
  HGByte* visible = HGHccVisibleCopy(text, 1, HGCD_KS);
  HGMemFree(text);
  return visible;
}

int HGTocDocSave(HGTocDoc* doc, const HGByte* path) {
  if (doc == nullptr) return 0;
  if (path == nullptr) {
    if (doc->source != kTocSourceFile || doc->name == nullptr) {
      HGMsgShow("파일로부터 만든 토큰이 아닙니다. 그래서 저장할 수 없습니다."_ks, nullptr);
      return 0;
    }
    path = doc->name;
  }
  // A paragraph longer than its text would put memory behind the text into the file.
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    if (par->length > tocbytes::Length(par->text)) return 0;
  }
  const int fd = HGFileCreate(path, 0766);
  if (fd < 0) return 0;
  int64_t written = 0;
  for (const HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) {
    if (par->length < 1) continue;
    if (HGFileWrite(fd, par->text, par->length) != par->length) break;
    written += par->length;
    if (HGSidTraceWantsNote(&doc->trace)) HGSidTraceNote(&doc->trace, par->text);
  }
  const bool closed = HGFileClose(fd) == 0;
  return closed && written == HGTocDocGetLength(doc);
}

int HGTocParTextNoBreak(const HGTocPar* par, HGByte** out) {
  if (par == nullptr || out == nullptr) return 0;
  HGMemFree(*out);
  *out = nullptr;
  if (par->text == nullptr) return 1;
  const HGTocAtm* last = HGTocParLastAtom(par);
  if (last == nullptr || !HGHccIsLineEnd(last->classWord & 0xFF)) {
    *out = tocbytes::Copy(par->text, tocbytes::Length(par->text));
    return *out != nullptr;
  }
  const HGTocAtm* first = HGTocParFirstAtom(par);
  if (first == last || last->word == nullptr || last->word->prev == nullptr) return 1;
  const HGTocAtm* end = last->word->prev->atoms.last;
  if (end == nullptr) return 1;
  return HGTocDocSpanText(first, end, out, 1);
}

int HGTocDocRenumberPars(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  int32_t number = 0;
  for (HGTocPar* par = doc->pars.first; par != nullptr; par = par->next) par->number = ++number;
  return 1;
}

int HGTocDocReoffsetPars(HGTocDoc* doc) {
  if (doc == nullptr) return 0;
  Reoffset(doc, 0);
  return 1;
}

int HGTocDocJoinPar(HGTocPar* par) {
  if (par == nullptr || par->next == nullptr || par->doc == nullptr) return 0;
  HGTocDoc* doc = par->doc;
  HGTocPar* next = par->next;
  if (next->text == nullptr || next->text[0] == 0) return 0;
  HGByte* head = nullptr;
  if (!HGTocParTextNoBreak(par, &head)) return 0;
  const int32_t headLength = tocbytes::Length(head);
  const int32_t tailLength = tocbytes::Length(next->text);
  auto* joined = HGMemAllocArray<HGByte>(static_cast<std::size_t>(headLength) + tailLength + 1);
  if (joined == nullptr) {
    HGMemFree(head);
    return 0;
  }
  if (headLength > 0) HGMemCopy(joined, head, static_cast<std::size_t>(headLength));
  HGMemCopy(joined + headLength, next->text, static_cast<std::size_t>(tailLength));
  HGMemFree(head);

  int ok = HGTocDocRemovePar(doc, next->number);
  ok = ok && HGTocParSetText(par, joined);
  HGMemFree(joined);
  ok = ok && HGTocParCountAtoms(par) > 0;

  // The document is brought up to date also after a failure, as far as the paragraph was split.
  HGTocDocRenumberPars(doc);
  Reoffset(doc, doc->start > 0 ? doc->start : 0);
  HGTocDocCountLength(doc);
  HGTocDocCountWords(doc);
  return ok && HGTocDocCountAtoms(doc) > 0;
}
