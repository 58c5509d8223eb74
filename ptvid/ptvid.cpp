/*
 * Turns the first command-line argument into a video id byte and stores it in one of two places.
 * The configuration memory is probed first; the search for VAVER.CFG, with its disk prompt, runs
 * only when that probe fails. The outcome of the store becomes the exit status.
 */
#include "ptvid/ptvid.h"

#include <string>
#include <vector>

#include "platform/machine/machine.h"
#include "platform/machine/text_console.h"
#include "ptvid/configuration_memory.h"
#include "ptvid/vaver_cfg.h"
#include "ptvid/video_labels.h"

namespace kestril::ptvid {

namespace {

constexpr int kStored = 0;
constexpr int kNotStored = 1;

constexpr std::string_view kDiskPrompt[] = {
    "\nInsert the disk containing VAVER.CFG,",
    " probably on your Pantile startup disk.\n",
    "Pressing ESC will result in leaving your video configuration in 4 COLOR mode.\n",
    "Press ENTER to retry, ESC to cancel...",
};

class VideoSetup {
 public:
  explicit VideoSetup(Machine& machine) : machine_(machine), console_(machine.backend()) {}

  int run() {
    const std::vector<std::string> arguments = machine_.arguments();
    if (arguments.size() < 2) return output_usage();
    const std::string& argument = arguments[1];
    // Length decides: "7" is stored as its character code 55, while "77" is matched against the
    // labels and gives id 1. An empty argument goes to the label match too and gives 0.
    const std::uint8_t id = argument.size() == 1 ? ascii_code(argument[0]) : pre_video_code(argument);
    return write_cfg(id) ? kStored : kNotStored;
  }

 private:
  int output_usage() {
    console_.write(usage_text());
    return kStored;
  }

  bool write_cfg(std::uint8_t id) {
    // Once the memory is found its result is final: a failed write there does not fall back to the
    // file.
    if (cfg_check_eeprom(machine_.bios())) return eeprom_code(machine_.bios(), id);
    const auto path = findConfigFile();
    return path && storeInConfigFile(machine_.dos(), *path, id);
  }

  // Searches again after each Enter at the disk prompt; any other key gives up.
  std::optional<std::string> findConfigFile() {
    for (;;) {
      if (auto path = get_cfg_path(machine_)) return path;
      for (const std::string_view line : kDiskPrompt) console_.write(line);
      const keys::KeyCode key = console_.readKeyWithEcho();
      console_.write("\n");
      if (key != keys::Enter) return std::nullopt;
    }
  }

  Machine& machine_;
  TextConsole console_;
};

}  // namespace

int Main(Machine& machine) { return VideoSetup(machine).run(); }

}  // namespace kestril::ptvid
