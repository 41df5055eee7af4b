// Writer of phonetic alphabet files from their readable sources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace polydict {

// Compiles the alphabet source at `source` into the file `output`. On bad input returns false with
// `error` naming the file and line; no output is left behind.
bool CompileAlphabet(const std::string& source, const std::string& output, std::string* error);

// The same from a source text already in memory (`name` is used in messages) into bytes.
bool BuildAlphabet(const std::string& text, const std::string& name, std::vector<std::uint8_t>* bytes,
                   std::string* error);

}  // namespace polydict
