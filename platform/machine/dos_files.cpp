// File handles: the standard devices, opening, creating, reading,
// writing, seeking and closing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/machine/dos_entries.h"
#include "platform/machine/dos_impl.h"
#include "platform/machine/machine.h"

namespace kestril {

namespace {

// Asks the host each time, so the size follows changes made through other handles. A failed fstat
// counts as an empty file.
std::uint64_t sizeOf(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
}

struct DeviceKind {
  const char* name;
  OpenFile::Kind kind;
  int printerPort;
};
// Every name dospath::deviceName can return needs a row here: openDevice fills the slot from the
// matching row, and without one it would return the number of a handle that is still empty.
constexpr DeviceKind kDevices[] = {
    {"CON", OpenFile::Kind::Console, 0},  {"NUL", OpenFile::Kind::Null, 0},     {"AUX", OpenFile::Kind::Null, 0},
    {"PRN", OpenFile::Kind::Printer, 0},  {"LPT1", OpenFile::Kind::Printer, 0}, {"LPT2", OpenFile::Kind::Printer, 1},
    {"LPT3", OpenFile::Kind::Printer, 2},
};

// The device a path names, or nullopt for a file path.
std::optional<std::string> deviceOf(const Located& found) {
  // The root has no elements, and back() needs one. Just the last element counts, so a device name
  // is found in whatever directory the path gives.
  if (found.dos.elements.empty()) return std::nullopt;
  return dospath::deviceName(found.dos.elements.back());
}

}  // namespace

// Gives the lowest free number, as DOS does. The length of `handles` is the limit on open handles,
// devices included.
std::optional<int> Dos::Impl::freeHandle() const {
  for (std::size_t handle = 0; handle < handles.size(); ++handle)
    if (!handles[handle]) return static_cast<int>(handle);
  return std::nullopt;
}

// The pointer leads into the handle table and is good until the slot is reset. After anything that
// may run the critical-error handler, callers fetch it again.
OpenFile* Dos::Impl::file(int handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= handles.size() || !handles[handle]) return nullptr;
  return &*handles[static_cast<std::size_t>(handle)];
}

DosResult<int> Dos::Impl::openDevice(const std::string& device) {
  auto slot = freeHandle();
  if (!slot) return DosResult<int>::failure(DosError::TooManyOpenFiles);
  for (const DeviceKind& known : kDevices)
    if (device == known.name) handles[*slot] = OpenFile{known.kind, -1, 0, OpenMode::ReadWrite, 0, known.printerPort};
  return {*slot};
}

