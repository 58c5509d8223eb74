/*
 * Translates between what the host keeps about a file and what DOS shows of it: attributes, size,
 * date and time. Read-only is stored as the owner's write permission, and hidden, system and
 * archive as one byte in an extended attribute. Times pass through the host's local time in both
 * directions, packed into the two 16-bit words of a FileStamp.
 */
#include "platform/machine/dos_entries.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>
#include <sys/xattr.h>

#include "platform/machine/dos_types.h"

namespace kestril {

namespace {

constexpr const char* kAttributeName = "user.dos.attributes";
// Read-only and directory are left out because hostInfo takes them from the host's mode.
constexpr std::uint8_t kKeptBits = fileattr::Hidden | fileattr::System | fileattr::Archive;

std::uint16_t dosDate(const std::tm& t) {
  // The year has seven bits, so it runs from 1980 to 1980 + 127 = 2107.
  const int year = std::clamp(t.tm_year + 1900, 1980, 2107);
  // 15 March 1995 gives 15 << 9 | 3 << 5 | 15 = 7791.
  return static_cast<std::uint16_t>((year - 1980) << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
}

std::uint16_t dosTime(const std::tm& t) {
  // Seconds are kept in steps of two, so 13:45:31 is stored as 13:45:30.
  return static_cast<std::uint16_t>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
}

FileStamp stampOf(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  if (local.tm_year + 1900 < 1980) return {1 << 5 | 1, 0};  // 1 January 1980, the earliest DOS date
  return {dosDate(local), dosTime(local)};
}

}  // namespace

std::optional<HostInfo> hostInfo(const dospath::HostEntry& entry) {
  struct stat status {};
  if (::stat(entry.path.c_str(), &status) != 0) return std::nullopt;
  HostInfo info;
  const bool directory = S_ISDIR(status.st_mode);
  // This value stands when the extended attribute cannot be read: a file nobody marked shows as
  // archive, a directory as plain.
  std::uint8_t kept = directory ? 0 : fileattr::Archive;
  if (::getxattr(entry.path.c_str(), kAttributeName, &kept, 1) == 1) kept &= kKeptBits;
  info.attributes = kept;
  if (directory) info.attributes |= fileattr::Directory;
  if (!directory && (entry.linkedProgram || !(status.st_mode & S_IWUSR))) info.attributes |= fileattr::ReadOnly;
  // DOS sizes have 32 bits, so a larger host file shows as 4294967295 bytes.
  if (!directory) info.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(status.st_size, 0xFFFFFFFFu));
  const FileStamp stamp = stampOf(status.st_mtime);
  info.date = stamp.date;
  info.time = stamp.time;
  return info;
}

bool stampHostFile(int fd, const DosDate& date, const DosTime& time) {
  std::tm local{};
  local.tm_year = date.year - 1900;
  local.tm_mon = date.month - 1;
  local.tm_mday = date.day;
  local.tm_hour = time.hour;
  local.tm_min = time.minute;
  local.tm_sec = time.second;
  // Lets mktime find out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  const std::time_t seconds = std::mktime(&local);
  if (seconds == static_cast<std::time_t>(-1)) return false;
  const struct timespec stamp { seconds, 0 };
  const struct timespec both[2] = {stamp, stamp};
  return ::futimens(fd, both) == 0;
}

std::optional<FileStamp> hostFileStamp(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  return stampOf(status.st_mtime);
}

bool setHostFileStamp(int fd, FileStamp stamp) {
  const int month = stamp.date >> 5 & 15, day = stamp.date & 31;
  // An all-zero date has month 0 and is refused here. A day past the month's end is let through,
  // and mktime carries it over: 31 April becomes 1 May.
  if (month < 1 || month > 12 || day < 1) return false;
  const DosDate date{1980 + (stamp.date >> 9), month, day, 0};
  const DosTime time{stamp.time >> 11, stamp.time >> 5 & 63, (stamp.time & 31) * 2, 0};
  return stampHostFile(fd, date, time);
}

bool setHostAttributes(const std::filesystem::path& path, std::uint8_t attributes) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  const mode_t writable = (attributes & fileattr::ReadOnly) ? 0 : S_IWUSR;
  // Only the owner's write bit changes: read-only turns 0644 into 0444, and clearing it restores
  // 0644.
  if (::chmod(path.c_str(), (status.st_mode & 07777 & ~S_IWUSR) | writable) != 0) return false;
  const std::uint8_t kept = attributes & kKeptBits;
  if (::setxattr(path.c_str(), kAttributeName, &kept, 1, 0) == 0) return true;
  // Without extended attributes only hidden and system are lost.
  return !(kept & (fileattr::Hidden | fileattr::System));
}

}  // namespace kestril
