/*
 * Runs an installation from start to finish: it gets the copy buffer, finds the source drive and
 * the number of source disks, lets the user pick floppy or hard disk, and hands over to that way
 * of installing. All state of the run sits in one Installation object, which install fills in
 * before either way starts. An early end arrives as an exception in runInstaller, which restores
 * the starting drive.
 */
#include "install/installer.h"

#include "install/disk_requests.h"
#include "install/install_box.h"
#include "install/install_messages.h"
#include "install/installation.h"
#include "shell/framework/internal_error.h"

namespace kestril {

namespace {

// A source disk this large holds both program disks.
constexpr std::uint64_t kOneDiskCapacity = 724992;
constexpr int kNewKernelVersion = 40;

// Gives nothing when the drive cannot be read. totalSpace gets 1 for A:, while driveExists and
// selectDrive count from 0.
std::optional<std::uint64_t> diskCapacity(InstallContext& context, char drive) {
  std::optional<std::uint64_t> capacity;
  (void)context.files.quietly(std::string(1, drive) + ":", [&] {
    const auto total = context.dos().totalSpace(drive - 'A' + 1);
    if (total.ok()) capacity = total.value;
    return total.ok();
  });
  return capacity;
}

// One disk when the first program disk is large and holds both markers.
bool detectOneSourceDisk(Installation& installation) {
  InstallContext& context = installation.context;
  const char drive = installation.sourceDrive;
  // The first request is unforced; after an unreadable disk or one without INSTALL.PTA the loop
  // comes round with forced set. A readable disk below the capacity limit ends it at once with the
  // answer two disks.
  for (bool forced = false;; forced = true) {
    RequestDisk(context, DiskClass::ProgramDisk1, drive, forced);
    const auto capacity = diskCapacity(context, drive);
    if (!capacity) continue;
    if (*capacity < kOneDiskCapacity) return false;
    const std::string root(1, drive);
    if (context.files.fileExists(root + ":INSTALL.PTA")) return context.files.fileExists(root + ":INSTALL.COM");
  }
}

bool chooseHardDisk(InstallContext& context) {
  return chooseOption(
             context.windows, "Begin Installation",
             {"Please choose where to install Kestril. Use the", "up and down arrow keys to move the cursor to one",
              "of the options below. Then press the SPACEBAR to", "select the option.", ""},
             {"Install on floppy", "Install on hard disk"}, 0, {"", "Press Enter to continue, or Esc to exit."}) == 1;
}

// The start and the choice of the way; true when the install directory is
// to stay current at the end.
bool install(Installation& installation) {
  InstallContext& context = installation.context;
  Dos& dos = context.dos();
  const int floppies = context.machine.floppyCount;
  if (floppies == 1) dos.selectDrive(0);
  // Drive number 1 gives B; any other current drive, a hard disk included, gives A.
  installation.sourceDrive = dos.currentDrive() == 1 ? 'B' : 'A';
  installation.machineVariant = context.machine.varnelMachine && context.machine.kernelVersion < kNewKernelVersion;
  if (installation.machineVariant) applyMachineVariant(installation.table);
  installation.oneSourceDisk = detectOneSourceDisk(installation);
  // With up to two floppies the hard disk is C:; with three it is 'A' + 3, D:.
  installation.hardDiskLetter = static_cast<char>(floppies <= 2 ? 'C' : 'A' + floppies);
  // The question is put only if lastDrive exceeds the floppy count; otherwise the floppy way is
  // taken without asking.
  if (dos.lastDrive() > floppies && chooseHardDisk(context) && dos.driveExists(installation.hardDiskLetter - 'A'))
    return installOnHardDisk(installation);
  installOnFloppies(installation);
  return false;
}

}  // namespace

void runInstaller(InstallContext& context) {
  const auto buffer = CopyBuffer::allocate(context.farMemory);
  if (!buffer) {
    tell(context.windows, "Error", {"Not enough memory to perform copy.", "", "Press Enter to exit."});
    return;
  }
  Dos& dos = context.dos();
  // Noted before install runs, because install may select other drives.
  const int startDrive = dos.currentDrive();
  bool installDirectoryStays = false;
  const auto exiting = [&] {
    tell(context.windows, "Exiting",
         {"Incomplete installation. Please retry", "installation before using Kestril.", "", "Press Enter to exit."});
    dos.selectDrive(startDrive);
  };
  try {
    // Created inside the try block, so it is destroyed before the exit box appears. The buffer is
    // declared outside because the Installation keeps a reference to it.
    Installation installation(context, *buffer);
    installDirectoryStays = install(installation);
  } catch (const InstallerExit&) {
    exiting();
  } catch (const FatalError&) {
    exiting();  // the problem has been shown
  }
  // The flag is still false after an exception, so the root is made current then too, on the drive
  // that exiting has just selected. A failure here is ignored.
  if (!installDirectoryStays) (void)context.files.quietly("", [&] { return dos.changeDirectory("\\").ok(); });
}

}  // namespace kestril
