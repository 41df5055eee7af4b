// Reading a writer's source whole, in UTF-8, and writing its output so that a failure leaves nothing behind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace polydict {

// Reads the whole file at `path` into `text`. False with `error` ("<path>: cannot be read") when it
// cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string* text, std::string* error);

// Writes bytes to `path` through a temporary file in the same folder, so that a failure leaves nothing.
// False with `error` ("<path>: cannot be written").
bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error);

// The name of part `part` of a file written in parts: `path` itself for part 1, else `path` with -<part>
// before its extension (x.fep, x-2.fep, ...).
std::string PartName(const std::string& path, std::size_t part);

// Removes the parts from `part` on that an earlier, larger run left, up to the first that is missing.
void RemovePartsFrom(const std::string& path, std::size_t part);

// `bytes` in the character set `charset` (a name iconv knows) as UTF-8. False when iconv knows no such set or
// the text does not convert.
bool ConvertToUtf8(const std::string& bytes, const std::string& charset, std::string* out);

}  // namespace polydict
