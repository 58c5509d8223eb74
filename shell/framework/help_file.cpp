/*
 * Converts between the bytes of a help file and its screens in memory. The encoder packs the lines
 * first, noting where each screen's text begins, and writes header, index and texts once the
 * offsets are known. The decoders take separate slices, so a reader can fetch the count, then the
 * index, then the text of one screen.
 */
#include "shell/framework/help_file.h"

#include "common/little_endian.h"
#include "shell/framework/text_packing.h"

namespace kestril {

int decodeHelpCount(std::span<const std::uint8_t> header) { return getU16(header, 0); }

HelpIndexEntry decodeHelpIndexEntry(std::span<const std::uint8_t> bytes) {
  return {getU32(bytes, 0), bytes[4], bytes[5]};
}

// Appends 4 + 1 + 1 bytes in the order decodeHelpIndexEntry reads them, so the two and
// kHelpIndexEntrySize must change together.
void encodeHelpIndexEntry(const HelpIndexEntry& entry, std::vector<std::uint8_t>& out) {
  appendU32(out, entry.offset);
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
    at += used;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::optional<std::vector<std::uint8_t>> encodeHelpFile(const std::vector<HelpScreen>& screens) {
  std::vector<std::uint8_t> texts;
  std::vector<HelpIndexEntry> index;
  // Offsets count from the start of the file: for 2 screens the texts begin at 6 + 6 * 3 = 24.
  const std::size_t textStart = kHelpHeaderSize + kHelpIndexEntrySize * (screens.size() + 1);
  for (const HelpScreen& screen : screens) {
    index.push_back({static_cast<std::uint32_t>(textStart + texts.size()),
                     static_cast<std::uint8_t>(screen.visibleLines), static_cast<std::uint8_t>(screen.width)});
    for (const HelpLine& line : screen.lines) {
      const auto packed = packText(line.text);
      if (!packed) return std::nullopt;
      texts.push_back(line.indent);
      texts.insert(texts.end(), packed->begin(), packed->end());
    }
  }
  // Without this closing entry the last screen would have no end to measure its length from.
  index.push_back({static_cast<std::uint32_t>(textStart + texts.size()), 0, 0});

  std::vector<std::uint8_t> file;
  appendU16(file, static_cast<std::uint16_t>(screens.size()));
  appendU32(file, 0);
  for (const HelpIndexEntry& entry : index) encodeHelpIndexEntry(entry, file);
  file.insert(file.end(), texts.begin(), texts.end());
  return file;
}

}  // namespace kestril
