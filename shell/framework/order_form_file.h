#pragma once
// The supplies order form KCHECKS.DAT: a series of records, each a length
// byte L followed by L + 1 bytes of one line's packed text (text_packing.h)
// without its ending 0 byte. A length byte of 255, or the end of the file,
// ends the series.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestril {

inline constexpr std::string_view kOrderFormFileName = "KCHECKS.DAT";
inline constexpr std::uint8_t kOrderFormEnd = 255;

// The file for `lines` (code page 437), ended with the end byte; nothing
// when a line holds a character without a packed form or packs to more
// than 255 bytes. An empty line is kept as one blank, since a record
// holds at least one byte.
std::optional<std::vector<std::uint8_t>> encodeOrderForm(const std::vector<std::string>& lines);

// The lines of the records of `file`, up to its end byte or its end; a
// record cut short by the end of the file is read as far as it goes.
std::vector<std::string> decodeOrderForm(std::span<const std::uint8_t> file);

}  // namespace kestril
