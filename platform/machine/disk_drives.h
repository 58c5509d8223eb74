#pragma once
// The machine's floppy drives as a person handles them, outside any
// program: a disk folder of the profile goes into a drive or comes out, a
// disk's write-protect tab slides, a new blank disk is taken and labelled.
// The headless "disk" line and the terminal's disk dialog use it. Each
// change is saved in the profile at once, so that the programs started
// next see it, and the running program's DOS sees the drive change.
#include <optional>
#include <string>
#include <vector>

#include "platform/machine/profile.h"

namespace kestril {

class Dos;

class DiskDrives {
 public:
  struct Drive {
    char letter = 'A';
    std::string disk;  // "" = empty
  };
  struct Disk {
    std::string name;  // the folder under disks/
    std::string label;
    bool writeProtected = false;
  };

  // REQUIRES: both outlive this object.
  DiskDrives(MachineProfile& profile, Dos& dos) : profile_(profile), dos_(dos) {}

  [[nodiscard]] std::vector<Drive> floppyDrives() const;
  // The disks of the profile and the disk folders found under disks/ that
  // it does not list yet, by name.
  [[nodiscard]] std::vector<Disk> disks() const;

  // Each answers nothing when it was done, or why not (and nothing changed).
  // `disk` goes into floppy drive `drive` ("" empties it); a disk the
  // profile does not know yet is a blank one.
  std::optional<std::string> insert(char drive, const std::string& disk);
  std::optional<std::string> setWriteProtected(const std::string& disk, bool writeProtected);
  // A new, empty disk folder with the label (upper case, DOS's rules).
  std::optional<std::string> makeBlankDisk(const std::string& name, const std::string& label);

 private:
  bool known(const std::string& disk) const;
  // Saves the profile; the change holds for this program even when it cannot be saved.
  void save();

  MachineProfile& profile_;
  Dos& dos_;
};

}  // namespace kestril
