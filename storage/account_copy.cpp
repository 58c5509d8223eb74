/*
 * Copies the open account's three files to a new base path and works out what a copy by date range
 * would carry or contain. copyWholeAccount takes a new stamp, empties the cache, then creates the
 * memorized list, the speedup file and, last, the data file through copyFile. With one floppy
 * drive the source and target disks take turns, so ensureCopyDisk comes before file steps, and the
 * shared CopyDiskState holds the paths and stamps of both. A failed step stops the chain, and
 * partial files are deleted unless a critical error prevents it.
 */
#include "storage/account_copy.h"

#include <algorithm>
#include <vector>

#include "common/little_endian.h"
#include "platform/machine/bios.h"
#include "storage/account_files.h"
#include "storage/change_clock.h"
#include "storage/checked_file.h"
#include "storage/memorized_list_file.h"
#include "storage/open_account.h"
#include "storage/working_box.h"

namespace kestril {

namespace {

bool carriedBeforeFrom(const IndexEntry& entry, const CopyRange& range) {
  return !range.alsoPriorUncleared || cleared_status_of(entry.recordFlags()) == ClearedStatus::Reconciled;
}

std::string remainderOf(const std::string& path) { return path.size() >= 2 && path[1] == ':' ? path.substr(2) : path; }

char driveOf(const std::string& path, char fallback) {
  return path.size() >= 2 && path[1] == ':' ? static_cast<char>(std::toupper(path[0])) : fallback;
}

// The failure of a write left nothing worth keeping, and the file can be
// deleted: no critical error stands in the way.
bool deletable(CheckedFileAccess& files) { return files.criticalState().code == 0; }

bool writeSpeedupCopy(AccountCopy& copy, const std::string& path) {
  const SpeedupIndex& index = copy.account.index();
  const auto header = speedupFileHeader(copy.disks.copyStamp);
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  bytes.resize(kIndexHeaderSize + index.entryCount() * kIndexEntrySize);
  // Position 1 goes one entry size into the buffer, leaving slot 0 to the header; this needs
  // kIndexHeaderSize and kIndexEntrySize to be equal.
  for (std::size_t position = 1; position <= index.entryCount(); ++position)
    putIndexEntry(std::span(bytes).subspan(position * kIndexEntrySize), index.entryAt(position));
  CheckedFile file;
  bool written = copy.files.checkedCreate(path, file, true) && copy.files.checkedWriteLarge(file, bytes, true);
  // A close that fails counts as a failed write, since buffered data may not have reached the
  // disk.
  if (file.isOpen() && !copy.files.checkedClose(file)) written = false;
  if (!written && deletable(copy.files)) (void)copy.files.removeQuietly(path);
  return written;
}

}  // namespace

CopyOpening copyOpening(const SpeedupIndex& index, const CopyRange& range, PackedDate today) {
  CopyOpening opening;
  if (index.entryCount() > 0 && index.firstDate() < range.from) {
    for (std::size_t position = 1; position <= index.entryCount(); ++position) {
      const IndexEntry& entry = index.entryAt(position);
      if (entry.entryDate < range.from && carriedBeforeFrom(entry, range)) {
        opening.carried += entry.entryAmount;
      } else {
        opening.date = entry.entryDate;
        break;
      }
    }
  }
  if (opening.date == 0) opening.date = today;
  return opening;
}

bool rangeHoldsAnything(const SpeedupIndex& index, const CopyRange& range) {
  for (std::size_t position = 1; position <= index.entryCount(); ++position) {
    const IndexEntry& entry = index.entryAt(position);
    // An entry to be copied counts if it is not past To; one that would be carried counts if its
    // amount is not zero.
    if (entry.entryDate >= range.from || !carriedBeforeFrom(entry, range)) {
      if (entry.entryDate <= range.to) return true;
    } else if (entry.entryAmount != 0) {
      return true;
    }
  }
  return false;
}

bool rangeCoversAccount(const SpeedupIndex& index, const CopyRange& range) {
  return index.firstDate() >= range.from && index.lastDate() <= range.to;
}

void emptyCopyCache(OpenAccount& account) { account.cache().emptyCache(); }

bool copyFile(AccountCopy& copy, const std::string& source, const std::string& target, ChangeStamp stamp) {
  CheckedFileAccess& files = copy.files;
  // At least one record is allocated, because with an empty chunk the loop below would make no
  // progress.
  std::vector<std::uint8_t> chunk(std::max<std::size_t>(copy.account.cache().slotCount(), 1) * kRecordSize);
  CheckedFile from, to;
  std::uint32_t size = 0;
  bool copied = ensureCopyDisk(files, copy.disks, CopyDisk::Source) &&
                files.checkedOpenMode(source, OpenMode::Read, from, true) &&
                files.checkedSeek(from, 0, SeekOrigin::End, true, &size) &&
                files.checkedSeek(from, 0, SeekOrigin::Start, true);
  bool created = false;
  // An empty source still gets one pass: done and size are both 0, but created is false, so an
  // empty target file is made.
  for (std::uint32_t done = 0; copied && (done < size || !created);) {
    if (copy.files.problems().stopRequested()) {
      copied = false;
      break;
    }
    const std::size_t piece = std::min<std::size_t>(chunk.size(), size - done);
    const std::span<std::uint8_t> bytes = std::span(chunk).first(piece);
    copied = ensureCopyDisk(files, copy.disks, CopyDisk::Source) && files.checkedReadLarge(from, bytes, true);
    // Only the first piece holds the file's first 4 bytes. A piece shorter than that, or a stamp
    // of 0, is copied unaltered.
    if (copied && done == 0 && stamp != 0 && piece >= 4) putU32(bytes, 0, stamp);
    copied = copied && ensureCopyDisk(files, copy.disks, CopyDisk::Target);
    if (copied && !created) {
      copied = files.checkedCreate(target, to, true);
      // Records whether this call made the target, so that the cleanup does not delete a file it
      // failed to create.
      created = to.isOpen();
      // Closing brings the first piece and its stamp onto the disk; reopened and positioned at its
      // end, the file then takes the following pieces in order.
      copied = copied && files.checkedWriteLarge(to, bytes, true) && files.checkedClose(to) &&
               files.checkedOpen(target, to, true) && files.checkedSeek(to, 0, SeekOrigin::End, true);
    } else if (copied) {
      copied = files.checkedWriteLarge(to, bytes, true);
    }
    done += static_cast<std::uint32_t>(piece);
  }
  if (!copied && copy.disks.swapping)
    files.problems().tell({"Copying Interrupted", {"You may be asked to swap", "disks to close files."}});
  // Each file is closed with its own disk in the drive, and the target is closed before it is
  // deleted.
  if (ensureCopyDisk(files, copy.disks, CopyDisk::Target)) {
    if (to.isOpen()) (void)files.checkedClose(to);
    if (!copied && created && deletable(files)) (void)files.removeQuietly(target);
  }
  (void)ensureCopyDisk(files, copy.disks, CopyDisk::Source);
  if (from.isOpen()) (void)files.checkedClose(from);
  return copied;
}

bool copyWholeAccount(AccountCopy& copy, const std::string& sourceBase, const std::string& targetBase) {
  CheckedFileAccess& files = copy.files;
  CopyDiskState& disks = copy.disks;
  // This one stamp goes into both the speedup header and the data file, so that the copied pair
  // belongs together.
  disks.copyStamp = copy.clock.next(copy.bios.timerTicks());
  // Has to happen before the index is written out, because writeSpeedupCopy stores the entries as
  // they stand.
  emptyCopyCache(copy.account);
  // The data file is copied as the disk holds it: its header first.
  AccountDataFile& data = copy.account.dataFile();
  if (data.writesPending() && !data.writeHeaderAndClose()) return false;
  const WorkingBox box(files.problems(), "Copying entire account...");
  const char drive = driveOf(sourceBase, 0);
  // On a removable drive, A:\HOME to a:\HOME swaps disks: the drive letters match in either case
  // and the rest is identical. B:\HOME or A:\OTHER as target does not.
  if (copy.account.dataFile().removableMode() && drive != 0 && driveOf(targetBase, 0) == drive &&
      remainderOf(sourceBase) == remainderOf(targetBase)) {
    // The source's stamp is known: it is the open account's.
    disks = {.swapping = true,
             .drive = drive,
             .sourceDataPath = sourceBase + ".KCH",
             .targetDataPath = targetBase + ".KCH",
             .disk = disks.swapping ? disks.disk : CopyDisk::Unknown,
             .sourceStamp = copy.account.dataFile().header().changeStamp,
             .targetStamp = 0,
             .copyStamp = disks.copyStamp};
    if (!ensureCopyDisk(files, disks, CopyDisk::Source)) return false;
  }
  const std::string listPath = targetBase + ".KML";
  if (!ensureCopyDisk(files, disks, CopyDisk::Target)) return false;
  if (!createMemorizedListFile(files, listPath, copy.list)) {
    files.problems().tell({kProblemTitle, {"Could not create file:", listPath}});
    return false;
  }
  const std::string speedupPath = targetBase + ".KIX";
  const bool copied = ensureCopyDisk(files, disks, CopyDisk::Target) && writeSpeedupCopy(copy, speedupPath) &&
                      copyFile(copy, sourceBase + ".KCH", targetBase + ".KCH", disks.copyStamp);
  if (copied) return ensureCopyDisk(files, disks, CopyDisk::Source);
  // copyFile has already dealt with its own target, so the speedup file and the list are what
  // remains to delete.
  if (ensureCopyDisk(files, disks, CopyDisk::Target)) {
    if (deletable(files)) (void)files.removeQuietly(speedupPath);
    if (deletable(files)) (void)files.removeQuietly(listPath);
  }
  return false;
}

}  // namespace kestril
