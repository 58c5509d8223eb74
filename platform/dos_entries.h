#pragma once
// What DOS reports about a host entry: attributes, size, date and time.
// Read-only is the host's write permission; hidden, system and archive
// are kept in an extended attribute of the entry.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/dos_paths.h"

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

// False when the host cannot keep the attributes asked for.
bool setHostAttributes(const std::filesystem::path& path, std::uint8_t attributes);

}  // namespace kestril
