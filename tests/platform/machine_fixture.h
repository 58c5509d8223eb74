#pragma once
// A machine on a fresh profile in a temporary folder, with a scripted
// backend (whose steps can act on the machine between events), for the
// tests of the DOS and BIOS services and the fixtures built on them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/machine/machine.h"
#include "tests/support/hooked_backend.h"
#include "tests/support/test_support.h"

namespace kestril::test {

class MachineTest : public ::testing::Test {
 protected:
  // The machine starts in `directory` as its current directory.
  explicit MachineTest(const std::string& directory = "C:\\") { boot(directory); }

  // Starts the machine (again) on the profile folder, as the next program
  // started on it would see it.
  void boot(const std::string& directory = "C:\\") {
    machine.reset();
    auto scripted = std::make_unique<HookedBackend>();
    backend = scripted.get();
    MachineStart start;
    start.profileFolder = folder.path().string();
    start.backend = BackendKind::Headless;
    start.programPath = "C:\\KESTRIL\\K.PTA";
    start.directory = directory;
    machine = Machine::create(start, std::move(scripted));
    ASSERT_NE(machine, nullptr);
  }

  // Changes the profile, saves it and boots again.
  void editProfile(const std::function<void(MachineProfile&)>& change, const std::string& directory = "C:\\") {
    change(machine->profile());
    std::string error;
    ASSERT_TRUE(saveProfile(machine->profile(), error)) << error;
    boot(directory);
  }

  Dos& dos() { return machine->dos(); }
  std::filesystem::path drive(char letter = 'C') const { return folder.path() / std::string(1, letter); }

  // Writes a whole file through DOS; false when any step fails.
  bool writeDos(const std::string& path, const std::string& text) {
    auto handle = dos().create(path);
    if (!handle.ok()) return false;
    auto written =
        dos().write(handle.value, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    const bool closed = dos().close(handle.value).ok();
    return written.ok() && written.value == text.size() && closed;
  }

  std::string readDos(const std::string& path) {
    auto handle = dos().open(path, OpenMode::Read);
    if (!handle.ok()) return "(open failed)";
    std::string text;
    std::uint8_t buffer[512];
    for (;;) {
      auto count = dos().read(handle.value, buffer);
      if (!count.ok() || count.value == 0) break;
      text.append(reinterpret_cast<const char*>(buffer), count.value);
    }
    (void)dos().close(handle.value);
    return text;
  }

  TempFolder folder;
  HookedBackend* backend = nullptr;
  std::unique_ptr<Machine> machine;
};

}  // namespace kestril::test
