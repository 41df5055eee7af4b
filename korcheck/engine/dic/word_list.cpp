// Word lists in text form: user word lists, the checker's lists and the stop-word lists, one EUC-KR word a
// line, read into an in-memory dictionary. Also the reversed copy of a dictionary.
#include <fcntl.h>

#include "base/io/files.h"
#include "base/io/line_reader.h"
#include "base/jaso/jaso.h"
#include "base/support/memory.h"
#include "base/support/message.h"
#include "base/support/strings.h"
#include "base/text/class_string.h"
#include "dic/dic_messages.h"
#include "dic/dictionary.h"
#include "dic/features.h"

namespace {

constexpr int kCtrlZ = 0x1A;
constexpr int kEucKr = 1;

}  // namespace

// Builds the whole dictionary or none: when adding fails part way, the words already inserted are
// freed with it and the result is null.
HGDic* HGDicBuildFromTextFile(const HGByte* path, int stringMode, int classMode) {
  const int fd = HGFileOpen(path, O_RDONLY);
  if (fd < 0) {
    HGMsgShow(HGMsgText(kMsgFileOpen), dicmsg::kWarning);
    return nullptr;
  }
  HGDic* dic = HGDicCreate();
  if (dic != nullptr && !HGDicAddTextFile(dic, fd, stringMode, classMode)) HGDicFree(&dic);
  HGFileClose(fd);
  return dic;
}

int HGDicAddTextFile(HGDic* dic, int fd, int stringMode, int classMode) {
  if (dic == nullptr || fd < 0) return 0;
  dic->header.buildMode = stringMode == 1 ? 1 : 3;
  HGBfReader* reader = HGBfAttach(fd);
  if (reader == nullptr) return 0;
  int ok = 1;
  while (ok && !HGBfAtEnd(reader)) {
    if (!HGBfFill(reader) || !HGBfTrimToLine(reader)) {
      ok = 0;
      break;
    }
    const HGByte* piece = HGBfGetBuffer(reader);
    if (HGBfGetValid(reader) == 0 || piece == nullptr || piece[0] == 0) {
      // A piece that is empty after cutting begins with a zero byte: step over it.
      if (HGBfSeek(reader, 1, 1) < 0) ok = 0;
      continue;
    }
    ok = HGDicAddTextChunk(dic, piece, stringMode, classMode);
  }
  HGBfFree(&reader);
  return ok;
}

// An empty text gives 1. A line that HGDicAddTextLine skips counts as success, its status being
// dropped here; a line that cannot be read or stored stops the chunk, and the words added before
// it stay in dic.
int HGDicAddTextChunk(HGDic* dic, const HGByte* text, int stringMode, int classMode) {
  if (dic == nullptr || text == nullptr) return 0;
  const int total = HGStrLen(text);
  for (int at = 0; at < total;) {
    HGByte* line = nullptr;
    int length = 0;
    // at moves on by length, so a length below 1 must stop the loop, which would otherwise read
    // the same line for ever.
    if (!HGFiltGetLine(text + at, &line, &length, 1) || line == nullptr || length < 1) {
      HGMemFree(line);
      return 0;
    }
    // A list ended by Ctrl-Z keeps that byte on its last line; it is no part of the word.
    int n = HGStrLen(line);
    // n only walks back over the ending; the line keeps its length and a Ctrl-Z becomes a line
    // feed. For 가, Ctrl-Z, CR, LF (5 bytes) n ends at 2 and the line is 가, LF, CR, LF.
    while (n > 0 && (line[n - 1] == kCtrlZ || line[n - 1] == '\r' || line[n - 1] == '\n')) {
      if (line[n - 1] == kCtrlZ) line[n - 1] = '\n';
      --n;
    }
    int status = 0;
    const int added = HGDicAddTextLine(dic, line, &status, stringMode, classMode);
    HGMemFree(line);
    if (!added) return 0;
    at += length;
  }
  return 1;
}

// A result of 1 lets the caller go on, whether the line was added or skipped; 0 is an error, and
// so is a null status. A line with no bytes at all gives 0, while one that is blank only after
// trimming is skipped with 1.
int HGDicAddTextLine(HGDic* dic, const HGByte* line, int* status, int stringMode, int classMode) {
  if (status != nullptr) *status = 0;
  if (dic == nullptr || line == nullptr || status == nullptr) return 0;
  if (line[0] == 0) {
    *status = kLineEmpty;
    return 0;
  }
  HGByte* word = HGStrDup(line);
  if (word == nullptr) {
    *status = kLineRecordFailed;
    return 0;
  }
  HGStrTrim(word);
  const int length = HGStrLen(word);
  auto skip = [&](int why) {
    HGMemFree(word);
    *status = why;
    return 1;
  };
  if (length >= kWordListLineLimit) return skip(kLineTooLong);
  if (length == 0) return skip(kLineBlank);
  if (word[0] == '/' && word[1] == '/') return skip(kLineComment);
  HGMorphRec* rec = nullptr;
  // Mode 1 stores the word as it stands; other modes store jaso, and a word that cannot be
  // converted is skipped, not treated as a failure.
  if (stringMode == 1) {
    rec = HGMrecCreate();
    if (rec != nullptr && !HGMrecSetString(rec, word)) HGMrecFree(&rec);
  } else {
    HGByte* jaso = HGJasoFromKs(word);
    if (jaso == nullptr) return skip(kLineNotConvertible);
    rec = HGMrecFromText(jaso);
    HGMemFree(jaso);
  }
  HGMemFree(word);
  // The dictionary holds the record only once HGDicInsert succeeds; until then a failure has to
  // free it here.
  if (rec == nullptr || !HGMrecSetPos(rec, classMode == 1 ? kPosWord : kPosNoun) || !HGDicInsert(dic, rec)) {
    HGMrecFree(&rec);
    *status = kLineRecordFailed;
    return 0;
  }
  *status = kLineAdded;
  return 1;
}

// One record that cannot be cloned, reversed or inserted drops the whole copy, and so does a
// reversed string that is empty.
HGDic* HGDicCopyReversed(const HGDic* dic) {
  if (dic == nullptr) return nullptr;
  HGDic* copy = HGDicCreate();
  if (copy == nullptr) return nullptr;
  for (const HGMorphRec* r = dic->first; r != nullptr; r = r->next) {
    HGMorphRec* clone = HGMrecClone(r);
    bool ok = clone != nullptr;
    if (ok) {
      HGByte* reversed = static_cast<HGByte*>(HGMemAlloc(HGStrLen(r->string) + 1));
      ok = reversed != nullptr && HGFiltReverseChars(reversed, r->string, kEucKr) != nullptr && reversed[0] != 0;
      if (ok) {
        // The clone's old string goes only when the new one is ready, so after a failure the clone
        // can still be freed as a whole.
        HGMemFree(clone->string);
        clone->string = reversed;
      } else {
        HGMemFree(reversed);
      }
    }
    if (!ok || !HGDicInsert(copy, clone)) {
      HGMrecFree(&clone);
      HGDicFree(&copy);
      return nullptr;
    }
  }
  return copy;
}
