#pragma once
// What DOS reports about a host entry: attributes, size, date and time.
// Read-only is the host's write permission; hidden, system and archive
// are kept in an extended attribute of the entry.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/machine/dos_paths.h"
#include "platform/machine/dos_types.h"

namespace kestril {

struct HostInfo {
  std::uint8_t attributes = 0;
  std::uint32_t size = 0;
  std::uint16_t date = 0;  // DOS file date of the last change
  std::uint16_t time = 0;
};

// nullopt when the entry cannot be read. Links to the machine's programs
// are read-only.
std::optional<HostInfo> hostInfo(const dospath::HostEntry& entry);

// Gives the open host file the machine's date and time as its time of
// last change, as DOS stamps a file it wrote with its own clock. False
// when the host refuses.
bool stampHostFile(int fd, const DosDate& date, const DosTime& time);

// The open host file's time of last change as a DOS date and time.
std::optional<FileStamp> hostFileStamp(int fd);
// Gives the open host file the DOS date and time as its time of last
// change. False when the host refuses or the stamp is no date.
bool setHostFileStamp(int fd, FileStamp stamp);

// False when the host cannot keep the attributes asked for.
bool setHostAttributes(const std::filesystem::path& path, std::uint8_t attributes);

}  // namespace kestril
