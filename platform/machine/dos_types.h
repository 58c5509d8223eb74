#pragma once
// Values the DOS services exchange with programs: error codes, critical
// errors, open modes, directory entries.
#include <cstdint>
#include <string>

namespace kestril {

// DOS extended error codes (the subset this machine reports).
enum class DosError : std::uint16_t {
  None = 0,
  InvalidFunction = 1,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  InsufficientMemory = 8,
  InvalidDrive = 15,
  CurrentDirectory = 16,  // removing the current directory
  NotSameDevice = 17,
  NoMoreFiles = 18,
  WriteProtected = 19,
  NotReady = 21,
  SharingViolation = 32,  // another handle of the file denies this use
  FileExists = 80,
  FailedByHandler = 83,  // a critical error the handler answered with Fail or Ignore
};

// Critical-error codes as the critical-error handler receives them.
enum class CriticalCode : std::uint8_t {
  WriteProtected = 0,
  UnknownUnit = 1,
  DriveNotReady = 2,
  UnknownCommand = 3,
  DataError = 4,  // CRC: unreadable disk
  SeekError = 6,
  UnknownMedia = 7,
  SectorNotFound = 8,
  PrinterOutOfPaper = 9,
  WriteFault = 10,
  ReadFault = 11,
  GeneralFailure = 12,
};

struct CriticalError {
  CriticalCode code = CriticalCode::GeneralFailure;
  int drive = 0;  // 0 = A:, 1 = B:, ...; -1 for a character device
  bool isWrite = false;
  bool isPrinter = false;  // the device is a printer port
  int printerPort = 0;     // 0 = LPT1 when isPrinter
};

// How a critical-error handler answers.
enum class CriticalAction : std::uint8_t { Ignore = 0, Retry = 1, Fail = 3 };

enum class OpenMode : std::uint8_t { Read = 0, Write = 1, ReadWrite = 2 };
// The sharing modes of an open (bits 4-6 of the DOS open mode), as file
// sharing (SHARE.EXE) gives them: what other handles of the file may do
// while this one is open. Compatibility denies nothing and is not seen by
// later opens.
enum class ShareMode : std::uint8_t { Compatibility = 0, DenyAll = 1, DenyWrite = 2, DenyRead = 3, DenyNone = 4 };
enum class SeekOrigin : std::uint8_t { Start = 0, Current = 1, End = 2 };

namespace fileattr {
inline constexpr std::uint8_t ReadOnly = 0x01;
inline constexpr std::uint8_t Hidden = 0x02;
inline constexpr std::uint8_t System = 0x04;
inline constexpr std::uint8_t VolumeLabel = 0x08;
inline constexpr std::uint8_t Directory = 0x10;
inline constexpr std::uint8_t Archive = 0x20;
}  // namespace fileattr

// One entry found by find-first/next. The name is upper case 8.3 ("K.PTA").
struct DirEntry {
  std::string name;
  std::uint8_t attributes = 0;
  std::uint32_t size = 0;
  std::uint16_t date = 0;  // DOS file date: (year-1980)<<9 | month<<5 | day
  std::uint16_t time = 0;  // hour<<11 | minute<<5 | second/2
};

// What IOCTL function 4400h tells of a handle: the device information
// word, and for a printer device which port it prints to.
namespace deviceinfo {
inline constexpr std::uint16_t ConsoleInput = 0x0001;
inline constexpr std::uint16_t ConsoleOutput = 0x0002;
inline constexpr std::uint16_t NullDevice = 0x0004;
inline constexpr std::uint16_t CharacterDevice = 0x0080;
}  // namespace deviceinfo

struct DeviceInformation {
  std::uint16_t word = 0;  // a file: its drive in bits 0-5 (0 = A:)
  int printerPort = -1;    // a printer device: 0 = LPT1
  bool isDevice() const { return (word & deviceinfo::CharacterDevice) != 0; }
  bool isConsole() const { return isDevice() && (word & (deviceinfo::ConsoleInput | deviceinfo::ConsoleOutput)) != 0; }
};

// A file's DOS date and time of last change, as in its directory entry.
struct FileStamp {
  std::uint16_t date = 0;  // (year-1980)<<9 | month<<5 | day
  std::uint16_t time = 0;  // hour<<11 | minute<<5 | second/2
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct DosDate {
  int year = 1980, month = 1, day = 1;
  int weekday = 0;  // 0 = Sunday
};
struct DosTime {
  int hour = 0, minute = 0, second = 0, hundredths = 0;
};

template <typename T>
struct [[nodiscard]] DosResult {
  T value{};
  DosError error = DosError::None;
  bool ok() const { return error == DosError::None; }
  static DosResult failure(DosError e) { return {T{}, e}; }
};

struct [[nodiscard]] DosStatus {
  DosError error = DosError::None;
  bool ok() const { return error == DosError::None; }
};

}  // namespace kestril
