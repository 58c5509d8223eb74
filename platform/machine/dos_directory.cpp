// Directories and the entries in them: change, make and remove
// directories; remove, rename and replace files; attributes.
#include <cstdio>
#include <unistd.h>

#include "platform/machine/dos_entries.h"
#include "platform/machine/dos_impl.h"

namespace kestril {

namespace {

// The root has no elements, so the test for empty must come before back().
bool namesDevice(const Located& found) {
  return !found.dos.elements.empty() && dospath::deviceName(found.dos.elements.back()).has_value();
}

}  // namespace

DosStatus Dos::changeDirectory(std::string_view path) {
  auto found = impl_->locate(path, Access::Look);
  if (!found.ok()) return {found.error};
  if (!found.value.host.exists || !found.value.host.isDirectory) return {DosError::PathNotFound};
  // Each drive keeps its own directory, and the current drive does not change: changing to D:\DATA
  // while on C: stays on C:.
  impl_->directories[found.value.dos.drive] = found.value.dos.directoryText();
  return {};
}

DosStatus Dos::makeDirectory(std::string_view path) {
  auto found = impl_->locate(path, Access::Change);
  if (!found.ok()) return {found.error};
  if (found.value.host.exists || found.value.dos.elements.empty() || namesDevice(found.value))
    return {DosError::AccessDenied};
  std::error_code failure;
  // create_directory also answers false, without an error, when the directory is already there, so
  // the result is tested and not the error code.
  if (!std::filesystem::create_directory(found.value.host.path, failure)) return {DosError::AccessDenied};
  return {};
}

DosStatus Dos::removeDirectory(std::string_view path) {
  auto found = impl_->locate(path, Access::Change);
  if (!found.ok()) return {found.error};
  const Located& target = found.value;
  if (!target.host.exists || !target.host.isDirectory) return {DosError::PathNotFound};
  // The root is refused before the comparison below, so it answers AccessDenied even while it is
  // the current directory.
  if (target.dos.elements.empty()) return {DosError::AccessDenied};
  // Compares with the current directory of the target's drive, which need not be the current
  // drive.
  if (impl_->directoryOf(target.dos.drive) == target.dos.directoryText()) return {DosError::CurrentDirectory};
  // rmdir refuses a directory that still has entries, so a parent of the current directory is kept
  // as well.
  if (::rmdir(target.host.path.c_str()) != 0) return {DosError::AccessDenied};
  return {};
}

DosStatus Dos::remove(std::string_view path) {
  auto found = impl_->locate(path, Access::Change);
  if (!found.ok()) return {found.error};
  const dospath::HostEntry& host = found.value.host;
  if (namesDevice(found.value) || host.isDirectory) return {DosError::AccessDenied};
  if (!host.exists) return {DosError::FileNotFound};
  // Read before the unlink, because the size is needed afterwards to give the space back.
  auto info = hostInfo(host);
  // A link to a machine program goes; the program stays.
  if (!host.linkedProgram && (!info || (info->attributes & fileattr::ReadOnly))) return {DosError::AccessDenied};
  if (auto shared = impl_->mayChange(host.path); !shared.ok()) return shared;
  impl_->passPowerCut();
  if (::unlink(host.path.c_str()) != 0) return {DosError::AccessDenied};
  // bytesIn does not count links, so removing one must not lower the used bytes.
  if (!host.linkedProgram) impl_->shrank(found.value.dos.drive, info->size);
  return {};
}

// An existing file `to` gives way in the same host rename(2) that moves
// `from`, so that the name always stands for one whole file.
DosStatus Dos::Impl::moveEntry(std::string_view from, std::string_view to, bool replacing) {
  // Both paths are parsed before either is located, so a move between drives is refused before the
  // guard is asked about any drive.
  auto source = parse(from), target = parse(to);
  if (!source.ok()) return {source.error};
  if (!target.ok()) return {target.error};
  if (source.value.drive != target.value.drive) return {DosError::NotSameDevice};
  auto old = locate(from, Access::Change);
  if (!old.ok()) return {old.error};
  if (!old.value.host.exists) return {DosError::FileNotFound};
  auto fresh = locate(to, Access::Change);
  if (!fresh.ok()) return {fresh.error};
  const dospath::HostEntry& taken = fresh.value.host;
  // Both names can lead to the same host entry, for instance when they differ only in case. This
  // is then no clash, and a plain rename may go on to give the entry its upper case name.
  const bool sameEntry = taken.exists && taken.path == old.value.host.path;
  if (old.value.dos.elements.empty() || namesDevice(old.value) || namesDevice(fresh.value))
    return {DosError::AccessDenied};
  std::optional<HostInfo> given;  // the file that gives way
  if (taken.exists && !sameEntry) {
    // given is filled only when a file replaces another file. A plain rename onto a taken name, a
    // directory on either side or a failed hostInfo leaves it empty, and the next line refuses the
    // move.
    if (replacing && !old.value.host.isDirectory && !taken.isDirectory) given = hostInfo(taken);
    if (!given || (!taken.linkedProgram && (given->attributes & fileattr::ReadOnly))) return {DosError::AccessDenied};
  }
  if (auto shared = mayChange(old.value.host.path); !shared.ok()) return shared;
  if (given) {
    if (auto shared = mayChange(taken.path); !shared.ok()) return shared;
  }
  // The sharing, read-only and name checks are all done by now, so after this point the host
  // rename is the one step that can still refuse.
  passPowerCut();
  // A new name is made in DOS's own upper case; a replaced file keeps its host name.
  const auto newPath = given ? taken.path : taken.path.parent_path() / fresh.value.dos.elements.back();
  if (std::rename(old.value.host.path.c_str(), newPath.c_str()) != 0) return {DosError::AccessDenied};
  // Only the replaced file's bytes are freed, as the moved file stays on the same drive. Replacing
  // a 3000-byte file with one of 1000 bytes lowers the used count by 3000.
  if (given && !taken.linkedProgram) shrank(fresh.value.dos.drive, given->size);
  return {};
}

DosStatus Dos::rename(std::string_view from, std::string_view to) { return impl_->moveEntry(from, to, false); }

DosStatus Dos::replace(std::string_view from, std::string_view to) { return impl_->moveEntry(from, to, true); }

DosResult<std::uint8_t> Dos::attributes(std::string_view path) {
  auto found = impl_->locate(path, Access::Look);
  if (!found.ok()) return DosResult<std::uint8_t>::failure(found.error);
  if (!found.value.host.exists) return DosResult<std::uint8_t>::failure(DosError::FileNotFound);
  auto info = hostInfo(found.value.host);
  if (!info) return DosResult<std::uint8_t>::failure(DosError::AccessDenied);
  return {info->attributes};
}

DosStatus Dos::setAttributes(std::string_view path, std::uint8_t attributes) {
  auto found = impl_->locate(path, Access::Change);
  if (!found.ok()) return {found.error};
  const dospath::HostEntry& host = found.value.host;
  if (!host.exists) return {DosError::FileNotFound};
  // The directory and volume label bits describe what an entry is and cannot be set on a file. A
  // linked program is refused too, since the change would reach the program itself.
  if (host.isDirectory || host.linkedProgram || (attributes & (fileattr::Directory | fileattr::VolumeLabel)))
    return {DosError::AccessDenied};
  if (!setHostAttributes(host.path, attributes)) return {DosError::AccessDenied};
  return {};
}

}  // namespace kestril
