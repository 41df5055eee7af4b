// Correction automaton files, the rewriting of words into sound forms, and the two similarity measures.
#include "services/trie/correction_automaton.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

#include "core/base/byte_reader.h"
#include "core/base/os_layer.h"
#include "core/charset/languages.h"

namespace pl {

namespace {

// A rule byte; reads outside the program see the end of a list.
u8 R(const fcahandle* h, u32 pos) {
  return pos < h->rulesize ? h->rules[pos] : kFcaListEnd;
}

// 0 means the letter has no rules. Otherwise the list opens with a flag byte and its entries
// follow, which is why callers add 1.
u32 ListOf(const fcahandle* h, u8 letter) {
  return h->ruleindex[letter];
}

u8 CodeOf(const fcahandle* h, u8 letter) {
  return h->lettermap[letter];
}

fcahandle::Rewrite& W(fcahandle* h) {
  return h->rw;
}

// Adds code c at position p, behind the lengths recorded for p, and records the lengths for p + 1.
void Emit(fcahandle* h, u32 p, u8 c) {
  auto& w = W(h);
  if (c >= kFcaCodes) c = 0;
  const u8 sound = w.soundlength[p];
  const u8 skeleton = w.skeletonlength[p];
  const u8 last = w.lastcode[p];
  w.emitted[p] = c;
  u8 nextSound = sound, nextSkeleton = skeleton, nextLast = last;
  const bool keepRuns = (h->options & kFcaKeepRuns) != 0;
  // A repeated code adds nothing, but the unchanged lengths are still recorded for p + 1 below,
  // where the next Emit reads them.
  if (c == 0 || (c == last && !keepRuns)) {
    // nothing to add
  } else if (fcasilent(h, c)) {
    // A silent code enters neither form, yet as the last code it parts equal ones: K, silent, K
    // puts K in twice when K is not a class code.
    nextLast = c;
  } else if (!fcaclasscode(h, c)) {
    // Such a code goes into both forms, so it is taken only while both have room. Class codes go
    // into the sound form alone.
    if (sound < kFcaForm && skeleton < kFcaForm) {
      w.sound[sound] = c;
      w.skeleton[skeleton] = c;
      w.skeletonpos[skeleton] = static_cast<u8>(p);
      nextSound = static_cast<u8>(sound + 1);
      nextSkeleton = static_cast<u8>(skeleton + 1);
    }
    nextLast = c;
  } else {
    // Neighbouring class codes shrink to the first: T A E N, with A and E class codes and N not
    // the filler, gives sound T A N and skeleton T N. A silent code between two class codes does
    // not part them.
    const bool afterClass =
        fcaclasscode(h, last) || (fcasilent(h, last) && sound > 0 && fcaclasscode(h, w.sound[sound - 1]));
    if (afterClass && !keepRuns) {
      nextLast = h->filler;
    } else {
      if (sound < kFcaForm) {
        w.sound[sound] = c;
        nextSound = static_cast<u8>(sound + 1);
      }
      nextLast = c;
    }
  }
  if (p + 1 <= kFcaPositions) {
    // Lengths are kept per position, so running p again simply overwrites the codes behind its
    // recorded length. That lets the trie walk go back to a shorter word without clearing the
    // forms.
    w.soundlength[p + 1] = nextSound;
    w.skeletonlength[p + 1] = nextSkeleton;
    w.lastcode[p + 1] = nextLast;
  }
}

u8 DefaultCode(fcahandle* h, u32 p) {
  auto& w = W(h);
  return (w.flags[p] & kPosFiller) ? h->filler : CodeOf(h, w.input[p]);
}

void ApplyFlags(fcahandle* h, u32 p, u8 flags) {
  auto& w = W(h);
  w.flags[p] |= flags & (kRuleMark | kRuleLonger | kRuleReplace | kRuleFiller | kRuleHasLength | kRulePositional);
  // The mark goes to the position not yet run; fcastep and RuleStep spare it when they clear the
  // other flags there.
  if ((flags & kRuleMarkNext) && p + 1 <= kFcaPositions) w.flags[p + 1] |= kPosMarked;
}

// Starts the letter's own rule list for the next position.
void StartOwnList(fcahandle* h, u32 p, bool applyFlags) {
  auto& w = W(h);
  const u32 list = ListOf(h, w.input[p]);
  if (applyFlags && list != 0) ApplyFlags(h, p, R(h, list));
  // 0 tells RuleStep that no list is waiting, so the next letter gets its default code.
  if (p + 1 <= kFcaPositions) w.saved[p + 1] = static_cast<u16>(list != 0 ? list + 1 : 0);
}

void Default(fcahandle* h, u32 p) {
  auto& w = W(h);
  StartOwnList(h, p, true);
  // A position coded by default settles at itself, while Apply copies the place of p - 1.
  // Positions joined by rules thus point back to where their run began.
  w.settled[p] = static_cast<u8>(p);
  Emit(h, p, CodeOf(h, w.input[p]));
}

using Match = FcaMatch;

// Length of a replacement run starting at pos (the first byte is the step back).
u32 RunEnd(const fcahandle* h, u32 pos) {
  const u8 n = R(h, pos);
  u32 at = pos + 1;
  // A first byte of 128 or more has no codes behind it. Otherwise codes follow up to and including
  // the first with its high bit set: the bytes 1, 5, 135 end after three bytes and hold the codes
  // 5 and 7.
  if (n >= 128) return at;
  for (u32 guard = 0; guard < kFcaForm && at < h->rulesize; ++guard)
    if (R(h, at++) >= 128) break;
  return at;
}

// The rule of the list at `pos` for `letter` at position p; *positional is set when a rule held only at
// some position was met, so that the answer depends on p.
Match MatchKey(const fcahandle* h, u32 pos, u8 letter, u32 p, bool* positional) {
  Match m;
  for (u32 guard = 0; guard < 256 && pos < h->rulesize; ++guard) {
    const u8 key = R(h, pos);
    // Entries must stand in ascending key order, or this stop would miss a later match.
    if (key == kFcaListEnd || key > letter) return m;
    const u8 head = R(h, pos + 1);
    const bool hasLength = (head & kRuleHasLength) != 0;
    const u32 lengthAt = pos + 2;
    const u32 length = hasLength ? R(h, lengthAt) : 0;
    const u32 data = hasLength ? pos + 3 : pos + 2;
    // The length counts from its own byte: an entry at 10 with length 5 is followed by one at 12 +
    // 5 = 17.
    const u32 next = lengthAt + length;
    if (key != letter) {
      // An entry without a length cannot be stepped over, so the search ends with no match.
      if (!hasLength || length == 0) return m;
      pos = next;
      continue;
    }
    if (head < kRulePositional) {
      m.ok = true;
      m.flags = head;
      m.run = (head & kRuleReplace) ? data : 0;
      m.after = m.run ? RunEnd(h, m.run) : data;
      return m;
    }
    *positional = true;
    if ((head & kRuleAlternative) == 0) {
      const u8 q = R(h, data);
      const u32 run = data + 1;
      const u32 end = (head & kRuleReplace) ? RunEnd(h, run) : run;
      // The stored place counts from 0 and positions from 1: a byte of 2 holds at position 3.
      if (p == static_cast<u32>(q) + 1) {
        m.ok = true;
        m.flags = head;
        m.run = (head & kRuleReplace) ? run : 0;
        m.after = end;
        return m;
      }
      // At any other position the entry still matches, but without its replacement, so that the
      // next letter can go on to the longer rules at m.after.
      if (head & kRuleLonger) {
        m.ok = true;
        m.flags = head & (kRuleMark | kRuleLonger | kRuleFiller | kRuleHasLength);
        m.after = end;
        return m;
      }
      if (!hasLength || length == 0) return m;
      pos = next;
      continue;
    }
    // Here one entry holds two outcomes: the flags in `alternative` apply at position q + 1, those
    // in `head` at any other position.
    const u8 alternative = R(h, data);
    const u8 q = R(h, data + 1);
    const u32 run = data + 2;
    const u32 runEnd = (head & kRuleReplace) ? RunEnd(h, run) : run;
    // When both outcomes replace, a byte after the first run gives the length to skip so that
    // m.after lands behind the second run.
    const bool skipByte = (alternative & head & kRuleReplace) != 0;
    const u32 altRun = runEnd + (skipByte ? 1 : 0);
    m.ok = true;
    if (p != static_cast<u32>(q) + 1) {
      m.flags = head;
      m.run = (head & kRuleReplace) ? run : 0;
      m.skip = skipByte ? R(h, runEnd) : 0;
      m.after = altRun + m.skip;
    } else {
      m.flags = alternative;
      m.run = (alternative & kRuleReplace) ? altRun : 0;
      m.after = m.run ? RunEnd(h, altRun) : altRun;
    }
    return m;
  }
  return m;
}

// MatchKey through the answers kept in h->matches.
Match FindRule(fcahandle* h, u32 pos, u8 letter, u32 p) {
  // Adding 1 keeps a key from being 0 for position 0 and letter 0, which would look like an empty
  // slot. Two keys that share a slot simply replace each other.
  const u32 key = 1 + (pos << 8 | letter);
  fcahandle::KeptMatch& slot = h->matches[(key * 2654435761u) >> (32 - kFcaMatchBits)];
  if (slot.key == key) return slot.match;
  bool positional = false;
  const Match m = MatchKey(h, pos, letter, p, &positional);
  // The key does not contain p, so an answer that depends on p must not be kept. A plain miss is
  // kept like a match.
  if (!positional) slot = {key, m};
  return m;
}

void Replace(fcahandle* h, u32 p, u32 run) {
  auto& w = W(h);
  const u8 n = R(h, run);
  u32 q;
  if (n < 128) {
    // The run 1, 5, 135 applied at position 4 steps back to 3, then emits 5 at position 3 and 7 at
    // position 4. A step back past the start begins at 1.
    q = p > n ? p - n : 1;
    u32 at = run + 1;
    for (u32 guard = 0; guard < kFcaForm; ++guard) {
      const u8 b = R(h, at++);
      // Codes never reach past the position that runs the rule.
      if (q <= p) {
        Emit(h, q, static_cast<u8>(b & 127));
        w.flags[q] |= kPosPending;
        ++q;
      }
      if (b >= 128) break;
    }
  } else {
    const u32 back = n - 128u;
    // A byte of 130 at position 5 steps back 2 and has no codes, so positions 3, 4 and 5 get their
    // default codes below.
    q = p > back ? p - back : 1;
  }
  for (; q <= p; ++q) {
    // The order must be ascending, since each Emit starts from the lengths the one before it
    // recorded.
    Emit(h, q, DefaultCode(h, q));
    w.flags[q] |= kPosPending;
  }
}

void Apply(fcahandle* h, u32 p, const Match& m) {
  auto& w = W(h);
  // The flags must be set before Replace, which reads them through DefaultCode.
  ApplyFlags(h, p, m.flags);
  w.settled[p] = w.settled[p - 1];
  const u8 own = CodeOf(h, w.input[p]);
  if ((m.flags & kRuleReplace) && m.run != 0) {
    Replace(h, p, m.run);
  } else {
    Emit(h, p, own);
  }
  if (p + 1 > kFcaPositions) return;
  if (m.flags & kRuleLonger) {
    w.saved[p + 1] = static_cast<u16>(m.after);
  } else if (w.emitted[p] != own) {
    // A letter whose code was replaced starts no rules of its own; its list is offered to the next
    // letter only if its own code stood.
    w.saved[p + 1] = 0;
  } else {
    StartOwnList(h, p, false);
  }
}

void RuleStep(fcahandle* h, u32 p) {
  auto& w = W(h);
  w.flags[p] &= kPosMarked | kPosPending;
  if (w.saved[p] == 0) {
    Default(h, p);
    return;
  }
  Match m = FindRule(h, w.saved[p], w.input[p], p);
  if (!m.ok && p > 1) {
    const u32 previous = ListOf(h, w.input[p - 1]);
    // If the longer rule breaks off, the previous letter's own list gets a try, unless it is the
    // list that has just failed.
    if (previous != 0 && previous + 1 != w.saved[p]) m = FindRule(h, previous + 1, w.input[p], p);
  }
  if (m.ok)
    Apply(h, p, m);
  else
    Default(h, p);
}

// A file position of a table and its size, from its offset to the end of the file.
bool Table(const fcahandle* h, u32 offset, const u8** table, u32* size) {
  if (offset < kFcaHeader || offset >= h->size) return false;
  *table = h->data + offset;
  *size = h->size - offset;
  return true;
}

// The bytes for `key` of a (start, key) pair table.
const u8* PairLookup(const u8* table, u32 size, u8 key, u32* count) {
  *count = 0;
  for (u32 i = 0; i + 1 < size; i += 2) {
    const u8 k = table[i + 1];
    if (k == 0) return nullptr;
    if (k != key) continue;
    const u32 start = table[i];
    // The bytes of a key run up to the start in the next pair, so the closing pair with key 0 also
    // bounds the last set. With the pairs (6,a), (8,b), (11,0), b has the 3 bytes from 8 to 10.
    const u32 end = i + 3 < size ? table[i + 2] : start;
    if (start >= size || end > size || end < start) return nullptr;
    *count = end - start;
    return table + start;
  }
  return nullptr;
}

}  // namespace

u32 fcafoldstr(const fcahandle* h, u8* out, const u8* word) {
  u32 n = 0;
  for (; *word != 0; ++word)
    if (const u8 f = fcafold(h, *word); f != 0) out[n++] = f;
  out[n] = 0;
  return n;
}

void fcapattern(const fcahandle* h, u8* out, const u8* word, u32 length) {
  // Letters outside the class all become 'm', so only the class letters and their places tell two
  // patterns apart.
  for (u32 i = 0; i < length; ++i) out[i] = fcaclassletter(h, word[i]) ? word[i] : 'm';
  out[length] = 0;
}

void fcastep(fcahandle* h, u32 p, u8 c) {
  auto& w = W(h);
  // Position 0 is left for the state before the first letter, and the upper bound leaves room for
  // what is written at p + 1.
  if (p < 1 || p >= kFcaPositions) return;
  w.input[p] = fcafold(h, c);
  w.current = p;
  // What an earlier word left at this place is void, but for the mark set by p - 1 and the pending mark:
  // a replacement further on may have rewritten the positions before p, which must then be evaluated
  // again for this word.
  w.flags[p] &= kPosMarked | kPosPending;
  w.flags[p + 1] = 0;
  w.saved[p + 1] = 0;
  if (w.flags[p] & kPosPending) {
    u32 q = p - 1;
    while (q >= 1 && (w.flags[q] & kPosPending)) --q;
    // If 3 and 4 are pending when 5 is run, q ends at 2, and 3 and 4 are evaluated again in order
    // before 5.
    for (u32 r = q + 1; r < p; ++r) {
      w.flags[r] |= w.flags[r - 1] & kPosPending;
      RuleStep(h, r);
    }
    w.flags[p + 1] &= static_cast<u8>(~kPosPending);
  }
  RuleStep(h, p);
}

void fcastepkeep(fcahandle* h, u32 p, u8 c, FcaKeptStep* kept, const FcaKeptStep& read) {
  auto& w = W(h);
  // The lengths are read before the step to tell afterwards whether it added a code. The
  // comparison holds only if no earlier position was reworked, and such steps are dropped below.
  const u8 sound = w.soundlength[p];
  const u8 skeleton = w.skeletonlength[p];
  fcastep(h, p, c);
  // A replacement marks the positions it rewrote, this one among them.
  if (w.flags[p] & kPosPending) {
    // State 0 marks the step as not kept: its result also lies in earlier positions, which this
    // record cannot describe.
    kept->state = 0;
    return;
  }
  kept->state = read.state;
  kept->before = read.before;
  kept->lengths = read.lengths;
  kept->flags = w.flags[p];
  kept->next = w.flags[p + 1];
  kept->saved = w.saved[p + 1];
  kept->code = w.emitted[p];
  kept->last = w.lastcode[p + 1];
  // Emit adds at most one code to each form per position, so one bit per form is enough.
  kept->grew = static_cast<u8>((w.soundlength[p + 1] > sound ? kKeptSound : 0) |
                               (w.skeletonlength[p + 1] > skeleton ? kKeptSkeleton : 0) |
                               (w.settled[p] == p ? kKeptSettled : 0));
}

void fcarewrite(fcahandle* h, const u8* word) {
  h->rw = fcahandle::Rewrite{};
  u32 p = 1;
  for (; *word != 0 && p + 1 < kFcaPositions; ++word, ++p) fcastep(h, p, *word);
  // The closing zero lets rules for the end of the word apply and becomes `current`, from which
  // callers read the final lengths: a word of 2 letters ends at position 3.
  fcastep(h, p, 0);
}

namespace {

// 3 n (n + 1), for any length.
u32 Term(u32 n) {
  return 3 * n * (n + 1);
}

u32 Scale(u32 t, u32 norm) {
  // Results are 0 or from 128 to 255. With norm 48, t = 48 gives 254, t = 32 gives 170, t = 12
  // gives 64 raised to 128, and t = 11 gives 0.
  if (t == norm) return 254;
  if (4 * t < norm) return 0;
  const u32 s = static_cast<u32>((256ull * t) / norm);
  return std::clamp<u32>(s, 128, 255);
}

}  // namespace

u32 fcasoundsim(const fcahandle* h, const u8* a, const u8* b, u32 lena, u32 lenb) {
  lena = std::min(lena, kFcaForm);
  lenb = std::min(lenb, kFcaForm);
  const bool aLonger = lena >= lenb;
  const u8* L = aLonger ? a : b;
  const u8* S = aLonger ? b : a;
  const u32 m = aLonger ? lenb : lena;
  const u32 d = (aLonger ? lena : lenb) - m;
  if (m == 0) return 0;
  // A count moves by one at each code of either form: 16 bits hold it, and the zeroing costs less.
  std::int16_t counts[kFcaCodes] = {};
  auto code = [](u8 c) { return c < kFcaCodes ? c : 0; };
  // The longer form's surplus codes are counted first, because the backward sweep lines both forms
  // up at their starts.
  for (u32 i = m; i < m + d; ++i) ++counts[code(L[i])];
  u32 r = 0, t = 0;
  for (u32 i = m; i-- > 0;) {
    // Codes of L count up and those of S down, so a count of the opposite sign means an unpaired
    // equal code is waiting. r grows with each pair found, and t sums r over the steps, so pairs
    // found early weigh more.
    if (counts[code(L[i])]++ < 0) r += 3;
    if (counts[code(S[i])]-- > 0) r += 3;
    t += r;
  }
  t *= 2;
  // Clearing the codes of S is enough: a code found only in L cannot pair, whatever count it
  // keeps.
  for (u32 i = 0; i < m; ++i) counts[code(S[i])] = 0;
  u32 g = 0, penalty = 0;
  r = 0;
  for (u32 i = 0; i < d; ++i) {
    ++counts[code(L[i])];
    // The penalty balances the higher weight of codes outside the class, so equal forms come out
    // even. For one such code each, t is 2 * 3 + 2 * 5 = 16 and the norm is 4 + 6 + 6 = 16, which
    // gives 254.
    if (!fcaclasscode(h, L[i])) g += 2;
    penalty += g;
  }
  for (u32 i = 0; i < m; ++i) {
    const u8 c = code(L[d + i]);
    if (counts[c]++ < 0) r += fcaclasscode(h, c) ? 3 : 5;
    if (!fcaclasscode(h, c)) g += 2;
    const u8 s = code(S[i]);
    if (counts[s]-- > 0) r += fcaclasscode(h, s) ? 3 : 5;
    if (!fcaclasscode(h, s)) g += 2;
    t += 2 * r;
    penalty += g;
  }
  return Scale(t, penalty + Term(lena) + Term(lenb));
}

u32 fcalettersim(const fcahandle* h, const u8* a, const u8* b, u32 lena, u32 lenb) {
  (void)h;
  const u32 mx = std::max(lena, lenb);
  if (mx == 0) return 0;
  std::int16_t counts[256] = {};
  u32 r = 0, t = 0;
  for (u32 i = mx; i-- > 0;) {
    if (i < lena && counts[a[i]]++ < 0) r += 3;
    if (i < lenb && counts[b[i]]-- > 0) r += 3;
    t += r;
  }
  t *= 2;
  const u8* shorter = lena < lenb ? a : b;
  for (u32 i = 0; i < std::min(lena, lenb); ++i) counts[shorter[i]] = 0;
  u32 g = 0, penalty = 0;
  r = 0;
  for (u32 i = 0; i < mx; ++i) {
    // This sweep lines the words up at their ends, so the shorter one joins in late. For "ab"
    // against "ba" the first sweep gives 12 and this one 20; the norm is 12 + 18 + 18 = 48, and
    // the result is 170.
    if (i + lena >= mx) {
      if (counts[a[i + lena - mx]]++ < 0) r += 10;
      g += 2;
    }
    if (i + lenb >= mx) {
      if (counts[b[i + lenb - mx]]-- > 0) r += 10;
      g += 2;
    }
    t += r;
    penalty += g;
  }
  return Scale(t, penalty + Term(lena) + Term(lenb));
}

const u8* fcafirstset(const fcahandle* h, u8 letter, u32* size) {
  return PairLookup(h->firstletters, h->firstlettersize, letter, size);
}

const u8* fcapairset(const fcahandle* h, u8 code, u32* size) {
  if (!h->firstpairs) {
    *size = 0;
    // A size of 0 makes the sound pass leave out its test of the first two letters.
    return nullptr;
  }
  return PairLookup(h->firstpairs, h->firstpairsize, code, size);
}

fcahandle* fcaload(const u8* file, u32 size, u32* err) {
  auto refuse = [&](fcahandle* h, u32 code) -> fcahandle* {
    if (h) {
      oshfree(h->data);
      oshfree(h);
    }
    if (err) *err = code;
    return nullptr;
  };
  ByteReader in(file, size);
  const u8* magic = in.Bytes(4);
  if (!magic) return refuse(nullptr, PL_ERR_IO);
  if (std::memcmp(magic, "FCA1", 4) != 0) return refuse(nullptr, PL_ERR_VERSION);
  const u32 total = in.U32();
  in.Skip(4);
  const u32 codeBlock = in.U16();
  const u32 firstLetters = in.U16();
  const u32 firstPairs = in.U16();
  const u32 inputMap = in.U16();
  const u32 classMask = in.U16();
  const u32 language = in.U8();
  in.Skip(3);
  const u8 options = in.U8();
  in.Skip(1);
  const u8 filler = in.U8();
  const u8 first = in.U8();
  const u8 last = in.U8();
  const u8 highest = in.U8();
  if (!in.ok()) return refuse(nullptr, PL_ERR_IO);
  if (!lang_cfg(language)) return refuse(nullptr, PL_ERR_LANGUAGE);
  // Bytes behind `total` are ignored, while a file shorter than `total` counts as a read error.
  if (total < kFcaHeader || total > size) return refuse(nullptr, total > size ? PL_ERR_IO : PL_ERR_MALFORMED);
  if (first > last || highest >= kFcaCodes || filler > highest) return refuse(nullptr, PL_ERR_MALFORMED);
  const u32 letters = last - first + 1u;
  // The code block holds 256 letter codes, 2 bytes per letter and 3 per code, and then the rules
  // begin. For 26 letters and a highest code of 19 that is 256 + 52 + 60 = 368 bytes.
  const u32 ruleStart = codeBlock + 256 + 2 * letters + 3 * (highest + 1u);
  if (codeBlock < kFcaHeader || ruleStart > total) return refuse(nullptr, PL_ERR_MALFORMED);
  auto* h = static_cast<fcahandle*>(oshalloc(sizeof(fcahandle)));
  if (!h) return refuse(nullptr, PL_ERR_MEMORY);
  h->data = static_cast<u8*>(oshalloc(total));
  if (!h->data) return refuse(h, PL_ERR_MEMORY);
  // The handle owns this copy and its table pointers lead into it, so the caller may release
  // `file`, and the copy must live as long as the handle.
  std::memcpy(h->data, file, total);
  h->size = total;
  h->head.type = PL_DICT_AUTOMATON;
  h->head.language = static_cast<u8>(language);
  h->classmask = static_cast<u16>(classMask);
  h->options = options;
  h->filler = filler;
  h->first = first;
  h->last = last;
  h->highest = highest;
  h->lettermap = h->data + codeBlock;
  // Later lookups index codeclass by these codes, so a code above `highest` is refused here once
  // instead of being tested at each step.
  for (u32 c = 0; c < 256; ++c)
    if (h->lettermap[c] > highest) return refuse(h, PL_ERR_MALFORMED);
  h->rules = h->data + ruleStart;
  h->rulesize = total - ruleStart;
  ByteReader tables(h->data + codeBlock + 256, 2 * letters + 2 * (highest + 1u));
  for (u32 i = 0; i < letters; ++i) {
    const u16 offset = tables.U16();
    if (offset >= h->rulesize && offset != 0) return refuse(h, PL_ERR_MALFORMED);
    h->ruleindex[first + i] = offset;
  }
  for (u32 i = 0; i <= highest; ++i) h->codeclass[i] = tables.U16();
  if (!Table(h, firstLetters, &h->firstletters, &h->firstlettersize)) return refuse(h, PL_ERR_MALFORMED);
  if (firstPairs != 0 && !Table(h, firstPairs, &h->firstpairs, &h->firstpairsize)) return refuse(h, PL_ERR_MALFORMED);
  if (inputMap != 0) {
    if (inputMap < kFcaHeader || inputMap + 256u > total) return refuse(h, PL_ERR_MALFORMED);
    h->inputmap = h->data + inputMap;
  }
  h->unacc = t_unacc(static_cast<i32>(language));
  h->lower = t_lower(static_cast<i32>(language));
  for (u32 c = 0; c < 256; ++c) {
    u8 b = static_cast<u8>(c);
    // Accents go first and case second, so the lower-case table sees the bare letter.
    if (h->unacc) b = h->unacc[b];
    if (h->lower) b = h->lower[b];
    h->fold[c] = b;
  }
  if (err) *err = PL_ERR_NONE;
  return h;
}

}  // namespace pl

