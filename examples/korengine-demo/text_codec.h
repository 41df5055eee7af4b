// Conversions between the terminal's UTF-8 and the engine's EUC-KR (with the CP949 extension).
#pragma once

#include <optional>
#include <string>

// The EUC-KR form of UTF-8 text; nothing when a character has no EUC-KR code.
std::optional<std::string> ToEucKr(const std::string& utf8);
// The UTF-8 form of EUC-KR text; bytes that do not convert are shown as '?'.
std::string FromEucKr(const std::string& euckr);
