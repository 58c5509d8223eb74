#include "storage/copy_disks.h"

#include <optional>

#include "common/little_endian.h"
#include "storage/checked_file.h"
#include "storage/record_bytes.h"

namespace kestril {

namespace {

bool askForDisk(CheckedFileAccess& files, const CopyDiskState& state, CopyDisk wanted) {
  const std::string line = std::string("Insert the disk you are copying ") +
                           (wanted == CopyDisk::Source ? "FROM" : "TO") + " in drive " + state.drive + ".";
  return files.problems().ask({"", {line}});
}

// The stamp of the data file at `path` on the disk in the drive; nothing
// when it cannot be read.
std::optional<ChangeStamp> stampOnDisk(CheckedFileAccess& files, const std::string& path) {
  CheckedFile file;
  if (!files.checkedOpenMode(path, OpenMode::Read, file, true)) return std::nullopt;
  RecordBytes bytes{};
  const bool read = files.checkedRead(file, bytes, true);
  (void)files.checkedClose(file);
  if (!read) return std::nullopt;
  return getU32(bytes, 0);
}

// Whether the disk with `stamp` is the one wanted; learns the stamps of
// disks seen for the first time.
bool isWantedDisk(CopyDiskState& state, CopyDisk wanted, ChangeStamp stamp) {
  switch (wanted) {
    case CopyDisk::NotSource: return stamp != state.sourceStamp;
    case CopyDisk::Target:
      if (stamp == state.targetStamp || stamp == state.copyStamp) return true;
      if (state.targetStamp != 0 || stamp == state.sourceStamp) return false;
      state.targetStamp = stamp;
      return true;
    default:
      if (stamp == state.sourceStamp) return true;
      if (state.sourceStamp != 0 || stamp == state.targetStamp || stamp == state.copyStamp) return false;
      state.sourceStamp = stamp;
      return true;
  }
}

// A critical error the user did not retry leaves its code for the caller.
bool diskFits(CheckedFileAccess& files, CopyDiskState& state, CopyDisk wanted) {
  // A disk without the source's data file is taken for the target.
  if (wanted == CopyDisk::Target && state.targetStamp == 0 && !stampOnDisk(files, state.sourceDataPath))
    return files.criticalState().code == 0;
  const std::optional<ChangeStamp> stamp =
      stampOnDisk(files, wanted == CopyDisk::Target ? state.targetDataPath : state.sourceDataPath);
  if (!stamp) return wanted == CopyDisk::NotSource;
  return isWantedDisk(state, wanted, *stamp);
}

}  // namespace

bool ensureCopyDisk(CheckedFileAccess& files, CopyDiskState& state, CopyDisk wanted) {
  if (!state.swapping) return true;
  if (state.disk == wanted) return true;
  for (;;) {
    if (state.disk != CopyDisk::Unknown) {
      if (!askForDisk(files, state, wanted)) return false;
      state.disk = CopyDisk::Asking;
      files.problems().diskChanged();
    }
    const bool fits = diskFits(files, state, wanted);
    if (files.criticalState().code != 0) return false;
    if (fits) {
      state.disk = wanted;
      return true;
    }
    if (state.disk == CopyDisk::Unknown) state.disk = CopyDisk::Asking;
  }
}

}  // namespace kestril
