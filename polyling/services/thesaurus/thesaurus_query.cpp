// Looking a word up in the thesaurus: its group, its meanings and their records.
#include <algorithm>
#include <cstring>

#include "core/lexicon/lexicon.h"
#include "core/verify/word_forms.h"
#include "services/thesaurus/english_inflection.h"
#include "services/thesaurus/thesaurus.h"

namespace pl {
namespace {

u32 Addresses(const theshandle* h, u32 header, bitstream* in, u32* counts) {
  const u32 mask = (header >> 4) & 15;
  u32 total = 0;
  for (u32 j = 0; j < kThesLists; ++j) {
    counts[j] = (j == 0 || (mask >> (j - 1)) & 1) ? in->Count() : 0;
    total += counts[j];
  }
  (void)h;
  return total;
}

// Passes over one meaning.
void SkipMeaning(const theshandle* h, bitstream* in) {
  const u32 header = in->Bits(h->f[13]);
  u32 counts[kThesLists];
  const u32 total = Addresses(h, header, in, counts);
  if (h->f[1] & kThesGlosses) {
    const u32 n = in->U8();
    in->Skip(std::uint64_t{8} * n);
  }
  in->Skip(std::uint64_t{total} * h->f[12]);
}

// One symbol of the gloss code, or -1 past the end of the code. The code is read from a window of the
// next 32 bits (no code is longer), and only its own bits are passed over.
i32 Symbol(const theshandle* h, bitstream* in, std::uint64_t end) {
  const std::uint64_t position = in->BitPosition();
  if (position >= end) return -1;
  const u32 window = in->Peek(32);
  // Short codes come straight from the table; the rest, and codes running past the end, bit by bit.
  if (!h->glosscodes.empty()) {
    const u32 entry = h->glosscodes[window >> (32 - kThesGlossBits)];
    const u32 length = entry >> 8;
    if (length != 0 && position + length <= end) {
      in->Skip(length);
      return static_cast<i32>(entry & 255);
    }
  }
  u32 code = 0;
  u32 index = 0;
  const u32 lengths = static_cast<u32>(h->codecounts.size() < 32 ? h->codecounts.size() : 32);
  for (u32 len = 0; len < lengths; ++len) {
    if (position + len >= end) return -1;
    code = code * 2 + ((window >> (31 - len)) & 1);
    const u32 count = h->codecounts[len];
    if (code < count) {
      in->Skip(len + 1);
      return index + code < h->symbols.size() ? h->symbols[index + code] : -1;
    }
    code -= count;
    index += count;
  }
  return -1;
}

std::string Gloss(const theshandle* h, bitstream* in, u32 n) {
  const std::uint64_t end = in->BitPosition() + std::uint64_t{8} * n;
  std::string text;
  for (;;) {
    const i32 s = Symbol(h, in, end);
    if (s <= 0) break;
    if (s < 129) {
      text += static_cast<char>(s);
    } else if (static_cast<u32>(s - 129) < h->pieces.size()) {
      if (!text.empty() && text.back() != ' ') text += ' ';
      text += h->pieces[s - 129];
      text += ' ';
    }
  }
  if (!text.empty() && text.back() == ' ') text.pop_back();
  if (in->BitPosition() < end) in->Skip(end - in->BitPosition());
  return text;
}

// The meanings of address a: bit positions (single stage) or references (double stage).
void ReadGroup(theshandle* h, u32 a, std::vector<std::uint64_t>* out) {
  out->clear();
  const u32 bits = h->f[12];
  const u32 masked = bits >= 32 ? a : a & ((1u << bits) - 1);
  const u32 g = masked / 256;
  const u32 p = masked % 256;
  if (g >= h->groups) return;
  const u32 start = thesoffset1(h, g);
  const u32 end = thesoffset1(h, g + 1);
  if (start >= end) return;
  bitstream& in = h->in;
  if (!in.Seek(start)) return;
  u8 map[32];
  for (u8& b : map) b = static_cast<u8>(in.U8());
  if (!((map[p / 8] >> (7 - p % 8)) & 1)) return;
  u32 r = 0;
  for (u32 k = 0; k < p; ++k) r += (map[k / 8] >> (7 - k % 8)) & 1;
  const std::uint64_t limit = std::uint64_t{end} * 8;
  // Positions beyond twice the most meanings are not kept.
  const std::size_t keep = 2 * std::size_t{h->maxmeanings};
  if (!(h->f[1] & kThesDoubleStage)) {
    for (u32 k = 0; k < r && in.ok(); ++k) {
      const u32 n = in.Count();
      for (u32 m = 0; m < n && in.ok() && in.BitPosition() <= limit; ++m) SkipMeaning(h, &in);
      if (in.BitPosition() > limit) return;
    }
    const u32 n = in.Count();
    for (u32 m = 0; m < n && in.ok(); ++m) {
      if (in.BitPosition() >= limit) return;
      if (out->size() < keep) out->push_back(in.BitPosition());
      SkipMeaning(h, &in);
    }
    return;
  }
  const u32 width = h->f[14];
  const u32 top = 1u << (width - 1);
  for (u32 k = 0; k < r; ++k) {
    for (;;) {
      if (!in.ok() || in.BitPosition() + width > limit) return;
      if (in.Bits(width) & top) break;
    }
  }
  for (;;) {
    if (!in.ok() || in.BitPosition() + width > limit) return;
    const u32 ref = in.Bits(width);
    if (out->size() < keep) out->push_back(ref & (top - 1));
    if (ref & top) return;
  }
}

// Positions the reader at the meaning a position or reference stands for.
bool SeekMeaning(theshandle* h, std::uint64_t position) {
  if (!(h->f[1] & kThesDoubleStage)) return h->in.SeekBit(position);
  const u32 g = static_cast<u32>(position / 16);
  const u32 index = static_cast<u32>(position % 16);
  if (index == 0 || g >= h->groups2) return false;
  if (!h->in.Seek(thesoffset2(h, g))) return false;
  for (u32 k = 1; k < index; ++k) SkipMeaning(h, &h->in);
  return h->in.ok();
}

u32 AdmittedClasses(u32 filter) {
  u32 f = filter;
  if ((f & kThesAllClasses) != kThesAllClasses) {
    if (f & (1u << 10)) f |= (1u << 11) | (1u << 12);
    if (f & (1u << 5)) f |= (1u << 6) | (1u << 7);
    if (f & 1u) f |= 2u;
  }
  return f;
}

// The classes of what a derivation makes, one of which the filter must admit to keep a base form whose
// own classes it does not: the adjective of -able, the noun of -ment and -ness, the adverb of -ly.
u32 DerivationTarget(u32 label) {
  switch (label) {
    case 9:
      return 0x001;
    case 15:
    case 19:
      return 0x0A0;
    case 17:
      return 0x004;
    default:
      return 0;
  }
}

// The record of meaning class `klass` of a base-form source.
const engrow* MeaningRecord(const engrow* r, u32 klass) {
  if (!r) return nullptr;
  if (r->label == 1 && klass == 11) return engrecord(25);
  if (r->label == 7 && klass == 7) return engrecord(27);
  if (r->label == 7 && (klass == 10 || klass == 11)) return engrecord(21);
  return r;
}

// English: the meanings of the query's base forms (ran -> run), up to three sources.
void DeliverBaseForms(theshandle* h) {
  std::vector<engbase> bases;
  engunfl(h->form, &bases, h);
  const bool direct = !h->delivered.empty();
  const engrow* previous = nullptr;
  bool delivered = false;
  for (std::size_t k = 0; k < bases.size() && h->sources.size() < 4; ++k) {
    if (h->delivered.size() >= h->maxmeanings) break;
    const engrow* record = bases[k].record;
    u32 label = record->label;
    const bool derivation = label == 9 || label == 15 || label == 17 || label == 19;
    if (direct && derivation) continue;
    if (delivered && previous == record && (label == 23 || label == 1)) continue;
    if (k > 0 && delivered && (label == 15 || label == 17)) continue;
    if ((record->mask & 0x020) && (record->mask & 0xC00)) {
      if (!(h->filter & 0x0A0))
        record = engrecord(21);
      else if (!(h->filter & 0xC00))
        record = record + 1;
      label = record->label;
    }
    if (!(h->filter & record->mask)) {
      const u32 target = DerivationTarget(label);
      if (!target || !(h->filter & target)) continue;
    }
    u8 form[PL_LEXFORM_SIZE];
    const u32 flags = doflags(Bytes(bases[k].base.c_str()), form, static_cast<i32>(h->language));
    const i32 address = flags ? thesaddr(form, flags, h->lex) : -1;
    if (address < 0) continue;
    std::vector<std::uint64_t> positions;
    ReadGroup(h, static_cast<u32>(address), &positions);
    // The base form's classes are taken as they stand: a meaning of a neighbouring class (the participle
    // of a past form, the plural noun of a plural) must pass the meaning-class check.
    const u32 admitted = record->mask;
    const u8 source = static_cast<u8>(h->sources.size());
    std::size_t found = 0;
    for (const std::uint64_t position : positions) {
      if (h->delivered.size() >= h->maxmeanings) break;
      if (!SeekMeaning(h, position)) continue;
      const u32 klass = h->in.Bits(h->f[13]) & 15;
      if (!h->in.ok()) break;
      if (!(admitted & (1u << klass)) && !engclassok(record, bases[k].base, klass, h->form, h)) continue;
      h->delivered.push_back(position);
      h->deliveredsource.push_back(source);
      h->deliveredrecord.push_back(MeaningRecord(record, klass));
      ++found;
    }
    if (found == 0) continue;
    h->sources.push_back({bases[k].base, record, address});
    delivered = true;
    previous = record;
  }
}

// A new query: its address and the meanings it delivers.
void Start(theshandle* h, const char* word) {
  h->delivered.clear();
  h->address = -1;
  lexhandle* lex = h->lex;
  h->address = thesaddr(h->form, h->flags, lex);
  if (h->address < 0) {
    // A word with a trailing dot is looked up without it.
    const std::size_t n = std::strlen(word);
    if (n > 1 && word[n - 1] == '.') {
      char plain[64];
      std::memcpy(plain, word, n - 1);
      plain[n - 1] = 0;
      u8 form[PL_LEXFORM_SIZE];
      const u32 flags = doflags(Bytes(plain), form, static_cast<i32>(h->language));
      if (flags) h->address = thesaddr(form, flags, lex);
    }
  }
  h->sources.assign(1, theshandle::source{Chars(h->form), nullptr, h->address});
  if (h->address < 0 && std::strchr(word, ' ')) {
    // A phrase that the lexicon does not hold: every word of it must be known.
    std::string phrase = word;
    std::size_t from = 0;
    while (from <= phrase.size()) {
      const std::size_t to = std::min(phrase.find(' ', from), phrase.size());
      const std::string part = phrase.substr(from, to - from);
      u8 form[PL_LEXFORM_SIZE];
      const u32 flags = part.empty() ? 0 : doflags(Bytes(part.c_str()), form, static_cast<i32>(h->language));
      if (!flags || thesaddr(form, flags, lex) < 0) return;
      from = to + 1;
    }
  }
  h->deliveredsource.clear();
  h->deliveredrecord.clear();
  h->inuse = AdmittedClasses(h->filter);
  if (h->address >= 0) {
    std::vector<std::uint64_t> positions;
    ReadGroup(h, static_cast<u32>(h->address), &positions);
    for (const std::uint64_t position : positions) {
      if (h->delivered.size() >= h->maxmeanings) break;
      if (!SeekMeaning(h, position)) continue;
      const u32 klass = h->in.Bits(h->f[13]) & 15;
      if (!h->in.ok()) break;
      if (!(h->inuse & (1u << klass))) continue;
      h->delivered.push_back(position);
      h->deliveredsource.push_back(0);
      h->deliveredrecord.push_back(nullptr);
    }
  }
  if (h->english) DeliverBaseForms(h);
}

}  // namespace

void thesglosscodes(theshandle* h) {
  h->glosscodes.assign(std::size_t{1} << kThesGlossBits, 0);
  const u32 lengths = static_cast<u32>(std::min<std::size_t>(h->codecounts.size(), kThesGlossBits));
  for (u32 v = 0; v < h->glosscodes.size(); ++v) {
    u32 code = 0;
    u32 index = 0;
    for (u32 len = 0; len < lengths; ++len) {
      code = code * 2 + ((v >> (kThesGlossBits - 1 - len)) & 1);
      const u32 count = h->codecounts[len];
      if (code < count) {
        if (index + code < h->symbols.size())
          h->glosscodes[v] = static_cast<u16>((len + 1) << 8 | h->symbols[index + code]);
        break;
      }
      code -= count;
      index += count;
    }
  }
}

bool thesdecode(theshandle* h, std::uint64_t position, thesmeaning* m) {
  if (h->last && h->lastposition == position) {
    *m = *h->last;
    return true;
  }
  if (!SeekMeaning(h, position)) return false;
  bitstream& in = h->in;
  const u32 header = in.Bits(h->f[13]);
  m->klass = header & 15;
  const u32 total = Addresses(h, header, &in, m->counts);
  m->gloss.clear();
  if (h->f[1] & kThesGlosses) m->gloss = Gloss(h, &in, in.U8());
  m->addresses.resize(total);
  for (u32& a : m->addresses) a = in.Bits(h->f[12]);
  if (!in.ok()) return false;
  if (!h->last) h->last = std::make_unique<thesmeaning>();
  *h->last = *m;
  h->lastposition = position;
  return true;
}

i32 thesword(const char* word, i32 i, i32 n, u8* records, theshandle* h) {
  if (!word || !h || i < 1 || n < 1) return 0;
  u8 form[PL_LEXFORM_SIZE] = {};
  const u32 flags = doflags(Bytes(word), form, static_cast<i32>(h->language));
  if (flags == 0) return 0;
  if (!h->cached || flags != h->flags || std::strcmp(Chars(form), Chars(h->form)) != 0) {
    std::memcpy(h->form, form, sizeof form);
    h->flags = flags;
    h->cached = true;
    h->lastposition = ~std::uint64_t{0};
    Start(h, word);
  }
  i32 decoded = 0;
  for (i32 k = i - 1; k < i - 1 + n && k < static_cast<i32>(h->delivered.size()); ++k) {
    thesmeaning m;
    if (!thesdecode(h, h->delivered[k], &m)) break;
    u8* record = records + static_cast<std::size_t>(decoded) * kThesRecordSize;
    record[0] = static_cast<u8>(m.klass + 1);
    record[1] = 0;
    std::size_t at = 2;
    if (h->deliveredsource[k] != 0 && h->deliveredrecord[k]) {
      // A meaning of a base form: its label and the base form come first.
      record[1] = h->deliveredrecord[k]->label;
      const std::string& base = h->sources[h->deliveredsource[k]].base;
      std::memcpy(record + 2, base.c_str(), base.size() + 1);
      at = 2 + base.size() + 1;
    }
    // The gloss is cut at a word boundary to fit the record.
    std::string gloss = m.gloss;
    if (gloss.size() > kThesRecordSize - 1 - at) {
      gloss.resize(kThesRecordSize - 1 - at);
      const std::size_t space = gloss.rfind(' ');
      if (space != std::string::npos && space > 0) gloss.resize(space);
    }
    std::memcpy(record + at, gloss.c_str(), gloss.size() + 1);
    ++decoded;
  }
  return decoded;
}

}  // namespace pl

