#pragma once
// A page setup: how the print engine lays text out on paper. Six of them
// live in the settings block; the record is 150 bytes on disk.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kestril {

inline constexpr std::size_t kPageSetupSize = 150;
// The two control-code fields and the name, terminator included.
inline constexpr std::size_t kControlCodesWidth = 61;
inline constexpr std::size_t kPageSetupNameWidth = 17;

// Characters per inch, as the pitch byte holds them.
namespace pitch {
inline constexpr std::uint8_t Ten = 0;
inline constexpr std::uint8_t Twelve = 1;
inline constexpr std::uint8_t SixteenPointSeven = 2;
}  // namespace pitch

struct PageSetup {
  std::uint16_t printedLinesPerPage = 60;  // 0 = continuous paper
  std::uint16_t totalLinesPerPage = 66;
  std::uint8_t leftMargin = 0;
  std::uint16_t printedLineWidth = 80;
  bool sendControlCodes = false;
  bool pauseBetweenPages = false;
  std::uint8_t charactersPerInch = pitch::Ten;
  std::uint8_t spare = 0;  // offset 10: not used, written back as read
  std::string startCodes;  // at most kControlCodesWidth - 1 bytes, no NUL
  std::string endCodes;    // the same
  std::string name;        // at most kPageSetupNameWidth - 1 characters

  friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

// The default setup `number` (1 to 6), named "Page Setup <number>".
[[nodiscard]] PageSetup defaultPageSetup(int number);

// REQUIRES: bytes.size() >= kPageSetupSize. Texts too long for their
// fields are cut so that the terminator always fits.
void encodePageSetup(const PageSetup& setup, std::span<std::uint8_t> bytes);
// REQUIRES: bytes.size() >= kPageSetupSize.
[[nodiscard]] PageSetup decodePageSetup(std::span<const std::uint8_t> bytes);

}  // namespace kestril
