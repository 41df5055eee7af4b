// Test words written as text and turned into a language's internal character set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/types.h"
#include "polyling.h"

namespace pl::testing {

inline std::string In(int language, std::u16string_view text) {
  std::vector<u16> units(text.begin(), text.end());
  units.push_back(0);
  std::vector<char> out(3 * units.size() + 1);
  fm_unicode(out.data(), units.data(), language, nullptr);
  return std::string(out.data());
}

inline const u8* U(const std::string& s) {
  return Bytes(s.c_str());
}

}  // namespace pl::testing
