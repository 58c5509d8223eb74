/*
 * Reads the index of the help file into the shared HelpIndex. The count in the header sizes the
 * index read, and the entries are stored only after they have been decoded and checked. After a
 * failure the count stays -1, which showHelp treats as no help file.
 */
#include "shell/framework/help_index.h"

#include <string>

#include "shell/framework/message_box.h"

namespace kestril {

namespace {

bool readIndex(CheckedFileAccess& files, CheckedFile& file, HelpIndex& help) {
  std::vector<std::uint8_t> header(kHelpHeaderSize);
  if (!files.checkedRead(file, header, true)) return false;
  const int count = decodeHelpCount(header);
  std::vector<std::uint8_t> index(kHelpIndexEntrySize * (static_cast<std::size_t>(count) + 1));
  if (!files.checkedRead(file, index, true)) return false;
  std::vector<HelpIndexEntry> entries;
  for (std::size_t at = 0; at < index.size(); at += kHelpIndexEntrySize) {
    entries.push_back(decodeHelpIndexEntry(std::span(index).subspan(at, kHelpIndexEntrySize)));
    // A screen's length is the unsigned difference of neighbouring offsets, so one that ran
    // backwards would wrap to a huge length. Equal offsets pass and give an empty screen.
    if (entries.size() > 1 && entries.back().offset < entries[entries.size() - 2].offset) return false;
  }
  help.count = count;
  help.entries = std::move(entries);
  return true;
}

}  // namespace

void loadHelpIndex(const HelpSource& source) {
  HelpIndex& help = source.help;
  // Reset first, so that an early return leaves no help behind.
  help.count = -1;
  help.entries.clear();
  CheckedFileAccess& files = source.files;
  CheckedFile file;
  if (!files.checkedOpenMode(source.helpFilePath(), OpenMode::Read, file, true)) return;
  const bool read = readIndex(files, file, help);
  // A disk error is no fault of the file: the drive is named instead.
  const bool diskError = !read && files.criticalState().code != 0;
  (void)files.checkedClose(file);
  if (diskError) {
    const char drive = source.programDirectory.empty() ? 'C' : source.programDirectory[0];
    problemBox(source.windows, std::string("Could not read the help file from drive ") + drive + ":.");
  } else if (!read) {
    problemBox(source.windows, "Help file damaged.");
  }
}

}  // namespace kestril
