#pragma once
// The terminal's disk dialog, the machine's own control of its floppy
// drives (F12, a key the desktop does not use): put a disk folder of the
// profile into a drive, take it out, write-protect a disk, or make a new
// blank disk with a label. It works apart from the terminal, on keys in
// and lines out, so that it can be tested without one.
#include <string>
#include <vector>

#include "platform/machine/disk_drives.h"
#include "platform/machine/keys.h"

namespace kestril {

class DiskDialog {
 public:
  // REQUIRES: `drives` outlives the dialog.
  explicit DiskDialog(DiskDrives& drives) : drives_(drives) {}

  // Left, Right and Tab choose the drive, Up and Down the disk; Enter puts
  // the disk into the drive, E takes the drive's disk out, P turns the
  // disk's write protection on or off, N asks for a new disk's name and
  // label (Enter after each, Esc gives up); Esc closes. False once closed.
  bool press(keys::KeyCode key);

  struct View {
    std::string title;
    std::vector<std::string> lines;  // code page 437
    int marked = -1;                 // the line of the chosen disk, -1 for none
  };
  [[nodiscard]] View view() const;

 private:
  enum class Step { Choosing, NewName, NewLabel };

  void chooseDrive(int step);
  void chooseDisk(int step);
  void insertChosenDisk();
  void ejectChosenDrive();
  void protectChosenDisk();
  void typeInto(keys::KeyCode key, std::size_t longest);
  void finishTyping();
  // The result of a change: what it did, or why it could not.
  void report(const std::optional<std::string>& failure, std::string done);

  DiskDrives& drives_;
  std::size_t drive_ = 0;
  std::size_t disk_ = 0;
  Step step_ = Step::Choosing;
  std::string typed_;
  std::string newName_;
  std::string message_;
};

}  // namespace kestril
