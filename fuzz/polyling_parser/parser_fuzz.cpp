// Arbitrary text through the text parser. The first byte chooses the language, the next three the enabled
// checks, the first line gives the characters of the client's classes (a quarter each for the classes 1, 2, 4
// and 8) and every further line is one token, parsed as 8-bit text and again as UTF-16. Whatever the token,
// the parser must keep inside its records.
#include <cstdint>
#include <string>
#include <vector>

#include "core/parser/text_parser.h"
#include "polyling.h"

namespace {

const uint32_t kClassChecks[] = {pl::kCheckClass1, pl::kCheckClass2, pl::kCheckClass4, pl::kCheckClass8};

std::vector<std::string> Lines(const uint8_t* data, size_t size) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      lines.emplace_back();
    } else if (data[i] != 0) {
      lines.back() += static_cast<char>(data[i]);
    }
  }
  return lines;
}

// The token's bytes as UTF-16 units, and as units paired from its bytes.
std::vector<uint16_t> Widened(const std::string& token) {
  std::vector<uint16_t> units(token.begin(), token.end());
  for (uint16_t& u : units) u &= 0xFF;
  units.push_back(0);
  return units;
}
std::vector<uint16_t> Paired(const std::string& token) {
  std::vector<uint16_t> units;
  for (size_t i = 0; i + 1 < token.size(); i += 2)
    units.push_back(static_cast<uint16_t>(static_cast<uint8_t>(token[i]) | static_cast<uint8_t>(token[i + 1]) << 8));
  units.push_back(0);
  return units;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  const int32_t language = data[0] % (PL_LANG_COUNT + 2);
  const uint32_t checks = (data[1] | data[2] << 8 | data[3] << 16) & ((1u << pl::kParseChecks) - 1);
  const std::vector<std::string> lines = Lines(data + 4, size - 4);
  pl::parsectx ctx;
  pl::parseinit(language, &ctx);
  const std::string& classes = lines.front();
  const size_t quarter = classes.size() / 4;
  for (uint32_t bit = 1; bit <= checks && bit != 0; bit <<= 1) {
    if (!(checks & bit)) continue;
    std::string characters;
    for (size_t k = 0; k < 4; ++k)
      if (bit == kClassChecks[k]) characters = classes.substr(k * quarter, quarter);
    pl::parseopton(bit, characters.empty() ? nullptr : characters.c_str(), &ctx);
  }
  if (checks & pl::kCheckClass8) pl::parseoptonuni(pl::kCheckClass8, Paired(classes).data(), &ctx);
  for (size_t i = 1; i < lines.size(); ++i) {
    pl::parsetoken(lines[i].c_str(), &ctx);
    pl::parsetokenuni(Widened(lines[i]).data(), &ctx);
    pl::parsetokenuni(Paired(lines[i]).data(), &ctx);
  }
  if (checks & pl::kCheckClass1) pl::parseoptoff(pl::kCheckClass1, &ctx);
  pl::parsetoken(classes.c_str(), &ctx);
  return 0;
}
