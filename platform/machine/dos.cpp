/*
 * Builds the DOS state of one machine and turns the paths programs give into host files. The
 * constructor fills the standard handles and picks the starting drive and directory. After that a
 * path goes through parse, which completes it from the current drive and directories, and lookup,
 * which finds its entry in the drive's host folder. locate puts the guard check between these two
 * steps, while locateQuietly leaves it out. The public functions here pass on to Impl, which holds
 * the shared handles, directories and fault plan.
 */
#include "platform/machine/dos.h"

#include <unistd.h>

#include "platform/machine/dos_impl.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

// The drive a program starts on when it was given no directory: the first
// fixed drive.
char firstFixedDrive(const MachineProfile& profile) {
  for (const auto& [letter, drive] : profile.drives)
    if (drive.type == DriveType::Fixed) return letter;
  // Without a fixed drive the first letter in the map serves, and with no drives at all the letter
  // is C, which drive() then does not find.
  return profile.drives.empty() ? 'C' : profile.drives.begin()->first;
}

}  // namespace

Dos::Impl::Impl(Machine& machine) : machine(machine), profile(machine.profile()), faults(machine.profile().faults) {
  // The table has at least five slots whatever FILES says, because the next lines fill handles 0
  // to 4. A limit of 3 still gives 5.
  handles.resize(static_cast<std::size_t>(std::max(profile.filesLimit, 5)));
  handles[0] = OpenFile{OpenFile::Kind::Console, -1, 0, OpenMode::Read, 0, 0};
  handles[1] = OpenFile{OpenFile::Kind::Console, -1, 0, OpenMode::Write, 0, 0};
  handles[2] = OpenFile{OpenFile::Kind::Console, -1, 0, OpenMode::Write, 0, 0};
  handles[3] = OpenFile{OpenFile::Kind::Null, -1, 0, OpenMode::ReadWrite, 0, 0};
  handles[4] = OpenFile{OpenFile::Kind::Printer, -1, 0, OpenMode::Write, 0, 0};
  currentDrive = firstFixedDrive(profile);
  // currentDrive has to be set before this, as parse uses it for a start directory without a drive
  // letter.
  auto start = parse(machine.start().directory);
  if (machine.start().directory.empty() || !start.ok()) return;
  currentDrive = start.value.drive;
  // The start directory must exist; the root of its drive serves otherwise.
  auto host = lookup(start.value);
  // When the directory is missing, no entry is made, and directoryOf reads that as the root. The
  // start drive stays selected.
  if (host.ok() && host.value.exists && host.value.isDirectory) directories[currentDrive] = start.value.directoryText();
}

std::string Dos::Impl::directoryOf(char drive) const {
  auto found = directories.find(drive);
  return found == directories.end() ? std::string() : found->second;
}

const DriveProfile* Dos::Impl::drive(char letter) const {
  auto found = profile.drives.find(letter);
  return found == profile.drives.end() ? nullptr : &found->second;
}

std::optional<char> Dos::Impl::letterOf(int driveNumber) const {
  if (driveNumber < 0 || driveNumber >= 26) return std::nullopt;
  const char letter = static_cast<char>('A' + driveNumber);
  if (!drive(letter)) return std::nullopt;
  return letter;
}

DosResult<dospath::DosPath> Dos::Impl::parse(std::string_view path, bool wildcardLast) const {
  auto parsed = dospath::parse(
      path, currentDrive, [this](char drive) { return directoryOf(drive); }, wildcardLast);
  // A well-formed path still fails here when its letter is not in the profile.
  if (parsed.ok() && !drive(parsed.value.drive)) return DosResult<dospath::DosPath>::failure(DosError::InvalidDrive);
  return parsed;
}

DosResult<dospath::HostEntry> Dos::Impl::lookup(const dospath::DosPath& path) const {
  const auto root = profile.driveFolder(path.drive);
  if (root.empty()) return DosResult<dospath::HostEntry>::failure(DosError::NotReady);
  return dospath::lookup(root, path.elements);
}

DosResult<Located> Dos::Impl::locate(std::string_view path, Access access) {
  auto dos = parse(path);
  if (!dos.ok()) return DosResult<Located>::failure(dos.error);
  // The guard runs before the host is looked at, so a refused access reports the guard's error and
  // not one from the lookup.
  if (auto ready = guard(dos.value.drive, access); !ready.ok()) return DosResult<Located>::failure(ready.error);
  auto host = lookup(dos.value);
  if (!host.ok()) return DosResult<Located>::failure(host.error);
  return {Located{dos.value, host.value}};
}

DosResult<Located> Dos::Impl::locateQuietly(std::string_view path) const {
  auto dos = parse(path);
  if (!dos.ok()) return DosResult<Located>::failure(dos.error);
  auto host = lookup(dos.value);
  if (!host.ok()) return DosResult<Located>::failure(host.error);
  return {Located{dos.value, host.value}};
}

Dos::Dos(Machine& machine) : impl_(std::make_unique<Impl>(machine)) {}

Dos::~Dos() {
  // Devices carry descriptor -1 and are skipped, as are empty slots.
  for (auto& handle : impl_->handles)
    if (handle && handle->fd >= 0) ::close(handle->fd);
}

Dos::CriticalErrorHandler Dos::setCriticalErrorHandler(CriticalErrorHandler handler) {
  // After the swap the parameter holds the old handler, ready to be returned.
  std::swap(handler, impl_->handler);
  return handler;
}

int Dos::majorVersion() const { return impl_->profile.dosMajor; }
int Dos::minorVersion() const { return impl_->profile.dosMinor; }

std::string Dos::hostPath(std::string_view path) const {
  auto found = impl_->locateQuietly(path);
  // exists is not checked, so a path that resolves to no present file still gives the host name.
  return found.ok() ? found.value.host.path.string() : std::string();
}

DosResult<std::string> Dos::fullPath(std::string_view path) const {
  auto parsed = impl_->parse(path);
  if (!parsed.ok()) return DosResult<std::string>::failure(parsed.error);
  return {parsed.value.text()};
}

FaultPlan& Dos::faults() { return impl_->faults; }

}  // namespace kestril