using namespace pl;

int32_t thesquery(const char* word, theshandle* h) {
  if (!h || !word) return 0;
  h->cached = false;
  h->held = 0;
  h->filter |= kThesRecordsOnly;
  std::strncpy(h->query, word, sizeof h->query - 1);
  h->query[sizeof h->query - 1] = 0;
  // The core delivers meanings 1, 2, ... in turn: their number is what the new query collected.
  u8 record[kThesRecordSize];
  const i32 count = thesword(h->query, 1, 1, record, h) == 1 ? static_cast<i32>(h->delivered.size()) : 0;
  h->count = count;
  return count;
}

void thesmean(int32_t i, const char** name, const char** text, const char** extra, theshandle* h) {
  if (name) *name = nullptr;
  if (text) *text = nullptr;
  if (extra) *extra = nullptr;
  if (!h || i < 1 || i > h->count) return;
  if (thesword(h->query, i, 1, h->record, h) != 1) return;
  const u32 klass = h->record[0] - 1u;
  h->description[0] = 0;
  h->extra = "";
  const char* n =
      h->describe ? h->describe(h->form, h->record, h->description, &h->extra) : thposnam(h->language, klass);
  if (name) *name = n;
  if (text) *text = h->description;
  if (extra) *extra = h->extra;
}
