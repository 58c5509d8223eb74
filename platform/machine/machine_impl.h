#pragma once
// What a Machine holds; shared by the files that build and run it.
#include <memory>

#include "platform/machine/disk_drives.h"
#include "platform/machine/machine.h"
#include "platform/machine/resident_bus.h"

namespace kestril {

struct Machine::Impl {
  MachineStart start;
  MachineProfile profile;
  std::unique_ptr<Backend> backend;
  // Built after the profile and start, which they read.
  std::unique_ptr<Dos> dos;
  std::unique_ptr<Bios> bios;
  std::unique_ptr<DiskDrives> diskDrives;
  std::unique_ptr<ResidentBus> residentBus;
};

}  // namespace kestril