using namespace pl;

fcahandle* fcaalloc(const char* path, long offset, uint32_t* err) {
  Stream file = path ? osopen(path, kOpenRead) : nullptr;
  if (!file) {
    if (err) *err = PL_ERR_OPEN;
    return nullptr;
  }
  u8 header[kFcaHeader];
  std::vector<u8> body;
  u32 code = PL_ERR_NONE;
  if (offset < 0 || osseek(static_cast<i32>(offset), file) != 0 || osread(header, kFcaHeader, file) != kFcaHeader) {
    code = PL_ERR_IO;
  } else if (std::memcmp(header, "FCA1", 4) != 0) {
    // The language byte stands at 22: 4 for the magic, 4 for the total, 4 skipped and five 16-bit
    // offsets. This must agree with the order in which fcaload reads.
    code = PL_ERR_VERSION;
  } else if (!lang_cfg(header[22])) {
    code = PL_ERR_LANGUAGE;
  } else {
    const u32 total = Le32(header + 4);
    const i32 length = oslength(file);
    // The automaton may lie inside a larger file, so its size is held against what remains after
    // `offset`, before memory of that size is asked for.
    if (total < kFcaHeader || length < 0 || static_cast<long>(total) > length - offset) {
      code = total < kFcaHeader ? PL_ERR_MALFORMED : PL_ERR_IO;
    } else {
      try {
        body.assign(header, header + kFcaHeader);
        body.resize(total);
      } catch (const std::bad_alloc&) {
        code = PL_ERR_MEMORY;
      }
      if (code == PL_ERR_NONE && osread(body.data() + kFcaHeader, total - kFcaHeader, file) != total - kFcaHeader)
        code = PL_ERR_IO;
    }
  }
  osclose(file);
  if (code != PL_ERR_NONE) {
    if (err) *err = code;
    return nullptr;
  }
  // fcaload copies the body, so the vector may go at return. The caller releases the handle with
  // fcafree.
  return fcaload(body.data(), static_cast<u32>(body.size()), err);
}

void fcafree(fcahandle* automaton) {
  if (!automaton) return;
  // The data goes first, as its pointer is read from the handle.
  oshfree(automaton->data);
  oshfree(automaton);
}
