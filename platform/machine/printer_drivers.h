#pragma once
// The desktop's printer drivers as the print engine and the machine's PDF
// printer know them: the codes each driver sends to select 10, 12 or 16.7
// characters per inch, and the sequence it sends after them.
#include <array>
#include <string_view>

namespace kestril {

// Pitches by the page setup's characters-per-inch byte: 0 = 10, 1 = 12, 2 = 16.7.
inline constexpr int kPitchCount = 3;
inline constexpr std::array<double, kPitchCount> kCharactersPerInch = {10.0, 12.0, 16.7};

struct PrinterDriverCodes {
  std::array<std::string_view, kPitchCount> pitch;  // by characters-per-inch byte
  std::string_view common;                          // sent after the pitch entry
};

// The driver that leaves line feeds to the printer settings.
inline constexpr std::string_view kPlainAsciiDriver = "PTPDASCI";

// The codes of the driver `name` (compared case-insensitively); the
// plain-ASCII driver's depend on its sub-type. Nothing for a driver that
// sends no codes.
[[nodiscard]] const PrinterDriverCodes* printerDriverCodes(std::string_view name, int asciiSubtype);
[[nodiscard]] bool isPlainAsciiDriver(std::string_view name);

}  // namespace kestril
