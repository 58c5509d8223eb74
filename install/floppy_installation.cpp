// The floppy installation: the program disks copied onto one or two blank
// working disks.
#include <optional>
#include <string>

#include "install/disk_requests.h"
#include "install/install_box.h"
#include "install/install_messages.h"
#include "install/installation.h"

namespace kestril {

namespace {

// Free bytes a disk must have to be accepted as a working disk.
constexpr std::uint64_t kLeastWorkingDiskSpace = 362496;
// Twice the least space: a disk with this total size does the work of two.
constexpr std::uint64_t kLargeDisk = 724992;
// Rough amounts to copy, used only to estimate the number of disk changes.
constexpr std::uint32_t kRunTimeBytes = 720000, kFullBytes = 360000;
constexpr std::string_view kContinueOrExit = "Press Enter to continue, or Esc to exit.";

// With a single floppy drive there is nothing to choose. Otherwise drive B: is preselected, and
// leaving the box with Esc throws InstallerExit from chooseOption.
char chooseTargetDrive(InstallContext& context) {
  if (context.machine.floppyCount == 1) return 'A';
  const int chosen = chooseOption(context.windows, "Floppy Installation",
                                  {"Installing Kestril on a floppy creates a working copy of your Kestril",
                                   "program disks. You should use this copy of Kestril for your daily use",
                                   "and put the original Kestril program disks away for safekeeping. That",
                                   "way, if your working disk(s) ever become damaged, you can run install",
                                   "again from the original program disks to create a new working copy.", "",
                                   "Please choose the floppy drive in which to create the working copy of",
                                   "Kestril. Unless your A drive is a high capacity or a 3-1/2 inch disk",
                                   "drive, you should normally choose drive B.", ""},
                                  {"Drive A:", "Drive B:"}, 1, {"", std::string(kContinueOrExit)});
  return chosen == 0 ? 'A' : 'B';
}

struct DiskSpace {
  std::uint64_t free = 0;
  std::uint64_t total = 0;
};

// The space of the disk in the drive, asking while it cannot be read.
DiskSpace readableDisk(InstallContext& context, char drive) {
  for (;;) {
    DiskSpace space;
    const bool read = context.files.quietly(std::string(1, drive) + ":", [&] {
      // These calls count from 1, so A: is 1, unlike the label calls, which count from 0.
      const auto free = context.dos().freeSpace(drive - 'A' + 1);
      const auto total = context.dos().totalSpace(drive - 'A' + 1);
      space = {free.value, total.value};
      // Both figures must have been read; otherwise the space is discarded and the user is asked
      // again.
      return free.ok() && total.ok();
    });
    if (read) return space;
    continueOrExit(context.windows, "Error", {"Error in reading drive.", "", "Press Enter to retry, or Esc to exit."});
  }
}

// Looks for the marker files of both program disks, so that an original disk is not taken for a
// blank one.
bool holdsProgramFiles(InstallContext& context, char drive) {
  const std::string root(1, drive);
  return context.files.fileExists(root + ":INSTALL.PTA") || context.files.fileExists(root + ":INSTALL.COM");
}

// Asks for a blank disk until one is in the drive; its total size.
// `number` is "." for the only working disk, " 1." or " 2." otherwise.
std::uint64_t askForBlankDisk(InstallContext& context, char drive, std::string_view number,
                              std::optional<std::string_view> refusedLabel) {
  for (;;) {
    continueOrExit(context.windows, "Insert Formatted Disk",
                   {"Please insert a blank formatted disk into",
                    std::string("drive ") + drive + ". This disk will be your WORKING",
                    "KESTRIL DISK" + std::string(number), "", std::string(kContinueOrExit)});
    // Reading the space first lets an unreadable disk be retried before its label and files are
    // looked at.
    const DiskSpace space = readableDisk(context, drive);
    // Keeps the first working disk from being accepted as the second. A label that cannot be read
    // compares unequal and is not refused here.
    if (refusedLabel && readVolumeLabel(context, drive) == std::string(*refusedLabel)) {
      tell(context.windows, "Wrong Disk",
           {"Please remove the disk labeled WORKING KESTRIL", "DISK 1 and insert another formatted disk.", "",
            "Press Enter to continue."});
      continue;
    }
    // Blank means no program marker file and enough free space; other files do not rule a disk
    // out. The total is returned rather than the free space, since the caller decides by the size
    // of the disk whether one is enough.
    if (!holdsProgramFiles(context, drive) && space.free >= kLeastWorkingDiskSpace) return space.total;
    continueOrExit(context.windows, "Retry",
                   {"The disk you just inserted does not have", "enough space on it, or is not a blank disk.",
                    "Please insert a blank formatted disk.", "", std::string(kContinueOrExit)});
  }
}

void label(InstallContext& context, char drive, DiskClass diskClass, int step) {
  // The label is what later disk requests recognise a working disk by. The step number tells the
  // error reports apart: 1 for the first or only disk, 2 for the second.
  if (!labelDisk(context, drive, diskClassInfo(diskClass).label)) errorReport(context.windows, "floppyinstall", step);
}

// Makes the working disks; true when there is one.
bool prepareWorkingDisks(Installation& installation, char drive) {
  InstallContext& context = installation.context;
  // Without the run time and a machine variant one disk is enough whatever its size, and the
  // prompt can leave out the disk number from the start.
  const bool oneKnown = !installation.runTime() && !installation.machineVariant;
  const std::uint64_t total = askForBlankDisk(context, drive, oneKnown ? "." : " 1.", std::nullopt);
  // In the other cases the size decides: a disk of 724,992 bytes or more in total serves alone,
  // while a smaller one becomes the first of two.
  if (oneKnown || total >= kLargeDisk) {
    label(context, drive, DiskClass::OnlyWorkingDisk, 1);
    copyAllTo(installation.table, DiskClass::OnlyWorkingDisk);
    return true;
  }
  // Asked before the label is written, so leaving here to format more disks leaves the first disk
  // as it was.
  continueOrExit(context.windows, "Two Disks Required",
                 {"You will need 2 blank, formatted disks", "to install Kestril. If you have 2 blank,",
                  "formatted disks, press Enter to continue.", "Otherwise, press Esc to exit in order to",
                  "format your disks.", ""});
  // Must come before the second disk is asked for, because that request refuses the first disk by
  // this very label.
  label(context, drive, DiskClass::FirstWorkingDisk, 1);
  (void)askForBlankDisk(context, drive, " 2.", diskClassInfo(DiskClass::FirstWorkingDisk).label);
  label(context, drive, DiskClass::SecondWorkingDisk, 2);
  if (!installation.runTime()) swapWorkingDisks(installation.table);
  return false;
}

void tellCompletion(InstallContext& context) {
  if (context.machine.runTimeEnvironment) {
    tell(context.windows, "Installation Complete",
         {"To run Kestril, insert WORKING KESTRIL DISK 1 into drive A.",
          "At the DOS A> prompt, type K and press Enter.", "", "Press Enter to exit."});
    return;
  }
  tell(context.windows, "Installation Complete",
       {"To run Kestril:", "", bulletLine("At the Pantile desktop, insert WORKING"),
        bulletFollowLine("KESTRIL DISK 1 in drive A."), "", bulletLine("Choose Run from the File Menu and type \"K\""),
        bulletFollowLine("in the Program field.  Then press the Enter"),
        bulletFollowLine("key or push the on-screen OK pushbutton by"),
        bulletFollowLine("by clicking on it with the mouse."), "", "Press Enter to exit."});
}

}  // namespace

// Settles the working disks and the table before copying. The order matters: prepareWorkingDisks
// fixes the target classes, and the copying then asks for disks by those classes and by the labels
// just written.
void installOnFloppies(Installation& installation) {
  InstallContext& context = installation.context;
  const char target = chooseTargetDrive(context);
  const bool oneWorkingDisk = prepareWorkingDisks(installation, target);
  if (installation.oneSourceDisk) takeAllFromDiskOne(installation.table);
  dropRepeatedRows(installation.table);
  // Source and target share a drive, so each filling of the buffer costs two disk changes.
  if (target == installation.sourceDrive) {
    const std::uint32_t bytes = installation.runTime() ? kRunTimeBytes : kFullBytes;
    // With a buffer of 131,072 bytes, 360,000 / 131,072 gives 2, plus 1 for the rest makes 3
    // fillings and 6 changes; 720,000 bytes give 12. The buffer has at least one block, so the
    // divisor is never zero.
    const int swaps = (static_cast<int>(bytes / installation.buffer.size()) + 1) * 2;
    continueOrExit(context.windows, "Disk Swaps",
                   {"You will have to change disks about " + std::to_string(swaps), "times to perform the copy.", "",
                    std::string(kContinueOrExit)});
  }
  // The drive letter must come first in the path, as Copy_File takes the drive to ask for from
  // there.
  installation.copyTable([target](std::string_view name) { return std::string(1, target) + ":" + std::string(name); });
  // Not forced, so nothing is asked when the working disk is already in A:. The class must match
  // the label written earlier: the only disk and the first of two are labelled differently.
  if (!context.machine.ownVideoResource && (target == 'B' || context.machine.varnelMachine || installation.runTime()))
    RequestDisk(context, oneWorkingDisk ? DiskClass::OnlyWorkingDisk : DiskClass::FirstWorkingDisk, 'A', false);
  tellCompletion(context);
}

}  // namespace kestril
