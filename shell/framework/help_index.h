#pragma once
// The help index of K.HLP, read once at start and kept for the run.
#include <string>
#include <vector>

#include "shell/framework/help_file.h"
#include "shell/framework/window_ring.h"
#include "storage/checked_file.h"

namespace kestril {

struct HelpIndex {
  int count = -1;                       // screens in the file; -1 when there is no usable help file
  std::vector<HelpIndexEntry> entries;  // count + 1 entries
  bool windowOpen = false;              // a help window is on screen

  // REQUIRES: 0 <= number < count.
  const HelpIndexEntry& screen(int number) const { return entries[static_cast<std::size_t>(number)]; }
  std::uint32_t screenLength(int number) const {
    return entries[static_cast<std::size_t>(number) + 1].offset - screen(number).offset;
  }
};

// Where the help comes from: K.HLP of the program directory, read through
// the checked access, and the prompt for the disk that holds it.
// REQUIRES: every part outlives the help.
struct HelpSource {
  WindowRing& windows;
  CheckedFileAccess& files;
  HelpIndex& help;
  const std::string& programDirectory;  // up to and including its last "\"
  const std::string& diskPrompt;        // asks for the program disk

  [[nodiscard]] std::string helpFilePath() const { return programDirectory + std::string(kHelpFileName); }
};

// The program directory's K.HLP. Without the file there is no help
// (count -1, nothing shown); a file whose index cannot be read, or whose
// offsets run backwards, is "Help file damaged." and gives no help either;
// a disk error while reading it is "Could not read the help file from
// drive C:." (the program directory's drive) instead.
void loadHelpIndex(const HelpSource& source);

}  // namespace kestril
