#include "tests/fuzz/fuzz_machine.h"


#include "platform/keys.h"
#include "tests/support/scripted_backend.h"

namespace kestril::fuzz {

namespace {

// Answers every wait with Enter, however many boxes a run shows.
class EnterBackend : public test::ScriptedBackend {
 public:
  Event waitEvent(const ScreenBuffer&) override { return Event::key(keys::Enter); }
};

}  // namespace

FuzzMachine& FuzzMachine::instance() {
  static FuzzMachine machine;
  return machine;
}

FuzzMachine::FuzzMachine() {
  MachineStart start;
  start.profileFolder = folder_.path().string();
  start.backend = BackendKind::Headless;
  start.programPath = "C:\\KESTRIL\\K.PTA";
  start.directory = "C:\\";
  machine_ = Machine::create(start, std::make_unique<EnterBackend>());
  require(machine_ != nullptr);
  desktop_ = std::make_unique<Desktop>(*machine_);
  ring_ = std::make_unique<WindowRing>(*desktop_);
  files_ = std::make_unique<CheckedFileAccess>(machine_->dos(), *ring_, &machine_->bios());
  files_->install();
  require(machine_->dos().makeDirectory(kDataDirectory).ok());
}

void FuzzMachine::writeInput(std::string_view dosPath, std::span<const std::uint8_t> data) {
  Dos& dos = machine_->dos();
  const DosResult<int> handle = dos.create(dosPath);
  require(handle.ok());
  const DosResult<std::size_t> written = dos.write(handle.value, data);
  require(written.ok() && written.value == data.size());
  require(dos.close(handle.value).ok());
}

}  // namespace kestril::fuzz
