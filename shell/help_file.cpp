/*
 * Converts between help screens and the bytes of a help file: a two-byte screen count, four zero
 * bytes, an index, then the packed texts. Encoding gathers texts and index side by side, because
 * each offset depends on the text before it.
 */
#include "shell/help_file.h"

#include "shell/text_packing.h"

namespace kestril {

namespace {

// Starts at the highest byte: 34h 12h gives 12h, then 1234h. The span must hold at least `width`
// bytes.
std::uint32_t readLittleEndian(std::span<const std::uint8_t> bytes, std::size_t width) {
  std::uint32_t value = 0;
  for (std::size_t i = width; i-- > 0;) value = value << 8 | bytes[i];
  return value;
}

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

int decodeHelpCount(std::span<const std::uint8_t> header) {
  return static_cast<int>(readLittleEndian(header, 2));
}

HelpIndexEntry decodeHelpIndexEntry(std::span<const std::uint8_t> bytes) {
  return {readLittleEndian(bytes, 4), bytes[4], bytes[5]};
}

void encodeHelpIndexEntry(const HelpIndexEntry& entry, std::vector<std::uint8_t>& out) {
  appendLittleEndian(out, entry.offset, 4);
  out.push_back(entry.visibleLines);
  out.push_back(entry.width);
}

std::vector<HelpLine> decodeHelpText(std::span<const std::uint8_t> text) {
  std::vector<HelpLine> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    HelpLine line;
    line.indent = text[at++];
    std::size_t used = 0;
    line.text = unpackText(text.subspan(at), &used);
    // `used` includes the ending 0 byte, so `at` lands on the next line's indent byte.
    at += used;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::vector<std::uint8_t>> encodeHelpFile(const std::vector<HelpScreen>& screens) {
  std::vector<std::uint8_t> texts;
  std::vector<HelpIndexEntry> index;
  // Offsets count from the file's start, so both sizes must match the bytes written below: with 6
  // for the header and 6 per entry, two screens put the texts at 6 + 6 * 3 = 24.
  const std::size_t textStart = kHelpHeaderSize + kHelpIndexEntrySize * (screens.size() + 1);
  for (const HelpScreen& screen : screens) {
    index.push_back({static_cast<std::uint32_t>(textStart + texts.size()), static_cast<std::uint8_t>(screen.visibleLines),
                     static_cast<std::uint8_t>(screen.width)});
    for (const HelpLine& line : screen.lines) {
      const auto packed = packText(line.text);
      if (!packed) return std::nullopt;
      texts.push_back(line.indent);
      texts.insert(texts.end(), packed->begin(), packed->end());
    }
  }
  // The extra entry marks the end of the last text, so a screen's length is the next offset minus
  // its own.
  index.push_back({static_cast<std::uint32_t>(textStart + texts.size()), 0, 0});

  std::vector<std::uint8_t> file;
  appendLittleEndian(file, static_cast<std::uint32_t>(screens.size()), 2);
  appendLittleEndian(file, 0, 4);
  for (const HelpIndexEntry& entry : index) encodeHelpIndexEntry(entry, file);
  file.insert(file.end(), texts.begin(), texts.end());
  return file;
}

}  // namespace kestril
