// Damaged trie and automaton files must be refused or answer "not found", never read out of bounds or
// loop: every byte of small files is changed in turn and the files are used.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "../core/temp_file.h"
#include "automaton_writer.h"
#include "polyling.h"
#include "services/trie/correction_automaton.h"
#include "services/trie/trie_lexicon.h"
#include "trie_writer.h"

namespace pl {
namespace {

// Source text that BuildAutomaton compiles for both tests. It uses class, mask, code, letters,
// rule and first lines, so the changed bytes fall into the data of each kind.
const char* const kAutomaton = R"(
language 1
class vowel 2
mask vowel
code A vowel
code E vowel
code T
code S
code H
code R
letters A a o u
letters E e i y
letters T t d
letters S s c z
letters H h
letters R r l
rule th T -
rule ce S
rule se$ . -
first a e i o u h
)";

// Builds a small trie whose words share beginnings (the, then, there, these) and endings (rose,
// horse, house, hose). The different value of paris puts a second kind of entry into the file.
std::vector<u8> TrieBytes() {
  std::vector<polydict::TrieKey> keys;
  for (const char* w : {"the", "then", "there", "these", "tease", "rose", "roses", "horse", "house", "hose"})
    keys.emplace_back(w, 1);
  keys.emplace_back("paris", 2);
  polydict::TrieOptions options;
  options.language = PL_LANG_ENGLISH;
  std::vector<u8> bytes;
  std::string error;
  EXPECT_TRUE(polydict::BuildTrieFromKeys(keys, options, &bytes, nullptr, &error)) << error;
  return bytes;
}

// For runs whose candidates do not matter, only that the search ends and stays within its data.
u32 Ignore(const char*, u32, u32, void*) {
  return 0;
}

// Keeps what a search reports, one line a candidate.
u32 Keep(const char* text, u32, u32 score, void* kept) {
  *static_cast<std::string*>(kept) += std::string(text) + " " + std::to_string(score) + "\n";
  return 0;
}

TEST(DamagedFiles, EveryByteOfATrieChanged) {
  const auto good = TrieBytes();
  std::vector<u8> automatonBytes;
  std::string error;
  ASSERT_TRUE(polydict::BuildAutomaton(kAutomaton, "test", &automatonBytes, &error)) << error;
  u32 err = 0;
  fcahandle* fca = fcaload(automatonBytes.data(), static_cast<u32>(automatonBytes.size()), &err);
  ASSERT_NE(fca, nullptr);
  // Of this test alone: the file is read again while the test runs.
  const pltest::TempFile file;
  const std::string path = file.path();
  for (std::size_t at = 0; at < good.size(); ++at) {
    // The XOR with 0x55 changes the byte whatever it was; 0x00 and 0xFF may equal the good byte,
    // and then the copy is simply undamaged.
    for (const u8 value : {u8{0x00}, u8{0xFF}, static_cast<u8>(good[at] ^ 0x55)}) {
      auto bytes = good;
      bytes[at] = value;
      // The stream is a temporary, destroyed at the end of this statement, so the bytes are
      // flushed and the file closed before hspopen reads it.
      std::ofstream(path, std::ios::binary | std::ios::trunc)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      hsphandle* h = hspopen(path.c_str(), 0, 0, fca, &err);
      // Refusing the file is a valid outcome; the checks below concern the copies that still open.
      if (!h) continue;
      u32 category = 0, accent = 0;
      for (const char* w : {"the", "there", "horse", "Paris", "xyz", "thes"}) hspfetch(w, Head(h), &category, &accent);
      // The nodes decoded for corrections answer as the stream does, wherever it is damaged.
      hsphandle* stream = hspopen(path.c_str(), 0, 0, fca, &err);
      // Same bytes, same answer: a file that opened once has to open again. The first handle is
      // freed here because continue skips the cleanup below.
      if (!stream) {
        ADD_FAILURE() << "byte " << at << " set to " << int{value} << " opens only once";
        hspfree(h);
        continue;
      }
      // Set before the first search, so that this handle walks the stream while h uses its decoded
      // nodes. Both searches may find wrong words in a damaged file, but they must find the same
      // ones with the same scores in the same order.
      stream->noflat = true;
      for (const char* w : {"thes", "hoose"}) {
        std::string decoded, streamed;
        fcamatch(fca, h, Keep, w, &decoded);
        fcamatch(fca, stream, Keep, w, &streamed);
        EXPECT_EQ(decoded, streamed) << "byte " << at << " set to " << int{value} << ", query " << w;
      }
      hspfree(stream);
      // The count itself is not compared; the walk over the whole damaged trie has to come to an
      // end.
      hspwordcount(h);
      hspfree(h);
    }
  }
  // Freed last, since the trie handles opened in the loop were given this automaton.
  fcafree(fca);
}

TEST(DamagedFiles, EveryByteOfAnAutomatonChanged) {
  std::vector<u8> good;
  std::string error;
  ASSERT_TRUE(polydict::BuildAutomaton(kAutomaton, "test", &good, &error)) << error;
  const auto trieBytes = TrieBytes();
  // The trie is written once and stays intact; in this test only the automaton changes.
  const std::string path = "/tmp/plcorr_damaged_words.fep";
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(trieBytes.data()), static_cast<std::streamsize>(trieBytes.size()));
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (const u8 value : {u8{0x00}, u8{0xFF}, static_cast<u8>(good[at] ^ 0x55)}) {
      auto bytes = good;
      bytes[at] = value;
      u32 err = 0;
      // The damaged bytes live until the end of the loop body and so outlast the handle made from
      // them.
      fcahandle* fca = fcaload(bytes.data(), static_cast<u32>(bytes.size()), &err);
      if (!fca) continue;
      hsphandle* h = hspopen(path.c_str(), 0, 0, fca, &err);
      // With an intact trie, an automaton that was loaded must not keep the file from opening.
      ASSERT_NE(h, nullptr);
      for (const char* w : {"thes", "hoose", "tease", "pariss"}) fcamatch(fca, h, Ignore, w, nullptr);
      hspfree(h);
      fcafree(fca);
    }
  }
}

}  // namespace
}  // namespace pl
