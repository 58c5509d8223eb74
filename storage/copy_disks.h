#pragma once
// Disk swapping while an account is copied from one diskette to another in
// the same drive. A disk is recognised by the change stamp at the start of
// the data file found on it: the source disk carries the source's stamp,
// the target disk any other (or none), and once written, the copy's.
#include <string>

#include "storage/account_header.h"

namespace kestril {

class CheckedFileAccess;

enum class CopyDisk : std::uint8_t {
  Unknown,
  Source,
  Target,
  Asking,     // a prompt is out; no disk is known to be in
  NotSource,  // any disk but the source
};

struct CopyDiskState {
  bool swapping = false;  // source and target differ only by the disk in the drive
  char drive = 'A';       // named in the prompts
  std::string sourceDataPath, targetDataPath;
  CopyDisk disk = CopyDisk::Unknown;
  ChangeStamp sourceStamp = 0;  // 0 = not known yet
  ChangeStamp targetStamp = 0;  // what the target disk held before the copy; 0 = not known yet
  ChangeStamp copyStamp = 0;
};

// Makes sure the `wanted` disk (Source, Target or NotSource) is in the
// drive, asking "Insert the disk you are copying FROM (or TO) in drive X."
// until it is. True at once without swapping; false when the user cancels
// or a critical error is not retried.
[[nodiscard]] bool ensureCopyDisk(CheckedFileAccess& files, CopyDiskState& state, CopyDisk wanted);

}  // namespace kestril
