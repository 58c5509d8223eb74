#pragma once
// The help file K.HLP (little-endian):
//   0  2  count: the number of help screens
//   2  4  not used
//   6  6 x (count + 1)  the index: one entry per screen and a final one
//   ...   the screen texts
// An index entry holds the file offset of the screen's text (4 bytes), the
// lines the help window shows at once (1) and its width in characters (1).
// A screen's text runs to the next entry's offset; the final entry marks
// the end of the last screen. The text is a sequence of lines, each an
// indent byte (the left indent in columns) and the line packed
// (text_packing.h), ending with a 0 byte.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestril {

inline constexpr std::string_view kHelpFileName = "K.HLP";
inline constexpr std::size_t kHelpHeaderSize = 6;
inline constexpr std::size_t kHelpIndexEntrySize = 6;

struct HelpIndexEntry {
  std::uint32_t offset = 0;
  std::uint8_t visibleLines = 0;
  std::uint8_t width = 0;
  friend bool operator==(const HelpIndexEntry&, const HelpIndexEntry&) = default;
};

// One line of a screen, unpacked: code page 437 text with its markers
// ("^" centres, "|" toggles emphasis, "`" shows as character 1Ah).
struct HelpLine {
  std::uint8_t indent = 0;
  std::string text;
  friend bool operator==(const HelpLine&, const HelpLine&) = default;
};

struct HelpScreen {
  int visibleLines = 0;
  int width = 0;
  std::vector<HelpLine> lines;
};

// REQUIRES: header holds kHelpHeaderSize bytes.
int decodeHelpCount(std::span<const std::uint8_t> header);
// REQUIRES: bytes holds kHelpIndexEntrySize bytes.
HelpIndexEntry decodeHelpIndexEntry(std::span<const std::uint8_t> bytes);
void encodeHelpIndexEntry(const HelpIndexEntry& entry, std::vector<std::uint8_t>& out);

// The lines of a screen's text; a last line without its 0 byte still counts.
std::vector<HelpLine> decodeHelpText(std::span<const std::uint8_t> text);

// The whole file for screens 0 .. size - 1; nothing when a line has a
// character without packed form.
std::optional<std::vector<std::uint8_t>> encodeHelpFile(const std::vector<HelpScreen>& screens);

}  // namespace kestril
