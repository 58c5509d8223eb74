/*
 * Runs the disk dialog as a small state machine that turns keys into changes of the floppy drives
 * and its state into lines of text. In the choosing step keys move two selections or act on them;
 * N leads through typing a name and then a label, and back. Drives and disks are asked for afresh
 * at each use, so the dialog keeps only positions in those lists. Each action leaves its outcome
 * in one message, which the view shows at the bottom when nothing is being typed.
 */
#include "platform/terminal/disk_dialog.h"

#include <cctype>

namespace kestril {
namespace {

constexpr std::size_t kLongestName = 32;
constexpr std::size_t kLongestLabel = 11;
constexpr std::size_t kNameColumns = 14;

// Longer text is not cut, so a disk name over 14 characters pushes its label to the right.
std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// A step of `step` through `count` places, wrapping.
std::size_t stepped(std::size_t at, int step, std::size_t count) {
  if (count == 0) return 0;
  const auto n = static_cast<long>(count);
  // The remainder of a negative number is negative in C++, hence the added `n`: from place 0 of 3,
  // a step of -1 gives (-1 + 3) % 3 = 2.
  return static_cast<std::size_t>(((static_cast<long>(at) + step) % n + n) % n);
}

// `letter` must be a capital, as the key is raised to upper case before comparing. The printable
// test comes first to keep other key codes away from toupper.
bool isLetter(keys::KeyCode key, char letter) {
  return keys::isPrintable(key) && std::toupper(static_cast<int>(key)) == letter;
}

}  // namespace

bool DiskDialog::press(keys::KeyCode key) {
  // While typing, every key belongs to the text, so E, P and N are letters here and Esc gives up
  // the new disk without closing the dialog.
  if (step_ != Step::Choosing) {
    if (key == keys::Esc) {
      step_ = Step::Choosing;
      message_ = "No new disk.";
    } else if (key == keys::Enter) {
      finishTyping();
    } else {
      typeInto(key, step_ == Step::NewName ? kLongestName : kLongestLabel);
    }
    return true;
  }
  // A message lasts until the next key in this step.
  message_.clear();
  if (key == keys::Esc) return false;
  if (key == keys::Left) chooseDrive(-1);
  if (key == keys::Right || key == keys::Tab) chooseDrive(+1);
  if (key == keys::Up) chooseDisk(-1);
  if (key == keys::Down) chooseDisk(+1);
  if (key == keys::Enter) insertChosenDisk();
  if (isLetter(key, 'E')) ejectChosenDrive();
  if (isLetter(key, 'P')) protectChosenDisk();
  if (isLetter(key, 'N')) {
    step_ = Step::NewName;
    typed_.clear();
  }
  return true;
}

void DiskDialog::chooseDrive(int step) { drive_ = stepped(drive_, step, drives_.floppyDrives().size()); }

void DiskDialog::chooseDisk(int step) { disk_ = stepped(disk_, step, drives_.disks().size()); }

// `failure` holds the reason when a change was refused; empty means it was made, and `done` is
// shown.
void DiskDialog::report(const std::optional<std::string>& failure, std::string done) {
  message_ = failure ? "Not done: " + *failure + "." : std::move(done);
}

void DiskDialog::insertChosenDisk() {
  const auto drives = drives_.floppyDrives();
  const auto disks = drives_.disks();
  // The selections start at 0, which is a valid index only once both lists have an entry.
  if (drives.empty() || disks.empty()) {
    message_ = drives.empty() ? "This machine has no floppy drive." : "No disk yet: N makes one.";
    return;
  }
  const std::string& name = disks[disk_].name;
  const char letter = drives[drive_].letter;
  report(drives_.insert(letter, name), name + " is in drive " + letter + ":.");
}

void DiskDialog::ejectChosenDrive() {
  const auto drives = drives_.floppyDrives();
  // With no drive the key does nothing, and the message stays blank from press().
  if (drives.empty()) return;
  const char letter = drives[drive_].letter;
  report(drives_.insert(letter, ""), std::string("Drive ") + letter + ": is empty.");
}

void DiskDialog::protectChosenDisk() {
  const auto disks = drives_.disks();
  if (disks.empty()) return;
  const DiskDrives::Disk& disk = disks[disk_];
  // Worked out before the change, so the message tells the state asked for.
  const bool on = !disk.writeProtected;
  report(drives_.setWriteProtected(disk.name, on),
         disk.name + (on ? " is write-protected." : " may be written again."));
}

void DiskDialog::typeInto(keys::KeyCode key, std::size_t longest) {
  if (key == keys::Backspace) {
    if (!typed_.empty()) typed_.pop_back();
  } else if (keys::isPrintable(key) && key < 127 && typed_.size() < longest) {
    typed_ += static_cast<char>(key);
  }
}

// Enter comes here twice. The first time keeps the name and puts a suggested label in the input,
// where it can be edited; the second makes the disk. The name is not checked here, so a refusal by
// makeBlankDisk shows up only after the label.
void DiskDialog::finishTyping() {
  if (step_ == Step::NewName) {
    newName_ = typed_;
    typed_ = defaultDiskLabel(newName_);
    step_ = Step::NewLabel;
    return;
  }
  // Set before the outcome is known: a failure also ends the typing, and the view shows messages
  // only in this step.
  step_ = Step::Choosing;
  const std::optional<std::string> failure = drives_.makeBlankDisk(newName_, typed_);
  if (!failure) {
    // The list is read again to find where the new disk landed and select it, so that the Enter
    // the message offers inserts this one.
    const auto disks = drives_.disks();
    for (std::size_t i = 0; i < disks.size(); ++i)
      if (disks[i].name == newName_) disk_ = i;
  }
  report(failure, "A blank disk " + newName_ + ": Enter puts it in the drive.");
}

DiskDialog::View DiskDialog::view() const {
  View view{"Disk drives of the machine (F12)", {}, -1};
  // The drives side by side, the chosen one in brackets.
  const auto drives = drives_.floppyDrives();
  std::string driveLine = " Drives: ";
  for (std::size_t i = 0; i < drives.size(); ++i) {
    const std::string shown =
        std::string(1, drives[i].letter) + ": " + (drives[i].disk.empty() ? "(empty)" : drives[i].disk);
    // Both forms add four characters, so the line does not shift as the choice moves.
    driveLine += i == drive_ ? " [" + shown + "] " : "  " + shown + "  ";
  }
  view.lines.push_back(drives.empty() ? " This machine has no floppy drive." : driveLine);
  view.lines.push_back("");
  view.lines.push_back(" Disks:");
  const auto disks = drives_.disks();
  for (std::size_t i = 0; i < disks.size(); ++i) {
    // The size before the push is the index of the line about to be added; the first disk gets 3,
    // after the drive line, a blank and the heading.
    if (i == disk_) view.marked = static_cast<int>(view.lines.size());
    view.lines.push_back("   " + padded(disks[i].name, kNameColumns) + " label " +
                         padded(disks[i].label, kLongestLabel) + (disks[i].writeProtected ? "  write-protected" : ""));
  }
  if (disks.empty()) view.lines.push_back("   (none yet)");
  view.lines.push_back("");
  view.lines.push_back(" Left/Right drive  Up/Down disk  Enter put it in");
  view.lines.push_back(" E take out  P write-protect  N new disk  Esc close");
  view.lines.push_back("");
  // The last line is shared: a prompt with "_" as its cursor while typing, otherwise the latest
  // message.
  if (step_ == Step::NewName) {
    view.lines.push_back(" New disk's name: " + typed_ + "_");
  } else if (step_ == Step::NewLabel) {
    view.lines.push_back(" Its label: " + typed_ + "_");
  } else {
    view.lines.push_back(" " + message_);
  }
  return view;
}

}  // namespace kestril
