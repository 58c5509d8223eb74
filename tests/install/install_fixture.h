#pragma once
// The installer's context on a fresh machine: a window ring on its desktop,
// the checked file access with the program's critical-error handler, and
// far memory for the copy buffer. A test that needs another machine changes
// the profile before the desktop is made.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "install/install_context.h"
#include "platform/desktop/desktop.h"
#include "platform/machine/dos_memory.h"
#include "shell/framework/problem_boxes.h"
#include "shell/framework/window_ring.h"
#include "storage/checked_file.h"
#include "tests/platform/machine_fixture.h"

namespace kestril::test {

class InstallTest : public MachineTest {
 protected:
  // Far memory of `farParagraphs` (8,192 paragraphs: a whole copy buffer).
  explicit InstallTest(const std::function<void(MachineProfile&)>& machineChange = {},
                       std::uint16_t farParagraphs = 0x2000)
      : farMemory(kFarStart, static_cast<std::uint16_t>(kFarStart + farParagraphs)) {
    if (machineChange) editProfile(machineChange);
    desktop = std::make_unique<Desktop>(*machine);
    ring = std::make_unique<WindowRing>(*desktop);
    problems = std::make_unique<ProblemBoxes>(*ring);
    files = std::make_unique<CheckedFileAccess>(machine->dos(), *problems, &machine->bios());
    files->install();
  }

  InstallContext context() { return {*ring, *files, farMemory, facts}; }

  // The file `dosPath` as the host holds it.
  std::string hostFile(const std::string& dosPath) const { return readFile(machine->dos().hostPath(dosPath)); }
  void putHostFile(const std::string& dosPath, const std::string& bytes) {
    writeFile(machine->dos().hostPath(dosPath), bytes);
  }
  std::optional<std::string> hostFileIfAny(const std::string& dosPath) const {
    if (!hostFileExists(dosPath)) return std::nullopt;
    return hostFile(dosPath);
  }
  bool hostFileExists(const std::string& dosPath) const {
    return std::filesystem::exists(machine->dos().hostPath(dosPath));
  }
  int waitsShowing(const std::string& text) const { return backend->waitsShowing(text); }
  bool someWaitShowed(const std::string& text) const { return backend->someWaitShowed(text); }
  void pressKeys(std::initializer_list<keys::KeyCode> keys) {
    for (keys::KeyCode key : keys) backend->pushKey(key);
  }

  static constexpr std::uint16_t kFarStart = 0x1000;
  InstallMachine facts{.floppyCount = 2};
  DosMemory farMemory;
  std::unique_ptr<Desktop> desktop;
  std::unique_ptr<WindowRing> ring;
  std::unique_ptr<ProblemBoxes> problems;  // the checked access's prompts, in boxes
  std::unique_ptr<CheckedFileAccess> files;
};

// A disk in the profile: its folder and its label, capacity and protection.
inline void addDisk(MachineProfile& profile, const std::string& name, const std::string& label,
                    std::uint64_t capacity = 368640, bool writeProtected = false) {
  profile.disks[name] = DiskProfile{label, capacity, writeProtected};
  std::filesystem::create_directories(profile.diskFolder(name));
}

}  // namespace kestril::test
