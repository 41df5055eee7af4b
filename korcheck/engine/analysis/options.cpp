// The option block: one table of the 22 options, one setter and one getter that read it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "analysis/context.h"
#include "base/support/memory.h"

namespace {

struct OptionRow {
  uint32_t defaultValue;
  int dependsOn;    // the option that must be on for this one to read or store anything but 0; -1 for none
  bool offWhenOne;  // the dependency is off when it reads exactly 1 (else when it reads 0)
};

constexpr OptionRow kOptions[MAOPT_COUNT] = {
#define HGMA_OPTION_ROW(k, NAME, Accessor, def) {def, -1, false},
    HGMA_OPTIONS(HGMA_OPTION_ROW)
#undef HGMA_OPTION_ROW
};

// The three dependent options, patched into the table above.
constexpr OptionRow Row(int k) {
  if (k == MAOPT_PREFIX) return {kOptions[k].defaultValue, MAOPT_COMPOUND, false};
  if (k == MAOPT_PREFIX_SIMPLE) return {kOptions[k].defaultValue, MAOPT_PREFIX, false};
  if (k == MAOPT_FUSED_NOUN_ENDING) return {kOptions[k].defaultValue, MAOPT_NO_NOUN_ENDING, true};
  return kOptions[k];
}

// Row(k) for every option, looked up by the getter of each option on the analyser's way.
constexpr auto kRows = [] {
  std::array<OptionRow, MAOPT_COUNT> rows{};
  for (int k = 0; k < MAOPT_COUNT; ++k) rows[static_cast<std::size_t>(k)] = Row(k);
  return rows;
}();

// True when the option that `k` depends on keeps it at 0.
bool Suppressed(const HGMaOptions* options, int k) {
  const OptionRow& row = kRows[static_cast<std::size_t>(k)];
  if (row.dependsOn < 0) return false;
  const int32_t master = HGMaOptGet(options, row.dependsOn);
  return row.offWhenOne ? master == 1 : master == 0;
}

}  // namespace

int HGMaOptSet(HGMaOptions* options, int k, uint32_t value) {
  if (!options || k < 0 || k >= MAOPT_COUNT) return 0;
  options->word[k] = Suppressed(options, k) ? 0 : value;
  return 1;
}

int32_t HGMaOptGet(const HGMaOptions* options, int k) {
  if (!options || k < 0 || k >= MAOPT_COUNT) return 0;
  if (Suppressed(options, k)) return 0;
  return static_cast<int32_t>(options->word[k]);
}

#define HGMA_OPTION_DEFINE(k, NAME, Accessor, def)                 \
  int HGMaOptSet##Accessor(HGMaOptions* options, uint32_t value) { \
    return HGMaOptSet(options, k, value);                          \
  }                                                                \
  int32_t HGMaOptGet##Accessor(const HGMaOptions* options) {       \
    return HGMaOptGet(options, k);                                 \
  }
HGMA_OPTIONS(HGMA_OPTION_DEFINE)
#undef HGMA_OPTION_DEFINE

int HGMaOptDefaults(HGMaOptions* options) {
  if (!options) return 0;
  for (int k = 0; k < MAOPT_COUNT; ++k) {
    if (!HGMaOptSet(options, k, Row(k).defaultValue)) return 0;
  }
  return 1;
}

int HGMaOptCopy(HGMaOptions* options, const HGMaOptions* source) {
  if (!options || !source) return 0;
  for (int k = 0; k < MAOPT_COUNT; ++k) {
    if (!HGMaOptSet(options, k, source->word[k])) return 0;
  }
  return 1;
}

HGMaOptions* HGMaOptCreate() {
  auto* options = HGMemAllocArray<HGMaOptions>();
  if (options && !HGMaOptDefaults(options)) {
    HGMemFree(options);
    return nullptr;
  }
  return options;
}

int HGMaOptFree(HGMaOptions** options) {
  if (!options) return 0;
  HGMemFree(*options);
  *options = nullptr;
  return 1;
}

int HGMaOptInit(HGMaOptions* options) {
  return HGMaOptDefaults(options);
}
int HGMaOptReset(HGMaOptions* options) {
  return HGMaOptDefaults(options);
}
