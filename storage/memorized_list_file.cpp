/*
 * Moves a memorized list between its file and memory. Opening reads the four header bytes and
 * leaves the file open with a usable size; reading then fills the list and closes the file, after
 * which the image can be checked. A file made anew travels the same path as an OpenedListFile that
 * is not open and has size 0. Saving writes header, image and the old file's remaining bytes into
 * a replacement. Each step reports failure by its result, and an opened file is closed on the
 * failure paths too.
 */
#include "storage/memorized_list_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "storage/file_replacement.h"

namespace kestril {

namespace {

// A critical error during these operations may be cancelled: the account
// open or close then fails.
constexpr bool kMayCancel = true;

// The stale end of a list file is copied this much at a time.
constexpr std::uint32_t kCopyPiece = 4096;

// An empty list with usedSize 256 gives the bytes 05 28 00 01.
std::array<std::uint8_t, kListFileHeaderSize> fileHeader(std::uint16_t usedSize) {
  std::array<std::uint8_t, kListFileHeaderSize> header{};
  putU16(header, kListMagicOffset, kMemorizedListMagic);
  putU16(header, kListUsedSizeOffset, usedSize);
  return header;
}

// Opens the file and reads its header; the stored usedSize when the magic
// is right. The file stays open on success only.
std::optional<std::uint16_t> openAndReadHeader(CheckedFileAccess& access, std::string_view path, CheckedFile& file) {
  std::array<std::uint8_t, kListFileHeaderSize> header{};
  if (!access.checkedOpen(path, file, kMayCancel)) return std::nullopt;
  if (access.checkedSeek(file, 0, SeekOrigin::Start, kMayCancel) && access.checkedRead(file, header, kMayCancel) &&
      getU16(header, kListMagicOffset) == kMemorizedListMagic)
    return getU16(header, kListUsedSizeOffset);
  // Reached when the seek or read failed or the magic is wrong; the caller gets no value and so
  // has nothing to close.
  access.checkedClose(file);
  return std::nullopt;
}

// Runs `writes` (or reads) on `file` and closes it; false when any step failed.
template <typename Writes>
bool writeAndClose(CheckedFileAccess& access, CheckedFile& file, Writes&& writes) {
  // Kept as two statements so that the close runs even when the writes failed, and a failed close
  // still counts as a failure.
  const bool written = writes();
  const bool closed = access.checkedClose(file);
  return written && closed;
}

// Copies what the file at `path` holds from `start` to its end (the stale
// end of a longer list, which the file keeps) to `to`. False when the
// file cannot be read.
bool copyStaleEnd(CheckedFileAccess& access, std::string_view path, std::uint32_t start, CheckedFile& to) {
  CheckedFile from;
  if (!access.checkedOpenMode(path, OpenMode::Read, from, kMayCancel)) return false;
  return writeAndClose(access, from, [&] {
    std::uint32_t size = 0;
    // The seek to the end serves to learn the size; the second seek goes back to where the copy
    // begins.
    if (!access.checkedSeek(from, 0, SeekOrigin::End, kMayCancel, &size) ||
        !access.checkedSeek(from, static_cast<std::int32_t>(start), SeekOrigin::Start, kMayCancel))
      return false;
    std::vector<std::uint8_t> piece(kCopyPiece);
    // A start at or beyond the end leaves nothing to copy, and the test keeps the unsigned
    // subtraction from wrapping. With 9000 bytes and a start of 804, the 8196 left go in pieces of
    // 4096, 4096 and 4.
    for (std::uint32_t left = size > start ? size - start : 0; left > 0;) {
      const std::span<std::uint8_t> part = std::span(piece).first(std::min<std::uint32_t>(left, kCopyPiece));
      if (!access.checkedRead(from, part, kMayCancel) || !access.checkedWrite(to, part, kMayCancel)) return false;
      left -= static_cast<std::uint32_t>(part.size());
    }
    return true;
  });
}

}  // namespace

std::optional<OpenedListFile> openMemorizedListFileQuietly(CheckedFileAccess& access, std::string_view path) {
  OpenedListFile opened;
  const std::optional<std::uint16_t> stored = openAndReadHeader(access, path, opened.file);
  if (!stored) return std::nullopt;
  std::uint32_t fileSize = 0;
  if (!access.checkedSeek(opened.file, 0, SeekOrigin::End, kMayCancel, &fileSize)) {
    access.checkedClose(opened.file);
    return std::nullopt;
  }
  // A stored size of 1000 in a file of 504 bytes becomes 500, so the later read does not ask for
  // more than is there. The subtraction relies on the file holding at least its header.
  opened.usedSize = static_cast<std::uint16_t>(std::min<std::uint32_t>(*stored, fileSize - kListFileHeaderSize));
  return opened;
}

std::optional<OpenedListFile> openMemorizedListFile(CheckedFileAccess& access, std::string_view path) {
  if (auto opened = openMemorizedListFileQuietly(access, path)) return opened;
  const std::vector<std::string> lines{std::string(kListMissingOrInvalid)};
  if (!access.problems().ask({kProblemTitle, lines})) return std::nullopt;
  if (!createMemorizedListFile(access, path)) return std::nullopt;
  // The new file has already been closed, and this result, not open and with size 0, tells
  // readMemorizedList that there is nothing to read.
  return OpenedListFile{};
}

bool readMemorizedList(CheckedFileAccess& access, OpenedListFile& opened, MemorizedList& list) {
  // Called before the test for an open file, so the list also learns the size 0 of a new one.
  const std::span<std::uint8_t> area = list.loadArea(opened.usedSize);
  if (!opened.file.isOpen()) return true;
  return writeAndClose(access, opened.file, [&] {
    return access.checkedSeek(opened.file, kListFileHeaderSize, SeekOrigin::Start, kMayCancel) &&
           access.checkedReadLarge(opened.file, area, kMayCancel);
  });
}

void closeMemorizedListFile(CheckedFileAccess& access, OpenedListFile& opened) {
  if (opened.file.isOpen()) access.checkedClose(opened.file);
}

void checkMemorizedList(MemorizedList& list, ProblemReport& problems) {
  const ListRepair repair = list.check();
  // An image that was empty and has just been initialised is the normal state of a new file, so it
  // passes without a message.
  if (repair != ListRepair::Cut && repair != ListRepair::Emptied) return;
  const std::vector<std::string> lines{"Memorized list file is damaged.  Some", "information may be lost.", ""};
  problems.tell({kProblemTitle, lines});
}

bool saveMemorizedList(CheckedFileAccess& access, std::string_view path, const MemorizedList& list) {
  if (!list.changed()) return true;
  const auto header = fileHeader(list.usedSize());
  return replaceFileContents(access, path, kMayCancel, [&](CheckedFile& file) {
    // The old file must still be at `path` while this runs, as its end is read from there. The
    // copy starts where the new image ends, so the result is never shorter than the old file.
    return access.checkedWrite(file, header, kMayCancel) && access.checkedWriteLarge(file, list.image(), kMayCancel) &&
           copyStaleEnd(access, path, kListFileHeaderSize + list.usedSize(), file);
  });
}

bool createMemorizedListFile(CheckedFileAccess& access, std::string_view path, const MemorizedList* copy) {
  CheckedFile file;
  if (!access.checkedCreate(path, file, kMayCancel)) return false;
  // Cleared first, so that the test below sees a full disk met by these writes and not an earlier
  // one.
  access.clearDiskFull();
  const auto header = fileHeader(copy ? copy->usedSize() : 0);
  const bool made = writeAndClose(access, file, [&] {
    return access.checkedWrite(file, header, kMayCancel) &&
           (!copy || access.checkedWriteLarge(file, copy->image(), kMayCancel));
  });
  // The file is closed by now. After a failure other than a full disk it is left where it is.
  if (!made && access.diskFull()) (void)access.checkedRemove(path, kMayCancel);
  return made;
}

}  // namespace kestril
