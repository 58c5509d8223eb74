// File sharing: the share modes of DOS kept with host advisory locks, so
// that they hold between programs running on one profile at the same time.
// Every handle opened with a share mode other than compatibility places
// shared locks on "gates" of its host file: one for each access it uses,
// one for each it denies. An open then looks at the opposite gates: a
// handle elsewhere that denies what it uses, or uses what it denies, makes
// it a sharing violation. Both sides place their own locks before they
// look, so of two opens racing each other at least one sees the other.
// The locks belong to the host's open file description: closing the
// handle drops them, and so does the end of the program, however it ends.
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/machine/dos_impl.h"

namespace kestril {

namespace {

// One byte each, past the largest file DOS can address: they never meet
// file data.
constexpr off_t kFirstGate = off_t{1} << 32;
enum class Gate : std::uint8_t { Reading, Writing, ReadDenied, WriteDenied };

struct ShareRule {
  ShareMode mode;
  bool marksUse;  // later opens see what this one uses
  bool deniesRead, deniesWrite;
};
constexpr ShareRule kShareRules[] = {
    {ShareMode::Compatibility, false, false, false}, {ShareMode::DenyAll, true, true, true},
    {ShareMode::DenyWrite, true, false, true},       {ShareMode::DenyRead, true, true, false},
    {ShareMode::DenyNone, true, false, false},
};

const ShareRule& ruleOf(ShareMode mode) {
  for (const ShareRule& rule : kShareRules)
    if (rule.mode == mode) return rule;
  return kShareRules[0];
}

struct flock gateLock(Gate gate, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = kFirstGate + static_cast<off_t>(gate);
  lock.l_len = 1;
  return lock;
}

// False only when another handle keeps the gate from this one. A host
// that keeps no locks there shares like DOS without SHARE.EXE: freely.
bool holdGate(int fd, Gate gate) {
  struct flock lock = gateLock(gate, F_RDLCK);
  return ::fcntl(fd, F_OFD_SETLK, &lock) == 0 || (errno != EAGAIN && errno != EACCES);
}

// True when an open file description other than `fd`'s holds the gate.
bool heldElsewhere(int fd, Gate gate) {
  struct flock lock = gateLock(gate, F_WRLCK);
  return ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

bool sameFile(int fd, const struct stat& file) {
  struct stat other {};
  return ::fstat(fd, &other) == 0 && other.st_dev == file.st_dev && other.st_ino == file.st_ino;
}

}  // namespace

int Dos::Impl::sharingView(int fd) const {
  struct stat file {};
  if (::fstat(fd, &file) != 0) return fd;
  for (const auto& handle : handles)
    if (handle && handle->kind == OpenFile::Kind::File && handle->share != ShareMode::Compatibility &&
        sameFile(handle->fd, file))
      return handle->fd;
  return fd;
}

DosStatus Dos::Impl::share(int fd, OpenMode mode, ShareMode share) const {
  const ShareRule& rule = ruleOf(share);
  const bool reads = mode != OpenMode::Write, writes = mode != OpenMode::Read;
  const std::pair<bool, Gate> placed[] = {{rule.marksUse && reads, Gate::Reading},
                                          {rule.marksUse && writes, Gate::Writing},
                                          {rule.deniesRead, Gate::ReadDenied},
                                          {rule.deniesWrite, Gate::WriteDenied}};
  for (const auto& [places, gate] : placed)
    if (places && !holdGate(fd, gate)) return {DosError::SharingViolation};
  const std::pair<bool, Gate> needed[] = {{reads, Gate::ReadDenied},
                                          {writes, Gate::WriteDenied},
                                          {rule.deniesRead, Gate::Reading},
                                          {rule.deniesWrite, Gate::Writing}};
  const int viewer = rule.marksUse ? fd : sharingView(fd);
  for (const auto& [needs, gate] : needed)
    if (needs && heldElsewhere(viewer, gate)) return {DosError::SharingViolation};
  return {};
}

DosStatus Dos::Impl::mayChange(const std::filesystem::path& path) const {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};  // nothing there that could be shared
  const DosStatus status = share(fd, OpenMode::Write, ShareMode::Compatibility);
  ::close(fd);
  return status;
}

}  // namespace kestril