DosResult<int> Dos::open(std::string_view path, OpenMode mode, ShareMode share) {
  auto found = impl_->locate(path, Access::Look);
  if (!found.ok()) return DosResult<int>::failure(found.error);
  // The device check stands before the existence check, since a device has no host entry to find.
  if (auto device = deviceOf(found.value)) return impl_->openDevice(*device);
  const dospath::HostEntry& host = found.value.host;
  if (!host.exists) return DosResult<int>::failure(DosError::FileNotFound);
  if (host.isDirectory) return DosResult<int>::failure(DosError::AccessDenied);
  const bool writing = mode != OpenMode::Read;
  auto info = hostInfo(host);
  // Links to the machine's programs count as read-only, so an open for writing stops here and
  // cannot reach the program behind the link.
  if (!info || (writing && (info->attributes & fileattr::ReadOnly)))
    return DosResult<int>::failure(DosError::AccessDenied);
  // The slot is found before the host file is opened, so running out of handles leaves no
  // descriptor to close.
  auto slot = impl_->freeHandle();
  if (!slot) return DosResult<int>::failure(DosError::TooManyOpenFiles);
  const int fd = ::open(host.path.c_str(), (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (fd < 0) return DosResult<int>::failure(DosError::AccessDenied);
  // The share locks are placed on the descriptor, so it must be open first, and it is closed again
  // when sharing refuses it.
  if (auto shared = impl_->share(fd, mode, share); !shared.ok()) {
    ::close(fd);
    return DosResult<int>::failure(shared.error);
  }
  impl_->handles[*slot] = OpenFile{OpenFile::Kind::File, fd, found.value.dos.drive, mode, 0, 0, false, share};
  return {*slot};
}

DosResult<int> Dos::create(std::string_view path, std::uint8_t attributes) {
  auto found = impl_->locate(path, Access::Change);
  if (!found.ok()) return DosResult<int>::failure(found.error);
  if (auto device = deviceOf(found.value)) return impl_->openDevice(*device);
  const dospath::HostEntry& host = found.value.host;
  const char drive = found.value.dos.drive;
  if (host.isDirectory || found.value.dos.elements.empty()) return DosResult<int>::failure(DosError::AccessDenied);
  // A link to a machine program is replaced by a file of its own.
  const bool replacing = host.exists && !host.linkedProgram;
  // Stays 0 for a new file or a replaced link, so the space count below gets nothing back for
  // them.
  std::uint64_t oldSize = 0;
  if (replacing) {
    auto info = hostInfo(host);
    if (!info || (info->attributes & fileattr::ReadOnly)) return DosResult<int>::failure(DosError::AccessDenied);
    oldSize = info->size;
    // This must come before the open below, because O_TRUNC destroys the old contents at once.
    if (auto shared = impl_->mayChange(host.path); !shared.ok()) return DosResult<int>::failure(shared.error);
  }
  auto slot = impl_->freeHandle();
  if (!slot) return DosResult<int>::failure(DosError::TooManyOpenFiles);
  // Every check that can refuse without touching the disk is done by now, and the unlink is the
  // first change. A power cut here leaves the old entry whole and the slot free.
  impl_->passPowerCut();
  if (host.linkedProgram && ::unlink(host.path.c_str()) != 0) return DosResult<int>::failure(DosError::AccessDenied);
  // O_EXCL makes the open fail if an entry has appeared under the name meanwhile, and O_NOFOLLOW
  // keeps it from writing through a link.
  const int fd = replacing ? ::open(host.path.c_str(), O_RDWR | O_TRUNC | O_CLOEXEC | O_NOFOLLOW)
                           : ::open(host.path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return DosResult<int>::failure(DosError::AccessDenied);
  impl_->shrank(drive, oldSize);
  if (attributes) (void)setHostAttributes(host.path, attributes);
  // `changed` starts as true, so close stamps even a file that was created and left empty.
  impl_->handles[*slot] = OpenFile{OpenFile::Kind::File, fd, drive, OpenMode::ReadWrite, 0, 0, true};
  impl_->stamp(*impl_->handles[*slot]);
  return {*slot};
}

DosResult<std::size_t> Dos::read(int handle, std::span<std::uint8_t> buffer) {
  OpenFile* open = impl_->file(handle);
  if (!open) return DosResult<std::size_t>::failure(DosError::InvalidHandle);
  // A device reads as end of file: zero bytes and no error.
  if (open->kind != OpenFile::Kind::File) return {0};
  if (open->mode == OpenMode::Write) return DosResult<std::size_t>::failure(DosError::AccessDenied);
  if (auto ready = impl_->guard(open->drive, Access::Read); !ready.ok())
    return DosResult<std::size_t>::failure(ready.error);
  // guard may have run the handler, after which the old pointer may no longer be good.
  if (!(open = impl_->file(handle))) return DosResult<std::size_t>::failure(DosError::InvalidHandle);
  // pread takes the position from the handle and leaves the host's own file offset alone, so
  // `position` is the one file pointer. At or past the end it gives 0 bytes.
  const ssize_t count = ::pread(open->fd, buffer.data(), buffer.size(), static_cast<off_t>(open->position));
  if (count < 0) return DosResult<std::size_t>::failure(DosError::AccessDenied);
  open->position += static_cast<std::uint64_t>(count);
  return {static_cast<std::size_t>(count)};
}

DosResult<std::size_t> Dos::write(int handle, std::span<const std::uint8_t> data) {
  OpenFile* open = impl_->file(handle);
  if (!open) return DosResult<std::size_t>::failure(DosError::InvalidHandle);
  switch (open->kind) {
    case OpenFile::Kind::Console:
      impl_->machine.backend().consoleWrite(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
      return {data.size()};
    case OpenFile::Kind::Null: return {data.size()};
    case OpenFile::Kind::Printer: {
      const int port = open->printerPort;
      // A failure midway returns the error without a count, although the bytes before it have been
      // sent.
      for (std::uint8_t byte : data)
        if (auto printed = impl_->printByte(port, byte); !printed.ok())
          return DosResult<std::size_t>::failure(printed.error);
      return {data.size()};
    }
    case OpenFile::Kind::File: break;
  }
  if (open->mode == OpenMode::Read) return DosResult<std::size_t>::failure(DosError::AccessDenied);
  // Writing no bytes sets the end of the file to the current position. truncate runs its own
  // guard, so this path must return before the one below, or the write would count twice in the
  // fault plan.
  if (data.empty()) {
    DosStatus done = truncate(handle);
    return {0, done.error};
  }
  const char drive = open->drive;
  if (auto ready = impl_->guardFileWrite(drive); !ready.ok()) return DosResult<std::size_t>::failure(ready.error);
  if (!(open = impl_->file(handle))) return DosResult<std::size_t>::failure(DosError::InvalidHandle);
  impl_->passPowerCut();
  // What does not fit on the disk is not written: the short count tells.
  const std::uint64_t size = sizeOf(open->fd), end = open->position + data.size();
  const std::uint64_t growth = end > size ? end - size : 0, free = impl_->freeBytes(drive);
  const std::uint64_t cut = growth > free ? growth - free : 0;
  const std::size_t fits = cut >= data.size() ? 0 : data.size() - static_cast<std::size_t>(cut);
  std::size_t written = 0;
  // pwrite may take less than it is given, so the rest is offered again. An error ends the loop,
  // and the caller sees a short count instead of a failure.
  while (written < fits) {
    const ssize_t count =
        ::pwrite(open->fd, data.data() + written, fits - written, static_cast<off_t>(open->position + written));
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  if (open->position + written > size) impl_->grew(drive, open->position + written - size);
  open->position += written;
  open->changed = open->changed || written > 0;
  return {written};
}

DosResult<std::uint32_t> Dos::seek(int handle, std::int32_t offset, SeekOrigin origin) {
  OpenFile* open = impl_->file(handle);
  if (!open) return DosResult<std::uint32_t>::failure(DosError::InvalidHandle);
  if (open->kind != OpenFile::Kind::File) return {0};
  const std::int64_t base = origin == SeekOrigin::Start     ? 0
                            : origin == SeekOrigin::Current ? static_cast<std::int64_t>(open->position)
                                                            : static_cast<std::int64_t>(sizeOf(open->fd));
  // Worked out in 64 bits, so neither end can wrap. From position 10, an offset of -11 gives -1
  // and is refused with the position unchanged. A target past the end of the file is allowed and
  // does not lengthen it.
  const std::int64_t target = base + offset;
  if (target < 0 || target > 0xFFFFFFFFll) return DosResult<std::uint32_t>::failure(DosError::InvalidFunction);
  open->position = static_cast<std::uint64_t>(target);
  return {static_cast<std::uint32_t>(target)};
}

DosStatus Dos::close(int handle) {
  OpenFile* open = impl_->file(handle);
  if (!open) return {DosError::InvalidHandle};
  // Stamping needs the descriptor, so it comes before ::close. A stamp set by the program wins
  // over the machine's clock, even when the file was written afterwards.
  if (open->givenStamp)
    (void)setHostFileStamp(open->fd, *open->givenStamp);
  else if (open->changed)
    impl_->stamp(*open);
  if (open->fd >= 0) ::close(open->fd);
  impl_->handles[static_cast<std::size_t>(handle)].reset();
  return {};
}

// Sets the end of the file to the handle's position, cutting or extending it. It passes the same
// guard as a write, so it counts in the write-fault plan.
DosStatus Dos::truncate(int handle) {
  OpenFile* open = impl_->file(handle);
  if (!open) return {DosError::InvalidHandle};
  if (open->kind != OpenFile::Kind::File) return {};
  if (open->mode == OpenMode::Read) return {DosError::AccessDenied};
  const char drive = open->drive;
  if (auto ready = impl_->guardFileWrite(drive); !ready.ok()) return ready;
  if (!(open = impl_->file(handle))) return {DosError::InvalidHandle};
  impl_->passPowerCut();
  const std::uint64_t size = sizeOf(open->fd);
  // Extending the file needs room like any write.
  const std::uint64_t end =
      open->position > size ? size + std::min(open->position - size, impl_->freeBytes(drive)) : open->position;
  if (::ftruncate(open->fd, static_cast<off_t>(end)) != 0) return {DosError::AccessDenied};
  if (end > size) impl_->grew(drive, end - size);
  if (end < size) impl_->shrank(drive, size - end);
  open->changed = true;
  return {};
}

DosResult<FileStamp> Dos::fileStamp(int handle) {
  OpenFile* open = impl_->file(handle);
  if (!open || open->kind != OpenFile::Kind::File) return DosResult<FileStamp>::failure(DosError::InvalidHandle);
  // A given stamp reaches the host at close, so until then it has to be answered from the handle.
  if (open->givenStamp) return {*open->givenStamp};
  auto stamp = hostFileStamp(open->fd);
  if (!stamp) return DosResult<FileStamp>::failure(DosError::AccessDenied);
  return {*stamp};
}

DosStatus Dos::setFileStamp(int handle, FileStamp stamp) {
  OpenFile* open = impl_->file(handle);
  if (!open || open->kind != OpenFile::Kind::File) return {DosError::InvalidHandle};
  // Just noted here, because a later write through the handle would make the host change the time
  // again.
  open->givenStamp = stamp;
  return {};
}

// Device handles count as well as files.
int Dos::openFileCount() const {
  int count = 0;
  for (const auto& handle : impl_->handles)
    if (handle) ++count;
  return count;
}

}  // namespace kestril
