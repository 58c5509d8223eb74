/*
 * Builds a machine around one program and gives access to its parts. Loading the profile comes
 * first, and the DOS, BIOS and disk drive objects are then built on top of it, all held in one
 * Impl. The accessors hand out references into that Impl, so they stay good only while the Machine
 * lives. Ending the program goes through handOver, which needs a backend in place.
 */
#include "platform/machine/machine.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/machine/machine_impl.h"

namespace kestril {

Machine::Machine() : impl_(std::make_unique<Impl>()) {}
Machine::~Machine() = default;

// A profile that fails to load gives null, with the reason on standard error. The backend may be
// null here: fromEnvironment passes none and sets it afterwards, but backend() must not be called
// until then.
std::unique_ptr<Machine> Machine::create(const MachineStart& start, std::unique_ptr<Backend> backend) {
  std::string error;
  auto profile = loadProfile(start.profileFolder, error);
  if (!profile) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return nullptr;
  }
  std::unique_ptr<Machine> machine(new Machine());
  machine->impl_->start = start;
  machine->impl_->profile = std::move(*profile);
  machine->impl_->backend = std::move(backend);
  machine->impl_->dos = std::make_unique<Dos>(*machine);
  machine->impl_->bios = std::make_unique<Bios>(*machine);
  // Takes the profile and DOS by reference, so both must already be in their final place in the
  // Impl.
  machine->impl_->diskDrives = std::make_unique<DiskDrives>(machine->impl_->profile, *machine->impl_->dos);
  if (machine->impl_->backend) machine->impl_->backend->showVideo(&machine->impl_->bios->video());
  return machine;
}

MachineProfile& Machine::profile() { return impl_->profile; }
Dos& Machine::dos() { return *impl_->dos; }
Bios& Machine::bios() { return *impl_->bios; }
Backend& Machine::backend() { return *impl_->backend; }

ResidentBus& Machine::residentBus() {
  if (!impl_->residentBus) impl_->residentBus = std::make_unique<ResidentBus>(*this);
  return *impl_->residentBus;
}
MachineStart& Machine::start() { return impl_->start; }

const std::string& Machine::programPath() const { return impl_->start.programPath; }
const std::string& Machine::commandTail() const { return impl_->start.commandTail; }

// For example, the tail ` /F "A B"x` gives the program path, `/F` and `A Bx`.
std::vector<std::string> Machine::arguments() const {
  // As the C runtime splits a command tail: blanks and tabs separate
  // words, double quotes group blanks into a word and are dropped, and a
  // carriage return ends the tail.
  std::vector<std::string> words{impl_->start.programPath};
  std::string word;
  bool inWord = false, quoted = false;
  for (char c : impl_->start.commandTail) {
    if (c == '\r') break;
    if (c == '"') {
      quoted = !quoted;
      // A quote starts a word even when nothing follows in it, so `""` yields an empty argument.
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::optional<std::string> Machine::environmentVariable(std::string_view name) const {
  std::string key(name);
  // The lookup is by upper-case name, so "path" finds "PATH". The cast to unsigned char matters
  // because toupper is undefined for negative values.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto found = impl_->profile.environment.find(key);
  if (found == impl_->profile.environment.end()) return std::nullopt;
  return found->second;
}

std::optional<std::array<std::uint8_t, 8>> Machine::interruptFcSignature() const {
  // A hook made in this run of programs wins over the signature in the profile.
  if (impl_->start.interruptFcHook) return impl_->start.interruptFcHook;
  return impl_->profile.installStarterSignature;
}

void Machine::hookInterruptFc(const std::array<std::uint8_t, 8>& signature) {
  impl_->start.interruptFcHook = signature;
}

DiskDrives& Machine::diskDrives() { return *impl_->diskDrives; }

std::optional<std::string> Machine::insertDisk(char drive, const std::string& disk) {
  return impl_->diskDrives->insert(drive, disk);
}

void Machine::handOver() {
  backend().suspend();
  bios().finishPrintJobs();
  std::fflush(stdout);
  std::fflush(stderr);
}

void Machine::exit(int exitCode) {
  handOver();
  // std::exit does not destroy local objects, so a Machine held in one is not torn down; the print
  // jobs must be finished before this.
  std::exit(exitCode);
}

}  // namespace kestril
