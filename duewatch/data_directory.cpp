/*
 * Finds the accounts of a data directory from two sources: the dates in K.DIR and the names of the
 * data files present. scanDataDirectory gets the first through readFileStart and the second
 * through a DOS search, then leaves the matching to accountsWithDataFiles.
 */
#include "duewatch/data_directory.h"

#include "common/padding.h"
#include "duewatch/account_table.h"
#include "platform/machine/dos.h"

namespace kestril::duewatch {

namespace {

constexpr std::string_view kDirectoryFile = "K.DIR";
constexpr std::string_view kDataFilePattern = "????????.KCH";

// The base names of the directory's normal files matching kDataFilePattern.
std::vector<std::string> dataFileNames(Dos& dos, std::string_view directory) {
  std::vector<std::string> names;
  FindState search;
  // A failure of either call ends the list, so a directory that cannot be searched yields no
  // names.
  for (auto found = dos.findFirst(joinPath(directory, kDataFilePattern), 0, search); found.ok();
       found = dos.findNext(search)) {
    names.push_back(found.value.name.substr(0, found.value.name.find('.')));
  }
  return names;
}

}  // namespace

std::string joinPath(std::string_view directory, std::string_view name) {
  std::string path(without_trailing_blanks(directory));
  // "C:\DATA" gives "C:\DATA\K.DIR", but "C:" gives "C:K.DIR", which DOS takes from the drive's
  // current directory.
  if (!path.empty() && path.back() != ':' && path.back() != '\\') path += '\\';
  return path + std::string(name);
}

std::optional<std::vector<std::uint8_t>> readFileStart(Dos& dos, const std::string& path, std::size_t most) {
  auto opened = dos.open(path, OpenMode::Read);
  if (!opened.ok()) return std::nullopt;
  std::vector<std::uint8_t> bytes(most);
  std::size_t filled = 0;
  // One read may deliver fewer bytes than asked for, so reading goes on until the buffer is full
  // or nothing more comes.
  while (filled < most) {
    auto read = dos.read(opened.value, std::span(bytes).subspan(filled));
    if (!read.ok() || read.value == 0) break;
    filled += read.value;
  }
  (void)dos.close(opened.value);
  // Cuts the unread zero bytes off, so that the size tells the caller how much was really read.
  bytes.resize(filled);
  return bytes;
}

std::vector<AccountDates> scanDataDirectory(Dos& dos, std::string_view directory) {
  const auto directoryBytes =
      readFileStart(dos, joinPath(directory, kDirectoryFile), kMostAccounts * kDirectoryEntrySize);
  const auto entries = directoryBytes ? decodeDirectory(*directoryBytes) : std::vector<AccountDates>{};
  return accountsWithDataFiles(entries, dataFileNames(dos, directory));
}

}  // namespace kestril::duewatch
