#include "shell/app/kestril_status.h"

#include <string>
#include <vector>

#include "shell/app/program.h"
#include "shell/framework/message_box.h"

namespace kestril {

namespace {

// How many times "con" is opened at most while counting handles.
constexpr int kHandleProbes = 20;
std::string tab(int position) { return std::string(1, kTabEscape) + static_cast<char>(position); }

// Opens the console until an open fails (or enough are open), then closes
// them all again.
int freeHandles(Dos& dos) {
  std::vector<int> opened;
  while (static_cast<int>(opened.size()) < kHandleProbes) {
    const DosResult<int> handle = dos.open("con", OpenMode::Read);
    if (!handle.ok()) break;
    opened.push_back(handle.value);
  }
  for (const int handle : opened) (void)dos.close(handle);
  return static_cast<int>(opened.size());
}

}  // namespace

void showStatus(Program& program) {
  Dos& dos = program.machine.dos();
  // Those of the account open last, as they were when it closed.
  const MemoryFigures figures = program.accounts.account.memoryFigures();
  const std::vector<std::string> lines = {
      " Version 2.0  Release 4 ",
      "",
      "DOS Version:" + tab(3) + std::to_string(dos.majorVersion()) + "." + std::to_string(dos.minorVersion()),
      "VEV Version:" + tab(3) + std::to_string(program.desktop.kernelVersion()),
      "Index Size:" + tab(4) + std::to_string(figures.indexCapacity),
      "Index Count:" + tab(3) + std::to_string(figures.entryCount),
      "Cache Size:" + tab(4) + std::to_string(figures.slots),
      "Cache Count:" + tab(3) + std::to_string(figures.slotsUsed),
      "MemList Size:  " + std::to_string(figures.listBytes),
      "MemList Count: " + std::to_string(figures.listUsed),
      "Max Memory:" + tab(4) + std::to_string(figures.largestLessReserve),
      "Handles:" + tab(7) + std::to_string(freeHandles(dos)),
  };
  (void)messageBox(program.windows, 0, "Kestril Status", lines);
}

}  // namespace kestril
