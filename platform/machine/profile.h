#pragma once
// A machine profile: the folder that is one emulated PC. Each drive is a
// folder named by its letter (C/ is drive C:); floppy disks are folders
// under disks/, each with a volume label; everything else is in the
// profile file "machine.ini" at the top of the folder.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machine/fault_plan.h"

namespace kestril {

enum class MachineKind : std::uint8_t { Varnel, PlainPc };  // Varnel: the host maker's PC
// How the terminal shows the screen: in colour when it has colours and
// NO_COLOR is not set (Auto), in colour whenever it has them, or always in
// one colour with reverse, bold, dim and underline (Mono).
enum class ColourChoice : std::uint8_t { Auto, Colour, Mono };
enum class DriveType : std::uint8_t { Fixed, Floppy };

// A fixed disk of a fresh profile: room for an installation of the host's
// programs, which are far larger than real ones, and for accounts beside it.
inline constexpr std::uint64_t kDefaultFixedDiskBytes = std::uint64_t{512} * 1024 * 1024;

struct DriveProfile {
  char letter = 'C';
  DriveType type = DriveType::Fixed;
  std::uint64_t capacityBytes = kDefaultFixedDiskBytes;
  bool writeProtected = false;  // fixed drives only; a floppy's protection is its disk's
  std::string disk;             // floppy: folder name under disks/ now in the drive ("" = empty)
  std::string label;            // fixed drives: the volume label ("" = none)
};

struct DiskProfile {
  std::string label;  // the volume label, up to 11 characters
  std::uint64_t capacityBytes = 368640;
  bool writeProtected = false;
};

struct PrinterPortProfile {
  std::string output;   // host file the port prints to, relative to the profile folder
  std::string command;  // or: a host command that reads the printout on its standard input
  std::string pdf;      // or: the PDF printer's file, relative to the profile folder
  bool outOfPaper = false;
  bool offline = false;
  int busyReads = 0;     // status reads of each job that find the printer busy
  bool timeOut = false;  // every byte sent times out
  int paperBytes = 0;    // the paper runs out once a job has sent this many bytes; 0: never

  friend bool operator==(const PrinterPortProfile&, const PrinterPortProfile&) = default;
};

// The desktop's printer settings, edited by the Setup desk accessory.
struct PrinterSettings {
  std::string driverName;  // "" = no printer driver loaded
  int biosPort = 0;        // 0 = LPT1
  bool lineFeed = false;   // the printer needs a line feed after carriage return
  int asciiSubtype = 0;
};

// The free memory of the largest machine the programs are made for, a PC
// with 640 KB, of which DOS with its buffers and drivers and the desktop
// kernel's resident part take 80 KB. The account memory probe never takes
// more than 320,000 bytes of it; the rest lets a rebuild of the speedup file
// hold every account the index budget admits.
inline constexpr int kDefaultFreeMemoryKb = 560;

struct MachineProfile {
  std::filesystem::path folder;

  MachineKind kind = MachineKind::PlainPc;
  int memoryKb = 640;                       // BIOS memory size
  int freeMemoryKb = kDefaultFreeMemoryKb;  // what the program may allocate at most
  int dosMajor = 3, dosMinor = 30;
  int desktopVersion = 40;    // the kernel version the desktop reports
  int desktopConfigWord = 0;  // bit 1: the desktop started from its own startup disk
  int environmentFlags = 2;   // bit 1 clear: the run-time version of the desktop
  int videoDriverKind = 0;
  std::string videoDriverName;   // the record's name from its fifth byte; "" = no record
  int filesLimit = 20;           // the FILES= value of CONFIG.SYS
  int userComponentsLimit = 16;  // desktop fonts, cursors and windows it will create
  std::map<char, DriveProfile> drives;
  std::map<std::string, DiskProfile> disks;  // by folder name
  std::array<PrinterPortProfile, 3> printers;
  PrinterSettings printerSettings;
  std::map<std::string, std::string> environment;
  std::optional<std::array<std::uint8_t, 8>> installStarterSignature;  // behind interrupt FCh
  std::optional<std::string> fixedDate;                                // "YYYY-MM-DD"
  std::optional<std::string> fixedTime;                                // "HH:MM:SS"
  std::string programDirectory = "C:\\KESTRIL";
  ColourChoice colours = ColourChoice::Auto;
  FaultPlan faults;  // faults every program on this machine starts with ([faults] of machine.ini)

  std::filesystem::path driveFolder(char letter) const;  // a fixed drive, or the disk in a floppy drive
  std::filesystem::path diskFolder(const std::string& disk) const;
  int floppyCount() const;
  std::filesystem::path iniPath() const;  // folder / "machine.ini"
};

// A disk folder name: letters, digits, "-" and "_", at most 32 characters
// (it names a folder under disks/, so it can never leave it).
bool isValidDiskName(const std::string& name);
// The label a disk gets when its profile names none: the folder name,
// upper case, cut to 11 characters.
std::string defaultDiskLabel(const std::string& disk);
// `text` as DOS keeps a volume label: its first 11 characters in upper
// case; nothing when one of them is a control character or one of
// "*+,./:;<=>?[\]|.
std::optional<std::string> volumeLabelText(std::string_view text);

// A disk folder may come with its description beside it, disks/NAME.ini:
// the disk's [disk NAME] section as machine.ini holds it. A disk the
// profile does not list yet takes its label, capacity and protection from
// there; without a description it is a blank disk labelled by its name.
DiskProfile describeNewDisk(const MachineProfile& profile, const std::string& disk);

// Puts the disk folder `disk` into floppy drive `drive` ("" empties it)
// and saves the profile; a disk the profile does not list yet is added
// (described as above, its folder made). Nothing when it went in; else why
// not (no such floppy drive, not a disk name), and nothing changed.
std::optional<std::string> insertDiskInto(MachineProfile& profile, char drive, const std::string& disk);

// The profile a fresh folder gets: a plain PC with one fixed disk C:, two
// floppy drives A: and B: (empty), the program directory C:\KESTRIL, and
// LPT1 printing to "LPT1.TXT" in the profile folder.
MachineProfile defaultProfile(const std::filesystem::path& folder);

// Reads machine.ini; a missing folder or file is created with the defaults.
// Returns nullopt (with a message in `error`) for a profile file it cannot read.
std::optional<MachineProfile> loadProfile(const std::filesystem::path& folder, std::string& error);
bool saveProfile(const MachineProfile& profile, std::string& error);

}  // namespace kestril
